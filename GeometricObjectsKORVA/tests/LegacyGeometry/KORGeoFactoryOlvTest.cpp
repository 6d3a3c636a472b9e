#include "KORBezierSurface.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KOREllipse.h"
#include "KORGeoFactory.h"
#include "KORGeoFactoryOlv.h"
#include "KORHyperbola.h"
#include "KORIGeomContainer.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORLegacyTestSupport.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathAxis2D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROrientable.h"
#include "KORParabola.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORRawCollint.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"
#include "KORPointOnSurface.h"
#include "KORBezierCurve.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using KORLegacyTest::LegacyCodeOf;
using KORLegacyTest::Served;

// A tilted frame off the origin: origin, then three orthonormal directions.
const KORMathPoint factoryOlvOrigin(3.0, -2.0, 7.5);
const KORMathDirection factoryOlvD1(2.0 / 7, 3.0 / 7, 6.0 / 7), factoryOlvD2(3.0 / 7, -6.0 / 7, 2.0 / 7),
  factoryOlvD3(6.0 / 7, 2.0 / 7, -3.0 / 7);

KORMathPlane FactoryOlvPlane() { return KORMathPlane(factoryOlvOrigin, factoryOlvD1, factoryOlvD2); }
KORMathAxis FactoryOlvAxis() { return KORMathAxis(factoryOlvOrigin, factoryOlvD1, factoryOlvD2, factoryOlvD3); }

// A legacy geometric container of a new model and its factory.
struct FactoryOlvScene
{
  KOROlvModelBuilder builder;
  int container = builder.Container("KORGEO3D");
  Served<KORGeoFactory> factory{container, "KORGeoFactory"};

  int Count() const { return KOROlvModel::Instance().GetElementCount(builder.Model()); }
  int Newest() const { return KOROlvModel::Instance().GetElements(builder.Model()).back(); }
};

// A created interface: its container holds it, the caller never releases it.
template <class Interface>
struct FactoryOlvMade
{
  explicit FactoryOlvMade(Interface* iMade) : it(iMade) {}
  Interface* operator->() const { return it; }
  Interface* it;
};

double FactoryOlvGap(const KORMathPoint& iA, const KORMathPoint& iB) { return (iA - iB).Norm(); }

// Distance of a point from the axis line of the frame, and its coordinate along the axis.
void FactoryOlvAxial(const KORMathPoint& iPoint, double& oRadius, double& oAlong)
{
  const KORMathVector w = iPoint - factoryOlvOrigin;
  oAlong = w * factoryOlvD3;
  oRadius = (w - factoryOlvD3 * oAlong).Norm();
}
} // namespace

// Every legacy container answers KORGeoFactory, whose implementation is the container's own object:
// its class name is what the operator framework reads to choose the legacy operators. The containers
// answer KORIGeomContainer; only a geometric one makes a solid container.
TEST(KORGeoFactoryOlvTest, ContainersAnswerTheFactoryAndTheContainerInterface)
{
  for (const char* lateType : {"KORGEO3D", "KORSOLCR", "KOR_1001_1"})
  {
    KOROlvModelBuilder builder;
    const int container = builder.Container(lateType);
    Served<KORGeoFactory> factory(container, "KORGeoFactory");
    ASSERT_NE(factory.it, nullptr) << lateType;
    const KORBaseUnknown* implementation = factory->GetImpl(0);
    ASSERT_NE(implementation, nullptr);
    EXPECT_STREQ(implementation->IsA(), lateType);
    EXPECT_EQ(GetKORVAJele(factory.it), container);

    Served<KORIGeomContainer> geometric(container, "KORIGeomContainer");
    ASSERT_NE(geometric.it, nullptr) << lateType;
    FactoryOlvMade<KORIGeomContainer> solid(geometric->CreateSolidContainer());
    if (std::string(lateType) == "KORSOLCR")
    {
      EXPECT_EQ(solid.it, nullptr);
      continue;
    }
    ASSERT_NE(solid.it, nullptr) << lateType;
    EXPECT_STREQ(solid->GetImpl(0)->IsA(), "KORSOLCR");
    EXPECT_EQ(KOROlvModel::Instance().FindElement(GetKORVAJele(solid.it))->model, builder.Model());
    solid.it->Release(); // a new container is the caller's
  }
  KOROlvModelBuilder builder;
  const int point = builder.Point({1.0, 2.0, 3.0});
  EXPECT_EQ(KORVABindInterface(point, "KORGeoFactory", 1), nullptr);
}

// Each supported creation writes one legacy element that answers its interface with the values it was
// made from, in a tilted frame off the origin.
TEST(KORGeoFactoryOlvTest, CreatedElementsServeTheirInputs)
{
  FactoryOlvScene scene;
  KORGeoFactory* factory = scene.factory.it;
  const double pi = std::numbers::pi;

  FactoryOlvMade<KORCartesianPoint> point(factory->CreateCartesianPoint(1.5, -2.0, 3.25));
  EXPECT_EQ(point->GetMathPoint(), KORMathPoint(1.5, -2.0, 3.25));
  EXPECT_EQ(GetKORVAJele(point.it), scene.Newest());

  FactoryOlvMade<KORCircle> circle(factory->CreateCircle(2.5, FactoryOlvPlane(), 0.3, 2.0));
  EXPECT_NEAR(circle->GetRadius(), 2.5, 1e-12);
  EXPECT_NEAR(circle->GetStartAngle(), 0.3, 1e-12);
  EXPECT_NEAR(circle->GetEndAngle(), 2.0, 1e-12);
  FactoryOlvMade<KOREllipse> ellipse(factory->CreateEllipse(4.0, 3.2, FactoryOlvPlane(), -1.0, 4.0));
  EXPECT_NEAR(ellipse->GetMajorAxis(), 4.0, 1e-12);
  EXPECT_NEAR(ellipse->GetMinorAxis(), 3.2, 1e-12);
  for (int i = 0; i <= 20; ++i)
  {
    const double t = 0.3 + 1.7 * i / 20.0, s = -1.0 + 5.0 * i / 20.0;
    const KORMathPoint onCircle = factoryOlvOrigin + 2.5 * (std::cos(t) * factoryOlvD1 + std::sin(t) * factoryOlvD2);
    EXPECT_LT(FactoryOlvGap(circle->EvalPoint(circle->CreateParam(t)), onCircle), 1e-12) << t;
    const KORMathPoint onEllipse =
      factoryOlvOrigin + 4.0 * std::cos(s) * factoryOlvD1 + 3.2 * std::sin(s) * factoryOlvD2;
    EXPECT_LT(FactoryOlvGap(ellipse->EvalPoint(ellipse->CreateParam(s)), onEllipse), 1e-12) << s;
  }

  FactoryOlvMade<KORParabola> parabola(factory->CreateParabola(0.75, FactoryOlvPlane()));
  EXPECT_NEAR(parabola->GetFocalDistance(), 0.75, 1e-12);
  for (double t : {-3.0, -0.5, 0.0, 1.25, 4.0})
  {
    const KORMathPoint expected = factoryOlvOrigin + t * t / 3.0 * factoryOlvD1 + t * factoryOlvD2;
    EXPECT_LT(FactoryOlvGap(parabola->EvalPoint(parabola->CreateParam(t)), expected), 1e-11) << t;
  }
  FactoryOlvMade<KORHyperbola> hyperbola(factory->CreateHyperbola(2.0, 1.5, FactoryOlvPlane()));
  EXPECT_NEAR(hyperbola->GetMajorAxis(), 2.0, 1e-12);
  EXPECT_NEAR(hyperbola->GetMinorAxis(), 1.5, 1e-12);

  FactoryOlvMade<KORPlane> plane(factory->CreatePlane(FactoryOlvPlane()));
  const KORMathPlane axis = plane->GetAxis();
  EXPECT_LT(FactoryOlvGap(axis.GetOrigin(), factoryOlvOrigin), 1e-15);
  EXPECT_LT((axis.GetFirstDirection() - factoryOlvD1).Norm(), 1e-15);
  EXPECT_LT((axis.GetSecondDirection() - factoryOlvD2).Norm(), 1e-15);

  FactoryOlvMade<KORSphere> sphere(factory->CreateSphere(FactoryOlvAxis(), 1.75));
  EXPECT_NEAR(sphere->GetRadius(), 1.75, 1e-12);
  FactoryOlvMade<KORCylinder> cylinder(factory->CreateCylinder(FactoryOlvAxis(), 0.8, 0.0, 6.0, 0.0, KOR2PI));
  EXPECT_NEAR(cylinder->GetRadius(), 0.8, 1e-12);
  const double coneAngle = 0.4;
  FactoryOlvMade<KORCone> cone(factory->CreateCone(FactoryOlvAxis(), 1.2, coneAngle, 0.0, KOR2PI, 0.0, 5.0));
  const double coneEnd = 1.2 + std::sin(coneAngle) * 5.0;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 6; ++j)
    {
      const double u = 2.0 * pi * i / 12.0, latitude = -0.5 * pi + pi * j / 6.0;
      EXPECT_NEAR(FactoryOlvGap(sphere->EvalPoint(sphere->CreateParam(u, latitude)), factoryOlvOrigin), 1.75, 1e-12);
      double radius = 0.0, along = 0.0;
      FactoryOlvAxial(cylinder->EvalPoint(cylinder->CreateParam(u, j)), radius, along);
      EXPECT_NEAR(radius, 0.8, 1e-12);
      EXPECT_NEAR(along, j, 1e-12);
      const double v = 5.0 * j / 6.0;
      const KORMathPoint onCone = cone->EvalPoint(cone->CreateParam(u, v));
      FactoryOlvAxial(onCone, radius, along);
      EXPECT_NEAR(along, v, 1e-12);
      EXPECT_NEAR(radius, 1.2 + (coneEnd - 1.2) * v / 5.0, 1e-12);
    }

  // The stand-alone objects on a created curve.
  FactoryOlvMade<KORPointOnCurve> onCurve(factory->CreatePointOnCurve(circle->CreateParam(1.1), circle.it));
  EXPECT_EQ(onCurve->GetCurve(), circle.it);
  EXPECT_NEAR(onCurve->GetParam().GetParam(), 1.1, 1e-12);
  FactoryOlvMade<KOROrientable> orientable(factory->CreateOrientable(circle.it, -1));
  EXPECT_EQ(orientable->GetOrientation(), -1);
}

// Lines: from two points over their distance, or centred on the foot of the perpendicular from the
// origin when the model is smaller; from a point and a direction over the model size.
TEST(KORGeoFactoryOlvTest, Lines)
{
  FactoryOlvScene scene;
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  double& modelSize = areas.toler[areas.decale[4] + 2];
  const KORMathPoint p1 = factoryOlvOrigin, p2 = factoryOlvOrigin + 1.0 * factoryOlvD1;

  modelSize = 10.0;
  FactoryOlvMade<KORLine> inside(scene.factory->CreateLine(p1, p2));
  EXPECT_LT(FactoryOlvGap(inside->EvalPoint(inside->GetStartLimit()), p1), 1e-14);
  EXPECT_LT(FactoryOlvGap(inside->EvalPoint(inside->GetEndLimit()), p2), 1e-14);

  modelSize = 0.5;
  FactoryOlvMade<KORLine> centred(scene.factory->CreateLine(p1, p2));
  const KORMathVector origin(p1.GetX(), p1.GetY(), p1.GetZ());
  const KORMathPoint foot = p1 - (origin * factoryOlvD1) * factoryOlvD1;
  EXPECT_LT(FactoryOlvGap(centred->EvalPoint(centred->GetStartLimit()), foot - 0.5 * factoryOlvD1), 1e-13);
  EXPECT_LT(FactoryOlvGap(centred->EvalPoint(centred->GetEndLimit()), foot + 0.5 * factoryOlvD1), 1e-13);

  modelSize = 0.0;
  const int count = scene.Count();
  EXPECT_EQ(LegacyCodeOf([&] { scene.factory->CreateLine(p1, p1); }), 4710);
  EXPECT_EQ(scene.Count(), count);

  modelSize = 40.0;
  FactoryOlvMade<KORLine> directed(scene.factory->CreateLine(p2, factoryOlvD2));
  EXPECT_LT(FactoryOlvGap(directed->EvalPoint(directed->GetStartLimit()), p2 - 40.0 * factoryOlvD2), 1e-12);
  EXPECT_LT(FactoryOlvGap(directed->EvalPoint(directed->GetEndLimit()), p2 + 40.0 * factoryOlvD2), 1e-12);
}

// A tabulated cylinder on a line profile is a bilinear legacy Bezier surface on the four corners.
TEST(KORGeoFactoryOlvTest, TabulatedCylinderOnALine)
{
  FactoryOlvScene scene;
  const KORMathPoint p1 = factoryOlvOrigin, p2 = factoryOlvOrigin + 3.0 * factoryOlvD1;
  FactoryOlvMade<KORLine> line(scene.factory->CreateLine(p1, p2));
  KORCrvLimits limits;
  line->GetLimits(limits);
  const KORMathPoint s = line->EvalPoint(limits.GetStartParam()), e = line->EvalPoint(limits.GetEndParam());
  unsigned char reversed = 0;
  FactoryOlvMade<KORTabulatedCylinder> tabulated(
    scene.factory->CreateTabulatedCylinder(line.it, limits, factoryOlvD2, -1.0, 2.0, reversed));
  const int element = scene.Newest();
  EXPECT_EQ(KOROlvModel::Instance().FindElement(element)->type, 5);
  EXPECT_EQ(KOROlvModel::Instance().FindElement(element)->subtype, 2);
  Served<KORBezierSurface> surface(element, "KORBezierSurface");
  ASSERT_NE(surface.it, nullptr);
  const KORMathPoint corners[4] = {s - 1.0 * factoryOlvD2, e - 1.0 * factoryOlvD2, s + 2.0 * factoryOlvD2,
                                   e + 2.0 * factoryOlvD2};
  const double uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int k = 0; k < 4; ++k)
    EXPECT_LT(FactoryOlvGap(surface->EvalPoint(surface->CreateParam(uv[k][0], uv[k][1])), corners[k]), 1e-12) << k;
  EXPECT_LT(FactoryOlvGap(surface->EvalPoint(surface->CreateParam(0.5, 0.5)), s + 0.5 * (e - s) + 0.5 * factoryOlvD2),
            1e-12);
  // The same element served as the tabulated cylinder: its rules run along the direction given.
  ASSERT_NE(tabulated.it, nullptr);
  EXPECT_EQ(GetKORVAJele(tabulated.it), element);
  EXPECT_LT((tabulated->GetDirection() ^ factoryOlvD2).Norm(), 1e-12);
}

// A Bezier curve is written as a legacy Bezier element whose control points are the points given; a
// point on a surface lies at the surface's point of its parameters.
TEST(KORGeoFactoryOlvTest, BezierCurveAndPointOnSurface)
{
  FactoryOlvScene scene;
  KORGeoFactory* factory = scene.factory.it;
  // Two cubic arcs meeting tangentially at points[3], in a tilted plane off the origin.
  const double uv[7][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {6, 1}, {7, -2}};
  KORMathPoint points[7];
  for (int k = 0; k < 7; ++k)
    points[k] = factoryOlvOrigin + uv[k][0] * factoryOlvD1 + uv[k][1] * factoryOlvD2;
  const long degrees[2] = {3, 3};
  const int before = scene.Count();
  FactoryOlvMade<KORBezierCurve> curve(factory->CreateBezierCurve(7L, 2L, degrees, points));
  ASSERT_NE(curve.it, nullptr);
  EXPECT_EQ(scene.Count(), before + 1);
  EXPECT_EQ(KOROlvModel::Instance().FindElement(GetKORVAJele(curve.it))->type, 3);
  ASSERT_EQ(curve->GetNumberOfControlPoints(), 7);
  for (long k = 0; k < 7; ++k)
    EXPECT_LT(FactoryOlvGap(curve->GetOneControlPoint(k + 1), points[k]), 1e-12) << k;
  // A corner at the junction is refused before anything is written.
  KORMathPoint corner[7];
  std::copy(points, points + 7, corner);
  corner[4] = points[3] + 1.0 * factoryOlvD3;
  EXPECT_EQ(LegacyCodeOf([&] { factory->CreateBezierCurve(7L, 2L, degrees, corner); }), 2391);
  EXPECT_EQ(scene.Count(), before + 1);

  FactoryOlvMade<KORPlane> plane(factory->CreatePlane(FactoryOlvPlane()));
  KORSurParam param = plane->CreateParam(1.25, -0.5);
  FactoryOlvMade<KORPointOnSurface> onSurface(factory->CreatePointOnSurface(param, plane.it));
  ASSERT_NE(onSurface.it, nullptr);
  EXPECT_EQ(onSurface->GetSurface(), static_cast<KORSurface*>(plane.it));
  EXPECT_LT(FactoryOlvGap(onSurface->GetMathPoint(), plane->EvalPoint(param)), 1e-12);
}

// A creation routine that fails leaves the model as it was: its code is raised, and a temporary
// centre, axis or plane, or an element that could not be finished, is erased.
TEST(KORGeoFactoryOlvTest, FailedRoutineLeavesNoElement)
{
  const auto point = [](KORGeoFactory* f) { f->CreateCartesianPoint(1.0, 2.0, 3.0); };
  const auto line = [](KORGeoFactory* f) { f->CreateLine(factoryOlvOrigin, factoryOlvOrigin + 1.0 * factoryOlvD1); };
  const auto circle = [](KORGeoFactory* f) { f->CreateCircle(1.0, FactoryOlvPlane(), 0.0, 1.0); };
  const auto ellipse = [](KORGeoFactory* f) { f->CreateEllipse(2.0, 1.0, FactoryOlvPlane(), 0.0, 1.0); };
  const auto parabola = [](KORGeoFactory* f) { f->CreateParabola(0.5, FactoryOlvPlane()); };
  const auto hyperbola = [](KORGeoFactory* f) { f->CreateHyperbola(2.0, 1.0, FactoryOlvPlane()); };
  const auto plane = [](KORGeoFactory* f) { f->CreatePlane(FactoryOlvPlane()); };
  const auto sphere = [](KORGeoFactory* f) { f->CreateSphere(FactoryOlvAxis(), 1.0); };
  const auto cylinder = [](KORGeoFactory* f) { f->CreateCylinder(FactoryOlvAxis(), 1.0, 0.0, 2.0, 0.0, KOR2PI); };
  const auto cone = [](KORGeoFactory* f) { f->CreateCone(FactoryOlvAxis(), 1.0, 0.3, 0.0, KOR2PI, 0.0, 2.0); };
  const auto tabulated = [](KORGeoFactory* f) {
    KORLine* profile = f->CreateLine(factoryOlvOrigin, factoryOlvOrigin + 1.0 * factoryOlvD1);
    KORCrvLimits limits;
    profile->GetLimits(limits);
    unsigned char reversed = 0;
    f->CreateTabulatedCylinder(profile, limits, factoryOlvD2, 0.0, 1.0, reversed);
  };
  const struct
  {
    const char* routine;
    std::function<void(KORGeoFactory*)> create;
    int extra;
  } cases[] = {
    {"giwpt", point, 0},      {"giwln", line, 0},       {"giwcir", circle, 0},    {"giwell", ellipse, 0},
    {"defpl", parabola, 0},   {"defcan", parabola, 0},  {"defcan", hyperbola, 0}, {"girtol", hyperbola, 0},
    {"gcwpln", plane, 0},     {"giwpt", sphere, 0},     {"gcwssp", sphere, 0},    {"gieras", sphere, 1},
    {"defln", cylinder, 0},   {"giurec", cylinder, 0},  {"gcwcyl", cylinder, 0},  {"gieras", cylinder, 1},
    {"defln", cone, 0},       {"gcwcos", cone, 0},      {"gieras", cone, 1},      {"gssbsp", tabulated, 1},
    {"giucnv", tabulated, 1}, {"supdat", tabulated, 1},
  };
  for (const auto& c : cases)
  {
    FactoryOlvScene scene;
    const int count = scene.Count();
    KOROlvModel::Instance().InjectFailure(c.routine, 1, 77);
    EXPECT_EQ(LegacyCodeOf([&] { c.create(scene.factory.it); }), 77) << c.routine;
    // Stays: the tabulated cylinder's profile line, a temporary element whose own erase failed.
    EXPECT_EQ(scene.Count(), count + c.extra) << c.routine;
  }
}

// A hyperbola too flat to be a conic, or whose axes make no hyperbola, is refused before anything is
// written.
TEST(KORGeoFactoryOlvTest, DegenerateHyperbolaRefusedFirst)
{
  FactoryOlvScene scene;
  const int count = scene.Count();
  const double nan = std::nan("");
  const double axes[][2] = {{0.0, 1.0}, {1e-14, 1.0}, {2.0, 0.0}, {2.0, -1.0}, {-2.0, 1.0}, {nan, 1.0}, {2.0, nan}};
  for (const auto& ab : axes)
  {
    const double a = ab[0], b = ab[1];
    EXPECT_EQ(LegacyCodeOf([&] { scene.factory->CreateHyperbola(a, b, FactoryOlvPlane()); }), 4812) << a << " " << b;
  }
  EXPECT_EQ(scene.Count(), count);
}

// What the legacy model does not write raises 4818 and writes nothing: the other creations, the
// container operations it has no counterpart for, a cylinder that is not a full turn from the axis
// origin and a tabulated cylinder whose profile is no line.
TEST(KORGeoFactoryOlvTest, UnsupportedOperationsRaise4818)
{
  FactoryOlvScene scene;
  KORGeoFactory* factory = scene.factory.it;
  auto* olv = new KORGeoFactoryOlv(factory->GetImpl(0));
  const KORKnotVector knots(3L);
  KORMathSetOfPoints points;
  KORMathGridOfPoints grid;
  KORSurParam uv;
  KORSurLimits surLimits;
  KORCrvLimits crvLimits;
  KORMathAxis2D axis2D;
  KORMathTransformation transformation;
  KORMathNonLinearTransformation nonLinear;
  KORMathSetOfPointsND mapping;
  KORListPtrKORCurve curves;
  KORListPtrKORCrvLimits limitsList;
  KORRawCollint orientations;
  KORListPtrKORMathSetOfPointsND scans;
  KORKnotVector pKnots(knots);
  long orientation = 0;
  int value = 0;
  const KORParameterizationOption option = KORParameterizationAsGiven;
  const KORMathAxis axis = FactoryOlvAxis();
  const KORMathDirection direction = factoryOlvD1;
  const std::function<void()> calls[] = {
    [&] { olv->CreatePointOnEdgeCurveBasic(0, nullptr, nullptr, nullptr); },
    [&] { olv->CreateMacroPointBasic(); },
    [&] { olv->CreateCloudOfPointsBasic(scans, 0.0); },
    [&] { olv->CreateNurbsCurveBasic(knots, 0, points, nullptr, option); },
    [&] { olv->CreateSplineCurveBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, 2); },
    [&] { olv->CreateSplineCurveBasic(nullptr, nullptr); },
    [&] { olv->CreateForeignCurveBasic(nullptr); },
    [&] { olv->CreateIntCurveBasic(0, nullptr, 0.0); },
    [&] { olv->CreateIntCurveBasic(nullptr, nullptr); },
    [&] { olv->CreateSimCurveBasic(0, nullptr, 0.0); },
    [&] { olv->CreateSimCurveBasic(curves, limitsList, orientations, 0.0); },
    [&] { olv->CreateMergedCurveBasic(0, nullptr, 0.0); },
    [&] { olv->CreateMergedCurveBasic(nullptr, crvLimits, nullptr, crvLimits); },
    [&] { olv->CreateMergedCurveBasic(nullptr, crvLimits, nullptr, crvLimits, mapping, 0.0); },
    [&] { olv->CreateContactCurveBasic(nullptr, nullptr); },
    [&] { olv->CreatePLineBasic(nullptr, uv, uv); },
    [&] { olv->CreateNurbsSurfaceBasic(knots, knots, 0, grid, nullptr, option); },
    [&] { olv->CreateRuledSurfaceBasic(nullptr, 0.0, 1.0, nullptr, 0.0, 1.0); },
    [&] { olv->CreateRuledSurfaceBasic(nullptr, direction, 0.0, 0.0, 1.0, nullptr, nullptr); },
    [&] { olv->CreateGenericRuledSurfaceBasic(nullptr, nullptr, nullptr, nullptr, 0, 1); },
    [&] { olv->CreateTorusBasic(axis, 2.0, 0.0, 1.0, 0.5, 0.0, 1.0); },
    [&] { olv->CreateRevolutionSurfaceBasic(nullptr, crvLimits, axis, 0.0, 1.0); },
    [&] { olv->CreateProcOffsetSurfaceBasic(1.0, nullptr, surLimits); },
    [&] { olv->CreateOffsetSurfaceBasic(1.0, nullptr, surLimits); },
    [&] { olv->CreateCircularSweepBasic(nullptr, nullptr); },
    [&] { olv->CreateGenericFilletBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, 2, 3); },
    [&] { olv->CreateSweepSurfaceBasic(nullptr); },
    [&] { olv->CreateSweepSegmentSurfaceBasic(nullptr); },
    [&] {
      olv->CreateFilletSurfaceBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, 2, 3, 0, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, 1, 1, nullptr, nullptr, orientation);
    },
    [&] {
      olv->CreateFilletSurfaceBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, 2, 3, 0, 1.0, nullptr, nullptr, 1, 1,
                                    nullptr, nullptr, orientation);
    },
    [&] {
      olv->CreateTriTangentFilletSurfaceBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, 2, 3, 0, nullptr, nullptr,
                                              nullptr, 1, 1, 1, nullptr, nullptr, nullptr, orientation);
    },
    [&] { olv->CreateDraftSurfaceBasic(static_cast<const KORSurface*>(nullptr)); },
    [&] { olv->CreateDraftSurfaceBasic(static_cast<KORDraftSurfaceCreationData*>(nullptr)); },
    [&] { olv->CreateDraftSurfaceBasic(nullptr, direction, 0.1, 0.0, 1.0, mapping, nullptr, nullptr); },
    [&] {
      olv->CreateChamferSurfaceBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, 0, 0, 1.0, 1.0, nullptr, nullptr, 1, 1,
                                     nullptr, nullptr);
    },
    [&] { olv->CreateDirectionalSurfaceBasic(nullptr, nullptr, 0.1, 1.0, mapping); },
    [&] { olv->CreateLinearTransfoSurfaceBasic(transformation, nullptr); },
    [&] { olv->CreateNonLinearTransfoSurfaceBasic(nonLinear, nullptr); },
    [&] { olv->CreateNonLinearTransfoPCurveBasic(nullptr, 0.0, 1.0, nullptr, nullptr); },
    [&] { olv->CreateForeignSurfaceBasic(nullptr); },
    [&] { olv->CreatePCircleBasic(1.0, uv, 0.0, 1.0, nullptr); },
    [&] { olv->CreatePEllipseBasic(2.0, 1.0, 0.0, uv, 0.0, 1.0, nullptr); },
    [&] { olv->CreatePParabolaBasic(axis2D, 1.0, nullptr, nullptr); },
    [&] { olv->CreatePHyperbolaBasic(axis2D, 2.0, 1.0, nullptr, nullptr); },
    [&] { olv->CreatePCurveEquationBasic(nullptr, nullptr, 0.0, 1.0, 0.0, 1.0, nullptr); },
    [&] { olv->CreatePNurbsBasic(pKnots, 0, nullptr, nullptr, nullptr, option); },
    [&] { olv->CreatePSplineBasic(nullptr, nullptr, nullptr, nullptr, 0, 1, nullptr); },
    [&] { olv->CreatePSplineBasic(nullptr, nullptr, nullptr); },
    [&] { olv->CreateForeignPCurveBasic(nullptr); },
    [&] { olv->CreateConstantLawBasic(0.0, 1.0, 2.0); },
    [&] { olv->CreateLinearLawBasic(0.0, 0.0, 1.0, 1.0); },
    [&] { olv->CreateSTypeLawBasic(0.0, 0.0, 1, 1.0, 1.0, 1); },
    [&] { olv->CreateSplineLawBasic(0, nullptr, nullptr); },
    [&] { olv->CreateCompositeLawBasic(0, nullptr, nullptr); },
    [&] { olv->CreateC2ExtrapolationCompositeLawBasic(nullptr, 0.0, 1.0, 0); },
    [&] { olv->CreateCloudBasic(0, nullptr, nullptr, nullptr, 0.0); },
    [&] { olv->CreateScanBasic(0, nullptr, nullptr, nullptr, 0, nullptr, 0.0); },
    [&] { olv->CreateTessCloudBasic(nullptr, 0, nullptr, nullptr, nullptr); },
    [&] { olv->CreateTessScanBasic(nullptr, 0, nullptr, nullptr, nullptr); },
    [&] { olv->CreateHelixBasic(KORMathLine(), factoryOlvOrigin, 0.0, 1.0, 1.0, 1, 0.0); },
    [&] { olv->CreateCldCloudBasic(nullptr); },
    [&] { olv->CreateCldScanBasic(nullptr); },
    [&] { olv->CreateCldGridBasic(nullptr); },
    [&] { olv->CreateCldPolygonBasic(nullptr); },
    [&] { olv->CreateCldSetOfScansBasic(nullptr); },
    [&] { olv->CreateCldSetOfGridsBasic(nullptr); },
    [&] { olv->CreateCldCloudGeoBasic(nullptr); },
    [&] { olv->CreateCldScanGeoBasic(nullptr); },
    [&] { olv->CreateCldGridGeoBasic(nullptr); },
    [&] { olv->CreateCldPolygonGeoBasic(nullptr); },
    [&] { olv->CreateCldSetOfPointsBasic(); },
    [&] { olv->GetInterface(); },
    // Through the interface.
    [&] { factory->GetImplicitGeoFactory(); },
    [&] { factory->Next(nullptr, 0); },
    [&] { factory->Drop(nullptr); },
    [&] { factory->GetUnit(); },
    [&] { factory->SetUnit(1.0); },
    [&] { factory->GetInfinite(); },
    [&] { factory->AddKernelAttributeKey(1, 2); },
    [&] { factory->RemoveKernelAttributeKey(1); },
    [&] { factory->GetNbKernelAttributeKeys(); },
    [&] { factory->GetKernelAttributeKey(0, value); },
    [&] { factory->CreateUserGeometry(nullptr); },
    [&] { factory->CreateBody(); },
    [&] { factory->CreateCldBody(nullptr); },
    // Cylinders other than a full turn from the axis origin; the turn must be KOR2PI exactly.
    [&] { factory->CreateCylinder(axis, 1.0, 0.5, 2.0, 0.0, KOR2PI); },
    [&] { factory->CreateCylinder(axis, 1.0, 0.0, 2.0, 0.1, KOR2PI); },
    [&] { factory->CreateCylinder(axis, 1.0, 0.0, 2.0, 0.0, std::nextafter(KOR2PI, 0.0)); },
  };
  const int count = scene.Count();
  int index = 0;
  for (const auto& call : calls)
    EXPECT_EQ(LegacyCodeOf(call), 4818) << "call " << index++;
  EXPECT_EQ(scene.Count(), count);
  olv->Release();

  FactoryOlvMade<KORCircle> circle(factory->CreateCircle(1.0, FactoryOlvPlane(), 0.0, 1.0));
  circle->GetLimits(crvLimits);
  const int withCircle = scene.Count();
  unsigned char reversed = 0;
  EXPECT_EQ(
    LegacyCodeOf([&] { factory->CreateTabulatedCylinder(circle.it, crvLimits, direction, 0.0, 1.0, reversed); }), 4818);
  EXPECT_EQ(scene.Count(), withCircle);
}

// The tolerances of the container's model: SetModelSize scales the whole set; a set the legacy model
// refuses raises 482 and keeps the stored one.
TEST(KORGeoFactoryOlvTest, Tolerances)
{
  FactoryOlvScene scene;
  KORGeoFactory* factory = scene.factory.it;
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  double* block = areas.toler.data() + areas.decale[4];
  // A set inside every bound.
  block[0] = 1e-3, block[1] = 1e-6, block[2] = 1e5, block[5] = 5e-5, block[6] = 0.1;
  const std::vector<double> before(block, block + 7);
  EXPECT_EQ(factory->GetResolution(KORResolutionC0), before[1]);
  EXPECT_EQ(factory->GetResolution(KORResolutionC1), before[1]);
  EXPECT_EQ(factory->GetIdenticalPointTolerance(), before[1]);
  EXPECT_EQ(factory->GetModelSize(), before[2]);

  factory->SetModelSize(2.0 * before[2]);
  for (int i : {0, 1, 2, 5, 6})
    EXPECT_DOUBLE_EQ(block[i], 2.0 * before[i]) << i;
  const std::vector<double> doubled(block, block + 7);
  EXPECT_EQ(LegacyCodeOf([&] { factory->SetModelSize(0.0); }), 482);
  EXPECT_EQ(std::vector<double>(block, block + 7), doubled);
  EXPECT_EQ(areas.gmacer[17], 5);
}

// Remove erases a legacy element through its life-cycle interface and leaves anything else.
TEST(KORGeoFactoryOlvTest, RemoveErasesLegacyElements)
{
  FactoryOlvScene scene;
  FactoryOlvMade<KORCircle> circle(scene.factory->CreateCircle(1.0, FactoryOlvPlane(), 0.0, 1.0));
  FactoryOlvMade<KORPointOnCurve> onCircle(scene.factory->CreatePointOnCurve(circle->CreateParam(0.5), circle.it));
  const int element = GetKORVAJele(circle.it);
  scene.factory->Remove(onCircle.it, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_NE(KOROlvModel::Instance().FindElement(element), nullptr);
  scene.factory->Remove(circle.it, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(KOROlvModel::Instance().FindElement(element), nullptr);
  scene.factory->Remove(nullptr, KORITOVContainer::KORRemoveObjectOnly);
}

// A factory or a container that acts makes its model and its container current; a geometric container
// only when its holder is of type 0 and subtype 0 or 46, a solid container always. The builder's scope
// gives the former current model and words back.
TEST(KORGeoFactoryOlvTest, ActingContainerBecomesCurrent)
{
  KOROlvModelBuilder outer;
  const int outerModel = outer.Model();
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const std::vector<int32_t> outerGes = areas.ges;
  {
    KOROlvModelBuilder inner;
    const int geo = inner.Container("KORGEO3D", 46), other = inner.Container("KORGEO3D", 5),
              solid = inner.Container("KORSOLCR", 5);
    const auto holder = [&] { return areas.ges[areas.decale[1] + 167]; };
    KOROlvModel::Instance().SetCurrentModel(outerModel);
    Served<KORGeoFactory> factory(other, "KORGeoFactory");
    factory->GetModelSize();
    EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), inner.Model());
    EXPECT_EQ(holder(), other);

    for (const auto& [container, current] : {std::pair{geo, geo}, {other, geo}, {solid, solid}})
    {
      Served<KORIGeomContainer> served(container, "KORIGeomContainer");
      EXPECT_EQ(holder(), current) << container;
      areas.ges[areas.decale[1] + 167] = 0;
      served->InitGes();
      EXPECT_EQ(holder(), container == other ? 0 : current) << container;
    }
  }
  EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), outerModel);
  EXPECT_EQ(std::vector<int32_t>(areas.ges.begin(), areas.ges.begin() + static_cast<long>(outerGes.size())), outerGes);
}
