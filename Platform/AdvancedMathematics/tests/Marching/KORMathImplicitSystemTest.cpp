#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORTestImplicitCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
KORMathIntervalND MarchBox(std::vector<double> iMins, std::vector<double> iMaxs)
{
  return KORMathIntervalND(static_cast<long>(iMins.size()), iMins.data(), iMaxs.data());
}

KORMathIntervalND Cube(double iHalf)
{
  return MarchBox({-iHalf, -iHalf, -iHalf}, {iHalf, iHalf, iHalf});
}

// Every point on the curve, every tangent unit and across the Jacobian rows.
void ExpectOnCurve(const KORMathImplicitSystem& iSystem, const KORMathSetOfPointsNDWithVectors& iTrack)
{
  const long n = iSystem.GetDimension();
  KORMathMxNFullMatrix jacobian(n - 1, n);
  for (long k = 0; k < iTrack.GetNumberOfPoints(); ++k)
  {
    const double* x = iTrack.GetPoint(k);
    const double* t = iTrack.GetVector(k);
    EXPECT_LT(KORTestResidualNorm(iSystem, x), 1e-9) << "point " << k;
    double norm = 0.0;
    for (long j = 0; j < n; ++j)
      norm += t[j] * t[j];
    EXPECT_NEAR(std::sqrt(norm), 1.0, 1e-12) << "tangent " << k;
    iSystem.EvalJacobian(x, &jacobian);
    for (long i = 0; i < n - 1; ++i)
    {
      double along = 0.0;
      double row = 0.0;
      for (long j = 0; j < n; ++j)
      {
        along += jacobian.GetCoef(i, j) * t[j];
        row += jacobian.GetCoef(i, j) * jacobian.GetCoef(i, j);
      }
      EXPECT_LT(std::fabs(along), 1e-8 * (std::sqrt(row) + 1.0)) << "tangent " << k;
    }
  }
}

double PolylineLength(const KORMathSetOfPointsND& iTrack)
{
  double length = 0.0;
  for (long k = 1; k < iTrack.GetNumberOfPoints(); ++k)
    length += KORTestDistance(iTrack.GetDimension(), iTrack.GetPoint(k - 1), iTrack.GetPoint(k));
  return length;
}

// x^2 - y^2 = 0, z = 0: two lines crossing at the origin.
class CrossingLines : public KORMathImplicitSystem
{
public:
  CrossingLines()
    : KORMathImplicitSystem(3)
  {
  }
  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] - x[1] * x[1];
    f[1] = x[2];
  }
};

// The parabolas y = x + x^2 and y = -x - x^2 in z = 0, crossing at the origin along (1, +-1, 0).
class CrossingParabolas : public KORMathImplicitSystem
{
public:
  CrossingParabolas()
    : KORMathImplicitSystem(3)
  {
  }
  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    const double p = x[0] + x[0] * x[0];
    f[0] = x[1] * x[1] - p * p;
    f[1] = x[2];
  }
};

// x^2 + y^2 = 0, z = 0: only the origin.
class IsolatedPoint : public KORMathImplicitSystem
{
public:
  IsolatedPoint()
    : KORMathImplicitSystem(3)
  {
  }
  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] + x[1] * x[1];
    f[1] = x[2];
  }
};

// The circle x^2 + y^2 = 1 in the planes z = 0 and z = 1; counts the calls of Run and keeps y + 1/2
// as constraint.
class TwoCircles : public KORMathImplicitSystem
{
public:
  TwoCircles()
    : KORMathImplicitSystem(3)
  {
  }
  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] + x[1] * x[1] - 1.0;
    f[1] = x[2] * (x[2] - 1.0);
  }
  using KORMathImplicitSystem::EvalConstraint;
  void EvalConstraint(const double* x, double& c) const override { c = x[1] + 0.5; }
  KORMathDiagnostic Run(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                        KORMathSetOfPointsNDWithVectors& oTrack) override
  {
    ++runs;
    return KORMathImplicitSystem::Run(iBox, iStart, iTangent, oTrack);
  }
  long runs = 0;
};

struct CircleCase
{
  const char* name;
  bool analytic;
  double deflection;
  double maxStep;
};

// The circle of the sphere and the plane, closed: every point on both, the chords within the
// deflection and the largest step, the length 2 pi r to within the chords' deficit.
TEST(KORMathImplicitSystemTest, MarchesTheSpherePlaneCircleClosed)
{
  const CircleCase cases[] = {{"analytic, fine", true, 1e-4, 0.5},
                              {"numerical, coarse", false, 1e-2, 0.3},
                              {"analytic, small largest step", true, 1e-2, 0.05}};
  for (const CircleCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTestSpherePlane system(1.5, 0.9, c.analytic);
    const double r = system.CircleRadius();
    const KORMathAttrRepartition repartition(c.deflection, 1e-7, c.maxStep);
    const KORMathAttrList options(repartition);
    const double start[] = {r, 0.0, 0.9};
    const double tangent[] = {0.0, 1.0, 0.0};
    KORMathSetOfPointsNDWithVectors track(3);
    ASSERT_EQ(system.Solve(Cube(2.0), start, tangent, track, &options), 2);
    EXPECT_EQ(system.GetDiagnostic(), 2);
    ExpectOnCurve(system, track);
    const long count = track.GetNumberOfPoints();
    ASSERT_GT(count, 4);
    EXPECT_EQ(KORTestDistance(3, track.GetPoint(0), start), 0.0);
    EXPECT_EQ(KORTestDistance(3, track.GetPoint(count - 1), start), 0.0);
    EXPECT_GT(track.GetPoint(1)[1], 0.0) << "marched along the given tangent";
    for (long k = 1; k < count; ++k)
    {
      const double chord = KORTestDistance(3, track.GetPoint(k - 1), track.GetPoint(k));
      const double sagitta = r - std::sqrt(r * r - 0.25 * chord * chord);
      EXPECT_LE(sagitta, 2.0 * c.deflection) << "chord " << k;
      EXPECT_LE(chord, 2.0 * c.maxStep) << "chord " << k;
    }
    const double length = PolylineLength(track);
    EXPECT_LE(length, 2.0 * KORPI * r);
    EXPECT_GE(length, 2.0 * KORPI * r * (1.0 - 8.0 * c.deflection / r));
  }
}

TEST(KORMathImplicitSystemTest, MarchesTheCylinderCylinderCurveInParametersFromFaceToFace)
{
  KORTestCylinders system(1.0, 0.6);
  const KORMathIntervalND box = MarchBox({-1.5, -1.0, -KORPI, -1.5}, {1.5, 1.0, KORPI, 1.5});
  KORMathSetOfPointsNDWithVectors starts(4);
  const double start[] = {std::atan2(0.6, 0.8), 0.0, 0.0, 0.8};
  starts.AddPointWithVector(start, start);
  KORMathSetOfPointsNDWithVectors* tracks[1] = {};
  long count = 0;
  ASSERT_EQ(system.SolveMultipleSolutions(box, count, 1, starts, tracks, nullptr), 0);
  ASSERT_EQ(count, 1);
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[0]);
  ExpectOnCurve(system, *track);
  KORMathDiagnostic first = 0, last = 0;
  system.GetStartEndDiagnosticsOfSol(0, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  const long points = track->GetNumberOfPoints();
  const double ends[] = {track->GetPoint(0)[2], track->GetPoint(points - 1)[2]};
  EXPECT_NEAR(std::fabs(ends[0]), KORPI, 1e-9);
  EXPECT_NEAR(ends[1], -ends[0], 1e-9);
  for (long k = 0; k < points; ++k)
  {
    const double* x = track->GetPoint(k);
    const double p[] = {std::cos(x[0]), std::sin(x[0]), x[1]};
    EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 1.0, 1e-9);
    EXPECT_NEAR(p[1] * p[1] + p[2] * p[2], 0.36, 1e-9);
  }
}

struct StopCase
{
  const char* name;
  std::vector<double> mins, maxs;
  bool constraint;
  KORMathDiagnostic code;
};

// The circle x^2 + y^2 = 1, z = 0 marched from (1, 0, 0) towards +y: stopped by a face x = -1/2 or
// by the constraint y >= -1/2, on the curve and on the limit.
TEST(KORMathImplicitSystemTest, StopsOnAFaceOrOnTheConstraintExactly)
{
  const StopCase cases[] = {{"face x = -1/2", {-0.5, -2.0, -1.0}, {2.0, 2.0, 1.0}, false, 1},
                            {"face y = -1/2 reached with the constraint inactive", {-2.0, -0.5, -1.0},
                             {2.0, 2.0, 1.0}, false, 1},
                            {"constraint y + 1/2 >= 0", {-2.0, -2.0, -1.0}, {2.0, 2.0, 0.5}, true, 8}};
  for (const StopCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    TwoCircles system;
    KORMathAttrList options;
    if (c.constraint)
      options.AddAttribute(KORMathConstraintOption);
    const double start[] = {1.0, 0.0, 0.0};
    const double tangent[] = {0.0, 1.0, 0.0};
    KORMathSetOfPointsNDWithVectors track(3);
    ASSERT_EQ(system.Solve(MarchBox(c.mins, c.maxs), start, tangent, track, &options), c.code);
    ExpectOnCurve(system, track);
    const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
    if (c.mins[0] == -0.5)
      EXPECT_NEAR(last[0], -0.5, 1e-12);
    else
      EXPECT_NEAR(last[1], -0.5, 1e-12);
    EXPECT_LT(last[0], 0.0) << "went round the upper half first";
  }
}

// From the face y = -0.45, outwards, with a first step that crosses the constraint y >= -1/2 beyond
// the face: the crossing lies outside the box, so the march turns inwards and runs round to the face
// on the other side, every point in the box; a crossing inside the box still ends the march on it.
TEST(KORMathImplicitSystemTest, AConstraintCrossedBeyondTheBoxIsNotAnEnd)
{
  TwoCircles system;
  const KORMathAttrRepartition repartition(1e-3, 1e-6, 0.4);
  KORMathAttrList options(repartition);
  options.AddAttribute(KORMathConstraintOption);
  const double face = -0.45;
  const double x = std::sqrt(1.0 - face * face);
  const double start[] = {x, face, 0.0};
  const double outwards[] = {face, -x, 0.0};
  const struct
  {
    double low;
    KORMathDiagnostic code;
    double last[2];
  } cases[] = {{face, 1, {-x, face}}, {-2.0, 8, {std::sqrt(0.75), -0.5}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.low);
    const KORMathIntervalND box = MarchBox({-2.0, c.low, -1.0}, {2.0, 2.0, 1.0});
    KORMathSetOfPointsNDWithVectors track(3);
    ASSERT_EQ(system.Solve(box, start, outwards, track, &options), c.code);
    ExpectOnCurve(system, track);
    for (long k = 0; k < track.GetNumberOfPoints(); ++k)
      EXPECT_GE(track.GetPoint(k)[1], c.low - 1e-12) << k;
    const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
    EXPECT_NEAR(last[0], c.last[0], 1e-9);
    EXPECT_NEAR(last[1], c.last[1], 1e-9);
  }
}

TEST(KORMathImplicitSystemTest, StopsOnTheEndPointItReachesFirstAndGivesItsIndex)
{
  KORTestSpherePlane system(1.0, 0.0);
  KORMathSetOfPointsND ends(3);
  const double start[] = {1.0, 0.0, 0.0};
  const double farther[] = {-1.0, 0.0, 0.0};
  const double nearer[] = {0.0, 1.0, 0.0};
  ends.AddPoint(start);
  ends.AddPoint(farther);
  ends.AddPoint(nearer);
  system.SetEndPoints(ends);
  const double tangent[] = {0.0, 1.0, 0.0};
  KORMathSetOfPointsNDWithVectors track(3);
  ASSERT_EQ(system.Solve(Cube(2.0), start, tangent, track), 16);
  EXPECT_EQ(system.GetIndexEndPoint(), 2);
  EXPECT_EQ(KORTestDistance(3, track.GetPoint(track.GetNumberOfPoints() - 1), nearer), 0.0);
  const double other[] = {0.0, -1.0, 0.0};
  ASSERT_EQ(system.Solve(Cube(2.0), start, other, track), 16);
  EXPECT_EQ(system.GetIndexEndPoint(), 1);
  system.SetEndPoints(KORMathSetOfPointsND(3));
  EXPECT_EQ(system.Solve(Cube(2.0), start, other, track), 2);
  EXPECT_EQ(system.GetIndexEndPoint(), -1);
}

// Along y = x towards the crossing at the origin: with "KORMathSingularity" the march stops there
// (32) and the point gives both branch tangents; without, it keeps to its branch.
TEST(KORMathImplicitSystemTest, StopsAtACrossingAndGivesTheTwoBranchTangents)
{
  CrossingLines system;
  const double start[] = {1.0, 1.0, 0.0};
  const double tangent[] = {-1.0, -1.0, 0.0};
  const KORMathAttrList options(KORMathSingularity);
  KORMathSetOfPointsNDWithVectors track(3);
  ASSERT_EQ(system.Solve(Cube(2.0), start, tangent, track, &options), 32);
  const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
  EXPECT_LT(std::hypot(last[0], last[1]), 1e-7);
  double unit[3] = {};
  EXPECT_EQ(system.EvalTangent(last, unit), 3);
  EXPECT_TRUE(system.IsSingularPoint(last));
  long count = 0;
  double branches[6] = {};
  ASSERT_EQ(system.EvalSingularTangents(last, count, branches), 0);
  ASSERT_EQ(count, 2);
  const double diagonal = std::sqrt(0.5);
  double along[2] = {};
  for (long b = 0; b < 2; ++b)
  {
    const double* t = branches + 3 * b;
    EXPECT_NEAR(std::fabs(t[0]), diagonal, 1e-6);
    EXPECT_NEAR(std::fabs(t[1]), diagonal, 1e-6);
    EXPECT_NEAR(t[2], 0.0, 1e-9);
    along[b] = t[0] * t[1];
  }
  EXPECT_LT(along[0] * along[1], 0.0) << "one tangent per line";

  ASSERT_EQ(system.Solve(Cube(2.0), start, tangent, track), 1);
  last = track.GetPoint(track.GetNumberOfPoints() - 1);
  EXPECT_NEAR(last[0], -2.0, 1e-9);
  EXPECT_NEAR(last[1], -2.0, 1e-9);
  ExpectOnCurve(system, track);

  std::vector<KORMathSetOfPointsNDWithVectors> solutions;
  ASSERT_EQ(system.CleverSolve(Cube(2.0), solutions, start, tangent), 0);
  bool sawOtherLine = false;
  for (const KORMathSetOfPointsNDWithVectors& solution : solutions)
  {
    const double* end = solution.GetPoint(solution.GetNumberOfPoints() - 1);
    sawOtherLine = sawOtherLine || (std::fabs(end[0] + end[1]) < 1e-9 && std::fabs(end[0]) > 1.0);
  }
  EXPECT_TRUE(sawOtherLine) << "CleverSolve follows the second line from the crossing";
}

TEST(KORMathImplicitSystemTest, AnIsolatedOrOutsideStartGivesNoCurve)
{
  IsolatedPoint isolated;
  const double origin[] = {0.0, 0.0, 0.0};
  const double tangent[] = {1.0, 0.0, 0.0};
  KORMathSetOfPointsNDWithVectors track(3);
  EXPECT_EQ(isolated.Solve(Cube(1.0), origin, tangent, track), 128);
  ASSERT_EQ(track.GetNumberOfPoints(), 1);
  EXPECT_EQ(KORTestDistance(3, track.GetPoint(0), origin), 0.0);
  double unit[3] = {};
  EXPECT_EQ(isolated.EvalTangent(origin, unit), 3);

  KORTestSpherePlane circle(1.0, 0.0);
  const double outside[] = {1.0, 0.0, 0.0};
  EXPECT_EQ(circle.Solve(MarchBox({-0.5, -0.5, -0.5}, {0.5, 0.5, 0.5}), outside, tangent, track), 128);
  EXPECT_EQ(track.GetNumberOfPoints(), 1);
}

TEST(KORMathImplicitSystemTest, SolveOnHyperPlaneLandsOnThePlaneAndTheCurve)
{
  KORTestSpherePlane system(1.5, 0.9);
  const double r = system.CircleRadius();
  const double normal[] = {1.0, -1.0, 0.0};
  double x[] = {1.0, 0.2, 0.7};
  ASSERT_EQ(system.SolveOnHyperPlane(Cube(2.0), normal, 0.0, x), 0);
  EXPECT_NEAR(x[0], r * std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(x[1], x[0], 1e-12);
  EXPECT_NEAR(x[2], 0.9, 1e-12);
  const double zero[] = {0.0, 0.0, 0.0};
  EXPECT_EQ(system.SolveOnHyperPlane(Cube(2.0), zero, 0.0, x), 2);
  const double far[] = {0.0, 0.0, 1.0};
  double y[] = {1.0, 0.0, 0.9};
  EXPECT_EQ(system.SolveOnHyperPlane(Cube(2.0), far, -1.8, y), 1) << "the plane z = 1.8 misses the circle";

  TwoCircles constrained;
  double c[] = {0.9, -0.3, 0.0};
  ASSERT_EQ(constrained.SolveOnConstraint(Cube(2.0), c), 0);
  EXPECT_NEAR(c[1], -0.5, 1e-12);
  EXPECT_NEAR(c[0], std::sqrt(0.75), 1e-12);
}

TEST(KORMathImplicitSystemTest, TheTangentIsUnitAcrossTheRowsAndKeepsItsSignAlongTheCurve)
{
  KORTestSpherePlane system(1.0, 0.0);
  double previous[3] = {};
  for (long k = 0; k < 64; ++k)
  {
    const double angle = 2.0 * KORPI * static_cast<double>(k) / 64.0;
    const double x[] = {std::cos(angle), std::sin(angle), 0.0};
    double t[3] = {};
    ASSERT_EQ(system.EvalTangent(x, t), 0);
    EXPECT_NEAR(std::fabs(t[0] * -x[1] + t[1] * x[0]), 1.0, 1e-12);
    if (k > 0)
    {
      EXPECT_GT(t[0] * previous[0] + t[1] * previous[1], 0.9);
    }
    std::copy(t, t + 3, previous);
  }
}

TEST(KORMathImplicitSystemTest, MarchesEveryStartOnceCallingRunAndGoesOnInTheExtendedBox)
{
  TwoCircles system;
  KORMathSetOfPointsND starts(3);
  const double points[][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 1.0}};
  for (const double* point : points)
    starts.AddPoint(point);
  KORMathSetOfPointsNDWithVectors* tracks[3] = {};
  long count = 0;
  ASSERT_EQ(system.SolveMultipleSolutions(Cube(2.0), count, 3, starts, tracks, nullptr), 0);
  ASSERT_EQ(count, 2) << "the second start lies on the first track";
  EXPECT_EQ(system.runs, 2);
  for (long k = 0; k < count; ++k)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[k]);
    KORMathDiagnostic first = 0, last = 0;
    system.GetStartEndDiagnosticsOfSol(k, first, last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    EXPECT_NEAR(track->GetPoint(0)[2], static_cast<double>(k), 1e-12);
    EXPECT_NEAR(PolylineLength(*track), 2.0 * KORPI, 0.02);
  }
  EXPECT_EQ(tracks[2], nullptr);

  // A half-circle box extended to the whole circle: the march stops on the extended box (512).
  const long sizes[] = {3};
  const KORMathAttrMultipleDomain domain(1, sizes, 1, MarchBox({-0.5, -2.0, -1.0}, {2.0, 2.0, 0.5}));
  const KORMathAttrList options(domain);
  const double start[] = {1.0, 0.0, 0.0};
  const double tangent[] = {0.0, 1.0, 0.0};
  KORMathSetOfPointsNDWithVectors track(3);
  ASSERT_EQ(system.Solve(MarchBox({0.0, -2.0, -1.0}, {2.0, 2.0, 0.5}), start, tangent, track, &options), 512);
  EXPECT_NEAR(track.GetPoint(track.GetNumberOfPoints() - 1)[0], -0.5, 1e-12);
}

// The form with a growing result array: an array too small (or none) is replaced by one that holds
// every start, one large enough is kept; the tracks are those of the fixed form.
TEST(KORMathImplicitSystemTest, TheResultArrayGrowsToHoldEveryStart)
{
  TwoCircles system;
  KORMathSetOfPointsND starts(3);
  const double points[][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 0.0, 1.0}};
  for (const double* point : points)
    starts.AddPoint(point);
  struct Case
  {
    const char* name;
    long capacity;
    long count;
    bool kept;
    long tracks;
  };
  const Case cases[] = {{"no array", 0, 3, false, 2}, {"too small", 2, 3, false, 2}, {"large enough", 5, 3, true, 2},
                        {"more starts asked than given", 1, 9, false, 2}, {"the first start only", 1, 1, true, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::unique_ptr<KORMathSetOfPointsNDWithVectors*[]> tracks;
    if (c.capacity > 0)
      tracks = std::make_unique<KORMathSetOfPointsNDWithVectors*[]>(static_cast<std::size_t>(c.capacity));
    KORMathSetOfPointsNDWithVectors** before = tracks.get();
    long capacity = c.capacity;
    long count = c.count;
    ASSERT_EQ(system.SolveMultipleSolutions(Cube(2.0), count, capacity, starts, tracks, nullptr), 0);
    EXPECT_EQ(tracks.get() == before, c.kept);
    EXPECT_GE(capacity, std::min(c.count, 3L));
    ASSERT_EQ(count, c.tracks);
    for (long k = 0; k < count; ++k)
    {
      std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[static_cast<std::size_t>(k)]);
      EXPECT_NEAR(track->GetPoint(0)[2], static_cast<double>(k), 1e-12);
      EXPECT_NEAR(PolylineLength(*track), 2.0 * KORPI, 0.02);
      ExpectOnCurve(system, *track);
    }
  }
}

// A start on a face gives the track into the box once, whichever way its vector points: the march the
// other way, which would leave the box, turns round and is not joined to it.
TEST(KORMathImplicitSystemTest, AStartOnAFaceGivesItsTrackOnce)
{
  KORTestSpherePlane system(1.0, 0.0);
  const KORMathIntervalND box = MarchBox({-2.0, 0.0, -1.0}, {2.0, 2.0, 1.0});
  for (const double sense : {1.0, -1.0})
  {
    SCOPED_TRACE(sense);
    KORMathSetOfPointsNDWithVectors starts(3);
    const double start[] = {1.0, 0.0, 0.0};
    const double vector[] = {0.0, sense, 0.0};
    starts.AddPointWithVector(start, vector);
    KORMathSetOfPointsNDWithVectors* tracks[1] = {};
    long count = 0;
    ASSERT_EQ(system.SolveMultipleSolutions(box, count, 1, starts, tracks, nullptr), 0);
    ASSERT_EQ(count, 1);
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[0]);
    EXPECT_NEAR(PolylineLength(*track), KORPI, 0.02);
    KORMathDiagnostic first = 0, last = 0;
    system.GetStartEndDiagnosticsOfSol(0, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
  }
}

TEST(KORMathImplicitSystemTest, AStartOnAFaceTurnsInwardsUnlessNotInverse)
{
  KORTestSpherePlane system(1.0, 0.0);
  const KORMathIntervalND box = MarchBox({-2.0, 0.0, -1.0}, {2.0, 2.0, 1.0});
  const double start[] = {1.0, 0.0, 0.0};
  const double outwards[] = {0.0, -1.0, 0.0};
  KORMathSetOfPointsNDWithVectors track(3);
  ASSERT_EQ(system.Solve(box, start, outwards, track), 1);
  EXPECT_NEAR(track.GetPoint(track.GetNumberOfPoints() - 1)[0], -1.0, 1e-9);
  const KORMathAttrString notInverse(AttrNotInverse, 1);
  const KORMathAttrList options(notInverse);
  EXPECT_EQ(system.Solve(box, start, outwards, track, &options), 1);
  EXPECT_EQ(track.GetNumberOfPoints(), 1);
}
} // namespace

namespace
{
// The circle marched with a fixed step of its own; undefined outside the unit ball.
class FixedStepCircle : public KORTestSpherePlane
{
public:
  FixedStepCircle()
    : KORTestSpherePlane(1.0, 0.0)
  {
  }
  double EvalStep(const double*, const double*) override
  {
    ++calls;
    return 0.05;
  }
  using KORTestSpherePlane::Eval;
  void Eval(const double* x, double* f) const override
  {
    KORTestSpherePlane::Eval(x, f);
    if (x[0] * x[0] + x[1] * x[1] + x[2] * x[2] > 4.0)
      f[0] = std::nan("");
  }
  long calls = 0;
};

TEST(KORMathImplicitSystemTest, MarchesWithTheStepOfTheHookAndRaisesOnValuesThatAreNotFinite)
{
  FixedStepCircle system;
  const double start[] = {1.0, 0.0, 0.0};
  const double tangent[] = {0.0, 1.0, 0.0};
  KORMathSetOfPointsNDWithVectors track(3);
  ASSERT_EQ(system.Solve(Cube(2.0), start, tangent, track), 2);
  EXPECT_GE(system.calls, track.GetNumberOfPoints() - 2);
  for (long k = 1; k + 1 < track.GetNumberOfPoints(); ++k)
    EXPECT_NEAR(KORTestDistance(3, track.GetPoint(k - 1), track.GetPoint(k)), 0.05, 1e-3) << k;
  const double far[] = {3.0, 0.0, 0.0};
  EXPECT_THROW(system.Solve(Cube(4.0), far, tangent, track), KORMathInputError);
}
} // namespace

// Along a parabola into its crossing with the other: the track ends at the crossing with the tangent of
// its own branch there, not with that of the step before, which turns with the parabola.
TEST(KORMathImplicitSystemTest, EndsAtACrossingWithTheTangentOfItsBranch)
{
  CrossingParabolas system;
  const double start[] = {0.5, 0.75, 0.0};
  const double tangent[] = {-1.0, -2.0, 0.0};
  const KORMathAttrList options(KORMathSingularity);
  KORMathSetOfPointsNDWithVectors track(3);
  ASSERT_EQ(system.Solve(Cube(2.0), start, tangent, track, &options), 32);
  const long last = track.GetNumberOfPoints() - 1;
  EXPECT_LT(std::hypot(track.GetPoint(last)[0], track.GetPoint(last)[1]), 1e-6);
  const double* end = track.GetVector(last);
  EXPECT_NEAR(end[0], -std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(end[1], -std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(end[2], 0.0, 1e-9);
}

// The end codes callers act on, through SolveMultipleSolutions: a crossing with "KORMathSingularity"
// (32), an end point (16), a face (1); a start that gives no curve gives its one point with 128 at both
// ends, so that the caller drops it.
TEST(KORMathImplicitSystemTest, MultipleSolutionsGiveEachTrackItsEndCodes)
{
  const double diagonal[] = {1.0, 1.0, 0.0};
  const double onCircle[] = {1.0, 0.0, 0.0};
  const double opposite[] = {-1.0, 0.0, 0.0};
  const double origin[] = {0.0, 0.0, 0.0};
  CrossingLines crossing;
  KORTestSpherePlane circle(1.0, 0.0);
  IsolatedPoint isolated;
  KORMathSetOfPointsND ends(3);
  ends.AddPoint(opposite);
  circle.SetEndPoints(ends);
  const KORMathAttrList singularity(KORMathSingularity);
  struct Case
  {
    const char* name;
    KORMathImplicitSystem* system;
    const double* start;
    const KORMathAttrList* options;
    KORMathDiagnostic low, high; // the two end codes, lower first
    std::vector<double> lowEnd, highEnd;
    double length;
  } cases[] = {
      {"crossing and face", &crossing, diagonal, &singularity, 1, 32, {2.0, 2.0, 0.0}, {0.0, 0.0, 0.0},
       2.0 * std::sqrt(2.0)},
      {"end point both ways", &circle, onCircle, nullptr, 16, 16, {-1.0, 0.0, 0.0}, {-1.0, 0.0, 0.0},
       2.0 * KORPI},
      {"no curve", &isolated, origin, nullptr, 128, 128, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathSetOfPointsND starts(3);
    starts.AddPoint(c.start);
    KORMathSetOfPointsNDWithVectors* tracks[1] = {};
    long count = -1;
    ASSERT_EQ(c.system->SolveMultipleSolutions(Cube(2.0), count, 1, starts, tracks, c.options), 0);
    ASSERT_EQ(count, 1);
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[0]);
    if (c.low != 128)
      ExpectOnCurve(*c.system, *track);
    KORMathDiagnostic first = 0, last = 0;
    c.system->GetStartEndDiagnosticsOfSol(0, first, last);
    const double* tips[] = {track->GetPoint(0), track->GetPoint(track->GetNumberOfPoints() - 1)};
    if (first > last)
    {
      std::swap(first, last);
      std::swap(tips[0], tips[1]);
    }
    EXPECT_EQ(first, c.low);
    EXPECT_EQ(last, c.high);
    EXPECT_LT(KORTestDistance(3, tips[0], c.lowEnd.data()), 1e-7);
    EXPECT_LT(KORTestDistance(3, tips[1], c.highEnd.data()), 1e-7);
    EXPECT_NEAR(PolylineLength(*track), c.length, 0.02);
  }
}

namespace
{
// The two branches of the hyperbola u^2 - w^2 = delta in the plane h = 0, (u, w, h) the coordinates of a
// frame tilted every way off the origin: the branches pass 2 sqrt(delta) apart at their vertices, each
// run the other way by the system's orientation.
class CloseBranches : public KORMathImplicitSystem
{
public:
  explicit CloseBranches(double iDelta)
    : KORMathImplicitSystem(3)
    , _delta(iDelta)
  {
    Normalise(_e1);
    const double along = Dot(_e3, _e1);
    for (int j = 0; j < 3; ++j)
      _e3[j] -= along * _e1[j];
    Normalise(_e3);
    _e2[0] = _e3[1] * _e1[2] - _e3[2] * _e1[1];
    _e2[1] = _e3[2] * _e1[0] - _e3[0] * _e1[2];
    _e2[2] = _e3[0] * _e1[1] - _e3[1] * _e1[0];
  }

  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    double local[3];
    Local(x, local);
    f[0] = local[0] * local[0] - local[1] * local[1] - _delta;
    f[1] = local[2];
  }

  void Local(const double* iX, double* oLocal) const
  {
    const double d[3] = {iX[0] - _origin[0], iX[1] - _origin[1], iX[2] - _origin[2]};
    oLocal[0] = Dot(d, _e1);
    oLocal[1] = Dot(d, _e2);
    oLocal[2] = Dot(d, _e3);
  }

  // The point of local coordinates (u, w, 0) and the direction (du, dw, 0).
  void World(double iU, double iW, double* oX, bool iDirection = false) const
  {
    for (int j = 0; j < 3; ++j)
      oX[j] = (iDirection ? 0.0 : _origin[j]) + iU * _e1[j] + iW * _e2[j];
  }

  const double* Origin() const { return _origin; }

private:
  static double Dot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }
  static void Normalise(double* ioV)
  {
    const double norm = std::sqrt(Dot(ioV, ioV));
    for (int j = 0; j < 3; ++j)
      ioV[j] /= norm;
  }

  double _delta;
  double _origin[3] = {0.7, -0.4, 1.3};
  double _e1[3] = {0.8, 0.35, -0.3};
  double _e2[3] = {};
  double _e3[3] = {-0.25, 0.45, 0.9};
};
} // namespace

// Marched from far out along one branch towards its vertex, with steps long enough to reach the
// other: the track keeps to its branch through the vertex to the box, with no singular point on the
// way, whether it stops at singular points or not.
TEST(KORMathImplicitSystemTest, KeepsToItsBranchWhereAnotherPassesClose)
{
  struct Case
  {
    double delta;
    bool stopAtSingular;
    double deflection;
    double maxStep;
  };
  const Case cases[] = {{1e-2, true, 0.05, 1.0}, {1e-3, true, 0.05, 1.0}, {1e-4, true, 0.05, 1.0},
                        {1e-3, true, 0.01, 0.5}, {1e-3, false, 0.05, 1.0}, {1e-4, false, 0.05, 1.0},
                        {1e-3, true, 0.2, 2.0},  {1e-2, false, 0.2, 2.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "delta " << c.delta << (c.stopAtSingular ? ", stops at singular points" : "")
                                    << ", deflection " << c.deflection << ", largest step " << c.maxStep);
    CloseBranches system(c.delta);
    const double* o = system.Origin();
    const KORMathIntervalND box = MarchBox({o[0] - 2.5, o[1] - 2.5, o[2] - 2.5}, {o[0] + 2.5, o[1] + 2.5, o[2] + 2.5});
    const double w0 = 1.5;
    const double u0 = std::sqrt(w0 * w0 + c.delta);
    double start[3];
    double tangent[3];
    system.World(u0, w0, start);
    system.World(-w0 / u0, -1.0, tangent, true);
    const KORMathAttrRepartition repartition(c.deflection, 1e-7, c.maxStep);
    KORMathAttrList options(repartition);
    if (c.stopAtSingular)
      options.AddAttribute(KORMathSingularity);
    KORMathSetOfPointsNDWithVectors track(3);
    EXPECT_EQ(system.Solve(box, start, tangent, track, &options), 1);
    ExpectOnCurve(system, track);
    double lowest = HUGE_VAL;
    double last[3];
    for (long k = 0; k < track.GetNumberOfPoints(); ++k)
    {
      system.Local(track.GetPoint(k), last);
      lowest = std::min(lowest, last[0]);
    }
    EXPECT_NEAR(lowest, std::sqrt(c.delta), 1e-9 + 0.05 * std::sqrt(c.delta)) << "the vertex of its own branch";
    EXPECT_LT(last[1], -1.5) << "past the vertex to the box";
  }
}
