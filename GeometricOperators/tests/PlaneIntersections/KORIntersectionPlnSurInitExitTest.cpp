#include "CurveIntersections/KORGraphSurface.h"
#include "KORCreateIntersection.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORSetOfSurParams.h"
#include "PlaneIntersections/KORPlnSurTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{
// The parameters of a place on the surface, the places being on it.
using KORPlnSurParamsOf = std::function<KORSurParam(const KORMathPoint&)>;

// An operator of the plane against iSurface, run from the given places with their signs only.
KORPlnSurOwned RunFromGivenPlaces(KOROperatorTestContainer& ioContainer, KORPlane* iPlane, KORSurface* iSurface,
                                  const KORPlnSurParamsOf& iParamsOf, const std::vector<KORMathPoint>& iPlaces,
                                  std::vector<KORIntersectionSign> iSigns)
{
  KORPlnSurOwned run{CreateIntersectionPlnSur(ioContainer.Factory(), iPlane, iSurface, ADVANCED)};
  // This creation takes the plane as the caller's second operand.
  KORSetOfSurParams onSurface;
  KORSetOfSurParams onPlane;
  onSurface.SetNumberOfPoints(static_cast<long>(iPlaces.size()));
  onPlane.SetNumberOfPoints(static_cast<long>(iPlaces.size()));
  for (std::size_t i = 0; i < iPlaces.size(); ++i)
  {
    const KORSurParam first = iParamsOf(iPlaces[i]);
    KORSurParam second;
    iPlane->GetParam(iPlaces[i], second);
    onSurface.SetReference(first);
    onPlane.SetReference(second);
    onSurface.SetPoint(static_cast<long>(i), first);
    onPlane.SetPoint(static_cast<long>(i), second);
  }
  run.op->SetStartingPoints(onSurface, onPlane, iSigns.data(), nullptr, 0);
  run.op->Run();
  return run;
}

// The start and end numbers of every curve, in the order of the iteration.
std::vector<std::array<long, 2>> CurveNumbers(KORIntersectionSurSur& ioOperator)
{
  std::vector<std::array<long, 2>> numbers;
  ioOperator.BeginningCurve();
  while (ioOperator.NextCurve())
  {
    std::array<long, 2> ends{-1, -1};
    ioOperator.GetStartingPointsIndex(ends[0], ends[1]);
    numbers.push_back(ends);
  }
  return numbers;
}

// Two given places A and B on a curve of the plane and a surface, and whether a point lies between them
// along the curve.
struct KORPlnSurGivenPair
{
  KORMathPoint a;
  KORMathPoint b;
  std::function<bool(const KORMathPoint&)> inside;
};

// Both sign orders of the pair: one gives the one piece from A to B (its ends numbered 0 and 1), the other the
// two pieces leaving A and B the other way to the border (each from its place's number to a new one). An
// end numbered 0 or 1 lies at A or B.
void ExpectPiecesBetweenOrOutside(KOROperatorTestContainer& ioContainer, KORPlane* iPlane, KORSurface* iSurface,
                                  const KORPlnSurParamsOf& iParamsOf, const KORPlnSurOnSurface& iOnSurface,
                                  const KORPlnSurGivenPair& iPair, bool iClosedForm)
{
  const double r = ioContainer.Resolution();
  int between = 0;
  for (const KORIntersectionSign first : {KORIntersectionSign(1), KORIntersectionSign(-1)})
  {
    SCOPED_TRACE(first);
    KORPlnSurOwned run =
      RunFromGivenPlaces(ioContainer, iPlane, iSurface, iParamsOf, {iPair.a, iPair.b}, {first, -first});
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    const long curves = run.op->GetNumberOfCurves();
    ASSERT_TRUE(curves == 1 || curves == 2);
    if (iClosedForm)
      KORPlnSurExpectClosedForms(*run.op);
    const KORPlnSurCurveSamples samples = KORPlnSurCheckCurvesOnBoth(*run.op, iPlane, iSurface, iOnSurface, r);
    const bool inner = curves == 1;
    between += inner ? 1 : 0;
    long given = 0;
    const std::vector<std::array<long, 2>> numbers = CurveNumbers(*run.op);
    ASSERT_EQ(numbers.size(), samples.curves.size());
    for (std::size_t c = 0; c < numbers.size(); ++c)
    {
      const std::vector<KORMathPoint>& curve = samples.curves[c];
      const auto place = [&](long iIndex) { return iIndex == 0 ? iPair.a : iPair.b; };
      const std::pair<long, KORMathPoint> ends[2] = {{numbers[c][0], curve.front()}, {numbers[c][1], curve.back()}};
      for (const auto& [index, point] : ends)
        if (index == 0 || index == 1)
        {
          ++given;
          EXPECT_LT(point.DistanceTo(place(index)), r) << index;
        }
        else
          EXPECT_GE(index, 2);
      for (std::size_t k = 1; k + 1 < curve.size(); ++k)
        EXPECT_EQ(iPair.inside(curve[k]), inner) << k;
    }
    EXPECT_EQ(given, 2);
  }
  EXPECT_EQ(between, 1);
}
// A surface that inverts its points itself.
KORPlnSurParamsOf ParamsOn(const KORSurface* iSurface)
{
  return [iSurface](const KORMathPoint& iPoint) {
    KORSurParam param;
    iSurface->GetParam(iPoint, param);
    return param;
  };
}
} // namespace

TEST(KORIntersectionPlnSurInitExitTest, PlanesAcrossACylinderGivePiecesFromTheGivenPoints)
{
  // The cylinder of radius 2 about z, cut by z = h + y tan(tilt) in (2 cos t, 2 sin t, h + 2 sin t tan(tilt)),
  // a circle stored in closed form when the plane is normal to the axis. The given points at t = 1 and 2.5
  // lie away from the seam at t = 0.
  struct Case
  {
    double height;
    double tilt;
  };
  const Case cases[] = {{0., 0.5}, {1.5, 0.}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.tilt);
    KOROperatorTestContainer container;
    KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
    KORPlane* plane =
      container.Plane(KORMathPoint(0., 0., c.height), KORMathVector(0., -std::sin(c.tilt), std::cos(c.tilt)));
    const auto place = [&](double t) {
      return KORMathPoint(2. * std::cos(t), 2. * std::sin(t), c.height + 2. * std::sin(t) * std::tan(c.tilt));
    };
    const KORPlnSurGivenPair pair{place(1.), place(2.5), [](const KORMathPoint& iPoint) {
                                    const double t = std::atan2(iPoint.GetY(), iPoint.GetX());
                                    return t > 1. && t < 2.5;
                                  }};
    ExpectPiecesBetweenOrOutside(container, plane, cylinder, ParamsOn(cylinder), KORPlnSurDistanceTo(cylinder),
                                 pair, c.tilt == 0.);
  }
}

TEST(KORIntersectionPlnSurInitExitTest, PlaneAcrossASplineSheetGivesThePiecesFromTheGivenPointsOnly)
{
  // The bicubic graph of (x - 1.5)(y - 1.5) is exact; z = 0.25 cuts it in two branches of a hyperbola.
  // The given points lie on the branch x, y > 1.5: the other branch is never marched.
  KOROperatorTestContainer container;
  KORSurface* sheet = KORGraphSurface(container.Factory(), 3, [](double x, double y) { return (x - 1.5) * (y - 1.5); });
  KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.25), KORMathVector(0., 0., 1.));
  const auto place = [](double x) { return KORMathPoint(x, 1.5 + 0.25 / (x - 1.5), 0.25); };
  const KORPlnSurGivenPair pair{place(2.), place(2.75), [](const KORMathPoint& iPoint) {
                                  EXPECT_GT(iPoint.GetX(), 1.5);
                                  EXPECT_GT(iPoint.GetY(), 1.5);
                                  return iPoint.GetX() > 2. && iPoint.GetX() < 2.75;
                                }};
  // The graph's parameters are x and y.
  const KORPlnSurParamsOf onSheet = [sheet](const KORMathPoint& iPoint) {
    return KORSurParamAt(*sheet, iPoint.GetX(), iPoint.GetY());
  };
  ExpectPiecesBetweenOrOutside(container, plane, sheet, onSheet, KORPlnSurHeightAbove(sheet), pair, false);
  // A point of sign 6 or 8 only ends curves: one curve from A, to B or to the border.
  for (const KORIntersectionSign last : {KORIntersectionSign(6), KORIntersectionSign(8)})
  {
    SCOPED_TRACE(last);
    int reached = 0;
    for (const KORIntersectionSign first : {KORIntersectionSign(1), KORIntersectionSign(-1)})
    {
      KORPlnSurOwned run = RunFromGivenPlaces(container, plane, sheet, onSheet, {pair.a, pair.b}, {first, last});
      const std::vector<std::array<long, 2>> numbers = CurveNumbers(*run.op);
      ASSERT_EQ(numbers.size(), 1u);
      EXPECT_EQ(numbers[0][0], 0);
      reached += numbers[0][1] == 1 ? 1 : 0;
    }
    EXPECT_EQ(reached, 1);
  }
}

TEST(KORIntersectionPlnSurInitExitTest, ClosedCurveThroughOneGivenPointIsOneLoop)
{
  // y = 1.5 cuts the sphere of radius 2 about z in a circle of radius sqrt(1.75) that meets neither the seam
  // nor a pole: marched from one given point it closes, both its ends numbered by that point.
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0., 1.5, 0.), KORMathVector(0., 1., 0.));
  const KORMathPoint given(std::sqrt(1.75), 1.5, 0.);
  KORPlnSurOwned run = RunFromGivenPlaces(container, plane, sphere, ParamsOn(sphere), {given}, {1});
  EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
  ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
  const KORPlnSurCurveSamples samples =
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, sphere, KORPlnSurDistanceTo(sphere), container.Resolution());
  const std::vector<KORMathPoint>& loop = samples.curves[0];
  EXPECT_LT(loop.front().DistanceTo(given), container.Resolution());
  EXPECT_LT(loop.back().DistanceTo(given), container.Resolution());
  for (const KORMathPoint& point : loop)
    EXPECT_NEAR(std::hypot(point.GetX(), point.GetZ()), std::sqrt(1.75), container.Resolution());
  const std::vector<std::array<long, 2>> loopEnds = {{0, 0}};
  EXPECT_EQ(CurveNumbers(*run.op), loopEnds);
}

TEST(KORIntersectionPlnSurInitExitTest, MarchStoppedAtACrossingGoesOnFromThere)
{
  // z = 0 cuts the bicubic graph of (x - 1.5)(y - 1.5) along the lines x = 1.5 and y = 1.5, which cross at
  // (1.5, 1.5), where the side of the line y = 1.5 turns over. Given A = (0.5, 1.5) and B = (2.5, 1.5) of
  // opposite signs, one of them marches towards the other: it stops at the crossing and goes on from there,
  // the two pieces sharing the number of the crossing. B, marched from last, starts nothing once a curve of
  // A's sign has ended on it. The line x = 1.5 is never marched.
  KOROperatorTestContainer container;
  KORSurface* sheet = KORGraphSurface(container.Factory(), 3, [](double x, double y) { return (x - 1.5) * (y - 1.5); });
  KORPlane* plane = container.PlaneZ0();
  const KORPlnSurParamsOf onSheet = [sheet](const KORMathPoint& iPoint) {
    return KORSurParamAt(*sheet, iPoint.GetX(), iPoint.GetY());
  };
  const KORMathPoint crossing(1.5, 1.5, 0.);
  const double r = container.Resolution();
  for (const KORIntersectionSign first : {KORIntersectionSign(1), KORIntersectionSign(-1)})
  {
    SCOPED_TRACE(first);
    KORPlnSurOwned run = RunFromGivenPlaces(container, plane, sheet, onSheet,
                                            {KORMathPoint(0.5, 1.5, 0.), KORMathPoint(2.5, 1.5, 0.)}, {first, -first});
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, sheet, KORPlnSurHeightAbove(sheet), r);
    for (const std::vector<KORMathPoint>& curve : samples.curves)
      for (const KORMathPoint& point : curve)
        EXPECT_NEAR(point.GetY(), 1.5, r);
    const std::vector<std::array<long, 2>> ends = CurveNumbers(*run.op);
    int joined = 0;
    for (std::size_t i = 0; i < ends.size(); ++i)
      for (std::size_t j = 0; j < ends.size(); ++j)
        if (i != j && ends[i][1] == ends[j][0] && samples.curves[i].back().DistanceTo(crossing) < r &&
            samples.curves[j].front().DistanceTo(crossing) < r)
          ++joined;
    EXPECT_EQ(joined, 1);
    const auto endsAtB = [](const std::array<long, 2>& iEnd) { return iEnd[1] == 1; };
    const auto startsAtB = [](const std::array<long, 2>& iEnd) { return iEnd[0] == 1; };
    EXPECT_FALSE(std::any_of(ends.begin(), ends.end(), endsAtB) && std::any_of(ends.begin(), ends.end(), startsAtB));
  }
}
