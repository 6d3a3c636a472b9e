#include "KORChildProcess.h"
#include "GeoFactoryTestFactory.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORWriteUneSeuleFois.h"
#include "Support/TestTypeCodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class GeoFactoryImplTest : public ::testing::Test, public GeoFactoryTestFixture
{
protected:
  GeoFactoryTestFactory factory;

  KORLine* NewCurve(double iLow, double iHigh, double iMaxLow, double iMaxHigh, GeoFactoryTestCurve** oImpl = nullptr)
  {
    auto* impl = new GeoFactoryTestCurve;
    impl->limits = GeoFactoryCrvLimits(iLow, iHigh);
    impl->maxLimits = GeoFactoryCrvLimits(iMaxLow, iMaxHigh);
    if (oImpl)
      *oImpl = impl;
    return Serve<KORLine>(impl);
  }
};
} // namespace

TEST(KORWriteUneSeuleFois, WritesEachWarningOnceInRed)
{
  EXPECT_EQ(KORWriteUneSeuleFoisShouldWrite(), 1);
  GeoFactoryOutputCapture output;
  std::atomic<bool> first;
  std::atomic<bool> second;
  KORWriteUneSeuleFois(first, "first");
  KORWriteUneSeuleFois(first, "first");
  KORWriteUneSeuleFois(second, "second");
  EXPECT_EQ(output.Text(), " \033[31mfirst  \033[0m\n \033[31msecond  \033[0m\n");
  EXPECT_TRUE(first && second);
  EXPECT_EQ(KORWriteUneSeuleFoisShouldWrite(), 1);
}

// The adapter reaches every operation of the interface; Compare answers 0 up to the resolution.
TEST_F(GeoFactoryImplTest, InterfaceReachesTheImplementationAndComparesAtTheResolution)
{
  auto* impl = new GeoFactoryTestFactory;
  impl->resolution = 0.5;
  KORGeoFactory* itf = Serve<KORGeoFactory>(impl);
  ASSERT_NE(itf, nullptr);
  const KORMathPoint origin(0., 0., 0.);
  EXPECT_EQ(itf->Compare(origin, origin), 0);
  EXPECT_EQ(itf->Compare(origin, KORMathPoint(0.5, 0., 0.)), 0);
  EXPECT_EQ(itf->Compare(origin, KORMathPoint(0.5000001, 0., 0.)), 1);
  EXPECT_EQ(itf->Compare(KORMathPoint(0., 0.3, 0.4), origin), 0);

  itf->CreateCartesianPoint(KORMathPoint(1., 2., 3.));
  EXPECT_EQ((impl->Arguments<double, double, double>("CreateCartesianPointBasic")), std::make_tuple(1., 2., 3.));
}

TEST_F(GeoFactoryImplTest, DefaultsOfAContainerWithoutIndex)
{
  GeoFactoryOutputCapture output;
  EXPECT_EQ(factory.FindObjectFromTag(12), nullptr);
  factory.Tass();
  factory.resolution = 0.25;
  EXPECT_EQ(factory.GetIdenticalPointTolerance(), 0.25);
  EXPECT_EQ(output.Text(), "KORGeoFactory::FindObjectFromTag not implemented on this kind of container.\n"
                           "KORGeoFactory::Tass not implemented on this kind of container.\n"
                           "KORGeoFactory::GetIdenticalPointTolerance() should no longer be called. You'd rather "
                           "use KORGeoFactory::GetResolution(). Thanks.\n");
}

TEST_F(GeoFactoryImplTest, DatumsAndBodiesAreUnavailableByDefault)
{
  const struct
  {
    const char* operation;
    std::function<void()> call;
  } cases[] = {
    {"GetDatum", [&] { factory.GetDatum(KORGeoFactory::KORDatumOrigin); }},
    {"CreateBody", [&] { factory.CreateBody(); }},
    {"CreateCldBody", [&] { factory.CreateCldBody(nullptr); }},
  };
  for (const auto& c : cases)
  {
    const auto error = GeoFactoryCaught<KORGeometricObjectsInternalError>(c.call);
    ASSERT_TRUE(error) << c.operation;
    EXPECT_EQ(error->GetId(), 0x20001u);
    EXPECT_STREQ(error->GetStringParameter(1), c.operation);
    EXPECT_STREQ(error->GetStringParameter(2), "GeoFactoryTestFactory");
  }
}

TEST_F(GeoFactoryImplTest, CloudBodyCreationsPassOnAndCellGeometryNeedsACell)
{
  EXPECT_EQ(factory.CreateCldCloudGeo(nullptr), nullptr);
  EXPECT_EQ(factory.CreateCldScanGeo(nullptr), nullptr);
  EXPECT_EQ(factory.CreateCldGridGeo(nullptr), nullptr);
  EXPECT_EQ(factory.CreateCldPolygonGeo(nullptr), nullptr);
  EXPECT_TRUE(factory.calls.empty());

  factory.CreateCldCloud(nullptr);
  factory.CreateCldSetOfPoints();
  EXPECT_EQ(factory.Count("CreateCldCloudBasic"), 1);
  EXPECT_EQ(factory.Count("CreateCldSetOfPointsBasic"), 1);
}

// Each deprecated copy-creator warns once per process; the parabola's copy writes nothing.
TEST_F(GeoFactoryImplTest, CopyCreatorsWarnOnce)
{
  KOR_TEST_IN_CHILD_PROCESS();
  const std::string ellipse = " \033[31mWarning. Ne plus utiliser KORGeoFactory::CreateEllipse (KOREllipse *ToCopy) . "
                              "Utiliser un KORCloneManager.  \033[0m\n";
  const std::string pellipse = " \033[31mWarning. Ne plus utiliser KORGeoFactory::CreatePEllipse(KORPEllipse *ToCopy) "
                               ". Utiliser un KORCloneManager.  \033[0m\n";
  GeoFactoryOutputCapture output;
  for (int i = 0; i < 2; ++i)
  {
    const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreateEllipse(nullptr); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetId(), 0x20001u);
  }
  EXPECT_TRUE(GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreatePEllipse(nullptr); }));
  EXPECT_TRUE(GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.CreateParabola(nullptr); }));
  EXPECT_EQ(output.Text(), ellipse + pellipse);
}

TEST_F(GeoFactoryImplTest, CartesianPointWithoutArgumentWarnsAtEveryCall)
{
  GeoFactoryOutputCapture output;
  factory.CreateCartesianPoint();
  factory.CreateCartesianPoint();
  EXPECT_EQ(output.Occurrences("KORGeoFactory::CreateCartesianPoint () ne plus utiliser. Merci.\n"), 2);
  EXPECT_EQ(factory.Count("CreateCartesianPointBasic"), 2);
  EXPECT_EQ((factory.Arguments<double, double, double>("CreateCartesianPointBasic")), std::make_tuple(0., 0., 0.));
}

// A point on an edge curve is also a point on a curve: its own copy-creator is tried first.
TEST_F(GeoFactoryImplTest, ClonePicksThePointOnEdgeCurveCopy)
{
  auto* edgeImpl = new GeoFactoryTestCurve;
  KOREdgeCurve* edge = Serve<KOREdgeCurve>(edgeImpl);
  KORLine* first = NewCurve(0., 1., 0., 1.);
  KORLine* second = NewCurve(0., 1., 0., 1.);
  auto* pointImpl = new GeoFactoryTestPoint;
  pointImpl->typeCodes = {TestPointType, TestPointOnEdgeCurveType};
  pointImpl->curve = edge;
  pointImpl->specCurves = {first, second};
  pointImpl->specParams = {GeoFactoryCrvParam(0.25), GeoFactoryCrvParam(0.75)};
  KORPointOnEdgeCurve* point = Serve<KORPointOnEdgeCurve>(pointImpl);
  ASSERT_TRUE(edge && point);

  factory.Clone(point);
  ASSERT_EQ(factory.Count("CreatePointOnEdgeCurveBasic"), 1);
  EXPECT_EQ(factory.Count("CreatePointOnCurveBasic"), 0);
  const auto& [curves, params, edgeCurve] =
    factory.Arguments<std::vector<const KORCurve*>, std::vector<KORCrvParam>, const KOREdgeCurve*>(
      "CreatePointOnEdgeCurveBasic");
  EXPECT_EQ(curves, (std::vector<const KORCurve*>{first, second}));
  ASSERT_EQ(params.size(), 2u);
  EXPECT_EQ(params[0].GetParam(), 0.25);
  EXPECT_EQ(params[1].GetParam(), 0.75);
  EXPECT_EQ(edgeCurve, edge);
}

// A geometry of no listed kind, or of a family without its kind listed, cannot be cloned.
TEST_F(GeoFactoryImplTest, CloneRefusesUnlistedKinds)
{
  const std::vector<unsigned int> typeCodes[] = {{TestCurveType}, {}};
  for (const auto& codes : typeCodes)
  {
    auto* impl = new GeoFactoryTestPoint;
    impl->typeCodes = codes;
    KORPointOnEdgeCurve* unlisted = Serve<KORPointOnEdgeCurve>(impl);
    const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.Clone(unlisted); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetId(), 0x2000cu);
    EXPECT_STREQ(error->GetStringParameter(1), "Original");
  }
  const auto error = GeoFactoryCaught<KORGeometricObjectsInputError>([&] { factory.Clone(nullptr); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetId(), 0x20001u);
  EXPECT_TRUE(factory.calls.empty());
}

// The copy gets the trimming of its source, relative to each curve's maximum limits.
TEST_F(GeoFactoryImplTest, MapCrvLimitsKeepsTheRelativeTrimming)
{
  const struct
  {
    double low, high, maxLow, maxHigh, toMaxLow, toMaxHigh, expectedLow, expectedHigh;
  } cases[] = {
    {1., 3., 0., 4., 10., 30., 15., 25.},
    {0.5, 1., 0., 2., -1., 1., -0.5, 0.},
    {0., 4., 0., 4., 2., 3., 2., 3.},
  };
  for (const auto& c : cases)
  {
    KORLine* from = NewCurve(c.low, c.high, c.maxLow, c.maxHigh);
    GeoFactoryTestCurve* toImpl = nullptr;
    KORLine* to = NewCurve(c.toMaxLow, c.toMaxHigh, c.toMaxLow, c.toMaxHigh, &toImpl);
    KORGeoFactoryImpl::MapCrvLimits(from, to);
    EXPECT_NEAR(toImpl->limits.GetLowParam(), c.expectedLow, 1e-12);
    EXPECT_NEAR(toImpl->limits.GetHighParam(), c.expectedHigh, 1e-12);
  }
}

TEST_F(GeoFactoryImplTest, MapSurLimitsKeepsTheRelativeTrimming)
{
  auto* fromImpl = new GeoFactoryTestPlane;
  fromImpl->limits = GeoFactorySurLimits(1., 2., 3., 4.);
  fromImpl->maxLimits = GeoFactorySurLimits(0., 0., 4., 8.);
  auto* toImpl = new GeoFactoryTestPlane;
  toImpl->maxLimits = GeoFactorySurLimits(10., 0., 20., 2.);
  KORPlane* from = Serve<KORPlane>(fromImpl);
  KORPlane* to = Serve<KORPlane>(toImpl);

  KORGeoFactoryImpl::MapSurLimits(from, to);
  double lowU = 0., lowV = 0., highU = 0., highV = 0.;
  toImpl->limits.GetExtremities(lowU, lowV, highU, highV);
  EXPECT_NEAR(lowU, 12.5, 1e-12);
  EXPECT_NEAR(lowV, 0.5, 1e-12);
  EXPECT_NEAR(highU, 17.5, 1e-12);
  EXPECT_NEAR(highV, 1., 1e-12);
}
