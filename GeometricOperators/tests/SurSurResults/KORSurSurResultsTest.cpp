#include "KORSurSurResultList.h"
#include "KORSurSurResultPoint.h"

#include "KORCartesianPoint.h"
#include "KORPointOnSurface.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
KORMathPoint SurfacePointAt(const KORSurface* iSurface, const KORSurParam& iParam)
{
  KORMathPoint point;
  iSurface->EvalPoint(iParam, point);
  return point;
}

KORMathPoint PositionOfPoint(const KORPoint* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}

void ExpectSamePoint(const KORMathPoint& iActual, const KORMathPoint& iExpected)
{
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), 1e-12);
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), 1e-12);
  EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), 1e-12);
}

// A plane z = 0 and a parallel one at z = 2 seen from the same origin: the same (u, v) lies 2 apart in z.
struct ParallelPlanesPair
{
  KOROperatorTestContainer container;
  KORSurface* lower = container.PlaneZ0();
  KORSurface* upper = container.Plane(KORMathPoint(0., 0., 2.), KORMathVector(0., 0., 1.));
};
} // namespace

TEST(KORSurSurResultPoint, KeepsWhatItWasGivenAndStartsUntreatedWithANullTangent)
{
  ParallelPlanesPair planes;
  const double point[4] = {0.5, -1.5, 3., 4.};
  KORSurSurResultPoint record(planes.container.Factory(), planes.lower, planes.upper, point, 7);

  double stored[4];
  double tangent[4] = {1., 1., 1., 1.};
  record.GetImplicitSystemStartPoint(stored, tangent);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(stored[i], point[i]);
    EXPECT_EQ(tangent[i], 0.);
  }
  EXPECT_EQ(record.GetPointType(), 7);
  EXPECT_EQ(record.GetTreatedType(), 0);
  EXPECT_EQ(record.GetEntropy(), 0.);

  const double newTangent[4] = {0.1, 0.2, 0.3, 0.4};
  record.SetTangent(newTangent);
  record.SetTreatedType(2);
  record.SetEntropy(3.);
  record.SetPointType(1);
  record.GetTangent(tangent);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(tangent[i], newTangent[i]);
  EXPECT_EQ(record.GetTreatedType(), 2);
  EXPECT_EQ(record.GetEntropy(), 3.);
  EXPECT_EQ(record.GetPointType(), 1);

  // Each parameter is the surface's own at its two coordinates.
  KORSurParam onLower;
  KORSurParam onUpper;
  record.GetSurParam(onLower, onUpper);
  ExpectSamePoint(SurfacePointAt(planes.lower, onLower), SurfacePointAt(planes.lower, planes.lower->CreateParam(0.5, -1.5)));
  ExpectSamePoint(SurfacePointAt(planes.upper, onUpper), SurfacePointAt(planes.upper, planes.upper->CreateParam(3., 4.)));
}

TEST(KORSurSurResultPoint, PointGeometryIsTheMiddleMadeOnceAndOutlivesTheRecordThroughSaveAndLoad)
{
  ParallelPlanesPair planes;
  KORSurface* other = planes.container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  // Equal parameters on the two parallel planes: the middle is 1 above the lower point.
  const double point[4] = {0.25, 0.75, 0.25, 0.75};
  auto record = std::make_unique<KORSurSurResultPoint>(planes.container.Factory(), planes.lower, planes.upper, point, 0);

  KORMathPoint middle;
  record->GetMathPoint(middle);
  const KORMathPoint onLower = SurfacePointAt(planes.lower, planes.lower->CreateParam(0.25, 0.75));
  ExpectSamePoint(middle, onLower + KORMathVector(0., 0., 1.));

  KORCartesianPoint* cartesian = record->GetCartesianPoint();
  ASSERT_NE(cartesian, nullptr);
  EXPECT_EQ(record->GetCartesianPoint(), cartesian);
  ExpectSamePoint(PositionOfPoint(cartesian), middle);

  KORPointOnSurface* first = record->GetPointOnSurface(planes.lower);
  KORPointOnSurface* second = record->GetPointOnSurface(planes.upper);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetSurface(), planes.lower);
  EXPECT_EQ(second->GetSurface(), planes.upper);
  EXPECT_EQ(record->GetPointOnSurface(planes.lower), first);
  // Any surface but the first means the second.
  EXPECT_EQ(record->GetPointOnSurface(other), second);
  ExpectSamePoint(PositionOfPoint(first), onLower);
  ExpectSamePoint(PositionOfPoint(second), onLower + KORMathVector(0., 0., 2.));

  record.reset();
  KORReloadedContainer reloaded(planes.container.Factory());
  const auto* cartesianBack = reloaded.Find<KORCartesianPoint>(cartesian);
  const auto* secondBack = reloaded.Find<KORPointOnSurface>(second);
  ASSERT_NE(cartesianBack, nullptr);
  ASSERT_NE(secondBack, nullptr);
  ExpectSamePoint(PositionOfPoint(cartesianBack), middle);
  ExpectSamePoint(PositionOfPoint(secondBack), onLower + KORMathVector(0., 0., 2.));
}

TEST(KORSurSurResultList, GrowsByTwiceItsCapacityPlusOneAndOwnsWhatItStores)
{
  ParallelPlanesPair planes;
  KORSurSurResultList<KORSurSurResultPoint> points("NextPoint");
  const long expectedCapacities[] = {1, 3, 3, 7, 7, 7, 7, 15};
  for (long i = 0; i < 8; ++i)
  {
    const double point[4] = {double(i), 0., 0., 0.};
    points.Store(new KORSurSurResultPoint(planes.container.Factory(), planes.lower, planes.upper, point, i));
    EXPECT_EQ(points.GetCount(), i + 1);
    EXPECT_EQ(points.GetCapacity(), expectedCapacities[i]) << "after " << i + 1 << " stored";
  }
  // Storage order is iteration order.
  points.Beginning();
  for (long i = 0; i < 8; ++i)
  {
    ASSERT_TRUE(points.Next());
    EXPECT_EQ(points.Current("GetSurParam")->GetPointType(), i);
  }
  points.Clear();
  EXPECT_EQ(points.GetCount(), 0);
  EXPECT_EQ(points.GetCapacity(), 0);
}

TEST(KORSurSurResultList, GettersWithoutACurrentResultRaiseInvalidGetUse)
{
  ParallelPlanesPair planes;
  KORSurSurResultList<KORSurSurResultPoint> points("NextPoint");
  const KORRaised invalidGetUse{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetSurParam"}};
  const auto getSurParam = [&] { points.Current("GetSurParam"); };

  // Empty: no Next answers true, and the getter fails before and after.
  EXPECT_EQ(KORRaisedBy(getSurParam), invalidGetUse);
  points.Beginning();
  EXPECT_FALSE(points.Next());
  EXPECT_EQ(KORRaisedBy(getSurParam), invalidGetUse);

  const double point[4] = {1., 2., 3., 4.};
  points.Store(new KORSurSurResultPoint(planes.container.Factory(), planes.lower, planes.upper, point, 0));
  points.Beginning();
  EXPECT_EQ(KORRaisedBy(getSurParam), invalidGetUse) << "before the first Next";
  ASSERT_TRUE(points.Next());
  EXPECT_EQ(KORRaisedBy(getSurParam), KORRaised{});
  EXPECT_FALSE(points.Next());
  EXPECT_FALSE(points.Next());
  EXPECT_EQ(KORRaisedBy(getSurParam), invalidGetUse) << "after the last Next";
  // Clearing forgets the cursor.
  points.Beginning();
  ASSERT_TRUE(points.Next());
  points.Clear();
  EXPECT_EQ(KORRaisedBy(getSurParam), invalidGetUse);
}
