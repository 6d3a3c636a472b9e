#include "KORExpectNear.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORTestImplicitCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

// Marching in 2 unknowns (one equation) and in 4 (three equations), the dimensions of the plane/surface
// and the surface/surface intersections, and in 5 and 7, those of the fillets along a spine and between
// three surfaces.
namespace
{
// A point of the circle family's curve in its dimension: (x0, x1), then x0 and x1 in turn.
std::vector<double> CirclePoint(long iDimension, double iX, double iY)
{
  std::vector<double> point = {iX, iY};
  for (long j = 2; j < iDimension; ++j)
    point.push_back(j % 2 == 0 ? iX : iY);
  return point;
}

KORMathIntervalND CircleBox(long iDimension, double iLowX, double iHigh)
{
  const std::vector<double> mins = CirclePoint(iDimension, iLowX, -iHigh);
  const std::vector<double> maxs = CirclePoint(iDimension, iHigh, iHigh);
  return KORMathIntervalND(iDimension, mins.data(), maxs.data());
}

struct EndCase
{
  const char* name;
  double squareRadius;
  bool crossing, undefinedLeft;
  double boxLowX;           // the box: [boxLowX, 2] x [-2, 2] on the circle's coordinates
  double extendedLowX;      // with a multiple domain when below boxLowX
  bool constraint, singularity, endPoint;
  KORMathDiagnostic code;
  double lastX, lastY;      // where the march ends (lastY unchecked when NaN)
  double lastTolerance;
};

// The unit circle marched from (1, 0) towards +x1: each way of stopping gives its end code and a last
// point where the closed form puts it, every point on the curve.
TEST(KORMathImplicitSystemDimensionsTest, ACircleCutEachWayGivesItsEndCodeInTwoFourFiveAndSevenUnknowns)
{
  const double nan = std::nan("");
  const double crossingY = std::sqrt(0.75);
  const EndCase cases[] = {
    {"box face x0 = -1/2", 1.0, false, false, -0.5, 0.0, false, false, false, 1, -0.5, crossingY, 1e-12},
    {"whole circle closes", 1.0, false, false, -2.0, 0.0, false, false, false, 2, 1.0, 0.0, 0.0},
    {"steps refused left of x0 = -1/2", 1.0, false, true, -2.0, 0.0, false, false, false, 4, -0.5, nan, 1e-3},
    {"constraint x1 >= -1/2", 1.0, false, false, -2.0, 0.0, true, false, false, 8, -crossingY, -0.5, 1e-12},
    {"end point (-1, 0)", 1.0, false, false, -2.0, 0.0, false, false, true, 16, -1.0, 0.0, 0.0},
    {"crossing circle", 1.0, true, false, -2.0, 0.0, false, true, false, 32, 0.5, crossingY, 1e-7},
    {"crossing circle passed through", 1.0, true, false, -2.0, 0.0, false, false, false, 2, 1.0, 0.0, 0.0},
    {"isolated point", 0.0, false, false, -2.0, 0.0, false, false, false, 128, 0.0, 0.0, 0.0},
    {"extended box face x0 = -1/2", 1.0, false, false, 0.0, -0.5, false, false, false, 512, -0.5, crossingY, 1e-12},
  };
  for (long dimension : {2L, 4L, 5L, 7L})
    for (const EndCase& c : cases)
    {
      SCOPED_TRACE(testing::Message() << c.name << ", " << dimension << " unknowns");
      KORTestCircleFamily system(dimension, c.squareRadius, c.crossing, c.undefinedLeft);
      const double radius = system.Radius();
      const std::vector<double> start = CirclePoint(dimension, radius, 0.0);
      const std::vector<double> tangent = CirclePoint(dimension, 0.0, 1.0);
      KORMathAttrList options;
      if (c.constraint)
        options.AddAttribute(KORMathConstraintOption);
      if (c.singularity)
        options.AddAttribute(KORMathSingularity);
      const long sizes[] = {dimension};
      const KORMathAttrMultipleDomain domain(1, sizes, 1, CircleBox(dimension, c.extendedLowX, 2.0));
      if (c.extendedLowX < c.boxLowX)
        options.AddAttribute(domain);
      KORMathSetOfPointsND ends(dimension);
      if (c.endPoint)
      {
        ends.AddPoint(CirclePoint(dimension, 0.0, -1.0).data());
        ends.AddPoint(CirclePoint(dimension, -1.0, 0.0).data());
      }
      system.SetEndPoints(ends);

      KORMathSetOfPointsNDWithVectors track(dimension);
      ASSERT_EQ(system.Solve(CircleBox(dimension, c.boxLowX, 2.0), start.data(), tangent.data(), track, &options),
                c.code);
      EXPECT_EQ(system.GetIndexEndPoint(), c.endPoint ? 1 : -1);
      const long count = track.GetNumberOfPoints();
      ASSERT_EQ(count == 1, c.code == 128);
      EXPECT_EQ(KORTestDistance(dimension, track.GetPoint(0), start.data()), 0.0);
      const double* last = track.GetPoint(count - 1);
      EXPECT_NEAR(last[0], c.lastX, c.lastTolerance);
      if (!std::isnan(c.lastY))
      {
        EXPECT_NEAR(last[1], c.lastY, c.lastTolerance);
      }
      if (c.code != 128)
      {
        EXPECT_GT(track.GetPoint(1)[1], 0.0) << "marched along the given tangent";
      }
      for (long k = 0; k < count && c.squareRadius > 0.0; ++k)
      {
        const double* x = track.GetPoint(k);
        EXPECT_NEAR(std::hypot(x[0], x[1]), 1.0, 1e-9) << "point " << k;
        for (long j = 2; j < dimension; ++j)
          EXPECT_NEAR(x[j], x[j % 2], 1e-9) << "point " << k << ", unknown " << j;
      }
    }
}

// The crossing of the two circles in 2 and 4 unknowns: both branch tangents, and CleverSolve marches
// the second circle from there.
TEST(KORMathImplicitSystemDimensionsTest, TheCrossingOfTwoCirclesGivesBothTangentsAndBothCircles)
{
  for (long dimension : {2L, 4L})
  {
    SCOPED_TRACE(dimension);
    KORTestCircleFamily system(dimension, 1.0, true);
    const double y = std::sqrt(0.75);
    const std::vector<double> crossing = CirclePoint(dimension, 0.5, y);
    std::vector<double> unit(static_cast<std::size_t>(dimension));
    EXPECT_EQ(system.EvalTangent(crossing.data(), unit.data()), 3);
    long count = 0;
    std::vector<double> branches(static_cast<std::size_t>(2 * dimension));
    ASSERT_EQ(system.EvalSingularTangents(crossing.data(), count, branches.data()), 0);
    ASSERT_EQ(count, 2);
    // Across the radius to (0, 0) and across the radius to (1, 0).
    const double expected[2][2] = {{-y, 0.5}, {-y, -0.5}};
    const double scale = dimension == 4 ? std::sqrt(0.5) : 1.0;
    bool matched[2] = {false, false};
    for (long b = 0; b < 2; ++b)
    {
      const double* t = branches.data() + b * dimension;
      for (long e = 0; e < 2; ++e)
        matched[e] = matched[e] || std::fabs(std::fabs(t[0] * expected[e][0] + t[1] * expected[e][1]) - scale) < 1e-6;
      if (dimension == 4)
      {
        EXPECT_NEAR(KORTestDistance(2, t, t + 2), 0.0, 1e-6);
      }
    }
    EXPECT_TRUE(matched[0] && matched[1]);

    const std::vector<double> start = CirclePoint(dimension, 1.0, 0.0);
    const std::vector<double> tangent = CirclePoint(dimension, 0.0, 1.0);
    std::vector<KORMathSetOfPointsNDWithVectors> solutions;
    ASSERT_EQ(system.CleverSolve(CircleBox(dimension, -2.0, 2.5), solutions, start.data(), tangent.data()), 0);
    double reach[2] = {0.0, 0.0};
    for (const KORMathSetOfPointsNDWithVectors& solution : solutions)
      for (long k = 0; k < solution.GetNumberOfPoints(); ++k)
      {
        const double* x = solution.GetPoint(k);
        const bool onFirst = std::fabs(std::hypot(x[0], x[1]) - 1.0) < 1e-9;
        EXPECT_TRUE(onFirst || std::fabs(std::hypot(x[0] - 1.0, x[1]) - 1.0) < 1e-9) << k;
        reach[onFirst ? 0 : 1] = std::max(reach[onFirst ? 0 : 1], onFirst ? -x[0] : x[0]);
      }
    EXPECT_NEAR(reach[0], 1.0, 1e-3) << "the first circle round to (-1, 0)";
    EXPECT_NEAR(reach[1], 2.0, 1e-3) << "the second circle round to (2, 0)";
  }
}

// Cylinders of radius 1 on the axes z and x, (cos u1, sin u1, v1) and (v2, cos u2, sin u2), meet in
// the ellipses x = z (v1 = v2 = cos u1, u2 = pi/2 - u1) and x = -z (v1 = -cos u1, v2 = cos u1,
// u2 = u1 - pi/2), crossing at (0, 1, 0): u = (pi/2, 0, 0, 0), with the branch tangents
// (1, -1, -1, -1) / 2 and (1, 1, 1, -1) / 2.
TEST(KORMathImplicitSystemDimensionsTest, EqualCylindersGiveTheBranchTangentsOfTheirEllipsesAtTheSingularPoint)
{
  KORTestCylinders system(1.0, 1.0);
  const double half = 0.5 * KORPI;
  const double singular[] = {half, 0.0, 0.0, 0.0};
  double unit[4] = {};
  EXPECT_EQ(system.EvalTangent(singular, unit), 3);
  EXPECT_TRUE(system.IsSingularPoint(singular));
  long count = 0;
  double branches[8] = {};
  ASSERT_EQ(system.EvalSingularTangents(singular, count, branches), 0);
  ASSERT_EQ(count, 2);
  const double expected[2][4] = {{0.5, -0.5, -0.5, -0.5}, {0.5, 0.5, 0.5, -0.5}};
  KORExpectBranchesAlong(expected, branches, 1e-6);

  // Along x = z from u1 = pi/2 - 1/2: stopped at the crossing with the singularity option, through it
  // on the same ellipse to the face u1 = 2.6 without.
  const double mins[] = {0.5, -1.5, -2.0, -1.5};
  const double maxs[] = {2.6, 1.5, 2.0, 1.5};
  const KORMathIntervalND box(4, mins, maxs);
  const double u = half - 0.5;
  const double start[] = {u, std::cos(u), half - u, std::cos(u)};
  const double forward[] = {1.0, 0.0, 0.0, 0.0};
  const KORMathAttrList options(KORMathSingularity);
  KORMathSetOfPointsNDWithVectors track(4);
  ASSERT_EQ(system.Solve(box, start, forward, track, &options), 32);
  EXPECT_LT(KORTestDistance(4, track.GetPoint(track.GetNumberOfPoints() - 1), singular), 1e-7);
  ASSERT_EQ(system.Solve(box, start, forward, track), 1);
  const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
  EXPECT_NEAR(last[0], 2.6, 1e-12);
  for (long k = 0; k < track.GetNumberOfPoints(); ++k)
  {
    const double* x = track.GetPoint(k);
    EXPECT_LT(KORTestResidualNorm(system, x), 1e-9);
    EXPECT_NEAR(x[1], std::cos(x[0]), 1e-9) << "stayed on x = z at " << k;
    EXPECT_NEAR(x[2], half - x[0], 1e-9) << k;
  }
  // CleverSolve from the same start follows the other ellipse from the crossing too.
  std::vector<KORMathSetOfPointsNDWithVectors> solutions;
  ASSERT_EQ(system.CleverSolve(box, solutions, start, forward), 0);
  double otherReach = 0.0;
  for (const KORMathSetOfPointsNDWithVectors& solution : solutions)
    for (long k = 0; k < solution.GetNumberOfPoints(); ++k)
    {
      const double* y = solution.GetPoint(k);
      EXPECT_LT(KORTestResidualNorm(system, y), 1e-9);
      if (std::fabs(y[1] + std::cos(y[0])) < 1e-9 && std::fabs(y[2] - y[0] + half) < 1e-9)
        otherReach = std::max(otherReach, std::fabs(y[0] - half));
    }
  EXPECT_NEAR(otherReach, half - 0.5, 1e-9) << "x = -z followed from the crossing to a face u1 = 0.5";

  // The track holds the points of its own ellipse, not those of the other one.
  const double onTrack[] = {1.9, std::cos(1.9), half - 1.9, std::cos(1.9)};
  const double onOther[] = {1.9, -std::cos(1.9), 1.9 - half, std::cos(1.9)};
  long segment = -1;
  EXPECT_TRUE(system.IsContaining(box, track, onTrack, &segment));
  ASSERT_GE(segment, 0);
  EXPECT_LE(track.GetPoint(segment)[0], 1.9);
  EXPECT_GE(track.GetPoint(segment + 1)[0], 1.9);
  EXPECT_FALSE(system.IsContaining(box, track, onOther));

  // The hyperplane u1 = 1.2 from near the ellipse x = -z lands on it.
  double x[] = {1.2, -std::cos(1.2) + 0.01, 1.2 - half - 0.02, std::cos(1.2) + 0.01};
  const double normal[] = {1.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(system.SolveOnHyperPlane(box, normal, -1.2, x), 0);
  EXPECT_NEAR(x[0], 1.2, 1e-12);
  EXPECT_NEAR(x[1], -std::cos(1.2), 1e-10);
  EXPECT_NEAR(x[2], 1.2 - half, 1e-10);
  EXPECT_NEAR(x[3], std::cos(1.2), 1e-10);
}

// The unit circle of the first two unknowns swept along a third that runs 100 times faster:
// (cos(x2 / 100), sin(x2 / 100), x2, 0). The whole curve hardly turns, the circle turns fast.
class SweptCircle : public KORMathImplicitSystem
{
public:
  SweptCircle()
    : KORMathImplicitSystem(4)
  {
  }
  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] - std::cos(x[2] / 100.0);
    f[1] = x[1] - std::sin(x[2] / 100.0);
    f[2] = x[3];
  }
};

// The swept circle marched from (1, 0, 0, 0) to the face x2 = 700 of the box [-1.5, 1.5]^2 x [0, 700]
// x [-iHalfX3, iHalfX3], every point on the curve: the arcs of the circle between consecutive points.
std::vector<double> SweptCircleArcs(double iHalfX3, const KORMathAttrList& iOptions)
{
  SweptCircle system;
  const double mins[] = {-1.5, -1.5, 0.0, -iHalfX3};
  const double maxs[] = {1.5, 1.5, 700.0, iHalfX3};
  const double start[] = {1.0, 0.0, 0.0, 0.0};
  const double tangent[] = {0.0, 0.01, 1.0, 0.0};
  KORMathSetOfPointsNDWithVectors track(4);
  EXPECT_EQ(system.Solve(KORMathIntervalND(4, mins, maxs), start, tangent, track, &iOptions), 1);
  const long count = track.GetNumberOfPoints();
  EXPECT_NEAR(track.GetPoint(count - 1)[2], 700.0, 1e-9);
  std::vector<double> arcs;
  for (long k = 0; k < count; ++k)
  {
    EXPECT_LT(KORTestResidualNorm(system, track.GetPoint(k)), 1e-9) << k;
    if (k > 0)
      arcs.push_back((track.GetPoint(k)[2] - track.GetPoint(k - 1)[2]) / 100.0);
  }
  return arcs;
}

const long kSweptCircleGroups[] = {2, 2};

// With a decomposition into the groups (x0, x1) and (x2, x3), the first group keeps its own turn
// and deflection, scaled to its share of the box: its chords on the circle stay short, where the
// march of the whole curve alone takes arcs of more than half a radian.
TEST(KORMathImplicitSystemDimensionsTest, ADecompositionKeepsEachGroupOfUnknownsOnItsOwnCurve)
{
  const KORMathAttrDecomposition decomposition(2, kSweptCircleGroups);
  // Deflection and largest step of the first group: 1e-3 and 0.1 x its width 3.
  const double deflection = 1e-3 * 3.0;
  double widest[2] = {0.0, 0.0};
  for (bool decomposed : {false, true})
  {
    SCOPED_TRACE(decomposed);
    KORMathAttrList options;
    if (decomposed)
      options.AddAttribute(decomposition);
    const std::vector<double> arcs = SweptCircleArcs(1.0, options);
    for (std::size_t k = 0; k < arcs.size(); ++k)
    {
      widest[decomposed ? 1 : 0] = std::max(widest[decomposed ? 1 : 0], arcs[k]);
      if (decomposed)
      {
        EXPECT_LE(1.0 - std::cos(0.5 * arcs[k]), 2.0 * deflection) << "sagitta of chord " << k + 1;
        EXPECT_LE(2.0 * std::sin(0.5 * arcs[k]), 0.3 * (1.0 + 1e-9)) << "chord " << k + 1;
      }
    }
  }
  EXPECT_GT(widest[0], 0.5);
  EXPECT_LT(widest[1], 0.25);
}

// A repartition gives distances in the unknowns: its deflection holds in every group as it is, even
// beside a group a million times wider (an unbounded plane's parameters), so the circle is followed
// in chords of that sagitta, not in ones a million times shorter.
TEST(KORMathImplicitSystemDimensionsTest, ARepartitionHoldsAsGivenInAGroupBesideAFarWiderOne)
{
  const double halfX3 = 1e6;
  const double deflection = 1e-3;
  const KORMathAttrDecomposition decomposition(2, kSweptCircleGroups);
  // The largest step a tenth of the box, as the surface intersections give it.
  const KORMathAttrRepartition repartition(deflection, 1e-7, 0.2 * halfX3);
  KORMathAttrList options(decomposition);
  options.AddAttribute(repartition);
  const std::vector<double> arcs = SweptCircleArcs(halfX3, options);
  for (std::size_t k = 0; k < arcs.size(); ++k)
    EXPECT_LE(1.0 - std::cos(0.5 * arcs[k]), 2.0 * deflection) << "sagitta of chord " << k + 1;
  // The 7 radians of the circle in arcs whose chords have the sagitta of the deflection: 78 of them.
  const double arcOfDeflection = 2.0 * std::acos(1.0 - deflection);
  EXPECT_LE(double(arcs.size() + 1), 3.0 * 7.0 / arcOfDeflection);
}
} // namespace

namespace
{
// The circle family, copying a retraced track or walking it again.
class KORTestRetracingCircles : public KORTestCircleFamily
{
public:
  using KORTestCircleFamily::KORTestCircleFamily;
  bool RetracesAlike() const override { return copies; }
  double EvalStep(const double* iX, const double* iTangent) override
  {
    ++steps;
    return KORTestCircleFamily::EvalStep(iX, iTangent);
  }
  bool copies = false;
  long steps = 0;
};

bool SameBits(const KORMathSetOfPointsNDWithVectors& iFirst, const KORMathSetOfPointsNDWithVectors& iSecond)
{
  const long n = iFirst.GetDimension();
  if (iFirst.GetNumberOfPoints() != iSecond.GetNumberOfPoints() || n != iSecond.GetDimension())
    return false;
  const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(double);
  for (long k = 0; k < iFirst.GetNumberOfPoints(); ++k)
    if (std::memcmp(iFirst.GetPoint(k), iSecond.GetPoint(k), bytes) != 0 ||
        std::memcmp(iFirst.GetVector(k), iSecond.GetVector(k), bytes) != 0)
      return false;
  return true;
}
} // namespace

// From a start on the face x1 = 0 the march backwards leaves the box at once and turns round onto the
// forward track: the copy of that track equals the walk bit for bit, track by track, with the end code
// and the step left behind, on a plain circle and through the crossing of two circles.
TEST(KORMathImplicitSystemDimensionsTest, ARetracedTrackCopiedEqualsTheWalkBitForBit)
{
  for (long dimension : {2L, 4L})
    for (bool crossing : {false, true})
    {
      SCOPED_TRACE(testing::Message() << dimension << " unknowns, crossing " << crossing);
      const std::vector<double> mins = CirclePoint(dimension, -2.0, 0.0);
      const std::vector<double> maxs = CirclePoint(dimension, 2.5, 2.0);
      const KORMathIntervalND box(dimension, mins.data(), maxs.data());
      const std::vector<double> start = CirclePoint(dimension, 1.0, 0.0);
      const std::vector<double> tangent = CirclePoint(dimension, 0.0, 1.0);
      std::vector<KORMathSetOfPointsNDWithVectors> walked, copied;
      KORTestRetracingCircles walker(dimension, 1.0, crossing);
      KORTestRetracingCircles copier(dimension, 1.0, crossing);
      copier.copies = true;
      ASSERT_EQ(walker.CleverSolve(box, walked, start.data(), tangent.data()), 0);
      ASSERT_EQ(copier.CleverSolve(box, copied, start.data(), tangent.data()), 0);
      ASSERT_GE(walked.size(), 2U);
      EXPECT_TRUE(SameBits(walked[0], walked[1])) << "the backward march retraces the first track";
      ASSERT_EQ(walked.size(), copied.size());
      for (std::size_t k = 0; k < walked.size(); ++k)
        EXPECT_TRUE(SameBits(walked[k], copied[k])) << k;
      EXPECT_EQ(walker.GetDiagnostic(), copier.GetDiagnostic());
      EXPECT_EQ(walker.GetStep(), copier.GetStep());
      EXPECT_EQ(walker.GetIndexEndPoint(), copier.GetIndexEndPoint());
      EXPECT_LT(copier.steps, walker.steps) << "the retraced track is copied, not walked";
    }
}

namespace
{
// The unit circle, crossed by the unit circle about (1, 0) while `crossing` holds; retraces alike.
class KORTestSwitchedCrossing : public KORMathImplicitSystem
{
public:
  using KORMathImplicitSystem::KORMathImplicitSystem;
  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] + x[1] * x[1] - 1.0;
    if (crossing)
      f[0] *= (x[0] - 1.0) * (x[0] - 1.0) + x[1] * x[1] - 1.0;
    for (long j = 2; j < GetDimension(); ++j)
      f[j - 1] = x[j] - x[j % 2];
  }
  bool RetracesAlike() const override { return true; }
  bool crossing = true;
};
} // namespace

// The branches of the crossing met by CleverSolve serve that call only: once the second circle is
// gone the point is a regular point of the first, with its one tangent.
TEST(KORMathImplicitSystemDimensionsTest, TheBranchesMetInACleverSolveDoNotOutliveIt)
{
  for (long dimension : {2L, 4L})
  {
    SCOPED_TRACE(dimension);
    KORTestSwitchedCrossing system(dimension);
    const double y = std::sqrt(0.75);
    const std::vector<double> crossing = CirclePoint(dimension, 0.5, y);
    const std::vector<double> start = CirclePoint(dimension, 1.0, 0.0);
    const std::vector<double> tangent = CirclePoint(dimension, 0.0, 1.0);
    std::vector<KORMathSetOfPointsNDWithVectors> solutions;
    ASSERT_EQ(system.CleverSolve(CircleBox(dimension, -2.0, 2.5), solutions, start.data(), tangent.data()), 0);
    // The stop at the crossing, bit for bit the point whose branches CleverSolve asked for.
    const double* stop = nullptr;
    for (const KORMathSetOfPointsNDWithVectors& solution : solutions)
    {
      const double* last = solution.GetPoint(solution.GetNumberOfPoints() - 1);
      if (KORTestDistance(2, last, crossing.data()) < 1e-7)
        stop = last;
    }
    ASSERT_NE(stop, nullptr) << "a march stopped at the crossing";

    system.crossing = false;
    long count = 0;
    std::vector<double> branches(static_cast<std::size_t>(2 * dimension));
    ASSERT_EQ(system.EvalSingularTangents(stop, count, branches.data()), 0);
    ASSERT_EQ(count, 1);
    const double scale = dimension == 4 ? std::sqrt(0.5) : 1.0;
    EXPECT_NEAR(std::fabs(branches[0] * -y + branches[1] * 0.5), scale, 1e-6) << "along the circle";
  }
}
