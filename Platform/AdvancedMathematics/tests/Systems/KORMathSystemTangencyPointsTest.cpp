#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathFractionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathSumXYs.h"
#include "KORMathSystemTangencyPoints.h"
#include "KORMathTrigonometricX.h"
#include "Marching/KORTestImplicitCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// The greatest |cos| between a tangent and the expected direction over the found tangents.
double BestAlignment(const double* iTangents, long iCount, const double* iExpected)
{
  const double length = std::sqrt(iExpected[0] * iExpected[0] + iExpected[1] * iExpected[1] +
                                  iExpected[2] * iExpected[2] + iExpected[3] * iExpected[3]);
  double best = 0.0;
  for (long b = 0; b < iCount; ++b)
  {
    double dot = 0.0;
    for (long j = 0; j < 4; ++j)
      dot += iTangents[4 * b + j] * iExpected[j];
    best = std::max(best, std::fabs(dot) / length);
  }
  return best;
}

// Cylinders of radius R on the axes z and x, (R cos u1, R sin u1, v1) and (v2, R cos u2, R sin u2),
// as coordinate functions.
struct EqualCylinders
{
  explicit EqualCylinders(double iRadius)
    : cosine(iRadius, 0.0, 0.0)
    , sine(0.0, iRadius, 0.0)
    , identity(0.0, 1.0)
  {
  }
  KORMathTrigonometricX cosine, sine;
  KORMathLinearX zero, identity;
  KORMathSumXYs x1{&cosine, &zero}, y1{&sine, &zero}, z1{&zero, &identity};
  KORMathSumXYs x2{&zero, &identity}, y2{&cosine, &zero}, z2{&sine, &zero};
  KORMathSystemSpecialPoints system{&x1, &y1, &z1, &x2, &y2, &z2};
};

// The plane (u1, v1, R + h) and the sphere of radius R about (a, b, 0) in its stereographic form from
// the south pole, (a, b, 0) + R (2 u2, 2 v2, 1 - u2^2 - v2^2) / (1 + u2^2 + v2^2): common normal at the
// plane's point (a, b) and the north pole u2 = v2 = 0, a contact when h = 0, none otherwise.
TEST(KORMathSystemSpecialPointsTest, APlaneTangentToASphereTouchesItAtTheFootOfTheCentre)
{
  const double radius = 1.5, a = 0.3, b = -0.2;
  const double linear[] = {0.0, 1.0};
  const KORMathPolynomXY u(1, 0, linear), v(0, 1, linear);
  // Coefficients of x^i y^j at 3 i + j.
  const double numeratorX[] = {a, 0.0, a, 2.0 * radius, 0.0, 0.0, a, 0.0, 0.0};
  const double numeratorY[] = {b, 2.0 * radius, b, 0.0, 0.0, 0.0, b, 0.0, 0.0};
  const double numeratorZ[] = {radius, 0.0, -radius, 0.0, 0.0, 0.0, -radius, 0.0, 0.0};
  const double denominator[] = {1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0};
  const KORMathPolynomXY nx(2, 2, numeratorX), ny(2, 2, numeratorY), nz(2, 2, numeratorZ), d(2, 2, denominator);
  const KORMathFractionXY x2(&nx, &d), y2(&ny, &d), z2(&nz, &d);
  const double mins[] = {-1.0, -1.0, -0.5, -0.4};
  const double maxs[] = {1.2, 0.9, 0.6, 0.5};
  const KORMathIntervalND box(4, mins, maxs);
  for (double height : {0.0, 0.5})
  {
    SCOPED_TRACE(height);
    const double level[] = {radius + height};
    const KORMathPolynomXY z1(0, 0, level);
    KORMathSystemSpecialPoints system(&u, &v, &z1, &x2, &y2, &z2);
    KORMathSetOfPointsND roots(4), special(4);
    ASSERT_EQ(system.Solve(box, roots), 0);
    ASSERT_EQ(roots.GetNumberOfPoints(), 1) << "the one common normal";
    ASSERT_EQ(system.SolveSpecialPoints(box, 1e-9, special), 0);
    ASSERT_EQ(special.GetNumberOfPoints(), height == 0.0 ? 1 : 0);
    const double expected[] = {a, b, 0.0, 0.0};
    for (long j = 0; j < 4; ++j)
      EXPECT_NEAR(roots.GetPoint(0)[j], expected[j], 1e-10) << j;

    // From nearby, Newton lands on the contact; the contact is isolated: no branch.
    double x[] = {a + 0.05, b - 0.04, 0.03, 0.02};
    EXPECT_EQ(system.Locate(box, 1e-9, x), height == 0.0);
    if (height != 0.0)
      continue;
    for (long j = 0; j < 4; ++j)
      EXPECT_NEAR(x[j], expected[j], 1e-12) << j;
    long count = -1;
    double tangents[8];
    EXPECT_EQ(system.EvalTangents(x, count, tangents), 0);
    EXPECT_EQ(count, 0);
    const double away[] = {a, b, 0.3, 0.0};
    EXPECT_EQ(system.EvalTangents(away, count, tangents), 1) << "normals not parallel";
  }
}

// The equal cylinders meet in the ellipses x = +-z, which cross at (0, +-R, 0): u = (pi/2, 0, 0, 0)
// and (-pi/2, 0, pi, 0). Their other common normals, (0, R, 0) to (0, -R, 0), are no contact. The
// branches at (0, R, 0) have the 3D directions (1, 0, +-1): du1 = -1/R, dv1 = +-1, du2 = +-1/R, dv2 = 1.
TEST(KORMathSystemSpecialPointsTest, EqualCylindersTouchWhereTheirEllipsesCrossWithTheirBranchTangents)
{
  const double radius = 2.0, half = 0.5 * KORPI;
  EqualCylinders cylinders(radius);
  const double mins[] = {-2.0, -1.0, -1.0, -1.0};
  const double maxs[] = {2.0, 1.0, 4.0, 1.0};
  const KORMathIntervalND box(4, mins, maxs);
  KORMathSetOfPointsND roots(4), special(4);
  ASSERT_EQ(cylinders.system.Solve(box, roots), 0);
  EXPECT_EQ(roots.GetNumberOfPoints(), 4);
  ASSERT_EQ(cylinders.system.SolveSpecialPoints(box, 1e-9, special), 0);
  ASSERT_EQ(special.GetNumberOfPoints(), 2);
  const double expected[2][4] = {{-half, 0.0, KORPI, 0.0}, {half, 0.0, 0.0, 0.0}};
  for (long k = 0; k < 2; ++k)
    for (long j = 0; j < 4; ++j)
      EXPECT_NEAR(special.GetPoint(k)[j], expected[k][j], 1e-10) << k << " " << j;

  long count = 0;
  double tangents[8];
  ASSERT_EQ(cylinders.system.EvalTangents(expected[1], count, tangents), 0);
  ASSERT_EQ(count, 2);
  for (double sign : {1.0, -1.0})
  {
    const double branch[] = {-1.0 / radius, sign, sign / radius, 1.0};
    EXPECT_NEAR(BestAlignment(tangents, count, branch), 1.0, 1e-12) << sign;
  }
}

// The marching system of the cylinders, singular where their normals are parallel within 0.001
// radian, as the surface intersections decide.
class CylindersWithParallelNormals : public KORTestCylinders
{
public:
  using KORTestCylinders::KORTestCylinders;
  bool IsSingularPoint(const double* x) const override
  {
    const double first[] = {std::cos(x[0]), std::sin(x[0]), 0.0}, second[] = {0.0, std::cos(x[2]), std::sin(x[2])};
    const double cross[] = {first[1] * second[2] - first[2] * second[1], first[2] * second[0] - first[0] * second[2],
                            first[0] * second[1] - first[1] * second[0]};
    return cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2] <= 1e-6;
  }
};

// Registered on the marching system of the same cylinders, the special points give the exact
// crossing and its branches where the marching only comes near it.
TEST(KORMathSystemSpecialPointsTest, TheMarchingStopsExactlyOnTheSpecialPointAndBranchesThere)
{
  const double radius = 2.0, half = 0.5 * KORPI;
  EqualCylinders cylinders(radius);
  CylindersWithParallelNormals marching(radius, radius);
  marching.SetSingularSystem(&cylinders.system);
  const double singular[] = {half, 0.0, 0.0, 0.0};
  const double mins[] = {0.5, -3.0, -2.0, -3.0};
  const double maxs[] = {2.6, 3.0, 2.0, 3.0};
  const KORMathIntervalND box(4, mins, maxs);
  // Along x = z (v1 = v2 = R cos u1, u2 = pi/2 - u1) towards the crossing.
  const double u = half - 0.5;
  const double start[] = {u, radius * std::cos(u), half - u, radius * std::cos(u)};
  const double forward[] = {1.0, 0.0, 0.0, 0.0};
  const KORMathAttrList options(KORMathSingularity);
  KORMathSetOfPointsNDWithVectors track(4);
  ASSERT_EQ(marching.Solve(box, start, forward, track, &options), 32);
  const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
  EXPECT_LT(KORTestDistance(4, last, singular), 1e-12);

  // Near the crossing, where the Jacobian is regular but the normals almost parallel, the branches
  // are those of the crossing.
  const double near[] = {half + 1e-4, 2e-4, -1e-4, 0.0};
  for (const double* x : {last, near})
  {
    long count = 0;
    double tangents[8];
    ASSERT_EQ(marching.EvalSingularTangents(x, count, tangents), 0);
    ASSERT_EQ(count, 2);
    for (double sign : {1.0, -1.0})
    {
      const double branch[] = {-1.0 / radius, sign, sign / radius, 1.0};
      EXPECT_NEAR(BestAlignment(tangents, count, branch), 1.0, 1e-12) << sign;
    }
  }
  marching.SetSingularSystem(nullptr);
}
} // namespace
