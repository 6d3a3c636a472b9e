#include "KORCreateConstructionOperators.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KOREllipse.h"
#include "KORLogBookText.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORPointOnCurve.h"
#include "KORTOVLogBook.h"
#include "ReflectLines/KORExtractTangentAcrossRevolDirMk2.h"
#include "ReflectLines/KORExtractTangentAlongDirMk2.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const KORMathPlane kTangentPlaneXY(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));

// The point at a ratio of the curve's limits (the ellipse's parameter is not its angle).
KORPointOnCurve* TangentPointAt(KORGeoFactory* iFactory, KORCurve* iCurve, double iRatio)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  KORCrvParam param;
  param.SetParam(iRatio, limits);
  return iFactory->CreatePointOnCurve(param, iCurve);
}

KORMathPoint TangentPlaceOf(const KORPointOnCurve* iPoint)
{
  KORCrvParam param;
  iPoint->GetParam(param);
  return KORPointAt(iPoint->GetCurve(), param);
}

// The places of the point results, in the order they are read.
template <class Operator>
std::vector<KORMathPoint> TangentPlaces(Operator& ioOperator)
{
  std::vector<KORMathPoint> places;
  ioOperator.BeginningPoint();
  while (ioOperator.NextPoint())
    places.push_back(TangentPlaceOf(ioOperator.GetPointOnCurve()));
  return places;
}

// Whether every expected place is met once by the found ones, within iTolerance.
void ExpectTangentPlaces(std::vector<KORMathPoint> iFound, const std::vector<KORMathPoint>& iExpected,
                      double iTolerance)
{
  ASSERT_EQ(iFound.size(), iExpected.size());
  for (const KORMathPoint& expected : iExpected)
  {
    auto match = std::find_if(iFound.begin(), iFound.end(),
                              [&](const KORMathPoint& p) { return p.DistanceTo(expected) < iTolerance; });
    ASSERT_NE(match, iFound.end()) << expected.GetX() << " " << expected.GetY() << " " << expected.GetZ();
    iFound.erase(match);
  }
}
} // namespace

// An ellipse a cos t, b sin t is along D = (dx, dy) where tan t = -b dx / (a dy): two opposite points.
TEST(KORExtractTangentAlongDir, EllipsePointsInClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double a = 3., b = 1.;
  KORCurve* ellipse = factory->CreateEllipse(a, b, kTangentPlaneXY, 0., 2. * M_PI);
  KORPointOnCurve* start = TangentPointAt(factory, ellipse, 0.);
  KORPointOnCurve* end = TangentPointAt(factory, ellipse, 1.);
  const double directions[][2] = {{1., 0.}, {1., 1.}, {1., 0.2}, {-0.3, 1.}, {0.7, -0.4}};
  for (const auto& d : directions)
  {
    SCOPED_TRACE(d[0]);
    SCOPED_TRACE(d[1]);
    KORMathDirection direction(KORMathVector(d[0], d[1], 0.));
    KORExtractTangentAlongDir* extract = CreateTangentAlongDir(factory, ellipse, direction, start, end);
    const double t = std::atan2(-b * d[0], a * d[1]);
    const std::vector<KORMathPoint> expected{KORMathPoint(a * std::cos(t), b * std::sin(t), 0.),
                                             KORMathPoint(-a * std::cos(t), -b * std::sin(t), 0.)};
    EXPECT_EQ(extract->GetNumberOfCurves(), 0);
    ExpectTangentPlaces(TangentPlaces(*extract), expected, 1e-6);
    Remove(extract);
    EXPECT_EQ(extract, nullptr);
  }
}

// A root on a limit point gives that point object back rather than a new one.
TEST(KORExtractTangentAlongDir, RootOnALimitIsTheLimitPoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTangentPlaneXY, 0., 2. * M_PI);
  KORPointOnCurve* start = TangentPointAt(factory, ellipse, 0.);
  KORPointOnCurve* end = TangentPointAt(factory, ellipse, 0.25);
  KORMathDirection alongY(0., 1., 0.);
  KORExtractTangentAlongDir* extract = CreateTangentAlongDir(factory, ellipse, alongY, start, end);
  ASSERT_EQ(extract->GetNumberOfPoints(), 1);
  extract->BeginningPoint();
  ASSERT_TRUE(extract->NextPoint());
  EXPECT_EQ(extract->GetPointOnCurve(), start);
  EXPECT_FALSE(extract->NextPoint());
  Remove(extract);
}

// Straight pieces along D are arc results, consecutive ones merged, read from the last found to the first;
// a point found at the junction with a straight piece goes into the arc, and a root on the junction of two
// curved arcs is one point; a point where the speed vanishes is none.
TEST(KORExtractTangentAlongDir, StraightPiecesAndJunctions)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* polyline = KORTestNurbsThrough(
    factory, 1, {{0., 0., 0.}, {1., 1., 0.}, {2., 1., 0.}, {3., 1., 0.}, {4., 2., 0.}});
  // Quadratics on [0, 3]: a bend ending along x at (1.5, 0), then straight along x.
  KORCurve* bendThenStraight =
    KORTestNurbsThrough(factory, 2, {{0., 1., 0.}, {1., 0., 0.}, {2., 0., 0.}, {3., 0., 0.}, {4., 0., 0.}});
  // Quadratics on [0, 2]: two bends meeting along x at (1.5, 0).
  KORCurve* twoBends = KORTestNurbsThrough(factory, 2, {{0., 1., 0.}, {1., 0., 0.}, {2., 0., 0.}, {3., 1., 0.}});
  // Two straight quadratics stopping at (1, 0), where the speed vanishes: f = 0 there is no result.
  KORCurve* cusp = KORTestNurbsThrough(factory, 2, {{0., 0., 0.}, {1., 0., 0.}, {1., 0., 0.}, {1., 1., 0.}});
  struct Case
  {
    const char* name;
    KORCurve* curve;
    KORMathVector direction;
    std::vector<std::pair<double, double>> arcs;
    std::vector<KORMathPoint> points;
  };
  const Case cases[] = {
    {"polyline along x", polyline, KORMathVector(1., 0., 0.), {{1., 3.}}, {}},
    {"polyline along the diagonal", polyline, KORMathVector(-1., -1., 0.), {{3., 4.}, {0., 1.}}, {}},
    {"polyline across", polyline, KORMathVector(0., 1., 0.), {}, {}},
    {"bend then straight", bendThenStraight, KORMathVector(1., 0., 0.), {{1., 3.}}, {}},
    {"two bends", twoBends, KORMathVector(1., 0., 0.), {}, {KORMathPoint(1.5, 0., 0.)}},
    {"null speed", cusp, KORMathVector(1., 1., 0.), {}, {}}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORMathDirection direction(item.direction);
    KORExtractTangentAlongDir* extract = CreateTangentAlongDir(
      factory, item.curve, direction, TangentPointAt(factory, item.curve, 0.), TangentPointAt(factory, item.curve, 1.));
    ExpectTangentPlaces(TangentPlaces(*extract), item.points, 1e-9);
    ASSERT_EQ(extract->GetNumberOfCurves(), static_cast<long>(item.arcs.size()));
    extract->BeginningCurve();
    for (const auto& [low, high] : item.arcs)
    {
      ASSERT_TRUE(extract->NextCurve());
      KORCrvLimits limits;
      extract->GetPartOfCurves(limits);
      EXPECT_NEAR(limits.GetLowParam(), low, 1e-12);
      EXPECT_NEAR(limits.GetHighParam(), high, 1e-12);
    }
    EXPECT_FALSE(extract->NextCurve());
    Remove(extract);
  }
}

// Inputs that do not fit and readings outside the iteration.
TEST(KORExtractTangentAlongDir, Errors)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTangentPlaneXY, 0., 2. * M_PI);
  KORCurve* other = factory->CreateEllipse(2., 1., kTangentPlaneXY, 0., 2. * M_PI);
  KORPointOnCurve* low = TangentPointAt(factory, ellipse, 0.2);
  KORPointOnCurve* high = TangentPointAt(factory, ellipse, 0.4);
  KORPointOnCurve* elsewhere = TangentPointAt(factory, other, 0.4);
  KORMathDirection direction(1., 0., 0.);
  KORMathPoint origin;
  EXPECT_EQ(KORRaisedBy([&] { CreateTangentAlongDir(factory, ellipse, direction, high, low); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateTangentAlongDir(factory, ellipse, direction, low, elsewhere); }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"KORCurve", "KORPointOnCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateTangentAcrossRevolDir(factory, ellipse, origin, direction, high, low); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateTangentAcrossRevolDir(factory, nullptr, origin, direction, low, high); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORExtractTangentAcrossRevolDir", "KORCurve, KORPointOnCurve"}}));

  KORExtractTangentAlongDir* extract = CreateTangentAlongDir(factory, ellipse, direction, low, high);
  EXPECT_EQ(KORRaisedBy([&] { extract->GetPointOnCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetPointOnCurve"}}));
  KORCrvLimits limits;
  extract->BeginningCurve();
  EXPECT_EQ(KORRaisedBy([&] { extract->GetPartOfCurves(limits); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetPartOfCurves"}}));
  // The setters act on the next run: a null curve is refused, the inputs put right the run passes.
  extract->SetCurve(nullptr);
  EXPECT_EQ(KORRaisedBy([&] { extract->Run(); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORExtractTangentAlongDir", "KORCurve, KORPointOnCurve"}}));
  extract->SetLimits(low, high);
  extract->SetCurve(ellipse);
  EXPECT_EQ(KORRaisedBy([&] { extract->Run(); }), KORRaised{});
  Remove(extract);
}

namespace
{
// The log-book lines a run of iCalls writes under the name of the operator it makes, named OP.
template <class Operator>
std::vector<std::string> LoggedCalls(const std::function<Operator*()>& iMake, const std::function<void(Operator&)>& iCalls)
{
  const KORTestEnvironment noLogBookVariable({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  KORTOVLogBook::GetStatus();
  std::string id;
  const std::string text = KORLogBookText([&] {
    std::unique_ptr<Operator> made(iMake());
    ASSERT_NE(made->GetOperatorId(), nullptr);
    id = made->GetOperatorId()->GetText();
    iCalls(*made);
  });
  KORTOVLogBook::Reset();
  std::vector<std::string> calls;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (!id.empty() && line.find(id + "->") != std::string::npos)
      calls.push_back(line.replace(line.find(id + "->"), id.size(), "OP"));
  return calls;
}
} // namespace

// Each call writes its line under the operator's name; GetPointOnCurve the variable it declares.
TEST(KORExtractTangentAlongDir, LogBookLines)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTangentPlaneXY, 0., 2. * M_PI);
  KORPointOnCurve* start = TangentPointAt(factory, ellipse, 0.1);
  KORPointOnCurve* end = TangentPointAt(factory, ellipse, 0.9);
  KORMathDirection direction(1., 0., 0.);
  KORMathPoint origin(0., 0., 0.);
  KORMathDirection axis(0., 0., 1.);
  const std::regex pointLine("   \\w+= OP->GetPointOnCurve\\(\\w+\\);");

  const std::vector<std::string> along = LoggedCalls<KORExtractTangentAlongDirMk2>(
    [&] { return new KORExtractTangentAlongDirMk2(factory, ellipse, direction, start, end); },
    [](KORExtractTangentAlongDirMk2& ioExtract) {
      ioExtract.Run();
      ioExtract.GetNumberOfPoints();
      ioExtract.BeginningPoint();
      ioExtract.NextPoint();
      ioExtract.GetPointOnCurve();
      ioExtract.GetNumberOfCurves();
      ioExtract.BeginningCurve();
      ioExtract.NextCurve();
    });
  ASSERT_EQ(along.size(), 8u);
  EXPECT_EQ(along[0], "    OP->Run();");
  EXPECT_EQ(along[1], "   OP->GetNumberOfPoints ();");
  EXPECT_EQ(along[2], "    OP->BeginningPoint();");
  EXPECT_EQ(along[3], "    OP->NextPoint();");
  EXPECT_TRUE(std::regex_match(along[4], pointLine)) << along[4];
  EXPECT_EQ(along[5], "   OP->GetNumberOfCurves ();");
  EXPECT_EQ(along[6], "    OP->BeginningCurve();");
  EXPECT_EQ(along[7], "    OP->NextCurve();");

  const std::vector<std::string> across = LoggedCalls<KORExtractTangentAcrossRevolDirMk2>(
    [&] { return new KORExtractTangentAcrossRevolDirMk2(factory, ellipse, origin, axis, start, end); },
    [](KORExtractTangentAcrossRevolDirMk2& ioExtract) {
      ioExtract.Run();
      ioExtract.GetNumberOfPoints();
      ioExtract.BeginningPoint();
      ioExtract.NextPoint();
      ioExtract.GetPointOnCurve();
    });
  ASSERT_EQ(across.size(), 5u);
  EXPECT_EQ(across[0], "    OP->Run();");
  EXPECT_EQ(across[1], "   OP->GetNumberOfPoints ();");
  EXPECT_EQ(across[2], "    OP->BeginningPoint();");
  EXPECT_EQ(across[3], "    OP->NextPoint();");
  EXPECT_TRUE(std::regex_match(across[4], pointLine)) << across[4];
}

// About the z axis an ellipse centred on it runs round at its vertices; a segment through the axis only
// meets it there, which is never a result.
TEST(KORExtractTangentAcrossRevolDir, VerticesOfAnEllipseAboutItsCentre)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* ellipse = factory->CreateEllipse(3., 1., kTangentPlaneXY, 0., 2. * M_PI);
  KORCurve* segment = KORTestSegmentXY(factory, -1., 0., 1., 0.);
  KORMathPoint origin(0., 0., 0.);
  KORMathDirection axis(0., 0., 1.);
  struct Case
  {
    KORCurve* curve;
    double low, high;
    std::vector<KORMathPoint> expected;
  };
  const Case cases[] = {
    {ellipse, 0.02, 0.95, {KORMathPoint(0., 1., 0.), KORMathPoint(-3., 0., 0.), KORMathPoint(0., -1., 0.)}},
    {segment, 0., 1., {}}};
  for (const Case& item : cases)
  {
    KORExtractTangentAcrossRevolDir* extract =
      CreateTangentAcrossRevolDir(factory, item.curve, origin, axis, TangentPointAt(factory, item.curve, item.low),
                                  TangentPointAt(factory, item.curve, item.high));
    ExpectTangentPlaces(TangentPlaces(*extract), item.expected, 1e-6);
    // A wide angular tolerance keeps them all the same.
    extract->SetAngularTol(0.01);
    extract->Run();
    EXPECT_EQ(extract->GetNumberOfPoints(), static_cast<long>(item.expected.size()));
    Remove(extract);
  }
}
