#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateIntersection.h"
#include "KORIntersectionTriSur.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The three-surface intersection on spheres polishes its points on the offset-point system with no
// offsets: both points common to the three spheres, each on all three.
TEST(KORSystem6x6s, ThreeSpheresMeetAtTwoPoints)
{
  KOROperatorTestContainer container;
  const KORMathPoint centres[3] = {KORMathPoint(0., 0., 0.), KORMathPoint(2., 0., 0.), KORMathPoint(0., 2., 0.)};
  KORSurface* spheres[3];
  for (int i = 0; i < 3; ++i)
    spheres[i] = container.Sphere(centres[i], 2.);
  // x = 1, y = 1 and z = +-sqrt(2).
  const std::unique_ptr<KORIntersectionTriSur, void (*)(KORIntersectionTriSur*)> intersection(
    CreateIntersectionTriSur(container.Factory(), spheres[0], spheres[1], spheres[2], BASIC),
    [](KORIntersectionTriSur* iOperator) { Remove(iOperator); });
  ASSERT_EQ(intersection->GetNumberOfPoints(), 2);
  double heights = 0.;
  while (intersection->NextPoint())
  {
    KORSurParam params[3];
    intersection->GetSurParam(params[0], params[1], params[2]);
    const KORMathPoint first = KORSurfacePointAt(*spheres[0], params[0]);
    EXPECT_NEAR(first.GetX(), 1., 1e-9);
    EXPECT_NEAR(first.GetY(), 1., 1e-9);
    EXPECT_NEAR(std::fabs(first.GetZ()), std::sqrt(2.), 1e-9);
    heights += first.GetZ();
    for (int i = 1; i < 3; ++i)
      EXPECT_LT(KORSurfacePointAt(*spheres[i], params[i]).DistanceTo(first), 1e-9);
  }
  EXPECT_NEAR(heights, 0., 1e-9);
}
