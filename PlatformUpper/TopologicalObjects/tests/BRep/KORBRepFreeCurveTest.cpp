#include "Support/KORBRepGeometryFixture.h"
#include "Support/KORBRepTestSupport.h"

#include "KORBRepBodySection.h"
#include "KORBRepMakers.h"
#include "KORBRepWire.h"
#include "KORCellTessellator.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREllipse.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORWireOperator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
class KORBRepFreeCurveTest : public KORBRepGeometryFixture
{
};

// An ellipse of semi-axes 5 and 3 about a centre off the origin, in a plane tilted off every axis.
const KORMathPoint kCentre(12., -7., 31.);
const KORMathVector kU(0.36, 0.48, 0.8), kV(-0.48, -0.64, 0.6);

// The ellipse's own coordinates of a point: (x / a)^2 + (y / b)^2 is 1 on it, z its height off its plane.
void EllipseCoordinates(const KORMathPoint& iPoint, double& oOnIt, double& oHeight)
{
  const KORMathVector offset = iPoint - kCentre;
  const double x = offset * kU / 5., y = offset * kV / 3.;
  oOnIt = x * x + y * y;
  oHeight = offset * (kU ^ kV);
}
} // namespace

// An edge lies on any modeler curve between two of its parameters: its wire ends on the curve's ends,
// its polyline lies on the curve with chords no longer than the sag allows, a copy of the edge keeps
// the curve, and the body section, which holds lines and circles by value, refuses to write it
// rather than write it as a line.
TEST_F(KORBRepFreeCurveTest, EdgeOnAnEllipseArc)
{
  KOREllipse* ellipse = Geometry()->CreateEllipse(5., 3., KORMathPlane(kCentre, kU, kV), 0.3, 4.9);
  ASSERT_TRUE(ellipse);
  KORCrvLimits limits;
  ellipse->GetLimits(limits);
  KORCrvParam low, high;
  limits.GetExtremities(low, high);
  KORBRepFactory factory;
  KORBRepBodyPtr wire(KORBRepMakers::MakeFreeWire(factory, KORBRepFreeCurve(ellipse, low.GetParam(), high.GetParam())));
  ASSERT_EQ(wire->GetEdges().size(), 1u);
  const KORBRepEdge* edge = wire->GetEdges()[0];
  EXPECT_EQ(edge->GetCurve().kind, KORBRepCurve::Free);
  EXPECT_FALSE(edge->IsClosed());
  const KORMathPoint start = edge->GetBRepVertex(1)->GetPoint(), end = edge->GetBRepVertex(-1)->GetPoint();
  EXPECT_LT(start.DistanceTo(kCentre + 5. * std::cos(0.3) * kU + 3. * std::sin(0.3) * kV), 1e-12);
  EXPECT_LT(end.DistanceTo(kCentre + 5. * std::cos(4.9) * kU + 3. * std::sin(4.9) * kV), 1e-12);

  const double sag = 1e-3;
  KORCellTessellator tessellator(edge, sag, 0.5);
  ASSERT_EQ(tessellator.Run(), 1);
  long count = 0;
  const double* points = nullptr;
  tessellator.GetEdge(edge, count, points);
  ASSERT_GT(count, 10);
  EXPECT_EQ(KORMathPoint(points[0], points[1], points[2]).DistanceTo(start), 0.);
  EXPECT_EQ(KORMathPoint(points[3 * count - 3], points[3 * count - 2], points[3 * count - 1]).DistanceTo(end), 0.);
  // Each chord stays within the sag of the arc between its ends (the arc sampled by its own angle).
  const auto angleOf = [](const KORMathPoint& iPoint) {
    const KORMathVector offset = iPoint - kCentre;
    return std::atan2(offset * kV / 3., offset * kU / 5.);
  };
  double widest = 0.;
  for (long i = 0; i < count; ++i)
  {
    const KORMathPoint p(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    double onIt = 0., height = 0.;
    EllipseCoordinates(p, onIt, height);
    EXPECT_NEAR(onIt, 1., 1e-12) << i;
    EXPECT_NEAR(height, 0., 1e-12) << i;
    if (i == 0)
      continue;
    const KORMathPoint q(points[3 * i - 3], points[3 * i - 2], points[3 * i - 1]);
    double from = angleOf(q), to = angleOf(p);
    if (to < from)
      to += 2. * std::numbers::pi;
    const KORMathVector chord = p - q;
    for (int k = 1; k < 8; ++k)
    {
      const double angle = from + (to - from) * k / 8.;
      const KORMathVector off = kCentre + 5. * std::cos(angle) * kU + 3. * std::sin(angle) * kV - q;
      widest = std::max(widest, (off ^ chord).Norm() / chord.Norm());
    }
  }
  EXPECT_LE(widest, sag * 1.001);
  EXPECT_GT(widest, 0.2 * sag);

  KORWireOperator copy(factory, edge);
  copy.Run();
  KORBRepBodyPtr copied(static_cast<KORBRepBody*>(copy.GetResult()));
  ASSERT_TRUE(copied);
  const KORBRepCurve& kept = copied->GetEdges()[0]->GetCurve();
  EXPECT_EQ(kept.kind, KORBRepCurve::Free);
  EXPECT_EQ(static_cast<KORCurve*>(kept.curve), static_cast<KORCurve*>(ellipse));
  EXPECT_LT(copied->GetEdges()[0]->GetBRepVertex(-1)->GetPoint().DistanceTo(end), 1e-12);

  std::vector<unsigned char> bytes{1, 2, 3};
  EXPECT_EQ(KORSaveBodySection({wire.get()}, bytes), KORBRepSectionBadBody);
  EXPECT_TRUE(bytes.empty());
}

// A free curve needs a curve and parameters in order.
TEST_F(KORBRepFreeCurveTest, RefusesNoCurveAndParametersOutOfOrder)
{
  KOREllipse* ellipse = Geometry()->CreateEllipse(5., 3., KORMathPlane(kCentre, kU, kV), 0.3, 4.9);
  EXPECT_THROW(KORBRepFreeCurve(nullptr, 0., 1.), KORError);
  EXPECT_THROW(KORBRepFreeCurve(ellipse, 1., 1.), KORError);
  EXPECT_THROW(KORBRepFreeCurve(ellipse, 2., 1.), KORError);
  EXPECT_THROW(KORBRepFreeCurve(ellipse, std::nan(""), 1.), KORError);
}
