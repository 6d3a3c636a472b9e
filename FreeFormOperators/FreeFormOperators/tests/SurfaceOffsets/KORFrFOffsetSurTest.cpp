#include "KORFrFOffsetSur.h"

#include "KORFrFOpeInputError.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSphere.h"
#include "KORSurfaceOffsetsTestKit.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
struct FrFOffsetTestRemover
{
  void operator()(KORFrFOffsetSur* iOperator) const { Remove(iOperator); }
};
using FrFOffsetTestPtr = std::unique_ptr<KORFrFOffsetSur, FrFOffsetTestRemover>;

// A plane of the tilted frame limited to [-1, 3] x [0.5, 2.5].
KORPlane* FrFOffsetTestPlane(KORGeoFactory* iFactory)
{
  const KORSurfaceOffsetsFrame frame;
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(frame.origin, frame.a, frame.b));
  KORSurLimits limits;
  plane->GetLimits(limits);
  limits.SetExtremities(-1.0, 0.5, 3.0, 2.5, limits.GetReference());
  plane->SetLimits(limits);
  return plane;
}

// The signed height of a point over the frame's plane.
double FrFOffsetTestHeight(const KORMathPoint& iPoint)
{
  const KORSurfaceOffsetsFrame frame;
  return (iPoint - frame.origin) * frame.c;
}

long FrFOffsetTestDegree(const KORNurbsSurface* iSurface, int iDir)
{
  return iDir == 0 ? iSurface->GetKnotVectorU()->GetDegree() : iSurface->GetKnotVectorV()->GetDegree();
}
} // namespace

// A plane offset by a constant is the plane moved along its normal: degree 1 x 1 on one span over the
// plane's limits, no deviation.
TEST(KORFrFOffsetSur, PlaneWithAConstantOffsetIsTheMovedPlane)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = FrFOffsetTestPlane(factory);
  const FrFOffsetTestPtr offset(CreateFrFOffsetSur(factory, plane, 0.75, 1e-6, BASIC));
  const KORNurbsSurface* result = offset->GetOffsetSurface();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(FrFOffsetTestDegree(result, 0), 1);
  EXPECT_EQ(FrFOffsetTestDegree(result, 1), 1);
  EXPECT_EQ(result->GetKnotVectorU()->GetNumberOfKnots(), 2);
  EXPECT_LE(offset->GetOffsetDeviation(), 1e-12);
  for (const double ru : {0.0, 0.25, 1.0})
    for (const double rv : {0.0, 0.7, 1.0})
    {
      const KORMathPoint image = KORSurfaceOffsetsPointAt(result, ru, rv);
      const KORMathPoint under = KORSurfaceOffsetsPointAt(plane, ru, rv);
      EXPECT_NEAR(image.DistanceTo(under + 0.75 * KORSurfaceOffsetsFrame().c), 0.0, 1e-12);
    }
}

// The law interpolates the corner values: 1, 2, 3, 4 at (umin, vmin), (umax, vmin), (umin, vmax),
// (umax, vmax) give 2.5 at the middle, on a plane exactly.
TEST(KORFrFOffsetSur, CornerValuesGiveTheBilinearLaw)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = FrFOffsetTestPlane(factory);
  const double corners[4] = {1.0, 2.0, 3.0, 4.0};
  const FrFOffsetTestPtr offset(CreateFrFOffsetSur(factory, plane, corners, 1e-6, BASIC));
  const KORNurbsSurface* result = offset->GetOffsetSurface();
  ASSERT_NE(result, nullptr);
  struct Case
  {
    double ru, rv, height;
  };
  const Case cases[] = {{0, 0, 1.0}, {1, 0, 2.0}, {0, 1, 3.0}, {1, 1, 4.0}, {0.5, 0.5, 2.5}, {0.25, 0.5, 2.25}};
  for (const Case& c : cases)
    EXPECT_NEAR(FrFOffsetTestHeight(KORSurfaceOffsetsPointAt(result, c.ru, c.rv)), c.height, 1e-9);
  // New corner values on the same samples.
  const double flat[4] = {-0.5, -0.5, -0.5, -0.5};
  offset->SetOffsetValues(flat);
  offset->Run();
  EXPECT_NE(offset->GetOffsetSurface(), result);
  EXPECT_NEAR(FrFOffsetTestHeight(KORSurfaceOffsetsPointAt(offset->GetOffsetSurface(), 0.5, 0.5)), -0.5, 1e-9);
}

// A sphere patch reaching its pole, offset by d, lies at R + d from the centre within the tolerance; on
// the whole sphere, beyond what degree 11 can reach, the deviation reported still bounds the error.
TEST(KORFrFOffsetSur, SphereOffsetLiesAtTheGrownRadius)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSurfaceOffsetsFrame frame;
  KORSurface* whole = factory->CreateSphere(KORMathAxis(frame.origin, frame.a, frame.b, frame.c), 2.0);
  KORSurface* cap = factory->CreateSphere(KORMathAxis(frame.origin, frame.a, frame.b, frame.c), 2.0);
  KORSurLimits limits;
  cap->GetLimits(limits);
  limits.SetExtremities(0.3, std::numbers::pi / 6, 0.3 + std::numbers::pi / 2, std::numbers::pi / 2, limits.GetReference());
  cap->SetLimits(limits);
  const double tolerance = 1e-3;
  struct Case
  {
    KORSurface* sphere;
    double d;
    bool reachable;
  };
  const Case cases[] = {{cap, 0.5, true}, {cap, -0.8, true}, {whole, 0.5, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.d);
    const FrFOffsetTestPtr offset(CreateFrFOffsetSur(factory, c.sphere, c.d, tolerance, BASIC));
    const KORNurbsSurface* result = offset->GetOffsetSurface();
    ASSERT_NE(result, nullptr);
    const double reported = offset->GetOffsetDeviation();
    if (c.reachable)
    {
      EXPECT_LE(reported, tolerance);
    }
    double worst = 0.0;
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
        worst = std::max(worst, std::fabs(KORSurfaceOffsetsPointAt(result, i / 20.0, j / 20.0).DistanceTo(frame.origin) -
                                          (2.0 + c.d)));
    EXPECT_LE(worst, c.reachable ? tolerance : 1.5 * reported);
  }
}

// A cylinder starts at degree 1 along its rulings, and keeps it when the first pass meets the tolerance;
// across its seam the offset is the cylinder of radius R + d.
TEST(KORFrFOffsetSur, CylinderStaysStraightAlongItsRulings)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSurfaceOffsetsFrame frame;
  for (const double angle : {1.5, 5.0})
  {
    SCOPED_TRACE(angle);
    KORSurface* cylinder = KORSurfaceOffsetsCylinder(factory, frame, angle);
    const FrFOffsetTestPtr offset(CreateFrFOffsetSur(factory, cylinder, 0.6, 1e-3, BASIC));
    const KORNurbsSurface* result = offset->GetOffsetSurface();
    ASSERT_NE(result, nullptr);
    if (angle < 2.0)
    {
      EXPECT_EQ(FrFOffsetTestDegree(result, 1), 1);
    }
    EXPECT_LE(offset->GetOffsetDeviation(), 1e-3);
    double worst = 0.0;
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
        worst = std::max(worst, std::fabs(KORSurfaceOffsetsAxisDistance(
                                            frame, KORSurfaceOffsetsPointAt(result, i / 20.0, j / 20.0)) - 2.6));
    EXPECT_LE(worst, 1e-3);
  }
}

// A NURBS input keeps its knots on request, else gets one span per direction; either way the result
// lies at the distance from the base. Degrees stop at the maximum when the tolerance is out of reach,
// and the deviation then says so.
TEST(KORFrFOffsetSur, KnotsKeptOnRequestAndDegreesCappedByTheMaximum)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = KORSurfaceOffsetsGraph(factory, KORSurfaceOffsetsFrame(), 4, 3, 4.0, 3.0,
                                                 [](const double* iU, const double* iV)
                                                 { return 0.2 * std::sin(iU[1]) * std::cos(0.8 * iV[0]); });
  // One polynomial span follows the piecewise base less closely: it gets a looser tolerance.
  for (const long keep : {1L, 0L})
  {
    SCOPED_TRACE(keep);
    const double tolerance = keep ? 1e-3 : 5e-3;
    const FrFOffsetTestPtr offset(CreateFrFOffsetSur(factory, base, 0.3, tolerance, keep, BASIC));
    const KORNurbsSurface* result = offset->GetOffsetSurface();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetKnotVectorU()->GetNumberOfKnots(), keep ? 5 : 2);
    EXPECT_EQ(result->GetKnotVectorV()->GetNumberOfKnots(), keep ? 4 : 2);
    EXPECT_LE(offset->GetOffsetDeviation(), tolerance);
    EXPECT_LE(KORSurfaceOffsetsWorstGap(factory, result, base, 0.3, 20), tolerance);
  }
  const FrFOffsetTestPtr capped(CreateFrFOffsetSur(factory, base, 0.3, 1e-12, 0L, ADVANCED));
  capped->SetMaxDegrees(4, 3);
  capped->Run();
  EXPECT_EQ(FrFOffsetTestDegree(capped->GetOffsetSurface(), 0), 4);
  EXPECT_EQ(FrFOffsetTestDegree(capped->GetOffsetSurface(), 1), 3);
  EXPECT_GT(capped->GetOffsetDeviation(), 1e-12);
  // Degrees above 15 count as 15, and the samples are made again for them.
  capped->SetMaxDegrees(20, 20);
  capped->SetOffsetTolerance(1e-3);
  capped->Run();
  EXPECT_LE(FrFOffsetTestDegree(capped->GetOffsetSurface(), 0), 15);
  EXPECT_LE(capped->GetOffsetDeviation(), 1e-3);
  // A maximum below 1 counts as 1: the result is still a fit, not placeholder poles.
  capped->SetMaxDegrees(0, -3);
  capped->Run();
  EXPECT_EQ(FrFOffsetTestDegree(capped->GetOffsetSurface(), 0), 1);
  EXPECT_LT(capped->GetOffsetDeviation(), 1.0);
}

TEST(KORFrFOffsetSur, ResultSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSurfaceOffsetsFrame frame;
  KORSurface* sphere = factory->CreateSphere(KORMathAxis(frame.origin, frame.a, frame.b, frame.c), 2.0);
  FrFOffsetTestPtr offset(CreateFrFOffsetSur(factory, sphere, 0.5, 1e-3, BASIC));
  const KORNurbsSurface* result = offset->GetOffsetSurface();
  offset.reset();
  KORSurfaceOffsetsExpectReloaded(factory, {result});
}

// Bad input raises before anything is made.
TEST(KORFrFOffsetSur, BadInputRaisesTheInputErrors)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = FrFOffsetTestPlane(factory);
  KORPlane* flat = FrFOffsetTestPlane(factory);
  KORSurLimits limits;
  flat->GetLimits(limits);
  limits.SetExtremities(1.0, 0.5, 1.0, 2.5, limits.GetReference());
  flat->SetLimits(limits);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double badCorners[4] = {1.0, nan, 1.0, 1.0};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(nullptr, plane, 1.0, 1e-3, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(factory, nullptr, 1.0, 1e-3, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(factory, plane, nan, 1e-3, BASIC); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(factory, plane, 1.0, nan, 1L, BASIC); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(factory, plane, badCorners, 1e-3, BASIC); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(factory, flat, 1.0, 1e-3, BASIC); }), 0x20010u);
  KORNurbsSurface* point = KORSurfaceOffsetsCollapsed(factory, KORSurfaceOffsetsFrame());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateFrFOffsetSur(factory, point, 1.0, 1e-3, BASIC); }), 0x20010u);
}
