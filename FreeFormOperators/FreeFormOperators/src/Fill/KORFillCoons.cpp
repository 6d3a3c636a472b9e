#include "KORFillCoons.h"

#include "KORBorderTransitionChecker.h"
#include "KORCrvLimits.h"
#include "KORFillComb.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Removes the temporary objects it holds from the factory when it goes.
class FillCoonsTemporaries
{
public:
  explicit FillCoonsTemporaries(KORGeoFactory* iFactory) : _factory(iFactory) {}
  ~FillCoonsTemporaries()
  {
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it)
      _factory->Remove(*it, KORITOVContainer::KORRemoveObjectOnly);
  }
  FillCoonsTemporaries(const FillCoonsTemporaries&) = delete;
  FillCoonsTemporaries& operator=(const FillCoonsTemporaries&) = delete;

  template <class T> T* Keep(T* iObject)
  {
    if (iObject)
      _objects.push_back(iObject);
    return iObject;
  }

private:
  KORGeoFactory* _factory;
  std::vector<KORITOVObject*> _objects;
};

// First derivative length of the boundary at its start or end (the comb on [0, 1], already checked).
double FillCoonsEndSpeed(const KORFrFNurbsMultiForm& iComb, bool iAtStart)
{
  return KORFillComputeEnd(iComb, iAtStart).tangent.Norm();
}

// The least-squares factor of a comb's end cross lengths against the derivatives x and y.
double FillCoonsFactor(const KORFrFNurbsMultiForm& iComb, double iX, double iY)
{
  const long n = iComb.GetNumberOfCPsByForm();
  const double r = 3.0 * KORFillCross(iComb, 0).Norm();
  const double s = 3.0 * KORFillCross(iComb, n - 1).Norm();
  const double squares = r * r + s * s;
  // Without a cross vector at either end there is nothing to weigh: the comb keeps its scale.
  if (squares <= KORSquareEpsg)
    return 1.0;
  return (r * iX + s * iY) / squares;
}

// A comb whose copy on [0, 1] would equal it, bit for bit, but for its knot vector's search state: its
// knots map onto themselves, and a copy neither normalises its rational flag, makes weights it lacks, nor
// drops the limits of an unlimited form.
bool FillCoonsOnUnitRange(const KORFrFNurbsMultiForm* iComb)
{
  const long rational = iComb->IsRational();
  if (rational != 0 && (rational != 1 || !iComb->GetWeights()))
    return false;
  if (!iComb->IsLimited())
  {
    double start = 0.0, end = 0.0;
    iComb->GetLimits(start, end);
    const double zero = 0.0;
    if (std::memcmp(&start, &zero, sizeof(double)) != 0 || std::memcmp(&end, &zero, sizeof(double)) != 0)
      return false;
  }
  return iComb->MapsOntoItself(0.0, 1.0);
}

// The cross scale factors of the four combs of a loop, each against the end speeds of its neighbours:
// a for c1, b for c2, d for c3 reversed, e for c4 reversed (index 0 at parameter 0).
void FillCoonsFactors(const KORFrFNurbsMultiForm* const* iCombs, double* oFactors)
{
  const double a0 = FillCoonsEndSpeed(*iCombs[0], true), a1 = FillCoonsEndSpeed(*iCombs[0], false);
  const double b0 = FillCoonsEndSpeed(*iCombs[1], true), b1 = FillCoonsEndSpeed(*iCombs[1], false);
  const double d0 = FillCoonsEndSpeed(*iCombs[2], false), d1 = FillCoonsEndSpeed(*iCombs[2], true);
  const double e0 = FillCoonsEndSpeed(*iCombs[3], false), e1 = FillCoonsEndSpeed(*iCombs[3], true);
  oFactors[0] = FillCoonsFactor(*iCombs[0], e0, b0);
  oFactors[1] = FillCoonsFactor(*iCombs[1], a1, d1);
  oFactors[2] = FillCoonsFactor(*iCombs[2], b1, e1);
  oFactors[3] = FillCoonsFactor(*iCombs[3], d0, a0);
}

KORMathNurbsMultiForm FillCoonsTurned(const KORFrFNurbsMultiForm& iComb, bool iReverse, bool iSwapForms)
{
  KORFrFNurbsMultiForm turned(iComb);
  turned.ChangeParametricSpace(0.0, 1.0);
  if (iReverse)
    turned.Invert();
  if (iSwapForms)
    turned.InvertForms();
  return turned;
}

double FillCoonsSpan(const KORKnotVector& iKnots, bool iAtStart)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  const long last = iKnots.GetNumberOfKnots() - 1;
  return iAtStart ? values[1] - values[0] : values[last] - values[last - 1];
}

double FillCoonsRange(const KORKnotVector& iKnots)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  return values[iKnots.GetNumberOfKnots() - 1] - values[0];
}

// Index in a u-major grid of nv poles per row of the pole (i, j), both from 1.
size_t FillCoonsGridIndex(long i, long j, long nv)
{
  return static_cast<size_t>(i - 1) * static_cast<size_t>(nv) + static_cast<size_t>(j - 1);
}

// The 2 x 2 block of the bicubic corner patch at corner (iHighU, iHighV) of the grid, from the lofts q
// (across c1, c3) and p (across c4, c2), written into the 4 x 4 grid oT (u major).
void FillCoonsCornerBlock(const KORFrFNurbsBipar& iQ, const KORFrFNurbsBipar& iP, bool iHighU, bool iHighV,
                          KORMathPoint* oT)
{
  const long nu = iQ.GetNumberOfCPsU(), nv = iQ.GetNumberOfCPsV();
  // Both lofts are nu x nv grids (checked by the caller), read in place.
  const KORMathPoint* q = iQ.GetControlPoints();
  const KORMathPoint* p = iP.GetControlPoints();
  auto at = [&](const KORMathPoint* iGrid, long a, long b) -> KORMathVector {
    return iGrid[FillCoonsGridIndex(iHighU ? nu - a : a + 1, iHighV ? nv - b : b + 1, nv)] - KORMathPoint();
  };
  auto t = [&](long a, long b) -> KORMathPoint& { return oT[(iHighU ? 3 - a : a) * 4 + (iHighV ? 3 - b : b)]; };
  const KORKnotVector& knotsU = *iQ.GetKnotVectorU();
  const KORKnotVector& knotsV = *iQ.GetKnotVectorV();
  const double hU = 3.0 / FillCoonsRange(knotsU), hV = 3.0 / FillCoonsRange(knotsV);
  const double mU = knotsU.GetDegree() / FillCoonsSpan(knotsU, !iHighU);
  const double mV = knotsV.GetDegree() / FillCoonsSpan(knotsV, !iHighV);
  const KORMathPoint origin;
  t(0, 0) = origin + 0.5 * (at(q, 0, 0) + at(p, 0, 0));
  t(1, 0) = origin + at(q, 0, 0) + (mU / hU) * (at(q, 1, 0) - at(q, 0, 0));
  t(0, 1) = origin + at(p, 0, 0) + (mV / hV) * (at(p, 0, 1) - at(p, 0, 0));
  // The mean of the two lofts' twist poles.
  const KORMathVector twist = (hU - mU) * (hV - mV) * (at(q, 0, 0) + at(p, 0, 0)) +
                              mU * (hV - mV) * (at(q, 1, 0) + at(p, 1, 0)) +
                              mV * (hU - mU) * (at(q, 0, 1) + at(p, 0, 1)) + mU * mV * (at(q, 1, 1) + at(p, 1, 1));
  t(1, 1) = origin + (1.0 / (2.0 * hU * hV)) * twist;
}

void FillCoonsRequireLoop(const KORFrFNurbsMultiForm* const* iCombs, const char* iFunction)
{
  for (int k = 0; k < 4; ++k)
    KORFillRequireComb(iCombs[k], "KORFillCoons", iFunction);
}

// The p-line of border iBorder (1 v = 0, 2 u = 1, 3 v = 1, 4 u = 0) of a surface.
KORPLine* FillCoonsBorderLine(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, long iBorder)
{
  static const double kEnds[4][4] = {{0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}};
  if (iBorder < 1 || iBorder > 4)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCoons", "Border");
  const double* ends = kEnds[iBorder - 1];
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  return iFactory->CreatePLine(KORSurParam(ends[0], ends[1], limits), KORSurParam(ends[2], ends[3], limits),
                               iSurface);
}

// The comb as a one-strip surface form whose border 4 is its boundary.
KORFrFNurbsBipar FillCoonsStrip(const KORFrFNurbsMultiForm& iComb)
{
  KORMathNurbsMultiForm strip(iComb);
  return KORFrFNurbsBipar(&strip, 1, 1);
}
} // namespace

void KORFillCoons::ReglageBordCoons(KORFrFNurbsMultiForm* ioC1, KORFrFNurbsMultiForm* ioC2, KORFrFNurbsMultiForm* ioC3,
                                    KORFrFNurbsMultiForm* ioC4, long iWhich)
{
  KORFrFNurbsMultiForm* combs[4] = {ioC1, ioC2, ioC3, ioC4};
  FillCoonsRequireLoop(combs, "ReglageBordCoons");
  // The caller's combs change only once every factor is known. Combs already on [0, 1] are read in place;
  // the others are worked on copies on [0, 1] (the cross parameter lengths of both lofts are then 1).
  const bool inPlace = std::all_of(combs, combs + 4, FillCoonsOnUnitRange);
  std::vector<KORFrFNurbsMultiForm> work;
  KORFrFNurbsMultiForm* forms[4] = {ioC1, ioC2, ioC3, ioC4};
  if (!inPlace)
  {
    work.reserve(4);
    for (size_t k = 0; k < 4; ++k)
    {
      work.emplace_back(*combs[k]);
      work.back().ChangeParametricSpace(0.0, 1.0);
    }
    for (size_t k = 0; k < 4; ++k)
      forms[k] = &work[k];
  }
  double factors[4];
  FillCoonsFactors(forms, factors);
  for (const double factor : factors)
  {
    if (!std::isfinite(factor))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCoons", "ReglageBordCoons");
  }
  for (size_t k = 0; k < 4; ++k)
  {
    if (inPlace)
      combs[k]->ChangeParametricSpace(0.0, 1.0);
    const bool selected = iWhich == 0 || iWhich == static_cast<long>(k + 1) || (iWhich == 14 && (k == 0 || k == 3));
    if (selected)
      KORFillScaleCross(*forms[k], factors[k]);
    if (!inPlace)
      *combs[k] = std::move(work[k]);
  }
}

KORFrFNurbsBipar* KORFillCoons::ComputeCoonsSurface(const KORFrFNurbsMultiForm* iC1, const KORFrFNurbsMultiForm* iC2,
                                                    const KORFrFNurbsMultiForm* iC3, const KORFrFNurbsMultiForm* iC4)
{
  const KORFrFNurbsMultiForm* combs[4] = {iC1, iC2, iC3, iC4};
  FillCoonsRequireLoop(combs, "ComputeCoonsSurface");
  // Loft q across c1 and c3 (rows along u), loft p across c4 and c2 (columns along v).
  KORMathNurbsMultiForm acrossV[2] = {FillCoonsTurned(*iC1, false, false), FillCoonsTurned(*iC3, true, true)};
  KORMathNurbsMultiForm acrossU[2] = {FillCoonsTurned(*iC4, true, false), FillCoonsTurned(*iC2, false, true)};
  KORFrFNurbsBipar q(acrossV, 2, 2);
  KORFrFNurbsBipar p(acrossU, 2, 1);
  const long alongU[2] = {1, 1}, alongV[2] = {2, 2};
  KORFrFHomogenization(q, p, alongU, BASIC);
  KORFrFHomogenization(q, p, alongV, BASIC);
  const long nu = q.GetNumberOfCPsU(), nv = q.GetNumberOfCPsV();
  if (p.GetNumberOfCPsU() != nu || p.GetNumberOfCPsV() != nv)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);

  // The bicubic patch that both lofts share at the corners.
  KORMathPoint corner[16];
  for (const bool highU : {false, true})
    for (const bool highV : {false, true})
      FillCoonsCornerBlock(q, p, highU, highV, corner);
  const KORKnotVector& knotsU = *q.GetKnotVectorU();
  const KORKnotVector& knotsV = *q.GetKnotVectorV();
  const double* u = nullptr;
  const double* v = nullptr;
  knotsU.GetKnots(u);
  knotsV.GetKnots(v);
  const KORKnotVector cubicU(3, 0, 1, u[0], FillCoonsRange(knotsU));
  const KORKnotVector cubicV(3, 0, 1, v[0], FillCoonsRange(knotsV));
  const KORMathSetOfPoints cornerPoles(16, corner);
  KORFrFNurbsBipar t(&cornerPoles, &cubicU, &cubicV, 4, 4);
  KORFrFHomogenization(t, q, alongU, BASIC);
  KORFrFHomogenization(t, p, alongV, BASIC);
  if (t.GetNumberOfCPsU() != nu || t.GetNumberOfCPsV() != nv || q.GetNumberOfCPsU() != nu ||
      p.GetNumberOfCPsV() != nv)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);

  KORMathSetOfPoints poles(nu * nv);
  const KORMathPoint* qGrid = q.GetControlPoints();
  const KORMathPoint* pGrid = p.GetControlPoints();
  const KORMathPoint* tGrid = t.GetControlPoints();
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      const size_t index = FillCoonsGridIndex(i, j, nv);
      const KORMathPoint& qp = qGrid[index];
      KORMathPoint pole = qp + (pGrid[index] - tGrid[index]);
      // Next to every border, outside the corner blocks, the comb's own cross row.
      if ((j == 2 || j == nv - 1) && i >= 3 && i <= nu - 2)
        pole = qp;
      else if ((i == 2 || i == nu - 1) && j >= 3 && j <= nv - 2)
        pole = pGrid[index];
      if (!KORFillIsFinite(pole))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCoons", "ComputeCoonsSurface");
      poles.SetPoint(pole, (i - 1) * nv + (j - 1));
    }
  return new KORFrFNurbsBipar(&poles, &knotsU, &knotsV, nu, nv);
}

long KORFillCoons::CheckContinuities(const KORFrFNurbsBipar* iA, const KORFrFNurbsBipar* iB, long iBorderA,
                                     long iBorderB, KORGeoFactory* iFactory, double iAngleTolerance)
{
  if (!iA || !iB)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFillCoons", "KORFrFNurbsBipar");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFillCoons", "KORGeoFactory");
  if (iBorderA < 1 || iBorderA > 4 || iBorderB < 1 || iBorderB > 4 || !(iAngleTolerance >= 0.0))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFillCoons", "CheckContinuities");
  std::cout << ">>>>>>>>>>CheckContinuities NurbsBipar " << std::endl;
  FillCoonsTemporaries temporaries(iFactory);
  KORNurbsSurface* surfaceA = temporaries.Keep(iA->ConvertToNurbsSurface(iFactory));
  KORNurbsSurface* surfaceB = temporaries.Keep(iB->ConvertToNurbsSurface(iFactory));
  KORPLine* lineA = temporaries.Keep(FillCoonsBorderLine(iFactory, surfaceA, iBorderA));
  KORPLine* lineB = temporaries.Keep(FillCoonsBorderLine(iFactory, surfaceB, iBorderB));
  KORCrvLimits limitsA, limitsB;
  lineA->GetLimits(limitsA);
  lineB->GetLimits(limitsB);
  KORBorderTransitionChecker checker(iFactory, lineA, lineB, &limitsA, &limitsB);
  checker.SetAngleTolerance(iAngleTolerance);
  checker.SetCouplingMode(2);
  checker.SetTransitionCheckingOrder(3);
  checker.Run();
  long continuity = -1;
  double deviation = 0.0;
  if (checker.GetDeviation(deviation) == 0)
  {
    continuity = 0;
    if (checker.GetNormalDeviation(deviation) == 0)
      continuity = 1;
  }
  std::cout << "  Validation G1 : oCont | Dif  = " << continuity << " | " << deviation << std::endl;
  return continuity;
}

long KORFillCoons::CheckContinuities(const KORFrFNurbsMultiForm* iComb, const KORFrFNurbsBipar* iPatch, long iBorder,
                                     KORGeoFactory* iFactory, double iAngleTolerance)
{
  KORFillRequireComb(iComb, "KORFillCoons", "CheckContinuities");
  if (!iPatch)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFillCoons", "KORFrFNurbsBipar");
  const KORFrFNurbsBipar strip = FillCoonsStrip(*iComb);
  return CheckContinuities(&strip, iPatch, 4, iBorder, iFactory, iAngleTolerance);
}

long KORFillCoons::CheckContinuities(const KORFrFNurbsMultiForm* iA, const KORFrFNurbsMultiForm* iB,
                                     KORGeoFactory* iFactory, double iAngleTolerance)
{
  KORFillRequireComb(iA, "KORFillCoons", "CheckContinuities");
  KORFillRequireComb(iB, "KORFillCoons", "CheckContinuities");
  const KORFrFNurbsBipar stripA = FillCoonsStrip(*iA);
  const KORFrFNurbsBipar stripB = FillCoonsStrip(*iB);
  return CheckContinuities(&stripA, &stripB, 4, 4, iFactory, iAngleTolerance);
}
