#include "Support/KORQuadricTestSupport.h"

#include "KORCone.h"
#include "KORConeTOV.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathLine.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{
// A tilted right-handed frame at (1, 2, 3).
const KORMathAxis kConeFrame(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 1.0, 0.0), KORMathVector(-1.0, 1.0, 1.0),
                             KORMathVector(1.0, -1.0, 2.0));
constexpr double kConeAngle = 1.0;

class KORConeTOVTest : public KORQuadricTest
{
protected:
  // Radius 2 at the origin, exterior angle 1, angles [0, 3 pi / 2], rule lengths [-1, 3].
  KORCone* Create(KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())->CreateCone(kConeFrame, 2.0, kConeAngle, 0.0, 1.5 * KORPI, -1.0, 3.0);
  }
  static KORConeTOV* Impl(const KORCone* iCone) { return KORImplOf<KORConeTOV>(iCone); }
  double Su(const KORCone* iCone) const { return iCone->GetUScale(); }
  // Parameters of (angle, rule length) on a cone of unit v scale and no shift.
  std::vector<std::pair<double, double>> Inside(const KORCone* iCone) const
  {
    std::vector<std::pair<double, double>> params;
    for (const auto& [angle, length] : {std::pair{0.2, -0.5}, {1.0, 0.0}, {2.5, 2.5}, {4.5, 1.0}})
      params.emplace_back(Su(iCone) * angle, length);
    return params;
  }
};

// The point of a cone of frame iFrame at an angle and a rule length.
KORMathPoint KORConePoint(const KORMathAxis& iFrame, double iRadius, double iAlpha, double iAngle, double iLength)
{
  const KORMathVector radial = std::cos(iAngle) * KORMathVector(iFrame.GetFirstDirection()) +
                               std::sin(iAngle) * KORMathVector(iFrame.GetSecondDirection());
  return iFrame.GetOrigin() + (iRadius + iLength * std::cos(iAlpha)) * radial +
         (iLength * std::sin(iAlpha)) * KORMathVector(iFrame.GetThirdDirection());
}

// Record of a cone after its 21-byte header: links count, then 23 doubles.
constexpr std::size_t kConeRecordLength = 188;
} // namespace

TEST_F(KORConeTOVTest, PointsFollowTheRuleAndTheAngleScaledByTheResolution)
{
  const long before = ObjectCount();
  KORCone* cone = Create();
  ASSERT_NE(cone, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  EXPECT_EQ(Impl(cone)->GetType(), 202);
  EXPECT_TRUE(cone->IsATypeOf(0x06053005u));
  const double resolution = Impl(cone)->GetResolution();
  ASSERT_GT(resolution, 0.0);
  EXPECT_DOUBLE_EQ(Su(cone), 100000.0 * resolution);
  EXPECT_EQ(cone->GetVScale(), 1.0);
  EXPECT_EQ(cone->GetVShift(), 0.0);
  EXPECT_DOUBLE_EQ(cone->GetSemiAngle(), KORPIBY2 - kConeAngle);
  EXPECT_EQ(cone->IsLinear(), KORIsoParameterU);
  EXPECT_EQ(cone->IsCircular(), KORIsoParameterV);
  for (const auto& [u, v] : Inside(cone))
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(cone, u, v);
    KORExpectNearPoint(s.point, KORConePoint(kConeFrame, 2.0, kConeAngle, u / Su(cone), v), 1e-13);
    EXPECT_NEAR(cone->GetRadiusAtV(v), 2.0 + v * std::cos(kConeAngle), 1e-15);
    KORQuadricExpectDerivatives(cone, u, v, 1e-4 * Su(cone), 1e-4, 1e-6);
  }
  // The apex, where the rules meet.
  KORMathPoint apex;
  cone->GetApex(apex);
  KORExpectNearPoint(apex, KORConePoint(kConeFrame, 2.0, kConeAngle, 0.7, -2.0 / std::cos(kConeAngle)), 1e-13);
}

TEST_F(KORConeTOVTest, AnglesAreBroughtIntoTheirWindowAndTheMaximumTurnCentredOnThem)
{
  struct Case
  {
    double start;
    double end;
    double storedStart;
    double storedEnd;
    double maxStart;
    double maxEnd;
  };
  const Case cases[] = {
    {-KORPIBY2, KORPIBY2, 1.5 * KORPI, 2.5 * KORPI, KORPI, 3.0 * KORPI},
    {0.0, 2.0 * KORPI, 0.0, 2.0 * KORPI, 0.0, 2.0 * KORPI},
    {0.0, KORPI, 0.0, KORPI, -KORPIBY2, 1.5 * KORPI},
    {30.0, 31.0, 30.0 - 6.0 * KORPI, 31.0 - 6.0 * KORPI, 30.5 - 7.0 * KORPI, 30.5 - 5.0 * KORPI},
  };
  for (const Case& c : cases)
  {
    KORCone* cone = Factory()->CreateCone(KORMathAxis(), 1.0, kConeAngle, c.start, c.end, 0.0, 1.0);
    EXPECT_NEAR(cone->GetStartAngle(), c.storedStart, 1e-13) << c.start;
    EXPECT_NEAR(cone->GetEndAngle(), c.storedEnd, 1e-13) << c.start;
    KORMathInterval limits;
    KORMathInterval max;
    Impl(cone)->GetAngleIntervals(limits, max);
    EXPECT_NEAR(max.GetLow(), c.maxStart, 1e-13) << c.start;
    EXPECT_NEAR(max.GetHigh(), c.maxEnd, 1e-13) << c.start;
  }
}

TEST_F(KORConeTOVTest, RefusedCreationsLeaveNothingInTheContainer)
{
  struct Case
  {
    const char* name;
    double radius;
    double alpha;
    double start;
    double end;
    double ruleStart;
    double ruleEnd;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {"reversed angles", 1.0, kConeAngle, 1.0, 0.5, 0.0, 1.0, 0x2001eu, "interval start"},
    {"more than a turn", 1.0, kConeAngle, 0.0, 7.0, 0.0, 1.0, 0x2001fu, "trim"},
    {"negative radius", -1.0, kConeAngle, 0.0, 1.0, 0.0, 1.0, 0x20008u, "Start Radius"},
    {"null rule end", 1.0, kConeAngle, 0.0, 1.0, -0.5, 0.0, 0x20008u, "Ruled Length"},
    {"flat cone", 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0x20009u, "Cone Angle"},
    {"cylinder", 1.0, KORPIBY2, 0.0, 1.0, 0.0, 1.0, 0x20009u, "Cone Angle"},
  };
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy([&] {
      Factory()->CreateCone(KORMathAxis(), c.radius, c.alpha, c.start, c.end, c.ruleStart, c.ruleEnd);
    });
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
}

TEST_F(KORConeTOVTest, TheStartNeverLiesBeyondTheApex)
{
  // The apex is at rule length -1 / cos(alpha) from the circle of radius 1.
  const double apex = -1.0 / std::cos(kConeAngle);
  const double resolution = 1e-5 * Factory()->CreateCone(KORMathAxis(), 1.0, kConeAngle, 0.0, 1.0, 0.0, 1.0)->GetUScale();
  KORCone* close = Factory()->CreateCone(KORMathAxis(), 1.0, kConeAngle, 0.0, 1.0, apex - 0.5 * resolution, 1.0);
  EXPECT_DOUBLE_EQ(close->GetStartRuleLength(), apex);
  const long before = ObjectCount();
  EXPECT_EQ(KORRaisedBy([&] {
              Factory()->CreateCone(KORMathAxis(), 1.0, kConeAngle, 0.0, 1.0, apex - 2.0 * resolution, 1.0);
            }).key,
            "GeoObInConeSelfIntersecting_ERR_1100");
  EXPECT_EQ(ObjectCount(), before);

  // Limits beyond the apex are refused and the cone stays as it was.
  KORSurLimits limits;
  close->GetLimits(limits);
  KORSurLimits beyond;
  beyond.SetExtremities(0.0, apex - 1.0, 1.0, 0.5, close->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { close->SetLimits(beyond); }).key, "GeoObInConeSelfIntersecting_ERR_1100");
  KORSurLimits after;
  close->GetLimits(after);
  EXPECT_FALSE(after != limits);
}

TEST_F(KORConeTOVTest, EquationsBoxesAndInversionAgreeWithTheEvaluators)
{
  KORCone* cone = Create();
  KORQuadricExpectEquations(cone, Inside(cone), 1e-11);
  KORQuadricExpectInversion(cone, Inside(cone), 1e-11);
  KORQuadricExpectBoxes(cone, Inside(cone));

  // The box follows the cone when its origin moves.
  cone->SetOrigin(KORMathPoint(100.0, 0.0, 0.0));
  KORMathBox box;
  cone->GetBoundingBox(box);
  EXPECT_TRUE(box.IsContaining(KORQuadricPointAt(cone, Su(cone), 1.0)));
  EXPECT_FALSE(box.IsContaining(kConeFrame.GetOrigin()));

  // On a cone about the world z axis, the z coordinate has no radial part: a function of v alone.
  KORCone* upright = Factory()->CreateCone(KORMathAxis(), 2.0, kConeAngle, 0.0, 1.0, 0.0, 1.0);
  upright->Lock();
  const KORMathFunctionXY* f[3] = {};
  upright->GetEquation(1, 1, f[0], f[1], f[2]);
  EXPECT_DOUBLE_EQ(f[2]->Eval(0.0, 0.5), f[2]->Eval(50.0, 0.5));
  EXPECT_DOUBLE_EQ(f[2]->Eval(0.0, 0.5), 0.5 * std::sin(kConeAngle));
  EXPECT_STREQ(f[0]->IsA(), "KORConeEquation");
  upright->Unlock();
}

TEST_F(KORConeTOVTest, TheApexAndTheOtherNappeInvertAsSpecialPoints)
{
  KORCone* cone = Create();
  KORSurLimits limits;
  cone->GetLimits(limits);
  KORSurParam found;
  // The apex is outside the rule limits [-1, 3]; with limits reaching it, it takes the middle angle.
  KORMathPoint apex;
  cone->GetApex(apex);
  EXPECT_EQ(cone->GetParam(apex, found), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamV(), -2.0 / std::cos(kConeAngle), 1e-12);
  KORSurLimits toApex;
  toApex.SetExtremities(0.0, -2.0 / std::cos(kConeAngle), Su(cone) * KORPI, 3.0, cone->GetParamReference());
  EXPECT_EQ(cone->GetParam(apex, found, toApex), KORSurface::KORInfiniteSolutions);
  EXPECT_NEAR(found.GetParamU(), Su(cone) * KORPIBY2, 1e-9);
  // A point of the other nappe, beyond the apex along a rule.
  const KORMathPoint beyond = KORConePoint(kConeFrame, 2.0, kConeAngle, 1.0, -2.0 / std::cos(kConeAngle) - 1.0);
  EXPECT_EQ(cone->GetParam(beyond, found), KORSurface::KORNoSolution);
  EXPECT_EQ(cone->GetParam(beyond, found, limits), KORSurface::KORNoSolution);
  // A point outside the angular limits.
  EXPECT_EQ(cone->GetParam(KORConePoint(kConeFrame, 2.0, kConeAngle, 1.75 * KORPI, 1.0), found, limits),
            KORSurface::KORNoSolution);
}

TEST_F(KORConeTOVTest, TheGridAndTheIsoCurvesFollowTheParameterisation)
{
  KORCone* cone = Create();
  KORQuadricExpectGrid(cone, 3, 4);
  KORSurParam param;
  cone->CreateParam(Su(cone), 1.5, param);
  std::unique_ptr<KORMathCurve> circle(cone->GetMathCurve(KORIsoParameterV, param));
  std::unique_ptr<KORMathCurve> rule(cone->GetMathCurve(KORIsoParameterU, param));
  ASSERT_TRUE(circle && rule);
  for (const double t : {-0.5, 0.5, 2.0})
  {
    KORExpectNearPoint(circle->EvalPoint(t * Su(cone)), KORQuadricPointAt(cone, t * Su(cone), 1.5), 1e-12);
    KORExpectNearPoint(rule->EvalPoint(t), KORQuadricPointAt(cone, Su(cone), t), 1e-12);
  }
  KORQuadricExpectExtracted(cone, Factory(), KORIsoParameterV, Su(cone), 1.5, KORQuadricPointAt(cone, 0.0, 1.5),
                            KORQuadricPointAt(cone, 1.5 * KORPI * Su(cone), 1.5));
  KORQuadricExpectExtracted(cone, Factory(), KORIsoParameterU, Su(cone), 1.5, KORQuadricPointAt(cone, Su(cone), -1.0),
                            KORQuadricPointAt(cone, Su(cone), 3.0));
  // Near the apex the circles are shorter than the resolution.
  cone->CreateParam(Su(cone), -2.0 / std::cos(kConeAngle) + 1e-6, param);
  EXPECT_EQ(cone->HasMathCurve(KORIsoParameterV, param), 0);
  EXPECT_EQ(cone->GetMathCurve(KORIsoParameterV, param), nullptr);
}

TEST_F(KORConeTOVTest, ScalesAndShiftChangeTheParametersOfThePoints)
{
  KORCone* cone = Create();
  const KORMathPoint point = KORQuadricPointAt(cone, Su(cone), 1.0);
  cone->SetUScale(7.0);
  cone->SetVScale(2.0);
  cone->SetVShift(-3.0);
  KORExpectNearPoint(KORQuadricPointAt(cone, 7.0, 2.0 * 1.0 - 3.0), point, 1e-13);
  // A scale that is not positive is refused.
  cone->SetUScale(0.0);
  EXPECT_EQ(cone->GetUScale(), 7.0);
  KORMathTransformation1D mapping;
  cone->GetMappingV(mapping);
  double coefficients[2];
  mapping.GetCoef(coefficients);
  EXPECT_DOUBLE_EQ(coefficients[0], 0.5);
  EXPECT_DOUBLE_EQ(coefficients[1], 1.5);
  KORSurLimits max;
  cone->GetMaxLimits(max);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  max.GetExtremities(uMin, vMin, uMax, vMax);
  // v runs from the apex.
  EXPECT_NEAR(vMin, -3.0 - 2.0 * 2.0 / std::cos(kConeAngle), 1e-12);
}

TEST_F(KORConeTOVTest, AScalingKeepsTheParametersOfEveryPoint)
{
  KORCone* cone = Create();
  const std::vector<std::pair<double, double>> params = Inside(cone);
  const std::vector<KORMathPoint> before = KORQuadricPoints(cone, params);
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 2.0) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager manager(similitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(cone, nullptr);
  manager.Run();
  EXPECT_DOUBLE_EQ(cone->GetStartRadius(), 4.0);
  EXPECT_DOUBLE_EQ(cone->GetStartRuleLength(), -2.0);
  EXPECT_DOUBLE_EQ(cone->GetVScale(), 0.5);
  KORQuadricExpectMoved(cone, similitude, nullptr, params, before, 1e-12);

  const std::vector<KORMathPoint> scaled = KORQuadricPoints(cone, params);
  const KORMathTransformation mirror(-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager mirroring(mirror, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  mirroring.Add(cone, nullptr);
  mirroring.Run();
  KORQuadricExpectMoved(cone, mirror, nullptr, params, scaled, 1e-12);
  // The normal still is Su ^ Sv on the left-handed frame.
  const KORSurfaceSample s = KORSurfaceEvalAt(cone, params[1].first, params[1].second);
  KORExpectNearVector(s.normal, KORMathDirection(s.du ^ s.dv), 1e-13);

  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  KORTransfoManager stretching(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  const KORRaised raised = KORRaisedBy([&] { Impl(cone)->Move3D(stretching); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORConeTOV::Move3D");
}

TEST_F(KORConeTOVTest, InvarianceAndConfusionGiveTheMapBetweenParameters)
{
  KORCone* cone = Create();
  cone->SetVShift(-0.5);
  const std::vector<std::pair<double, double>> params = Inside(cone);
  const std::vector<KORMathPoint> points = KORQuadricPoints(cone, params);
  const KORMathTransformation turn(0.6, KORMathLine(kConeFrame.GetOrigin(), kConeFrame.GetThirdDirection()));
  KORMathTransformation2D map;
  ASSERT_EQ(cone->IsInvariant(turn, &map), 1);
  KORQuadricExpectMoved(cone, turn, &map, params, points, 1e-11);
  EXPECT_EQ(cone->IsInvariant(KORMathTransformation(KORMathVector(kConeFrame.GetThirdDirection())), nullptr), 0);

  // A cone placed on the image, with its frame turned about the axis and scales of its own.
  const KORMathTransformation placed =
    KORMathTransformation(KORMathVector(3.0, -1.0, 2.0)) *
    KORMathTransformation(1.1, KORMathLine(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 1.0)));
  const KORMathAxis otherFrame =
    placed * KORMathAxis(kConeFrame.GetOrigin(), kConeFrame.GetSecondDirection(),
                         -KORMathVector(kConeFrame.GetFirstDirection()), kConeFrame.GetThirdDirection());
  KORCone* other = Factory()->CreateCone(otherFrame, 2.0, kConeAngle, 0.0, 2.0 * KORPI, -1.0, 5.0);
  other->SetUScale(3.0);
  other->SetVScale(2.0);
  other->SetVShift(0.25);
  ASSERT_EQ(cone->IsConfused(placed, other, &map), 1);
  KORQuadricExpectMoved(other, placed, &map, params, points, 1e-11);
  KORCone* wider = Factory()->CreateCone(otherFrame, 2.5, kConeAngle, 0.0, 2.0 * KORPI, -3.0, 5.0);
  EXPECT_EQ(cone->IsConfused(placed, wider, nullptr), 0);
}

TEST_F(KORConeTOVTest, AnOffsetFollowsTheNormalAndKeepsTheParameters)
{
  KORCone* cone = Create();
  KORSurLimits limits;
  limits.SetExtremities(0.0, 0.0, Su(cone), 2.0, cone->GetParamReference());
  KORMathTransformation2D* map = nullptr;
  KORSurface* offset = cone->CreateOffset(Factory(), 0.3, limits, map);
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(map, nullptr);
  for (const auto& [u, v] : {std::pair{0.5 * Su(cone), 0.5}, {Su(cone), 1.5}})
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(cone, u, v);
    KORExpectNearPoint(KORQuadricPointAt(offset, u, v), s.point + 0.3 * KORMathVector(s.normal), 1e-12);
  }
  // Down to the apex: the start radius is 0.
  const double inward = -cone->GetRadiusAtV(0.0) / std::sin(kConeAngle);
  KORSurface* toApex = cone->CreateOffset(Factory(), inward, limits, map);
  EXPECT_NEAR(dynamic_cast<KORCone*>(toApex)->GetStartRadius(), 0.0, 1e-12);

  KORSurLimits outside;
  outside.SetExtremities(0.0, -10.0, Su(cone), 2.0, cone->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { cone->CreateOffset(Factory(), 0.3, outside, map); }).key, "GeoObIntBadGeometry");
}

TEST_F(KORConeTOVTest, TheImplicitEquationVanishesOnBothNappes)
{
  for (const double radius : {2.0, 0.0})
  {
    KORCone* cone = Factory()->CreateCone(kConeFrame, radius, kConeAngle, 0.0, 1.5 * KORPI, 0.0, 3.0);
    cone->Lock();
    KORMathFunctionRN* implicit = cone->GetImplicitEquation();
    ASSERT_NE(implicit, nullptr);
    EXPECT_STREQ(implicit->IsA(), "KORConeImplicitEquation");
    const double apexLength = -radius / std::cos(kConeAngle);
    double x[3];
    for (const double length : {apexLength - 2.0, 0.5, 2.0})
    {
      KORConePoint(kConeFrame, radius, kConeAngle, 0.8, length).GetCoord(x);
      EXPECT_NEAR(implicit->Eval(x), 0.0, 1e-11) << radius << " " << length;
    }
    // Nearer the axis than the cone: negative; farther: positive.
    KORConePoint(kConeFrame, radius - 0.5, kConeAngle, 0.8, 1.0).GetCoord(x);
    EXPECT_LT(implicit->Eval(x), 0.0);
    KORConePoint(kConeFrame, radius + 0.5, kConeAngle, 0.8, 1.0).GetCoord(x);
    EXPECT_GT(implicit->Eval(x), 0.0);
    cone->Unlock();
  }
}

TEST_F(KORConeTOVTest, ARecordReadsBackAsTheSameCone)
{
  KORCone* cone = Create();
  cone->SetVShift(0.5);
  KORSurface* read = ReadBack(cone);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(cone));
  // The frame's directions are normalised again when read: the last bit may change.
  for (const auto& [u, v] : Inside(cone))
    KORExpectNearPoint(KORQuadricPointAt(read, u, v), KORQuadricPointAt(cone, u, v), 1e-14);

  const auto create = [](KORGeoFactory* iFactory) {
    iFactory->CreateCone(kConeFrame, 2.0, kConeAngle, 0.0, 1.0, 0.0, 1.0);
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Fields after the links count: axis (12 doubles), alpha, r0, angles, rule lengths, Su, Sv, t, max angles.
  EXPECT_EQ(CorruptedRecordKey(create, kConeRecordLength, {{100, nan}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kConeRecordLength, {{156, 0.0}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kConeRecordLength, {{100, KORPIBY2}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kConeRecordLength, {{132, -10.0}}), "GeoObInConeSelfIntersecting_ERR_1100");
}

TEST_F(KORConeTOVTest, TheDumpListsTheFrameLimitsAndScaling)
{
  KORCone* cone = Factory()->CreateCone(KORMathAxis(), 2.0, 0.5, 0.0, KORPI, -1.0, 4.0);
  const std::string dump = KORSurfaceDumpOf(cone);
  for (const char* line : {" Dump Cone values :\n", " Reference point on axis is ", " ez (axis) Direction is",
                           " Exterior Cone Angle is 0.5\n", " Radius at reference point is 2\n",
                           " Rule length runs from -1 to 4\n", " Internal scaling: \n", "* Angle\n",
                           "    V = 1* RuleLength + 0\n", " MaxLimits of Angle = [ "})
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}
