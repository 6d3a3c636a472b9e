#include "KORConstantFilletPtSurInterpolator.h"

#include "KORFilletSection.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kPtSurSectionSize = 12;
} // namespace

KORConstantFilletPtSurInterpolator::KORConstantFilletPtSurInterpolator(const KORMathPoint& iPoint,
                                                                       const KORFilletSupportEquation& iSurface,
                                                                       long iOrientation, double iRadius,
                                                                       KORMathImplicitSystem* iSystem,
                                                                       const KORMathIntervalND* iDomain, double iA,
                                                                       double iB)
  : KORFilletCleverInterpol(kPtSurSectionSize, iSystem, iDomain, iA, iB, 2, 6), _point(iPoint), _surface(iSurface),
    _offset(iOrientation * iRadius), _radius(iRadius)
{
}

void KORConstantFilletPtSurInterpolator::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + kPtSurSectionSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  const double du = ioD[0];
  const double dv = ioD[1];
  KORFilletSupportEquation::Jet jet;
  _surface.Eval(ioX[0], ioX[1], 1, jet);
  const double own = _surface.GetOffset();
  const KORMathVector origin(_point.GetX(), _point.GetY(), _point.GetZ());
  const KORMathVector s = KORMathVector(jet.point.GetX(), jet.point.GetY(), jet.point.GetZ()) + own * jet.normal;
  const KORMathVector ds = (jet.su + own * jet.nu) * du + (jet.sv + own * jet.nv) * dv;
  const KORMathVector dds0 =
    du * du * jet.suu + 2.0 * du * dv * jet.suv + dv * dv * jet.svv + oS[0] * jet.su + oS[1] * jet.sv;
  const KORMathVector normalRate = jet.nu * du + jet.nv * dv;
  const KORMathVector c = s + _offset * jet.normal;
  const KORMathVector dc = ds + _offset * normalRate;
  const double h = 0.0001;
  KORFilletSupportEquation::Jet moved;
  _surface.Eval(ioX[0] + h * (du + 0.5 * h * oS[0]), ioX[1] + h * (dv + 0.5 * h * oS[1]), 1, moved);
  const KORMathVector movedRate = moved.nu * (du + h * oS[0]) + moved.nv * (dv + h * oS[1]);
  const KORMathVector ddc = dds0 + _offset * ((movedRate - normalRate) / h);
  KORFilletStoreVector(origin, ioX + 2);
  KORFilletStoreVector(KORMathVector(0., 0., 0.), ioD + 2);
  KORFilletStoreVector(s, ioX + 5);
  KORFilletStoreVector(ds, ioD + 5);
  KORFilletStoreVector(dds0, oS + 5);
  KORFilletStoreVector(c, ioX + 8);
  KORFilletStoreVector(dc, ioD + 8);
  KORFilletStoreVector(ddc, oS + 8);
  const KORMathVector a = s - c;
  const KORMathVector b = origin - c;
  const double dds = (dds0 - ddc) * b - 2.0 * ((ds - dc) * dc) - a * ddc;
  double angle = 0.0;
  double first = 0.0;
  double second = 0.0;
  KORFilletSectionOpening(_radius, a, b, ds - dc, -1.0 * dc, dds, dc, _openingSign, angle, first, second);
  ioX[11] = angle;
  ioD[11] = first;
  oS[11] = second;
}

double KORConstantFilletPtSurInterpolator::Quality(const double* iX)
{
  KORFilletSupportEquation::Jet jet;
  _surface.Eval(iX[0], iX[1], 0, jet);
  const KORMathVector p = KORFilletVectorAt(iX + 2);
  const KORMathVector s = KORFilletVectorAt(iX + 5);
  const KORMathVector c = KORFilletVectorAt(iX + 8);
  const KORMathVector ds = KORFilletVectorAt(iX + kPtSurSectionSize + 3);
  const double cosine = std::cos(iX[11]);
  const KORMathVector onSurface =
    KORMathVector(jet.point.GetX(), jet.point.GetY(), jet.point.GetZ()) + _surface.GetOffset() * jet.normal;
  const double r2 = _radius * _radius;
  const double middle = KORFilletMiddleSquare(_radius, (p + s - 2.0 * c).SquareNorm(), cosine);
  const double consistency = (std::pow((p - c).SquareNorm() - r2, 2) + std::pow((s - c).SquareNorm() - r2, 2) +
                              std::pow(middle - r2, 2)) /
                               r2 +
                             (onSurface - s).SquareNorm();
  const double tangency =
    (std::pow(jet.normal * ds, 2) + std::pow(jet.normal * ((p - c) - cosine * (s - c)), 2)) / r2;
  const double quality = _wc * consistency + _wg * tangency;
  return std::isfinite(quality) ? quality : HUGE_VAL;
}
