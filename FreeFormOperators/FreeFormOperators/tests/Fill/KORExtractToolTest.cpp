#include "Fill/KORFillTestCombs.h"
#include "KORExtractTool.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
void ExpectFillToolNear(const KORMathVector& iActual, const KORMathVector& iExpected, double iTolerance,
                        const std::string& iWhat)
{
  EXPECT_NEAR((iActual - iExpected).Norm(), 0.0, iTolerance)
      << iWhat << ": (" << iActual.GetX() << ", " << iActual.GetY() << ", " << iActual.GetZ() << ") expected ("
      << iExpected.GetX() << ", " << iExpected.GetY() << ", " << iExpected.GetZ() << ")";
}

struct FillToolEnd
{
  KORMathVector second, twist, tangent, cross;
};

FillToolEnd FillToolData(const KORFrFNurbsMultiForm& iComb, bool iAtStart)
{
  FillToolEnd end;
  KORExtractTool::ComputeData(&iComb, iAtStart ? 1 : 0, end.second, end.twist, end.tangent, end.cross);
  return end;
}

// A cubic comb on the non-uniform knots 0, 0.4, 1.1, 2 (simple inner knots, or double ones) with wavy
// poles.
KORFrFNurbsMultiForm FillToolWavyComb(const KORFillTestFrame& iFrame, double iPhase, long iInnerMultiplicity = 1)
{
  const double values[] = {0.0, 0.4, 1.1, 2.0};
  const long multiplicities[] = {4, iInnerMultiplicity, iInnerMultiplicity, 4};
  const KORKnotVector knots(3, 0, 4, values, multiplicities);
  std::vector<KORMathPoint> boundary, row;
  for (long k = 0; k < knots.GetNumberOfControlPoints(); ++k)
  {
    const double x = 0.8 * k, y = 0.3 * std::sin(k + iPhase), z = 0.2 * std::cos(2.0 * k - iPhase);
    boundary.push_back(iFrame.At(x, y, z));
    row.push_back(iFrame.At(x + 0.1 * std::cos(k + iPhase), y + 0.5 + 0.1 * k, z - 0.2 * std::sin(k)));
  }
  return KORFillTestComb(boundary, row, &knots);
}

// Comb A along e1 ending at the corner point, comb B along iDirection starting there.
struct FillToolCorner
{
  KORFrFNurbsMultiForm a, b;
};

FillToolCorner FillToolMeeting(const KORFillTestFrame& iFrame, double iAngle, long iDegree)
{
  const KORMathPoint corner = iFrame.At(1.0, 0.5, -0.2);
  const KORMathVector alongA = iFrame.Along(1, 0, 0), up = iFrame.Along(0, 0, 1);
  const KORMathVector alongB = iFrame.Along(std::cos(iAngle), std::sin(iAngle), 0);
  std::vector<KORMathPoint> a0, a1, b0, b1;
  const long n = iDegree + 1;
  for (long k = 0; k < n; ++k)
  {
    const double s = static_cast<double>(k) / static_cast<double>(n - 1);
    // The bends stay off the two poles at the corner: the end tangents lie along the given directions.
    const double bendA = k < n - 2 ? 0.1 * (1 + k) : 0.0, bendB = k > 1 ? -0.1 * k : 0.0;
    a0.push_back(corner - (2.0 * (1.0 - s)) * alongA + bendA * up);
    a1.push_back(a0.back() + iFrame.Along(0.1 * s, 0.4 + 0.2 * s, 0.15));
    b0.push_back(corner + (1.5 * s) * alongB + bendB * up);
    b1.push_back(b0.back() + iFrame.Along(-0.3, 0.1 * s - 0.2, 0.1 + 0.05 * s));
  }
  return {KORFillTestComb(a0, a1), KORFillTestComb(b0, b1)};
}

// A bicubic Bezier pole grid in the tilted frame; iTwist bends it out of the plane.
std::vector<std::vector<KORMathPoint>> FillToolBicubic(const KORFillTestFrame& iFrame, double iTwist)
{
  std::vector<std::vector<KORMathPoint>> poles(4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      poles[static_cast<size_t>(i)].push_back(
          iFrame.At(i + 0.15 * std::sin(1.7 * j + i), 1.2 * j - 0.1 * std::cos(i * j), iTwist * std::sin(i + 0.6 * j)));
  return poles;
}
} // namespace

TEST(KORExtractTool, ComputeDataMatchesTheDerivativesOfBothForms)
{
  const KORFillTestFrame frame;
  for (const long inner : {1L, 2L})
    for (const bool atStart : {true, false})
    {
      SCOPED_TRACE(std::to_string(inner) + (atStart ? " start" : " end"));
      const KORFrFNurbsMultiForm comb = FillToolWavyComb(frame, 0.3, inner);
      const double t = atStart ? 0.0 : 2.0;
      const FillToolEnd end = FillToolData(comb, atStart);
      const KORMathVector boundary = KORFillTestEval(comb, 0, t), row = KORFillTestEval(comb, 1, t);
      ExpectFillToolNear(end.cross, row - boundary, 1e-12, "cross");
      ExpectFillToolNear(end.tangent, KORFillTestEval(comb, 0, t, 1), 1e-10, "tangent");
      ExpectFillToolNear(end.second, KORFillTestEval(comb, 0, t, 2), 1e-9, "second derivative");
      ExpectFillToolNear(end.twist, KORFillTestEval(comb, 1, t, 1) - KORFillTestEval(comb, 0, t, 1), 1e-10,
                         "twist");
    }
}

TEST(KORExtractTool, DecomposeVectorRebuildsTheVectorAndRefusesParallelPairs)
{
  const KORFillTestFrame frame;
  struct Case
  {
    KORMathVector u, v, w;
  };
  const Case cases[] = {
      {frame.Along(1, 0, 0), frame.Along(0, 1, 0), frame.Along(0.3, -2, 0.7)},
      {frame.Along(1e-3, 2e-3, 0), frame.Along(-3e-3, 1e-3, 1e-4), frame.Along(5, 1, -1)},
      {KORMathVector(0, 0, 1), KORMathVector(0, 1, 1e-3), KORMathVector(1, 2, 3)},
      {frame.Along(4, 1, 0.5), frame.Along(4, 1.01, 0.5), frame.Along(0.1, 0.2, 0.3)},
      // A normal with a tiny but usable y component: Cramer must divide by its large z component.
      {KORMathVector(1, 0, 0), KORMathVector(0, 1, 1e-12), KORMathVector(0.3, -2, 0.7)},
  };
  for (const Case& c : cases)
  {
    double a = 0, b = 0, g = 0;
    ASSERT_EQ(KORExtractTool::DecomposeVector(c.u, c.v, c.w, a, b, g, c.u.Norm(), c.v.Norm()), 1);
    KORMathVector n = c.u ^ c.v;
    n.Normalize();
    ExpectFillToolNear(a * c.u + b * c.v + g * n, c.w, 1e-9 * c.w.Norm(), "decomposition");
  }
  double a = 7, b = 7, g = 7;
  EXPECT_EQ(KORExtractTool::DecomposeVector(frame.Along(1, 2, 3), frame.Along(-2, -4, -6), frame.Along(1, 0, 0), a, b,
                                            g, std::sqrt(14.0), std::sqrt(56.0)),
            0);
  EXPECT_EQ(g, 0.0);
}

TEST(KORExtractTool, DeformCombAtAnAngleMakesEachCrossVectorTheOtherTangent)
{
  // Right angle first, then sharper and flatter corners, and combs of degree 2 that are raised.
  const KORFillTestFrame frame;
  struct Case
  {
    double angle;
    long degree, constraintA, constraintB;
  };
  const Case cases[] = {{std::numbers::pi / 2, 3, 1, 1}, {std::numbers::pi / 2, 5, 0, 0}, {2.4, 4, 1, 0}, {0.5, 2, 0, 1}, {1.2, 6, 1, 1}};
  for (const Case& c : cases)
  {
    FillToolCorner corner = FillToolMeeting(frame, c.angle, c.degree);
    const FillToolEnd a0 = FillToolData(corner.a, false), b0 = FillToolData(corner.b, true);
    KORFillTestOutput output;
    EXPECT_EQ(KORExtractTool::DeformComb(&corner.a, &corner.b, c.constraintA, c.constraintB), 2);
    EXPECT_NE(output.text.str().find("KORExtractTool::DeformComb avec Contraintes : "), std::string::npos);
    const FillToolEnd a = FillToolData(corner.a, false), b = FillToolData(corner.b, true);
    ExpectFillToolNear(a.cross, b0.tangent, 1e-12, "A's last cross vector");
    ExpectFillToolNear(b.cross, -1.0 * a0.tangent, 1e-12, "B's first cross vector");
    // The boundaries do not move, and the twists seen from both sides cancel.
    ExpectFillToolNear(a.tangent, a0.tangent, 1e-12, "A's tangent");
    ExpectFillToolNear(b.tangent, b0.tangent, 1e-12, "B's tangent");
    ExpectFillToolNear(a.twist, -1.0 * b.twist, 1e-10, "twists");
    EXPECT_GE(corner.a.GetKnotVector()->GetDegree(), 3);
  }
}

TEST(KORExtractTool, ContinuingBoundariesAreLeftAlone)
{
  const KORFillTestFrame frame;
  for (const double angle : {0.0, 0.008})
  {
    FillToolCorner corner = FillToolMeeting(frame, angle, 3);
    const std::vector<KORMathPoint> a = KORFillTestPoles(corner.a), b = KORFillTestPoles(corner.b);
    KORFillTestOutput output;
    EXPECT_EQ(KORExtractTool::DeformComb(&corner.a, &corner.b, 1, 1), 0);
    EXPECT_EQ(KORFillTestPoles(corner.a), a);
    EXPECT_EQ(KORFillTestPoles(corner.b), b);
    double endOfA[4] = {0, 3, 0, 0}, startOfB[4] = {0, 3, 0, 0};
    EXPECT_EQ(KORExtractTool::C11CompatibilityAtCorner(&corner.a, &corner.b, endOfA, startOfB, 1, 1), 0);
    EXPECT_NE(output.text.str().find("TANGENTES EN U COLINEAIRES APRES PROJECTION\n"), std::string::npos);
    EXPECT_EQ(endOfA[1], 3.0);
    EXPECT_EQ(startOfB[1], 3.0);
  }
}

TEST(KORExtractTool, CornerCoefficientsGiveTheNeighbourTangents)
{
  const KORFillTestFrame frame;
  const FillToolCorner corner = FillToolMeeting(frame, 1.1, 3);
  const FillToolEnd a = FillToolData(corner.a, false), b = FillToolData(corner.b, true);
  double endOfA[4] = {0, 3, 0, 0}, startOfB[4] = {0, 3, 0, 0};
  KORFillTestOutput output;
  // The corner is not planar: A's plane holds B's tangent only in projection.
  const long diagnostic = KORExtractTool::C11CompatibilityAtCorner(&corner.a, &corner.b, endOfA, startOfB, 1, 1);
  EXPECT_GE(diagnostic, 1);
  KORMathVector nA = a.tangent ^ a.cross, nB = b.tangent ^ b.cross;
  nA.Normalize();
  nB.Normalize();
  const KORMathVector newA = endOfA[0] * a.tangent + endOfA[1] * a.cross;
  const KORMathVector newB = startOfB[0] * b.tangent + startOfB[1] * b.cross;
  ExpectFillToolNear(newA, b.tangent - (b.tangent * nA) * nA, 1e-10, "A's end");
  ExpectFillToolNear(newB, -1.0 * (a.tangent - (a.tangent * nB) * nB), 1e-10, "B's start");
  EXPECT_NE(output.text.str().find("KORExtractTool::C11CompatibilityAtCorner avec Contraintes : 1  ,  1\n"),
            std::string::npos);
}

TEST(KORExtractTool, NBordersCaseKeepsALoopThatIsAlreadyCompatible)
{
  // The border combs of one bicubic patch agree at every corner, twists included.
  const KORFillTestFrame frame;
  // Every corner has a constrained side, so that the whole loop is re-shaped and scaled back.
  const long orders[4] = {1, 1, 1, 1}, mixed[4] = {1, 0, 1, 0}, others[4] = {0, 1, 0, 1};
  for (const long* constraints : {orders, mixed, others})
  {
    std::vector<KORFrFNurbsMultiForm> combs = KORFillTestBorderCombs(FillToolBicubic(frame, 0.4));
    const std::vector<KORFrFNurbsMultiForm> before = combs;
    KORFrFNurbsMultiForm* loop[4] = {&combs[0], &combs[1], &combs[2], &combs[3]};
    KORFillTestOutput output;
    KORExtractTool::NBordersCase(loop, 4, 1.0 / 3.0, 1, 1, 1, constraints);
    EXPECT_EQ(output.text.str().rfind("KORExtractTool::NBordersCase with 4 borders.\n", 0), 0u);
    for (size_t k = 0; k < 4; ++k)
    {
      // Compared as shapes: the degree may have been raised.
      for (int s = 0; s <= 20; ++s)
      {
        const double t = s / 20.0;
        for (long f = 0; f < 2; ++f)
          ExpectFillToolNear(KORFillTestEval(combs[k], f, t), KORFillTestEval(before[k], f, t), 1e-10,
                             "comb " + std::to_string(k) + " form " + std::to_string(f));
      }
    }
  }
}

TEST(KORExtractTool, NBordersCaseMakesEveryCornerOfADisturbedLoopCompatible)
{
  const KORFillTestFrame frame;
  std::vector<KORFrFNurbsMultiForm> combs = KORFillTestBorderCombs(FillToolBicubic(frame, 0.3));
  // Turn and stretch every cross row so that no corner agrees any more.
  for (size_t k = 0; k < 4; ++k)
    for (long p = 1; p <= 4; ++p)
    {
      const KORMathPoint base = combs[k].GetOneControlPoint(p, 1);
      const KORMathVector cross = combs[k].GetOneControlPoint(p, 2) - base;
      combs[k].SetOneControlPoint(p, 2, base + (1.3 + 0.1 * k) * cross + frame.Along(0.05 * p, -0.1, 0.2 * k));
    }
  const std::vector<KORFrFNurbsMultiForm> before = combs;
  KORFrFNurbsMultiForm* loop[4] = {&combs[0], &combs[1], &combs[2], &combs[3]};
  const long orders[4] = {1, 1, 1, 1};
  KORFillTestOutput output;
  KORExtractTool::NBordersCase(loop, 4, 1.0 / 3.0, 1, 1, 1, orders);
  EXPECT_NE(output.text.str().find("Affichage des Diagnostiques par coins : "), std::string::npos);
  EXPECT_NE(output.text.str().find("ExtractTool : NEW DEGREE : "), std::string::npos);
  for (size_t k = 0; k < 4; ++k)
  {
    const size_t next = (k + 1) % 4;
    const FillToolEnd a = FillToolData(combs[k], false), b = FillToolData(combs[next], true);
    ExpectFillToolNear(3.0 * a.cross, b.tangent, 1e-9, "corner " + std::to_string(k) + ": A's cross");
    ExpectFillToolNear(3.0 * b.cross, -1.0 * a.tangent, 1e-9, "corner " + std::to_string(k) + ": B's cross");
    ExpectFillToolNear(a.twist, -1.0 * b.twist, 1e-8, "corner " + std::to_string(k) + ": twists");
    // Only the cross rows move.
    for (int s = 0; s <= 20; ++s)
      ExpectFillToolNear(KORFillTestEval(combs[k], 0, s / 20.0), KORFillTestEval(before[k], 0, s / 20.0), 1e-10,
                         "boundary " + std::to_string(k));
  }
}

TEST(KORExtractTool, RescaleCombScalesTheCrossVectorsOnly)
{
  const KORFillTestFrame frame;
  KORFrFNurbsMultiForm comb = FillToolWavyComb(frame, 1.0);
  const KORFrFNurbsMultiForm before = comb;
  KORExtractTool::RescaleComb(&comb, 1.0);
  EXPECT_EQ(KORFillTestPoles(comb), KORFillTestPoles(before));
  KORExtractTool::RescaleComb(&comb, -0.5);
  for (long p = 1; p <= comb.GetNumberOfCPsByForm(); ++p)
  {
    EXPECT_EQ(comb.GetOneControlPoint(p, 1), before.GetOneControlPoint(p, 1));
    ExpectFillToolNear(comb.GetOneControlPoint(p, 2) - comb.GetOneControlPoint(p, 1),
                       -0.5 * (before.GetOneControlPoint(p, 2) - before.GetOneControlPoint(p, 1)), 1e-14, "cross");
  }
  KORExtractTool::RescaleComb(nullptr, 2.0);
}

TEST(KORExtractTool, BadCombsAreRefusedBeforeAnythingChanges)
{
  const KORFillTestFrame frame;
  std::vector<KORFrFNurbsMultiForm> combs = KORFillTestBorderCombs(FillToolBicubic(frame, 0.2));
  KORFrFNurbsMultiForm nan = combs[2];
  nan.SetOneControlPoint(2, 2, KORMathPoint(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  const std::vector<KORFrFNurbsMultiForm> before = combs;
  KORFrFNurbsMultiForm* withNaN[4] = {&combs[0], &combs[1], &nan, &combs[3]};
  KORFrFNurbsMultiForm* withNull[4] = {&combs[0], nullptr, &combs[2], &combs[3]};
  const long orders[4] = {1, 1, 1, 1};
  KORFillTestOutput output;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORExtractTool::NBordersCase(withNaN, 4, 1.0 / 3, 1, 1, 1, orders); }),
            0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORExtractTool::NBordersCase(withNull, 4, 1.0 / 3, 1, 1, 1, orders); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORExtractTool::NBordersCase(nullptr, 4, 1.0 / 3, 1, 1, 1, orders); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORExtractTool::DeformComb(&combs[0], &nan, 1, 1); }), 0x20008u);
  const std::unique_ptr<KORMathNurbsMultiForm> boundary(combs[0].GetOneForm(0));
  KORFrFNurbsMultiForm single(*boundary);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORExtractTool::DeformComb(&combs[0], &single, 1, 1); }), 0x2000cu);
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(KORFillTestPoles(combs[k]), KORFillTestPoles(before[k]));
}

namespace
{
// The cubic of values y0, y1 and slopes d0, d1 at the ends of [0, length], at t.
double FillToolHermite(double y0, double d0, double y1, double d1, double length, double t)
{
  const double s = t / length, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * y0 + (s3 - 2 * s2 + s) * length * d0 + (-2 * s3 + 3 * s2) * y1 +
         (s3 - s2) * length * d1;
}
} // namespace

TEST(KORExtractTool, UpdateTangencyCombBlendsTheTangentAndTheCrossVector)
{
  // New cross vector: lambda(t) B'(t) + mu(t) W(t), lambda and mu the cubics of the corner
  // coefficients. Exact on a Bezier comb; at the ends on a cubic B-spline (only C2, re-expressed on its
  // own knots); mu W alone on a comb of degree 1.
  const KORFillTestFrame frame;
  const double start[4] = {0.4, 2.0, -0.3, 0.5}, end[4] = {-0.2, 3.0, 0.7, -1.0};
  struct Case
  {
    KORFrFNurbsMultiForm comb;
    bool exact, tangent;
  };
  std::vector<KORMathPoint> b5, r5, b1, r1;
  for (int k = 0; k < 6; ++k)
  {
    b5.push_back(frame.At(0.5 * k, 0.2 * std::sin(k), 0.1 * k * k / 5.0));
    r5.push_back(b5.back() + frame.Along(0.05 * k, 0.4, 0.1 * std::cos(k)));
  }
  for (int k = 0; k < 2; ++k)
  {
    b1.push_back(frame.At(2.0 * k, 0.3 * k, 0));
    r1.push_back(b1.back() + frame.Along(0.1, 0.5 - 0.2 * k, 0.3));
  }
  std::vector<Case> cases;
  cases.push_back({KORFillTestComb(b5, r5), true, true});
  cases.push_back({FillToolWavyComb(frame, 0.7), false, true});
  cases.push_back({KORFillTestComb(b1, r1), true, false});
  for (Case& c : cases)
  {
    const KORFrFNurbsMultiForm before = c.comb;
    const double* knots = nullptr;
    before.GetKnotVector()->GetKnots(knots);
    const double first = knots[0], length = knots[before.GetKnotVector()->GetNumberOfKnots() - 1] - first;
    double s0[4], s1[4];
    std::copy(start, start + 4, s0);
    std::copy(end, end + 4, s1);
    KORFillTestOutput output;
    KORExtractTool::UpdateTangencyComb(&c.comb, s0, s1, 3, 1);
    for (int i = 0; i <= 40; ++i)
    {
      if (!c.exact && i != 0 && i != 40)
        continue;
      const double t = first + length * i / 40.0;
      const double lambda = FillToolHermite(start[0], start[2], end[0], end[2], length, t - first);
      const double mu = FillToolHermite(start[1], start[3], end[1], end[3], length, t - first);
      const KORMathVector w = KORFillTestEval(before, 1, t) - KORFillTestEval(before, 0, t);
      KORMathVector expected = mu * w;
      if (c.tangent)
        expected += lambda * KORFillTestEval(before, 0, t, 1);
      ExpectFillToolNear(KORFillTestEval(c.comb, 1, t) - KORFillTestEval(c.comb, 0, t), expected, 1e-9,
                         "cross at " + std::to_string(t));
      ExpectFillToolNear(KORFillTestEval(c.comb, 0, t), KORFillTestEval(before, 0, t), 1e-10, "boundary");
    }
    EXPECT_EQ(output.text.str(), "ExtractTool : NEW DEGREE : 3  and  3\n");
  }
}
