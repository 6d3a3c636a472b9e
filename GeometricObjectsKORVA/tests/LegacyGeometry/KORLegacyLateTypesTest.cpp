#include "KORCone.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORGeoFactory.h"
#include "KORLegacyTestSupport.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORSphere.h"
#include "KORVABinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using KORLegacyTest::Served;
using KORLegacyTest::Xyz;
using KOROlvSurfaceTest::AddCanonical;

// Every legacy element kind is served as the interface its late type is bound to, on the element
// itself, and as no interface of another kind; every element also answers the geometry check.
TEST(KORLegacyLateTypes, EachKindAnswersItsInterfaceAndNoOther)
{
  KOROlvModelBuilder builder;
  const int container = builder.Container("KORGEO3D");
  Served<KORGeoFactory> factory(container, "KORGeoFactory");
  ASSERT_NE(factory.it, nullptr);
  const KORMathAxis axis(KORMathPoint(3.0, -2.0, 7.0), KORMathDirection(2.0 / 7, 3.0 / 7, 6.0 / 7),
                         KORMathDirection(3.0 / 7, -6.0 / 7, 2.0 / 7), KORMathDirection(6.0 / 7, 2.0 / 7, -3.0 / 7));
  const Xyz o{3.0, -2.0, 7.0}, d1{2.0 / 7, 3.0 / 7, 6.0 / 7}, d2{3.0 / 7, -6.0 / 7, 2.0 / 7};
  const int plane = builder.Plane(o, d1, d2);
  const int line = builder.Line(o, d1, -5.0, 5.0);
  const std::vector<std::vector<Xyz>> arcs{{{0, 0, 0}, {1, 2, 0}, {2, 2, 1}, {3, 0, 1}}};

  struct Row
  {
    const char* kind;
    int element;
    const char* served;
    const char* other;
  };
  const Row rows[] = {
    {"point", builder.Point(o), "KORCartesianPoint", "KORLine"},
    {"cloud", builder.Add(11, 1, {2, 0, 0, 0, 0, 1, 1, 1}), "KORCloudOfPoints", "KORCurve"},
    {"line", line, "KORLine", "KORCircle"},
    {"circle", builder.Conic(20, o, d1, d2, 0.0, 2.0, 0, 0, 0, 0, 6), "KORCircle", "KOREllipse"},
    {"ellipse", builder.Conic(21, o, d1, d2, 0.6, 4.0, 0, 0, 0, 0, 6), "KOREllipse", "KORCircle"},
    {"parabola", builder.Conic(22, o, d1, d2, 1.0, 0.5, 0, 0, 0, -1, 1), "KORParabola", "KORHyperbola"},
    {"hyperbola", builder.Conic(23, o, d1, d2, 1.5, 2.0, 0, 0, 0, -1, 1), "KORHyperbola", "KORParabola"},
    {"Bezier curve", builder.BezierCurve(arcs), "KORBezierCurve", "KORNurbsCurve"},
    {"NURBS curve", builder.NurbsCurve(2, {0, 1}, {3, 3}, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), "KORNurbsCurve",
     "KORBezierCurve"},
    {"curve on a surface", builder.Add(12, 1, {double(plane), double(line), 1, 2, 0, 1, 0, 1}), "KORPCurve",
     "KORLine"},
    {"plane", plane, "KORPlane", "KORCylinder"},
    {"Bezier patches", builder.PatchGrid(1, 1, 3, 3, [](int, int, int a, int b) -> Xyz {
       return {double(a), double(b), double(a * b)};
     }),
     "KORBezierSurface", "KORTabulatedCylinder"},
    {"ruled patches", builder.PatchGrid(2, 1, 3, 1, [](int pu, int, int a, int b) -> Xyz {
       const double s = 3.0 * pu + a;
       return {s + 0.4 * b, s * s / 6.0 - 1.2 * b, 2.1 * b};
     }),
     "KORTabulatedCylinder", "KORRevolutionSurface"},
    {"sphere", GetKORVAJele(factory->CreateSphere(axis, 2.0)), "KORSphere", "KORCylinder"},
    {"cylinder", GetKORVAJele(factory->CreateCylinder(axis, 1.0, 0.0, 2.0, 0.0, KOR2PI)), "KORCylinder", "KORCone"},
    {"cone", GetKORVAJele(factory->CreateCone(axis, 1.0, 0.3, 0.0, KOR2PI, 0.0, 2.0)), "KORCone", "KORSphere"},
    {"torus",
     AddCanonical(builder, {11.0, o[0], o[1], o[2], 0, 0, 3, 5.0, 1.5, 1, 0, 0, 0.0, KOR2PI, 0.0, KOR2PI},
                  {0.0, KOR2PI, 0.0, KOR2PI}),
     "KORTorus", "KORSphere"},
    {"surface of revolution", builder.Revolution(o, d1, {o[0] + 2 * d2[0], o[1] + 2 * d2[1], o[2] + 2 * d2[2]}, 0.0,
                                                 KOR2PI, {{{2, 0, 0}, {3, 0, 1}, {2, 0, 2}}}),
     "KORRevolutionSurface", "KORTorus"},
    {"NURBS surface", builder.NurbsSurface(1, 1, {0, 1}, {2, 2}, {0, 1}, {2, 2}, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}}),
     "KORNurbsSurface", "KORBezierSurface"},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.kind);
    ASSERT_NE(row.element, 0);
    Served<KORBaseUnknown> served(row.element, row.served);
    ASSERT_NE(served.it, nullptr);
    EXPECT_EQ(GetKORVAJele(served.it), row.element);
    Served<KORBaseUnknown> other(row.element, row.other);
    EXPECT_EQ(other.it, nullptr);
    Served<KORBaseUnknown> check(row.element, "KORICheckGeometry");
    EXPECT_NE(check.it, nullptr);
  }
  // A surface of revolution asked as an elementary surface answers its own axis, not a reading of its
  // block as a cylinder's.
  const int revolution = builder.Revolution(o, d1, {o[0] + 2 * d2[0], o[1] + 2 * d2[1], o[2] + 2 * d2[2]}, 0.0, KOR2PI,
                                            {{{2, 0, 0}, {3, 0, 1}, {2, 0, 2}}});
  Served<KORElementarySurface> elementary(revolution, "KORElementarySurface");
  ASSERT_NE(elementary.it, nullptr);
  const KORMathAxis revolutionAxis = elementary->GetAxis();
  EXPECT_LT((revolutionAxis.GetOrigin() - KORMathPoint(o[0], o[1], o[2])).Norm(), 1e-12);
  EXPECT_LT((KORMathVector(revolutionAxis.GetThirdDirection()) - KORMathVector(d1[0], d1[1], d1[2])).Norm(), 1e-12);

  for (const char* lateType : {"KORGEO3D", "KORSOLCR", "KOR_1001_1"})
  {
    SCOPED_TRACE(lateType);
    const int element = builder.Container(lateType);
    Served<KORBaseUnknown> asFactory(element, "KORGeoFactory");
    Served<KORBaseUnknown> asContainer(element, "KORIGeomContainer");
    Served<KORBaseUnknown> asCurve(element, "KORCurve");
    EXPECT_NE(asFactory.it, nullptr);
    EXPECT_NE(asContainer.it, nullptr);
    EXPECT_EQ(asCurve.it, nullptr);
  }
}
