#include "Support/KORBRepGeometryFixture.h"
#include "Support/KORBRepTestSupport.h"

#include "KORBRepMakers.h"
#include "KORBRepWire.h"
#include "KORCartesianPoint.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMassProperties3D.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORRootContainerTOV.h"
#include "KORSkinOperator.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORVertexOperator.h"
#include "KORWireOperator.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// The operators' input is made in the fixture's factory.
class KORBRepGeometryOperatorsTest : public KORBRepGeometryFixture
{
};

void KORBRepExpectAt(const KORMathPoint& iActual, const KORMathPoint& iExpected)
{
  EXPECT_NEAR((iActual - iExpected).Norm(), 0., 1e-12 * (1. + KORMathVector(iExpected.GetX(), iExpected.GetY(),
                                                                             iExpected.GetZ())
                                                                  .Norm()));
}
} // namespace

TEST_F(KORBRepGeometryOperatorsTest, PointLineAndPlaneBecomeVertexWireAndSkin)
{
  KORBRepFactory factory;
  const KORMathPoint p(5., -7., 12.5);
  KORVertexOperator vertexOperator(factory, Geometry()->CreateCartesianPoint(p));
  EXPECT_EQ(vertexOperator.GetResult(), nullptr);
  vertexOperator.Run();
  KORBRepBodyPtr vertex(vertexOperator.GetResult());
  ASSERT_NE(vertex, nullptr);
  EXPECT_EQ(vertexOperator.GetResult(), nullptr);
  ASSERT_EQ(vertex->GetVertices().size(), 1u);
  KORBRepExpectAt(vertex->GetVertices()[0]->GetPoint(), p);

  // The line of two points, t1 0 and t2 10 along (1, 0, 0) from (5, 0, 0).
  const KORMathPoint p1(5., 0., 0.), p2(15., 0., 0.);
  KORWireOperator wireOperator(factory, Geometry()->CreateLine(p1, p2));
  wireOperator.Run();
  KORBRepBodyPtr wire(wireOperator.GetResult());
  ASSERT_EQ(wire->GetEdges().size(), 1u);
  ASSERT_EQ(wire->GetNumberOfWires(), 1);
  KORBRepExpectAt(wire->GetEdges()[0]->GetBRepVertex(1)->GetPoint(), p1);
  KORBRepExpectAt(wire->GetEdges()[0]->GetBRepVertex(-1)->GetPoint(), p2);

  // A tilted plane bounded by its limits: the skin is its parallelogram, of the plane's normal.
  const KORMathPlane math(KORMathPoint(100., -50., 1.), KORMathVector(1., 1., 0.), KORMathVector(0., 1., 1.));
  KORPlane* plane = Geometry()->CreatePlane(math);
  KORSurParam low, high, middle;
  plane->CreateParam(-2., 1., low);
  plane->CreateParam(3., 4., high);
  plane->CreateParam(0.5, 2.5, middle);
  plane->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  KORSkinOperator skinOperator(factory, plane);
  skinOperator.Run();
  KORBRepBodyPtr skin(skinOperator.GetResult());
  KORBRepExpectSound(*skin);
  ASSERT_EQ(skin->GetFaces().size(), 1u);
  const KORMathVector normal = math.GetFirstDirection() ^ math.GetSecondDirection();
  EXPECT_NEAR((skin->GetFaces()[0]->GetSurface().direction - normal).Norm(), 0., 1e-12);
  std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(skin.get()));
  EXPECT_NEAR(mass->GetWetArea(), 15., 1e-11);
  KORMathPoint centre;
  mass->GetCenterOfGravity(centre);
  KORMathPoint expected;
  plane->EvalPoint(middle, expected);
  KORBRepExpectAt(centre, expected);
}

TEST_F(KORBRepGeometryOperatorsTest, AnEdgeOfABodyBecomesAWireOnItsCurve)
{
  KORBRepFactory factory;
  KORBRepBodyPtr cylinder(KORBRepMakers::MakeCylinder(factory, KORMathPoint(1., 2., 3.), 2., 5.));
  for (KORBRepEdge* edge : cylinder->GetEdges())
  {
    KORWireOperator wireOperator(factory, static_cast<const KORCell*>(edge));
    wireOperator.Run();
    KORBRepBodyPtr wire(wireOperator.GetResult());
    ASSERT_EQ(wire->GetEdges().size(), 1u);
    const KORBRepEdge* copy = wire->GetEdges()[0];
    EXPECT_EQ(copy->GetCurve().kind, edge->GetCurve().kind);
    EXPECT_EQ(copy->IsClosed(), edge->IsClosed());
    EXPECT_EQ(wire->GetVertices().size(), edge->IsClosed() ? 1u : 2u);
    KORBRepExpectAt(copy->GetBRepVertex(1)->GetPoint(), edge->GetBRepVertex(1)->GetPoint());
    KORBRepExpectAt(copy->GetBRepVertex(-1)->GetPoint(), edge->GetBRepVertex(-1)->GetPoint());
  }
  // A cell that is no edge, a removed edge, a circle the points are not on: refused.
  KORWireOperator face(factory, static_cast<const KORCell*>(cylinder->GetFaces()[0]));
  EXPECT_THROW(face.Run(), KORInputError);
  KORBRepCurve circle = cylinder->GetEdges()[0]->GetCurve();
  EXPECT_THROW(KORBRepMakers::MakeEdgeWire(factory, KORMathPoint(0., 0., 0.), KORMathPoint(0., 0., 0.), circle),
               KORInputError);
  circle.radius = std::nan("");
  EXPECT_THROW(KORBRepMakers::MakeEdgeWire(factory, KORMathPoint(3., 2., 3.), KORMathPoint(3., 2., 3.), circle),
               KORInputError);
}

TEST_F(KORBRepGeometryOperatorsTest, APlaneOfUnboundedLimitsGivesTheSkinOfItsLargestSquare)
{
  // A plane as made is bounded by the container's infinite value, so its skin is finite.
  KORBRepFactory factory;
  KORPlane* plane = Geometry()->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.)));
  KORSkinOperator skinOperator(factory, plane);
  skinOperator.Run();
  KORBRepBodyPtr skin(skinOperator.GetResult());
  ASSERT_EQ(skin->GetVertices().size(), 4u);
  for (const KORBRepVertex* corner : skin->GetVertices())
  {
    EXPECT_EQ(corner->GetPoint().GetZ(), 1.);
    EXPECT_TRUE(std::isfinite(corner->GetPoint().GetX()));
  }
}
