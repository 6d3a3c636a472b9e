#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrossingCylinderPair.h"
#include "KORCylinder.h"
#include "KORIntersectionSurSurGen.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurLimits.h"
#include "KORSurSurResultCurve.h"
#include "QuadricPairs/KOREllipseArcs.h"
#include "QuadricPairs/KORSurSurRunRecords.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Two cylinders of radius r whose axes cross at `crossing`, at the angle `angle`: the first along the frame's third
// direction, the second along it turned by the angle towards the frame's first one. Their origins lie `shifts` away
// from the crossing along each axis; the second one's seam is turned by `seam` from the frame's second direction
// (0 puts both seams through a singular point).
struct CrossingCase
{
  std::string name;
  KORMathPoint crossing;
  double tilt = 0.;
  double spin = 0.;
  double angle = M_PI / 2;
  double radius = 1.;
  double seam = 0.;
  double shifts[2] = {0., 0.};
  // The second cylinder's radius, its axis moved across both axes, its half length, as multiples of the radius.
  double secondRadiusFactor = 1.;
  double skew = 0.;
  double halfLength = 6.;
};

KORMathVector Turned(const CrossingCase& iCase, const KORMathVector& iV)
{
  // About the second direction by the tilt, then about the third by the spin.
  const double ct = std::cos(iCase.tilt), st = std::sin(iCase.tilt);
  const KORMathVector v(ct * iV.GetX() + st * iV.GetZ(), iV.GetY(), -st * iV.GetX() + ct * iV.GetZ());
  const double cs = std::cos(iCase.spin), ss = std::sin(iCase.spin);
  return KORMathVector(cs * v.GetX() - ss * v.GetY(), ss * v.GetX() + cs * v.GetY(), v.GetZ());
}

struct CrossingScene
{
  KORMathVector axes[2];
  KORMathVector firsts[2];
  KORMathPoint crossing;
  double radius = 1.;
};

CrossingScene SceneOf(const CrossingCase& iCase)
{
  CrossingScene scene;
  scene.crossing = iCase.crossing;
  scene.radius = iCase.radius;
  scene.axes[0] = Turned(iCase, KORMathVector(0., 0., 1.));
  scene.firsts[0] = Turned(iCase, KORMathVector(1., 0., 0.));
  scene.axes[1] = Turned(iCase, KORMathVector(std::sin(iCase.angle), 0., std::cos(iCase.angle)));
  const KORMathVector across = Turned(iCase, KORMathVector(-std::cos(iCase.angle), 0., std::sin(iCase.angle)));
  scene.firsts[1] = std::cos(iCase.seam) * Turned(iCase, KORMathVector(0., 1., 0.)) + std::sin(iCase.seam) * across;
  return scene;
}

KORCylinder* MakeCylinder(KORGeoFactory* iFactory, const CrossingCase& iCase, const CrossingScene& iScene, int iIndex)
{
  const KORMathVector& axis = iScene.axes[iIndex];
  const KORMathVector& first = iScene.firsts[iIndex];
  KORMathPoint origin = iScene.crossing - iCase.shifts[iIndex] * axis;
  if (iIndex == 1)
    origin = origin + (iCase.skew * iCase.radius) * (iScene.axes[0] ^ iScene.axes[1]);
  const double radius = iIndex == 1 ? iCase.radius * iCase.secondRadiusFactor : iCase.radius;
  const double half = iCase.halfLength * iCase.radius;
  return iFactory->CreateCylinder(KORMathAxis(origin, first, axis ^ first, axis), radius,
                                  iCase.shifts[iIndex] - half, iCase.shifts[iIndex] + half, 0., 2. * M_PI);
}

// The case's two cylinders, made in the factory, and their whole limits.
struct CrossingInputs
{
  KORCylinder* first = nullptr;
  KORCylinder* second = nullptr;
  KORSurLimits limits[2];
};

CrossingInputs MakeInputs(KORGeoFactory* iFactory, const CrossingCase& iCase)
{
  const CrossingScene scene = SceneOf(iCase);
  CrossingInputs inputs;
  inputs.first = MakeCylinder(iFactory, iCase, scene, 0);
  inputs.second = MakeCylinder(iFactory, iCase, scene, 1);
  inputs.first->GetLimits(inputs.limits[0]);
  inputs.second->GetLimits(inputs.limits[1]);
  return inputs;
}

using CrossingRecord = KORSurSurRunRecords::Record;
using CrossingOutcome = KORSurSurRunRecords::Outcome;

// A run on a fresh operator, so that neither run leaves state to the other.
CrossingOutcome RunCrossing(KOROperatorTestContainer& ioContainer, KORCylinder* iFirst, KORCylinder* iSecond,
                            bool iClosedForm)
{
  KORIntersectionSurSurGen intersection(ioContainer.Factory(), iFirst, iSecond);
  intersection.SetClosedForm(iClosedForm);
  intersection.Run();
  return KORSurSurRunRecords::ReadOutcome(intersection);
}

KORMathPoint PointOnSurface(const KORSurface* iSurface, double iU, double iV)
{
  return KORSurfacePointAt(*iSurface, KORSurParamAt(*iSurface, iU, iV));
}

// The distance from p to the cylinder of the scene along iAxis.
double OffCylinder(const CrossingScene& iScene, const KORMathVector& iAxis, const KORMathPoint& iPoint)
{
  const KORMathVector x = iPoint - iScene.crossing;
  return std::fabs((x - (x * iAxis) * iAxis).Norm() - iScene.radius);
}

// The distance from p to the two ellipses: the nearer of its gaps to the bisecting planes, and its gaps to both
// cylinders.
double OffTheEllipses(const CrossingScene& iScene, const KORMathPoint& iPoint)
{
  const KORMathVector x = iPoint - iScene.crossing;
  const double off = std::max(OffCylinder(iScene, iScene.axes[0], iPoint), OffCylinder(iScene, iScene.axes[1], iPoint));
  const KORMathVector normals[2] = {iScene.axes[0] - iScene.axes[1], iScene.axes[0] + iScene.axes[1]};
  return std::max(off, std::min(std::fabs(x * normals[0]) / normals[0].Norm(),
                                std::fabs(x * normals[1]) / normals[1].Norm()));
}

double LargestGap(const std::vector<double>& iA, const std::vector<double>& iB)
{
  double largest = 0.;
  for (std::size_t j = 0; j < iA.size(); ++j)
    largest = std::max(largest, std::fabs(iA[j] - iB[j]));
  return largest;
}

// How far a stored point lies from each input: the first surface's point from the second cylinder, the second
// surface's from the first.
std::array<double, 2> OffTheInputs(const CrossingScene& iScene, const KORSurface* iFirst, const KORSurface* iSecond,
                                   const std::vector<double>& iX)
{
  return {OffCylinder(iScene, iScene.axes[0], PointOnSurface(iSecond, iX[2], iX[3])),
          OffCylinder(iScene, iScene.axes[1], PointOnSurface(iFirst, iX[0], iX[1]))};
}

// The closed form keeps the marched run's records: the same counts, types, indexes and points, every point moved
// by at most 1e-8 and no farther from either surface (to rounding). A curve it placed lies on both surfaces and on
// the ellipses to rounding; a curve of a component it declined is the marched one bit for bit. Answers the number of
// curves it placed.
std::size_t ExpectMovedOntoTheEllipses(const CrossingCase& iCase, const KORSurface* iFirst, const KORSurface* iSecond,
                                       const CrossingOutcome& iMarched, const CrossingOutcome& iClosed)
{
  const CrossingScene scene = SceneOf(iCase);
  const double size = iCase.radius + (iCase.crossing - KORMathPoint()).Norm() + iCase.halfLength * iCase.radius;
  const double rounding = 1e-14 * (1. + size);
  EXPECT_EQ(iClosed.points, iMarched.points);
  EXPECT_EQ(iClosed.faces, iMarched.faces);
  EXPECT_EQ(iClosed.curves.size(), iMarched.curves.size());
  std::size_t placed = 0;
  for (std::size_t c = 0; c < std::min(iMarched.curves.size(), iClosed.curves.size()); ++c)
  {
    SCOPED_TRACE("curve " + std::to_string(c));
    const CrossingRecord& old = iMarched.curves[c];
    const CrossingRecord& now = iClosed.curves[c];
    EXPECT_EQ(now.type, old.type);
    EXPECT_EQ(now.first, old.first);
    EXPECT_EQ(now.last, old.last);
    EXPECT_EQ(now.points.size(), old.points.size());
    if (now.points.size() != old.points.size() || (now.points == old.points && now.vectors == old.vectors))
      continue;
    ++placed;
    double along = 0.;
    for (int j = 0; j < 4; ++j)
      along += now.vectors.front()[j] * old.vectors.front()[j];
    EXPECT_GT(along, 0.99);
    for (std::size_t k = 0; k < old.points.size(); ++k)
    {
      SCOPED_TRACE("point " + std::to_string(k));
      const std::vector<double>& x = now.points[k];
      EXPECT_LE(LargestGap(x, old.points[k]), 1e-8);
      const std::array<double, 2> offNow = OffTheInputs(scene, iFirst, iSecond, x);
      const std::array<double, 2> offOld = OffTheInputs(scene, iFirst, iSecond, old.points[k]);
      EXPECT_LE(offNow[0], offOld[0] + rounding);
      EXPECT_LE(offNow[1], offOld[1] + rounding);
      const KORMathPoint p = PointOnSurface(iFirst, x[0], x[1]);
      EXPECT_LE((p - PointOnSurface(iSecond, x[2], x[3])).Norm(), 1e-12 * (1. + size));
      EXPECT_LE(OffTheEllipses(scene, p), 1e-12 * (1. + size));
    }
  }
  return placed;
}

// The crossings the closed form places: wholly, every curve placed by it; otherwise some component lies where the
// marching's corrector could reach the other ellipse, and is marched.
struct CrossingRow
{
  CrossingCase crossing;
  bool wholly = true;
};

std::vector<CrossingRow> PlacedCrossingRows()
{
  const KORMathPoint origin;
  const KORMathPoint off(1.5, -2., 0.7);
  const KORMathPoint far(-30., 12., 45.);
  std::vector<CrossingRow> rows;
  const double degree = M_PI / 180.;
  // The seam of the first cylinder crosses the ellipses on a border crossing: the tracks there are cut by the
  // marching's containment, whose reach the closed form must leave as a march does.
  rows.push_back({{"bench pair", origin}});
  rows.push_back({{"60 degrees", origin, 0., 0., 60. * degree}, false});
  rows.push_back({{"tilted, off the origin", off, 0.4, 0.9, M_PI / 2, 1., 0.3, {0.7, -1.1}}});
  rows.push_back({{"30 degrees, tilted", off, 1.2, -2.1, 30. * degree, 1., 0.5, {0.2, 0.4}}, false});
  rows.push_back({{"45 degrees, radius 0.1", off, 0.3, 0.2, 45. * degree, 0.1, 1.1, {0.05, -0.03}}});
  rows.push_back({{"75 degrees, radius 10", far, -0.7, 2.5, 75. * degree, 10., 2.0, {4., -7.}}});
  rows.push_back({{"90 degrees, radius 3.7, seams apart", far, 0.9, 0.1, M_PI / 2, 3.7, -0.8, {1., 2.}}});
  rows.push_back({{"40 degrees, radius 2.5", off, -1.0, 1.4, 40. * degree, 2.5, 0., {-1.5, 0.5}}});
  // An ellipse leaves the first cylinder's seam face within the system's equal points of its last point: the march
  // adds no exit point, 7.6e-4 short of the face, and the closed form must end there too.
  rows.push_back({{"120 degrees", origin, 0.6, -0.3, 120. * degree, 1.3, 0.7, {0.3, 0.}}});
  return rows;
}

TEST(KORCrossingCylinders, ClosedFormMovesPointsOntoTheEllipses)
{
  for (const CrossingRow& row : PlacedCrossingRows())
  {
    const CrossingCase& crossingCase = row.crossing;
    SCOPED_TRACE(crossingCase.name);
    KOROperatorTestContainer container;
    const CrossingInputs inputs = MakeInputs(container.Factory(), crossingCase);
    KORCylinder* first = inputs.first;
    KORCylinder* second = inputs.second;
    const KORSurLimits(&limits)[2] = inputs.limits;
    KORCrossingCylinderPair pair;
    ASSERT_TRUE(pair.Read(*first, limits[0], *second, limits[1], container.Resolution()));
    const CrossingOutcome closed = RunCrossing(container, first, second, true);
    const CrossingOutcome marched = RunCrossing(container, first, second, false);
    EXPECT_GE(marched.curves.size(), 6u);
    const std::size_t placed = ExpectMovedOntoTheEllipses(crossingCase, first, second, marched, closed);
    if (row.wholly)
      EXPECT_EQ(placed, marched.curves.size());
    else
      EXPECT_GE(placed, 1u);
  }
}

// Pairs the closed form cannot prove run the marching: the same records, bit for bit.
TEST(KORCrossingCylinders, UnprovenPairsMarch)
{
  const KORMathPoint off(0.5, 0.2, -1.);
  std::vector<CrossingCase> cases;
  cases.push_back({"radii 1e-7 apart", off, 0.3, 0.5});
  cases.back().secondRadiusFactor = 1. + 1e-7;
  cases.push_back({"axes 1e-7 apart", off, 0.3, 0.5});
  cases.back().skew = 1e-7;
  cases.push_back({"axes 15 degrees apart", off, 0.3, 0.5, 15. * M_PI / 180.});
  cases.back().halfLength = 12.;
  cases.push_back({"ellipses reaching the ends", off, 0.3, 0.5, M_PI / 3});
  cases.back().halfLength = 1.7320508;
  for (const CrossingCase& crossingCase : cases)
  {
    SCOPED_TRACE(crossingCase.name);
    KOROperatorTestContainer container;
    const CrossingInputs inputs = MakeInputs(container.Factory(), crossingCase);
    KORCylinder* first = inputs.first;
    KORCylinder* second = inputs.second;
    const KORSurLimits(&limits)[2] = inputs.limits;
    KORCrossingCylinderPair pair;
    EXPECT_FALSE(pair.Read(*first, limits[0], *second, limits[1], container.Resolution()));
    const CrossingOutcome marched = RunCrossing(container, first, second, false);
    const CrossingOutcome closed = RunCrossing(container, first, second, true);
    EXPECT_EQ(closed.points, marched.points);
    ASSERT_EQ(closed.curves.size(), marched.curves.size());
    for (std::size_t c = 0; c < marched.curves.size(); ++c)
    {
      EXPECT_EQ(closed.curves[c].points, marched.curves[c].points);
      EXPECT_EQ(closed.curves[c].vectors, marched.curves[c].vectors);
    }
  }
}

// A working domain short of a whole turn leaves a seam inside the ellipses; the lengths a working domain keeps must
// hold them too.
TEST(KORCrossingCylinders, WorkingDomainsDecline)
{
  KOROperatorTestContainer container;
  const CrossingCase crossingCase{"tilted", KORMathPoint(1., 1., 1.), 0.2, 0.4, M_PI / 2};
  const CrossingInputs inputs = MakeInputs(container.Factory(), crossingCase);
  KORCylinder* first = inputs.first;
  KORCylinder* second = inputs.second;
  const KORSurLimits(&limits)[2] = inputs.limits;
  KORCrossingCylinderPair pair;
  ASSERT_TRUE(pair.Read(*first, limits[0], *second, limits[1], container.Resolution()));
  double uMin, vMin, uMax, vMax;
  limits[1].GetExtremities(uMin, vMin, uMax, vMax);
  KORSurLimits part;
  part.SetExtremities(uMin, vMin, 0.5 * (uMin + uMax), vMax, limits[1].GetReference());
  EXPECT_FALSE(pair.Read(*first, limits[0], *second, part, container.Resolution()));
  KORSurLimits shorter;
  shorter.SetExtremities(uMin, 0.5 * (vMin + vMax) - 0.5, uMax, vMax, limits[1].GetReference());
  EXPECT_FALSE(pair.Read(*first, limits[0], *second, shorter, container.Resolution()));
}
// A run on a fresh operator with the closed forms on, the cleaning telling placed arcs equal from their ellipse (or
// from its containment tests alone); oBuilt gets the number of stored curves whose interpolation the run built.
CrossingOutcome RunCleaning(KOROperatorTestContainer& ioContainer, const CrossingInputs& iInputs, bool iArcs,
                            long& oBuilt)
{
  KORIntersectionSurSurGen intersection(ioContainer.Factory(), iInputs.first, iInputs.second);
  intersection.SetClosedFormCleaning(iArcs);
  intersection.Run();
  oBuilt = 0;
  for (long c = 0; c < intersection.GetNumberOfCurves(); ++c)
    oBuilt += intersection.GetCurveSolution(c)->HasConstructionData() ? 1 : 0;
  return KORSurSurRunRecords::ReadOutcome(intersection);
}

// Two placed arcs told equal from their ellipse are the pairs the containment tests find equal: the same records bit
// for bit over the placed crossings and a spread of angles, radii, seams and frames, and never more interpolations
// built.
TEST(KORCrossingCylinders, CleaningTellsPlacedArcsEqualAsItsContainmentTests)
{
  std::vector<CrossingCase> cases;
  for (const CrossingRow& row : PlacedCrossingRows())
    cases.push_back(row.crossing);
  const KORMathPoint off(-0.8, 2.5, 1.9);
  int k = 0;
  for (const double degrees : {25., 35., 50., 65., 80., 90., 105., 135., 155.})
    for (const double seam : {0., 0.4, 2.2})
    {
      const double radius = 0.3 + 0.7 * (k % 4);
      cases.push_back({std::to_string(degrees) + " degrees, seam " + std::to_string(seam), off, 0.1 * k, -0.3 * k,
                       degrees * M_PI / 180., radius, seam, {0.2 * radius, -0.4 * radius}});
      ++k;
    }
  for (const CrossingCase& crossingCase : cases)
  {
    SCOPED_TRACE(crossingCase.name);
    KOROperatorTestContainer container;
    const CrossingInputs inputs = MakeInputs(container.Factory(), crossingCase);
    long builtByTests = 0;
    long builtByArcs = 0;
    const CrossingOutcome tests = RunCleaning(container, inputs, false, builtByTests);
    const CrossingOutcome arcs = RunCleaning(container, inputs, true, builtByArcs);
    EXPECT_EQ(arcs.points, tests.points);
    EXPECT_EQ(arcs.faces, tests.faces);
    ASSERT_EQ(arcs.curves.size(), tests.curves.size());
    for (std::size_t c = 0; c < tests.curves.size(); ++c)
    {
      SCOPED_TRACE("curve " + std::to_string(c));
      EXPECT_EQ(arcs.curves[c].type, tests.curves[c].type);
      EXPECT_EQ(arcs.curves[c].first, tests.curves[c].first);
      EXPECT_EQ(arcs.curves[c].last, tests.curves[c].last);
      EXPECT_EQ(arcs.curves[c].points, tests.curves[c].points);
      EXPECT_EQ(arcs.curves[c].vectors, tests.curves[c].vectors);
    }
    EXPECT_LE(builtByArcs, builtByTests);
    // These two march an arc both ways between the singular points: the pair is told from the ellipse, and the kept
    // arc is not interpolated for it.
    if (crossingCase.name == "bench pair" || crossingCase.name == "tilted, off the origin")
    {
      EXPECT_LT(builtByArcs, builtByTests);
    }
  }
}

// One arc is told from its points: the same ends (in either order), every point on the ellipse to rounding and u1
// running one way; a point off by 1e-9, a shorter range or a turn back are not.
TEST(KORCrossingCylinders, SameEllipseArcIsToldFromItsPoints)
{
  KOROperatorTestContainer container;
  // Tilted, off the origin, every curve placed on the ellipses.
  const CrossingCase crossingCase = PlacedCrossingRows()[2].crossing;
  ASSERT_TRUE(PlacedCrossingRows()[2].wholly);
  const CrossingInputs inputs = MakeInputs(container.Factory(), crossingCase);
  KORCrossingCylinderPair pair;
  ASSERT_TRUE(pair.Read(*inputs.first, inputs.limits[0], *inputs.second, inputs.limits[1], container.Resolution()));
  long built = 0;
  const CrossingOutcome run = RunCleaning(container, inputs, true, built);
  std::size_t longest = 0;
  for (std::size_t c = 1; c < run.curves.size(); ++c)
    if (run.curves[c].points.size() > run.curves[longest].points.size())
      longest = c;
  const std::vector<std::vector<double>>& arc = run.curves[longest].points;
  ASSERT_GE(arc.size(), 5u);
  const auto setOf = [](const std::vector<std::vector<double>>& iPoints)
  {
    KORMathSetOfPointsND set(4, static_cast<long>(iPoints.size()));
    for (const std::vector<double>& point : iPoints)
      set.AddPoint(point.data());
    return set;
  };
  std::vector<std::vector<double>> reversed(arc.rbegin(), arc.rend());
  std::vector<std::vector<double>> off = reversed;
  off[2][1] += 1e-9;
  std::vector<std::vector<double>> shorter(arc.begin(), arc.end() - 1);
  std::vector<std::vector<double>> turning = reversed;
  std::swap(turning[1], turning[2]);
  struct Row
  {
    const char* name;
    std::vector<std::vector<double>> first;
    std::vector<std::vector<double>> second;
    bool same;
  };
  const Row rows[] = {{"itself", arc, arc, true},
                      {"reversed", arc, reversed, true},
                      {"a point off", arc, off, false},
                      {"shorter", arc, shorter, false},
                      {"turning back", arc, turning, false}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KORIsSameEllipseArc(pair, setOf(row.first), setOf(row.second)), row.same);
  }
}
} // namespace
