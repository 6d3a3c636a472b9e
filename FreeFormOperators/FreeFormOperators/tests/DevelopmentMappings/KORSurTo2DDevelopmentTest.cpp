#include "KORCartesianPoint.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORSurLimits.h"
#include "KORSurTo2DGlobalDevProjMapping.h"
#include "KORSurTo2DGlobalDevDevMapping.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include <vector>
#include "KORSurTo2DMapping.h"
#include "KORSurface.h"
#include "KORSurParam.h"
#include "KORMathAxis.h"
#include "KORPlane.h"
#include "KORCylinder.h"
#include "KORVertex.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A vertex on no edge: its point is the one the topology's vertex holds.
class KORDevTestVertex : public KORVertex
{
public:
  explicit KORDevTestVertex(KORPoint* iPoint) : KORVertex(iPoint) {}
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve*) const override { return nullptr; }
};

struct KORDevTestRaised
{
  unsigned int id = 0;
  std::string text;
};

template <class Call>
KORDevTestRaised KORDevTestRaisedBy(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return {error.GetId(), error.GetStringParameter(1) ? error.GetStringParameter(1) : ""};
  }
  return {};
}

double KORDevTestGap(const KORMathVector& iA, const KORMathVector& iB)
{
  const KORMathVector d = iA - iB;
  return std::sqrt(d * d);
}
} // namespace

// The projection frame: e1 from the axis towards the vertex, e2 along the axis (reversed on demand), origin at
// the circle centre r before the vertex, or on the axis for radius 0. A tilted axis off the origin.
TEST(KORSurTo2DDevelopment, ProjectionFrameAndRadiusFollowTheVertexAndAxis)
{
  KORFrFTestContainer container;
  const KORMathVector a = (1.0 / std::sqrt(14.0)) * KORMathVector(1, 2, 3);
  const KORMathLine axis(KORMathPoint(2, -1, 4), a);
  // A point at distance 3 from the axis, 5 along it from the axis origin.
  const KORMathVector side = (1.0 / std::sqrt(5.0)) * KORMathVector(2, -1, 0);
  const KORMathPoint foot = KORMathPoint(2, -1, 4) + 5.0 * a;
  const KORMathPoint p0 = foot + 3.0 * side;
  KORDevTestVertex vertex(container.Factory()->CreateCartesianPoint(p0));

  struct Case
  {
    unsigned char reverse;
    double radius, expectedRadius;
  };
  for (const Case& c : {Case{0, 0.0, 0.0}, Case{1, 0.5 * KOREpsg, 0.0}, Case{0, -0.5 * KOREpsg, 0.0},
                        Case{1, 1.25, 1.25}, Case{0, 7.0, 7.0}})
  {
    KORSurTo2DGlobalDevProjMapping mapping(container.Factory(), c.reverse, &vertex, axis, c.radius);
    EXPECT_EQ(mapping.GetRadius(), c.expectedRadius) << c.radius;
    const KORMathAxis& frame = mapping.GetFrame();
    const KORMathVector e2 = c.reverse ? -1.0 * a : a;
    EXPECT_LT(KORDevTestGap(frame.GetFirstDirection(), side), 1e-12) << c.radius;
    EXPECT_LT(KORDevTestGap(frame.GetSecondDirection(), e2), 1e-12) << c.radius;
    EXPECT_LT(KORDevTestGap(frame.GetThirdDirection(), side ^ e2), 1e-12) << c.radius;
    const KORMathPoint origin = c.expectedRadius == 0.0 ? foot : p0 - c.expectedRadius * side;
    EXPECT_LT(frame.GetOrigin().DistanceTo(origin), 1e-12) << c.radius;
    EXPECT_LT(mapping.GetVertexPoint().DistanceTo(p0), 1e-15);
  }

  const KORDevTestRaised negative = KORDevTestRaisedBy(
    [&] { KORSurTo2DGlobalDevProjMapping(container.Factory(), 0, &vertex, axis, -1e-6); });
  EXPECT_EQ(negative.id, 0x20002u);
  EXPECT_EQ(negative.text, "Due to Negative Radius KORSurTo2DGlobalDevProjMapping");
  const KORDevTestRaised nan = KORDevTestRaisedBy(
    [&] { KORSurTo2DGlobalDevProjMapping(container.Factory(), 0, &vertex, axis, std::nan("")); });
  EXPECT_EQ(nan.id, 0x20002u);
  // No point to read, or a vertex on the axis: no meridian plane.
  EXPECT_EQ(KORDevTestRaisedBy([&] { KORSurTo2DGlobalDevProjMapping(container.Factory(), 0, nullptr, axis, 1.0); }).id,
            0x20003u);
  KORDevTestVertex onAxis(container.Factory()->CreateCartesianPoint(foot));
  EXPECT_EQ(KORDevTestRaisedBy([&] { KORSurTo2DGlobalDevProjMapping(container.Factory(), 0, &onAxis, axis, 1.0); }).id,
            0x20002u);
}

// A cylinder coaxial with a tilted axis off the origin develops onto a rectangle: Y is the vertex's radius times
// the angle turned from the vertex, X the height along the axis (radius 0) or the radius times the angle under
// which the point is seen from the circle centre; InvEval undoes Eval.
TEST(KORSurTo2DDevelopment, CoaxialCylinderDevelopsByProjection)
{
  KORFrFTestContainer container;
  const KORMathVector a = (1.0 / std::sqrt(14.0)) * KORMathVector(1, 2, 3);
  const KORMathVector e1 = (1.0 / std::sqrt(5.0)) * KORMathVector(2, -1, 0);
  const KORMathPoint c(2, -1, 4);
  const KORMathAxis frame(c, e1, a ^ e1, a);
  KORSurface* cylinder = container.Factory()->CreateCylinder(frame, 2.0, -1.0, 3.0, -1.2, 1.5);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  const KORMathPoint p0 = c + 0.5 * a + 2.0 * e1;
  const KORMathPoint q0 = c + 0.5 * a;
  KORDevTestVertex vertex(container.Factory()->CreateCartesianPoint(p0));
  const KORMathLine axis(c, a);
  for (double radius : {0.0, 3.5})
  {
    KORSurTo2DGlobalDevProjMapping global(container.Factory(), 0, &vertex, axis, radius);
    KORSurTo2DMapping* local = global.CreateLocalMapping(cylinder, 1.0, limits);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->GetValidity(), KORSurTo2DMapping::Established);
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j)
      {
        const double u = u0 + (u1 - u0) * i / 8.0, v = v0 + (v1 - v0) * j / 8.0;
        KORSurParam param;
        cylinder->CreateParam(u, v, param);
        KORMathPoint s;
        cylinder->EvalPoint(param, s);
        const double h = (s - q0) * a;
        const KORMathPoint foot = q0 + h * a;
        const KORMathVector radial = s - foot;
        const KORMathVector p = p0 - q0;
        const double angle = std::atan2((p ^ radial) * a, p * radial);
        const double rho = std::sqrt(radial * radial);
        const double expectedX = radius == 0.0 ? h : radius * std::atan2(h, rho - (2.0 - radius));
        double x = 0, y = 0, dxdu = 0, dxdv = 0, dydu = 0, dydv = 0;
        local->Eval(u, v, x, y, dxdu, dxdv, dydu, dydv);
        EXPECT_NEAR(x, expectedX, 1e-12) << radius << " " << u << " " << v;
        EXPECT_NEAR(y, 2.0 * angle, 1e-12) << radius << " " << u << " " << v;
        double ub = 0, vb = 0, dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
        local->InvEval(x, y, ub, vb, dudx, dudy, dvdx, dvdy);
        EXPECT_NEAR(ub, u, 1e-12) << radius;
        EXPECT_NEAR(vb, v, 1e-12) << radius;
        // The inverse's derivatives invert the forward ones.
        EXPECT_NEAR(dxdu * dudx + dxdv * dvdx, 1.0, 1e-9);
        EXPECT_NEAR(dydu * dudy + dydv * dvdy, 1.0, 1e-9);
      }
    global.RemoveLocalMapping(local);
  }
}

// Surfaces that do not turn about the axis are refused with the reason, before any mapping is made.
TEST(KORSurTo2DDevelopment, SurfacesOffTheAxisAreRefused)
{
  KORFrFTestContainer container;
  const KORMathVector a = (1.0 / std::sqrt(14.0)) * KORMathVector(1, 2, 3);
  const KORMathVector e1 = (1.0 / std::sqrt(5.0)) * KORMathVector(2, -1, 0);
  const KORMathPoint c(2, -1, 4);
  const KORMathLine axis(c, a);
  KORDevTestVertex vertex(container.Factory()->CreateCartesianPoint(c + 2.0 * e1));
  KORSurTo2DGlobalDevProjMapping global(container.Factory(), 0, &vertex, axis, 0.0);
  auto refusal = [&](KORSurface* iSurface) {
    KORSurLimits limits;
    iSurface->GetLimits(limits);
    return KORDevTestRaisedBy([&] { global.RemoveLocalMapping(global.CreateLocalMapping(iSurface, 1.0, limits)); });
  };
  // Parallel but shifted, and tilted.
  KORSurface* shifted =
    container.Factory()->CreateCylinder(KORMathAxis(c + 0.01 * e1, e1, a ^ e1, a), 2.0, -1.0, 1.0, 0.0, 1.0);
  const KORMathVector tilted = (1.0 / std::sqrt(1.01)) * (a + 0.1 * e1);
  const KORMathVector tiltedFirst = (1.0 / std::sqrt((tilted ^ (a ^ e1)) * (tilted ^ (a ^ e1)))) * ((a ^ e1) ^ tilted);
  KORSurface* leaning =
    container.Factory()->CreateCylinder(KORMathAxis(c, tiltedFirst, tilted ^ tiltedFirst, tilted), 2.0, -1.0, 1.0, 0.0, 1.0);
  for (KORSurface* surface : {shifted, leaning})
  {
    const KORDevTestRaised raised = refusal(surface);
    EXPECT_EQ(raised.id, 0x20002u);
    EXPECT_EQ(raised.text, "Due to Revolution Surface with wrong axis Input KORSurTo2DDevMapping");
  }
  KORSurface* plane = container.Factory()->CreatePlane(c, c + e1, c + 0.3 * e1 + a);
  const KORDevTestRaised raised = refusal(plane);
  EXPECT_EQ(raised.id, 0x20002u);
  EXPECT_EQ(raised.text, "Due to Planar Surface non orthogonal to Axis KORSurTo2DDevMapping");
}

// The vertex's place on the spine: the arc length to its nearest spine point, and whether the spine runs along
// the axis there; the spine may run either way and the caller may reverse it.
TEST(KORSurTo2DDevelopment, SpineDevelopmentPlacesTheVertexOnTheSpine)
{
  KORFrFTestContainer container;
  const KORMathVector a = (1.0 / std::sqrt(14.0)) * KORMathVector(1, 2, 3);
  const KORMathVector e1 = (1.0 / std::sqrt(5.0)) * KORMathVector(2, -1, 0);
  const KORMathPoint c(2, -1, 4);
  const KORMathLine axis(c, a);
  KORDevTestVertex vertex(container.Factory()->CreateCartesianPoint(c + 1.5 * a + 2.0 * e1));
  struct Case
  {
    bool backwards;
    unsigned char reverse;
    double position, orientation;
  };
  for (const Case& k : {Case{false, 0, 3.5, 1.0}, Case{false, 1, 3.5, -1.0}, Case{true, 0, 2.5, -1.0},
                        Case{true, 1, 2.5, 1.0}})
  {
    std::vector<KORMathPoint> points{c - 2.0 * a, c + 0.5 * a, c + 4.0 * a};
    if (k.backwards)
      points = {points[2], points[1], points[0]};
    std::vector<KORCurve*> curves{container.Segment(points[0], points[1]), container.Segment(points[1], points[2])};
    KORFrFCompositeCurve* spine = CreateCompositeCurve(2, curves.data());
    KORSurTo2DGlobalDevDevMapping mapping(container.Factory(), spine, k.reverse, 1.0, &vertex, axis);
    // The nearest point is the vertex's foot on the axis, c + 1.5 a, on the second piece or the first.
    EXPECT_NEAR(mapping.GetVertexPosition(), k.position, 1e-9) << k.backwards << int(k.reverse);
    EXPECT_EQ(mapping.GetOrientation(), k.orientation) << k.backwards << int(k.reverse);
  }
}
