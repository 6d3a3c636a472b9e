#include "KORIntersectionSurSurWithInits.h"

#include "IntersectionsFromInits/KORSurSurStartingPoints.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "KORSetOfCrvParams.h"
#include "KORSetOfSurParams.h"
#include "KORUniqueTempFile.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultCurveWithInits.h"
#include "KORSurSurResultPoint.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{
struct RemoveIntersection
{
  void operator()(KORIntersectionSurSurWithInits* iOperator) const
  {
    KORIntersectionSurSur* owned = iOperator;
    Remove(owned);
  }
};
using OwnedInits = std::unique_ptr<KORIntersectionSurSurWithInits, RemoveIntersection>;

// Two operands and initial points given by their 3D places on both.
struct InitsFixture
{
  KOROperatorTestContainer container;
  KORSurface* first = nullptr;
  KORSurface* second = nullptr;

  OwnedInits Create() const
  {
    KORIntersectionSurSur* made = CreateIntersectionWithInits(container.Factory(), first, second, ADVANCED);
    return OwnedInits(dynamic_cast<KORIntersectionSurSurWithInits*>(made));
  }

  // An operator started from initial points at iPlaces.
  OwnedInits Start(const std::vector<KORMathPoint>& iPlaces, KORIntersectionSign* iSigns, double* iTangents) const
  {
    OwnedInits intersection = Create();
    KORSetOfSurParams onFirst;
    KORSetOfSurParams onSecond;
    ParamsOf(iPlaces, onFirst, onSecond);
    intersection->SetStartingPoints(onFirst, onSecond, iSigns, iTangents, 0);
    return intersection;
  }

  // Parameters of each place on each surface.
  void ParamsOf(const std::vector<KORMathPoint>& iPlaces, KORSetOfSurParams& oOnFirst,
                KORSetOfSurParams& oOnSecond) const
  {
    KORSurParam onFirst;
    KORSurParam onSecond;
    oOnFirst.SetNumberOfPoints(static_cast<long>(iPlaces.size()));
    oOnSecond.SetNumberOfPoints(static_cast<long>(iPlaces.size()));
    for (size_t i = 0; i < iPlaces.size(); ++i)
    {
      first->GetParam(iPlaces[i], onFirst);
      second->GetParam(iPlaces[i], onSecond);
      oOnFirst.SetReference(onFirst);
      oOnSecond.SetReference(onSecond);
      oOnFirst.SetPoint(static_cast<long>(i), onFirst);
      oOnSecond.SetPoint(static_cast<long>(i), onSecond);
    }
  }

  // (u1, v1, u2, v2) of a place on both surfaces.
  void Point4(const KORMathPoint& iPlace, double* oPoint) const
  {
    KORSurParam param;
    first->GetParam(iPlace, param);
    param.GetParams(oPoint[0], oPoint[1]);
    second->GetParam(iPlace, param);
    param.GetParams(oPoint[2], oPoint[3]);
  }

  // The unit chord from the place before to the place after, as a caller gives a tangent.
  void Tangent(const KORMathPoint& iBefore, const KORMathPoint& iAfter, double* oTangent) const
  {
    double before[4];
    Point4(iBefore, before);
    Point4(iAfter, oTangent);
    double length = 0.;
    for (int j = 0; j < 4; ++j)
    {
      oTangent[j] -= before[j];
      length += oTangent[j] * oTangent[j];
    }
    for (int j = 0; j < 4; ++j)
      oTangent[j] /= std::sqrt(length);
  }
};

// Cylinders of radius 1 about z and 0.6 about x: two loops, at x > 0 and x < 0. The angle of the first
// cylinder closes at y = 0, x > 0, that of the second at y = 0, z < 0: the loop at x > 0 is cut at
// (1, 0, 0.6) and (1, 0, -0.6).
struct CrossingCylinders : InitsFixture
{
  CrossingCylinders()
  {
    first = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
    second = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), M_PI / 2.), 0.6);
  }

  // The point of the loop at x > 0 at the angle iAngle about x.
  static KORMathPoint OnLoop(double iAngle)
  {
    const double y = 0.6 * std::cos(iAngle);
    return KORMathPoint(std::sqrt(1. - y * y), y, 0.6 * std::sin(iAngle));
  }
};

KORMathPoint OnCircle(double iAngle)
{
  return KORMathPoint(std::cos(iAngle), std::sin(iAngle), 0.3);
}

// The plane z = 0.3 and the cylinder of radius 1 about z: the circle of radius 1 at z = 0.3.
struct PlaneCylinder : InitsFixture
{
  PlaneCylinder()
  {
    first = container.Plane(KORMathPoint(0., 0., 0.3), KORMathVector(0., 0., 1.));
    second = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  }
};

// The cylinder of radius 1 about z ends at z = 5, where the plane z = 5 holds its whole top circle.
struct CylinderUnderPlane : InitsFixture
{
  CylinderUnderPlane()
  {
    first = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
    second = container.Plane(KORMathPoint(0., 0., 5.), KORMathVector(0., 0., 1.));
  }

  static KORMathPoint OnTop(double iAngle) { return KORMathPoint(std::cos(iAngle), std::sin(iAngle), 5.); }
};

KORMathPoint SurfacePoint(const KORSurface* iSurface, double iU, double iV)
{
  KORMathPoint point;
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  iSurface->EvalPoint(param, point);
  return point;
}

// Every definition point lies on both surfaces within the resolution; the largest distance of the
// 3D points to iOnCurve's truth is returned.
template <class Truth>
double CheckCurve(const KORSurface* iFirst, const KORSurface* iSecond, const KORSurSurResultCurve& iCurve,
                  double iResolution, Truth&& iDistanceToTruth)
{
  const KORMathSetOfPointsND* points = iCurve.GetDefinitionPoints();
  EXPECT_GE(points->GetNumberOfPoints(), 2);
  double largest = 0.;
  for (long i = 0; i < points->GetNumberOfPoints(); ++i)
  {
    const double* x = points->GetPoint(i);
    const KORMathPoint onFirst = SurfacePoint(iFirst, x[0], x[1]);
    const KORMathPoint onSecond = SurfacePoint(iSecond, x[2], x[3]);
    EXPECT_LT(onFirst.DistanceTo(onSecond), iResolution) << "point " << i;
    largest = std::max(largest, iDistanceToTruth(onFirst));
  }
  return largest;
}
} // namespace

TEST(KORIntersectionSurSurWithInits, OneInitialPointOfACircleGivesTheWholeCircle)
{
  PlaneCylinder pair;
  double tangent[4];
  pair.Tangent(OnCircle(1. - 1e-6), OnCircle(1. + 1e-6), tangent);
  // With the caller's tangent, and with the one the operator finds.
  for (double* given : {tangent, static_cast<double*>(nullptr)})
  {
    SCOPED_TRACE(given ? "given tangent" : "computed tangent");
    const OwnedInits intersection = pair.Start({OnCircle(1.)}, nullptr, given);
    ASSERT_NE(intersection, nullptr);
    intersection->Run();

    ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
    const KORSurSurResultCurve& curve = *intersection->GetCurveSolution(0);
    const double r = pair.container.Resolution();
    const double deviation = CheckCurve(pair.first, pair.second, curve, r, [](const KORMathPoint& iPoint) {
      return std::hypot(std::hypot(iPoint.GetX(), iPoint.GetY()) - 1., iPoint.GetZ() - 0.3);
    });
    EXPECT_LT(deviation, r);
    // The loop closes and goes round: its points spread over every quadrant of the circle.
    double first[4];
    double last[4];
    curve.GetExtremities(first, last);
    EXPECT_LT(SurfacePoint(pair.first, first[0], first[1]).DistanceTo(SurfacePoint(pair.first, last[0], last[1])),
              r);
    int quadrants = 0;
    const KORMathSetOfPointsND* points = curve.GetDefinitionPoints();
    for (long i = 0; i < points->GetNumberOfPoints(); ++i)
    {
      const KORMathPoint p = SurfacePoint(pair.first, points->GetPoint(i)[0], points->GetPoint(i)[1]);
      quadrants |= 1 << ((p.GetX() >= 0. ? 0 : 1) + (p.GetY() >= 0. ? 0 : 2));
    }
    EXPECT_EQ(quadrants, 15);
    // The loop is cut where the cylinder's angle closes: both ends are new numbers, after the one initial point.
    long start = -1;
    long end = -1;
    curve.GetStartingPointsIndex(start, end);
    EXPECT_GE(start, 1);
    EXPECT_GE(end, 1);
    EXPECT_NE(start, end);

    // Through the operator: the initial point is met inside the branch, between the two new ends at the
    // border; its place is the one exit point, a parameter of the edge curve.
    EXPECT_EQ(KORRaisedBy([&] { intersection->GetExitNumero(); }),
              (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetEdgeCurve"}}));
    ASSERT_TRUE(intersection->NextCurve());
    const KORMathSetOfLongs* numbers = intersection->GetExitNumero();
    ASSERT_NE(numbers, nullptr);
    ASSERT_EQ(numbers->GetNumberOfLongs(), 3);
    EXPECT_EQ(numbers->GetLong(0), start);
    EXPECT_EQ(numbers->GetLong(1), 0);
    EXPECT_EQ(numbers->GetLong(2), end);
    EXPECT_EQ(intersection->AreThereSingularities(), 0);
    KOREdgeCurve* edge = intersection->GetEdgeCurve();
    ASSERT_NE(edge, nullptr);
    KORSetOfCrvParams* exits = nullptr;
    intersection->GetExitPoints(exits);
    ASSERT_NE(exits, nullptr);
    ASSERT_EQ(exits->GetNumberOfPoints(), 1);
    KORCrvParam middle;
    exits->GetPoint(0, middle);
    const KORMathPoint atExit = static_cast<const KORCurve*>(edge)->EvalPoint(middle);
    EXPECT_LT(atExit.DistanceTo(OnCircle(1.)), r);
    delete exits;
    KORSetOfCrvParams* singular = nullptr;
    intersection->GetSingularPoints(singular);
    EXPECT_EQ(singular, nullptr);

    // A second run starts empty and finds the same.
    intersection->Run();
    EXPECT_EQ(intersection->GetNumberOfCurves(), 1);
    EXPECT_EQ(intersection->GetNumberOfPoints(), 1);
  }
}

TEST(KORIntersectionSurSurWithInits, OneInitialPointOfTwoCrossingCylindersGivesItsArcBetweenTheSeams)
{
  CrossingCylinders pair;
  double tangent[4];
  pair.Tangent(CrossingCylinders::OnLoop(0.3 - 1e-6), CrossingCylinders::OnLoop(0.3 + 1e-6), tangent);
  const OwnedInits intersection = pair.Start({CrossingCylinders::OnLoop(0.3)}, nullptr, tangent);
  intersection->Run();

  ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
  const KORSurSurResultCurve& curve = *intersection->GetCurveSolution(0);
  const double r = pair.container.Resolution();
  const double deviation = CheckCurve(pair.first, pair.second, curve, r, [](const KORMathPoint& iPoint) {
    const double y2 = iPoint.GetY() * iPoint.GetY();
    return std::max(std::fabs(iPoint.GetX() * iPoint.GetX() + y2 - 1.),
                    std::fabs(y2 + iPoint.GetZ() * iPoint.GetZ() - 0.36));
  });
  EXPECT_LT(deviation, 2. * r);
  double first[4];
  double last[4];
  curve.GetExtremities(first, last);
  const KORMathPoint ends[2] = {SurfacePoint(pair.first, first[0], first[1]),
                                SurfacePoint(pair.first, last[0], last[1])};
  // One end at each seam, whichever way the arc runs.
  EXPECT_LT(std::min(ends[0].DistanceTo(KORMathPoint(1., 0., 0.6)), ends[1].DistanceTo(KORMathPoint(1., 0., 0.6))), r);
  EXPECT_LT(std::min(ends[0].DistanceTo(KORMathPoint(1., 0., -0.6)), ends[1].DistanceTo(KORMathPoint(1., 0., -0.6))),
            r);
}

TEST(KORIntersectionSurSurWithInits, CreatedForEveryPairThatIsNotAPlaneAndRunsAsTheGenericOne)
{
  CrossingCylinders pair;
  KORIntersectionSurSur* made = CreateIntersection(pair.container.Factory(), pair.first, pair.second);
  const auto* withInits = dynamic_cast<KORIntersectionSurSurWithInits*>(made);
  ASSERT_NE(withInits, nullptr);
  EXPECT_EQ(withInits->GetStartingPointsMode(), 0);
  Remove(made);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersectionWithInits(nullptr, pair.first, pair.second); }).id, 0x2000bu);
}

TEST(KORIntersectionSurSurWithInits, StoresEveryInitialPointWithItsNumberAndType)
{
  PlaneCylinder pair;
  const double angles[4] = {0.5, 0.5, 2., 4.};
  std::vector<KORMathPoint> places;
  double tangents[16];
  for (int i = 0; i < 4; ++i)
  {
    places.push_back(OnCircle(angles[i]));
    pair.Tangent(OnCircle(angles[i] - 1e-6), OnCircle(angles[i] + 1e-6), tangents + 4 * i);
  }
  KORIntersectionSign signs[4] = {0, 8, 13, 1};
  const OwnedInits intersection = pair.Start(places, signs, tangents);

  // Equal points are both kept: point i is initial point i.
  ASSERT_EQ(intersection->GetNumberOfPoints(), 4);
  EXPECT_EQ(intersection->GetInitialPointCount(), 4);
  EXPECT_EQ(intersection->GetDeformationCount(), 1);
  const long types[4] = {1, 2, 4, 1};
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(intersection->GetPointSolution(i)->GetPointType(), types[i]) << i;
  EXPECT_EQ(intersection->GetInitialPoints()->GetNumberOfPoints(), 4);

  // The deformation and sign-13 points start no curve; the others lie on the one circle.
  intersection->Run();
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(static_cast<long>(intersection->GetPointSolution(i)->GetEntropy()), i);
  EXPECT_GE(intersection->GetNumberOfCurves(), 1);
}

TEST(KORIntersectionSurSurWithInits, OptionsAndReachRequestsSurviveTheRunsOwnReset)
{
  PlaneCylinder pair;
  const OwnedInits intersection = pair.Create();
  // Mode 0: the generic operations.
  intersection->SetNonCutting(1);
  intersection->SetOnlyBetweenInits(1);
  intersection->SetConvergeInit(1);
  EXPECT_EQ(intersection->GetNonCutting(), 0);
  EXPECT_EQ(intersection->GetOnlyBetweenInits(), 0);
  EXPECT_EQ(intersection->GetConvergeInit(), 1);

  KORSetOfSurParams onPlane;
  KORSetOfSurParams onCylinder;
  pair.ParamsOf({KORMathPoint(0., 1., 0.3)}, onPlane, onCylinder);
  intersection->SetStartingPoints(onPlane, onCylinder, nullptr, nullptr, 0);
  EXPECT_EQ(intersection->GetStartingPointsMode(), 2);
  intersection->SetNonCutting(1);
  intersection->ReachBoundaryOf(pair.second);
  EXPECT_EQ(intersection->GetNonCutting(), 1);
  intersection->Reset();
  EXPECT_EQ(intersection->GetReachBoundary(0), 0);
  EXPECT_EQ(intersection->GetReachBoundary(1), 1);
  EXPECT_EQ(intersection->GetNumberOfPoints(), 1);
  EXPECT_EQ(KORRaisedBy([&] { intersection->ReachBoundaryOf(pair.container.PlaneZ0()); }).id, 0x20003u);

  // Limits in mode 2 are kept apart and leave the working domains alone.
  KORSurLimits small;
  pair.second->GetLimits(small);
  const KORSurLimits before = intersection->GetWorkingDomain(1);
  small.SetExtremities(0., 0., 1., 1., small.GetReference());
  intersection->SetLimits(nullptr, &small);
  EXPECT_EQ(intersection->GetLimitCopy(0), nullptr);
  ASSERT_NE(intersection->GetLimitCopy(1), nullptr);
  double low[2];
  double high[2];
  intersection->GetWorkingDomain(1).GetExtremities(low[0], low[1], high[0], high[1]);
  double expected[4];
  before.GetExtremities(expected[0], expected[1], expected[2], expected[3]);
  EXPECT_EQ(low[0], expected[0]);
  EXPECT_EQ(high[1], expected[3]);
}

TEST(KORIntersectionSurSurWithInits, StreamedPointsAndOptionsStartTheSameIntersection)
{
  PlaneCylinder pair;
  KORSurSurStartingPoints record;
  const KORMathPoint places[2] = {KORMathPoint(0., 1., 0.3), KORMathPoint(-1., 0., 0.3)};
  for (const KORMathPoint& place : places)
  {
    KORSurParam onPlane;
    KORSurParam onCylinder;
    pair.first->GetParam(place, onPlane);
    pair.second->GetParam(place, onCylinder);
    double x[4];
    onPlane.GetParams(x[0], x[1]);
    onCylinder.GetParams(x[2], x[3]);
    record.points.insert(record.points.end(), x, x + 4);
  }
  record.hasSigns = true;
  record.signs = {0, 10};
  record.options.reachBoundary[0] = 1;
  record.options.onlyBetweenInits = 1;
  record.options.convergeInit = 1;
  std::ostringstream text;
  KORWriteStartingPoints(text, record);
  KORWriteInitsOptions(text, record.options);

  const OwnedInits intersection = pair.Create();
  std::istringstream stream(text.str());
  intersection->SetStartingPointsFromStream(stream);
  EXPECT_EQ(intersection->GetNumberOfPoints(), 2);
  EXPECT_EQ(intersection->GetPointSolution(1)->GetPointType(), 2);
  EXPECT_EQ(intersection->GetReachBoundary(0), 1);
  EXPECT_EQ(intersection->GetOnlyBetweenInits(), 1);
  EXPECT_EQ(intersection->GetConvergeInit(), 1);

  // A truncated file changes nothing: the points read before stay.
  const std::string whole = text.str();
  std::istringstream truncated(whole.substr(0, whole.size() / 2));
  EXPECT_EQ(KORRaisedBy([&] { intersection->SetStartingPointsFromStream(truncated); }).id, 0x20003u);
  EXPECT_EQ(intersection->GetNumberOfPoints(), 2);
  EXPECT_EQ(intersection->GetInitialPoints()->GetNumberOfPoints(), 2);
}

TEST(KORIntersectionSurSurWithInits, DeformationAndSign13PointsStartNothing)
{
  struct Case
  {
    KORIntersectionSign sign;
    long curves;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{6, 0}, Case{8, 0}, Case{10, 0}, Case{13, 0}})
  {
    PlaneCylinder pair;
    double tangent[4];
    pair.Tangent(OnCircle(2. - 1e-6), OnCircle(2. + 1e-6), tangent);
    KORIntersectionSign signs[1] = {c.sign};
    const OwnedInits intersection = pair.Start({OnCircle(2.)}, signs, tangent);
    intersection->Run();
    EXPECT_EQ(intersection->GetNumberOfCurves(), c.curves) << "sign " << c.sign;
  }
}

TEST(KORIntersectionSurSurWithInits, IdenticalSurfacesJoinTheFirstInitialPointToTheLast)
{
  InitsFixture pair;
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.);
  pair.first = pair.container.Cylinder(axis, 1.);
  pair.second = pair.container.Cylinder(axis, 1.);
  const OwnedInits intersection =
    pair.Start({KORMathPoint(0., 1., 0.), KORMathPoint(-1., 0., 1.), KORMathPoint(0., -1., 2.)}, nullptr, nullptr);
  intersection->Run();
  ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
  long start = -1;
  long end = -1;
  intersection->GetCurveSolution(0)->GetStartingPointsIndex(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 2);
  double first[4];
  double last[4];
  intersection->GetCurveSolution(0)->GetExtremities(first, last);
  EXPECT_LT(SurfacePoint(pair.first, first[0], first[1]).DistanceTo(KORMathPoint(0., 1., 0.)), 1e-9);
  EXPECT_LT(SurfacePoint(pair.first, last[0], last[1]).DistanceTo(KORMathPoint(0., -1., 2.)), 1e-9);
}

TEST(KORIntersectionSurSurWithInits, OnlyBetweenTwoInitsAPLineLyingOnTheSecondSurfaceIsTheResult)
{
  // The plane x = 1 touches the cylinder along its ruling x = 1, y = 0.
  InitsFixture pair;
  pair.first = pair.container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  pair.second = pair.container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  const OwnedInits intersection =
    pair.Start({KORMathPoint(1., 0., -1.), KORMathPoint(1., 0., 2.)}, nullptr, nullptr);
  intersection->SetOnlyBetweenInits(1);
  intersection->Run();
  ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
  const KORSurSurResultCurve& curve = *intersection->GetCurveSolution(0);
  const double r = pair.container.Resolution();
  const double deviation = CheckCurve(pair.first, pair.second, curve, r, [](const KORMathPoint& iPoint) {
    return std::hypot(iPoint.GetX() - 1., iPoint.GetY());
  });
  EXPECT_LT(deviation, r);
  double first[4];
  double last[4];
  curve.GetExtremities(first, last);
  EXPECT_LT(SurfacePoint(pair.first, first[0], first[1]).DistanceTo(KORMathPoint(1., 0., -1.)), r);
  EXPECT_LT(SurfacePoint(pair.first, last[0], last[1]).DistanceTo(KORMathPoint(1., 0., 2.)), r);
  long start = -1;
  long end = -1;
  curve.GetStartingPointsIndex(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 1);
}

TEST(KORIntersectionSurSurWithInits, TheDebugFileStartsTheSameIntersectionAgain)
{
  const std::filesystem::path directory = KORUniqueTempFile("inits-debug");
  std::filesystem::create_directories(directory);
  std::optional<KORTestEnvironment> environment;
  environment.emplace(std::initializer_list<std::pair<const char*, const char*>>{{"KORMK_NTOV", directory.c_str()}});

  PlaneCylinder pair;
  const OwnedInits written = pair.Create();
  KORSetOfSurParams onPlane;
  KORSetOfSurParams onCylinder;
  pair.ParamsOf({OnCircle(1.), OnCircle(3.)}, onPlane, onCylinder);
  KORIntersectionSign signs[2] = {0, 13};
  double tangents[8];
  pair.Tangent(OnCircle(1. - 1e-6), OnCircle(1. + 1e-6), tangents);
  pair.Tangent(OnCircle(3. - 1e-6), OnCircle(3. + 1e-6), tangents + 4);
  written->SetStartingPoints(onPlane, onCylinder, signs, tangents, 'k');
  written->ReachBoundaryOf(1);
  written->SetNonCutting(1);
  written->Run();

  const OwnedInits read = pair.Create();
  std::ifstream file(directory / "KORMK_SurSurWithInits.txt");
  ASSERT_TRUE(file.is_open());
  read->SetStartingPointsFromStream(file);
  file.close();
  std::filesystem::remove_all(directory);
  environment.reset();

  EXPECT_EQ(read->GetNumberOfPoints(), 2);
  EXPECT_EQ(read->GetPointSolution(1)->GetPointType(), 4);
  EXPECT_EQ(read->GetReachBoundary(1), 1);
  EXPECT_EQ(read->GetNonCutting(), 1);
  read->Run();
  ASSERT_EQ(read->GetNumberOfCurves(), written->GetNumberOfCurves());
  double a[4];
  double b[4];
  double c[4];
  double d[4];
  written->GetCurveSolution(0)->GetExtremities(a, b);
  read->GetCurveSolution(0)->GetExtremities(c, d);
  for (int j = 0; j < 4; ++j)
  {
    EXPECT_NEAR(a[j], c[j], 1e-12);
    EXPECT_NEAR(b[j], d[j], 1e-12);
  }
}

TEST(KORIntersectionSurSurWithInits, APointRunningAlongABorderLyingOnTheOtherSurfaceGivesThatBorder)
{
  CylinderUnderPlane pair;
  const auto onTop = CylinderUnderPlane::OnTop;
  double tangent[4];
  pair.Tangent(onTop(2. - 1e-6), onTop(2. + 1e-6), tangent);
  const OwnedInits intersection = pair.Start({onTop(2.)}, nullptr, tangent);
  intersection->Run();

  // The border itself (unmarched) and the march along it are one curve: the cleaning keeps one of them.
  ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
  const double r = pair.container.Resolution();
  for (long c = 0; c < intersection->GetNumberOfCurves(); ++c)
  {
    const double deviation =
      CheckCurve(pair.first, pair.second, *intersection->GetCurveSolution(c), r, [](const KORMathPoint& iPoint) {
        return std::hypot(std::hypot(iPoint.GetX(), iPoint.GetY()) - 1., iPoint.GetZ() - 5.);
      });
    EXPECT_LT(deviation, r) << "curve " << c;
  }
}

TEST(KORIntersectionSurSurWithInits, AStraightContactThroughFurtherInitialPointsIsCutAtThem)
{
  // The plane x = 1 touches the cylinder along its ruling x = 1, y = 0, z from -5 to 5.
  InitsFixture pair;
  pair.first = pair.container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  pair.second = pair.container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  double tangents[12];
  for (int i = 0; i < 3; ++i)
    pair.Tangent(KORMathPoint(1., 0., -1.), KORMathPoint(1., 0., 1.), tangents + 4 * i);
  const OwnedInits intersection = pair.Start(
    {KORMathPoint(1., 0., -1.), KORMathPoint(1., 0., 0.), KORMathPoint(1., 0., 1.)}, nullptr, tangents);
  intersection->Run();

  // From each initial point to the next, the last one on to the border of the domain.
  ASSERT_EQ(intersection->GetNumberOfCurves(), 3);
  for (long c = 0; c < 3; ++c)
  {
    double first[4];
    double last[4];
    intersection->GetCurveSolution(c)->GetExtremities(first, last);
    const KORMathPoint from = SurfacePoint(pair.first, first[0], first[1]);
    const KORMathPoint to = SurfacePoint(pair.first, last[0], last[1]);
    EXPECT_LT(from.DistanceTo(KORMathPoint(1., 0., c - 1.)), 1e-9) << c;
    EXPECT_LT(to.DistanceTo(SurfacePoint(pair.second, last[2], last[3])), 1e-9) << c;
    EXPECT_LT(std::hypot(to.GetX() - 1., to.GetY()), 1e-9) << c;
    if (c < 2)
      EXPECT_NEAR(to.GetZ(), static_cast<double>(c), 1e-9);
    else
      EXPECT_GT(to.GetZ(), 1.);
  }
}

TEST(KORIntersectionSurSurWithInits, AMarchStopsAtTheNextInitialPointUnlessNonCutting)
{
  PlaneCylinder pair;
  double tangents[8];
  pair.Tangent(OnCircle(1. - 1e-6), OnCircle(1. + 1e-6), tangents);
  pair.Tangent(OnCircle(2. - 1e-6), OnCircle(2. + 1e-6), tangents + 4);
  for (const bool nonCutting : {false, true})
  {
    SCOPED_TRACE(nonCutting ? "non-cutting" : "cutting");
    const OwnedInits intersection = pair.Start({OnCircle(1.), OnCircle(2.)}, nullptr, tangents);
    intersection->SetNonCutting(nonCutting ? 1 : 0);
    intersection->Run();
    ASSERT_GE(intersection->GetNumberOfCurves(), 1);
    ASSERT_TRUE(intersection->NextCurve());
    // From the seam through initial point 0 up to initial point 1, and on through it to the seam.
    const KORMathSetOfLongs* numbers = intersection->GetExitNumero();
    ASSERT_EQ(numbers->GetNumberOfLongs(), nonCutting ? 4 : 3);
    EXPECT_GE(numbers->GetLong(0), 2);
    EXPECT_EQ(numbers->GetLong(1), 0);
    EXPECT_EQ(numbers->GetLong(2), 1);
    if (nonCutting)
    {
      EXPECT_GE(numbers->GetLong(3), 2);
    }
  }
}

TEST(KORIntersectionSurSurWithInits, AReachRequestLetsTheMarchGoOnToTheSurfacesOwnBoundary)
{
  // The cylinder's working domain holds half the circle; reaching the plane's boundary lets the march
  // use the whole cylinder, up to the seam of its angle.
  PlaneCylinder pair;
  double tangent[4];
  pair.Tangent(OnCircle(1. - 1e-6), OnCircle(1. + 1e-6), tangent);
  for (const bool reach : {false, true})
  {
    SCOPED_TRACE(reach ? "reaching" : "within the domain");
    const OwnedInits intersection = pair.Create();
    KORSurLimits half;
    pair.second->GetLimits(half);
    double low[2];
    double high[2];
    half.GetExtremities(low[0], low[1], high[0], high[1]);
    KORSurParam onCylinder;
    pair.second->GetParam(OnCircle(1.), onCylinder);
    double u = 0.;
    double v = 0.;
    onCylinder.GetParams(u, v);
    // Half a turn of the angle about the initial point, whichever parameter the angle is.
    const bool angleIsU = std::fabs(high[0] - low[0] - 2. * M_PI) < 1e-9;
    if (angleIsU)
      half.SetExtremities(u - M_PI / 2., low[1], u + M_PI / 2., high[1], half.GetReference());
    else
      half.SetExtremities(low[0], v - M_PI / 2., high[0], v + M_PI / 2., half.GetReference());
    intersection->HoldDomain(nullptr, &half);
    KORSetOfSurParams onFirst;
    KORSetOfSurParams onSecond;
    pair.ParamsOf({OnCircle(1.)}, onFirst, onSecond);
    intersection->SetStartingPoints(onFirst, onSecond, nullptr, tangent, 0);
    if (reach)
      intersection->ReachBoundaryOf(pair.first);
    intersection->Run();

    ASSERT_EQ(intersection->GetNumberOfCurves(), 1);
    double first[4];
    double last[4];
    intersection->GetCurveSolution(0)->GetExtremities(first, last);
    const KORMathPoint ends[2] = {SurfacePoint(pair.first, first[0], first[1]),
                                  SurfacePoint(pair.first, last[0], last[1])};
    const double r = pair.container.Resolution();
    if (reach)
    {
      // Both ends at the seam, the whole circle.
      EXPECT_LT(ends[0].DistanceTo(ends[1]), r);
    }
    else
    {
      EXPECT_LT(ends[0].DistanceTo(OnCircle(1. - M_PI / 2.)), r);
      EXPECT_LT(ends[1].DistanceTo(OnCircle(1. + M_PI / 2.)), r);
    }
  }
}

TEST(KORIntersectionSurSurWithInits, ConvergeInitBringsAPointOntoTheIntersection)
{
  // The caller's parameters on the plane and on the cylinder name places 0.01 apart along the circle.
  PlaneCylinder pair;
  for (const bool converge : {false, true})
  {
    SCOPED_TRACE(converge ? "converged" : "as given");
    const OwnedInits intersection = pair.Create();
    intersection->SetConvergeInit(converge ? 1 : 0);
    KORSetOfSurParams onPlane;
    KORSetOfSurParams ignored;
    KORSetOfSurParams onCylinder;
    pair.ParamsOf({OnCircle(1.)}, onPlane, ignored);
    pair.ParamsOf({OnCircle(1.01)}, ignored, onCylinder);
    intersection->SetStartingPoints(onPlane, onCylinder, nullptr, nullptr, 0);
    double x[4];
    intersection->GetPointSolution(0)->GetPoint(x);
    const double gap = SurfacePoint(pair.first, x[0], x[1]).DistanceTo(SurfacePoint(pair.second, x[2], x[3]));
    if (converge)
      EXPECT_LT(gap, 1e-9);
    else
      EXPECT_NEAR(gap, 2. * std::sin(0.005), 1e-9);
  }
}

TEST(KORIntersectionSurSurWithInits, AnInitialPointWhereTwoBranchesCrossGetsOnePointPerBranchWithItsTangent)
{
  // Cylinders of radius 1 about z and about x meet in the ellipses x = z and x = -z, which cross at
  // (0, 1, 0) along (1, 0, 1) and (1, 0, -1).
  InitsFixture pair;
  pair.first = pair.container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  pair.second = pair.container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), M_PI / 2.), 1.);
  const OwnedInits intersection = pair.Start({KORMathPoint(0., 1., 0.)}, nullptr, nullptr);
  intersection->Run();

  ASSERT_GE(intersection->GetNumberOfPoints(), 2);
  double crossing[4];
  intersection->GetPointSolution(0)->GetPoint(crossing);
  int slopes = 0;
  for (long k = 0; k < intersection->GetNumberOfPoints(); ++k)
  {
    const KORSurSurResultPoint* point = intersection->GetPointSolution(k);
    double x[4];
    point->GetPoint(x);
    if (std::fabs(x[0] - crossing[0]) + std::fabs(x[1] - crossing[1]) > 1e-12)
      continue;
    EXPECT_EQ(point->GetEntropy(), 0.) << k;
    double t[4];
    point->GetTangent(t);
    // The tangent seen in space from each surface: one direction, a branch's.
    KORMathVector along[2];
    for (int s = 0; s < 2; ++s)
    {
      const KORSurface* surface = s == 0 ? pair.first : pair.second;
      KORSurParam param;
      surface->CreateParam(x[2 * s], x[2 * s + 1], param);
      KORMathVector du;
      KORMathVector dv;
      surface->EvalFirstDeriv(param, du, dv);
      along[s] = du * t[2 * s] + dv * t[2 * s + 1];
      ASSERT_GT(along[s].Norm(), 1e-9) << k;
      along[s] = along[s] / along[s].Norm();
    }
    EXPECT_LT((along[0] ^ along[1]).Norm(), 1e-6) << k;
    EXPECT_LT(std::fabs(along[0].GetY()), 1e-6) << k;
    EXPECT_NEAR(std::fabs(along[0].GetX()), std::sqrt(0.5), 1e-6) << k;
    EXPECT_NEAR(std::fabs(along[0].GetZ()), std::sqrt(0.5), 1e-6) << k;
    slopes |= along[0].GetX() * along[0].GetZ() > 0. ? 1 : 2;
  }
  EXPECT_EQ(slopes, 3) << "a point for each branch";
}

TEST(KORIntersectionSurSurWithInits, PassingOnThroughAnInitialPointTheNextExitMustAgreeWithItsSign)
{
  // From initial point 0 the march passes point 1 and meets point 2: an exit there is valid when the
  // curve crosses as point 2's sign says, or with sign 0 or 5; otherwise the branch ends at point 1.
  PlaneCylinder pair;
  double tangents[12];
  const double angles[3] = {1., 2., 3.};
  for (int i = 0; i < 3; ++i)
    pair.Tangent(OnCircle(angles[i] - 1e-6), OnCircle(angles[i] + 1e-6), tangents + 4 * i);
  struct Outcome
  {
    KORIntersectionSign sign;
    bool reachesPoint2;
  };
  std::vector<Outcome> outcomes;
  for (const KORIntersectionSign sign : {0, 5, 1, -1})
  {
    KORIntersectionSign signs[3] = {0, 0, sign};
    const OwnedInits intersection =
      pair.Start({OnCircle(angles[0]), OnCircle(angles[1]), OnCircle(angles[2])}, signs, tangents);
    intersection->SetNonCutting(1);
    intersection->Run();
    ASSERT_GE(intersection->GetNumberOfCurves(), 1) << "sign " << sign;
    ASSERT_TRUE(intersection->NextCurve());
    const KORMathSetOfLongs* numbers = intersection->GetExitNumero();
    ASSERT_GE(numbers->GetNumberOfLongs(), 3) << "sign " << sign;
    EXPECT_EQ(numbers->GetLong(1), 0) << "sign " << sign;
    EXPECT_EQ(numbers->GetLong(2), 1) << "sign " << sign;
    const bool reaches = numbers->GetNumberOfLongs() > 3 && numbers->GetLong(3) == 2;
    outcomes.push_back({sign, reaches});
  }
  EXPECT_TRUE(outcomes[0].reachesPoint2);
  EXPECT_TRUE(outcomes[1].reachesPoint2);
  EXPECT_NE(outcomes[2].reachesPoint2, outcomes[3].reachesPoint2) << "one crossing sense only";
}

TEST(KORIntersectionSurSurWithInits, TheBranchPassingNearADeformationPointEndsThere)
{
  // A deformation point (sign 8) beside the circle at the angle 2, off it on the plane by more than
  // the march's reach of end points: within 100 r, the branch marched from the angle 1 past it is the
  // deformation branch and its p-curves end at the point nearest to it; farther, at the seam.
  PlaneCylinder pair;
  const double r = pair.container.Resolution();
  for (const double off : {90. * r, 200. * r})
  {
    SCOPED_TRACE(off);
    const OwnedInits intersection = pair.Create();
    KORSetOfSurParams onPlane;
    KORSetOfSurParams onCylinder;
    KORSetOfSurParams ignored;
    const KORMathPoint beside(std::cos(2.) * (1. + off), std::sin(2.) * (1. + off), 0.3);
    pair.ParamsOf({OnCircle(1.), beside}, onPlane, ignored);
    pair.ParamsOf({OnCircle(1.), OnCircle(2.)}, ignored, onCylinder);
    double tangents[8] = {};
    pair.Tangent(OnCircle(1. - 1e-6), OnCircle(1. + 1e-6), tangents);
    KORIntersectionSign signs[2] = {0, 8};
    intersection->SetStartingPoints(onPlane, onCylinder, signs, tangents, 0);
    intersection->Run();
    ASSERT_GE(intersection->GetNumberOfCurves(), 1);
    // The march went past the point: it is no exit of the branch.
    const KORMathSetOfLongs* numbers =
      static_cast<const KORSurSurResultCurveWithInits*>(intersection->GetCurveSolution(0))->GetExitNumbers();
    for (long k = 0; k < numbers->GetNumberOfLongs(); ++k)
      EXPECT_NE(numbers->GetLong(k), 1);
    KORPCurve* pcurve = intersection->GetCurveSolution(0)->GetPCurve(pair.first, 0);
    KORCrvLimits limits;
    pcurve->GetLimits(limits);
    KORMathPoint ends[2];
    for (int e = 0; e < 2; ++e)
      pair.first->EvalPoint(pcurve->EvalPointUV(e == 0 ? limits.GetStartParam() : limits.GetEndParam()), ends[e]);
    const double toDeformation = std::min(ends[0].DistanceTo(OnCircle(2.)), ends[1].DistanceTo(OnCircle(2.)));
    if (off < 100. * r)
    {
      EXPECT_LT(toDeformation, off + 0.01);
    }
    else
    {
      EXPECT_GT(toDeformation, 0.5);
    }
  }
}

TEST(KORIntersectionSurSurWithInits, TwoPointsOnABorderLyingOnTheOtherSurfaceGiveThatBorderOnce)
{
  // Two initial points on the top circle, each running along the border.
  CylinderUnderPlane pair;
  const auto onTop = CylinderUnderPlane::OnTop;
  double tangents[8];
  pair.Tangent(onTop(1. - 1e-6), onTop(1. + 1e-6), tangents);
  pair.Tangent(onTop(4. - 1e-6), onTop(4. + 1e-6), tangents + 4);
  const OwnedInits intersection = pair.Start({onTop(1.), onTop(4.)}, nullptr, tangents);
  intersection->Run();

  const long count = intersection->GetNumberOfCurves();
  ASSERT_GE(count, 1);
  const double r = pair.container.Resolution();
  // No curve lies along another: the middle of each is on no other.
  for (long c = 0; c < count; ++c)
  {
    KORSurSurResultCurve& curve = *intersection->GetCurveSolution(c);
    CheckCurve(pair.first, pair.second, curve, r, [](const KORMathPoint&) { return 0.; });
    const KORMathSetOfPointsND* points = curve.GetDefinitionPoints();
    const double* middle = points->GetPoint((points->GetNumberOfPoints() - 1) / 2);
    for (long d = 0; d < count; ++d)
      EXPECT_TRUE(d == c || intersection->GetCurveSolution(d)->IsContaining(middle) == 0) << c << " on " << d;
  }
}
