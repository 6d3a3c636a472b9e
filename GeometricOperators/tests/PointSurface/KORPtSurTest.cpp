#include "KORPtSur.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORGeoOpInError.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// A strategy whose run stores what the test gave it.
class KORStoringPtSur : public KORPtSur
{
public:
  using KORPtSur::KORPtSur;
  void Run() override
  {
    for (const auto& [param, squaredDistance] : stores)
      StorePointSolution(param, squaredDistance, 1);
  }
  std::vector<std::pair<KORSurParam, double>> stores;
};

std::pair<double, double> ParamsOf(const KORPtSur& iEngine)
{
  KORSurParam param;
  iEngine.GetSurParam(param);
  return {param.GetParamU(), param.GetParamV()};
}
} // namespace

TEST(KORPtSur, FreshEngineHasNoSolution)
{
  KOROperatorTestContainer container;
  KORStoringPtSur engine(container.Factory(), KORMathPoint(1., 2., 3.), container.PlaneZ0());
  EXPECT_EQ(engine.GetNumberOfPoints(), 0);
  EXPECT_EQ(engine.GetNumberOfCurves(), 0);
  EXPECT_EQ(engine.GetNumberOfSurfaces(), 0);
  EXPECT_FALSE(engine.NextPoint());
  EXPECT_TRUE(engine.IsAnInteriorSolution());
  EXPECT_DOUBLE_EQ(engine.GetAbsoluteMinDistance(), std::sqrt(1e20));
  EXPECT_THROW(engine.SetDirection(nullptr), KORGeoOpInError);
  const KORRaised expected{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetDistance"}};
  EXPECT_EQ(KORRaisedBy([&] { engine.GetDistance(); }), expected);
}

// The same place stored again keeps its smallest distance; distinct places stay apart; best mode keeps
// the last store only; the absolute minimum follows every store.
TEST(KORPtSur, StoreMergesConfusedSolutions)
{
  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  const KORSurParam a = KORTestSurParamAt(plane, 1., 2.);
  const KORSurParam b = KORTestSurParamAt(plane, 3., 2.);
  struct Case
  {
    const char* what;
    bool best;
    std::vector<std::pair<KORSurParam, double>> stores;
    std::vector<double> distances;
    double absoluteMinimum;
  };
  const Case cases[] = {
    {"4 then 1", false, {{a, 4.}, {a, 1.}}, {1.}, 1.},
    {"1 then 4", false, {{a, 1.}, {a, 4.}}, {1.}, 1.},
    {"two places", false, {{a, 4.}, {b, 9.}}, {2., 3.}, 2.},
    {"best keeps the last", true, {{a, 1.}, {b, 9.}}, {3.}, 1.},
  };
  for (const Case& k : cases)
  {
    KORStoringPtSur engine(container.Factory(), KORMathPoint(), plane);
    engine.SetBestSolution(k.best);
    engine.stores = k.stores;
    engine.Run();
    ASSERT_EQ(engine.GetNumberOfPoints(), static_cast<long>(k.distances.size())) << k.what;
    engine.BeginningPoint();
    for (double distance : k.distances)
    {
      ASSERT_TRUE(engine.NextPoint()) << k.what;
      EXPECT_DOUBLE_EQ(engine.GetDistance(), distance) << k.what;
    }
    EXPECT_DOUBLE_EQ(engine.GetAbsoluteMinDistance(), k.absoluteMinimum) << k.what;
  }
}

// Many stores grow the records without losing any; SetLimits empties the points only.
TEST(KORPtSur, GrowthAndReset)
{
  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  KORStoringPtSur engine(container.Factory(), KORMathPoint(), plane);
  for (int i = 0; i < 20; ++i)
    engine.stores.push_back({KORTestSurParamAt(plane, i, 0.), i * i});
  engine.Run();
  engine.StoreCrvSolution(nullptr, 1., 0);
  ASSERT_EQ(engine.GetNumberOfPoints(), 20);
  engine.BeginningPoint();
  for (int i = 0; engine.NextPoint(); ++i)
  {
    EXPECT_DOUBLE_EQ(ParamsOf(engine).first, i);
    EXPECT_DOUBLE_EQ(engine.GetDistance(), i);
  }
  KORSurLimits limits;
  plane->GetLimits(limits);
  engine.SetLimits(limits);
  EXPECT_EQ(engine.GetNumberOfPoints(), 0);
  EXPECT_EQ(engine.GetNumberOfCurves(), 1);
  EXPECT_DOUBLE_EQ(engine.GetAbsoluteMinDistance(), std::sqrt(1e20));
}

// One point of a closed surface reached from both sides of its seam stays two solutions, and four such
// twins are put on the corners of the limits.
TEST(KORPtSur, SeamTwinsAndSorting)
{
  KOROperatorTestContainer container;
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double umin, vmin, umax, vmax;
  limits.GetExtremities(umin, vmin, umax, vmax);
  KORStoringPtSur engine(container.Factory(), KORMathPoint(), cylinder);
  engine.stores = {{KORTestSurParamAt(cylinder, umin, 0.), 4.}, {KORTestSurParamAt(cylinder, umax, 0.), 4.}};
  engine.Run();
  EXPECT_EQ(engine.GetNumberOfPoints(), 2);

  struct Case
  {
    std::pair<double, double> first;
    std::pair<double, double> second;
    bool exchanged;
  };
  KORPlane* plane = container.PlaneZ0();
  for (const Case& k : {Case{{2., 3.}, {1., 5.}, true}, Case{{1., 5.}, {2., 6.}, false}})
  {
    KORStoringPtSur pair(container.Factory(), KORMathPoint(), plane);
    pair.stores = {{KORTestSurParamAt(plane, k.first.first, k.first.second), 1.},
                   {KORTestSurParamAt(plane, k.second.first, k.second.second), 1.}};
    pair.Run();
    pair.SortPointSolution();
    pair.BeginningPoint();
    pair.NextPoint();
    EXPECT_EQ(ParamsOf(pair), k.exchanged ? k.second : k.first);
  }

  // A torus reaches one point at its four corners, stored in an order the sort replaces.
  KORTorus* torus = container.Factory()->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 5., 0.,
                                                     2. * std::numbers::pi, 1., 0., 2. * std::numbers::pi);
  KORSurLimits torusLimits;
  torus->GetLimits(torusLimits);
  double tu0, tv0, tu1, tv1;
  torusLimits.GetExtremities(tu0, tv0, tu1, tv1);
  KORStoringPtSur twins(container.Factory(), KORMathPoint(), torus);
  twins.stores = {{KORTestSurParamAt(torus, tu1, tv1), 1.},
                  {KORTestSurParamAt(torus, tu0, tv0), 1.},
                  {KORTestSurParamAt(torus, tu1, tv0), 1.},
                  {KORTestSurParamAt(torus, tu0, tv1), 1.}};
  twins.Run();
  ASSERT_EQ(twins.GetNumberOfPoints(), 4);
  twins.SortPointSolution();
  twins.BeginningPoint();
  for (const std::pair<double, double>& corner : {std::pair{tu0, tv0}, {tu0, tv1}, {tu1, tv1}, {tu1, tv0}})
  {
    ASSERT_TRUE(twins.NextPoint());
    EXPECT_EQ(ParamsOf(twins), corner);
  }
  // Four distinct points are left as they are.
  KORStoringPtSur four(container.Factory(), KORMathPoint(), plane);
  for (int i = 0; i < 4; ++i)
    four.stores.push_back({KORTestSurParamAt(plane, i, i), 1.});
  four.Run();
  four.SortPointSolution();
  four.BeginningPoint();
  for (int i = 0; four.NextPoint(); ++i)
    EXPECT_EQ(ParamsOf(four), std::make_pair(double(i), double(i)));
}
