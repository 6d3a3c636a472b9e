#ifndef KORDifferenceSteps_h
#define KORDifferenceSteps_h

#include <cmath>

// Central-difference steps of the numerical derivatives of functions of one or two variables, scaled
// to the abscissa. Each order differentiates the order below, which may itself be numerical: the
// steps grow with the order to keep rounding errors down.
namespace KORDifferenceSteps
{
constexpr double kFirst = 6e-6;
constexpr double kSecond = 1e-4;
constexpr double kThird = 1e-3;

inline double Step(double iAbscissa, double iRelative)
{
  return iRelative * (std::fabs(iAbscissa) + 1.0);
}
} // namespace KORDifferenceSteps

#endif
