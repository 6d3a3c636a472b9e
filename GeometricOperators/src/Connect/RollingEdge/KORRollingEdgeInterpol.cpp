#include "KORRollingEdgeInterpol.h"

#include "Connect/ConstantFillet/KORFilletSection.h"
#include "KORRollingEdgeEquation.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kRollingSectionSize = 13;
constexpr double kRollingNormalStep = 1e-4;

KORMathVector RollingPointOf(const KORMathPoint& iPoint)
{
  return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

// The surface along the track at a sample: the point Q(k) = S + k N for the contact (k the offset of
// a procedural offset surface) and the centre (k plus e R), with its first two derivatives.
struct KORRollingSurfaceMotion
{
  KORMathVector point;
  KORMathVector normal;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector n1;
  KORMathVector n2;
};

KORRollingSurfaceMotion RollingSurfaceMotion(const KORRollingEdgeEquation& iEquation, const double* iX,
                                             const double* iD, const double* iS)
{
  KORRollingSurfaceMotion motion;
  const KORFilletSupportEquation* support = iEquation.GetSupport();
  if (!support)
  {
    // A plane: affine in (u, v), its normal constant.
    KORRollingEdgeEquation::Centre centre;
    iEquation.EvalCentre(iX[1], iX[2], 1, centre);
    motion.point = centre.contact;
    motion.normal = centre.normal;
    motion.d1 = iD[1] * centre.su + iD[2] * centre.sv;
    motion.d2 = iS[1] * centre.su + iS[2] * centre.sv;
    return motion;
  }
  KORFilletSupportEquation::Jet jet;
  support->Eval(iX[1], iX[2], 1, jet);
  const double du = iD[1];
  const double dv = iD[2];
  motion.point = RollingPointOf(jet.point);
  motion.normal = jet.normal;
  motion.d1 = du * jet.su + dv * jet.sv;
  motion.d2 = iS[1] * jet.su + iS[2] * jet.sv + du * du * jet.suu + 2.0 * du * dv * jet.suv + dv * dv * jet.svv;
  motion.n1 = du * jet.nu + dv * jet.nv;
  // N'' by a forward difference of N' one step along the track.
  const double h = kRollingNormalStep;
  KORFilletSupportEquation::Jet ahead;
  support->Eval(iX[1] + h * du + 0.5 * h * h * iS[1], iX[2] + h * dv + 0.5 * h * h * iS[2], 1, ahead);
  motion.n2 = ((du * ahead.nu + dv * ahead.nv) - motion.n1) / h;
  return motion;
}
} // namespace

KORRollingEdgeInterpol::KORRollingEdgeInterpol(KORRollingEdgeEquation& iEquation, const KORMathIntervalND* iDomain,
                                               double iA, double iB)
  : KORFilletCleverInterpol(kRollingSectionSize, &iEquation, iDomain, iA, iB, 3, 3), _equation(iEquation),
    _radius(iEquation.GetRadius())
{
}

void KORRollingEdgeInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  std::fill(oS, oS + kRollingSectionSize, 0.0);
  UnknownsSecondDerivative(ioX, ioD, oS);
  KORRollingEdgeEquation::CurvePoint curve;
  _equation.EvalCurve(ioX[0], 2, curve);
  const KORMathVector c = curve.c;
  const KORMathVector dc = ioD[0] * curve.d1;
  const KORMathVector ddc = oS[0] * curve.d1 + ioD[0] * ioD[0] * curve.d2;

  const KORRollingSurfaceMotion motion = RollingSurfaceMotion(_equation, ioX, ioD, oS);
  const KORFilletSupportEquation* support = _equation.GetSupport();
  const double offset = support ? support->GetOffset() : 0.0;
  const double reach = offset + _equation.GetOrientation() * _radius;
  // The plane's contact and centre come offset already.
  const double contactShift = support ? offset : 0.0;
  const KORMathVector s = motion.point + contactShift * motion.normal;
  const KORMathVector ds = motion.d1 + contactShift * motion.n1;
  const KORMathVector dds = motion.d2 + contactShift * motion.n2;
  const double centreShift = support ? reach : _equation.GetOrientation() * _radius;
  const KORMathVector p = motion.point + centreShift * motion.normal;
  const KORMathVector dp = motion.d1 + centreShift * motion.n1;
  const KORMathVector ddp = motion.d2 + centreShift * motion.n2;

  const KORMathVector values[3] = {c, s, p};
  const KORMathVector firsts[3] = {dc, ds, dp};
  const KORMathVector seconds[3] = {ddc, dds, ddp};
  for (int k = 0; k < 3; ++k)
  {
    KORFilletStoreVector(values[k], ioX + 3 + 3 * k);
    KORFilletStoreVector(firsts[k], ioD + 3 + 3 * k);
    KORFilletStoreVector(seconds[k], oS + 3 + 3 * k);
  }
  const KORMathVector a = c - p;
  const KORMathVector b = s - p;
  const KORMathVector da = dc - dp;
  const KORMathVector db = ds - dp;
  const double ddot = a * (dds - ddp) + 2.0 * (da * db) + b * (ddc - ddp);
  double angle = 0.0;
  double first = 0.0;
  double second = 0.0;
  KORFilletSectionOpening(_radius, a, b, da, db, ddot, dp, _openingSign, angle, first, second);
  ioX[12] = angle;
  ioD[12] = first;
  oS[12] = second;
}

double KORRollingEdgeInterpol::Quality(const double* iX)
{
  const KORMathVector c = KORFilletVectorAt(iX + 3);
  const KORMathVector s = KORFilletVectorAt(iX + 6);
  const KORMathVector p = KORFilletVectorAt(iX + 9);
  const KORMathVector dc = KORFilletVectorAt(iX + kRollingSectionSize);
  KORRollingEdgeEquation::CurvePoint curve;
  _equation.EvalCurve(iX[0], 0, curve);
  KORRollingEdgeEquation::Centre centre;
  _equation.EvalCentre(iX[1], iX[2], 0, centre);
  const double r2 = _radius * _radius;
  const double cosine = std::cos(iX[12]);
  const double e1 = (c - p).SquareNorm() - r2;
  const double e2 = (s - p).SquareNorm() - r2;
  const double e3 = KORFilletMiddleSquare(_radius, (c + s - 2.0 * p).SquareNorm(), cosine) - r2;
  const double consistency = (centre.contact - s).SquareNorm() + (curve.c - c).SquareNorm();
  // The ball touches the curve (its radius to C across the curve) and the surface (the section turns
  // about the surface normal).
  const double f = (c - p) * dc;
  const double g = centre.normal * ((c - p) - cosine * (s - p));
  const double quality = _wc * ((e1 * e1 + e2 * e2 + e3 * e3) / r2 + consistency) + _wg * (f * f + g * g) / r2;
  return std::isfinite(quality) ? quality : HUGE_VAL;
}
