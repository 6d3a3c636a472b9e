#include "Fitting/KORFitSupport.h"

#include "KORCrvEvalCommand.h"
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
void KORFitCrossMat(long iCount, const double* iParams, const KORKnotVector* iKnots, double iScale,
                    KORMathMxNMatrix& oCross)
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
  if (values.GeneralizedInverse(inverse) != 0)
    KORFitRaise("InitCrossMat", __FILE__, __LINE__);
  slopes.Multiply(inverse, oCross);
  oCross *= iScale;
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
      const KORSurParam param = iSurface.CreateParam(iParamsU[i], iParamsV[j]);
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

void KORFitEstimateTwists(long iCountU, long iCountV, const KORMathMxNMatrix& iCrossU,
                          const KORMathMxNMatrix& iCrossVt, const KORMathPoint* iPoints, const KORMathVector* iDerivU,
                          const KORMathVector* iDerivV, double iFactor, std::vector<KORMathVector>& oTwists)
{
  const long nu = iCountU, nv = iCountV;
  // (DU - C_u P) C_v^T first, then C_u DV added.
  std::vector<double> left(static_cast<size_t>(3 * nu * nv), 0.0);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      double sum[3] = {0.0, 0.0, 0.0};
      for (long l = 0; l < nu; ++l)
      {
        double p[3];
        KORFitCoords(iPoints[l * nv + j], p);
        for (int x = 0; x < 3; ++x)
          sum[x] += iCrossU.GetCoef(i, l) * p[x];
      }
      double du[3];
      KORFitCoords(iDerivU[i * nv + j], du);
      for (int x = 0; x < 3; ++x)
        left[static_cast<size_t>(3 * (i * nv + j) + x)] = du[x] - sum[x];
    }
  oTwists.resize(static_cast<size_t>(nu * nv));
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      double w[3] = {0.0, 0.0, 0.0};
      for (long l = 0; l < nv; ++l)
        for (int x = 0; x < 3; ++x)
          w[x] += left[static_cast<size_t>(3 * (i * nv + l) + x)] * iCrossVt.GetCoef(l, j);
      for (long l = 0; l < nu; ++l)
      {
        double dv[3];
        KORFitCoords(iDerivV[l * nv + j], dv);
        for (int x = 0; x < 3; ++x)
          w[x] += iCrossU.GetCoef(i, l) * dv[x];
      }
      oTwists[static_cast<size_t>(i * nv + j)] = KORMathVector(iFactor * w[0], iFactor * w[1], iFactor * w[2]);
    }
}

void KORFitSurfacePoles(const KORMathMxNMatrix& iMu, const KORMathGridOfPoints& iQ, const KORMathMxNMatrix& iMvt,
                        std::vector<double>& ioWork, KORMathGridOfPoints& oPoles)
{
  const long rows = iQ.GetNumberOfRows(), columns = iQ.GetNumberOfColumns();
  const long gu = iMu.GetNumberOfRows(), gv = iMvt.GetNumberOfColumns();
  // T = M_u Q, then poles = T M_v^T.
  std::vector<double>& t = ioWork;
  t.assign(static_cast<size_t>(3 * gu * columns), 0.0);
  for (long a = 0; a < gu; ++a)
    for (long r = 0; r < rows; ++r)
    {
      const double m = iMu.GetCoef(a, r);
      if (m == 0.0)
        continue;
      for (long c = 0; c < columns; ++c)
      {
        double q[3];
        KORFitCoords(iQ.GetPoint(r, c), q);
        for (int x = 0; x < 3; ++x)
          t[static_cast<size_t>(3 * (a * columns + c) + x)] += m * q[x];
      }
    }
  if (oPoles.GetNumberOfRows() != gu || oPoles.GetNumberOfColumns() != gv)
    oPoles = KORMathGridOfPoints(gu, gv);
  for (long a = 0; a < gu; ++a)
    for (long b = 0; b < gv; ++b)
    {
      double pole[3] = {0.0, 0.0, 0.0};
      for (long c = 0; c < columns; ++c)
      {
        const double m = iMvt.GetCoef(c, b);
        for (int x = 0; x < 3; ++x)
          pole[x] += t[static_cast<size_t>(3 * (a * columns + c) + x)] * m;
      }
      oPoles.SetPoint(KORMathPoint(pole), a, b);
    }
}
