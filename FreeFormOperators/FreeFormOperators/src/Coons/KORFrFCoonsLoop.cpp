#include "KORFrFCoons.h"

#include "Combs/KORCombRoutines.h"
#include "KORFrFCoonsStrip.h"
#include "KORFrFHomogenization.h"
#include "KORFrFMultiFormAlgebra.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace
{
KORMathVector LoopVector(const KORMathPoint& iPoint) { return iPoint - KORMathPoint(); }
KORMathPoint LoopPoint(const KORMathVector& iVector) { return KORMathPoint() + iVector; }

// One Bezier arc of a strip: its boundary poles P, inner poles Q, parameter interval and hodograph
// H_j = d (P_j+1 - P_j) / span.
struct LoopArc
{
  std::vector<KORMathPoint> p;
  std::vector<KORMathPoint> q;
  double start = 0.0;
  double span = 1.0;
  std::vector<KORMathVector> h;

  KORMathVector Cross(size_t iPole) const { return q[iPole] - p[iPole]; }
};

// A strip as one pass works on it.
struct LoopStrip
{
  const KORFrFNurbsMultiForm* input = nullptr;
  long degree = 3;
  std::unique_ptr<KORFrFNurbsMultiForm> boundary;
  std::unique_ptr<KORFrFNurbsMultiForm> derivative;
  std::unique_ptr<KORFrFNurbsMultiForm> cross;
  std::vector<LoopArc> arcs;
  // c0 to c3: (0, alpha, beta) Bezier coefficients of the correction.
  std::array<KORMathVector, 4> coefficients{};
  bool failed = false;
};

LoopArc MakeLoopArc(const KORMathNurbsMultiForm& iPiece, long iDegree)
{
  LoopArc arc;
  const KORKnotVector& knots = *iPiece.GetKnotVector();
  const double* values = nullptr;
  knots.GetKnots(values);
  arc.start = values[0];
  arc.span = values[knots.GetNumberOfKnots() - 1] - values[0];
  for (long j = 1; j <= iPiece.GetNumberOfCPsByForm(); ++j)
  {
    arc.p.push_back(iPiece.GetOneControlPoint(j, 1));
    arc.q.push_back(iPiece.GetOneControlPoint(j, 2));
  }
  for (size_t j = 0; j + 1 < arc.p.size(); ++j)
    arc.h.push_back((static_cast<double>(iDegree) / arc.span) * (arc.p[j + 1] - arc.p[j]));
  return arc;
}

// The arcs of a strip split at its inner knots (the strip itself when it has one arc).
std::vector<LoopArc> LoopArcs(const KORFrFNurbsMultiForm& iWork, long iDegree)
{
  const KORKnotVector& knots = *iWork.GetKnotVector();
  const long count = knots.GetNumberOfKnots();
  if (count <= 2)
    return {MakeLoopArc(iWork, iDegree)};
  const double* values = nullptr;
  knots.GetKnots(values);
  KORFrFNurbsMultiForm split(iWork);
  std::unique_ptr<KORFrFNurbsMultiForm*[]> pieces(split.Explode(values + 1, count - 2));
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> owned;
  for (long k = 0; pieces[static_cast<size_t>(k)]; ++k)
    owned.emplace_back(pieces[static_cast<size_t>(k)]);
  std::vector<LoopArc> arcs;
  for (const auto& piece : owned)
    arcs.push_back(MakeLoopArc(*piece, iDegree));
  return arcs;
}

LoopStrip PrepareLoopStrip(const KORFrFNurbsMultiForm& iInput)
{
  LoopStrip strip;
  strip.input = &iInput;
  KORFrFNurbsMultiForm work(iInput);
  if (work.GetKnotVector()->GetDegree() < 3)
    work.SetDegree(3, 0, 0);
  strip.degree = work.GetKnotVector()->GetDegree();
  work.ChangeParametricSpace(0.0, 1.0);
  const std::unique_ptr<KORMathNurbsMultiForm> boundary(work.GetOneForm(0));
  strip.boundary = std::make_unique<KORFrFNurbsMultiForm>(*boundary);
  strip.derivative.reset(DeriveMultiForm(strip.boundary.get()));
  const std::unique_ptr<KORMathNurbsMultiForm> inner(work.GetOneForm(1));
  strip.cross = std::make_unique<KORFrFNurbsMultiForm>(*inner);
  for (long j = 1; j <= work.GetNumberOfCPsByForm(); ++j)
    strip.cross->SetOneControlPoint(
        j, 1, LoopPoint(work.GetOneControlPoint(j, 2) - work.GetOneControlPoint(j, 1)));
  strip.arcs = LoopArcs(work, strip.degree);
  return strip;
}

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
void SolveLoopCorner(std::vector<LoopStrip>& ioStrips, size_t iCorner, const std::vector<KORMathVector>* iTwists)
{
  const size_t n = ioStrips.size();
  LoopStrip& current = ioStrips[iCorner];
  LoopStrip& previous = ioStrips[(iCorner + n - 1) % n];
  const LoopArc& first = current.arcs.front();
  const LoopArc& last = previous.arcs.back();
  const double d = static_cast<double>(current.degree);
  const double m = static_cast<double>(previous.degree);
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
    const KORMathVector tn = ioStrips[(iCorner + 1) % n].arcs.front().h.front();
    const KORMathVector tf = ioStrips[(iCorner + n - 2) % n].arcs.back().h.back();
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

// The cubic Bezier of the coefficients as a one-form multi-form on [0, 1]: y is alpha, z is beta.
KORFrFNurbsMultiForm LoopCoefficientForm(const LoopStrip& iStrip)
{
  std::array<KORMathPoint, 4> points;
  for (size_t i = 0; i < 4; ++i)
    points[i] = LoopPoint(iStrip.coefficients[i]);
  const KORMathSetOfPoints set(4, points.data());
  return KORFrFNurbsMultiForm(&set, 4, 1);
}

// The strip with its inner row replaced by B - s (beta X + alpha B' / 3), three degrees higher.
std::unique_ptr<KORFrFNurbsMultiForm> CorrectLoopStrip(const LoopStrip& iStrip, double iS)
{
  const KORFrFNurbsMultiForm coefficients = LoopCoefficientForm(iStrip);
  KORMathPolynomX* x[1] = {nullptr};
  KORMathPolynomX* y[1] = {nullptr};
  KORMathPolynomX* z[1] = {nullptr};
  coefficients.GetEquations(0, x, y, z, nullptr);
  const std::unique_ptr<KORMathPolynomX> gamma(x[0]), alpha(y[0]), beta(z[0]);
  // Degree 4 with a zero leading coefficient: alpha B' has the degree of beta X.
  double alphaCoefficients[5] = {0, 0, 0, 0, 0};
  for (int i = 0; i <= alpha->GetDegree() && i < 4; ++i)
    alphaCoefficients[i] = alpha->GetCoefficients()[i];
  alpha->SetCoefficients(4, alphaCoefficients);

  auto raised = std::make_unique<KORFrFNurbsMultiForm>(*iStrip.boundary);
  raised->IncreaseDegree(3);
  const std::unique_ptr<KORFrFNurbsMultiForm> a(MutiplyMultiFormByPolynom(iStrip.derivative.get(), alpha.get()));
  const std::unique_ptr<KORFrFNurbsMultiForm> yForm(MutiplyMultiFormByPolynom(iStrip.cross.get(), beta.get()));
  // Inner knots come out with different multiplicities: one knot vector before combining pole by pole.
  KORFrFNurbsMultiForm* forms[3] = {raised.get(), a.get(), yForm.get()};
  KORFrFHomogenization(forms, 3, nullptr, 0, nullptr, BASIC);

  const long count = raised->GetNumberOfCPsByForm();
  KORMathSetOfPoints row(count);
  for (long j = 1; j <= count; ++j)
  {
    const KORMathVector shift =
        LoopVector(yForm->GetOneControlPoint(j, 1)) + LoopVector(a->GetOneControlPoint(j, 1)) / 3.0;
    row.SetPoint(raised->GetOneControlPoint(j, 1) - iS * shift, j - 1);
  }
  const KORMathSetOfPoints* rows[1] = {&row};
  raised->AddForms(KORFrFNurbsMultiForm(rows, 0, raised->GetKnotVector(), 3, 1, nullptr));
  return raised;
}

// The twist 3 (d + 3) ((R1 - R0)_1 - (R1 - R0)_0) / span of the corrected strip at one end of an arc,
// from Bernstein products on the arc; the last two poles at the end.
KORMathVector LoopArcTwist(const LoopStrip& iStrip, const LoopArc& iArc, double iS, bool iAtEnd)
{
  const long d = iStrip.degree;
  const double domain[2] = {iArc.start, iArc.start + iArc.span};
  KORFrFNurbsMultiForm beta = LoopCoefficientForm(iStrip);
  KORFrFNurbsMultiForm alpha(beta);
  alpha.IncreaseDegree(1);
  beta.ActiveSplit(domain);
  alpha.ActiveSplit(domain);
  std::vector<double> alphaValues, betaValues, hodograph, cross;
  for (long i = 1; i <= 5; ++i)
    alphaValues.push_back(alpha.GetOneControlPoint(i, 1).GetY());
  for (long i = 1; i <= 4; ++i)
    betaValues.push_back(beta.GetOneControlPoint(i, 1).GetZ());
  for (const KORMathVector& h : iArc.h)
    hodograph.insert(hodograph.end(), {h.GetX(), h.GetY(), h.GetZ()});
  for (size_t j = 0; j < iArc.p.size(); ++j)
  {
    const KORMathVector x = iArc.Cross(j);
    cross.insert(cross.end(), {x.GetX(), x.GetY(), x.GetZ()});
  }
  const size_t size = static_cast<size_t>(3 * (d + 4));
  std::vector<double> a(size), y(size);
  BernsteinProduct(3, 4, 1, alphaValues.data(), d - 1, 3, hodograph.data(), 3, a.data());
  BernsteinProduct(3, 3, 1, betaValues.data(), d, 3, cross.data(), 3, y.data());
  // R1 - R0 at pole k of the arc.
  auto offset = [&](long k) {
    const size_t at = static_cast<size_t>(3 * k);
    return -iS * KORMathVector(y[at] + a[at] / 3.0, y[at + 1] + a[at + 1] / 3.0, y[at + 2] + a[at + 2] / 3.0);
  };
  const long first = iAtEnd ? d + 2 : 0;
  const KORMathVector difference = iAtEnd ? offset(first + 1) - offset(first) : offset(1) - offset(0);
  return (3.0 * static_cast<double>(d + 3) / iArc.span) * difference;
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
  std::vector<LoopStrip> strips;
  for (long k = 0; k < n; ++k)
    strips.push_back(PrepareLoopStrip(iLoop[k]));
  for (size_t k = 0; k < strips.size(); ++k)
    SolveLoopCorner(strips, k, iTwists);
  if (!iTwists)
    for (LoopStrip& strip : strips)
    {
      const std::array<KORMathVector, 4>& c = strip.coefficients;
      strip.coefficients[1] = c[0] + (c[3] - c[0]) / 3.0;
      strip.coefficients[2] = c[3] - (c[3] - c[0]) / 3.0;
    }

  const double s = n == 4 ? 1.0 : 0.5;
  LoopPassResult result;
  for (LoopStrip& strip : strips)
  {
    result.degrees.push_back(strip.degree);
    std::unique_ptr<KORFrFNurbsMultiForm> corrected;
    if (!strip.failed)
      corrected = CorrectLoopStrip(strip, s);
    // The inner row must not fold over the boundary.
    if (corrected && CountCrossTangentFlips(*corrected) != 0)
      corrected.reset();
    if (!corrected)
    {
      strip.failed = true;
      result.allCorrected = false;
      corrected = std::make_unique<KORFrFNurbsMultiForm>(*strip.input);
    }
    result.strips.push_back(std::move(corrected));
  }
  if (iTwists || !result.allCorrected)
    return result;
  for (size_t k = 0; k < strips.size(); ++k)
  {
    const LoopStrip& previous = strips[(k + strips.size() - 1) % strips.size()];
    result.twists.push_back(0.5 * (LoopArcTwist(strips[k], strips[k].arcs.front(), s, false) -
                                   LoopArcTwist(previous, previous.arcs.back(), s, true)));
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
