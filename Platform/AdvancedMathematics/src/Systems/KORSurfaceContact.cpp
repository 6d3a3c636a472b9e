#include "KORSurfaceContact.h"

#include <algorithm>
#include <cmath>

bool KORNullLinesOfQuadraticForm(double iQ11, double iQ12, double iQ22, long& oCount, double* oLines)
{
  oCount = 0;
  // Q(w) = l1 (v1.w)^2 + l2 (v2.w)^2 in its eigenvectors: zero on two lines when l1 >= 0 >= l2.
  const double scale = std::max({std::fabs(iQ11), std::fabs(iQ12), std::fabs(iQ22)});
  const double mean = 0.5 * (iQ11 + iQ22);
  const double radius = std::hypot(0.5 * (iQ11 - iQ22), iQ12);
  const double large = mean + radius;
  const double small = mean - radius;
  if (!(scale > 0.0) || large < -1e-12 * scale || small > 1e-12 * scale)
    return false;
  double v1[2] = {1.0, 0.0};
  if (radius > 0.0)
  {
    const double a[2] = {iQ12, large - iQ11};
    const double b[2] = {large - iQ22, iQ12};
    const bool useA = std::hypot(a[0], a[1]) >= std::hypot(b[0], b[1]);
    const double norm = useA ? std::hypot(a[0], a[1]) : std::hypot(b[0], b[1]);
    v1[0] = (useA ? a[0] : b[0]) / norm;
    v1[1] = (useA ? a[1] : b[1]) / norm;
  }
  const double v2[2] = {-v1[1], v1[0]};
  const double along1 = std::sqrt(std::max(-small, 0.0));
  const double along2 = std::sqrt(std::max(large, 0.0));
  if (along1 > 1e-6 * std::sqrt(scale) && along2 > 1e-6 * std::sqrt(scale))
  {
    for (long r = 0; r < 2; ++r)
    {
      const double sign = r == 0 ? 1.0 : -1.0;
      const double w[2] = {along1 * v1[0] + sign * along2 * v2[0], along1 * v1[1] + sign * along2 * v2[1]};
      const double norm = std::hypot(w[0], w[1]);
      oLines[2 * r] = w[0] / norm;
      oLines[2 * r + 1] = w[1] / norm;
    }
    oCount = 2;
    return true;
  }
  // One of the eigenvalues vanishes: the double line is the other eigenvector's normal.
  const bool alongFirst = along1 >= along2;
  oLines[0] = alongFirst ? v1[0] : v2[0];
  oLines[1] = alongFirst ? v1[1] : v2[1];
  oCount = 1;
  return true;
}
