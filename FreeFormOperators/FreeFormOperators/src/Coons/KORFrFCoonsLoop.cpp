#include "KORFrFCoons.h"

#include "Combs/KORCombRoutines.h"
#include "KORFrFCoonsLoopStrip.h"
#include "KORFrFCoonsStrip.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace
{
// A pair of tangent and cross vectors brought within a ratio of 100 of each other: the shorter takes
// the length of the longer.
void BalanceLoopPair(KORMathVector& ioTangent, KORMathVector& ioCross)
{
  const double tangent = ioTangent.Norm();
  const double cross = ioCross.Norm();
  if (!(tangent > KOREpsg && cross > KOREpsg))
    return;
  const double ratio = tangent / cross;
  if (ratio > 100.0)
    ioCross *= ratio;
  else if (ratio < 0.01)
    ioTangent *= cross / tangent;
}

// The coefficients of the strips that meet at corner k (strip k starts there, strip k - 1 ends there).
void SolveLoopCorner(std::vector<KORFrFCoonsLoopStrip>& ioStrips, size_t iCorner,
                     const std::vector<KORMathVector>* iTwists)
{
  const size_t n = ioStrips.size();
  KORFrFCoonsLoopStrip& current = ioStrips[iCorner];
  KORFrFCoonsLoopStrip& previous = ioStrips[(iCorner + n - 1) % n];
  const KORFrFCoonsLoopStrip::Arc& first = current.FirstArc();
  const KORFrFCoonsLoopStrip::Arc& last = previous.LastArc();
  const double d = static_cast<double>(current.Degree());
  const double m = static_cast<double>(previous.Degree());
  const size_t lastPole = last.p.size() - 1;

  KORMathVector tc = first.h.front();
  KORMathVector tp = last.h.back();
  KORMathVector xc = 3.0 * first.Cross(0);
  KORMathVector xp = 3.0 * last.Cross(lastPole);
  const KORMathVector twc = (3.0 * d / first.span) * (first.Cross(1) - first.Cross(0));
  const KORMathVector twp = (3.0 * m / last.span) * (last.Cross(lastPole) - last.Cross(lastPole - 1));
  const KORMathVector dc = ((d - 1.0) / first.span) * (first.h[1] - first.h[0]);
  const KORMathVector dp = ((m - 1.0) / last.span) * (last.h[lastPole - 1] - last.h[lastPole - 2]);
  KORMathVector twist;
  if (iTwists)
    twist = (*iTwists)[iCorner];
  else
  {
    const KORMathVector tn = ioStrips[(iCorner + 1) % n].FirstArc().h.front();
    const KORMathVector tf = ioStrips[(iCorner + n - 2) % n].LastArc().h.back();
    twist = 0.5 * (tn - tf - tc + tp);
  }

  BalanceLoopPair(tc, xc);
  BalanceLoopPair(tp, xp);
  KORMathVector start, end, startSlope, endSlope;
  bool failed = DecomposeOnTwoVectors(tc, xc, tp, start) != 0 || DecomposeOnTwoVectors(tp, xp, tc, end) != 0;
  if (!failed)
  {
    const KORMathVector s1 = start.GetY() * dc + start.GetZ() * twc;
    failed = DecomposeOnTwoVectors(tc, xc, -twist - s1, startSlope) != 0;
    if (!failed)
    {
      // The derivative of alpha B' + 3 beta X along strip k at its start; strip k - 1 ends with its opposite.
      const KORMathVector s1Prime = startSlope.GetY() * tc + startSlope.GetZ() * xc + s1;
      const KORMathVector s2 = -end.GetY() * dp - end.GetZ() * twp;
      failed = DecomposeOnTwoVectors(tp, xp, -s2 - s1Prime, endSlope) != 0;
    }
  }
  if (failed)
  {
    current.failed = true;
    previous.failed = true;
    return;
  }
  current.coefficients[0] = start;
  current.coefficients[1] = start + startSlope / 3.0;
  previous.coefficients[3] = -end;
  previous.coefficients[2] = -end - endSlope / 3.0;
}

struct LoopPassResult
{
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> strips;
  std::vector<long> degrees;
  bool allCorrected = true;
  std::vector<KORMathVector> twists;
};

// One pass over the loop; without corner twists, it also measures those its corrections give.
LoopPassResult RunLoopPass(long n, const KORFrFNurbsMultiForm* iLoop, const std::vector<KORMathVector>* iTwists)
{
  std::vector<KORFrFCoonsLoopStrip> strips;
  for (long k = 0; k < n; ++k)
    strips.emplace_back(iLoop[k]);
  for (size_t k = 0; k < strips.size(); ++k)
    SolveLoopCorner(strips, k, iTwists);
  if (!iTwists)
    for (KORFrFCoonsLoopStrip& strip : strips)
    {
      const std::array<KORMathVector, 4>& c = strip.coefficients;
      strip.coefficients[1] = c[0] + (c[3] - c[0]) / 3.0;
      strip.coefficients[2] = c[3] - (c[3] - c[0]) / 3.0;
    }

  const double s = n == 4 ? 1.0 : 0.5;
  LoopPassResult result;
  for (KORFrFCoonsLoopStrip& strip : strips)
  {
    result.degrees.push_back(strip.Degree());
    std::unique_ptr<KORFrFNurbsMultiForm> corrected;
    if (!strip.failed)
      corrected = strip.Correct(s);
    // The inner row must not fold over the boundary.
    if (corrected && CountCrossTangentFlips(*corrected) != 0)
      corrected.reset();
    if (!corrected)
    {
      strip.failed = true;
      result.allCorrected = false;
      corrected = std::make_unique<KORFrFNurbsMultiForm>(strip.Input());
    }
    result.strips.push_back(std::move(corrected));
  }
  if (iTwists || !result.allCorrected)
    return result;
  for (size_t k = 0; k < strips.size(); ++k)
  {
    const KORFrFCoonsLoopStrip& previous = strips[(k + strips.size() - 1) % strips.size()];
    result.twists.push_back(0.5 * (strips[k].EndTwist(s, false) - previous.EndTwist(s, true)));
  }
  return result;
}
} // namespace

KORFrFNurbsMultiForm** MFLoopC11Compatibility(long n, KORFrFNurbsMultiForm* iLoop, long iOption)
{
  if (!iLoop)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "MFLoopC11Compatibility", "KORFrFNurbsMultiForm");
  if (n < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "n");
  for (long k = 0; k < n; ++k)
    KORFrFRequireCoonsStrip(iLoop + k, "MFLoopC11Compatibility");

  const LoopPassResult measure = RunLoopPass(n, iLoop, nullptr);
  LoopPassResult result = RunLoopPass(n, iLoop, measure.twists.empty() ? nullptr : &measure.twists);
  if (iOption == 0 && result.allCorrected)
    for (size_t k = 0; k < result.strips.size(); ++k)
      result.strips[k]->SetDegree(result.degrees[k], 1, 1);
  auto strips = std::make_unique<KORFrFNurbsMultiForm*[]>(static_cast<size_t>(n));
  for (size_t k = 0; k < result.strips.size(); ++k)
    strips[k] = result.strips[k].release();
  return strips.release();
}

void KORCheckContinuityCrvs(long& n, KORFrFNurbsMultiForm** iForms, long& iOrder, double& iTol, long*& oCont)
{
  if (n < 2)
    return;
  if (!iForms)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCheckContinuityCrvs", "KORFrFNurbsMultiForm");
  if (!oCont)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCheckContinuityCrvs", "long");
  for (long i = 1; i < n; ++i)
  {
    if (!iForms[i - 1] || !iForms[i] || !iForms[i - 1]->GetKnotVector())
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCheckContinuityCrvs", "KORFrFNurbsMultiForm");
    const KORMathNurbsMultiForm* pair[2] = {iForms[i - 1], iForms[i]};
    const KORFrFNurbsMultiForm joined(pair, 2, KORSqrtEpsg);
    const long knots = iForms[i - 1]->GetKnotVector()->GetNumberOfKnots();
    oCont[i - 1] = joined.Check_Cn(iTol, knots - 1, iOrder);
  }
}
