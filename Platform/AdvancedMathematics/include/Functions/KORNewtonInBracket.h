#ifndef KORNewtonInBracket_h
#define KORNewtonInBracket_h

#include "KORSampling.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

inline constexpr long KORDefaultNewtonIterations = 100;

inline bool KORNewtonConverged(double iTolerance, double iStep, double iX)
{
  return std::fabs(iStep) <= iTolerance + 4.0 * DBL_EPSILON * std::fabs(iX);
}

// One step of the bracketed search at ioX, where the function is iF with slope iSlope: the bracket
// [ioA, ioB] shrinks to keep the sign change (iIncreasing: negative at ioA), ioX moves by Newton's step,
// or bisects when that step leaves the bracket. True when the search ends, with ioX its root.
inline bool KORNewtonBracketStep(double iF, double iSlope, bool iIncreasing, double iTolerance, double& ioA,
                                 double& ioB, double& ioX)
{
  if (iF == 0.0)
    return true;
  ((iF < 0.0) == iIncreasing ? ioA : ioB) = ioX;
  double next = iSlope != 0.0 ? ioX - iF / iSlope : ioA;
  if (!(next > std::min(ioA, ioB) && next < std::max(ioA, ioB)))
    next = 0.5 * (ioA + ioB);
  const double step = next - ioX;
  ioX = next;
  return KORNewtonConverged(iTolerance, step, ioX) || KORNewtonConverged(iTolerance, ioB - ioA, ioX);
}

using KORNewtonPair = double __attribute__((vector_size(16)));
using KORNewtonMask = long long __attribute__((vector_size(16)));

inline KORNewtonPair KORNewtonLoad(const double* iValues)
{
  KORNewtonPair pair;
  std::memcpy(&pair, iValues, sizeof pair);
  return pair;
}

inline KORNewtonPair KORNewtonSelect(KORNewtonMask iMask, KORNewtonPair iTrue, KORNewtonPair iFalse)
{
  return (KORNewtonPair)((iMask & (KORNewtonMask)iTrue) | (~iMask & (KORNewtonMask)iFalse));
}

// KORNewtonBracketStep on two lanes at once, in one register each (the arithmetic of each lane is the
// scalar step's, and the brackets stay finite): the lanes of iRunning step, the others keep their
// values. The lanes still running after the step.
inline KORNewtonMask KORNewtonBracketSteps(KORNewtonPair iF, KORNewtonPair iSlope, KORNewtonMask iIncreasing,
                                           KORNewtonMask iRunning, KORNewtonPair iTolerance, KORNewtonPair& ioA,
                                           KORNewtonPair& ioB, KORNewtonPair& ioX)
{
  const KORNewtonPair zero = {0.0, 0.0};
  const KORNewtonMask solved = iF == zero;
  const KORNewtonMask active = iRunning & ~solved;
  const KORNewtonMask low = ~((iF < zero) ^ iIncreasing);
  const KORNewtonPair a = KORNewtonSelect(active & low, ioX, ioA);
  const KORNewtonPair b = KORNewtonSelect(active & ~low, ioX, ioB);
  KORNewtonPair next = KORNewtonSelect(iSlope != zero, ioX - iF / iSlope, a);
  // The brackets are finite: min and max need no care of NaN.
  const KORNewtonPair lowEnd = KORNewtonSelect(b < a, b, a), highEnd = KORNewtonSelect(a < b, b, a);
  next = KORNewtonSelect((next > lowEnd) & (next < highEnd), next, 0.5 * (a + b));
  const KORNewtonPair step = next - ioX;
  const KORNewtonPair x = KORNewtonSelect(active, next, ioX);
  const KORNewtonMask sign = {INT64_MIN, INT64_MIN};
  const auto magnitude = [&sign](KORNewtonPair iValue) { return (KORNewtonPair)(~sign & (KORNewtonMask)iValue); };
  const KORNewtonPair limit = iTolerance + 4.0 * DBL_EPSILON * magnitude(x);
  const KORNewtonMask converged = (magnitude(step) <= limit) | (magnitude(b - a) <= limit);
  ioA = a;
  ioB = b;
  ioX = x;
  return iRunning & ~solved & ~converged;
}

// Newton inside the bracket [iLow, iHigh] whose end values iLowValue and iHighValue differ in sign,
// bisecting when a step leaves it. iValueAndSlope(x, f, slope) evaluates the function: a template so
// that a polynomial's search runs without a virtual call per step. ioRoot holds the start.
template <class Evaluator>
void KORNewtonInBracket(const Evaluator& iValueAndSlope, double iLow, double iHigh, double iLowValue,
                        long iIterations, double iTolerance, double& ioRoot)
{
  double a = iLow, b = iHigh;
  double x = ioRoot;
  const bool increasing = iLowValue < 0.0;
  for (long i = 0; i < 4 * iIterations; ++i)
  {
    double f = 0.0, slope = 0.0;
    iValueAndSlope(x, f, slope);
    if (KORNewtonBracketStep(f, slope, increasing, iTolerance, a, b, x))
      break;
  }
  ioRoot = x;
}

// Up to eight bracketed searches on polynomials of one degree (at most MaxDegree) and one bracket, run in
// step: each step evaluates every polynomial at once, so that the sums of one do not wait for those of
// another. Each search takes the steps it would take alone: Horner sums of the value and of the slope's
// coefficients, then KORNewtonBracketStep. The caller writes a lane's coefficients in place, power p at
// Value(p)[lane] and Slope(p)[lane], so that nothing is copied per search.
template <int MaxDegree>
class KORNewtonLanes
{
public:
  static constexpr int kLanes = 8;

  KORNewtonLanes(int iDegree, double iLow, double iHigh, double iTolerance, long iIterations)
    : _degree(iDegree), _low(iLow), _high(iHigh), _tolerance(iTolerance), _iterations(iIterations)
  {
  }

  bool IsFull() const { return _count == kLanes; }
  int Count() const { return _count; }
  double* Value(int iPower) { return _value[iPower]; }
  double* Slope(int iPower) { return _slope[iPower]; }

  // A search from iStart (inside the bracket) whose value at the bracket's low end is iLowValue: its lane,
  // whose coefficients the caller then writes.
  int Add(double iLowValue, double iStart)
  {
    const int lane = _count++;
    _x[lane] = iStart;
    _increasing[lane] = iLowValue < 0.0;
    return lane;
  }

  // Runs the searches added; lane k's root is then Root(k) until Clear.
  void Run()
  {
    // Pairs of lanes fill a register: the unused lanes of the last pair evaluate the zero polynomial. At
    // the largest degree the sums are unrolled.
    if (_degree == MaxDegree)
      StepsOfWidth<MaxDegree>();
    else
      StepsOfWidth<0>();
  }

  double Root(int iLane) const { return _x[iLane]; }
  void Clear() { _count = 0; }

private:
  template <int Degree>
  void StepsOfWidth()
  {
    if (_count <= 2)
      Steps<2, Degree>();
    else if (_count <= 4)
      Steps<4, Degree>();
    else if (_count <= 6)
      Steps<6, Degree>();
    else
      Steps<kLanes, Degree>();
  }

  // Degree 0 stands for _degree.
  template <int Width, int Degree>
  void Steps()
  {
    const int degree = Degree > 0 ? Degree : _degree;
    if (_count == 0)
      return;
    for (int lane = _count; lane < Width; ++lane)
    {
      for (int i = 0; i <= _degree; ++i)
        _value[i][lane] = 0.0;
      for (int i = 0; i < _degree; ++i)
        _slope[i][lane] = 0.0;
      _x[lane] = 0.0;
    }
    // Pairs of lanes in one register each, masks with all bits set for true; a lane that ends keeps its root.
    constexpr int pairs = Width / 2;
    KORNewtonPair x[pairs], a[pairs], b[pairs];
    KORNewtonMask running[pairs], increasing[pairs];
    for (int pair = 0; pair < pairs; ++pair)
      for (int l = 0; l < 2; ++l)
      {
        const int lane = 2 * pair + l;
        x[pair][l] = _x[lane];
        a[pair][l] = _low;
        b[pair][l] = _high;
        running[pair][l] = lane < _count ? -1 : 0;
        increasing[pair][l] = lane < _count && _increasing[lane] ? -1 : 0;
      }
    const KORNewtonPair tolerance = {_tolerance, _tolerance};
    bool any = true;
    for (long step = 0; step < 4 * _iterations && any; ++step)
    {
      KORNewtonPair f[pairs] = {}, d[pairs] = {};
      for (int i = degree; i >= 1; --i)
        for (int pair = 0; pair < pairs; ++pair)
        {
          f[pair] = f[pair] * x[pair] + KORNewtonLoad(_value[i] + 2 * pair);
          d[pair] = d[pair] * x[pair] + KORNewtonLoad(_slope[i - 1] + 2 * pair);
        }
      KORNewtonMask still = {0, 0};
      for (int pair = 0; pair < pairs; ++pair)
      {
        f[pair] = f[pair] * x[pair] + KORNewtonLoad(_value[0] + 2 * pair);
        running[pair] = KORNewtonBracketSteps(f[pair], d[pair], increasing[pair], running[pair], tolerance, a[pair],
                                              b[pair], x[pair]);
        still |= running[pair];
      }
      any = (still[0] | still[1]) != 0;
    }
    for (int lane = 0; lane < _count; ++lane)
      _x[lane] = x[lane / 2][lane % 2];
  }

  int _degree;
  double _low, _high, _tolerance;
  long _iterations;
  int _count = 0;
  double _value[MaxDegree + 1][kLanes];
  double _slope[MaxDegree][kLanes];
  double _x[kLanes];
  bool _increasing[kLanes];
};

// How a bracketed search on iDomain with the end values (f(low), f(high)) begins.
enum class KORBracketStart
{
  Solved,      // a root at an end, in ioRoot
  Unbracketed, // an infinite domain or no change of sign: ioRoot untouched, Newton runs unbracketed
  Search       // ioRoot is the start of the search, inside the domain
};

inline KORBracketStart KORStartNewtonInBracket(const KORMathInterval& iDomain, double iLowValue, double iHighValue,
                                               double& ioRoot)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (!std::isfinite(low) || !std::isfinite(high))
    return KORBracketStart::Unbracketed;
  if (iLowValue == 0.0 || iHighValue == 0.0)
  {
    ioRoot = iLowValue == 0.0 ? low : high;
    return KORBracketStart::Solved;
  }
  if ((iLowValue < 0.0) == (iHighValue < 0.0))
    return KORBracketStart::Unbracketed;
  ioRoot = std::isfinite(ioRoot) ? std::clamp(ioRoot, low, high) : iDomain.Middle();
  return KORBracketStart::Search;
}

inline long KORNewtonIterations(long iMaxIterations)
{
  return iMaxIterations > 0 ? iMaxIterations : KORDefaultNewtonIterations;
}

// The bracketed part of SolveNewtonInBracket: true with ioRoot set when the finite domain's end values
// (f(low), f(high)) hold a root or change sign; false, ioRoot untouched, when Newton must run unbracketed.
template <class Evaluator>
bool KORSolveNewtonInBracket(const Evaluator& iValueAndSlope, const KORMathInterval& iDomain, double iLowValue,
                             double iHighValue, long iMaxIterations, double& ioRoot)
{
  const KORBracketStart start = KORStartNewtonInBracket(iDomain, iLowValue, iHighValue, ioRoot);
  if (start != KORBracketStart::Search)
    return start == KORBracketStart::Solved;
  KORNewtonInBracket(iValueAndSlope, iDomain.GetLow(), iDomain.GetHigh(), iLowValue,
                     KORNewtonIterations(iMaxIterations), KORAbscissaTolerance(iDomain), ioRoot);
  return true;
}

#endif
