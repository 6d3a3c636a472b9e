#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateIntersection.h"
#include "KORIntersectionTriPln.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSystem.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORSurfacesOfEveryKind.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace
{
struct TriSurRemover
{
  void operator()(KORIntersectionTriSur* iOperator) const { Remove(iOperator); }
};
using TriSurOperator = std::unique_ptr<KORIntersectionTriSur, TriSurRemover>;

// The point where n_i . x = d_i for three planes, by Cramer's rule.
KORMathPoint CommonPoint(const KORMathVector (&iNormals)[3], const double (&iOffsets)[3])
{
  const KORMathVector& a = iNormals[0];
  const KORMathVector& b = iNormals[1];
  const KORMathVector& c = iNormals[2];
  const double det = a * (b ^ c);
  const KORMathVector sum = iOffsets[0] * (b ^ c) + iOffsets[1] * (c ^ a) + iOffsets[2] * (a ^ b);
  return KORMathPoint(sum.GetX() / det, sum.GetY() / det, sum.GetZ() / det);
}

// A three-surface system whose solve fails: it scribbles over the values and answers false.
class FailingThreeSurfaceSystem : public KORMathSystem
{
public:
  FailingThreeSurfaceSystem() : KORMathSystem(6) {}
  void Eval(const double*, double* oF) const override
  {
    for (int i = 0; i < 6; ++i)
      oF[i] = 1.;
  }
  bool SolveSafeNewton(const KORMathIntervalND&, double* ioX, const double*, long, long, long*) override
  {
    for (int i = 0; i < 6; ++i)
      ioX[i] = 1e3;
    return false;
  }
};

class ThreeSurfaceMaker : public KOROperatorMaker
{
public:
  explicit ThreeSurfaceMaker(bool iFailing) : _failing(iFailing) {}
  KORMathSystem* CreateSystem6x6s(KORSurface* iSurface1, KORSurface* iSurface2, KORSurface* iSurface3,
                                  const double (&iOffsets)[3]) const override
  {
    // The library's system, or one that fails.
    if (!_failing)
      return KOROperatorMaker::CreateSystem6x6s(iSurface1, iSurface2, iSurface3, iOffsets);
    return new FailingThreeSurfaceSystem;
  }

private:
  bool _failing;
};

// The storing step of the three-surface intersection, reachable.
class TriSurProbe : public KORIntersectionTriSurImp
{
public:
  using KORIntersectionTriSurImp::KORIntersectionTriSurImp;
  using KORIntersectionTriSurImp::StoreReconverged;
  using KORIntersectionTriSurImp::Triple;
};
} // namespace

// A triple is polished on the three-surface system; one that does not reconverge is kept as found when
// its three points agree within the resolution, and dropped otherwise, never stored as the solve left it.
TEST(KORIntersectionTriSurImp, StoresWhatReconverges)
{
  KOROperatorTestContainer container;
  KORSurface* ground = container.PlaneZ0();
  KORSurface* wall = container.Plane({0., 0., 0.}, {1., 0., 0.});
  KORSurface* side = container.Plane({0., 0., 0.}, {0., 1., 0.});
  KORSurface* planes[3] = {ground, wall, side};
  const auto tripleAt = [&](const KORMathPoint& iPoint)
  {
    TriSurProbe::Triple triple;
    for (int i = 0; i < 3; ++i)
      planes[i]->GetParam(iPoint, triple[static_cast<std::size_t>(i)]);
    return triple;
  };
  const KORMathPoint origin(0., 0., 0.);
  struct Case
  {
    const char* name;
    bool failing;
    KORMathPoint start;
    bool stored;
  };
  const Case cases[] = {
    {"converges from afar", false, KORMathPoint(0.3, -0.2, 0.1), true},
    {"fails at the point", true, KORMathPoint(2e-4, 0., 0.), true},
    {"fails away from it", true, KORMathPoint(0.3, -0.2, 0.1), false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const ThreeSurfaceMaker maker(c.failing);
    TriSurProbe intersection(container.Factory(), ground, wall, side);
    intersection.SetOperatorMaker(maker);
    TriSurProbe::Triple triple = tripleAt(c.start);
    intersection.StoreReconverged(triple);
    ASSERT_EQ(intersection.GetNumberOfPoints(), c.stored ? 1 : 0);
    if (!c.stored)
      continue;
    ASSERT_TRUE(intersection.NextPoint());
    KORSurParam params[3];
    intersection.GetSurParam(params[0], params[1], params[2]);
    for (int i = 0; i < 3; ++i)
      EXPECT_LT(KORSurfacePointAt(*planes[i], params[i]).DistanceTo(origin), 1e-3);
  }
}

// Three planes in general position meet at the point of the closed form, found on each plane at the
// parameters of that point; run again, the operator gives it once more, not twice.
TEST(KORIntersectionTriPln, ThreePlanesMeetAtOnePoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector normals[3] = {KORMathVector(0., 0., 1.), KORMathVector(0.6, 0., 0.8),
                                    KORMathVector(0., 0.8, -0.6)};
  const KORMathPoint origins[3] = {KORMathPoint(1., 2., 0.5), KORMathPoint(-1., 3., 2.), KORMathPoint(0., 1., -1.)};
  KORSurface* planes[3];
  double offsets[3];
  for (int i = 0; i < 3; ++i)
  {
    planes[i] = container.Plane(origins[i], normals[i]);
    offsets[i] = normals[i] * (origins[i] - KORMathPoint(0., 0., 0.));
  }
  const KORMathPoint expected = CommonPoint(normals, offsets);

  TriSurOperator intersection(CreateIntersectionTriSur(factory, planes[0], planes[1], planes[2], ADVANCED));
  ASSERT_NE(dynamic_cast<KORIntersectionTriPln*>(intersection.get()), nullptr);
  for (int run = 0; run < 2; ++run)
  {
    SCOPED_TRACE(run);
    EXPECT_EQ(intersection->Run(), 1);
    ASSERT_EQ(intersection->GetNumberOfPoints(), 1);
    EXPECT_EQ(KORRaisedBy([&] { intersection->GetCartesianPoint(); }).id, 0x20005);
    ASSERT_TRUE(intersection->NextPoint());
    KORSurParam params[3];
    intersection->GetSurParam(params[0], params[1], params[2]);
    for (int i = 0; i < 3; ++i)
      EXPECT_LT(KORSurfacePointAt(*planes[i], params[i]).DistanceTo(expected), 1e-12);
    KORMathPoint onThird;
    intersection->GetPointOnSurface(planes[2])->GetMathPoint(onThird);
    EXPECT_LT(onThird.DistanceTo(expected), 1e-12);
    EXPECT_FALSE(intersection->NextPoint());
    intersection->BeginningPoint();
  }
}

// No point when two planes are parallel and apart, or when the point lies outside a working domain.
TEST(KORIntersectionTriPln, NoPoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* ground = container.PlaneZ0();
  KORSurface* wall = container.Plane({0., 0., 0.}, {1., 0., 0.});
  KORSurface* raised = container.Plane({0., 0., 1.}, {0., 0., 1.});
  KORSurface* side = container.Plane({0., 0., 0.}, {0., 1., 0.});
  TriSurOperator parallel(CreateIntersectionTriSur(factory, ground, wall, raised, BASIC));
  EXPECT_EQ(parallel->Run(), 0);
  EXPECT_EQ(parallel->GetNumberOfPoints(), 0);
  EXPECT_FALSE(parallel->NextPoint());

  TriSurOperator limited(CreateIntersectionTriSur(factory, ground, wall, side, ADVANCED));
  ASSERT_EQ(limited->Run(), 1);
  EXPECT_EQ(limited->GetNumberOfPoints(), 1);
  KORSurLimits away;
  away.SetExtremities(1., 1., 2., 2., ground->GetParamReference());
  limited->SetLimits(&away, nullptr, nullptr);
  EXPECT_EQ(limited->Run(), 1);
  EXPECT_EQ(limited->GetNumberOfPoints(), 0);
}

// The two surfaces intersected first: planes, then the canonical surfaces, before the others.
TEST(KORIntersectionTriSurImp, SortsTheSurfaces)
{
  KOROperatorTestContainer container;
  std::map<std::string, KORSurface*> kinds;
  for (const auto& [name, surface] : KORSurfacesOfEveryKind(container))
    kinds[name] = surface;
  KORSurface* plane = kinds["plane"];
  KORSurface* cylinder = kinds["cylinder"];
  KORSurface* sphere = kinds["sphere"];
  KORSurface* nurbs = kinds["NURBS"];
  KORSurface* revolution = kinds["revolution"];
  struct Case
  {
    const char* name;
    KORSurface* surfaces[3];
    std::array<int, 3> order;
  };
  const Case cases[] = {
    {"plane and two cylinders", {plane, cylinder, sphere}, {0, 1, 2}},
    {"plane second", {cylinder, plane, sphere}, {1, 0, 2}},
    {"plane last, canonical middle", {nurbs, sphere, plane}, {2, 1, 0}},
    {"plane last, other middle", {cylinder, nurbs, plane}, {2, 0, 1}},
    {"canonical surfaces", {cylinder, sphere, cylinder}, {0, 2, 1}},
    {"one canonical last", {nurbs, revolution, sphere}, {2, 0, 1}},
    {"no simple one", {nurbs, revolution, nurbs}, {0, 1, 2}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORIntersectionTriSurImp intersection(container.Factory(), c.surfaces[0], c.surfaces[1], c.surfaces[2]);
    EXPECT_EQ(intersection.SortSurfaces(), c.order);
  }
}

// The general road on three planes: the segment where the first two cross meets the third at the point
// of the closed form; with two planes confused, no isolated point.
TEST(KORIntersectionTriSurImp, GeneralRoadOnPlanes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* ground = container.Plane({0., 0., 0.5}, {0., 0., 1.});
  KORSurface* wall = container.Plane({1., 0., 0.}, {0.6, 0., 0.8});
  KORSurface* side = container.Plane({0., -1., 0.}, {0., 0.8, -0.6});
  const KORMathVector normals[3] = {KORMathVector(0., 0., 1.), KORMathVector(0.6, 0., 0.8),
                                    KORMathVector(0., 0.8, -0.6)};
  const double offsets[3] = {0.5, 0.6, -0.8};
  const KORMathPoint expected = CommonPoint(normals, offsets);
  KORSurLimits limits[3];
  KORSurface* planes[3] = {ground, wall, side};
  for (int i = 0; i < 3; ++i)
    limits[i].SetExtremities(-10., -10., 10., 10., planes[i]->GetParamReference());

  const ThreeSurfaceMaker maker(false);
  KORIntersectionTriSurImp general(factory, ground, wall, side);
  general.SetOperatorMaker(maker);
  general.SetLimits(&limits[0], &limits[1], &limits[2]);
  EXPECT_EQ(general.Run(), 0);
  ASSERT_EQ(general.GetNumberOfPoints(), 1);
  ASSERT_TRUE(general.NextPoint());
  KORSurParam params[3];
  general.GetSurParam(params[0], params[1], params[2]);
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(KORSurfacePointAt(*planes[i], params[i]).DistanceTo(expected), 1e-9);

  KORSurface* twin = container.Plane({3., 2., 0.5}, {0., 0., -1.});
  TriSurOperator confused(CreateIntersectionTriSur(factory, ground, twin, wall, BASIC));
  EXPECT_EQ(confused->GetNumberOfPoints(), 0);
}
