#include "KOROffsetSurface.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORSurSurChoice.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace
{
constexpr double kDegree = std::numbers::pi / 180.;

struct SurSurCase
{
  const char* name;
  // The two operands, made in the container.
  std::function<std::pair<KORSurface*, KORSurface*>(const KOROperatorTestContainer&)> make;
  unsigned char exact;
  KORSurSurOperator kind;
  // The plane/surface operator receives the plane first, with order 0 when it was second.
  bool swapped;
};

std::pair<KORSurface*, KORSurface*> PlaneAnd(const KOROperatorTestContainer& iContainer, KORSurface* iOther)
{
  return {iContainer.PlaneZ0(), iOther};
}

KORSurface* CylinderAlongX(const KOROperatorTestContainer& iContainer, double iHeight, double iRadius)
{
  const KORMathAxis axis(KORMathPoint(0., 0., iHeight), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.),
                         KORMathVector(1., 0., 0.));
  return iContainer.Cylinder(axis, iRadius);
}
} // namespace

// Which operator intersects two surfaces: the cases where the plane/surface operator is refused for a
// pair it would handle badly go to the general one.
TEST(KORSurSurChoice, ChoosesTheOperatorFromTheSurfaces)
{
  using enum KORSurSurOperator;
  const SurSurCase cases[] = {
    {"two planes",
     [](auto& c) { return std::pair<KORSurface*, KORSurface*>(c.PlaneZ0(), c.Plane({0., 0., 1.}, {1., 0., 0.})); },
     0, PlnPln, false},
    {"sphere 6.0 with its pole on the plane",
     [](auto& c) { return PlaneAnd(c, c.Sphere({0., 0., 6.}, 6.)); }, 0, PlnSur, false},
    {"sphere 6.5 with its pole on the plane",
     [](auto& c) { return PlaneAnd(c, c.Sphere({0., 0., 6.5}, 6.5)); }, 0, WithInits, false},
    {"sphere 6.0 away from the plane", [](auto& c) { return PlaneAnd(c, c.Sphere({0., 0., 3.}, 6.)); }, 0, WithInits,
     false},
    {"plane second",
     [](auto& c) {
       return std::pair<KORSurface*, KORSurface*>(c.Sphere({0., 0., -6.}, 6.), c.PlaneZ0());
     },
     0, PlnSur, true},
    {"cylinder axis 3 degrees from the normal",
     [](auto& c) { return PlaneAnd(c, c.Cylinder(c.TiltedAxis({0., 0., 0.}, 3. * kDegree), 1.)); }, 0, PlnSur, false},
    {"cylinder axis 3 degrees from the normal, exact",
     [](auto& c) { return PlaneAnd(c, c.Cylinder(c.TiltedAxis({0., 0., 0.}, 3. * kDegree), 1.)); }, 1, WithInits,
     false},
    {"cylinder axis along the normal, exact",
     [](auto& c) { return PlaneAnd(c, c.Cylinder(c.TiltedAxis({0., 0., 0.}, 0.), 1.)); }, 1, PlnSur, false},
    {"cylinder axis 45 degrees from the normal",
     [](auto& c) { return PlaneAnd(c, c.Cylinder(c.TiltedAxis({0., 0., 0.}, 45. * kDegree), 1.)); }, 0, WithInits,
     false},
    {"cylinder axis 87 degrees from the normal",
     [](auto& c) { return PlaneAnd(c, c.Cylinder(c.TiltedAxis({0., 0., 0.}, 87. * kDegree), 1.)); }, 0, PlnSur, false},
    {"cylinder tangent to the plane", [](auto& c) { return PlaneAnd(c, CylinderAlongX(c, 2., 2.)); }, 0, PlnSur,
     false},
    {"cylinder nearly tangent to the plane",
     [](auto& c) { return PlaneAnd(c, CylinderAlongX(c, 2. + c.Resolution() / 2., 2.)); }, 0, WithInits, false},
    {"cylinder cut along two lines", [](auto& c) { return PlaneAnd(c, CylinderAlongX(c, 1., 2.)); }, 0, PlnSur,
     false},
  };
  for (const SurSurCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    KOROperatorTestContainer container;
    const auto [surface1, surface2] = item.make(container);
    ASSERT_TRUE(surface1 && surface2);
    const KORSurSurChoice choice =
      KORChooseSurSurIntersection(*container.Factory(), surface1, surface2, item.exact);
    EXPECT_EQ(choice.kind, item.kind);
    EXPECT_EQ(choice.first, item.swapped ? surface2 : surface1);
    EXPECT_EQ(choice.second, item.swapped ? surface1 : surface2);
    EXPECT_EQ(choice.order, item.swapped ? 0 : 1);
    EXPECT_EQ(choice.offsetFlag, 0);
  }
}

// The offset flag: offsets of one reference apart by more than the resolution, or an offset away
// from its partner (a signed comparison).
TEST(KORSurSurChoice, OffsetFlagFollowsTheOffsetsApart)
{
  struct OffsetCase
  {
    const char* name;
    double offset1;
    double offset2;
    int flag;
  };
  const OffsetCase cases[] = {
    {"two offsets 1 apart", 1., 2., 1},
    {"two offsets half a resolution apart", 1., 1.0005, 0},
  };
  for (const OffsetCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    KOROperatorTestContainer container;
    KORPlane* reference = container.PlaneZ0();
    KORSurface* offset1 = container.Factory()->CreateOffsetSurface(item.offset1, reference);
    KORSurface* offset2 = container.Factory()->CreateOffsetSurface(item.offset2, reference);
    const KORSurSurChoice choice = KORChooseSurSurIntersection(*container.Factory(), offset1, offset2, 0);
    EXPECT_EQ(choice.kind, KORSurSurOperator::PlnPln);
    EXPECT_EQ(choice.offsetFlag, item.flag);
  }
  for (const double offset : {2., -2.})
  {
    SCOPED_TRACE(offset);
    KOROperatorTestContainer container;
    KORPlane* reference = container.PlaneZ0();
    KORSurface* offset2 = container.Factory()->CreateOffsetSurface(offset, reference);
    EXPECT_EQ(KORChooseSurSurIntersection(*container.Factory(), reference, offset2, 0).offsetFlag, offset > 0 ? 1 : 0);
    EXPECT_EQ(KORChooseSurSurIntersection(*container.Factory(), offset2, reference, 0).offsetFlag, offset > 0 ? 1 : 0);
  }
}
