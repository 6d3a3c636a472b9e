#include "Support/KORQuadricTestSupport.h"

#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KORDirectionalSurface.h"
#include "KORDirectionalSurfaceTOV.h"
#include "KORGenericRuledSurfaceTOV.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathAxis.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRawCollint.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORTransfoManager.h"
#include "ConstructionSurfaces/KORDirectionalSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The plane through (1, -1, 2) spanned by (1, 0, 0) and (0, 0.6, 0.8): unit normal +-(0, -0.8, 0.6).
const KORMathVector kDirectionalPlaneNormal(0.0, -0.8, 0.6);
constexpr double kDirectionalLength = 2.0;

class KORDirectionalSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORSurface* Plane(KORGeoFactory* iFactory = nullptr)
  {
    return (iFactory ? iFactory : Factory())
      ->CreatePlane(
        KORMathPlane(KORMathPoint(1.0, -1.0, 2.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 0.6, 0.8)));
  }
  // The straight profile from (0, 0) to (3, 4) in the plane's parameters: global limits [-2.5, 2.5].
  KORPCurve* Profile(KORSurface* iSupport, KORGeoFactory* iFactory = nullptr)
  {
    KORSurParam start;
    KORSurParam end;
    iSupport->CreateParam(0.0, 0.0, start);
    iSupport->CreateParam(3.0, 4.0, end);
    return (iFactory ? iFactory : Factory())->CreatePLine(start, end, iSupport);
  }
  KORDirectionalSurface* Directional(KORPCurve* iProfile, KORCrvLimits* iLimits = nullptr, double iAngle = 0.0,
                                     KORMathSetOfPointsND* oCorrespondence = nullptr)
  {
    KORMathSetOfPointsND correspondence(2);
    return Factory()->CreateDirectionalSurface(iProfile, iLimits, iAngle, kDirectionalLength,
                                               oCorrespondence ? *oCorrespondence : correspondence);
  }
  static KORDirectionalSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORDirectionalSurfaceTOV>(iSurface);
  }
  static std::pair<double, double> RuleSpan(const KORDirectionalSurface* iSurface)
  {
    double v1 = 0.0;
    double v2 = 0.0;
    KORImplOf<KORGenericRuledSurfaceTOV>(iSurface->GetGeometricRep())->GetParametricSpace(v1, v2);
    return {v1, v2};
  }
  // The unit normal of the support that the rule follows.
  static KORMathVector SupportNormal(const KORPCurve* iProfile)
  {
    KORSurParam param;
    iProfile->GetSurface()->CreateParam(0.0, 0.0, param);
    KORMathDirection normal;
    iProfile->GetSurface()->EvalNormal(param, normal);
    return KORMathVector(normal.GetX(), normal.GetY(), normal.GetZ());
  }
  // At U = t the surface runs from the profile's point to that point moved by the length along N,
  // through iPlacement.
  static void ExpectRules(const KORDirectionalSurface* iSurface, const KORPCurve* iProfile,
                          const std::vector<double>& iParams, const KORMathTransformation& iPlacement,
                          double iTolerance)
  {
    const auto [v1, v2] = RuleSpan(iSurface);
    const KORMathVector normal = SupportNormal(iProfile);
    for (double t : iParams)
    {
      SCOPED_TRACE(testing::Message() << "t = " << t);
      const KORMathPoint base = KOREvalAt(iProfile, t).point;
      for (double ratio : {0.0, 0.3, 1.0})
        KORExpectNearPoint(KORQuadricPointAt(iSurface, t, v1 + ratio * (v2 - v1)),
                           iPlacement.Apply(base + (ratio * kDirectionalLength) * normal), iTolerance);
    }
  }
};

const std::vector<double> kDirectionalParams = {-2.5, -1.37, 0.0, 0.91, 2.5};
} // namespace

TEST_F(KORDirectionalSurfaceTOVTest, TheRuleAlongTheNormalOverAStraightProfileGivesAPlane)
{
  KORSurface* plane = Plane();
  KORPCurve* profile = Profile(plane);
  const KORMathVector normal = SupportNormal(profile);
  ASSERT_NEAR(std::fabs(normal * kDirectionalPlaneNormal), 1.0, 1e-14);

  // Without limits, the profile's maximal limits.
  KORMathSetOfPointsND maximal(1);
  KORDirectionalSurface* whole = Directional(profile, nullptr, 0.0, &maximal);
  ASSERT_NE(whole, nullptr);
  double maxLow = 0.0;
  double maxHigh = 0.0;
  KORCrvLimits maxLimits;
  profile->GetMaxLimits(maxLimits);
  maxLimits.GetExtremities(maxLow, maxHigh);
  EXPECT_EQ(maximal.GetPoint(0)[0], maxLow);
  EXPECT_EQ(maximal.GetPoint(maximal.GetNumberOfPoints() - 1)[0], maxHigh);

  const long before = ObjectCount();
  KORMathSetOfPointsND correspondence(1);
  KORCrvLimits limits(-2.5, 2.5, profile->GetParamReference());
  KORDirectionalSurface* surface = Directional(profile, &limits, 0.0, &correspondence);
  ASSERT_NE(surface, nullptr);
  // The surface and its generic ruled surface.
  EXPECT_EQ(ObjectCount(), before + 2);
  EXPECT_EQ(Impl(surface)->GetType(), 239);
  EXPECT_TRUE(surface->IsATypeOf(0x06130004u));
  EXPECT_EQ(surface->GetProfile(), profile);
  EXPECT_EQ(surface->GetAngle(), 0.0);
  EXPECT_NE(KORImplOf<KORGeometryTOV>(profile)->GetFirstSubscriber(), nullptr);

  // Each node's profile parameter and U parameter, from limit to limit.
  ASSERT_EQ(correspondence.GetDimension(), 2);
  const long count = correspondence.GetNumberOfPoints();
  ASSERT_GE(count, 20);
  EXPECT_DOUBLE_EQ(correspondence.GetPoint(0)[0], -2.5);
  EXPECT_DOUBLE_EQ(correspondence.GetPoint(count - 1)[0], 2.5);
  for (long i = 1; i < count; ++i)
    EXPECT_LT(correspondence.GetPoint(i - 1)[1], correspondence.GetPoint(i)[1]);

  ExpectRules(surface, profile, kDirectionalParams, KORMathTransformation(), 1e-12);
  // The plane through the profile and the normal.
  const KORMathPoint origin = KOREvalAt(profile, 0.0).point;
  const KORMathVector along = KOREvalAt(profile, 0.0).d1;
  const KORMathDirection across(along ^ normal);
  const auto [v1, v2] = RuleSpan(surface);
  std::vector<std::pair<double, double>> params;
  for (double t : kDirectionalParams)
    params.emplace_back(t, v1 + 0.6 * (v2 - v1));
  for (const auto& [u, v] : params)
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(surface, u, v);
    EXPECT_NEAR((s.point - origin) * across, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(s.normal * across), 1.0, 1e-12);
  }
  KORQuadricExpectBoxes(surface, params);
}

TEST_F(KORDirectionalSurfaceTOVTest, OnACylinderTheFarEdgeStaysAtTheRadiusPlusTheLength)
{
  const double radius = 3.0;
  KORSurface* cylinder = Factory()->CreateCylinder(KORMathAxis(), radius, -1.0, 1.0, 0.0, 2.0);
  ASSERT_NE(cylinder, nullptr);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORSurParam start;
  KORSurParam end;
  cylinder->CreateParam(uMin, 0.5 * (vMin + vMax), start);
  cylinder->CreateParam(uMax, 0.5 * (vMin + vMax), end);
  KORPCurve* profile = Factory()->CreatePLine(start, end, cylinder);
  KORDirectionalSurface* surface = Directional(profile);
  ASSERT_NE(surface, nullptr);

  KORCrvLimits profileLimits;
  surface->GetLimitsForProfileCurve(profileLimits);
  double low = 0.0;
  double high = 0.0;
  profileLimits.GetExtremities(low, high);
  const auto [v1, v2] = RuleSpan(surface);
  // Away from the nodes too: the interpolation holds the circles of radius r and r +- length.
  double outer = -1.0;
  for (int i = 0; i <= 97; ++i)
  {
    const double t = low + (high - low) * i / 97.0;
    const KORMathPoint near = KORQuadricPointAt(surface, t, v1);
    const KORMathPoint far = KORQuadricPointAt(surface, t, v2);
    EXPECT_NEAR(std::hypot(near.GetX(), near.GetY()), radius, 1e-7);
    EXPECT_NEAR(near.GetZ(), far.GetZ(), 1e-7);
    const double farRadius = std::hypot(far.GetX(), far.GetY());
    if (outer < 0.0)
      outer = farRadius;
    EXPECT_NEAR(farRadius, outer, 1e-7);
  }
  EXPECT_NEAR(std::fabs(outer - radius), kDirectionalLength, 1e-7);
}

TEST_F(KORDirectionalSurfaceTOVTest, OnlyTheAngleZeroHasARule)
{
  KORPCurve* profile = Profile(Plane());
  const long before = ObjectCount();
  for (double angle : {30.0, 90.0, -90.0, 1e-6})
  {
    SCOPED_TRACE(angle);
    const KORRaised raised = KORRaisedBy([&] { Directional(profile, nullptr, angle); });
    EXPECT_EQ(raised.id, 0x20002u);
    EXPECT_EQ(raised.text, "KORRuledSurface");
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_EQ(KORImplOf<KORGeometryTOV>(profile)->GetFirstSubscriber(), nullptr);
  }
  EXPECT_EQ(KORRaisedBy([&] { Directional(nullptr); }).id, 0x20001u);
  EXPECT_EQ(ObjectCount(), before);
  // Within KOREpsg of 0 the angle is 0.
  EXPECT_NE(Directional(profile, nullptr, 1e-14), nullptr);
}

TEST_F(KORDirectionalSurfaceTOVTest, ExtrapolationGrowsOneSideAtATime)
{
  KORPCurve* profile = Profile(Plane());
  KORCrvLimits given(-1.0, 1.0, profile->GetParamReference());
  KORDirectionalSurface* surface = Directional(profile, &given);
  const auto limitsOf = [&] {
    KORCrvLimits limits;
    surface->GetLimitsForProfileCurve(limits);
    EXPECT_EQ(limits.GetReference(), profile->GetParamReference());
    double low = 0.0;
    double high = 0.0;
    limits.GetExtremities(low, high);
    return std::make_pair(low, high);
  };
  EXPECT_EQ(limitsOf(), std::make_pair(-1.0, 1.0));

  // Inside: nothing.
  surface->Extrapolation(KORCrvLimits(-0.5, 0.5, profile->GetParamReference()));
  EXPECT_EQ(limitsOf(), std::make_pair(-1.0, 1.0));
  // Wider on both sides: the start only, then the end.
  surface->Extrapolation(KORCrvLimits(-2.0, 2.5, profile->GetParamReference()));
  EXPECT_EQ(limitsOf(), std::make_pair(-2.0, 1.0));
  surface->Extrapolation(KORCrvLimits(-2.0, 2.5, profile->GetParamReference()));
  EXPECT_EQ(limitsOf(), std::make_pair(-2.0, 2.5));
  ExpectRules(surface, profile, {-2.0, -1.5, -1.0, 0.2, 1.0, 1.7, 2.5}, KORMathTransformation(), 1e-12);
}

TEST_F(KORDirectionalSurfaceTOVTest, MovesAndCopiesTakeTheImages)
{
  KORPCurve* profile = Profile(Plane());
  KORCrvLimits limits(-2.5, 2.5, profile->GetParamReference());
  KORDirectionalSurface* surface = Directional(profile, &limits);
  {
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(surface, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORDirectionalSurface*>(cloner.ReadImage(surface));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetGeometricRep(), surface->GetGeometricRep());
    ASSERT_NE(copy->GetProfile(), nullptr);
    EXPECT_NE(copy->GetProfile(), profile);
    ExpectRules(copy, profile, kDirectionalParams, KORMathTransformation(), 1e-12);
  }
  const KORMathTransformation move = KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
                                     KORMathTransformation(0.8, KORMathLine(KORMathPoint(0, 1, 0), KORMathVector(1, 1, 1)));
  {
    KORTransfoManager manager(move, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(surface, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORDirectionalSurface*>(manager.ReadImage(surface));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Impl(image)->GetType(), 239);
    ExpectRules(image, profile, kDirectionalParams, move, 1e-10);
    EXPECT_EQ(image->GetAngle(), 0.0);
  }
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  {
    KORTransfoManager manager(stretch, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(surface, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORSurface*>(manager.ReadImage(surface));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), 246);
  }
  {
    KORTransfoManager manager(move, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(surface, nullptr);
    manager.Run();
  }
  const auto [v1, v2] = RuleSpan(surface);
  KORExpectNearPoint(KORQuadricPointAt(surface, 0.0, v1), move.Apply(KOREvalAt(profile, 0.0).point), 1e-10);

  const KORMathNonLinearTransformation identity;
  KORTransfoManager noAffine(identity, Factory());
  for (const auto& [call, name] :
       {std::pair<std::function<void()>, std::string>{[&] { Impl(surface)->Move3D(noAffine); },
                                                      "KORDirectionalSurfaceTOV::Move3D"},
        {[&] { Impl(surface)->CloneAndMove3D(noAffine); }, "KORDirectionalSurfaceTOV::CloneAndMove3D"}})
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, name);
  }
}

TEST_F(KORDirectionalSurfaceTOVTest, TheRecordHoldsBothLinksLengthAngleAndLimits)
{
  KORPCurve* profile = Profile(Plane());
  KORCrvLimits given(-1.0, 2.0, profile->GetParamReference());
  KORDirectionalSurface* surface = Directional(profile, &given);
  const KORTOVObject* represented = KORTOVObject::GetImpl(surface->GetGeometricRep());
  const KORTOVObject* profileImpl = KORTOVObject::GetImpl(profile);
  EXPECT_EQ(KORSurfaceDumpOf(surface), " Dump DirectionalSurface values : \n -------------------------------- \n"
                                       " Refers to Surface KORGenericRuledSurfaceTOV " +
                                         std::to_string(represented->GetPersistentTag()) +
                                         "\n Contact curve is a " + profileImpl->IsA() + " " +
                                         std::to_string(profileImpl->GetPersistentTag()) +
                                         "\n On interval = [ -1 , 2 ]\n Length = 2\n Angle  = 0\n");
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(surface)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 2);
  EXPECT_EQ(links[1], surface->GetGeometricRep());
  EXPECT_EQ(links[2], profile);
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(kinds[2], 0);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "DirectionalSurface");
  EXPECT_EQ(std::string(names[2].CastToCharPtr()), "Contact");

  auto* back = dynamic_cast<KORDirectionalSurface*>(ReadBack(surface));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->GetProfile(), nullptr);
  EXPECT_EQ(KORImplOf<KORGeometryTOV>(back->GetProfile())->GetFirstSubscriber(), Impl(back));
  ExpectRules(back, back->GetProfile(), {-1.0, 0.3, 2.0}, KORMathTransformation(), 1e-12);
  KORCrvLimits backLimits;
  back->GetLimitsForProfileCurve(backLimits);
  double low = 0.0;
  double high = 0.0;
  backLimits.GetExtremities(low, high);
  EXPECT_EQ(low, -1.0);
  EXPECT_EQ(high, 2.0);

  // Count 2, the two tags, length, angle, low, high; any other count is refused.
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  bool patched = false;
  for (unsigned long record : layout.records)
    if (KORTOVReadU32(bytes, record) == surface->GetPersistentTag())
    {
      EXPECT_EQ(KORTOVReadU32(bytes, record + 21), 2u);
      EXPECT_EQ(KORTOVReadU32(bytes, record + 25), represented->GetPersistentTag());
      EXPECT_EQ(KORTOVReadU32(bytes, record + 29), profileImpl->GetPersistentTag());
      KORTOVPatchU32(bytes, record + 21, 1);
      patched = true;
    }
  ASSERT_TRUE(patched);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(Root(), bytes); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORDirectionalSurfaceTOVTest, ASetThatFailsKeepsTheFormerSurface)
{
  KORSurface* plane = Plane();
  KORPCurve* first = Profile(plane);
  KORCrvLimits limits(-2.5, 2.5, first->GetParamReference());
  KORDirectionalSurface* surface = Directional(first, &limits);
  const KORSurface* former = surface->GetGeometricRep();

  // A modification to another profile: the surface follows it.
  KORSurParam start;
  KORSurParam end;
  plane->CreateParam(1.0, 0.0, start);
  plane->CreateParam(1.0, 2.0, end);
  KORPCurve* second = Factory()->CreatePLine(start, end, plane);
  KORMathSetOfPointsND correspondence(2);
  Impl(surface)->Set(second, nullptr, 0.0, kDirectionalLength, correspondence, 1);
  EXPECT_EQ(surface->GetProfile(), second);
  EXPECT_NE(surface->GetGeometricRep(), former);
  EXPECT_EQ(KORImplOf<KORGeometryTOV>(first)->GetFirstSubscriber(), nullptr);
  double low = 0.0;
  double high = 0.0;
  KORCrvLimits secondLimits;
  second->GetMaxLimits(secondLimits);
  secondLimits.GetExtremities(low, high);
  ExpectRules(surface, second, {low, 0.5 * (low + high), high}, KORMathTransformation(), 1e-9 * (high - low));

  // A rule that cannot be sampled: the new data stay, and so does the surface built before.
  const KORSurface* built = surface->GetGeometricRep();
  const KORRaised raised =
    KORRaisedBy([&] { Impl(surface)->Set(first, &limits, 45.0, kDirectionalLength, correspondence, 1); });
  EXPECT_EQ(raised.id, 0x20002u);
  EXPECT_EQ(surface->GetProfile(), first);
  EXPECT_EQ(surface->GetAngle(), 45.0);
  EXPECT_EQ(surface->GetGeometricRep(), built);
}

TEST_F(KORDirectionalSurfaceTOVTest, TheSamplerDerivativesMatchItsDifferences)
{
  // On a sphere the normal turns with both parameters; a slanted profile moves both, so every term
  // of the normal's derivatives counts.
  KORSurface* sphere = Factory()->CreateSphere(KORMathAxis(), 3.0);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  KORSurParam start;
  KORSurParam end;
  sphere->CreateParam(uMin + 0.1 * (uMax - uMin), vMin + 0.3 * (vMax - vMin), start);
  sphere->CreateParam(uMin + 0.4 * (uMax - uMin), vMin + 0.7 * (vMax - vMin), end);
  KORPCurve* profile = Factory()->CreatePLine(start, end, sphere);
  double low = 0.0;
  double high = 0.0;
  KORCrvLimits profileLimits;
  profile->GetLimits(profileLimits);
  profileLimits.GetExtremities(low, high);
  const KORDirectionalSampler sampler(profile, 0.0, kDirectionalLength, low, high);
  const double h = 1e-5 * (high - low);
  for (double ratio : {0.2, 0.5, 0.8})
  {
    const double t = low + ratio * (high - low);
    double before[6];
    double after[6];
    double firstBefore[6];
    double firstAfter[6];
    double value[6];
    double first[6];
    double second[6];
    sampler.Eval(t - h, before, firstBefore);
    sampler.Eval(t + h, after, firstAfter);
    sampler.Eval(t, value, first);
    sampler.EvalSecondDeriv(t, second);
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_NEAR(first[k], (after[k] - before[k]) / (2.0 * h), 1e-6) << "t " << t << " k " << k;
      EXPECT_NEAR(second[k], (firstAfter[k] - firstBefore[k]) / (2.0 * h), 1e-6) << "t " << t << " k " << k;
    }
    // The far end is the near end moved by the length along the unit normal.
    EXPECT_NEAR(std::hypot(value[3] - value[0], value[4] - value[1], value[5] - value[2]), kDirectionalLength, 1e-13);
  }
}
