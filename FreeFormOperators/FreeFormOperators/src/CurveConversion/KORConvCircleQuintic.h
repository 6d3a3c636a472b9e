#ifndef KORConvCircleQuintic_h
#define KORConvCircleQuintic_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

// The exact rational quintic of one arc of a circle (radius, centre, the unit axes of its plane, the
// angles of its ends): six poles and their weights, written into the caller's arrays. It allocates
// nothing, so that sections evaluated at every step of a sweep stay cheap.
inline void KORConvCircleQuintic(double iRadius, const KORMathPoint& iCentre, const KORMathVector& iX,
                                 const KORMathVector& iY, double iStartAngle, double iEndAngle,
                                 KORMathPoint* oPoles, double* oWeights)
{
  const double theta = iEndAngle - iStartAngle;
  const auto c = [](double x) { return std::cos(x); };
  const auto s = [](double x) { return std::sin(x); };
  const double o = 1.0 + 4.0 * c(theta / 4), q = c(theta / 2) + 2.0 * c(theta / 4) + 2.0;
  const double x[6] = {1.0,
                       1.0,
                       (3 * c(theta / 2) + 2 * c(theta / 4)) / q,
                       (2 * c(3 * theta / 4) + 3 * c(theta / 2)) / q,
                       (c(theta) + 4 * c(3 * theta / 4)) / o,
                       c(theta)};
  const double y[6] = {0.0,
                       4 * s(theta / 4) / o,
                       (3 * s(theta / 2) + 2 * s(theta / 4)) / q,
                       (2 * s(3 * theta / 4) + 3 * s(theta / 2)) / q,
                       (s(theta) + 4 * s(3 * theta / 4)) / o,
                       s(theta)};
  const double weights[6] = {1.0, o / 5, q / 5, q / 5, o / 5, 1.0};
  const double ca = c(iStartAngle), sa = s(iStartAngle);
  for (int i = 0; i < 6; ++i)
  {
    const double px = iRadius * (ca * x[i] - sa * y[i]), py = iRadius * (ca * y[i] + sa * x[i]);
    oPoles[i] = iCentre + px * iX + py * iY;
    oWeights[i] = weights[i];
  }
}

#endif
