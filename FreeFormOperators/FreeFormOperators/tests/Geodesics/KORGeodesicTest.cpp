#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeodesic.h"
#include "KORGeodesicPointDirMk2.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORRaisedId.h"
#include "KORSurface.h"
#include "KORGeodesicTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
constexpr double kGeoPi = std::numbers::pi;

struct GeoDeleter
{
  void operator()(KORGeodesic* iGeodesic) const { Remove(iGeodesic); }
};
using GeoPtr = std::unique_ptr<KORGeodesic, GeoDeleter>;

// A right-handed frame turned off the coordinate axes, at iOrigin.
KORMathAxis GeoTiltedAxis(const KORMathPoint& iOrigin)
{
  KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathVector z = x ^ y;
  return KORMathAxis(iOrigin, x, y, z);
}

KORSurParam GeoParamOf(const KORSurface* iSurface, const KORMathPoint& iPoint)
{
  KORSurParam param;
  iSurface->GetParam(iPoint, param);
  return param;
}

double GeoPolylineLength(const std::vector<KORMathPoint>& iPoints)
{
  double length = 0.0;
  for (std::size_t i = 1; i < iPoints.size(); ++i)
    length += iPoints[i].DistanceTo(iPoints[i - 1]);
  return length;
}

struct GeoFinal
{
  KORMathPoint point;
  KORMathVector tangent;
  double length = -1.0;
};

GeoFinal GeoFinalOf(const KORGeodesic& iGeodesic, const KORSurface* iSurface)
{
  GeoFinal final;
  KORSurParam param;
  iGeodesic.GetFinalPoint(param, final.tangent, final.length);
  iSurface->EvalPoint(param, final.point);
  return final;
}

// A cylinder of radius 2 about a tilted axis, heights -3 to 5, the whole turn.
struct GeoCylinder
{
  KORMathAxis axis = GeoTiltedAxis(KORMathPoint(1.0, -2.0, 3.0));
  double radius = 2.0;
  KORSurface* surface = nullptr;

  explicit GeoCylinder(KORGeoFactory* iFactory, const KORMathAxis* iAxis = nullptr)
  {
    if (iAxis)
      axis = *iAxis;
    surface = iFactory->CreateCylinder(axis, radius, -3.0, 5.0, 0.0, 2.0 * kGeoPi);
  }
  KORMathPoint At(double iAngle, double iHeight) const
  {
    return axis.GetOrigin() + radius * (std::cos(iAngle) * KORMathVector(axis.GetFirstDirection()) +
                                        std::sin(iAngle) * KORMathVector(axis.GetSecondDirection())) +
           iHeight * KORMathVector(axis.GetThirdDirection());
  }
  // The unit vector at iAngle that turns with the angle, tilted by iSlope towards the axis.
  KORMathVector Direction(double iAngle, double iSlope) const
  {
    const KORMathVector around = -std::sin(iAngle) * KORMathVector(axis.GetFirstDirection()) +
                                 std::cos(iAngle) * KORMathVector(axis.GetSecondDirection());
    return std::cos(iSlope) * around + std::sin(iSlope) * KORMathVector(axis.GetThirdDirection());
  }
  // Angle (unwrapped near iNear) and height of a point.
  void Locate(const KORMathPoint& iPoint, double iNear, double& oAngle, double& oHeight, double& oDistance) const
  {
    const KORMathVector d = iPoint - axis.GetOrigin();
    const double x = d * KORMathVector(axis.GetFirstDirection()), y = d * KORMathVector(axis.GetSecondDirection());
    oHeight = d * KORMathVector(axis.GetThirdDirection());
    oDistance = std::hypot(x, y);
    oAngle = std::atan2(y, x);
    oAngle += 2.0 * kGeoPi * std::round((iNear - oAngle) / (2.0 * kGeoPi));
  }
};
} // namespace

TEST(KORGeodesic, OnAPlaneTheStraightSegmentOfTheLength)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GeoTiltedAxis(KORMathPoint(4.0, -1.0, 2.0));
  KORPlane* plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), KORMathVector(frame.GetFirstDirection()),
                                                      KORMathVector(frame.GetSecondDirection())));
  const KORMathPoint start = frame.GetOrigin() + 1.5 * KORMathVector(frame.GetFirstDirection());
  KORSurParam param = GeoParamOf(plane, start);
  // Off the plane and of any length: only its tangent part counts.
  KORMathVector direction = 3.0 * KORMathVector(frame.GetFirstDirection()) +
                            4.0 * KORMathVector(frame.GetSecondDirection()) +
                            7.0 * KORMathVector(frame.GetThirdDirection());
  const KORMathVector unit = (0.6 * KORMathVector(frame.GetFirstDirection()) +
                              0.8 * KORMathVector(frame.GetSecondDirection()));
  const double length = 7.5;
  GeoPtr geodesic(CreateGeodesicPointDir(factory, plane, &param, &direction, length, BASIC));
  const GeoFinal final = GeoFinalOf(*geodesic, plane);
  EXPECT_NEAR(final.length, length, 1e-12);
  EXPECT_LT(final.point.DistanceTo(start + length * unit), 1e-9);
  EXPECT_LT(KORGeoTestAngle(final.tangent, unit), 1e-10);
  KORListPtrKORPCurve curves = geodesic->GetGeodesic();
  ASSERT_EQ(curves.Size(), 1);
  EXPECT_TRUE(curves[1]->IsAKindOf("KORPLine"));
  const std::vector<KORMathPoint> points = KORGeoTestSamples(*curves[1]);
  EXPECT_LT(points.front().DistanceTo(start), 1e-9);
  EXPECT_LT(points.back().DistanceTo(start + length * unit), 1e-9);
  for (const KORMathPoint& point : points)
    EXPECT_LT(((point - start) ^ unit).Norm(), 1e-9);

  // A run without new settings keeps the results; shorter than the resolution: no curve.
  geodesic->Run();
  EXPECT_EQ(geodesic->GetGeodesic().Size(), 1);
  GeoPtr tiny(CreateGeodesicPointDir(factory, plane, &param, &direction, 0.5 * container.Resolution(), BASIC));
  EXPECT_EQ(tiny->GetGeodesic().Size(), 0);
  EXPECT_NEAR(GeoFinalOf(*tiny, plane).length, 0.5 * container.Resolution(), 1e-15);
}

TEST(KORGeodesic, OnACylinderAHelixAndAcrossTheSeamTwoPieces)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GeoCylinder cylinder(factory);
  const double slope = 0.35, length = 6.0;
  // Clear of the seam (at angle 0) for the first run; the second starts 0.4 before it.
  for (const double startAngle : {1.0, -0.4})
  {
    const double startHeight = -1.0;
    KORSurParam param = GeoParamOf(cylinder.surface, cylinder.At(startAngle, startHeight));
    KORMathVector direction = cylinder.Direction(startAngle, slope);
    GeoPtr geodesic(CreateGeodesicPointDir(factory, cylinder.surface, &param, &direction, length, ADVANCED));
    geodesic->SetLimits(static_cast<unsigned char>(1));
    geodesic->Run();
    const GeoFinal final = GeoFinalOf(*geodesic, cylinder.surface);
    EXPECT_NEAR(final.length, length, 1e-9);
    const double endAngle = startAngle + length * std::cos(slope) / cylinder.radius;
    const double endHeight = startHeight + length * std::sin(slope);
    EXPECT_LT(final.point.DistanceTo(cylinder.At(endAngle, endHeight)), 1e-6);
    EXPECT_LT(KORGeoTestAngle(final.tangent, cylinder.Direction(endAngle, slope)), 1e-6);

    KORListPtrKORPCurve curves = geodesic->GetGeodesic();
    ASSERT_EQ(curves.Size(), startAngle < 0.0 ? 2 : 1);
    double total = 0.0;
    for (KORPCurve* curve : curves)
    {
      const std::vector<KORMathPoint> points = KORGeoTestSamples(*curve, 400);
      total += GeoPolylineLength(points);
      for (const KORMathPoint& point : points)
      {
        double angle = 0.0, height = 0.0, distance = 0.0;
        cylinder.Locate(point, startAngle + 1.0, angle, height, distance);
        EXPECT_NEAR(distance, cylinder.radius, 1e-9);
        // Angle times radius and height, both linear in the arc length, in the slope's ratio.
        EXPECT_NEAR((angle - startAngle) * cylinder.radius * std::sin(slope) - (height - startHeight) * std::cos(slope),
                    0.0, 1e-6);
      }
    }
    EXPECT_NEAR(total, length, 1e-4);
    if (startAngle > 0.0)
      continue;

    // Without crossing: it stops on the seam, 0.4 of angle further.
    geodesic->SetLimits(static_cast<unsigned char>(0));
    geodesic->Run();
    const GeoFinal stopped = GeoFinalOf(*geodesic, cylinder.surface);
    EXPECT_NEAR(stopped.length, 0.4 * cylinder.radius / std::cos(slope), 1e-7);
    EXPECT_LT(stopped.point.DistanceTo(cylinder.At(0.0, startHeight + stopped.length * std::sin(slope))), 1e-7);
    EXPECT_EQ(geodesic->GetGeodesic().Size(), 1);
  }
}

// Along the seam itself up to the cylinder's end: the pieces that follow add nothing and the crossing
// stops instead of bouncing between the two sides. Starting on the seam heading across still crosses.
TEST(KORGeodesic, SeamCrossingStopsWhenAPieceAddsNothing)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis straight(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                             KORMathVector(0, 0, 1));
  const GeoCylinder cylinder(factory, &straight);
  KORSurLimits limits;
  cylinder.surface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  const bool closedU = cylinder.surface->IsClosedU() != 0;
  ASSERT_TRUE(closedU || cylinder.surface->IsClosedV() != 0);
  // On the low side of the seam, half way along the axis.
  KORSurParam onSeam;
  if (closedU)
    cylinder.surface->CreateParam(u0, 0.5 * (v0 + v1), onSeam);
  else
    cylinder.surface->CreateParam(0.5 * (u0 + u1), v0, onSeam);
  const KORMathPoint start = cylinder.surface->EvalPoint(onSeam);
  ASSERT_LT(start.DistanceTo(cylinder.At(0.0, start.GetZ())), 1e-12);
  KORMathVector axial(0, 0, 1);
  GeoPtr along(CreateGeodesicPointDir(factory, cylinder.surface, &onSeam, &axial, 20.0, ADVANCED));
  along->SetLimits(static_cast<unsigned char>(1));
  along->Run();
  const GeoFinal end = GeoFinalOf(*along, cylinder.surface);
  EXPECT_NEAR(end.length, 5.0 - start.GetZ(), 1e-9);
  EXPECT_LT(end.point.DistanceTo(cylinder.At(0.0, 5.0)), 1e-9);
  EXPECT_EQ(along->GetGeodesic().Size(), 1);

  // Heading across from the seam, either way round.
  for (const double slope : {0.3, kGeoPi - 0.3})
  {
    KORMathVector across = cylinder.Direction(0.0, slope);
    GeoPtr crossing(CreateGeodesicPointDir(factory, cylinder.surface, &onSeam, &across, 3.0, ADVANCED));
    crossing->SetLimits(static_cast<unsigned char>(1));
    crossing->Run();
    const GeoFinal final = GeoFinalOf(*crossing, cylinder.surface);
    EXPECT_NEAR(final.length, 3.0, 1e-9);
    const double turn = 3.0 * std::cos(slope) / cylinder.radius;
    EXPECT_LT(final.point.DistanceTo(cylinder.At(turn, start.GetZ() + 3.0 * std::sin(slope))), 1e-6);
  }
}

TEST(KORGeodesic, OnASphereAGreatCircle)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis = GeoTiltedAxis(KORMathPoint(-2.0, 1.0, 0.5));
  const double radius = 3.0;
  KORSurface* sphere = factory->CreateSphere(axis, radius);
  const KORMathVector x(axis.GetFirstDirection()), z(axis.GetThirdDirection());
  // Opposite the first direction (clear of the seam) and low in latitude (clear of the poles).
  const double latitude = 0.2;
  const KORMathVector out = std::cos(latitude) * -x + std::sin(latitude) * z;
  const KORMathPoint start = axis.GetOrigin() + radius * out;
  KORSurParam param = GeoParamOf(sphere, start);
  const KORMathVector east = z ^ out, north = out ^ east;
  for (const double heading : {0.35, -0.5})
  {
    KORMathVector direction = std::cos(heading) * east / east.Norm() + std::sin(heading) * north / north.Norm();
    const double length = 1.1 * radius;
    GeoPtr geodesic(CreateGeodesicPointDir(factory, sphere, &param, &direction, length, BASIC));
    const GeoFinal final = GeoFinalOf(*geodesic, sphere);
    EXPECT_NEAR(final.length, length, 1e-9);
    EXPECT_NEAR(KORGeoTestAngle(start - axis.GetOrigin(), final.point - axis.GetOrigin()), length / radius, 1e-7);
    // The plane of the centre, the start and the direction.
    KORMathVector normal = out ^ direction;
    normal.Normalize();
    EXPECT_NEAR(final.tangent * normal, 0.0, 1e-7);
    KORListPtrKORPCurve curves = geodesic->GetGeodesic();
    ASSERT_EQ(curves.Size(), 1);
    for (const KORMathPoint& point : KORGeoTestSamples(*curves[1], 300))
    {
      EXPECT_NEAR((point - axis.GetOrigin()) * normal, 0.0, 1e-6);
      EXPECT_NEAR(point.DistanceTo(axis.GetOrigin()), radius, 1e-9);
    }
  }
}

TEST(KORGeodesic, CurvesSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GeoCylinder cylinder(factory);
  cylinder.surface->SetMode(KORTOVMode(1));
  KORSurParam param = GeoParamOf(cylinder.surface, cylinder.At(-0.4, 0.0));
  KORMathVector direction = cylinder.Direction(-0.4, 0.2);
  GeoPtr geodesic(CreateGeodesicPointDir(factory, cylinder.surface, &param, &direction, 4.0, ADVANCED));
  geodesic->SetLimits(static_cast<unsigned char>(1));
  geodesic->Run();
  KORListPtrKORPCurve curves = geodesic->GetGeodesic();
  ASSERT_EQ(curves.Size(), 2);
  for (KORPCurve* curve : curves)
    curve->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORPCurve* written : curves)
  {
    auto* read = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(written->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    const std::vector<KORMathPoint> before = KORGeoTestSamples(*written), after = KORGeoTestSamples(*read);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_LT(before[i].DistanceTo(after[i]), 1e-12);
  }
  KORCloseTOVContainer(reloaded);
}

TEST(KORGeodesic, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane();
  KORSurParam param = GeoParamOf(plane, KORMathPoint(0.5, 0.5, 0.0));
  KORMathVector direction(1.0, 0.0, 0.0), zero(0.0, 0.0, 0.0), normal(plane->EvalNormal(param));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORMathVector notANumber(nan, 0.0, 1.0);
  KORSurParam nanParam;
  plane->CreateParam(nan, 0.0, nanParam);
  struct Case
  {
    KORGeoFactory* factory;
    KORSurface* surface;
    KORSurParam* start;
    KORMathVector* direction;
    double length;
    const char* missing;
    unsigned int id;
  };
  const Case cases[] = {
    {factory, nullptr, &param, &direction, 1.0, "KORSurface", 0x20003},
    {factory, plane, nullptr, &direction, 1.0, "KORSurParam", 0x20003},
    {factory, plane, &param, nullptr, 1.0, "KORMathVector", 0x20003},
    {nullptr, plane, &param, &direction, 1.0, "KORGeoFactory", 0x20003},
    // The first missing type is named, in the order of the list.
    {nullptr, nullptr, nullptr, nullptr, 1.0, "KORSurface", 0x20003},
    {factory, plane, &param, &zero, 1.0, nullptr, 0x20008},
    {factory, plane, &param, &normal, 1.0, nullptr, 0x20008},
    {factory, plane, &param, &notANumber, 1.0, nullptr, 0x20008},
    {factory, plane, &nanParam, &direction, 1.0, nullptr, 0x20008},
    {factory, plane, &param, &direction, nan, nullptr, 0x20008},
    {factory, plane, &param, &direction, -1.0, nullptr, 0x20008},
  };
  for (const Case& c : cases)
  {
    std::string text;
    const unsigned int id = KORRaisedId<KORFrFOpeInputError>([&] {
      try
      {
        CreateGeodesicPointDir(c.factory, c.surface, c.start, c.direction, c.length, BASIC);
      }
      catch (const KORFrFOpeInputError& error)
      {
        text = error.GetNLSDiagnostic();
        throw;
      }
    });
    EXPECT_EQ(id, c.id);
    if (c.missing)
    {
      EXPECT_NE(text.find(c.missing), std::string::npos) << text;
    }
  }
  KORGeodesic* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// From a pole of a sphere the equations have no metric to work with: the integration fails, adds no
// piece and leaves the final point's outputs alone.
TEST(KORGeodesic, AFailedIntegrationAddsNoPiece)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis(KORMathPoint(1, 2, 3), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                         KORMathVector(0, 0, 1));
  KORSurface* sphere = factory->CreateSphere(axis, 2.0);
  KORSurParam pole = GeoParamOf(sphere, KORMathPoint(1, 2, 5));
  KORMathVector direction(1, 1, 0);
  GeoPtr geodesic(CreateGeodesicPointDir(factory, sphere, &pole, &direction, 1.0, BASIC));
  EXPECT_NE(static_cast<KORGeodesicPointDirMk2*>(geodesic.get())->GetDiagnostic(), 0);
  EXPECT_EQ(geodesic->GetGeodesic().Size(), 0);
  KORSurParam param;
  sphere->CreateParam(0.25, 0.5, param);
  KORMathVector tangent(7, 8, 9);
  double length = -3.0;
  geodesic->GetFinalPoint(param, tangent, length);
  EXPECT_EQ(param.GetParamU(), 0.25);
  EXPECT_EQ(param.GetParamV(), 0.5);
  EXPECT_EQ(tangent, KORMathVector(7, 8, 9));
  EXPECT_EQ(length, -3.0);
}

// However long, a geodesic on a bounded plane runs straight to the border and stops there, as a
// shorter one does: the length only bounds the march.
TEST(KORGeodesic, OnAPlaneAnyLengthStopsAtTheBorder)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = GeoTiltedAxis(KORMathPoint(40.0, -10.0, 25.0));
  KORPlane* plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), KORMathVector(frame.GetFirstDirection()),
                                                      KORMathVector(frame.GetSecondDirection())));
  KORSurLimits limits;
  plane->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  const KORMathVector i(frame.GetFirstDirection()), j(frame.GetSecondDirection());
  const KORMathPoint start = frame.GetOrigin() + 1234.5 * i - 678.25 * j;
  KORSurParam param = GeoParamOf(plane, start);
  for (const double angle : {0.3, 2.0, -1.2})
  {
    const KORMathVector unit = std::cos(angle) * i + std::sin(angle) * j;
    // Where the straight line leaves the domain, in the plane's own (u, v).
    const KORSurParam far = GeoParamOf(plane, start + unit);
    const double du = far.GetParamU() - param.GetParamU(), dv = far.GetParamV() - param.GetParamV();
    const double toU = du > 0 ? (u1 - param.GetParamU()) / du : (u0 - param.GetParamU()) / du;
    const double toV = dv > 0 ? (v1 - param.GetParamV()) / dv : (v0 - param.GetParamV()) / dv;
    const double border = std::min(toU, toV);
    ASSERT_GT(border, 1e5);
    for (const double length : {1e5, 1e7, 1e10, 1e16, 1e17, 1e18, 1e20, 1e100, 1e300})
    {
      SCOPED_TRACE(testing::Message() << "angle " << angle << ", length " << length);
      KORMathVector direction = unit;
      GeoPtr geodesic(CreateGeodesicPointDir(factory, plane, &param, &direction, length, BASIC));
      EXPECT_EQ(static_cast<KORGeodesicPointDirMk2*>(geodesic.get())->GetDiagnostic(), 0);
      const double expected = std::min(length, border);
      const GeoFinal final = GeoFinalOf(*geodesic, plane);
      EXPECT_NEAR(final.length, expected, 1e-9 * expected);
      EXPECT_LT(final.point.DistanceTo(start + expected * unit), 1e-9 * expected);
      EXPECT_LT(KORGeoTestAngle(final.tangent, unit), 1e-9);
      EXPECT_EQ(geodesic->GetGeodesic().Size(), 1);
    }
  }
}

// Round a cylinder across its seam a geodesic never meets a border: an endless length gives up after a
// bounded march and says so, keeping the turns it made.
TEST(KORGeodesic, AnEndlessTurnAcrossTheSeamGivesUp)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const GeoCylinder cylinder(factory);
  KORSurParam start = GeoParamOf(cylinder.surface, cylinder.At(0.4, 1.0));
  KORMathVector around = cylinder.Direction(0.4, 0.0);
  GeoPtr geodesic(CreateGeodesicPointDir(factory, cylinder.surface, &start, &around, 1e300, ADVANCED));
  geodesic->SetLimits(static_cast<unsigned char>(1));
  geodesic->Run();
  EXPECT_EQ(static_cast<KORGeodesicPointDirMk2*>(geodesic.get())->GetDiagnostic(), 4);
  const GeoFinal final = GeoFinalOf(*geodesic, cylinder.surface);
  EXPECT_GT(final.length, 2.0 * kGeoPi * cylinder.radius);
  EXPECT_LT(final.length, 1e300);
  double angle = 0.0, height = 0.0, distance = 0.0;
  cylinder.Locate(final.point, 0.0, angle, height, distance);
  EXPECT_NEAR(height, 1.0, 1e-6);
  EXPECT_NEAR(distance, cylinder.radius, 1e-9);
}
