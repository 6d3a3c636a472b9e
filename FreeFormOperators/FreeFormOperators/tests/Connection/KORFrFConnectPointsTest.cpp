#include "KORFrFConnectPoints.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A Bezier curve by de Casteljau, independent of the class under test.
KORMathPoint ConnectBezierPoint(std::vector<KORMathPoint> iPoles, double iT)
{
  for (size_t level = 1; level < iPoles.size(); ++level)
    for (size_t j = 0; j + level < iPoles.size(); ++j)
      iPoles[j] = (1.0 - iT) * iPoles[j] + iT * iPoles[j + 1];
  return iPoles[0];
}

double ConnectGap(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB, double iT)
{
  const KORMathVector d = ConnectBezierPoint(iA, iT) - ConnectBezierPoint(iB, iT);
  return std::sqrt(d * d);
}

void ConnectExpectSamePoint(const KORMathPoint& iA, const KORMathPoint& iB, double iTol)
{
  EXPECT_NEAR(iA.GetX(), iB.GetX(), iTol);
  EXPECT_NEAR(iA.GetY(), iB.GetY(), iTol);
  EXPECT_NEAR(iA.GetZ(), iB.GetZ(), iTol);
}
} // namespace

TEST(KORFrFConnectPoints, RunC1PlacesTheSecondPoleOnTheReferenceTangent)
{
  long degrees[2] = {1, 1}; // a tangent condition needs no second derivative
  KORFrFConnectPoints connect(degrees);
  EXPECT_EQ(connect.GetBiPolesRatio(), 1.0);
  EXPECT_EQ(connect.GetTangencyRatio(), 1.0);
  const KORMathPoint junction(1.0, 2.0, 3.0), second(5.0, -2.0, 7.0);
  struct Case
  {
    double ratio;
    KORMathPoint expected;
  };
  for (const Case& c : {Case{1.0, second}, Case{0.5, KORMathPoint(3.0, 0.0, 5.0)}, Case{0.0, junction}})
  {
    connect.SetBiPolesRatio(c.ratio);
    KORMathPoint poles[3] = {KORMathPoint(), junction, second};
    connect.RunC1(poles, nullptr);
    ConnectExpectSamePoint(poles[0], c.expected, 1e-14);
  }
  // With weights the result is the weighted (homogeneous) point of weight 1.
  connect.SetBiPolesRatio(0.5);
  KORMathPoint poles[3] = {KORMathPoint(), junction, second};
  double weights[3] = {7.0, 2.0, 4.0};
  connect.RunC1(poles, weights);
  EXPECT_EQ(weights[0], 1.0);
  ConnectExpectSamePoint(poles[0], 2.0 * junction + 0.5 * (4.0 * second - 2.0 * junction), 1e-14);
}

TEST(KORFrFConnectPoints, RunC2GivesSecondOrderContactWithTheReference)
{
  // Reference Bezier curve R and connected Bezier curve C of other degrees, both on [0, 1] and starting
  // at J. With the bi-poles ratio d2 / d1 and the tri-poles ratios (0, 2 d2 / d1), the second and third
  // poles of C make C - R vanish to third order at the junction: the gap shrinks as t^3.
  const KORMathPoint junction(0.0, 0.0, 0.0), a2(1.0, 0.5, 0.0), a3(2.0, 1.5, 0.3);
  const std::vector<KORMathPoint> tail = {KORMathPoint(3.0, 1.0, 1.0), KORMathPoint(4.0, 0.0, 2.0),
                                          KORMathPoint(5.0, 1.0, 2.5), KORMathPoint(6.0, 2.0, 2.0)};
  for (long d1 : {2L, 3L, 5L})
    for (long d2 : {2L, 3L, 4L})
    {
      SCOPED_TRACE(testing::Message() << "d1 " << d1 << " d2 " << d2);
      std::vector<KORMathPoint> reference = {junction, a2, a3};
      reference.insert(reference.end(), tail.begin(), tail.begin() + (d2 - 2));
      long degrees[2] = {d1, d2};
      KORFrFConnectPoints connect(degrees);
      const double r = static_cast<double>(d2) / static_cast<double>(d1);
      connect.SetBiPolesRatio(r);
      double triRatios[2] = {0.0, 2.0 * r};
      connect.SetTriPolesRatio(triRatios);
      KORMathPoint poles[5] = {KORMathPoint(), junction, a2, a3, KORMathPoint()};
      connect.RunC1(poles, nullptr);
      const KORMathPoint second = poles[0];
      KORMathPoint poles2[5] = {KORMathPoint(), second, junction, a2, a3};
      connect.RunC2(poles2, nullptr);
      std::vector<KORMathPoint> connected = {junction, second, poles2[0]};
      for (long k = 3; k <= d1; ++k)
        connected.push_back(KORMathPoint(-1.0, 2.0 * k, 0.5)); // any further poles
      const double coarse = ConnectGap(connected, reference, 1e-2);
      const double fine = ConnectGap(connected, reference, 1e-3);
      // Third-order contact: ten times closer to the junction, a thousand times smaller gap (two
      // quadratics with the same poles coincide).
      EXPECT_LE(fine, 1.1e-3 * coarse + 1e-15);
    }
}

TEST(KORFrFConnectPoints, TriPolesRatiosStartAtTheReferenceThirdPole)
{
  long degrees[2] = {3, 3};
  KORFrFConnectPoints connect(degrees);
  double ratios[2] = {-1.0, -1.0};
  connect.GetTriPolesRatio(ratios);
  EXPECT_EQ(ratios[0], 0.0);
  EXPECT_EQ(ratios[1], 2.0);
  const KORMathPoint a3(2.0, 1.5, 0.3);
  KORMathPoint poles[5] = {KORMathPoint(), KORMathPoint(9.0, 9.0, 9.0), KORMathPoint(0.0, 0.0, 1.0),
                           KORMathPoint(1.0, 0.5, 0.0), a3};
  connect.RunC2(poles, nullptr);
  ConnectExpectSamePoint(poles[0], a3, 1e-14);
}

TEST(KORFrFConnectPoints, DegreesBelowTwoAndNullArraysAreRefused)
{
  KORMathPoint poles[5];
  for (auto pair : {std::pair{1L, 3L}, std::pair{3L, 1L}, std::pair{0L, 0L}, std::pair{3L, -2L}})
  {
    long degrees[2] = {pair.first, pair.second};
    KORFrFConnectPoints connect(degrees);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connect.RunC2(poles, nullptr); }), 0x20008u);
    EXPECT_EQ(poles[0], KORMathPoint());
  }
  long degrees[2] = {3, 3};
  KORFrFConnectPoints connect(degrees);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connect.RunC1(nullptr, nullptr); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connect.RunC2(nullptr, nullptr); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connect.SetDegrees(nullptr); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORFrFConnectPoints bad(nullptr); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { connect.SetKnotVectors(nullptr, nullptr); }), 0x20008u);
}

TEST(KORFrFConnectPoints, KnotVectorsGiveTheSpansAtTheChosenEnds)
{
  // Distinct knots 0, 1, 3, 6, 10: the end spans are 1 and 4, the two end spans 3 and 7.
  const double knots[5] = {0.0, 1.0, 3.0, 6.0, 10.0};
  const long simple[5] = {4, 1, 1, 1, 4};
  const long multiple[5] = {4, 2, 1, 2, 4};
  KORKnotVector simpleKnots(3, 0, 5, knots, simple);
  KORKnotVector multipleKnots(3, 0, 5, knots, multiple);
  struct Case
  {
    KORKnotVector* first;
    KORKnotVector* second;
    int sides[2];
    bool nullSides;
    double expected[4];
  };
  const Case cases[] = {
    {&simpleKnots, &simpleKnots, {1, 1}, true, {1.0, 3.0, 1.0, 3.0}},
    {&simpleKnots, &simpleKnots, {1, 2}, false, {1.0, 3.0, 4.0, 7.0}},
    {&multipleKnots, &multipleKnots, {2, 1}, false, {4.0, 4.0, 1.0, 1.0}},
    {&simpleKnots, &multipleKnots, {0, 1}, false, {4.0, 7.0, 1.0, 1.0}},
  };
  long degrees[2] = {3, 3};
  KORFrFConnectPoints connect(degrees);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(connect.GetKnotValues()[i], 1.0);
  for (const Case& c : cases)
  {
    KORKnotVector* vectors[2] = {c.first, c.second};
    int sides[2] = {c.sides[0], c.sides[1]};
    connect.SetKnotVectors(vectors, c.nullSides ? nullptr : sides);
    for (int i = 0; i < 4; ++i)
      EXPECT_DOUBLE_EQ(connect.GetKnotValues()[i], c.expected[i]) << i;
  }
}
