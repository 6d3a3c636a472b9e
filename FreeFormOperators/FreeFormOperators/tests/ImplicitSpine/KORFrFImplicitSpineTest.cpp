#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFImplicitSpine.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// A tilted frame off the origin, in which every scene is laid out.
const KORMathPoint kImplSpineO(3.0, -2.0, 5.0);
const KORMathVector kImplSpineE1 = KORMathDirection(1.0, 2.0, 2.0);
const KORMathVector kImplSpineE2 = KORMathDirection(KORMathVector(-2.0, 1.0, 0.0));
const KORMathVector kImplSpineE3 = kImplSpineE1 ^ kImplSpineE2;

KORMathVector ImplSpineLocal(double iX, double iY, double iZ)
{
  return iX * kImplSpineE1 + iY * kImplSpineE2 + iZ * kImplSpineE3;
}

// A closed square of side 1 starting at iStart, in the plane spanned by iU and iV; its centre is
// iStart + (iU + iV) / 2.
KORFrFCompositeCurve* ImplSpineSquare(const KORFrFTestContainer& iContainer, const KORMathPoint& iStart,
                                  const KORMathVector& iU, const KORMathVector& iV)
{
  const KORMathPoint c[4] = {iStart, iStart + iU, iStart + iU + iV, iStart + iV};
  KORCurve* sides[4];
  for (int k = 0; k < 4; ++k)
    sides[k] = iContainer.Segment(c[k], c[(k + 1) % 4]);
  return CreateCompositeCurve(4, sides);
}

KORMathPoint ImplSpinePointAt(const KORCurve& iCurve, double iT, KORMathVector* oFirst = nullptr)
{
  KORMathPoint point;
  KORCrvParam param;
  iCurve.CreateParam(iT, param);
  iCurve.Eval(param, oFirst ? KORCrvEvalCommand::EvalUpToFirstDerivative : KORCrvEvalCommand::EvalPoint,
              &point, oFirst, nullptr, nullptr);
  return point;
}

// Dense samples of the spine over its limits, ends included.
std::vector<KORMathPoint> ImplSpineSamples(const KORCurve& iCurve, int iCount)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  double low = 0., high = 0.;
  limits.GetExtremities(low, high);
  std::vector<KORMathPoint> points;
  for (int k = 0; k <= iCount; ++k)
    points.push_back(ImplSpinePointAt(iCurve, low + (high - low) * k / iCount));
  return points;
}

double ImplSpineDistanceToPolyline(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iPolyline)
{
  double best = 1e300;
  for (size_t k = 0; k + 1 < iPolyline.size(); ++k)
  {
    const KORMathVector s = iPolyline[k + 1] - iPolyline[k];
    const double t = std::clamp(((iPoint - iPolyline[k]) * s) / (s * s), 0., 1.);
    best = std::min(best, iPoint.DistanceTo(iPolyline[k] + t * s));
  }
  return best;
}

std::string ImplSpineKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORError& iError)
  {
    return std::string(iError.GetMsgCatalog()) + ":" + iError.GetMsgId();
  }
  return {};
}

// Profiles in the planes through the line (O, e3) at the given angles, each centred at radius R and
// height 1: the spine is expected on the circle of radius R about (O + e3).
struct ImplSpineFan
{
  static constexpr double kRadius = 4.0;
  KORFrFTestContainer container;
  std::vector<KORFrFCompositeCurve*> profiles;

  explicit ImplSpineFan(const std::vector<double>& iDegrees)
  {
    for (double degrees : iDegrees)
      profiles.push_back(
        ImplSpineSquare(container, Start(degrees) - 0.5 * (Radial(degrees) + kImplSpineE3), Radial(degrees), kImplSpineE3));
  }
  static KORMathVector Radial(double iDegrees)
  {
    const double a = iDegrees * std::numbers::pi / 180.;
    return std::cos(a) * kImplSpineE1 + std::sin(a) * kImplSpineE2;
  }
  static KORMathPoint Start(double iDegrees) { return Centre() + kRadius * Radial(iDegrees); }
  static KORMathPoint Centre() { return kImplSpineO + kImplSpineE3; }
  KORFrFImplicitSpine* Make(KORSkillValue iSkill)
  {
    return CreateImplicitSpine(container.Factory(), static_cast<long>(profiles.size()), profiles.data(), iSkill);
  }
};
} // namespace

TEST(KORFrFImplicitSpine, OnePlanarProfileGivesTheLineAlongItsNormal)
{
  KORFrFTestContainer container;
  const KORMathPoint corner = kImplSpineO + ImplSpineLocal(1., 2., 3.);
  const KORMathPoint start = corner + 0.5 * (kImplSpineE1 + kImplSpineE2);
  KORFrFCompositeCurve* profile = ImplSpineSquare(container, corner, kImplSpineE1, kImplSpineE2);
  KORFrFImplicitSpine* spine = CreateImplicitSpine(container.Factory(), 1, &profile, BASIC);
  ASSERT_NE(spine->GetImplicitSpine(), nullptr);
  for (double t = -5.; t <= 5.; t += 0.5)
  {
    KORMathVector first;
    const KORMathPoint p = ImplSpinePointAt(*spine->GetImplicitSpine(), t, &first);
    const KORMathVector offset = p - start;
    EXPECT_LT((offset - (offset * kImplSpineE3) * kImplSpineE3).Norm(), 1e-12) << t;
    EXPECT_LT((first ^ kImplSpineE3).Norm(), 1e-12 * first.Norm()) << t;
  }
  Remove(spine);
  EXPECT_EQ(spine, nullptr);
}

// Two parallel planes facing the same way: the segment between the profiles' centres, parametrised by its
// length. Points offset within the planes are first carried onto each other's plane and averaged, so the
// segment runs along the common normal through their mean.
TEST(KORFrFImplicitSpine, TwoParallelProfilesGiveTheSegmentBetweenThem)
{
  struct Case
  {
    KORMathVector shift; // in-plane offset of the second profile
  };
  for (const Case& c : {Case{KORMathVector()}, Case{ImplSpineLocal(0.5, -0.5, 0.)}, Case{ImplSpineLocal(-2., 1.5, 0.)}})
  {
    KORFrFTestContainer container;
    const KORMathPoint s0 = kImplSpineO + ImplSpineLocal(0.5, 0., 0.);
    const KORMathPoint s1 = s0 + 6. * kImplSpineE3 + c.shift;
    const KORMathVector half = 0.5 * (kImplSpineE1 + kImplSpineE2);
    KORFrFCompositeCurve* profiles[2] = {ImplSpineSquare(container, s0 - half, kImplSpineE1, kImplSpineE2),
                                         ImplSpineSquare(container, s1 - half, kImplSpineE1, kImplSpineE2)};
    KORFrFImplicitSpine* spine = CreateImplicitSpine(container.Factory(), 2, profiles, ADVANCED);
    EXPECT_EQ(spine->GetImplicitSpine(), nullptr);
    spine->Run();
    const KORCurve& curve = *spine->GetImplicitSpine();
    const KORMathPoint p0 = s0 + 0.5 * c.shift;
    const KORMathPoint p1 = p0 + 6. * kImplSpineE3;
    KORCrvLimits limits;
    curve.GetLimits(limits);
    double low = 0., high = 0.;
    limits.GetExtremities(low, high);
    EXPECT_NEAR(low, 0., 1e-12);
    EXPECT_NEAR(high, 6., 1e-12);
    for (int k = 0; k <= 24; ++k)
    {
      KORMathVector first;
      const KORMathPoint p = ImplSpinePointAt(curve, 6. * k / 24., &first);
      EXPECT_LT(p.DistanceTo(p0 + (6. * k / 24.) * kImplSpineE3), 1e-12) << k;
      EXPECT_LT((first - kImplSpineE3).Norm(), 1e-12) << k;
    }
    EXPECT_LT(ImplSpinePointAt(curve, high).DistanceTo(p1), 1e-12);
    Remove(spine);
  }
}

// Planes meeting along (O, e3), both starts at radius R and the same height: a circular arc tangent to
// both normals, on the circle of radius R; the opposite turn too.
TEST(KORFrFImplicitSpine, TwoProfilesWhosePlanesMeetGiveTheArcTangentToBothNormals)
{
  for (double angle : {60., -100.})
  {
    ImplSpineFan fan({0., angle});
    KORFrFImplicitSpine* spine = fan.Make(BASIC);
    const KORCurve& curve = *spine->GetImplicitSpine();
    const std::vector<KORMathPoint> samples = ImplSpineSamples(curve, 100);
    EXPECT_LT(samples.front().DistanceTo(ImplSpineFan::Start(0.)), 1e-12) << angle;
    EXPECT_LT(samples.back().DistanceTo(ImplSpineFan::Start(angle)), 1e-12) << angle;
    for (const KORMathPoint& p : samples)
    {
      const KORMathVector r = p - ImplSpineFan::Centre();
      EXPECT_NEAR(r.Norm(), ImplSpineFan::kRadius, 1e-12) << angle;
      EXPECT_LT(std::fabs(r * kImplSpineE3), 1e-12) << angle;
    }
    KORCrvLimits limits;
    curve.GetLimits(limits);
    double low = 0., high = 0.;
    limits.GetExtremities(low, high);
    for (double t : {low, high})
    {
      KORMathVector first;
      const KORMathPoint p = ImplSpinePointAt(curve, t, &first);
      EXPECT_LT(std::fabs(first * (p - ImplSpineFan::Centre())), 1e-12 * first.Norm()) << angle;
      // Along the normal of the profile it leaves or reaches.
      const KORMathVector normal = kImplSpineE3 ^ ImplSpineFan::Radial(t == low ? 0. : angle);
      EXPECT_LT((first ^ normal).Norm(), 1e-12 * first.Norm()) << angle;
    }
    // The arc stays on the short side: its middle lies at half the angle.
    const KORMathPoint middle = ImplSpinePointAt(curve, 0.5 * (low + high));
    EXPECT_LT(middle.DistanceTo(ImplSpineFan::Start(0.5 * angle)), 1e-9) << angle;
    Remove(spine);
  }
}

// Normals turning by 45 degrees: two points on the circle go in between each pair (at 15 and 30
// degrees), so the interpolated spine passes through them; with the reference curves shaping the
// spine, none is inserted and the quintic leaves the circle there.
TEST(KORFrFImplicitSpine, NormalsTurningBy45DegreesInsertTwoPointsOnTheCircle)
{
  ImplSpineFan fan({0., 45., 90.});
  KORFrFImplicitSpine* spine = fan.Make(BASIC);
  const std::vector<KORMathPoint> samples = ImplSpineSamples(*spine->GetImplicitSpine(), 4000);
  EXPECT_LT(samples.front().DistanceTo(ImplSpineFan::Start(0.)), 1e-9);
  EXPECT_LT(samples.back().DistanceTo(ImplSpineFan::Start(90.)), 1e-9);
  for (double degrees : {15., 30., 45., 60., 75.})
    EXPECT_LT(ImplSpineDistanceToPolyline(ImplSpineFan::Start(degrees), samples), 1e-6) << degrees;
  Remove(spine);

  KORFrFImplicitSpine* shaped = fan.Make(ADVANCED);
  shaped->UseReferenceCurvesForSpineShape();
  shaped->Run();
  const std::vector<KORMathPoint> plain = ImplSpineSamples(*shaped->GetImplicitSpine(), 4000);
  EXPECT_LT(ImplSpineDistanceToPolyline(ImplSpineFan::Start(45.), plain), 1e-6);
  EXPECT_GT(ImplSpineDistanceToPolyline(ImplSpineFan::Start(15.), plain), 1e-5);
  Remove(shaped);
}

TEST(KORFrFImplicitSpine, BadConfigurationsRaiseTheirErrors)
{
  KORFrFTestContainer container;
  KORCurve* segment = container.Segment(kImplSpineO, kImplSpineO + kImplSpineE1);
  KORFrFCompositeCurve* linear = CreateCompositeCurve(1, &segment);
  EXPECT_EQ(ImplSpineKeyOf([&] { CreateImplicitSpine(container.Factory(), 1, &linear, BASIC); }),
            "KORGeometricOperators:GeoOpInLoftLinearProfile_ERR_3005");

  // Two squares side by side in one plane: the spine would run inside the profiles.
  KORFrFCompositeCurve* coplanar[2] = {ImplSpineSquare(container, kImplSpineO, kImplSpineE1, kImplSpineE2),
                                       ImplSpineSquare(container, kImplSpineO + 3. * kImplSpineE1, kImplSpineE1, kImplSpineE2)};
  EXPECT_EQ(ImplSpineKeyOf([&] { CreateImplicitSpine(container.Factory(), 2, coplanar, BASIC); }),
            "KORGeometricOperators:GeoOpInLoftCoplanarSection_ERR_3004");

  KORFrFCompositeCurve* withNull[2] = {coplanar[0], nullptr};
  EXPECT_EQ(KORRaisedId([&] { CreateImplicitSpine(nullptr, 1, coplanar, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateImplicitSpine(container.Factory(), 0, coplanar, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateImplicitSpine(container.Factory(), 2, withNull, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateImplicitSpine(container.Factory(), 1, nullptr, BASIC); }), 0x20003u);
}

// One profile crossed by a guide at angle a from its normal: within 60 degrees the normal stays, beyond
// it the spine turns towards the guide by y = (sin a - 0.866) / 0.134 and follows it at 90 degrees.
TEST(KORFrFImplicitSpine, AGuideTurnsTheDirectionOfAProfileFarFromIt)
{
  for (double degrees : {0., 45., 60., 75., 90.})
  {
    KORFrFTestContainer container;
    const KORMathPoint corner = kImplSpineO + ImplSpineLocal(-1., 2., 0.5);
    const KORMathPoint start = corner + 0.5 * (kImplSpineE1 + kImplSpineE2);
    KORFrFCompositeCurve* profile = ImplSpineSquare(container, corner, kImplSpineE1, kImplSpineE2);
    const double a = degrees * std::numbers::pi / 180.;
    const KORMathVector g = std::cos(a) * kImplSpineE3 + std::sin(a) * kImplSpineE2;
    const KORMathPoint crossing = corner + 0.5 * kImplSpineE1;
    KORCurve* guideCurve = container.Segment(crossing - 3. * g, crossing + 3. * g);
    KORFrFCompositeCurve* guide = CreateCompositeCurve(1, &guideCurve);

    KORFrFImplicitSpine* spine = CreateImplicitSpine(container.Factory(), 1, &profile, ADVANCED);
    spine->AddReferenceCurves(&guide, 1);
    spine->Run();
    const double y = std::max(0., (std::sin(a) - 0.866) / 0.134);
    KORMathVector expected = y * g + (1. - y) * kImplSpineE3;
    expected.Normalize();
    for (double t = -2.; t <= 2.; t += 0.5)
    {
      KORMathVector first;
      const KORMathPoint p = ImplSpinePointAt(*spine->GetImplicitSpine(), t, &first);
      EXPECT_LT((first ^ expected).Norm(), 1e-9 * first.Norm()) << degrees;
      // Moving the profile's point along the new direction keeps it on the line.
      EXPECT_LT((p - start - ((p - start) * expected) * expected).Norm(), 1e-9) << degrees;
    }
    Remove(spine);
  }
}

// A straight first profile takes the normal of the start tangency plane; without it, the spine leaves
// it square to the line.
TEST(KORFrFImplicitSpine, AStraightFirstProfileFollowsTheStartTangency)
{
  KORFrFTestContainer container;
  const KORMathPoint start = kImplSpineO + ImplSpineLocal(0., 0., -3.);
  KORCurve* segment = container.Segment(start, start + kImplSpineE2);
  std::vector<KORFrFCompositeCurve*> profiles = {CreateCompositeCurve(1, &segment),
                                                 ImplSpineSquare(container, kImplSpineO, kImplSpineE1, kImplSpineE2),
                                                 ImplSpineSquare(container, kImplSpineO + 3. * kImplSpineE3, kImplSpineE1, kImplSpineE2)};
  KORMathVector normal = kImplSpineE3 + 0.3 * kImplSpineE1;
  normal.Normalize();
  const KORMathPlane plane(start, normal);
  for (bool tangency : {true, false})
  {
    KORFrFImplicitSpine* spine = CreateImplicitSpine(container.Factory(), 3, profiles.data(), ADVANCED);
    if (tangency)
      spine->SetTangency(1, &plane);
    spine->Run();
    const KORCurve& curve = *spine->GetImplicitSpine();
    KORCrvLimits limits;
    curve.GetLimits(limits);
    double low = 0., high = 0.;
    limits.GetExtremities(low, high);
    KORMathVector first;
    const KORMathPoint p = ImplSpinePointAt(curve, low, &first);
    // The points, carried from plane to plane and averaged, stay each on its profile's plane.
    EXPECT_LT(std::fabs((p - start) * first), 1e-9 * first.Norm()) << tangency;
    if (tangency)
      EXPECT_LT((first ^ normal).Norm(), 1e-9 * first.Norm());
    else
      EXPECT_LT(std::fabs(first * kImplSpineE2), 1e-9 * first.Norm());
    EXPECT_LT(std::fabs((ImplSpinePointAt(curve, high) - kImplSpineO) * kImplSpineE3 - 3.), 1e-9) << tangency;
    Remove(spine);
  }
}

// Profiles on top of each other leave no direction for the spine: an error, never a NaN curve.
TEST(KORFrFImplicitSpine, CoincidentProfilesRaiseInsteadOfMakingANaNSpine)
{
  for (long count : {2L, 3L})
  {
    KORFrFTestContainer container;
    std::vector<KORFrFCompositeCurve*> profiles;
    for (long i = 0; i < count; ++i)
      profiles.push_back(ImplSpineSquare(container, kImplSpineO, kImplSpineE1, kImplSpineE2));
    KORFrFImplicitSpine* spine = nullptr;
    EXPECT_NE(ImplSpineKeyOf([&] { spine = CreateImplicitSpine(container.Factory(), count, profiles.data(), BASIC); }),
              "")
      << count;
    EXPECT_EQ(spine, nullptr) << count;
  }
}

// A U-turn between parallel planes facing away: the facing-plane restarts are bounded, so the run ends
// (with a spine of finite points or an error), never in an endless insertion.
TEST(KORFrFImplicitSpine, AUTurnBetweenParallelPlanesEnds)
{
  KORFrFTestContainer container;
  std::vector<KORFrFCompositeCurve*> profiles = {
    ImplSpineSquare(container, kImplSpineO, kImplSpineE1, kImplSpineE2),
    ImplSpineSquare(container, kImplSpineO + ImplSpineLocal(5., 0., 1.), kImplSpineE1, kImplSpineE2),
    ImplSpineSquare(container, kImplSpineO + ImplSpineLocal(10., 0., -3.), kImplSpineE1, kImplSpineE2)};
  KORFrFImplicitSpine* spine = nullptr;
  const std::string key =
    ImplSpineKeyOf([&] { spine = CreateImplicitSpine(container.Factory(), 3, profiles.data(), BASIC); });
  if (spine)
  {
    for (const KORMathPoint& p : ImplSpineSamples(*spine->GetImplicitSpine(), 200))
      EXPECT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ()));
    Remove(spine);
  }
  else
    EXPECT_NE(key, "");
}

// Two profiles side by side in one plane, joined by a guide arching over them: the guide's middle lifts
// the spine out of the plane, which then leaves along the normal and comes back on a half circle.
TEST(KORFrFImplicitSpine, AnArchingGuideLiftsTheSpineOffCoplanarProfiles)
{
  KORFrFTestContainer container;
  const KORMathPoint p0 = kImplSpineO;
  const KORMathPoint p1 = kImplSpineO + 3. * kImplSpineE1;
  std::vector<KORFrFCompositeCurve*> profiles = {ImplSpineSquare(container, p0, kImplSpineE1, kImplSpineE2),
                                                 ImplSpineSquare(container, p1, kImplSpineE1, kImplSpineE2)};
  KORCurve* arch = container.Nurbs(2, {p0 + 0.5 * kImplSpineE1, p0 + 2. * kImplSpineE1 + 4. * kImplSpineE3, p1 + 0.5 * kImplSpineE1});
  KORFrFCompositeCurve* guide = CreateCompositeCurve(1, &arch);
  KORFrFImplicitSpine* spine = CreateImplicitSpine(container.Factory(), 2, profiles.data(), ADVANCED);
  spine->AddReferenceCurves(&guide, 1);
  spine->Run();
  const KORCurve& curve = *spine->GetImplicitSpine();
  const std::vector<KORMathPoint> samples = ImplSpineSamples(curve, 200);
  EXPECT_LT(samples.front().DistanceTo(p0 + 0.5 * (kImplSpineE1 + kImplSpineE2)), 1e-9);
  EXPECT_LT(samples.back().DistanceTo(p1 + 0.5 * (kImplSpineE1 + kImplSpineE2)), 1e-9);
  const KORMathPoint centre = p0 + 1.5 * kImplSpineE1 + 0.5 * (kImplSpineE1 + kImplSpineE2);
  for (const KORMathPoint& p : samples)
  {
    EXPECT_NEAR(p.DistanceTo(centre), 1.5, 1e-2);
    EXPECT_GT((p - centre) * kImplSpineE3, -1e-9);
    EXPECT_LT(std::fabs((p - centre) * kImplSpineE2), 1e-9);
  }
  KORCrvLimits limits;
  curve.GetLimits(limits);
  double low = 0., high = 0.;
  limits.GetExtremities(low, high);
  KORMathVector first;
  ImplSpinePointAt(curve, low, &first);
  EXPECT_LT((first ^ kImplSpineE3).Norm(), 1e-9 * first.Norm());
  Remove(spine);
}

// Profiles hinged on common start and end points (the fixed points) open like pages: the spine runs
// through their centres on the circle about the hinge, although every profile starts at the same point.
TEST(KORFrFImplicitSpine, ProfilesSharingTheirEndsGiveTheArcThroughTheirCentres)
{
  KORFrFTestContainer container;
  const KORMathPoint h = kImplSpineO;
  const KORMathPoint i = kImplSpineO + 2. * kImplSpineE3;
  std::vector<KORFrFCompositeCurve*> profiles;
  for (double degrees : {0., 60.})
  {
    const KORMathVector r = 1.5 * ImplSpineFan::Radial(degrees);
    KORCurve* sides[3] = {container.Segment(h, h + r), container.Segment(h + r, i + r), container.Segment(i + r, i)};
    profiles.push_back(CreateCompositeCurve(3, sides));
  }
  KORFrFImplicitSpine* spine = CreateImplicitSpine(container.Factory(), 2, profiles.data(), BASIC);
  const KORMathPoint hinge = kImplSpineO + kImplSpineE3;
  const std::vector<KORMathPoint> samples = ImplSpineSamples(*spine->GetImplicitSpine(), 100);
  EXPECT_LT(samples.front().DistanceTo(hinge + ImplSpineFan::Radial(0.)), 1e-12);
  EXPECT_LT(samples.back().DistanceTo(hinge + ImplSpineFan::Radial(60.)), 1e-12);
  for (const KORMathPoint& p : samples)
  {
    EXPECT_NEAR(p.DistanceTo(hinge), 1., 1e-12);
    EXPECT_LT(std::fabs((p - hinge) * kImplSpineE3), 1e-12);
  }
  Remove(spine);
}
