#include "KORFrFLoftCombVertices.h"

#include "KORGeoOpInError.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr const char* kLoftCombRefusal = "KORGeometricOperators:GeoOpInLoftInvalidTangency_ERR_3003.";

std::string LoftCombKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpInError& error)
  {
    return std::string(error.GetMsgCatalog()) + ":" + error.GetMsgId();
  }
  return "";
}

// A tilted orthonormal frame off the origin: e1, e2 span the support plane, e3 its normal.
struct LoftCombFrame
{
  KORMathPoint origin{-4.0, 2.5, 7.0};
  KORMathVector e1, e2, e3;
  LoftCombFrame()
  {
    const double a = 0.6, b = -0.35;
    e1 = KORMathVector(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
    e2 = KORMathVector(-std::sin(a), std::cos(a), 0.0);
    e3 = e1 ^ e2;
  }
  KORMathPoint At(double x, double y, double z) const { return origin + x * e1 + y * e2 + z * e3; }
};

KORMathVector LoftCombUnitOf(KORMathVector iV)
{
  iV.Normalize();
  return iV;
}

double LoftCombGap(const KORMathVector& iA, const KORMathVector& iB) { return std::sqrt((iA - iB).SquareNorm()); }

// An open polyline profile in the frame's (e1, e2) plane, the plane's normal as support normal.
std::vector<KORFrFLoftCombVertex> LoftCombPlanarProfile(const LoftCombFrame& iFrame,
                                                       const std::vector<KORMathPoint>& iPoints)
{
  std::vector<KORFrFLoftCombVertex> vertices(iPoints.size());
  for (size_t v = 0; v < iPoints.size(); ++v)
  {
    vertices[v].point = iPoints[v];
    if (v > 0)
    {
      vertices[v].before = 2.0 * (iPoints[v] - iPoints[v - 1]);
      vertices[v].normalBefore = iFrame.e3;
      vertices[v].abscissa = vertices[v - 1].abscissa + 1.0;
    }
    if (v + 1 < iPoints.size())
    {
      vertices[v].after = 2.0 * (iPoints[v + 1] - iPoints[v]);
      vertices[v].normalAfter = iFrame.e3;
    }
  }
  return vertices;
}
} // namespace

TEST(KORFrFLoftCombVertices, PlaneNormalCombOnAStraightSpine)
{
  // Every vertex vector is D s / |D.C|, D the normal turned to the sweep direction.
  const LoftCombFrame frame;
  const double speed = 2.5;
  struct Case
  {
    double degrees;
    double sign;
  };
  for (const Case& c : {Case{0.0, 1.0}, Case{30.0, 1.0}, Case{60.0, -1.0}, Case{85.0, 1.0}})
  {
    KORFrFLoftCombKinematics motion;
    motion.sweepDirection = frame.e3;
    motion.speed = speed;
    const double a = c.degrees * std::numbers::pi / 180.0;
    const KORMathVector normal = c.sign * 3.0 * (std::cos(a) * frame.e3 + std::sin(a) * frame.e1);
    KORFrFLoftCombVertices comb(motion, &normal, false,
                                LoftCombPlanarProfile(frame, {frame.At(0, 0, 0), frame.At(1, 0.5, 0),
                                                              frame.At(2, 0, 0)}),
                                0);
    comb.Compute(nullptr);
    const KORMathVector expected = (std::cos(a) * frame.e3 + std::sin(a) * frame.e1) * (speed / std::cos(a));
    for (long v = 0; v < 3; ++v)
    {
      ASSERT_NE(comb.GetConstraint(v), nullptr);
      EXPECT_LT(LoftCombGap(*comb.GetConstraint(v), expected), 1e-12) << c.degrees << " " << v;
      EXPECT_EQ(comb.GetFlags()[v], 1);
    }
  }
  // A normal in the section plane is refused.
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = frame.e3;
  motion.speed = speed;
  const KORMathVector flat = frame.e1 + 1e-15 * frame.e3;
  KORFrFLoftCombVertices refused(motion, &flat, false,
                                 LoftCombPlanarProfile(frame, {frame.At(0, 0, 0), frame.At(1, 0, 0)}), 0);
  EXPECT_EQ(LoftCombKeyOf([&] { refused.Compute(nullptr); }), kLoftCombRefusal);
}

TEST(KORFrFLoftCombVertices, RotatingSectionScalesByDistanceToTheAxis)
{
  // The section turns about an axis through P = O + rho n: each vertex vector is D L delta / rho.
  const LoftCombFrame frame;
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = frame.e3;
  motion.speed = 1.5;
  motion.rotates = true;
  motion.radius = 4.0;
  motion.towardCentre = frame.e1;
  motion.centre = frame.At(4.0, 0, 0);
  const KORMathVector normal = frame.e3;
  const std::vector<double> xs = {-1.0, 0.0, 1.0, 3.0};
  std::vector<KORMathPoint> points;
  for (double x : xs)
    points.push_back(frame.At(x, 0.3 * x, 0));
  KORFrFLoftCombVertices comb(motion, &normal, false, LoftCombPlanarProfile(frame, points), 0);
  comb.Compute(nullptr);
  for (size_t v = 0; v < xs.size(); ++v)
  {
    const double delta = 4.0 - xs[v];
    EXPECT_LT(LoftCombGap(*comb.GetConstraint(static_cast<long>(v)), frame.e3 * (1.5 * delta / 4.0)), 1e-12) << v;
  }
}

TEST(KORFrFLoftCombVertices, SupportCombLiesAcrossTheProfileInTheTangentPlane)
{
  // On a plane: the end vectors are orthogonal to the profile, the inner ones along the bisector
  // N x (t1 + t2), all in the plane, each of length s / |d.C|, C tilted off the plane's normal.
  const LoftCombFrame frame;
  const KORMathVector c = LoftCombUnitOf(frame.e3 + 0.4 * frame.e1 - 0.2 * frame.e2);
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = c;
  motion.speed = 0.8;
  const std::vector<KORMathPoint> points = {frame.At(0, 0, 0), frame.At(1, 0.2, 0), frame.At(1.5, 1.2, 0),
                                            frame.At(0.8, 2.0, 0)};
  KORFrFLoftCombVertices comb(motion, nullptr, false, LoftCombPlanarProfile(frame, points), 0);
  comb.Compute(nullptr);
  for (size_t v = 0; v < points.size(); ++v)
  {
    KORMathVector across;
    if (v == 0)
      across = frame.e3 ^ (points[1] - points[0]);
    else if (v + 1 == points.size())
      across = frame.e3 ^ (points[v] - points[v - 1]);
    else
      across = frame.e3 ^ (LoftCombUnitOf(points[v] - points[v - 1]) + LoftCombUnitOf(points[v + 1] - points[v]));
    across = LoftCombUnitOf(across);
    if (across * c < 0.0)
      across = -across;
    const long k = static_cast<long>(v);
    EXPECT_LT(LoftCombGap(comb.GetDirection(k), across), 1e-12) << v;
    EXPECT_FALSE(comb.IsCrease(k));
    ASSERT_NE(comb.GetConstraint(k), nullptr);
    EXPECT_LT(LoftCombGap(*comb.GetConstraint(k), across * (0.8 / (across * c))), 1e-12) << v;
    EXPECT_NEAR(*comb.GetConstraint(k) * frame.e3, 0.0, 1e-12);
  }
}

TEST(KORFrFLoftCombVertices, SupportCombOnACylinderRunsAlongTheAxis)
{
  // A closed section circle of a cylinder in three arcs: the tangent planes hold the axis A, so
  // every comb vector is A s / |A.C|, C tilted from A by beta.
  const LoftCombFrame frame;
  const double radius = 1.7, beta = 0.3;
  for (double sign : {1.0, -1.0})
  {
    KORFrFLoftCombKinematics motion;
    motion.sweepDirection = std::cos(beta) * frame.e3 + std::sin(beta) * frame.e1;
    motion.speed = 1.2;
    std::vector<KORFrFLoftCombVertex> vertices(4);
    for (int v = 0; v < 4; ++v)
    {
      const double phi = sign * 2.0 * std::numbers::pi * (v % 3) / 3.0;
      const KORMathVector radial = std::cos(phi) * frame.e1 + std::sin(phi) * frame.e2;
      const KORMathVector tangent = sign * (-std::sin(phi) * frame.e1 + std::cos(phi) * frame.e2);
      vertices[v].point = frame.origin + radius * radial;
      vertices[v].before = v > 0 ? radius * tangent : KORMathVector(0, 0, 0);
      vertices[v].after = v < 3 ? radius * tangent : KORMathVector(0, 0, 0);
      vertices[v].normalBefore = v > 0 ? radial : KORMathVector(0, 0, 0);
      vertices[v].normalAfter = v < 3 ? radial : KORMathVector(0, 0, 0);
    }
    KORFrFLoftCombVertices comb(motion, nullptr, true, vertices, 0);
    comb.Compute(nullptr);
    for (long v = 0; v < 4; ++v)
    {
      EXPECT_LT(LoftCombGap(comb.GetDirection(v), frame.e3), 1e-12) << sign << " " << v;
      EXPECT_LT(LoftCombGap(*comb.GetConstraint(v), frame.e3 * (1.2 / std::cos(beta))), 1e-12) << v;
    }
  }
}

TEST(KORFrFLoftCombVertices, OneGuideTurnsEveryVertexByItsAngle)
{
  // A straight profile on a plane, one guide at vertex 0 whose derivative leans by theta in the
  // plane: every other vertex turns by the same angle, so all directions run along the guide.
  const LoftCombFrame frame;
  for (double degrees : {-25.0, 0.0, 10.0, 40.0})
  {
    const double theta = degrees * std::numbers::pi / 180.0;
    KORFrFLoftCombKinematics motion;
    motion.sweepDirection = frame.e2;
    motion.speed = 2.0;
    std::vector<KORFrFLoftCombVertex> vertices =
      LoftCombPlanarProfile(frame, {frame.At(0, 0, 0), frame.At(1, 0, 0), frame.At(2.5, 0, 0), frame.At(3, 0, 0)});
    const KORMathVector guide = 3.0 * (std::cos(theta) * frame.e2 + std::sin(theta) * frame.e1);
    vertices[0].guide = 1;
    vertices[0].guideDerivative = guide;
    KORFrFLoftCombVertices comb(motion, nullptr, false, vertices, 1);
    comb.Compute(nullptr);
    EXPECT_LT(LoftCombGap(*comb.GetConstraint(0), guide), 1e-12);
    const KORMathVector along = LoftCombUnitOf(guide);
    for (long v = 1; v < 4; ++v)
    {
      EXPECT_LT(LoftCombGap(comb.GetDirection(v), along), 1e-9) << degrees << " " << v;
      EXPECT_LT(LoftCombGap(*comb.GetConstraint(v), along * (2.0 / std::cos(theta))), 1e-9) << degrees << " " << v;
    }
  }
}

TEST(KORFrFLoftCombVertices, TwoGuidesInterpolateTheTwist)
{
  // Guides at both ends of a straight profile with the same lean: the spline through equal twists
  // is constant, so the inner vertices follow the guides; a guide leaving the plane is refused.
  KORFrFTestContainer container;
  const LoftCombFrame frame;
  const double theta = 0.3;
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = frame.e2;
  motion.speed = 1.0;
  std::vector<KORFrFLoftCombVertex> vertices =
    LoftCombPlanarProfile(frame, {frame.At(0, 0, 0), frame.At(1, 0, 0), frame.At(2, 0, 0), frame.At(3, 0, 0)});
  const KORMathVector guide = std::cos(theta) * frame.e2 + std::sin(theta) * frame.e1;
  for (long v : {0L, 3L})
  {
    vertices[v].guide = v == 0 ? 1 : 2;
    vertices[v].guideDerivative = guide;
  }
  KORFrFLoftCombVertices comb(motion, nullptr, false, vertices, 2);
  comb.Compute(container.Factory());
  for (long v : {1L, 2L})
    EXPECT_LT(LoftCombGap(comb.GetDirection(v), guide), 1e-9) << v;

  vertices[3].guideDerivative = guide + 0.1 * frame.e3;
  KORFrFLoftCombVertices refused(motion, nullptr, false, vertices, 2);
  EXPECT_EQ(LoftCombKeyOf([&] { refused.Compute(container.Factory()); }), kLoftCombRefusal);
}

TEST(KORFrFLoftCombVertices, CreaseVertexIsScaledLikeTheOthers)
{
  // Two faces of a wedge meeting along e3 + e1: at the crease the comb runs along the crease line
  // and its vector has the length s / |d.C| of any other vertex.
  const LoftCombFrame frame;
  const KORMathVector n1 = frame.e3;
  const KORMathVector n2 = frame.e1;
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = LoftCombUnitOf(frame.e2 + 0.2 * frame.e3);
  motion.speed = 3.0;
  std::vector<KORFrFLoftCombVertex> vertices(3);
  vertices[0].point = frame.At(-1, 0, 0);
  vertices[0].after = frame.e1;
  vertices[0].normalAfter = n1;
  vertices[1].point = frame.At(0, 0, 0);
  vertices[1].before = frame.e1;
  vertices[1].normalBefore = n1;
  vertices[1].after = frame.e3;
  vertices[1].normalAfter = -n2;
  vertices[1].abscissa = 1.0;
  vertices[2].point = frame.At(0, 0, 1);
  vertices[2].before = frame.e3;
  vertices[2].normalBefore = -n2;
  vertices[2].abscissa = 2.0;
  vertices[0].guide = 1;
  vertices[0].guideDerivative = 2.0 * frame.e2;
  KORFrFLoftCombVertices comb(motion, nullptr, false, vertices, 1);
  comb.Compute(nullptr);
  EXPECT_TRUE(comb.IsCrease(1));
  KORMathVector crease = LoftCombUnitOf(n1 ^ -n2);
  if (crease * motion.sweepDirection < 0.0)
    crease = -crease;
  ASSERT_NE(comb.GetConstraint(1), nullptr);
  EXPECT_LT(LoftCombGap(*comb.GetConstraint(1), crease * (3.0 / std::fabs(crease * motion.sweepDirection))), 1e-12);
}

TEST(KORFrFLoftCombVertices, FixedVerticesAndBadInput)
{
  const LoftCombFrame frame;
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = frame.e3;
  motion.speed = 1.0;
  const KORMathVector normal = frame.e3;
  const auto profile = LoftCombPlanarProfile(frame, {frame.At(0, 0, 0), frame.At(1, 0, 0), frame.At(2, 0, 0)});
  KORFrFLoftCombVertices comb(motion, &normal, false, profile, 0);
  comb.Compute(nullptr);
  comb.FixVertex(2);
  comb.FixVertex(9);
  EXPECT_EQ(comb.GetConstraint(2)->SquareNorm(), 0.0);
  EXPECT_GT(comb.GetConstraint(0)->SquareNorm(), 0.0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORFrFLoftCombKinematics broken = motion;
  broken.sweepDirection = KORMathVector(nan, 0, 0);
  const KORMathVector nanNormal(nan, 1, 0);
  KORFrFLoftCombKinematics noRadius = motion;
  noRadius.rotates = true;
  struct Case
  {
    const char* name;
    KORFrFLoftCombKinematics motion;
    const KORMathVector* normal;
    std::vector<KORFrFLoftCombVertex> vertices;
  };
  const std::vector<Case> cases = {{"nan sweep", broken, &normal, profile},
                                   {"nan normal", motion, &nanNormal, profile},
                                   {"one vertex", motion, nullptr, {profile[0]}},
                                   {"rotation without radius", noRadius, &normal, profile}};
  for (const Case& c : cases)
  {
    KORFrFLoftCombVertices refused(c.motion, c.normal, false, c.vertices, 0);
    EXPECT_EQ(LoftCombKeyOf([&] { refused.Compute(nullptr); }), kLoftCombRefusal) << c.name;
  }
}

TEST(KORFrFLoftCombVertices, OfTwoGuidesAtOneAbscissaTheFirstStays)
{
  // A straight profile whose middle segment has no length: guides at both its ends lean by
  // different angles; the first one's twist turns the free vertices.
  KORFrFTestContainer container;
  const LoftCombFrame frame;
  KORFrFLoftCombKinematics motion;
  motion.sweepDirection = frame.e2;
  motion.speed = 1.0;
  std::vector<KORFrFLoftCombVertex> vertices =
    LoftCombPlanarProfile(frame, {frame.At(0, 0, 0), frame.At(1, 0, 0), frame.At(2, 0, 0), frame.At(3, 0, 0)});
  vertices[2].abscissa = vertices[1].abscissa;
  vertices[3].abscissa = vertices[1].abscissa + 1.0;
  const double leans[2] = {0.2, -0.4};
  for (int k = 0; k < 2; ++k)
  {
    vertices[1 + k].guide = 1 + k;
    vertices[1 + k].guideDerivative = std::cos(leans[k]) * frame.e2 + std::sin(leans[k]) * frame.e1;
  }
  KORFrFLoftCombVertices comb(motion, nullptr, false, vertices, 2);
  comb.Compute(container.Factory());
  for (long v : {0L, 3L})
    EXPECT_LT(LoftCombGap(comb.GetDirection(v), vertices[1].guideDerivative), 1e-9) << v;
}
