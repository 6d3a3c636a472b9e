#include "Fitting/KORFitSupport.h"

#include "KORCrvEvalCommand.h"
#include "KORFitToPtsAndDeriv.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathInputError.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"

#include "KORMathMxNFullMatrix.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsSurface.h"
#include "KORSurParam.h"

#include <algorithm>
#include <utility>
#include <cmath>

double KORFitScale(double iWeight, const KORKnotVector* iKnots)
{
  const double* u = nullptr;
  iKnots->GetKnots(u);
  const long k = iKnots->GetNumberOfKnots();
  return iWeight * (u[k - 1] - u[0]) / static_cast<double>(k - 1);
}

void KORFitRaise(const char* iWho, const char* iFile, int iLine)
{
  KORMathInputError error(0x2000c);
  error.SetParameters(1, iWho);
  error.Throw(iFile, iLine);
}

namespace
{
bool KORFitFiniteXyz(const double* iXyz)
{
  return std::isfinite(iXyz[0]) && std::isfinite(iXyz[1]) && std::isfinite(iXyz[2]);
}

template <class Vector>
void KORFitRequireFiniteXyz(const char* iWho, const Vector* iValues, long iCount)
{
  for (long i = 0; iValues && i < iCount; ++i)
  {
    double xyz[3];
    iValues[i].GetCoord(xyz);
    if (!KORFitFiniteXyz(xyz))
      KORFitRaise(iWho, __FILE__, __LINE__);
  }
}
} // namespace

void KORFitRequireFinite(const char* iWho, const KORMathPoint* iPoints, long iCount)
{
  KORFitRequireFiniteXyz(iWho, iPoints, iCount);
}

void KORFitRequireFinite(const char* iWho, const KORMathVector* iVectors, long iCount)
{
  KORFitRequireFiniteXyz(iWho, iVectors, iCount);
}

void KORFitRequireFinite(const char* iWho, const double* iValues, long iCount)
{
  for (long i = 0; iValues && i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      KORFitRaise(iWho, __FILE__, __LINE__);
}

void KORFitRequireFinite(const char* iWho, const KORKnotVector* iKnots)
{
  if (!iKnots)
    return;
  const double* u = nullptr;
  iKnots->GetKnots(u);
  KORFitRequireFinite(iWho, u, iKnots->GetNumberOfKnots());
}

double KORFitLimit(double iTolerance) { return iTolerance > 0.0 ? iTolerance * iTolerance : -1.0; }

KORFitWorst KORFitCurveErrors(const KORNurbsCurve& iCurve, long iCount, const double* iParams,
                              const KORMathPoint* iPoints, const KORMathVector* iVectors, double iStop)
{
  KORFitWorst worst;
  for (long i = 0; i < iCount; ++i)
  {
    KORCrvParam param;
    iCurve.CreateParam(iParams[i], param);
    KORMathPoint point;
    KORMathVector first;
    iCurve.Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &first, nullptr, nullptr);
    double gap[3];
    if (iVectors)
    {
      double a[3], b[3];
      iVectors[i].GetCoord(a);
      first.GetCoord(b);
      const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
      const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
      if (la == 0.0 || lb == 0.0)
        continue;
      for (int c = 0; c < 3; ++c)
        gap[c] = a[c] / la - b[c] / lb;
    }
    else
    {
      double p[3], s[3];
      iPoints[i].GetCoord(p);
      point.GetCoord(s);
      for (int c = 0; c < 3; ++c)
        gap[c] = p[c] - s[c];
    }
    const double squared = gap[0] * gap[0] + gap[1] * gap[1] + gap[2] * gap[2];
    if (squared > worst.squared || worst.i < 0)
    {
      worst.squared = squared;
      worst.i = i;
      for (int c = 0; c < 3; ++c)
        worst.error[c] = gap[c];
    }
    if (!std::isnan(iStop) && squared > iStop)
      break;
  }
  return worst;
}

// Factor of the derivatives in the data vector. A zero weight leaves them unscaled: the pole matrix
// then takes the end derivatives as they are and gives the derivative rows no weight, instead of
// losing the end tangents to a product by 0.
double KORFitDataScale(double iScale) { return iScale != 0.0 ? iScale : 1.0; }

// n x n map from values at the parameters to iScale times their derivatives there, through a copy
// of the knot vector raised in degree until it has about as many poles as parameters.
double KORFitCrossMat(long iCount, const double* iParams, const KORKnotVector* iKnots, double iScale,
                      KORMathMxNMatrix& oCross, bool iByBand)
{
  KORKnotVector copy(*iKnots);
  const long poles = copy.GetNumberOfControlPoints();
  if (poles < iCount)
  {
    const long k = copy.GetNumberOfKnots(), degree = copy.GetDegree();
    const long cap = std::max(7L, 12L - static_cast<long>(std::floor(std::sqrt(static_cast<double>(k)))));
    const long e = (iCount - poles) / (k - 1);
    const long raised = std::min(degree < e ? 2 * degree : degree + e, cap);
    if (raised > degree)
      copy.SetDegree(raised);
  }
  const long b = copy.GetNumberOfControlPoints();
  KORMathMxNFullMatrix values(iCount, b), slopes(iCount, b);
  BasisValuesForAllArcs(&copy, iParams, &values, &slopes, nullptr, nullptr);
  KORMathMxNMatrix inverse;
  const long diagnostic = iByBand ? values.BandGeneralizedInverse(inverse) : values.GeneralizedInverse(inverse);
  if (diagnostic != 0)
    KORFitRaise("InitCrossMat", __FILE__, __LINE__);
  slopes.Multiply(inverse, oCross);
  oCross *= iScale;
  return values.SchurNorm() * inverse.SchurNorm();
}

bool KORFitSameDirection(long iCountU, const double* iParamsU, const KORKnotVector* iKnotsU, long iCountV,
                         const double* iParamsV, const KORKnotVector* iKnotsV)
{
  if (iCountU != iCountV || !std::equal(iParamsU, iParamsU + iCountU, iParamsV))
    return false;
  if (iKnotsU == iKnotsV)
    return true;
  const long k = iKnotsU->GetNumberOfKnots();
  if (iKnotsU->GetDegree() != iKnotsV->GetDegree() || iKnotsU->IsPeriodic() != iKnotsV->IsPeriodic() ||
      k != iKnotsV->GetNumberOfKnots())
    return false;
  const double* u = nullptr;
  const double* v = nullptr;
  iKnotsU->GetKnots(u);
  iKnotsV->GetKnots(v);
  for (long i = 0; i < k; ++i)
    if (u[i] != v[i] || iKnotsU->GetKnotMultiplicity(i + 1) != iKnotsV->GetKnotMultiplicity(i + 1))
      return false;
  return true;
}

namespace
{
// Conditions of the basis values under which both cross matrices come from the band QR.
constexpr double KORFitCrossConditionLimit = 1e4;
} // namespace

void KORFitCrossMats(long iCountU, const double* iParamsU, const KORKnotVector* iKnotsU, long iCountV,
                     const double* iParamsV, const KORKnotVector* iKnotsV, KORMathMxNMatrix& oCrossU,
                     KORMathMxNMatrix& oCrossVt)
{
  const bool same = KORFitSameDirection(iCountU, iParamsU, iKnotsU, iCountV, iParamsV, iKnotsV);
  const double conditionU = KORFitCrossMat(iCountU, iParamsU, iKnotsU, 1.0, oCrossU);
  const double conditionV = same ? conditionU : KORFitCrossMat(iCountV, iParamsV, iKnotsV, 1.0, oCrossVt);
  // The twist estimate multiplies one cross matrix by the other, so the rounding of either grows
  // with the size of the other: when one is ill-conditioned, both come by singular values.
  if (std::max(conditionU, conditionV) >= KORFitCrossConditionLimit)
  {
    if (conditionU < KORFitCrossConditionLimit)
      KORFitCrossMat(iCountU, iParamsU, iKnotsU, 1.0, oCrossU, false);
    if (!same && conditionV < KORFitCrossConditionLimit)
      KORFitCrossMat(iCountV, iParamsV, iKnotsV, 1.0, oCrossVt, false);
  }
  if (same)
    oCrossVt = oCrossU;
  oCrossVt.Transpose();
}

void KORFitPoleMats(long iCountU, const double* iParamsU, const KORKnotVector* iKnotsU, double iScaleU, long iCountV,
                    const double* iParamsV, const KORKnotVector* iKnotsV, double iScaleV, KORMathMxNMatrix& oPolesU,
                    KORMathMxNMatrix& oPolesVt)
{
  InitCurveMat(iCountU, iParamsU, iKnotsU, iScaleU, &oPolesU);
  if (iScaleU == iScaleV && KORFitSameDirection(iCountU, iParamsU, iKnotsU, iCountV, iParamsV, iKnotsV))
    oPolesVt = oPolesU;
  else
    InitCurveMat(iCountV, iParamsV, iKnotsV, iScaleV, &oPolesVt);
  oPolesVt.Transpose();
}

void KORFitCoords(const KORMathPoint& iPoint, double oXyz[3]) { iPoint.GetCoord(oXyz); }
void KORFitCoords(const KORMathVector& iVector, double oXyz[3]) { iVector.GetCoord(oXyz); }

double KORFitDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

void KORFitCross(const double* iA, const double* iB, double* oC)
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

// Difference of the unit vectors of iA and iB; false when either is zero.
bool KORFitUnitGap(const double* iA, const double* iB, double* oGap)
{
  const double la = std::sqrt(KORFitDot(iA, iA)), lb = std::sqrt(KORFitDot(iB, iB));
  if (la == 0.0 || lb == 0.0)
    return false;
  for (int c = 0; c < 3; ++c)
    oGap[c] = iA[c] / la - iB[c] / lb;
  return true;
}

KORFitWorst KORFitSurfaceErrors(const KORNurbsSurface& iSurface, long iCountU, long iCountV, const double* iParamsU,
                                const double* iParamsV, const KORMathPoint* iPoints, const KORMathVector* iDerivU,
                                const KORMathVector* iDerivV, double iStop)
{
  KORFitWorst worst;
  for (long i = 0; i < iCountU; ++i)
    for (long j = 0; j < iCountV; ++j)
    {
      const long k = i * iCountV + j;
      KORSurParam param;
      iSurface.CreateParam(iParamsU[i], iParamsV[j], param);
      double gap[3], su[3] = {0.0, 0.0, 0.0}, sv[3] = {0.0, 0.0, 0.0};
      if (iDerivU)
      {
        double du[3], dv[3], given[3], result[3];
        KORFitCoords(iDerivU[k], du);
        KORFitCoords(iDerivV[k], dv);
        KORFitCross(du, dv, given);
        KORMathVector u, v;
        iSurface.EvalFirstDeriv(param, u, v);
        KORFitCoords(u, su);
        KORFitCoords(v, sv);
        KORFitCross(su, sv, result);
        if (!KORFitUnitGap(given, result, gap))
          continue;
      }
      else
      {
        KORMathPoint result;
        iSurface.EvalPoint(param, result);
        double p[3], s[3];
        KORFitCoords(iPoints[k], p);
        KORFitCoords(result, s);
        for (int x = 0; x < 3; ++x)
          gap[x] = p[x] - s[x];
      }
      const double squared = KORFitDot(gap, gap);
      if (squared > worst.squared || worst.i < 0)
      {
        worst.squared = squared;
        worst.i = i;
        worst.j = j;
        std::copy(gap, gap + 3, worst.error);
        std::copy(su, su + 3, worst.su);
        std::copy(sv, sv + 3, worst.sv);
      }
      if (!std::isnan(iStop) && squared > iStop)
        return worst;
    }
  return worst;
}

void KORFitTangencyComponents(const KORFitWorst& iWorst, double* oDu, double* oDv)
{
  if (!oDu || !oDv)
    return;
  *oDu = *oDv = 0.0;
  const double a = KORFitDot(iWorst.su, iWorst.su), b = KORFitDot(iWorst.su, iWorst.sv);
  const double c = KORFitDot(iWorst.sv, iWorst.sv), det = a * c - b * b;
  if (iWorst.squared == 0.0 || det == 0.0)
    return;
  const double ru = KORFitDot(iWorst.su, iWorst.error), rv = KORFitDot(iWorst.sv, iWorst.error);
  *oDu = (ru * c - rv * b) / det;
  *oDv = (a * rv - b * ru) / det;
}

void KORFitEstimateTwists(long iCountU, long iCountV, const KORMathMxNMatrix& iCrossU, const KORMathMxNMatrix& iCrossVt,
                          const KORMathPoint* iPoints, const KORMathVector* iDerivU, const KORMathVector* iDerivV,
                          KORFitPlanarGrid& ioWork, KORFitPlanarGrid& oTwists)
{
  // Two grids in turn (a third one costs the creation more in fresh pages than in arithmetic).
  const long nu = iCountU, nv = iCountV;
  ioWork.Resize(nu, nv);
  for (long i = 0; i < nu; ++i)
    ioWork.SetRow(i, 0, nv, iPoints + i * nv);
  ioWork.MultiplyLeft(iCrossU, oTwists);
  // (DU - C_u P) C_v^T first, then the terms of C_u DV added one by one: with an ill-conditioned
  // cross matrix the estimate is sensitive to the order of the sums.
  for (long i = 0; i < nu; ++i)
  {
    const KORMathVector* du = iDerivU + i * nv;
    double* x = oTwists.Line(i, 0);
    double* y = oTwists.Line(i, 1);
    double* z = oTwists.Line(i, 2);
    for (long j = 0; j < nv; ++j)
    {
      x[j] = du[j].GetX() - x[j];
      y[j] = du[j].GetY() - y[j];
      z[j] = du[j].GetZ() - z[j];
    }
  }
  oTwists.MultiplyRight(iCrossVt, ioWork);
  std::swap(ioWork, oTwists);
  for (long i = 0; i < nu; ++i)
    ioWork.SetRow(i, 0, nv, iDerivV + i * nv, 1.0);
  ioWork.MultiplyLeft(iCrossU, oTwists, true);
}

void KORFitSurfacePoles(const KORMathMxNMatrix& iMu, const KORFitPlanarGrid& iQ, const KORMathMxNMatrix& iMvt,
                        KORFitPlanarGrid& ioWork, KORFitPlanarGrid& ioProduct, KORMathGridOfPoints& oPoles)
{
  // T = M_u Q, then poles = T M_v^T.
  iQ.MultiplyLeft(iMu, ioWork);
  ioWork.MultiplyRight(iMvt, ioProduct);
  ioProduct.GetPoints(oPoles);
}
