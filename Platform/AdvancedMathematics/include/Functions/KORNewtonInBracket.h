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

// The lanes of a register of doubles, read from memory; Register is KORNewtonPair or a wider vector.
template <class Register>
[[gnu::always_inline]] inline void KORNewtonLoad(const double* iValues, Register& oRegister)
{
  std::memcpy(&oRegister, iValues, sizeof oRegister);
}

// The mask of a register of doubles: its comparisons' type, all bits set for true.
template <class Register>
using KORNewtonMaskOf = decltype(Register{} < Register{});

// The register's worth of values at ioValues, zero in the lanes iKeep leaves out.
template <class Mask>
[[gnu::always_inline]] inline void KORNewtonKeepLanes(const Mask& iKeep, double* ioValues)
{
  Mask bits;
  std::memcpy(&bits, ioValues, sizeof bits);
  bits &= iKeep;
  std::memcpy(ioValues, &bits, sizeof bits);
}

// The helpers on registers below write through references and are always inlined: a register wider than
// a pair is passed and returned otherwise by functions built with and without its instructions.

// |iValue| lane by lane, its sign bit cleared.
template <class Register>
[[gnu::always_inline]] inline void KORNewtonMagnitude(const Register& iValue, Register& oMagnitude)
{
  using Mask = KORNewtonMaskOf<Register>;
  oMagnitude = (Register)(~(Mask{} | static_cast<long long>(INT64_MIN)) & (Mask)iValue);
}

template <class Register, class Mask>
[[gnu::always_inline]] inline void KORNewtonSelect(const Mask& iMask, const Register& iTrue, const Register& iFalse,
                                                   Register& oSelected)
{
  oSelected = (Register)((iMask & (Mask)iTrue) | (~iMask & (Mask)iFalse));
}

// KORNewtonBracketStep on the lanes of one register at once (the arithmetic of each lane is the scalar
// step's, and the brackets stay finite): the lanes of ioRunning step, the others keep their values;
// ioRunning keeps the lanes still running after the step. Register is a vector of doubles (KORNewtonPair
// or wider), built in whatever function inlines it.
template <class Register, class Mask>
[[gnu::always_inline]] inline void KORNewtonBracketSteps(const Register& iF, const Register& iSlope,
                                                         const Mask& iIncreasing, const Register& iTolerance,
                                                         Mask& ioRunning, Register& ioA, Register& ioB, Register& ioX)
{
  const Register zero = {};
  const Mask solved = iF == zero;
  const Mask active = ioRunning & ~solved;
  const Mask low = ~((iF < zero) ^ iIncreasing);
  Register a, b, next, lowEnd, highEnd, x;
  KORNewtonSelect(active & low, ioX, ioA, a);
  KORNewtonSelect(active & ~low, ioX, ioB, b);
  KORNewtonSelect(iSlope != zero, ioX - iF / iSlope, a, next);
  // The brackets are finite: min and max need no care of NaN.
  KORNewtonSelect(b < a, b, a, lowEnd);
  KORNewtonSelect(a < b, b, a, highEnd);
  KORNewtonSelect((next > lowEnd) & (next < highEnd), next, 0.5 * (a + b), next);
  const Register step = next - ioX;
  KORNewtonSelect(active, next, ioX, x);
  Register size, stepSize, width;
  KORNewtonMagnitude(x, size);
  KORNewtonMagnitude(step, stepSize);
  KORNewtonMagnitude(b - a, width);
  const Register limit = iTolerance + 4.0 * DBL_EPSILON * size;
  const Mask converged = (stepSize <= limit) | (width <= limit);
  ioA = a;
  ioB = b;
  ioX = x;
  ioRunning = ioRunning & ~solved & ~converged;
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

// Up to Lanes bracketed searches on polynomials of one degree (at most MaxDegree), on one bracket or
// each on its own, run in step: each step evaluates every polynomial at once, so that the sums
// of one do not wait for those of another. Each search takes the steps it would take alone: Horner sums
// of the value and of the slope's coefficients, then KORNewtonBracketStep. The caller writes a lane's
// coefficients in place, power p at Value(p)[lane] and Slope(p)[lane], so that nothing is copied per
// search. Register holds the lanes that step together: KORNewtonPair, or a wider vector of doubles where
// the caller is built for it (the members are then inlined into that caller, whose instructions they take).
template <int MaxDegree, int Lanes = 8, class Register = KORNewtonPair>
class KORNewtonLanes
{
public:
  static constexpr int kLanes = Lanes;
  static constexpr int kWidth = static_cast<int>(sizeof(Register) / sizeof(double));
  static_assert(Lanes % kWidth == 0);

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
  int Add(double iLowValue, double iStart) { return Add(iLowValue, iStart, _low, _high, _tolerance); }
  // The same on a bracket [iLow, iHigh] and tolerance of its own.
  int Add(double iLowValue, double iStart, double iLow, double iHigh, double iTolerance)
  {
    const int lane = _count++;
    _x[lane] = iStart;
    _lows[lane] = iLow;
    _highs[lane] = iHigh;
    _tolerances[lane] = iTolerance;
    _increasing[lane] = iLowValue < 0.0;
    return lane;
  }

  // Runs the searches added; lane k's root is then Root(k) until Clear.
  [[gnu::always_inline]] void Run()
  {
    // Registers of lanes fill up. At the largest degree the sums are unrolled.
    if (_degree == MaxDegree)
      StepsOfWidth<kWidth, MaxDegree>();
    else
      StepsOfWidth<kWidth, 0>();
  }

  double Root(int iLane) const { return _x[iLane]; }
  void Clear() { _count = 0; }

private:
  // The fewest whole registers that hold the searches added.
  template <int Width, int Degree>
  [[gnu::always_inline]] void StepsOfWidth()
  {
    if constexpr (Width < kLanes)
      if (_count > Width)
      {
        StepsOfWidth<Width + kWidth, Degree>();
        return;
      }
    Steps<Width, Degree>();
  }

  // Degree 0 stands for _degree.
  template <int Width, int Degree>
  [[gnu::always_inline]] void Steps()
  {
    using Mask = KORNewtonMaskOf<Register>;
    const int degree = Degree > 0 ? Degree : _degree;
    if (_count == 0)
      return;
    // The unused lanes of the last register evaluate the zero polynomial from 0: their coefficients are
    // cleared a register at a time.
    if (_count < Width)
    {
      constexpr int last = Width - kWidth;
      Mask used = {};
      for (int l = 0; l < kWidth; ++l)
        used[l] = last + l < _count ? -1 : 0;
      for (int i = 0; i <= _degree; ++i)
        KORNewtonKeepLanes(used, _value[i] + last);
      for (int i = 0; i < _degree; ++i)
        KORNewtonKeepLanes(used, _slope[i] + last);
      for (int lane = _count; lane < Width; ++lane)
        _x[lane] = 0.0;
    }
    // kWidth lanes in one register each, masks with all bits set for true; a lane that ends keeps its root.
    constexpr int registers = Width / kWidth;
    Register x[registers] = {}, a[registers] = {}, b[registers] = {}, tolerance[registers] = {};
    Mask running[registers] = {}, increasing[registers] = {};
    for (int r = 0; r < registers; ++r)
      for (int l = 0; l < kWidth; ++l)
      {
        const int lane = kWidth * r + l;
        const bool used = lane < _count;
        x[r][l] = _x[lane];
        a[r][l] = used ? _lows[lane] : _low;
        b[r][l] = used ? _highs[lane] : _high;
        tolerance[r][l] = used ? _tolerances[lane] : _tolerance;
        running[r][l] = used ? -1 : 0;
        increasing[r][l] = used && _increasing[lane] ? -1 : 0;
      }
    bool any = true;
    for (long step = 0; step < 4 * _iterations && any; ++step)
    {
      Register f[registers] = {}, d[registers] = {};
      Register coefficient;
      for (int i = degree; i >= 1; --i)
        for (int r = 0; r < registers; ++r)
        {
          KORNewtonLoad(_value[i] + kWidth * r, coefficient);
          f[r] = f[r] * x[r] + coefficient;
          KORNewtonLoad(_slope[i - 1] + kWidth * r, coefficient);
          d[r] = d[r] * x[r] + coefficient;
        }
      Mask still = {};
      for (int r = 0; r < registers; ++r)
      {
        KORNewtonLoad(_value[0] + kWidth * r, coefficient);
        f[r] = f[r] * x[r] + coefficient;
        KORNewtonBracketSteps(f[r], d[r], increasing[r], tolerance[r], running[r], a[r], b[r], x[r]);
        still |= running[r];
      }
      long long anyLane = 0;
      for (int l = 0; l < kWidth; ++l)
        anyLane |= still[l];
      any = anyLane != 0;
    }
    for (int lane = 0; lane < _count; ++lane)
      _x[lane] = x[lane / kWidth][lane % kWidth];
  }

  int _degree;
  double _low, _high, _tolerance;
  long _iterations;
  int _count = 0;
  double _value[MaxDegree + 1][kLanes];
  double _slope[MaxDegree][kLanes];
  double _x[kLanes], _lows[kLanes], _highs[kLanes], _tolerances[kLanes];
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
