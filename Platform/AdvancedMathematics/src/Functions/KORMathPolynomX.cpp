#include "KORMathPolynomX.h"

#include "KORBernstein.h"
#include "KORClassNameMacros.h"
#include "KORIntervalFunctions.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathPolynomialServices.h"
#include "KORMathQuinticX.h"
#include "KORMathStream.h"
#include "KORNewtonInBracket.h"
#include "KORPolynomialValueAndSlope.h"
#include "Solvers/KORPolynomialRoots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

namespace
{
// The coefficients of the derivative of order iOrder (at most iDegree) of a polynomial of degree iDegree.
void WriteDerivative(const double* iCoefficients, int iDegree, int iOrder, double* oDerivative)
{
  for (int i = iOrder; i <= iDegree; ++i)
  {
    double factor = 1.0;
    for (int j = 0; j < iOrder; ++j)
      factor *= i - j;
    oDerivative[i - iOrder] = factor * iCoefficients[i];
  }
}

double HornerValue(const double* iCoefficients, int iDegree, double iT)
{
  double value = iCoefficients[iDegree];
  for (int i = iDegree - 1; i >= 0; --i)
    value = value * iT + iCoefficients[i];
  return value;
}

const KORMathPolynomX* AsPolynomial(const KORMathFunctionX* iFunction)
{
  return iFunction && iFunction->IsAKindOf("KORMathPolynomX") ? static_cast<const KORMathPolynomX*>(iFunction)
                                                              : nullptr;
}
} // namespace

KORMathPolynomX::KORMathPolynomX(int iDegree, const double* iCoefficients)
{
  SetCoefficients(iDegree, iCoefficients);
}

KORMathPolynomX::KORMathPolynomX(const KORMathInterval& iDomain, const double* iStart, const double* iEnd)
{
  // The Hermite quintic in the offset from the low end, then moved back to t.
  *this = KORMathHermiteQuintic(iStart[0], iStart[1], iStart[2], iEnd[0], iEnd[1], iEnd[2], iDomain.Width());
  ApplyShiftOnVariable(-iDomain.GetLow());
}

KORImplementIsA(KORMathPolynomX, KORMathFunctionX)

int KORMathPolynomX::IsOption(long iMask) const
{
  return (iMask & ~OptionAll) == 0;
}

void KORMathPolynomX::SetCoefficients(int iDegree, const double* iCoefficients)
{
  const int degree = std::max(iDegree, 0);
  _coefficients.assign(static_cast<std::size_t>(degree) + 1, 0.0);
  if (iCoefficients)
    std::copy(iCoefficients, iCoefficients + degree + 1, _coefficients.begin());
}

void KORMathPolynomX::LinearChangeVariable(double iA, double iB)
{
  // Horner's scheme in polynomials: Q = (...(cd u + c(d-1)) u + ...) u + c0 with u = a t + b.
  std::vector<double> result(_coefficients.size(), 0.0);
  for (std::size_t i = _coefficients.size(); i-- > 0;)
  {
    for (std::size_t k = result.size(); k-- > 1;)
      result[k] = result[k] * iB + result[k - 1] * iA;
    result[0] = result[0] * iB + _coefficients[i];
  }
  _coefficients = std::move(result);
}

void KORMathPolynomX::ApplyScalingOnVariable(double iScale)
{
  double power = 1.0;
  for (double& coefficient : _coefficients)
  {
    coefficient *= power;
    power *= iScale;
  }
}

void KORMathPolynomX::ApplyShiftOnVariable(double iShift)
{
  LinearChangeVariable(1.0, iShift);
}

KORMathPolynomX& KORMathPolynomX::operator+=(double iConstant)
{
  _coefficients[0] += iConstant;
  return *this;
}

KORMathPolynomX& KORMathPolynomX::operator+=(const KORMathPolynomX& iOther)
{
  if (iOther._coefficients.size() > _coefficients.size())
    _coefficients.resize(iOther._coefficients.size(), 0.0);
  for (std::size_t i = 0; i < iOther._coefficients.size(); ++i)
    _coefficients[i] += iOther._coefficients[i];
  return *this;
}

KORMathPolynomX& KORMathPolynomX::operator-=(const KORMathPolynomX& iOther)
{
  KORMathPolynomX negated(iOther);
  negated *= -1.0;
  return *this += negated;
}

KORMathPolynomX& KORMathPolynomX::operator*=(double iFactor)
{
  for (double& coefficient : _coefficients)
    coefficient *= iFactor;
  return *this;
}

KORMathPolynomX KORMathPolynomX::Difference(double iValue) const
{
  KORMathPolynomX difference(*this);
  difference += -iValue;
  return difference;
}

KORMathPolynomX KORMathPolynomX::Product(const KORMathPolynomX& iOther) const
{
  std::vector<double> product(_coefficients.size() + iOther._coefficients.size() - 1, 0.0);
  for (std::size_t i = 0; i < _coefficients.size(); ++i)
    for (std::size_t j = 0; j < iOther._coefficients.size(); ++j)
      product[i + j] += _coefficients[i] * iOther._coefficients[j];
  return KORMathPolynomX(static_cast<int>(product.size()) - 1, product.data());
}

KORMathPolynomX KORMathPolynomX::Derivative(int iOrder) const
{
  const int degree = GetDegree();
  if (iOrder > degree)
    return KORMathPolynomX();
  std::vector<double> derivative(static_cast<std::size_t>(degree - iOrder) + 1);
  WriteDerivative(_coefficients.data(), degree, iOrder, derivative.data());
  return KORMathPolynomX(degree - iOrder, derivative.data());
}

bool KORMathPolynomX::IsMonotone(const KORMathInterval& iDomain) const
{
  return KORMathPolynomialIsMonotone(_coefficients.data(), GetDegree(), iDomain);
}

KORMathDiagnostic KORMathPolynomX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                         const KORMathAttrList* iOptions) const
{
  if (GetDegree() > KORPolynomialRootsMaxDegree)
    return KORMathFunctionX::Solve(iDomain, ioRoots, iOptions);
  double tolerance = -1.0;
  if (iOptions && iOptions->GetDoubleValue(AttrFunctionXAbsoluteTolerance, tolerance))
    tolerance = std::fabs(tolerance);
  return KORPolynomialRoots(_coefficients.data(), GetDegree(), iDomain, tolerance, ioRoots);
}

bool KORMathPolynomialLowest(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain, double& oT,
                             double& oValue)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (iDegree < 0 || iDegree > KORPolynomialRootsMaxDegree + 1 || !(low <= high) || !std::isfinite(low) ||
      !std::isfinite(high))
    return false;
  struct Lowest
  {
    const double* coefficients;
    int degree;
    double t;
    double value;
  };
  Lowest lowest{iCoefficients, iDegree, low, HornerValue(iCoefficients, iDegree, low)};
  // Candidates come in increasing order: on a tie the first stays.
  const auto consider = [](void* ioLowest, double iT) {
    Lowest& best = *static_cast<Lowest*>(ioLowest);
    const double value = HornerValue(best.coefficients, best.degree, iT);
    if (value < best.value)
    {
      best.t = iT;
      best.value = value;
    }
  };
  if (iDegree >= 2 && low < high)
  {
    std::array<double, KORPolynomialRootsMaxDegree + 1> slope;
    WriteDerivative(iCoefficients, iDegree, 1, slope.data());
    KORPolynomialRoots(slope.data(), iDegree - 1, iDomain, -1.0, consider, &lowest);
  }
  consider(&lowest, high);
  oT = lowest.t;
  oValue = lowest.value;
  return true;
}

namespace
{
// Slope degrees up to this are decided on the stack.
constexpr int kMonotonySlopeDegree = KORPolynomialRootsMaxDegree;

// The general decision: the slope's optimal image, with a noise that lets a slope touching 0 pass.
bool MonotoneByImage(const double* iSlope, int iSlopeDegree, const KORMathInterval& iDomain)
{
  const KORMathInterval slopes = KORMathPolynomX(iSlopeDegree, iSlope).ComputeOptimalImage(iDomain);
  // Rounding may push a slope that only touches 0 a hair across it.
  const double noise = 1e-12 * slopes.Norm();
  return slopes.GetLow() >= -noise || slopes.GetHigh() <= noise;
}

// Halvings of the domain that a slope of one sign may take to show it.
constexpr int kMonotonyHalvings = 5;

// True when the Bernstein coefficients (iDegree + 1 of them) are all at least iFloor, on the whole
// interval or on the halves, quarters... down to iHalvings halvings.
bool AtLeastByHalving(const double* iBernstein, int iDegree, double iFloor, int iHalvings)
{
  if (std::all_of(iBernstein, iBernstein + iDegree + 1, [iFloor](double b) { return b >= iFloor; }))
    return true;
  // The end coefficients are values: below the floor, no halving lifts them.
  if (iHalvings == 0 || iBernstein[0] < iFloor || iBernstein[iDegree] < iFloor)
    return false;
  std::array<double, kMonotonySlopeDegree + 1> work;
  std::array<double, kMonotonySlopeDegree + 1> left;
  std::array<double, kMonotonySlopeDegree + 1> right;
  std::copy(iBernstein, iBernstein + iDegree + 1, work.begin());
  left[0] = work[0];
  right[iDegree] = work[iDegree];
  for (int r = 1; r <= iDegree; ++r)
  {
    for (int k = 0; k + r <= iDegree; ++k)
      work[k] = 0.5 * (work[k] + work[k + 1]);
    left[r] = work[0];
    right[iDegree - r] = work[iDegree - r];
  }
  return AtLeastByHalving(left.data(), iDegree, iFloor, iHalvings - 1) &&
         AtLeastByHalving(right.data(), iDegree, iFloor, iHalvings - 1);
}

enum class Monotony
{
  Yes,
  No,
  Undecided
};

// The general decision, taken without its search where no rounding can sway it. Every enclosure the
// search makes of the slope on a part of the domain, and every value it computes, lies within
// `doubt` of the slope's Bernstein hull on the whole domain: coefficients all clear of 0 by more
// leave its image on one side of 0 (halves show the sign of the others). Its image holds the slope's
// range and stays within the hull, so values of both signs beyond its noise, computed at the
// slope's extremes, make it answer no.
Monotony MonotonyBeyondDoubt(const double* iSlope, int iDegree, const KORMathInterval& iDomain)
{
  const double low = iDomain.GetLow();
  const double width = KORNextUp(iDomain.GetHigh() - low);
  std::array<double, kMonotonySlopeDegree + 1> bernstein;
  std::array<double, kMonotonySlopeDegree + 1> scratch;
  const double error = KORPowerToBernstein(iSlope, iDegree, low, width, bernstein.data(), scratch.data());
  const auto [lowest, highest] = std::minmax_element(bernstein.begin(), bernstein.begin() + iDegree + 1);
  // The conversions on parts of the domain and Horner's values, bounded through |slope| coefficients
  // at the farthest reach of a part; the last term covers underflow.
  const double reach = std::max(std::fabs(low), std::fabs(iDomain.GetHigh())) + width;
  double magnitude = 0.0;
  for (int i = iDegree; i >= 0; --i)
    magnitude = magnitude * reach + std::fabs(iSlope[i]);
  const double doubt = error + 8.0 * (8.0 * iDegree + 24.0) * KORUnitRoundoff * magnitude +
                       1024.0 * (iDegree + 1) * (iDegree + 1) * std::numeric_limits<double>::denorm_min();
  if (!std::isfinite(doubt) || !std::isfinite(*lowest) || !std::isfinite(*highest))
    return Monotony::Undecided;
  if (*lowest >= doubt || *highest <= -doubt)
    return Monotony::Yes;
  // A slope of one sign whose hull still straddles 0: its sign shows on halves. The search then
  // settles on the slope's extremes within its tolerance, which leaves the image on the side of 0,
  // so long as rounding stays far below that tolerance.
  const double largest = std::max(std::fabs(*lowest), std::fabs(*highest));
  const double floor = doubt + 4.0 * (iDegree + 1) * kMonotonyHalvings * KORUnitRoundoff * largest;
  const double ends = std::max(std::fabs(bernstein[0]), std::fabs(bernstein[iDegree]));
  if (floor <= 1e-10 * ends)
  {
    std::array<double, kMonotonySlopeDegree + 1> flipped;
    std::transform(bernstein.begin(), bernstein.begin() + iDegree + 1, flipped.begin(), [](double b) { return -b; });
    if (AtLeastByHalving(bernstein.data(), iDegree, floor, kMonotonyHalvings) ||
        AtLeastByHalving(flipped.data(), iDegree, floor, kMonotonyHalvings))
      return Monotony::Yes;
  }
  // The search's noise is 1e-12 of its image's norm, which the hull and the doubt bound.
  const double clear = 2e-12 * (std::max(std::fabs(*lowest), std::fabs(*highest)) + doubt) + doubt;
  std::array<double, kMonotonySlopeDegree + 1> negated;
  std::transform(iSlope, iSlope + iDegree + 1, negated.begin(), [](double c) { return -c; });
  double t = 0.0, least = 0.0, most = 0.0;
  if (KORMathPolynomialLowest(iSlope, iDegree, iDomain, t, least) &&
      KORMathPolynomialLowest(negated.data(), iDegree, iDomain, t, most) && least < -clear && -most > clear)
    return Monotony::No;
  return Monotony::Undecided;
}
} // namespace

bool KORMathPolynomialIsMonotone(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain)
{
  const int degree = std::max(iDegree, 0);
  const int slopeDegree = std::max(degree - 1, 0);
  std::array<double, kMonotonySlopeDegree + 1> stack{};
  std::vector<double> heap;
  if (slopeDegree > kMonotonySlopeDegree)
    heap.resize(static_cast<std::size_t>(slopeDegree) + 1);
  double* slope = heap.empty() ? stack.data() : heap.data();
  WriteDerivative(iCoefficients, degree, 1, slope);
  // A constant neither increases nor decreases, though the enclosures of its zero slope straddle 0.
  if (std::all_of(slope, slope + slopeDegree + 1, [](double c) { return c == 0.0; }))
    return true;
  if (heap.empty() && !iDomain.IsEmpty() && KORIsBounded(iDomain))
  {
    const Monotony monotony = MonotonyBeyondDoubt(slope, slopeDegree, iDomain);
    if (monotony != Monotony::Undecided)
      return monotony == Monotony::Yes;
  }
  return MonotoneByImage(slope, slopeDegree, iDomain);
}

KORMathInterval KORMathPolynomialRange(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain)
{
  return KORBernsteinHull(iCoefficients, iDegree, iDomain);
}

const KORMathPolynomX* KORMathAsPolynomial(const KORMathFunctionX* iFunction)
{
  return iFunction && iFunction->GetStreamType() == 1 ? static_cast<const KORMathPolynomX*>(iFunction) : nullptr;
}

KORMathDiagnostic KORMathPolynomX::SolveNewton(double iStart, const KORMathInterval& iDomain, double& oRoot) const
{
  oRoot = iStart;
  const KORMathInterval ends(Eval(iDomain.GetLow()), Eval(iDomain.GetHigh()));
  return SolveNewton(iDomain, ends, 0, oRoot);
}

namespace
{
// The bracketed search on c0 + ... + cd t^d; false when the search must run unbracketed. The slope's
// products i c_i are formed once for all the steps (KORPolynomialValueAndSlope): each step then costs two
// Horner sums, with the arithmetic of ValueAndSlope.
bool KORPolynomialNewtonInBracket(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain,
                                  double iLowValue, double iHighValue, long iMaxIterations, double& ioRoot)
{
  if (iDegree > KORBernsteinStackDegree)
  {
    const KORMathPolynomX polynomial(iDegree, iCoefficients);
    auto evaluate = [&polynomial](double iX, double& oF, double& oSlope)
    { polynomial.Eval(iX, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &oF, &oSlope, nullptr); };
    return KORSolveNewtonInBracket(evaluate, iDomain, iLowValue, iHighValue, iMaxIterations, ioRoot);
  }
  // The sextics of the products of two cubics (the segmentation's cuts) get their loop unrolled, with the
  // same sums.
  if (iDegree == 6)
    return KORSolveNewtonInBracket(KORPolynomialValueAndSlope<6, 6>(iCoefficients, 6), iDomain, iLowValue,
                                   iHighValue, iMaxIterations, ioRoot);
  return KORSolveNewtonInBracket(KORPolynomialValueAndSlope<KORBernsteinStackDegree>(iCoefficients, iDegree),
                                 iDomain, iLowValue, iHighValue, iMaxIterations, ioRoot);
}

// Up to eight bracketed searches on polynomials of one degree and one domain, run side by side
// (KORNewtonLanes); each takes the steps it would take alone (the arithmetic of KORPolynomialNewtonInBracket).
class KORPolynomialNewtonLanes
{
public:
  KORPolynomialNewtonLanes(int iDegree, const KORMathInterval& iDomain, long iMaxIterations)
    : _degree(iDegree), _lanes(iDegree, iDomain.GetLow(), iDomain.GetHigh(), KORAbscissaTolerance(iDomain),
                               KORNewtonIterations(iMaxIterations))
  {
  }

  bool IsFull() const { return _lanes.IsFull(); }

  // The search of iCoefficients from the start ioRoot (inside the domain); its root goes to ioRoot.
  void Add(const double* iCoefficients, double iLowValue, double& ioRoot)
  {
    const int lane = _lanes.Add(iLowValue, ioRoot);
    for (int i = 0; i <= _degree; ++i)
      _lanes.Value(i)[lane] = iCoefficients[i];
    double slope[KORBernsteinStackDegree];
    WriteDerivative(iCoefficients, _degree, 1, slope);
    for (int i = 1; i <= _degree; ++i)
      _lanes.Slope(i - 1)[lane] = slope[i - 1];
    _roots[lane] = &ioRoot;
  }

  void Run()
  {
    _lanes.Run();
    for (int lane = 0; lane < _lanes.Count(); ++lane)
      *_roots[lane] = _lanes.Root(lane);
    _lanes.Clear();
  }

private:
  int _degree;
  KORNewtonLanes<KORBernsteinStackDegree> _lanes;
  double* _roots[KORNewtonLanes<KORBernsteinStackDegree>::kLanes];
};
} // namespace

KORMathDiagnostic KORMathPolynomX::SolveNewtonInBracket(const KORMathInterval& iDomain, double iLowValue,
                                                        double iHighValue, long iMaxIterations, double& ioRoot) const
{
  if (KORPolynomialNewtonInBracket(_coefficients.data(), GetDegree(), iDomain, iLowValue, iHighValue, iMaxIterations,
                                   ioRoot))
    return 0;
  return KORMathFunctionX::SolveNewtonInBracket(iDomain, iLowValue, iHighValue, iMaxIterations, ioRoot);
}

KORMathDiagnostic KORMathPolynomX::SolveNewtonInBracket(int iDegree, const double* iCoefficients,
                                                        const KORMathInterval& iDomain, double iLowValue,
                                                        double iHighValue, long iMaxIterations, double& ioRoot)
{
  const int degree = std::max(iDegree, 0);
  if (iCoefficients &&
      KORPolynomialNewtonInBracket(iCoefficients, degree, iDomain, iLowValue, iHighValue, iMaxIterations, ioRoot))
    return 0;
  return KORMathPolynomX(degree, iCoefficients).SolveNewtonInBracket(iDomain, iLowValue, iHighValue, iMaxIterations,
                                                                      ioRoot);
}

void KORMathPolynomX::SolveNewtonInBrackets(int iDegree, long iCount, const double* iCoefficients,
                                           const KORMathInterval& iDomain, const double* iLowValues,
                                           const double* iHighValues, long iMaxIterations, double* ioRoots,
                                           KORMathDiagnostic* oDiagnostics)
{
  const int degree = std::max(iDegree, 0);
  const long stride = degree + 1;
  if (!iCoefficients || degree > KORBernsteinStackDegree)
  {
    for (long k = 0; k < iCount; ++k)
      oDiagnostics[k] = SolveNewtonInBracket(degree, iCoefficients ? iCoefficients + k * stride : nullptr, iDomain,
                                             iLowValues[k], iHighValues[k], iMaxIterations, ioRoots[k]);
    return;
  }
  KORPolynomialNewtonLanes lanes(degree, iDomain, iMaxIterations);
  for (long k = 0; k < iCount; ++k)
  {
    const double* coefficients = iCoefficients + k * stride;
    oDiagnostics[k] = 0;
    switch (KORStartNewtonInBracket(iDomain, iLowValues[k], iHighValues[k], ioRoots[k]))
    {
    case KORBracketStart::Solved:
      break;
    case KORBracketStart::Unbracketed:
      oDiagnostics[k] = SolveNewtonInBracket(degree, coefficients, iDomain, iLowValues[k], iHighValues[k],
                                             iMaxIterations, ioRoots[k]);
      break;
    case KORBracketStart::Search:
      lanes.Add(coefficients, iLowValues[k], ioRoots[k]);
      if (lanes.IsFull())
        lanes.Run();
      break;
    }
  }
  lanes.Run();
}

void KORMathPolynomX::ValueAndSlope(double iT, double& oF, double& oD1) const
{
  // The pair a Newton step asks for; the same sums as DerivativeAt(0) and DerivativeAt(1).
  const double* c = _coefficients.data();
  double f = 0.0;
  double d = 0.0;
  for (int i = GetDegree(); i >= 1; --i)
  {
    f = f * iT + c[i];
    d = d * iT + static_cast<double>(i) * c[i];
  }
  oF = f * iT + c[0];
  oD1 = d;
}

double KORMathPolynomX::DerivativeAt(int iOrder, double iT) const
{
  const int degree = GetDegree();
  const double* c = _coefficients.data();
  double value = 0.0;
  // The falling factorials are exact integers: the low orders skip their product loop.
  if (iOrder == 0)
  {
    for (int i = degree; i >= 0; --i)
      value = value * iT + c[i];
    return value;
  }
  if (iOrder == 1)
  {
    for (int i = degree; i >= 1; --i)
      value = value * iT + static_cast<double>(i) * c[i];
    return value;
  }
  for (int i = degree; i >= iOrder; --i)
  {
    double factor = 1.0;
    for (int j = 0; j < iOrder; ++j)
      factor *= i - j;
    value = value * iT + factor * c[i];
  }
  return value;
}

KORMathInterval KORMathPolynomX::DerivativeOn(int iOrder, const KORMathInterval& iDomain) const
{
  if (iOrder == 0)
    return KORBernsteinHull(_coefficients.data(), GetDegree(), iDomain);
  const int degree = GetDegree();
  // The derivatives above the degree vanish everywhere.
  if (iOrder > degree)
    return iDomain.IsEmpty() ? iDomain : KORMathInterval(0.0);
  if (degree > KORBernsteinStackDegree)
  {
    const KORMathPolynomX derivative = Derivative(iOrder);
    return KORBernsteinHull(derivative.GetCoefficients(), derivative.GetDegree(), iDomain);
  }
  // On the stack: enclosures run in the searches' inner loops.
  std::array<double, KORBernsteinStackDegree + 1> derivative;
  WriteDerivative(_coefficients.data(), degree, iOrder, derivative.data());
  return KORBernsteinHull(derivative.data(), degree - iOrder, iDomain);
}

void KORMathPolynomX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool value = (iMask & OptionValue) && oF;
  const bool first = (iMask & OptionFirstDeriv) && oD1;
  const bool second = (iMask & OptionSecondDeriv) && oD2;
  if (value && first && !second)
  {
    ValueAndSlope(iT, *oF, *oD1);
    return;
  }
  if (value)
    *oF = DerivativeAt(0, iT);
  if (first)
    *oD1 = DerivativeAt(1, iT);
  if (second)
    *oD2 = DerivativeAt(2, iT);
}

double KORMathPolynomX::Eval(const double& iT) const
{
  return DerivativeAt(0, iT);
}

double KORMathPolynomX::EvalFirstDeriv(const double& iT) const
{
  return DerivativeAt(1, iT);
}

double KORMathPolynomX::EvalSecondDeriv(const double& iT) const
{
  return DerivativeAt(2, iT);
}

double KORMathPolynomX::EvalThirdDeriv(const double& iT) const
{
  return DerivativeAt(3, iT);
}

KORMathInterval KORMathPolynomX::Eval(const KORMathInterval& iDomain) const
{
  return DerivativeOn(0, iDomain);
}

KORMathInterval KORMathPolynomX::ComputeOptimalImage(const KORMathInterval& iDomain) const
{
  const int degree = GetDegree();
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (degree > 3 || iDomain.IsEmpty() || !std::isfinite(low) || !std::isfinite(high))
    return KORMathFunctionX::ComputeOptimalImage(iDomain);
  // Critical points of c1 + 2 c2 t + 3 c3 t^2: the roots and the vertex, which stands in for a
  // double root that rounding pushed off the real line.
  const double a = 3.0 * (degree == 3 ? _coefficients[3] : 0.0);
  const double b = 2.0 * (degree >= 2 ? _coefficients[2] : 0.0);
  const double c = degree >= 1 ? _coefficients[1] : 0.0;
  std::array<double, 3> critical;
  int count = 0;
  if (a != 0.0)
  {
    critical[count++] = -b / (2.0 * a);
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant > 0.0)
    {
      // The root of larger magnitude first, the other from the product: no cancellation.
      const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
      critical[count++] = q / a;
      if (q != 0.0)
        critical[count++] = c / q;
    }
  }
  else if (b != 0.0)
    critical[count++] = -c / b;
  KORMathInterval image = Eval(KORMathInterval(low)).Hull(Eval(KORMathInterval(high)));
  // A small interval about each critical point covers the error in its place.
  const double halfWidth = 1e-9 * (high - low);
  for (int i = 0; i < count; ++i)
    if (critical[i] > low && critical[i] < high)
      image = image.Hull(
          EnclosureOn(KORMathInterval(std::max(low, critical[i] - halfWidth), std::min(high, critical[i] + halfWidth))));
  return image;
}

KORMathInterval KORMathPolynomX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  return DerivativeOn(1, iDomain);
}

KORMathInterval KORMathPolynomX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  return DerivativeOn(2, iDomain);
}

KORMathInterval KORMathPolynomX::EvalThirdDeriv(const KORMathInterval& iDomain) const
{
  return DerivativeOn(3, iDomain);
}

KORMathFunctionX* KORMathPolynomX::Duplicate() const
{
  return new KORMathPolynomX(*this);
}

short KORMathPolynomX::GetStreamType() const
{
  return 1;
}

void KORMathPolynomX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(GetStreamType());
  ioStream.WriteLong(GetDegree());
  for (double coefficient : _coefficients)
    ioStream.WriteDouble(coefficient);
}

int KORMathPolynomX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathPolynomX) + _coefficients.size() * sizeof(double));
}

KORMathFunctionX* KORMathPolynomX::CreateDeriv() const
{
  return new KORMathPolynomX(Derivative(1));
}

KORMathFunctionX* KORMathPolynomX::FormalCompositionX(const KORMathFunctionX* iInner) const
{
  const KORMathPolynomX* inner = AsPolynomial(iInner);
  if (!inner)
    return nullptr;
  // Horner's scheme with polynomial steps.
  KORMathPolynomX result(0, &_coefficients.back());
  for (std::size_t i = _coefficients.size() - 1; i-- > 0;)
  {
    result = result.Product(*inner);
    result += _coefficients[i];
  }
  return new KORMathPolynomX(result);
}

KORMathFunctionX* KORMathPolynomX::FormalCombination(long iCount, const KORMathFunctionX* const* iFunctions,
                                                     const double* iCoefficients, double iConstant) const
{
  // Term by term, coefficient by coefficient, the sum of the scaled terms, written straight into the
  // result: no temporary polynomial.
  std::size_t size = 1;
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathPolynomX* term = AsPolynomial(iFunctions[i]);
    if (!term)
      return nullptr;
    size = std::max(size, term->_coefficients.size());
  }
  auto* sum = new KORMathPolynomX(static_cast<int>(size) - 1, nullptr);
  sum->_coefficients[0] = iConstant;
  for (long i = 0; i < iCount; ++i)
  {
    const std::vector<double>& term = static_cast<const KORMathPolynomX*>(iFunctions[i])->_coefficients;
    for (std::size_t k = 0; k < term.size(); ++k)
      sum->_coefficients[k] += term[k] * iCoefficients[i];
  }
  return sum;
}

KORImplementIsA(KORMathQuinticX, KORMathPolynomX)

KORMathFunctionX* KORMathQuinticX::Duplicate() const
{
  return new KORMathQuinticX(*this);
}

KORMathPolynomX operator+(const KORMathPolynomX& iA, const KORMathPolynomX& iB)
{
  KORMathPolynomX sum(iA);
  sum += iB;
  return sum;
}

KORMathPolynomX Product(const KORMathPolynomX& iA, const KORMathPolynomX& iB)
{
  return iA.Product(iB);
}

KORMathPolynomX FirstDeriv(const KORMathPolynomX& iP)
{
  return iP.Derivative(1);
}

KORMathPolynomX SecondDeriv(const KORMathPolynomX& iP)
{
  return iP.Derivative(2);
}

KORMathPolynomX ThirdDeriv(const KORMathPolynomX& iP)
{
  return iP.Derivative(3);
}
