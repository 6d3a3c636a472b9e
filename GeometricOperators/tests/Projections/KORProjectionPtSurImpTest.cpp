#include "KORProjectionPtSurImp.h"

#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORMathDirection.h"
#include "KORPointOnSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Every foot through the engine of the surface's kind, the degenerate cases as curves and surfaces,
// the points handed out at the feet, and the limits searched.
TEST(KORProjectionPtSurImp, FeetCurvesAndLimits)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORSurface* cylinder = container.Cylinder(KORPtSurAxisZ(), 2.);
  const KORSweptShapes shapes(container);
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORMathPoint point;
    long points;
    long curves;
    long surfaces;
  };
  const Case cases[] = {
    {"sphere", sphere, {0., 3., 4.}, 2, 0, 0},
    {"sphere, centre", sphere, {0., 0., 0.}, 0, 0, 1},
    {"cylinder, axis", cylinder, {0., 0., 1.}, 0, 1, 0},
    {"revolution", shapes.tube, {1.8, 2.4, 1.}, 2, 0, 0},
  };
  for (const Case& k : cases)
  {
    KORCartesianPoint* point = factory->CreateCartesianPoint(k.point);
    KORProjectionPtSurImp projection(factory, point, k.surface, nullptr);
    EXPECT_EQ(projection.Run(), 0) << k.what;
    EXPECT_EQ(projection.GetNumberOfPoints(), k.points) << k.what;
    EXPECT_EQ(projection.GetNumberOfCurves(), k.curves) << k.what;
    EXPECT_EQ(projection.GetNumberOfSurfaces(), k.surfaces) << k.what;
    while (projection.NextPoint())
    {
      KORMathPoint foot;
      k.surface->EvalPoint(projection.GetParam(), foot);
      KORMathPoint handed;
      projection.GetCartesianPoint()->GetMathPoint(handed);
      EXPECT_LT(handed.DistanceTo(foot), 1e-12) << k.what;
      projection.GetPointOnSurface()->GetMathPoint(handed);
      EXPECT_LT(handed.DistanceTo(foot), 1e-12) << k.what;
      EXPECT_NEAR(projection.GetDistance(), foot.DistanceTo(k.point), 1e-12) << k.what;
    }
  }

  // Searched within the half of the sphere's angles that holds the near foot only.
  KORCartesianPoint* point = factory->CreateCartesianPoint(KORMathPoint(0., 3., 4.));
  KORProjectionPtSurImp limited(factory, point, sphere, nullptr);
  KORSurLimits whole = limited.GetSurfaceLimits();
  double umin, vmin, umax, vmax;
  whole.GetExtremities(umin, vmin, umax, vmax);
  KORSurLimits half;
  half.SetExtremities(umin, vmin, 0.5 * (umin + umax), vmax, sphere->GetParamReference());
  limited.UseLimits(nullptr);
  limited.UseLimits(&half);
  limited.Run();
  ASSERT_EQ(limited.GetNumberOfPoints(), 1);
  ASSERT_TRUE(limited.NextPoint());
  EXPECT_NEAR(limited.GetDistance(), 3., 1e-12);
  KORSurLimits after = limited.GetSurfaceLimits();
  double u0, v0, u1, v1;
  after.GetExtremities(u0, v0, u1, v1);
  EXPECT_EQ(u1, umax);

  // A getter needs a current solution; a second run starts empty (one circle on the axis, not two).
  KORCartesianPoint* onAxis = factory->CreateCartesianPoint(KORMathPoint(0., 0., 1.));
  KORProjectionPtSurImp twice(factory, onAxis, cylinder, nullptr);
  twice.Run();
  twice.Run();
  EXPECT_EQ(twice.GetNumberOfCurves(), 1);
  const KORRaised noCurrent{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetParam"}};
  EXPECT_EQ(KORRaisedBy([&] { twice.GetParam(); }), noCurrent);

  // Along a direction the sphere is met where the line x = 0, y = 1 crosses it: z = +-sqrt(3).
  const KORMathDirection down(0., 0., -1.);
  KORProjectionPtSurImp along(factory, factory->CreateCartesianPoint(KORMathPoint(0., 1., 4.)), sphere, &down);
  along.Run();
  ASSERT_EQ(along.GetNumberOfPoints(), 2);
  while (along.NextPoint())
  {
    KORMathPoint foot;
    sphere->EvalPoint(along.GetParam(), foot);
    EXPECT_LT(foot.DistanceTo(KORMathPoint(0., 1., std::copysign(std::sqrt(3.), foot.GetZ()))), 1e-6);
  }
}
