#include "KORCurvePointAt.h"
#include "KORCCVCleaner.h"
#include "KORCrvEvalCommand.h"
#include "KORKnotVector.h"
#include "KORTOVEntryPoints.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <numbers>

namespace
{
KORMathPoint FrFCleanedPoint(KORFrFCompositeCurve& iCcv, long iIndex, double iRatio)
{
  KORMathPoint point;
  iCcv.EvalPoint(KORFrFCCvParam(iIndex, KORCrvParam(iRatio, iCcv.GetOneCrvLimits(iIndex)), 0.0), &point);
  return point;
}

// Two unit segments meeting near the origin: the second starts iGap above the end of the first and
// turns by iAngle.
std::unique_ptr<KORFrFCompositeCurve> FrFKinkedPair(const KORFrFTestContainer& iContainer, double iGap, double iAngle,
                                                    KORCurve* oCurves[2])
{
  oCurves[0] = iContainer.Segment(KORMathPoint(-1, 0, 0), KORMathPoint(0, 0, 0));
  oCurves[1] = iContainer.Segment(KORMathPoint(0, iGap, 0), KORMathPoint(std::cos(iAngle), iGap + std::sin(iAngle), 0));
  KORCrvLimits limits[2] = {KORFrFLimitsOf(oCurves[0]), KORFrFLimitsOf(oCurves[1])};
  long orientations[2] = {1, 1};
  return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(2, oCurves, limits, orientations, nullptr));
}
} // namespace

TEST(KORCCVCleaner, NearJointsMeetAtTheMidpointWithOneDirection)
{
  KORFrFTestContainer container;
  const double r = container.Resolution();
  KORCurve* curves[2];
  auto ccv = FrFKinkedPair(container, 0.05 * r, 0.3 * std::numbers::pi / 180.0, curves);
  KORCCVCleaner* cleaner = CreateCCVCleaner(container.Factory(), ccv.get(), BASIC);
  KORFrFCompositeCurve* cleaned = cleaner->GetCleanedCCV();
  ASSERT_NE(cleaned, ccv.get());
  const long* made = cleaner->IsANewCurve();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made[0], 1);
  EXPECT_EQ(made[1], 1);
  const KORMathPoint middle(0, 0.025 * r, 0);
  EXPECT_LT(cleaned->GetOneEndPoint(0).DistanceTo(middle), 1e-12);
  EXPECT_LT(cleaned->GetOneStartPoint(1).DistanceTo(middle), 1e-12);
  const KORMathVector before = cleaned->GetOneEndFirstDerivative(0);
  const KORMathVector after = cleaned->GetOneStartFirstDerivative(1);
  EXPECT_LT(before.GetAngleTo(after), 1e-9);
  // The far two thirds of each curve are the old curve.
  for (int k = 0; k <= 20; ++k)
  {
    const double ratio = k / 30.0;
    EXPECT_LT(FrFCleanedPoint(*cleaned, 0, ratio).DistanceTo(FrFCleanedPoint(*ccv, 0, ratio)), 1e-12) << ratio;
    EXPECT_LT(FrFCleanedPoint(*cleaned, 1, 1.0 - ratio).DistanceTo(FrFCleanedPoint(*ccv, 1, 1.0 - ratio)), 1e-12)
      << ratio;
  }
  // The bent third stays within the resolution of the old curve.
  for (int k = 20; k <= 30; ++k)
    EXPECT_LT(FrFCleanedPoint(*cleaned, 0, k / 30.0).DistanceTo(FrFCleanedPoint(*ccv, 0, k / 30.0)), r) << k;
  long continuity[2];
  cleaned->GetContinuityCvCv(0.1 * r, continuity, 0, nullptr, nullptr);
  EXPECT_GE(continuity[0], 1);
  Remove(cleaner);
  Remove(cleaned);
}

TEST(KORCCVCleaner, RealCornersAndTangentChainsAreLeftAlone)
{
  KORFrFTestContainer container;
  const double r = container.Resolution();
  KORCurve* curves[2];
  // A 45 degree corner whose ends are more than the resolution apart.
  auto corner = FrFKinkedPair(container, 2.0 * r, std::numbers::pi / 4, curves);
  KORCCVCleaner* cleaner = CreateCCVCleaner(container.Factory(), corner.get(), BASIC);
  KORFrFCompositeCurve* cleaned = cleaner->GetCleanedCCV();
  for (long i = 0; i < 2; ++i)
    EXPECT_EQ(cleaned->GetOneCurve(i), curves[i]);
  EXPECT_LT(cleaned->GetOneEndFirstDerivative(0).GetAngleTo(KORMathVector(1, 0, 0)), 1e-14);
  if (cleaned != corner.get())
    Remove(cleaned);
  Remove(cleaner);

  // A tangent chain needs no cleaning: the input comes back.
  auto straight = FrFKinkedPair(container, 0.0, 0.0, curves);
  cleaner = CreateCCVCleaner(container.Factory(), straight.get(), BASIC);
  EXPECT_EQ(cleaner->GetCleanedCCV(), straight.get());
  EXPECT_EQ(cleaner->IsANewCurve(), nullptr);
  Remove(cleaner);
  EXPECT_EQ(KORRaisedId([&] { CreateCCVCleaner(container.Factory(), nullptr, BASIC); }), 0x20003u);
}

// The bent curves are foreign curves of equation data: saved with the container, they come back with
// their knot vector, the data class being registered when the library loads.
TEST(KORCCVCleaner, BentCurvesSurviveSaveAndLoadWithTheirKnotVector)
{
  KORFrFTestContainer container;
  KORCurve* curves[2];
  auto ccv = FrFKinkedPair(container, 0.05 * container.Resolution(), 0.3 * std::numbers::pi / 180.0, curves);
  KORCCVCleaner* cleaner = CreateCCVCleaner(container.Factory(), ccv.get(), BASIC);
  KORFrFCompositeCurve* cleaned = cleaner->GetCleanedCCV();
  KORCurve* bent = cleaned->GetOneCurve(0);
  bent->SetMode(KORTOVMode(1));
  const KORKnotVector* knots = bent->GetKnotVector();
  ASSERT_NE(knots, nullptr);
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(bent->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  const KORKnotVector* readKnots = back->GetKnotVector();
  ASSERT_NE(readKnots, nullptr);
  ASSERT_EQ(readKnots->GetNumberOfKnots(), knots->GetNumberOfKnots());
  EXPECT_EQ(readKnots->GetDegree(), knots->GetDegree());
  const double *written = nullptr, *read = nullptr;
  knots->GetKnots(written);
  readKnots->GetKnots(read);
  for (long k = 0; k < knots->GetNumberOfKnots(); ++k)
  {
    EXPECT_DOUBLE_EQ(read[k], written[k]);
    EXPECT_EQ(readKnots->GetKnotMultiplicity(k + 1), knots->GetKnotMultiplicity(k + 1));
  }
  KORCloseTOVContainer(reloaded);
  Remove(cleaner);
  Remove(cleaned);
}

// A straight cubic is a line to the cleaner through the fitting (its exact form has collinear poles):
// it stays as it is and the arc after it is bent onto its end and its direction.
TEST(KORCCVCleaner, StraightNurbsCurvesFoundByTheFittingStayFixed)
{
  KORFrFTestContainer container;
  const double r = container.Resolution();
  const double gap = 0.4 * r, alpha = 0.2 * std::numbers::pi / 180.0, radius = 2.0;
  KORCurve* curves[2] = {container.Nurbs(3, {{-1, 0, 0}, {-0.7, 0, 0}, {-0.4, 0, 0}, {0, 0, 0}}), nullptr};
  const KORMathPoint centre(-radius * std::sin(alpha), gap + radius * std::cos(alpha), 0.0);
  const double theta = alpha - 0.5 * std::numbers::pi;
  curves[1] = container.Arc(centre, radius, theta, theta + 1.0);
  KORCrvLimits limits[2] = {KORFrFLimitsOf(curves[0]), KORFrFLimitsOf(curves[1])};
  long orientations[2] = {1, 1};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves, limits, orientations, nullptr));
  KORCCVCleaner* cleaner = CreateCCVCleaner(container.Factory(), ccv.get(), BASIC);
  KORFrFCompositeCurve* cleaned = cleaner->GetCleanedCCV();
  ASSERT_NE(cleaned, ccv.get());
  const long* made = cleaner->IsANewCurve();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made[0], 0);
  EXPECT_EQ(made[1], 1);
  EXPECT_EQ(cleaned->GetOneCurve(0), curves[0]);
  EXPECT_LT(cleaned->GetOneStartPoint(1).DistanceTo(KORMathPoint(0, 0, 0)), 1e-12);
  EXPECT_LT(cleaned->GetOneStartFirstDerivative(1).GetAngleTo(KORMathVector(1, 0, 0)), 1e-9);
  // The far part of the arc is the old arc.
  for (int k = 0; k <= 20; ++k)
    EXPECT_LT(FrFCleanedPoint(*cleaned, 1, 1.0 - k / 30.0).DistanceTo(FrFCleanedPoint(*ccv, 1, 1.0 - k / 30.0)), 1e-12)
      << k;
  Remove(cleaner);
  Remove(cleaned);
}
