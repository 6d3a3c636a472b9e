#ifndef KORMathConstants_h
#define KORMathConstants_h

#include <cfloat>
#include <numbers>

// Tolerances and constants shared by every library.
inline constexpr double KOREpsilon = 1e-13;
inline constexpr double KOREpsg = 1e-13;
inline constexpr double KORSquareEpsilon = 1e-26;
inline constexpr double KORSquareEpsg = 1e-26;
inline constexpr double KORSqrtEpsilon = 3.1622776601683794e-07; // sqrt(1e-13)
inline constexpr double KORSqrtEpsg = 3.1622776601683794e-07;

inline constexpr double KORMathInfinite = 1e20;
inline constexpr double KORdoubleMax = DBL_MAX;

inline constexpr double KORPI = std::numbers::pi;
inline constexpr double KOR2PI = 2.0 * std::numbers::pi;
inline constexpr double KORPIBY2 = 0.5 * std::numbers::pi;
inline constexpr double KORPIBY4 = 0.25 * std::numbers::pi;
inline constexpr double KORSQRT2 = std::numbers::sqrt2;
inline constexpr double KORSQRT3 = std::numbers::sqrt3;
inline constexpr double KORDegreeToRadian = std::numbers::pi / 180.0;
inline constexpr double KORRadianToDegree = 180.0 / std::numbers::pi;

#endif
