#ifndef KORPatchMatchTestKit_h
#define KORPatchMatchTestKit_h

#include "KORFrFNurbsBipar.h"
#include "KORKnotVector.h"
#include "KORMathFunctionXY.h"
#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// A frame tilted about two axes and moved off the origin.
inline KORMathPoint PatchMatchTilted(double iX, double iY, double iZ)
{
  const double a = 0.6, b = -0.45;
  const double x1 = std::cos(a) * iX - std::sin(a) * iY, y1 = std::sin(a) * iX + std::cos(a) * iY;
  const double y2 = std::cos(b) * y1 - std::sin(b) * iZ, z2 = std::sin(b) * y1 + std::cos(b) * iZ;
  return KORMathPoint(x1 + 3.5, y2 - 7.25, z2 + 11.0);
}

// A clamped knot vector of the degree on the distinct knots given.
inline KORKnotVector PatchMatchKnots(long iDegree, const std::vector<double>& iKnots)
{
  std::vector<long> multiplicities(iKnots.size(), 1);
  multiplicities.front() = multiplicities.back() = iDegree + 1;
  return KORKnotVector(iDegree, 0, static_cast<long>(iKnots.size()), iKnots.data(), multiplicities.data());
}

// The non-rational form whose pole (i, j) (from 1) is iPole(i, j).
inline KORFrFNurbsBipar PatchMatchForm(const KORKnotVector& iU, const KORKnotVector& iV,
                                       const std::function<KORMathPoint(long, long)>& iPole)
{
  const long nu = iU.GetNumberOfControlPoints(), nv = iV.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
      poles.SetPoint(iPole(i, j), (i - 1) * nv + (j - 1));
  return KORFrFNurbsBipar(&poles, 0, &iU, &iV, nu, nv, nullptr);
}

// A curved sheet over the grid of pole indices, in the tilted frame; iBend changes its shape.
inline KORMathPoint PatchMatchSheet(long i, long j, double iBend)
{
  const double x = static_cast<double>(i), y = 0.8 * static_cast<double>(j);
  return PatchMatchTilted(x, y, iBend * (0.15 * x * x - 0.1 * x * y + 0.2 * y * y) + 0.05 * std::sin(3.0 * x + y));
}

// Parameters (u, v) of the border of a side (0 v-start, 1 u-start, 2 v-end, 3 u-end) at a ratio along it.
inline void PatchMatchBorderParam(const KORMathNurbsBipar& iForm, long iSide, double iRatio, double& oU, double& oV)
{
  const double* ku = nullptr;
  const double* kv = nullptr;
  iForm.GetKnotVectorU()->GetKnots(ku);
  iForm.GetKnotVectorV()->GetKnots(kv);
  const double u0 = ku[0], u1 = ku[iForm.GetKnotVectorU()->GetNumberOfKnots() - 1];
  const double v0 = kv[0], v1 = kv[iForm.GetKnotVectorV()->GetNumberOfKnots() - 1];
  const bool alongU = iSide == 0 || iSide == 2;
  oU = alongU ? u0 + iRatio * (u1 - u0) : (iSide == 1 ? u0 : u1);
  oV = alongU ? (iSide == 0 ? v0 : v1) : v0 + iRatio * (v1 - v0);
}

// Point, first partials, unit normal and normal curvature in a direction, from the global equation.
class PatchMatchSurface
{
public:
  explicit PatchMatchSurface(const KORMathNurbsBipar& iForm)
  {
    KORMathFunctionXY* x = nullptr;
    KORMathFunctionXY* y = nullptr;
    KORMathFunctionXY* z = nullptr;
    iForm.GetGlobalEquation(x, y, z);
    _f[0].reset(x);
    _f[1].reset(y);
    _f[2].reset(z);
  }
  KORMathPoint Point(double u, double v) const { return KORMathPoint(_f[0]->Eval(u, v), _f[1]->Eval(u, v), _f[2]->Eval(u, v)); }
  KORMathVector Du(double u, double v) const
  {
    return KORMathVector(_f[0]->EvalFirstDerivX(u, v), _f[1]->EvalFirstDerivX(u, v), _f[2]->EvalFirstDerivX(u, v));
  }
  KORMathVector Dv(double u, double v) const
  {
    return KORMathVector(_f[0]->EvalFirstDerivY(u, v), _f[1]->EvalFirstDerivY(u, v), _f[2]->EvalFirstDerivY(u, v));
  }
  KORMathVector Normal(double u, double v) const
  {
    KORMathVector n = Du(u, v) ^ Dv(u, v);
    n.Normalize();
    return n;
  }
  // The normal curvature along the tangent direction iDir (its part out of the tangent plane dropped).
  double NormalCurvature(double u, double v, const KORMathVector& iDir) const
  {
    const KORMathVector su = Du(u, v), sv = Dv(u, v), n = Normal(u, v);
    const double e = su * su, f = su * sv, g = sv * sv;
    const double det = e * g - f * f;
    // Components (a, b) of the direction on su, sv by least squares.
    const double p = iDir * su, q = iDir * sv;
    const double a = (g * p - f * q) / det, b = (e * q - f * p) / det;
    const double l = n * Second(0, u, v), m = n * Second(1, u, v), nn = n * Second(2, u, v);
    return (l * a * a + 2.0 * m * a * b + nn * b * b) / (e * a * a + 2.0 * f * a * b + g * b * b);
  }

private:
  KORMathVector Second(int iKind, double u, double v) const
  {
    double d[3];
    for (int k = 0; k < 3; ++k)
      d[k] = iKind == 0 ? _f[k]->EvalSecondDerivX2(u, v)
                        : (iKind == 1 ? _f[k]->EvalSecondDerivXY(u, v) : _f[k]->EvalSecondDerivY2(u, v));
    return KORMathVector(d[0], d[1], d[2]);
  }
  std::unique_ptr<KORMathFunctionXY> _f[3];
};

#endif
