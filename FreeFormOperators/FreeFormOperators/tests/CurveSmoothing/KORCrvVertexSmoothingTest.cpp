#include "KORCrvVertexSmoothing.h"

#include "KORFrFOpeInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "CurveSmoothing/KORCurveSmoothingTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
double VtxSmoothLargestMove(const std::vector<KORMathPoint>& iA, const std::vector<KORMathPoint>& iB)
{
  double largest = 0.0;
  for (size_t i = 0; i < iA.size(); ++i)
    largest = std::max(largest, iA[i].DistanceTo(iB[i]));
  return largest;
}

// The largest distance between two curves at 401 common parameters.
double VtxSmoothSampledDeviation(const KORNurbsCurve& iA, const KORNurbsCurve& iB)
{
  const double t0 = KORSmoothKnot(iA, false), t1 = KORSmoothKnot(iA, true);
  double largest = 0.0;
  for (int k = 0; k <= 400; ++k)
  {
    const double t = t0 + (t1 - t0) * k / 400.0;
    largest = std::max(largest, KORSmoothJetAt(iA, t).point.DistanceTo(KORSmoothJetAt(iB, t).point));
  }
  return largest;
}
} // namespace

// Smoothing keeps the end poles, knots and weights, lowers the wiggle of the polygon, starts again
// from the initial poles on every run, and reports a deviation that matches a dense sampling; 0
// before any run.
TEST(KORCrvVertexSmoothing, SmoothsInnerPolesAndReportsTheDeviation)
{
  KORFrFTestContainer container;
  for (const bool rational : {false, true})
  {
    SCOPED_TRACE(testing::Message() << "rational " << rational);
    KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 14, rational);
    KORNurbsCurve* original = KORSmoothCurve(container.Factory(), 3, 14, rational);
    const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
    KORCrvVertexSmoothing* smoothing = CreateCrvVertexSmoothing(curve, 20.0, nullptr, ADVANCED);
    EXPECT_LT(smoothing->GetMaxDeviation(), 1e-9);
    smoothing->Run();
    const std::vector<KORMathPoint> after = KORSmoothPoles(*curve);
    EXPECT_EQ(after.front().DistanceTo(before.front()), 0.0);
    EXPECT_EQ(after.back().DistanceTo(before.back()), 0.0);
    for (long i = 1; i <= 14; ++i)
      EXPECT_EQ(curve->GetOneWeight(i), original->GetOneWeight(i));
    // Second differences of the polygon shrink.
    double wiggleBefore = 0.0, wiggleAfter = 0.0;
    for (size_t i = 1; i + 1 < before.size(); ++i)
    {
      wiggleBefore += ((before[i + 1] - before[i]) - (before[i] - before[i - 1])).Norm();
      wiggleAfter += ((after[i + 1] - after[i]) - (after[i] - after[i - 1])).Norm();
    }
    EXPECT_LT(wiggleAfter, 0.9 * wiggleBefore);
    const double sampled = VtxSmoothSampledDeviation(*curve, *original);
    EXPECT_GT(sampled, 1e-3);
    EXPECT_NEAR(smoothing->GetMaxDeviation(), sampled, 0.05 * sampled);
    smoothing->Run();
    EXPECT_EQ(VtxSmoothLargestMove(after, KORSmoothPoles(*curve)), 0.0);
    smoothing->SetSmoothValue(0.0);
    smoothing->Run();
    EXPECT_LT(VtxSmoothLargestMove(before, KORSmoothPoles(*curve)), 1e-10);
    Remove(smoothing);
    EXPECT_EQ(smoothing, nullptr);
  }
}

// A weight other than 1 holds its pole; a two-pole curve is left alone.
TEST(KORCrvVertexSmoothing, WeightsHoldPolesAndTwoPolesStay)
{
  KORFrFTestContainer container;
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 10);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  for (const long rows : {8L, 10L})
  {
    KORNurbsCurve* work = KORSmoothCurve(container.Factory(), 3, 10);
    KORMathMxNFullMatrix weights(rows, 1);
    for (long i = 0; i < rows; ++i)
      weights.SetCoef(i, 0, 1.0);
    // Pole 5 (inner pole 4) is held.
    weights.SetCoef(rows == 8 ? 3 : 4, 0, 0.0);
    KORCrvVertexSmoothing* smoothing = CreateCrvVertexSmoothing(work, 20.0, &weights, BASIC);
    Remove(smoothing);
    EXPECT_LT(KORSmoothPole(work, 5).DistanceTo(before[4]), 1e-12) << rows;
    EXPECT_GT(KORSmoothPole(work, 4).DistanceTo(before[3]), 1e-3) << rows;
  }
  KORNurbsCurve* line = container.Factory()->CreateNurbsCurve(
      KORKnotVector(1), 0, KORMathSetOfPoints(2, before.data()), nullptr, KORParameterizationAsGiven);
  KORCrvVertexSmoothing* smoothing = CreateCrvVertexSmoothing(line, 20.0, nullptr, BASIC);
  Remove(smoothing);
  EXPECT_EQ(KORSmoothPole(line, 2).DistanceTo(before[1]), 0.0);
}

// A p-NURBS is smoothed in (u, v), its ends held.
TEST(KORCrvVertexSmoothing, PNurbsIsSmoothedInItsParameterPlane)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORSmoothTilted(0, 0, 0), KORMathVector(1, 0.2, 0),
                                                      KORMathVector(0, 1, 0.4)));
  KORKnotVector knots = KORSmoothKnots(3, 8);
  const double uv[16] = {0, 0, 1, 2, 2, -1, 3, 2, 4, -1, 5, 2, 6, -1, 7, 0};
  KORPNurbs* pcurve = factory->CreatePNurbs(knots, 0, uv, nullptr, plane, KORParameterizationAsGiven);
  KORCrvVertexSmoothing* smoothing = CreateCrvVertexSmoothing(pcurve, 20.0, nullptr, BASIC);
  EXPECT_GT(smoothing->GetMaxDeviation(), 0.1);
  Remove(smoothing);
  EXPECT_EQ(KORSmoothUV(pcurve, 1).GetParamV(), 0.0);
  EXPECT_EQ(KORSmoothUV(pcurve, 8).GetParamU(), 7.0);
  double before = 0.0, after = 0.0;
  for (long i = 2; i <= 7; ++i)
  {
    before += std::fabs(uv[2 * i - 1]);
    after += std::fabs(KORSmoothUV(pcurve, i).GetParamV());
  }
  EXPECT_LT(after, before);
}

// Null curves, NaN values and weights of a wrong size are refused before anything changes.
TEST(KORCrvVertexSmoothing, RefusesBadInput)
{
  KORFrFTestContainer container;
  KORNurbsCurve* curve = KORSmoothCurve(container.Factory(), 3, 8);
  const std::vector<KORMathPoint> before = KORSmoothPoles(*curve);
  EXPECT_EQ(KORFrFDiagnosticOf(
                [&] { CreateCrvVertexSmoothing(static_cast<KORNurbsCurve*>(nullptr), 1.0, nullptr, BASIC); }),
            "Can not create a KORVertexSmoothing with a NULL KORNurbsCurve or KORPNurbs.");
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateCrvVertexSmoothing(static_cast<KORPNurbs*>(nullptr), 1.0, nullptr, BASIC); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateCrvVertexSmoothing(curve, std::numeric_limits<double>::quiet_NaN(), nullptr, BASIC); }),
            0x20008u);
  KORMathMxNFullMatrix wrong(5, 1);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateCrvVertexSmoothing(curve, 1.0, &wrong, BASIC); }),
            0x20008u);
  EXPECT_EQ(VtxSmoothLargestMove(before, KORSmoothPoles(*curve)), 0.0);
}
