#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORConnectStartHomotopy.h"
#include "Connect/KORConnectTestDoubles.h"
#include "KORChamferTool.h"
#include "KORConstantFilletTool.h"
#include "KORGeoFactory.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPLine.h"
#include "KORSphere.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A p-line on a surface from the parameter of a point, a little way along, and its start.
KORPCurve* HomotopyPCurveAt(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathPoint& iPoint,
                            KORCrvParam& oStart)
{
  KORSurParam at;
  iSurface->GetParam(iPoint, at);
  KORSurParam along;
  iSurface->CreateParam(at.GetParamU() + 0.01, at.GetParamV() + 0.01, along);
  KORPCurve* pcurve = iFactory->CreatePLine(at, along, iSurface);
  pcurve->GetStartLimit(oStart);
  return pcurve;
}

KORMathPoint HomotopyContact(const KORConnectStartHomotopy& iHomotopy, KORSurface* iSurface)
{
  return KORPointAt(*iSurface, iHomotopy.GetSurfaceParam(iSurface));
}
} // namespace

TEST(KORConnectStartHomotopyTest, BetweenTwoPlanesTheStartLiesAtTheRadiusFromTheEdge)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  const KORMathPoint edge(0., 0.7, 0.);
  KORCrvParam p1;
  KORCrvParam p2;
  KORPCurve* pcurve1 = HomotopyPCurveAt(factory, floor, edge, p1);
  KORPCurve* pcurve2 = HomotopyPCurveAt(factory, wall, edge, p2);
  for (double radius : {0.25, 2.0})
  {
    const KORConstantFilletTool tool(radius);
    const KORConnectStartHomotopy homotopy(factory, pcurve1, p1, 1, pcurve2, p2, 1, &tool, BASIC, nullptr,
                                           &KORTestToolKit());
    ASSERT_EQ(homotopy.GetDiagnostic(), 1);
    EXPECT_LT(HomotopyContact(homotopy, floor).DistanceTo(KORMathPoint(radius, 0.7, 0.)), 1e-6);
    EXPECT_LT(HomotopyContact(homotopy, wall).DistanceTo(KORMathPoint(0., 0.7, radius)), 1e-6);
    double start[4];
    homotopy.GetStartPoint(start);
    EXPECT_EQ(start[0], homotopy.GetSurfaceParam(floor).GetParamU());
  }
}

TEST(KORConnectStartHomotopyTest, BetweenAPlaneAndASphereTheBallTouchesBothAtTheEdgeAzimuth)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double rho = 2.0;
  const double c = 1.0;
  const double radius = 0.5;
  KORPlane* floor = container.PlaneZ0();
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., c), rho);
  const KORMathPoint edge(std::sqrt(rho * rho - c * c), 0., 0.);
  KORSurParam onSphere;
  sphere->GetParam(edge, onSphere);
  const long outward = (KORMathVector(KORSurfaceNormalAt(*sphere, onSphere)) * (edge - KORMathPoint(0., 0., c))) > 0. ? 1 : -1;
  KORCrvParam p1;
  KORCrvParam p2;
  KORPCurve* pcurve1 = HomotopyPCurveAt(factory, floor, edge, p1);
  KORPCurve* pcurve2 = HomotopyPCurveAt(factory, sphere, edge, p2);
  const KORConstantFilletTool tool(radius);
  const KORConnectStartHomotopy homotopy(factory, pcurve1, p1, 1, pcurve2, p2, outward, &tool, BASIC, nullptr,
                                         &KORTestToolKit());
  ASSERT_EQ(homotopy.GetDiagnostic(), 1);
  // The ball at height R, at rho + R from the sphere's centre.
  const double d = std::sqrt((rho + radius) * (rho + radius) - (radius - c) * (radius - c));
  const KORMathPoint ball(d, 0., radius);
  const KORMathPoint centre(0., 0., c);
  EXPECT_LT(HomotopyContact(homotopy, floor).DistanceTo(KORMathPoint(d, 0., 0.)), 1e-6);
  EXPECT_LT(HomotopyContact(homotopy, sphere).DistanceTo(centre + (rho / (rho + radius)) * (ball - centre)), 1e-6);
}

TEST(KORConnectStartHomotopyTest, WithoutASystemForTheToolNoStartIsFoundAndTheResultsAreRefused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORCrvParam p1;
  KORCrvParam p2;
  KORPCurve* pcurve1 = HomotopyPCurveAt(factory, floor, KORMathPoint(0., 0., 0.), p1);
  KORPCurve* pcurve2 = HomotopyPCurveAt(factory, wall, KORMathPoint(0., 0., 0.), p2);
  const KORChamferTool chamfer(1., 1., 3L);
  const KORConnectStartHomotopy homotopy(factory, pcurve1, p1, 1, pcurve2, p2, 1, &chamfer, BASIC, nullptr,
                                         &KORTestToolKit());
  EXPECT_NE(homotopy.GetDiagnostic(), 1);
  EXPECT_EQ(homotopy.GetPointOnSurface(floor), nullptr);
  double start[4];
  EXPECT_EQ(KORRaisedBy([&] { homotopy.GetStartPoint(start); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", "GetStartPoint"}}));
  EXPECT_EQ(KORRaisedBy([&] { homotopy.GetCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"Run", "GetCurve"}}));
}

TEST(KORConnectStartHomotopyTest, AToolTypeOutsideTheFourKindsEndsUnconvergedNotDegenerate)
{
  const KOROperatorTestContainer container;
  KORPlane* planes[2] = {container.PlaneZ0(), container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.))};
  // Edge points a unit apart (the contacts do not coincide, so nothing but the solve decides), then
  // edge points that coincide, which leave it degenerate (0) whatever the tool.
  struct KORUnknownToolCase
  {
    double wallHeight;
    long diagnostic;
  };
  for (const KORUnknownToolCase& item : {KORUnknownToolCase{1., 2}, KORUnknownToolCase{0., 0}})
  {
    KORCrvParam params[2];
    KORPCurve* pcurves[2] = {HomotopyPCurveAt(container.Factory(), planes[0], KORMathPoint(0., 0.3, 0.), params[0]),
                             HomotopyPCurveAt(container.Factory(), planes[1], KORMathPoint(0., 0.3, item.wallHeight),
                                              params[1])};
    for (long type : {0L, 5L, 6L, 9L, -3L})
    {
      SCOPED_TRACE(type);
      const KORTestConnectTool tool(type);
      const KORConnectStartHomotopy homotopy(container.Factory(), pcurves[0], params[0], 1, pcurves[1], params[1], 1,
                                             &tool, BASIC, nullptr, &KORTestToolKit());
      EXPECT_EQ(homotopy.GetDiagnostic(), item.diagnostic);
      EXPECT_EQ(homotopy.GetPointOnSurface(planes[0]), nullptr);
    }
  }
}
