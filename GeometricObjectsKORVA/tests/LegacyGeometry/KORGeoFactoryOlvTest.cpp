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
#include "KORLegacyTestSupport.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KOROrientable.h"
#include "KORParabola.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORSphere.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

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

// The caller's reference of a created interface, released at the end of the scope.
template <class Interface>
struct FactoryOlvMade
{
  explicit FactoryOlvMade(Interface* iMade) : it(iMade) {}
  ~FactoryOlvMade()
  {
    if (it)
      it->Release();
  }
  FactoryOlvMade(const FactoryOlvMade&) = delete;
  FactoryOlvMade& operator=(const FactoryOlvMade&) = delete;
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
    const KORMathPoint onCircle =
      factoryOlvOrigin + 2.5 * (std::cos(t) * factoryOlvD1 + std::sin(t) * factoryOlvD2);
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
    struct Release
    {
      KORLine* it;
      ~Release() { it->Release(); }
    } release{profile};
    if (KORTabulatedCylinder* made = f->CreateTabulatedCylinder(profile, limits, factoryOlvD2, 0.0, 1.0, reversed))
      made->Release();
  };
  const struct
  {
    const char* routine;
    std::function<void(KORGeoFactory*)> create;
    int extra;
  } cases[] = {
    {"giwpt", point, 0},       {"giwln", line, 0},       {"giwcir", circle, 0},     {"giwell", ellipse, 0},
    {"defpl", parabola, 0},    {"defcan", parabola, 0},  {"defcan", hyperbola, 0},  {"girtol", hyperbola, 0},
    {"gcwpln", plane, 0},      {"giwpt", sphere, 0},     {"gcwssp", sphere, 0},     {"gieras", sphere, 1},
    {"defln", cylinder, 0},    {"giurec", cylinder, 0},  {"gcwcyl", cylinder, 0},   {"gieras", cylinder, 1},
    {"defln", cone, 0},        {"gcwcos", cone, 0},      {"gieras", cone, 1},       {"gssbsp", tabulated, 1},
    {"giucnv", tabulated, 1},  {"supdat", tabulated, 1},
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

// A hyperbola too flat to be a conic is refused before anything is written.
TEST(KORGeoFactoryOlvTest, FlatHyperbolaRefusedFirst)
{
  FactoryOlvScene scene;
  const int count = scene.Count();
  EXPECT_EQ(LegacyCodeOf([&] { scene.factory->CreateHyperbola(0.0, 1.0, FactoryOlvPlane()); }), 4812);
  EXPECT_EQ(scene.Count(), count);
}
