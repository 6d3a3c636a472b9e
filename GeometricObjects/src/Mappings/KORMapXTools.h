#ifndef KORMapXTools_h
#define KORMapXTools_h

#include <cmath>

class KORCloneManager;
class KORCrvParam;
class KORCurve;
class KORMathPoint;
class KORMathVector;

// Curve evaluations and small numerics shared by the mapping kinds.
namespace KORMapXTools
{
// The parameter of global value iValue on the curve.
KORCrvParam ParamOn(const KORCurve* iCurve, double iValue);
// The point and the derivatives that are asked for (null: not wanted), at global value iValue.
void EvalAt(const KORCurve* iCurve, double iValue, KORMathPoint& oPoint, KORMathVector* oFirst,
            KORMathVector* oSecond);
// The curve's max gap when it is an edge curve, else 0.
double EdgeCurveGap(const KORCurve* iCurve);
// The curve's factory resolution; 0 for a curve without factory.
double Resolution(const KORCurve* iCurve);
// The manager's image of the curve (null for null).
const KORCurve* ImageOf(KORCloneManager& ioManager, const KORCurve* iCurve);
// iValue clamped into [iLow, iHigh] (the bounds in either order).
double Clamp(double iValue, double iLow, double iHigh);

// Newton's method on a function f from ioT, kept in [iLow, iHigh]: iEval(t, f, slope) gives f and its
// slope at t. A step is accepted while it does not increase |f|; otherwise it is taken back and the
// search ends, as it does on a zero slope, on f = 0 and after iMaxSteps accepted steps.
template <class Eval>
void NewtonWithTakeBack(const Eval& iEval, double& ioT, double iLow, double iHigh, int iMaxSteps)
{
  double f = 0.0;
  double slope = 0.0;
  iEval(ioT, f, slope);
  for (int accepted = 0; accepted < iMaxSteps && f != 0.0; ++accepted)
  {
    if (slope == 0.0)
      return;
    const double next = Clamp(ioT - f / slope, iLow, iHigh);
    double nextF = 0.0;
    double nextSlope = 0.0;
    iEval(next, nextF, nextSlope);
    if (std::fabs(nextF) > std::fabs(f))
      return;
    ioT = next;
    f = nextF;
    slope = nextSlope;
  }
}
} // namespace KORMapXTools

#endif
