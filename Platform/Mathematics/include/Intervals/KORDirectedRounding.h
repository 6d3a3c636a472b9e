#ifndef KORDirectedRounding_h
#define KORDirectedRounding_h

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cmath>
#include <limits>

// Bounds of one floating-point operation: Down(...) <= exact result <= Up(...). The rounding error of
// + - x / and sqrt is recovered exactly (two-sum, fused multiply-add), so a bound moves by one ulp only
// when the rounded result really is on the wrong side; exact results stay exact.
namespace KORDirectedRounding
{
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

// Below this magnitude the error terms of a product or quotient may underflow: widen blindly.
inline constexpr double TinyMagnitude = DBL_MIN * 9007199254740992.0;

// std::nextafter towards -infinity without the library call, which the interval products spent most
// of their time in: the bits of a non-zero double step by one away from or towards zero.
inline double NextDown(double iValue)
{
  if (std::isnan(iValue) || iValue == -Infinity)
    return iValue;
  if (iValue == 0.0)
    return -std::numeric_limits<double>::denorm_min();
  const auto bits = std::bit_cast<std::uint64_t>(iValue);
  return std::bit_cast<double>(iValue > 0.0 ? bits - 1 : bits + 1);
}

inline double NextUp(double iValue)
{
  return -NextDown(-iValue);
}

// A rounded result and the sign of (exact - rounded) turned into a lower or an upper bound. An
// overflow of finite operands gives the largest finite value on the safe side.
inline double LowerBound(double iRounded, double iExactMinusRounded, bool iFiniteOperands)
{
  if (std::isinf(iRounded))
    return (iFiniteOperands && iRounded > 0.0) ? DBL_MAX : iRounded;
  return iExactMinusRounded < 0.0 ? NextDown(iRounded) : iRounded;
}

inline double UpperBound(double iRounded, double iExactMinusRounded, bool iFiniteOperands)
{
  if (std::isinf(iRounded))
    return (iFiniteOperands && iRounded < 0.0) ? -DBL_MAX : iRounded;
  return iExactMinusRounded > 0.0 ? NextUp(iRounded) : iRounded;
}

inline double SumError(double iA, double iB, double iSum)
{
  const double bPart = iSum - iA;
  return (iA - (iSum - bPart)) + (iB - bPart);
}

inline double AddDown(double iA, double iB)
{
  const double sum = iA + iB;
  const bool finite = std::isfinite(iA) && std::isfinite(iB);
  return LowerBound(sum, finite && std::isfinite(sum) ? SumError(iA, iB, sum) : 0.0, finite);
}

inline double AddUp(double iA, double iB)
{
  const double sum = iA + iB;
  const bool finite = std::isfinite(iA) && std::isfinite(iB);
  return UpperBound(sum, finite && std::isfinite(sum) ? SumError(iA, iB, sum) : 0.0, finite);
}

// Sign of (exact product - rounded product) for non-zero factors, NaN when it cannot be trusted.
inline double ProductError(double iA, double iB, double iProduct)
{
  if (!std::isfinite(iProduct))
    return 0.0;
  if (std::fabs(iProduct) < TinyMagnitude)
    return std::nan("");
  return std::fma(iA, iB, -iProduct);
}

// Both bounds of one product, its rounding error found once. A zero factor makes the product exactly 0,
// even against an infinite bound.
inline void MulBounds(double iA, double iB, double& oDown, double& oUp)
{
  if (iA == 0.0 || iB == 0.0)
  {
    oDown = oUp = 0.0;
    return;
  }
  const double product = iA * iB;
  const double error = ProductError(iA, iB, product);
  if (std::isnan(error))
  {
    oDown = NextDown(product);
    oUp = NextUp(product);
    return;
  }
  const bool finite = std::isfinite(iA) && std::isfinite(iB);
  oDown = LowerBound(product, error, finite);
  oUp = UpperBound(product, error, finite);
}

// Factors whose products' rounding errors Dekker's split recovers exactly: zero, or a magnitude in
// [2^-400, 2^400] (no partial product underflows or overflows).
inline bool IsSplitSafe(double iValue)
{
  const double magnitude = std::fabs(iValue);
  return magnitude == 0.0 || (magnitude >= 0x1p-400 && magnitude <= 0x1p400);
}

// a b - p exactly, for split-safe factors and p = a b rounded: one fused multiply-add where the target
// has it, else Dekker's product, so that no library call is made.
inline double ExactProductError(double iA, double iB, double iProduct)
{
#if defined(__FMA__) || defined(__FP_FAST_FMA)
  return std::fma(iA, iB, -iProduct);
#else
  constexpr double splitter = 134217729.0; // 2^27 + 1
  const double scaledA = splitter * iA;
  const double highA = scaledA - (scaledA - iA);
  const double lowA = iA - highA;
  const double scaledB = splitter * iB;
  const double highB = scaledB - (scaledB - iB);
  const double lowB = iB - highB;
  return ((highA * highB - iProduct) + highA * lowB + lowA * highB) + lowA * lowB;
#endif
}

// The bounds of MulBounds for split-safe factors, without its checks: the same bits (a zero product is
// +0, a non-zero one moves by one ulp when its error says so).
inline double SplitSafeMulDown(double iA, double iB)
{
  const double product = iA * iB;
  if (product == 0.0)
    return 0.0;
  if (!(ExactProductError(iA, iB, product) < 0.0))
    return product;
  const auto bits = std::bit_cast<std::uint64_t>(product);
  return std::bit_cast<double>(product > 0.0 ? bits - 1 : bits + 1);
}

inline double SplitSafeMulUp(double iA, double iB)
{
  const double product = iA * iB;
  if (product == 0.0)
    return 0.0;
  if (!(ExactProductError(iA, iB, product) > 0.0))
    return product;
  const auto bits = std::bit_cast<std::uint64_t>(product);
  return std::bit_cast<double>(product > 0.0 ? bits + 1 : bits - 1);
}

inline void SplitSafeMulBounds(double iA, double iB, double& oDown, double& oUp)
{
  oDown = SplitSafeMulDown(iA, iB);
  oUp = SplitSafeMulUp(iA, iB);
}

inline void AnyMulBounds(double iA, double iB, double& oDown, double& oUp)
{
  if (IsSplitSafe(iA) && IsSplitSafe(iB))
    SplitSafeMulBounds(iA, iB, oDown, oUp);
  else
    MulBounds(iA, iB, oDown, oUp);
}

inline double MulDown(double iA, double iB)
{
  double down = 0.0;
  double up = 0.0;
  AnyMulBounds(iA, iB, down, up);
  return down;
}

inline double MulUp(double iA, double iB)
{
  double down = 0.0;
  double up = 0.0;
  AnyMulBounds(iA, iB, down, up);
  return up;
}

// a - q b exactly for q = a / b rounded, split-safe q and b and a far from underflow, without a library
// call: q b rounded lies within a factor 2 of a, so that a - (q b rounded) is exact, and the remainder
// is a double, so that taking off the product's error gives it exactly (the bits of the fused form).
inline double DivisionRemainder(double iA, double iB, double iQuotient)
{
  const double product = iQuotient * iB;
  return (iA - product) - ExactProductError(iQuotient, iB, product);
}

// Sign of (exact quotient - rounded quotient) for a non-zero divisor, NaN when it cannot be trusted.
inline double QuotientError(double iA, double iB, double iQuotient)
{
  if (!std::isfinite(iA) || !std::isfinite(iB) || !std::isfinite(iQuotient))
    return 0.0;
  if (iQuotient == 0.0)
    return iA == 0.0 ? 0.0 : std::nan("");
  if (std::fabs(iQuotient) < TinyMagnitude || std::fabs(iA) < TinyMagnitude)
    return std::nan("");
  const double remainder = IsSplitSafe(iQuotient) && IsSplitSafe(iB) ? DivisionRemainder(iA, iB, iQuotient)
                                                                     : std::fma(-iQuotient, iB, iA);
  return iB > 0.0 ? remainder : -remainder;
}

inline double DivDown(double iA, double iB)
{
  const double quotient = iA / iB;
  const double error = QuotientError(iA, iB, quotient);
  if (std::isnan(error))
    return NextDown(quotient);
  return LowerBound(quotient, error, std::isfinite(iA) && std::isfinite(iB));
}

inline double DivUp(double iA, double iB)
{
  const double quotient = iA / iB;
  const double error = QuotientError(iA, iB, quotient);
  if (std::isnan(error))
    return NextUp(quotient);
  return UpperBound(quotient, error, std::isfinite(iA) && std::isfinite(iB));
}

// Square roots of a non-negative value.
inline double SqrtError(double iValue, double iRoot)
{
  if (!std::isfinite(iRoot) || iRoot == 0.0)
    return 0.0;
  if (iValue < TinyMagnitude)
    return std::nan("");
  return std::fma(-iRoot, iRoot, iValue);
}

inline double SqrtDown(double iValue)
{
  const double root = std::sqrt(iValue);
  const double error = SqrtError(iValue, root);
  return std::isnan(error) ? NextDown(root) : LowerBound(root, error, true);
}

inline double SqrtUp(double iValue)
{
  const double root = std::sqrt(iValue);
  const double error = SqrtError(iValue, root);
  return std::isnan(error) ? NextUp(root) : UpperBound(root, error, true);
}
} // namespace KORDirectedRounding

#endif
