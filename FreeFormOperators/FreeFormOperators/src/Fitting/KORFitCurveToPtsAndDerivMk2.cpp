#include "Fitting/KORFitCurveToPtsAndDerivMk2.h"

#include "Fitting/KORFitSupport.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsCurve.h"

#include <cmath>
#include <new>

namespace
{
constexpr const char* KORFitCurveName = "KORFitCurveToPtsAndDeriv";

struct KORFitCurveXyz
{
  double v[3];
};

KORFitCurveXyz KORFitCurveOf(const KORMathPoint& iPoint)
{
  KORFitCurveXyz out{};
  iPoint.GetCoord(out.v);
  return out;
}

KORFitCurveXyz KORFitCurveOf(const KORMathVector& iVector)
{
  KORFitCurveXyz out{};
  iVector.GetCoord(out.v);
  return out;
}

double KORFitCurveDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

// End factors of the Hermite poles: first and last distinct knot intervals over the degree.
void KORFitCurveEnds(const KORKnotVector* iKnots, double& oStart, double& oEnd)
{
  const double* u = nullptr;
  iKnots->GetKnots(u);
  const long k = iKnots->GetNumberOfKnots(), p = iKnots->GetDegree();
  oStart = (u[1] - u[0]) / p;
  oEnd = (u[k - 1] - u[k - 2]) / p;
}

// Values and scaled first derivatives of the basis at the inner parameters t_1 .. t_(n-2).
void KORFitCurveInnerBasis(const KORKnotVector* iKnots, long iCount, const double* iParams, double iScale,
                           KORMathMxNFullMatrix& oValues, KORMathMxNFullMatrix& oSlopes)
{
  const long g = iKnots->GetNumberOfControlPoints();
  oValues = KORMathMxNFullMatrix(iCount - 2, g);
  oSlopes = KORMathMxNFullMatrix(iCount - 2, g);
  BasisValuesForAllArcs(iKnots, iParams + 1, &oValues, &oSlopes, nullptr, nullptr);
  oSlopes *= iScale;
}

void KORFitCurveSolve(const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB, KORMathMxNMatrix& oX)
{
  if (iA.Solve(iB, oX) != 0)
    KORFitRaise(KORFitCurveName, __FILE__, __LINE__);
}
} // namespace

KORFitCurveToPtsAndDerivMk2::KORFitCurveToPtsAndDerivMk2(const KORMathPoint* iPoints, double iWeight,
                                                         const KORKnotVector* iKnots, long iCount,
                                                         const double* iParams, KORNurbsCurve* ioCurve)
  : _points(iPoints), _params(iParams), _knots(iKnots), _count(iCount), _poleCount(0), _curve(ioCurve)
{
  if (iCount <= 0 || !iParams || !iKnots || !ioCurve)
    KORFitRaise(KORFitCurveName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitCurveName, iParams, iCount);
  KORFitRequireFinite(KORFitCurveName, iKnots);
  KORFitRequireFinite(KORFitCurveName, &iWeight, 1);
  _poleCount = iKnots->GetNumberOfControlPoints();
  _scale = KORFitScale(iWeight, iKnots);
}

void KORFitCurveToPtsAndDerivMk2::TwoONVectors(const KORMathVector& iV, KORMathVector& oN1, KORMathVector& oN2)
{
  const KORFitCurveXyz v = KORFitCurveOf(iV);
  const double third = KORFitCurveDot(v.v, v.v) / 3.0;
  double w[3] = {1.0, 1.0, 1.0};
  if (v.v[0] * v.v[0] > third)
    w[0] = 0.0;
  else if (v.v[1] * v.v[1] > third)
    w[1] = 0.0;
  else
    w[2] = 0.0;
  auto unitCross = [](const double* iA, const double* iB, KORMathVector& oOut)
  {
    double c[3] = {iA[1] * iB[2] - iA[2] * iB[1], iA[2] * iB[0] - iA[0] * iB[2], iA[0] * iB[1] - iA[1] * iB[0]};
    const double length = std::sqrt(KORFitCurveDot(c, c));
    const double f = length > 0.0 ? 1.0 / length : 0.0;
    oOut = KORMathVector(f * c[0], f * c[1], f * c[2]);
  };
  unitCross(v.v, w, oN1);
  const KORFitCurveXyz n1 = KORFitCurveOf(oN1);
  unitCross(v.v, n1.v, oN2);
}

void KORFitCurveToPtsAndDerivMk2::SetOtherArrays(const KORMathPoint* iPoints, const KORMathDirection* iTangents)
{
  _points = iPoints;
  _derivatives = nullptr;
  _tangentMode = 1;
  _units.assign(static_cast<size_t>(_count), KORMathVector(0.0, 0.0, 0.0));
  _n1 = _n2 = _units;
  for (size_t k = 0; iTangents && k < _units.size(); ++k)
  {
    KORFitCurveXyz t = KORFitCurveOf(iTangents[k]);
    const double length = std::sqrt(KORFitCurveDot(t.v, t.v));
    // A direction that is not finite stays so, for Run to refuse it.
    if (length > 0.0 || std::isnan(length))
      _units[k] = KORMathVector(t.v[0] / length, t.v[1] / length, t.v[2] / length);
    TwoONVectors(_units[k], _n1[k], _n2[k]);
  }
}

void KORFitCurveToPtsAndDerivMk2::SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivatives)
{
  _points = iPoints;
  _derivatives = iDerivatives;
  _tangentMode = 0;
  _units.clear();
  _n1.clear();
  _n2.clear();
}

void KORFitCurveToPtsAndDerivMk2::SetOtherKnotVectors(const KORKnotVector* iKnots)
{
  if (!iKnots)
    KORFitRaise(KORFitCurveName, __FILE__, __LINE__);
  KORFitRequireFinite(KORFitCurveName, iKnots);
  _scale *= static_cast<double>(_knots->GetNumberOfKnots() - 1) / static_cast<double>(iKnots->GetNumberOfKnots() - 1);
  _knots = iKnots;
  _poleCount = iKnots->GetNumberOfControlPoints();
}

void KORFitCurveToPtsAndDerivMk2::SetOtherWeights(double iWeight)
{
  KORFitRequireFinite(KORFitCurveName, &iWeight, 1);
  _scale = KORFitScale(iWeight, _knots);
}

void KORFitCurveToPtsAndDerivMk2::Run()
{
  if (!_points || (!_tangentMode && !_derivatives))
    KORFitRaise(KORFitCurveName, __FILE__, __LINE__);
  // Data that is not finite is refused before the curve changes.
  KORFitRequireFinite(KORFitCurveName, _points, _count);
  KORFitRequireFinite(KORFitCurveName, Vectors(), _count);
  KORMathSetOfPoints poles(_poleCount);
  if (_tangentMode)
    FindControlPointsUsingTang(poles);
  else
    FindControlPointsUsingDeriv(poles);
  _curve->Set(*_knots, 0, poles, nullptr);
}

void KORFitCurveToPtsAndDerivMk2::FindControlPointsUsingDeriv(KORMathSetOfPoints& oPoles) const
{
  const long n = _count, g = _poleCount;
  const KORFitCurveXyz first = KORFitCurveOf(_points[0]), last = KORFitCurveOf(_points[n - 1]);
  const KORFitCurveXyz d0 = KORFitCurveOf(_derivatives[0]), d1 = KORFitCurveOf(_derivatives[n - 1]);
  double e0 = 0.0, h0 = 0.0;
  KORFitCurveEnds(_knots, e0, h0);
  std::vector<KORFitCurveXyz> poles(static_cast<size_t>(g), KORFitCurveXyz{});
  poles[0] = first;
  poles[static_cast<size_t>(g - 1)] = last;
  for (int x = 0; x < 3 && g == 3; ++x)
    poles[1].v[x] = 0.5 * (first.v[x] + last.v[x]) + 0.5 * e0 * d0.v[x] - 0.5 * h0 * d1.v[x];
  for (int x = 0; x < 3 && g >= 4; ++x)
  {
    poles[1].v[x] = first.v[x] + e0 * d0.v[x];
    poles[static_cast<size_t>(g - 2)].v[x] = last.v[x] - h0 * d1.v[x];
  }
  const long w = n - 2;
  if (g >= 5 && w > 0) // without inner data the inner poles keep the minimum norm, 0
  {
    KORMathMxNFullMatrix b, bd;
    KORFitCurveInnerBasis(_knots, n, _params, _scale, b, bd);
    KORMathMxNMatrix a(2 * w, g - 4), rhs(2 * w, 3), x;
    const long ends[4] = {0, 1, g - 2, g - 1};
    for (long r = 0; r < w; ++r)
    {
      for (long c = 2; c <= g - 3; ++c)
      {
        a.SetCoef(r, c - 2, b.GetCoef(r, c));
        a.SetCoef(w + r, c - 2, bd.GetCoef(r, c));
      }
      const KORFitCurveXyz p = KORFitCurveOf(_points[r + 1]), d = KORFitCurveOf(_derivatives[r + 1]);
      for (int c = 0; c < 3; ++c)
      {
        double value = p.v[c], slope = _scale * d.v[c];
        for (long end : ends)
        {
          value -= b.GetCoef(r, end) * poles[static_cast<size_t>(end)].v[c];
          slope -= bd.GetCoef(r, end) * poles[static_cast<size_t>(end)].v[c];
        }
        rhs.SetCoef(r, c, value);
        rhs.SetCoef(w + r, c, slope);
      }
    }
    KORFitCurveSolve(a, rhs, x);
    for (long j = 2; j <= g - 3; ++j)
      for (int c = 0; c < 3; ++c)
        poles[static_cast<size_t>(j)].v[c] = x.GetCoef(j - 2, c);
  }
  for (long j = 0; j < g; ++j)
    oPoles.SetPoint(KORMathPoint(poles[static_cast<size_t>(j)].v), j);
}

void KORFitCurveToPtsAndDerivMk2::FindControlPointsUsingTang(KORMathSetOfPoints& oPoles) const
{
  const long n = _count, g = _poleCount;
  const KORFitCurveXyz first = KORFitCurveOf(_points[0]), last = KORFitCurveOf(_points[n - 1]);
  const KORFitCurveXyz t0 = KORFitCurveOf(_units[0]), t1 = KORFitCurveOf(_units[static_cast<size_t>(n - 1)]);
  std::vector<KORFitCurveXyz> poles(static_cast<size_t>(g), KORFitCurveXyz{});
  poles[0] = first;
  poles[static_cast<size_t>(g - 1)] = last;
  if (g == 3)
  {
    double c[3] = {last.v[0] - first.v[0], last.v[1] - first.v[1], last.v[2] - first.v[2]};
    const double chord = std::sqrt(KORFitCurveDot(c, c));
    // On the tangent line as far from both ends, unless the tangent leaves the chord by over 60 degrees.
    auto length = [&](const double* iT)
    {
      const double twice = 2.0 * KORFitCurveDot(iT, c);
      return twice >= chord && twice > 0.0 ? chord * chord / twice : chord;
    };
    const double l0 = length(t0.v), l1 = length(t1.v);
    for (int x = 0; x < 3; ++x)
      poles[1].v[x] = 0.5 * (first.v[x] + l0 * t0.v[x]) + 0.5 * (last.v[x] - l1 * t1.v[x]);
  }
  const long w = n - 2;
  if (g >= 4)
  {
    double alpha = 0.0, beta = 0.0;
    const long unknowns = 3 * g - 10;
    if (w > 0) // without inner data alpha, beta and the inner poles keep the minimum norm, 0
    {
      KORMathMxNFullMatrix b, bd;
      KORFitCurveInnerBasis(_knots, n, _params, _scale, b, bd);
      KORMathMxNMatrix a(5 * w, unknowns), rhs(5 * w, 1), x;
      for (long r = 0; r < w; ++r)
      {
        const KORFitCurveXyz p = KORFitCurveOf(_points[r + 1]);
        const double start = b.GetCoef(r, 0) + b.GetCoef(r, 1), end = b.GetCoef(r, g - 2) + b.GetCoef(r, g - 1);
        for (int c = 0; c < 3; ++c)
        {
          const long row = 3 * r + c;
          a.SetCoef(row, 0, b.GetCoef(r, 1) * t0.v[c]);
          for (long j = 2; j <= g - 3; ++j)
            a.SetCoef(row, 1 + 3 * (j - 2) + c, b.GetCoef(r, j));
          a.SetCoef(row, unknowns - 1, b.GetCoef(r, g - 2) * t1.v[c]);
          rhs.SetCoef(row, 0, p.v[c] - start * first.v[c] - end * last.v[c]);
        }
        const double slopeStart = bd.GetCoef(r, 0) + bd.GetCoef(r, 1);
        const double slopeEnd = bd.GetCoef(r, g - 2) + bd.GetCoef(r, g - 1);
        const KORMathVector* frames[2] = {&_n1[static_cast<size_t>(r + 1)], &_n2[static_cast<size_t>(r + 1)]};
        for (long m = 0; m < 2; ++m)
        {
          const KORFitCurveXyz normal = KORFitCurveOf(*frames[m]);
          const long row = 3 * w + 2 * r + m;
          a.SetCoef(row, 0, bd.GetCoef(r, 1) * KORFitCurveDot(t0.v, normal.v));
          for (long j = 2; j <= g - 3; ++j)
            for (int c = 0; c < 3; ++c)
              a.SetCoef(row, 1 + 3 * (j - 2) + c, bd.GetCoef(r, j) * normal.v[c]);
          a.SetCoef(row, unknowns - 1, bd.GetCoef(r, g - 2) * KORFitCurveDot(t1.v, normal.v));
          rhs.SetCoef(row, 0,
                      -(slopeStart * KORFitCurveDot(first.v, normal.v) + slopeEnd * KORFitCurveDot(last.v, normal.v)));
        }
      }
      KORFitCurveSolve(a, rhs, x);
      alpha = x.GetCoef(0, 0);
      beta = x.GetCoef(unknowns - 1, 0);
      for (long j = 2; j <= g - 3; ++j)
        for (int c = 0; c < 3; ++c)
          poles[static_cast<size_t>(j)].v[c] = x.GetCoef(1 + 3 * (j - 2) + c, 0);
    }
    for (int c = 0; c < 3; ++c)
    {
      poles[1].v[c] = first.v[c] + alpha * t0.v[c];
      poles[static_cast<size_t>(g - 2)].v[c] = last.v[c] + beta * t1.v[c];
    }
  }
  for (long j = 0; j < g; ++j)
    oPoles.SetPoint(KORMathPoint(poles[static_cast<size_t>(j)].v), j);
}

long KORFitCurveToPtsAndDerivMk2::PointToleranceIsExceeded(double iTolerance)
{
  const double limit = KORFitLimit(iTolerance);
  const KORFitWorst worst = KORFitCurveErrors(*_curve, _count, _params, _points, nullptr, limit);
  return worst.i >= 0 && worst.squared > limit ? 1 : 0;
}

long KORFitCurveToPtsAndDerivMk2::TangencyToleranceIsExceeded(double iTolerance)
{
  const double limit = KORFitLimit(iTolerance);
  const KORFitWorst worst = KORFitCurveErrors(*_curve, _count, _params, _points, Vectors(), limit);
  return worst.i >= 0 && worst.squared > limit ? 1 : 0;
}

void KORFitCurveToPtsAndDerivMk2::GetPointErrors(double& oMaxError, long* oIndex)
{
  const KORFitWorst worst = KORFitCurveErrors(*_curve, _count, _params, _points, nullptr, std::nan(""));
  oMaxError = worst.i >= 0 ? std::sqrt(worst.squared) : 0.0;
  if (oIndex)
    *oIndex = worst.i;
}

void KORFitCurveToPtsAndDerivMk2::GetTangencyErrors(double& oMaxError, long* oIndex)
{
  const KORFitWorst worst = KORFitCurveErrors(*_curve, _count, _params, _points, Vectors(), std::nan(""));
  oMaxError = worst.i >= 0 ? std::sqrt(worst.squared) : 0.0;
  if (oIndex)
    *oIndex = worst.i;
}

KORFitCurveToPtsAndDeriv* CreateKORFitCurveToPtsAndDeriv(const KORMathPoint* iPoints,
                                                         const KORMathVector* iDerivatives, double iWeight,
                                                         const KORKnotVector* iKnots, long iCount,
                                                         const double* iParams, KORNurbsCurve* ioCurve)
{
  auto* fit = new (std::nothrow) KORFitCurveToPtsAndDerivMk2(iPoints, iWeight, iKnots, iCount, iParams, ioCurve);
  if (fit)
    fit->SetOtherArrays(iPoints, iDerivatives);
  return fit;
}

KORFitCurveToPtsAndDeriv* CreateKORFitCurveToPtsAndDeriv(const KORMathPoint* iPoints,
                                                         const KORMathDirection* iTangents, double iWeight,
                                                         const KORKnotVector* iKnots, long iCount,
                                                         const double* iParams, KORNurbsCurve* ioCurve)
{
  auto* fit = new (std::nothrow) KORFitCurveToPtsAndDerivMk2(iPoints, iWeight, iKnots, iCount, iParams, ioCurve);
  if (fit)
    fit->SetOtherArrays(iPoints, iTangents);
  return fit;
}

void Remove(KORFitCurveToPtsAndDeriv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
