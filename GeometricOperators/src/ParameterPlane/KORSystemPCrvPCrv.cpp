#include "KORSystemPCrvPCrv.h"

#include "KORMathAttrExclusion2D.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace
{
constexpr long ValueAndDerivs = 7;
// Budgets of one solve: a few minimal rectangles per touching point, many fewer rectangles than curves
// running together over a whole arc ask.
constexpr long kPCrvPCrvBoxBudget = 20000;
constexpr long kPCrvPCrvMinimalBoxBudget = 64;

// Range of f over [x0, x1]: from its end values when its derivative is known of one sign.
KORMathInterval RangeBySign(const KORMathFunctionX& iF, const KORMathInterval& iX, const KORMathInterval& iDeriv)
{
  if (iDeriv.GetLow() >= 0.0)
    return KORMathInterval(iF.Eval(iX.GetLow()), iF.Eval(iX.GetHigh()));
  if (iDeriv.GetHigh() > 0.0)
    return iF.Eval(iX);
  return KORMathInterval(iF.Eval(iX.GetHigh()), iF.Eval(iX.GetLow()));
}

// Tests the range iA of one side against the range ioB of the other, whose function iG is monotone
// over iY when iDeriv says so: ioB becomes its exact range. False when the ranges are apart.
bool MeetAndTighten(const KORMathInterval& iA, KORMathInterval& ioB, const KORMathFunctionX& iG,
                    const KORMathInterval& iY, const KORMathInterval& iDeriv, double iTolerance)
{
  if ((iA - ioB).DistanceTo(0.0) > iTolerance)
    return false;
  const bool increasing = iDeriv.GetLow() >= 0.0;
  if (!increasing && iDeriv.GetHigh() > 0.0)
    return true;
  const double a = iG.Eval(increasing ? iY.GetLow() : iY.GetHigh());
  if (a > iA.GetHigh() + iTolerance)
    return false;
  const double b = iG.Eval(increasing ? iY.GetHigh() : iY.GetLow());
  if (b < iA.GetLow() - iTolerance)
    return false;
  ioB = KORMathInterval(a, b);
  return true;
}

// After one variable was halved: the ranges oH of the halved curve's coordinates over iHalved (exact
// where the parent derivatives iE have one sign), tested against the other curve's ranges iR over
// iKept, which become exact where its derivatives iD have one sign; oDH the halved curve's derivative
// ranges. False when a pair of ranges is apart.
bool HalvedRanges(std::array<const KORMathFunctionX*, 2> iHalvedCurve, const KORMathInterval& iHalved,
                  const KORMathInterval& iE1, const KORMathInterval& iE2,
                  std::array<const KORMathFunctionX*, 2> iKeptCurve, const KORMathInterval& iKept,
                  const KORMathInterval& iR1, const KORMathInterval& iR2, const KORMathInterval& iD1,
                  const KORMathInterval& iD2, double iTolerance, KORMathInterval& oH1, KORMathInterval& oH2,
                  KORMathInterval& oK1, KORMathInterval& oK2, KORMathInterval& oDH1, KORMathInterval& oDH2)
{
  oK1 = iR1, oK2 = iR2;
  oH1 = RangeBySign(*iHalvedCurve[0], iHalved, iE1);
  oH2 = RangeBySign(*iHalvedCurve[1], iHalved, iE2);
  if (!MeetAndTighten(oH1, oK1, *iKeptCurve[0], iKept, iD1, iTolerance) ||
      !MeetAndTighten(oH2, oK2, *iKeptCurve[1], iKept, iD2, iTolerance))
    return false;
  oDH1 = iHalvedCurve[0]->EvalFirstDeriv(iHalved);
  oDH2 = iHalvedCurve[1]->EvalFirstDeriv(iHalved);
  return true;
}

struct KORPCurveUVJet
{
  double u[3];
  double v[3];
};

KORPCurveUVJet JetAt(const KORMathFunctionX& iU, const KORMathFunctionX& iV, double iT)
{
  KORPCurveUVJet jet{};
  iU.Eval(iT, ValueAndDerivs, &jet.u[0], &jet.u[1], &jet.u[2]);
  iV.Eval(iT, ValueAndDerivs, &jet.v[0], &jet.v[1], &jet.v[2]);
  return jet;
}

// b = gap . T1 (zero at the foot of the gap), c = T1 x T2 (zero for parallel tangents), their Jacobian
// and the merit b^2 + c^2.
struct KORTouchingResidual
{
  double b, c, bx, by, cx, cy, merit;

  KORTouchingResidual(const KORPCurveUVJet& iFirst, const KORPCurveUVJet& iSecond)
  {
    const double du = iFirst.u[0] - iSecond.u[0];
    const double dv = iFirst.v[0] - iSecond.v[0];
    b = du * iFirst.u[1] + dv * iFirst.v[1];
    c = iSecond.v[1] * iFirst.u[1] - iSecond.u[1] * iFirst.v[1];
    bx = du * iFirst.u[2] + dv * iFirst.v[2] + iFirst.u[1] * iFirst.u[1] + iFirst.v[1] * iFirst.v[1];
    by = -(iSecond.u[1] * iFirst.u[1] + iSecond.v[1] * iFirst.v[1]);
    cx = iSecond.v[1] * iFirst.u[2] - iSecond.u[1] * iFirst.v[2];
    cy = iSecond.v[2] * iFirst.u[1] - iSecond.u[2] * iFirst.v[1];
    merit = b * b + c * c;
  }
  bool IsNull() const { return merit < (bx * bx + by * by + cx * cx + cy * cy + 1.0) * KORSquareEpsg; }
};

double Clamp(double iValue, const KORMathInterval& iRange)
{
  if (iValue < iRange.GetLow())
    return iRange.GetLow();
  return iValue > iRange.GetHigh() ? iRange.GetHigh() : iValue;
}
} // namespace

KORSystemPCrvPCrv::KORSystemPCrvPCrv(const KORMathFunctionX* iF1, const KORMathFunctionX* iF2,
                                     const KORMathFunctionX* iF3, const KORMathFunctionX* iF4, double iTolerance)
  : KORMathSystemXYs(iF1, iF2, iF3, iF4)
  , _tolerance(iTolerance)
{
}

void KORSystemPCrvPCrv::Rebind(const KORMathFunctionX* iF1, const KORMathFunctionX* iF2, const KORMathFunctionX* iF3,
                               const KORMathFunctionX* iF4, double iTolerance)
{
  _f1 = iF1;
  _f2 = iF2;
  _f3 = iF3;
  _f4 = iF4;
  _tolerance = iTolerance;
  _specialPoints.Reset();
  _boxes = 0;
  _minimalBoxes = 0;
  _exhausted = false;
  _hasZone = false;
  _zoneX = KORMathInterval(0.0, 0.0);
  _zoneY = KORMathInterval(0.0, 0.0);
}

int KORSystemPCrvPCrv::IsAKindOf(const char* iClassName) const
{
  return iClassName &&
         (std::strcmp(iClassName, "KORSystemPCrvPCrv") == 0 || std::strcmp(iClassName, "KORMathSystemXY") == 0);
}

const char* KORSystemPCrvPCrv::IsA() const
{
  return "KORSystemPCrvPCrv";
}

long KORSystemPCrvPCrv::RSolve(const KORMathInterval2D& iBox, long iMode, const KORMathInterval& iR1,
                               const KORMathInterval& iR2, const KORMathInterval& iD1, const KORMathInterval& iD2,
                               const KORMathInterval& iE1, const KORMathInterval& iE2)
{
  if (!CountBox(_boxes, kPCrvPCrvBoxBudget))
    return -1;
  if (GetExclusion() && iBox.IsIncludedIn(GetExclusion()->GetBox()))
    return 0;
  const KORMathInterval& x = iBox.GetIntervalX();
  const KORMathInterval& y = iBox.GetIntervalY();
  // a1, a2: ranges of F1, F2 over X; b1, b2: of F3, F4 over Y; p, q their derivative ranges.
  KORMathInterval a1, a2, b1, b2, p1, p2, q1, q2;
  if (iMode == 1)
  {
    if (!HalvedRanges({_f1, _f2}, x, iE1, iE2, {_f3, _f4}, y, iR1, iR2, iD1, iD2, _tolerance, a1, a2, b1, b2, p1, p2))
      return 0;
    q1 = iD1, q2 = iD2;
  }
  else if (iMode == 2)
  {
    if (!HalvedRanges({_f3, _f4}, y, iE1, iE2, {_f1, _f2}, x, iR1, iR2, iD1, iD2, _tolerance, b1, b2, a1, a2, q1, q2))
      return 0;
    p1 = iD1, p2 = iD2;
  }
  else
  {
    a1 = _f1->Eval(x), b1 = _f3->Eval(y);
    if ((a1 - b1).DistanceTo(0.0) > _tolerance)
      return 0;
    a2 = _f2->Eval(x), b2 = _f4->Eval(y);
    if ((a2 - b2).DistanceTo(0.0) > _tolerance)
      return 0;
    p1 = _f1->EvalFirstDeriv(x), p2 = _f2->EvalFirstDeriv(x);
    q1 = _f3->EvalFirstDeriv(y), q2 = _f4->EvalFirstDeriv(y);
  }

  const KORMathInterval w = q1 * p2 - p1 * q2;
  const double gap = w.DistanceTo(0.0);
  if ((p1.Norm() * q2.Norm() + q1.Norm() * p2.Norm() + 1.0) * KOREpsg >= gap)
  {
    if (x.Width() < GetMinimalWidthX() || y.Width() < GetMinimalWidthY())
      return Solve_MaxDepth(iBox);
    const bool halveY = b1.Width() + b2.Width() >= a1.Width() + a2.Width();
    const KORMathInterval& axis = halveY ? y : x;
    const double middle = axis.Middle();
    const double overlap = (axis.Norm() + 1.0) * KOREpsilon;
    const KORMathInterval low(axis.GetLow(), middle + overlap);
    const KORMathInterval high(middle - overlap, axis.GetHigh());
    long found = 0;
    for (const KORMathInterval& half : {low, high})
    {
      const long result = halveY ? RSolve(KORMathInterval2D(x, half), 2, a1, a2, p1, p2, q1, q2)
                                 : RSolve(KORMathInterval2D(half, y), 1, b1, b2, q1, q2, p1, p2);
      if (result < 0)
        return -1;
      found = found || result != 0;
    }
    return found;
  }

  // Regular Jacobian: one interval Newton step from the centre.
  const double centre[] = {x.Middle(), y.Middle()};
  double fc = 0.0, gc = 0.0;
  EvalFG(centre[0], centre[1], fc, gc);
  const KORMathInterval nx = centre[0] + (q2 * fc - q1 * gc) / w;
  const KORMathInterval ny = centre[1] + (p2 * fc - p1 * gc) / w;
  if (nx.IsIncludedIn(x) && ny.IsIncludedIn(y))
  {
    const KORMathInterval pp = p1 * p2;
    const KORMathInterval qq = q1 * q2;
    const double s = (w / w - 1.0).Norm();
    if (s + ((pp - pp) / w).Norm() < 0.5 && ((qq - qq) / w).Norm() + s < 0.5)
    {
      const double start[] = {nx.Middle(), ny.Middle()};
      return Solve_Newton(start);
    }
  }
  const KORMathInterval2D narrowed = iBox.Intersection(KORMathInterval2D(nx, ny));
  if (narrowed.IsEmpty())
    return 0;
  return Solve_IntervalNewton(narrowed);
}

bool KORSystemPCrvPCrv::CountBox(long& ioCount, long iBudget)
{
  if (!_exhausted && ++ioCount > iBudget)
    _exhausted = true;
  return !_exhausted;
}

long KORSystemPCrvPCrv::Solve_MaxDepth(const KORMathInterval2D& iBox)
{
  if (!CountBox(_minimalBoxes, kPCrvPCrvMinimalBoxBudget))
    return -1;
  const KORMathInterval& x = iBox.GetIntervalX();
  const KORMathInterval& y = iBox.GetIntervalY();
  if (_hasZone && x.IsIncludedIn(_zoneX) && y.IsIncludedIn(_zoneY))
    return 0;
  const KORMathInterval2D& domain = GetDomain();
  double sx = x.Middle(), sy = y.Middle();
  const bool touching = FindSingularPoints(domain.GetIntervalX().GetLow(), domain.GetIntervalX().GetHigh(),
                                           domain.GetIntervalY().GetLow(), domain.GetIntervalY().GetHigh(), sx, sy);
  if (touching && (!_hasZone || _zoneX.DistanceTo(sx) > 0.0 || _zoneY.DistanceTo(sy) > 0.0))
  {
    const double point[] = {sx, sy};
    _specialPoints.AddPoint(point);
    const KORPCurveUVJet first = JetAt(*_f1, *_f2, sx);
    const KORPCurveUVJet second = JetAt(*_f3, *_f4, sy);
    const double speed1 = std::hypot(first.u[1], first.v[1]);
    const double speed2 = std::hypot(second.u[1], second.v[1]);
    if (speed1 > KOREpsg && speed2 > KOREpsg)
    {
      const double s = first.u[1] * second.u[1] + first.v[1] * second.v[1] >= 0.0 ? 1.0 : -1.0;
      const double k1 = (first.u[1] * first.v[2] - first.v[1] * first.u[2]) / (speed1 * speed1 * speed1);
      const double k2 = (second.u[1] * second.v[2] - second.v[1] * second.u[2]) / (speed2 * speed2 * speed2);
      const double g = k1 - s * k2;
      if (g * g > 1e-4)
      {
        const double d = s * (second.u[1] * second.v[0] - second.v[1] * second.u[0]) / speed2 -
                         (first.u[1] * first.v[0] - first.v[1] * first.u[0]) / speed1;
        if (g * d >= 0.0 && d * d < 0.01)
        {
          const double length = std::sqrt(2.0 * d / g);
          for (const double sigma : {-1.0, 1.0})
          {
            double xy[] = {Clamp(sx + sigma * length / speed1, domain.GetIntervalX()),
                           Clamp(sy + sigma * s * length / speed2, domain.GetIntervalY())};
            if (SolveSafeNewton(domain, xy))
            {
              AddSolution(xy[0], xy[1]);
              GetSolutions()->Beginning();
            }
          }
        }
      }
      if (g * g > KORSquareEpsg)
      {
        const double third1 = std::hypot(_f1->EvalThirdDeriv(sx), _f2->EvalThirdDeriv(sx));
        const double third2 = std::hypot(_f3->EvalThirdDeriv(sy), _f4->EvalThirdDeriv(sy));
        const double rho = std::fabs(g) / std::max(third2 / (speed2 * speed2 * speed2) +
                                                       third1 / (speed1 * speed1 * speed1),
                                                   0.1);
        const double rx = std::min(rho / speed1, 4.0 * GetMinimalWidthX());
        const double ry = std::min(rho / speed2, 4.0 * GetMinimalWidthY());
        _zoneX = KORMathInterval(sx - rx, sx + rx);
        _zoneY = KORMathInterval(sy - ry, sy + ry);
        _hasZone = true;
        if (x.IsIncludedIn(_zoneX) && y.IsIncludedIn(_zoneY))
          return 1;
      }
    }
  }
  return DSolve(x.GetLow(), x.GetHigh(), y.GetLow(), y.GetHigh(), 2, 2);
}

long KORSystemPCrvPCrv::FindSingularPoints(double iX0, double iX1, double iY0, double iY1, double& ioX, double& ioY)
{
  const KORMathInterval2D bounds(iX0, iX1, iY0, iY1);
  KORTouchingResidual current(JetAt(*_f1, *_f2, ioX), JetAt(*_f3, *_f4, ioY));
  // A point already settled stands: its null step would be refused as no move.
  for (int iteration = 0; iteration < 50 && !current.IsNull(); ++iteration)
  {
    const double det = current.cy * current.bx - current.by * current.cx;
    if (std::fabs(det) < KOREpsg)
      break;
    double step[] = {(current.cy * current.b - current.by * current.c) / det,
                     (current.bx * current.c - current.cx * current.b) / det};
    const double at[] = {ioX, ioY};
    if (!SafeNewtonStep(bounds, at, step))
      return 0;
    bool lowered = false;
    for (int attempt = 0; attempt < 10 && !lowered; ++attempt)
    {
      const double nx = ioX - step[0];
      const double ny = ioY - step[1];
      const KORTouchingResidual next(JetAt(*_f1, *_f2, nx), JetAt(*_f3, *_f4, ny));
      if (next.merit < current.merit)
      {
        ioX = nx, ioY = ny, current = next, lowered = true;
        break;
      }
      if (next.IsNull())
        return 1;
      step[0] *= 0.5, step[1] *= 0.5;
    }
    if (!lowered)
      return 0;
  }
  return current.IsNull() ? 1 : 0;
}
