#include "KORCartesianPoint.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORSurLimits.h"
#include "KORSurTo2DGlobalDevProjMapping.h"
#include "KORVertex.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A vertex that only carries its point, as a development reads it.
class KORDevTestVertex : public KORVertex
{
public:
  explicit KORDevTestVertex(KORPoint* iPoint) : _point(iPoint) {}
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve*) const override { return nullptr; }
  KORPoint* GetPoint() const override { return _point; }

private:
  KORPoint* _point;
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
