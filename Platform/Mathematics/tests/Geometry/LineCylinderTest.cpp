#include "KORMathLine.h"
#include "KORMathLineCylinder.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A cylinder of radius 2 about the line through (1, 1, 0) along z.
struct LineCylinderCase
{
  const char* name;
  KORMathPoint origin;
  KORMathVector vector;
  int count;
  double params[2];
};
} // namespace

TEST(MathLineCylinder, CrossingTangentParallelAndMissingLines)
{
  const KORMathPoint axisOrigin(1., 1., 0.);
  const KORMathVector first(1., 0., 0.);
  const KORMathVector second(0., 1., 0.);
  const double tolerance = 1e-6;
  const double s = std::sqrt(3.);
  const LineCylinderCase cases[] = {
    // Through the axis along x, scaled by 2: crossings at x = -1 and 3.
    {"through the axis", KORMathPoint(-3., 1., 5.), KORMathVector(2., 0., 0.), 2, {1., 3.}},
    // Along x at y = 2: |x - 1| = sqrt(3).
    {"off the axis", KORMathPoint(0., 2., 0.), KORMathVector(1., 0., 1.), 2, {1. - s, 1. + s}},
    {"tangent", KORMathPoint(0., 3., 0.), KORMathVector(1., 0., 0.), 1, {1., 0.}},
    {"tangent within the tolerance", KORMathPoint(0., 3. + 0.5 * tolerance, 0.), KORMathVector(1., 0., 0.), 1, {1., 0.}},
    {"beside", KORMathPoint(0., 3.1, 0.), KORMathVector(1., 0., 0.), 0, {0., 0.}},
    {"parallel on the cylinder", KORMathPoint(3., 1., 0.), KORMathVector(0., 0., 1.), -1, {0., 0.}},
    {"parallel inside", KORMathPoint(2., 1., 0.), KORMathVector(0., 0., 1.), 0, {0., 0.}},
  };
  for (const LineCylinderCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    double params[2] = {0., 0.};
    const KORMathLine line(c.origin, c.vector);
    const int count = KORMathIntersectLineCylinder(line, axisOrigin, first, second, 2., tolerance, params);
    ASSERT_EQ(count, c.count);
    for (int k = 0; k < count; ++k)
    {
      EXPECT_NEAR(params[k], c.params[k], 1e-12);
      const KORMathVector radial = line.EvalPoint(params[k]) - axisOrigin;
      EXPECT_NEAR(std::hypot(radial * first, radial * second), 2., 2. * tolerance);
    }
  }
}
