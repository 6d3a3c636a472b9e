#include "KORFrFCoons.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The cross derivative 3 (inner row - border) of a strip at t, or its derivative along the strip.
KORMathVector CoonsLoopCross(const KORMathNurbsMultiForm& iStrip, double iT, int iOrder = 0)
{
  return 3.0 * (KORFrFTestEvalForm(iStrip, 1, iT, iOrder) - KORFrFTestEvalForm(iStrip, 0, iT, iOrder));
}

// The strips of a regular n-gon of radius 2 in z = 0, counter-clockwise, each border bulging outwards by
// iBulge. Inner rows offset inwards by 0.3 of the side, or (iCompatible) running along the neighbouring
// borders: cross derivative minus the previous end tangent at the start, the next start tangent at the end.
std::vector<KORFrFNurbsMultiForm> CoonsLoopPolygon(long iCount, double iBulge, bool iCompatible)
{
  auto vertex = [&](long k) {
    const double angle = 2.0 * std::numbers::pi * static_cast<double>((k + iCount) % iCount) / iCount;
    return KORMathPoint(2.0 * std::cos(angle), 2.0 * std::sin(angle), 0.0);
  };
  auto border = [&](long k) {
    const KORMathPoint v0 = vertex(k), v1 = vertex(k + 1);
    const KORMathVector e = v1 - v0;
    const KORMathVector out(e.GetY(), -e.GetX(), 0.0);
    return std::vector<KORMathPoint>{v0, v0 + e / 3.0 + iBulge * out, v1 - e / 3.0 + iBulge * out, v1};
  };
  std::vector<KORFrFNurbsMultiForm> strips;
  for (long k = 0; k < iCount; ++k)
  {
    const std::vector<KORMathPoint> p = border(k);
    std::vector<KORMathPoint> q;
    if (iCompatible)
    {
      const std::vector<KORMathPoint> before = border(k - 1), after = border(k + 1);
      const KORMathVector start = before[2] - before[3];
      const KORMathVector end = after[1] - after[0];
      q = {p[0] + start, p[1] + start, p[2] + end, p[3] + end};
    }
    else
    {
      const KORMathVector e = p[3] - p[0];
      const KORMathVector in = 0.3 * KORMathVector(-e.GetY(), e.GetX(), 0.0);
      q = {p[0] + in, p[1] + in, p[2] + in, p[3] + in};
    }
    strips.push_back(KORFrFTestStrip(p, q));
  }
  return strips;
}

// The strips a loop call returns, owned.
std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> CoonsLoopRun(std::vector<KORFrFNurbsMultiForm>& ioLoop, long iOption)
{
  const long n = static_cast<long>(ioLoop.size());
  const std::unique_ptr<KORFrFNurbsMultiForm*[]> raw(MFLoopC11Compatibility(n, ioLoop.data(), iOption));
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> strips;
  for (long k = 0; k < n; ++k)
    strips.emplace_back(raw[static_cast<size_t>(k)]);
  return strips;
}

void ExpectCoonsLoopNear(const KORMathVector& iValue, const KORMathVector& iExpected, double iTolerance)
{
  EXPECT_LT((iValue - iExpected).Norm(), iTolerance) << iValue.GetX() << " " << iValue.GetY() << " " << iValue.GetZ()
                                                     << " vs " << iExpected.GetX() << " " << iExpected.GetY() << " "
                                                     << iExpected.GetZ();
}
} // namespace

TEST(KORFrFCoonsLoop, LoopsOfThreeFourAndFiveStripsTakeTheirNeighboursTangentsAndAgreeOnTwists)
{
  for (const long n : {3L, 4L, 5L})
  {
    SCOPED_TRACE(n);
    std::vector<KORFrFNurbsMultiForm> loop = CoonsLoopPolygon(n, 0.08, false);
    const auto result = CoonsLoopRun(loop, 1);
    const double s = n == 4 ? 1.0 : 0.5;
    for (long k = 0; k < n; ++k)
    {
      const KORFrFNurbsMultiForm& strip = *result[static_cast<size_t>(k)];
      const KORFrFNurbsMultiForm& previousInput = loop[static_cast<size_t>((k + n - 1) % n)];
      const KORFrFNurbsMultiForm& nextInput = loop[static_cast<size_t>((k + 1) % n)];
      EXPECT_EQ(strip.GetKnotVector()->GetDegree(), 6);
      for (const double t : {0.0, 0.3, 0.7, 1.0})
        ExpectCoonsLoopNear(KORFrFTestEvalForm(strip, 0, t),
                            KORFrFTestEvalForm(loop[static_cast<size_t>(k)], 0, t), 1e-12);
      ExpectCoonsLoopNear(CoonsLoopCross(strip, 0.0), -s * KORFrFTestEvalForm(previousInput, 0, 1.0, 1), 1e-9);
      ExpectCoonsLoopNear(CoonsLoopCross(strip, 1.0), s * KORFrFTestEvalForm(nextInput, 0, 0.0, 1), 1e-9);
      // The twist seen from the strip that starts at the corner is the opposite of the one that ends there.
      const KORFrFNurbsMultiForm& previous = *result[static_cast<size_t>((k + n - 1) % n)];
      ExpectCoonsLoopNear(CoonsLoopCross(strip, 0.0, 1), -1.0 * CoonsLoopCross(previous, 1.0, 1), 1e-8);
    }
  }

  // Inner rows already along the neighbouring borders stay where they start and end.
  std::vector<KORFrFNurbsMultiForm> compatible = CoonsLoopPolygon(4, 0.08, true);
  const auto kept = CoonsLoopRun(compatible, 1);
  for (size_t k = 0; k < 4; ++k)
  {
    const long last = kept[k]->GetNumberOfCPsByForm();
    EXPECT_LT(kept[k]->GetOneControlPoint(1, 2).DistanceTo(compatible[k].GetOneControlPoint(1, 2)), 1e-12);
    EXPECT_LT(kept[k]->GetOneControlPoint(last, 2).DistanceTo(compatible[k].GetOneControlPoint(4, 2)), 1e-12);
  }
}

TEST(KORFrFCoonsLoop, StripWithAnInnerKnotGivesTheLoopOfItsSingleArcForm)
{
  std::vector<KORFrFNurbsMultiForm> loop = CoonsLoopPolygon(4, 0.1, false);
  std::vector<KORFrFNurbsMultiForm> split = loop;
  split[1].KnotInsertion(0.4, 1);
  ASSERT_EQ(split[1].GetNumberOfCPsByForm(), 5);
  const auto whole = CoonsLoopRun(loop, 1);
  const auto pieces = CoonsLoopRun(split, 1);
  for (size_t k = 0; k < 4; ++k)
    for (const long form : {0L, 1L})
      for (double t = 0.0; t <= 1.0; t += 0.05)
        ExpectCoonsLoopNear(KORFrFTestEvalForm(*pieces[k], form, t), KORFrFTestEvalForm(*whole[k], form, t), 1e-10);
}

TEST(KORFrFCoonsLoop, QuadraticStripIsWorkedAtDegreeThreeAndComesBackAtIt)
{
  std::vector<KORFrFNurbsMultiForm> loop = CoonsLoopPolygon(4, 0.08, false);
  // The first border as a parabola through the same corners, its row offset inwards.
  const KORMathPoint v0 = loop[0].GetOneControlPoint(1, 1), v1 = loop[0].GetOneControlPoint(4, 1);
  const KORMathVector e = v1 - v0;
  const KORMathVector in = 0.3 * KORMathVector(-e.GetY(), e.GetX(), 0.0);
  const KORMathPoint middle = v0 + 0.5 * e - 0.1 * in;
  loop[0] = KORFrFTestStrip({v0, middle, v1}, {v0 + in, middle + in, v1 + in});
  const auto result = CoonsLoopRun(loop, 0);
  for (size_t k = 0; k < 4; ++k)
    EXPECT_EQ(result[k]->GetKnotVector()->GetDegree(), 3) << k;
  for (const double t : {0.0, 0.25, 0.5, 1.0})
    ExpectCoonsLoopNear(KORFrFTestEvalForm(*result[0], 0, t), KORFrFTestEvalForm(loop[0], 0, t), 1e-10);
}

TEST(KORFrFCoonsLoop, CornerWithParallelTangentAndCrossLeavesBothStripsUnchanged)
{
  std::vector<KORFrFNurbsMultiForm> loop = CoonsLoopPolygon(4, 0.08, false);
  const KORMathPoint p0 = loop[2].GetOneControlPoint(1, 1), p1 = loop[2].GetOneControlPoint(2, 1);
  loop[2].SetOneControlPoint(1, 2, p0 + 0.3 * (p1 - p0));
  const auto result = CoonsLoopRun(loop, 1);
  for (const size_t k : {1u, 2u})
  {
    ASSERT_EQ(result[k]->GetNumberOfCPsByForm(), 4);
    for (long j = 1; j <= 4; ++j)
      for (const long form : {1L, 2L})
        EXPECT_EQ(result[k]->GetOneControlPoint(j, form), loop[k].GetOneControlPoint(j, form));
  }
  EXPECT_EQ(result[0]->GetKnotVector()->GetDegree(), 6);
  EXPECT_EQ(result[3]->GetKnotVector()->GetDegree(), 6);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([] { MFLoopC11Compatibility(4, nullptr, 0); }), 0x20003u);

  // A strip starting at a NaN corner comes back as it was, and so does its neighbour there.
  std::vector<KORFrFNurbsMultiForm> broken = CoonsLoopPolygon(4, 0.08, false);
  broken[0].SetOneControlPoint(1, 1, KORMathPoint(std::nan(""), 0, 0));
  const auto kept = CoonsLoopRun(broken, 0);
  EXPECT_EQ(kept[0]->GetNumberOfCPsByForm(), 4);
  EXPECT_TRUE(std::isnan(kept[0]->GetOneControlPoint(1, 1).GetX()));
  EXPECT_EQ(kept[3]->GetOneControlPoint(2, 2), broken[3].GetOneControlPoint(2, 2));
}

TEST(KORFrFCoonsLoop, ContinuityOfAChainIsTestedAtEveryJoint)
{
  // Three pieces of one cubic B-spline (C2 joints), then a third piece with a corner at its start.
  const double values[] = {0, 1, 2, 3};
  const long multiplicities[] = {4, 1, 1, 4};
  const KORKnotVector knots(3, 0, 4, values, multiplicities);
  KORMathSetOfPoints poles(6);
  for (long j = 0; j < 6; ++j)
    poles.SetPoint(KORMathPoint(j, std::sin(1.7 * j), 0.2 * j * j), j);
  const KORMathSetOfPoints* sets[1] = {&poles};
  KORFrFNurbsMultiForm curve(sets, 0, &knots, 3, 1, nullptr);
  const double cuts[] = {1.0, 2.0};
  const std::unique_ptr<KORFrFNurbsMultiForm*[]> raw(curve.Explode(cuts, 2));
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> pieces;
  for (size_t k = 0; k < 3; ++k)
    pieces.emplace_back(raw[k]);
  KORFrFNurbsMultiForm* chain[3] = {pieces[0].get(), pieces[1].get(), pieces[2].get()};
  long n = 3, order = 2;
  double tolerance = 1e-6;
  long results[3] = {-1, -1, -1};
  long* out = results;
  KORCheckContinuityCrvs(n, chain, order, tolerance, out);
  EXPECT_EQ(results[0], 2);
  EXPECT_EQ(results[1], 2);
  EXPECT_EQ(results[2], -1);

  KORFrFNurbsMultiForm kinked(*pieces[2]);
  const KORMathPoint second = kinked.GetOneControlPoint(2, 1);
  kinked.SetOneControlPoint(2, 1, second + KORMathVector(0, 0, 0.5));
  chain[2] = &kinked;
  KORCheckContinuityCrvs(n, chain, order, tolerance, out);
  EXPECT_EQ(results[0], 2);
  EXPECT_EQ(results[1], 0);

  long one = 1;
  results[0] = -1;
  KORCheckContinuityCrvs(one, chain, order, tolerance, out);
  EXPECT_EQ(results[0], -1);
}
