#include "BlendCurves/KORBlendTestSupport.h"
#include "KORBlendCurve.h"
#include "KORBlendCurveResult.h"
#include "KORKnotVector.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVMode.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
constexpr double kBlendPi = std::numbers::pi;

struct BlendDeleter
{
  void operator()(KORBlendCurve* iOperator) const { Remove(iOperator); }
};
using BlendPtr = std::unique_ptr<KORBlendCurve, BlendDeleter>;

// A frame tilted against every axis, off the origin.
const KORMathPoint kBlendOrigin(3.0, -2.0, 5.0);
const KORMathVector kBlendX(2.0 / 3.0, 1.0 / 3.0, 2.0 / 3.0);
const KORMathVector kBlendY(-1.0 / std::sqrt(5.0), 2.0 / std::sqrt(5.0), 0.0);
const KORMathVector kBlendZ = kBlendX ^ kBlendY;

KORCurve* BlendCircle(KORGeoFactory* iFactory, const KORMathPoint& iCentre, const KORMathVector& iFirst,
                      const KORMathVector& iSecond, double iRadius, double iStart, double iEnd)
{
  return iFactory->CreateCircle(iRadius, KORMathPlane(iCentre, iFirst, iSecond), iStart, iEnd);
}

KORCrvParam BlendParamAt(const KORCurve* iCurve, double iValue)
{
  KORCrvParam param;
  iCurve->CreateParam(iValue, param);
  return param;
}

// Start and end parameters of the blend curve.
double BlendStart(const KORCurve& iCurve) { return iCurve.GetStartLimit().GetParam(); }
double BlendEnd(const KORCurve& iCurve) { return iCurve.GetEndLimit().GetParam(); }

// Runs a blend of two circles with the given continuities and orientations.
BlendPtr BlendRun(KORGeoFactory* iFactory, const KORCurve* iFirst, double iParam1, long iOrientation1,
                  const KORCurve* iSecond, double iParam2, long iOrientation2, long iContinuity1, long iContinuity2)
{
  BlendPtr blend(CreateBlendCurve(iFactory, iFirst, BlendParamAt(iFirst, iParam1), iSecond,
                                  BlendParamAt(iSecond, iParam2), ADVANCED));
  blend->SetTransitionContinuity(1, iContinuity1);
  blend->SetTransitionContinuity(2, iContinuity2);
  blend->SetTransitionOrientation(1, iOrientation1);
  blend->SetTransitionOrientation(2, iOrientation2);
  blend->Run();
  return blend;
}

KORNurbsCurve* BlendFirstCurve(KORBlendCurve& iBlend)
{
  iBlend.BeginningBlend();
  EXPECT_TRUE(iBlend.NextBlend());
  return iBlend.GetCurve();
}

// Checks the blend's end on one side against a circle: same point, tangent parallel to the side's
// direction (oriented into the blend), and for G2 the same curvature vector.
void BlendExpectEnd(const KORCurve& iBlend, bool iAtStart, const KORCurve& iCircle, double iParam, long iOrientation,
                    long iContinuity, const KORMathPoint& iCentre, double iRadius)
{
  const KORCrvOpJet end = KORCrvOpJetAt(iBlend, iAtStart ? BlendStart(iBlend) : BlendEnd(iBlend));
  const KORCrvOpJet circle = KORCrvOpJetAt(iCircle, iParam);
  EXPECT_LT(end.point.DistanceTo(circle.point), 1e-12);
  if (iContinuity >= 1)
  {
    // The blend leaves side 1 along the oriented tangent and reaches side 2 against it.
    const double sign = (iAtStart ? 1.0 : -1.0) * static_cast<double>(iOrientation);
    EXPECT_LT(KORCrvOpAngle(end.d1, sign * circle.d1), 1e-10);
  }
  if (iContinuity == 2)
  {
    const KORMathVector expected = (1.0 / (iRadius * iRadius)) * (iCentre - circle.point);
    EXPECT_LT((end.Curvature() - expected).Norm(), 1e-9 / iRadius);
    EXPECT_NEAR(end.Curvature().Norm() * iRadius, 1.0, 1e-9);
  }
}
} // namespace

// Degrees 1, 3, 5, 3; a mirror-symmetric pair of circles gives a mirror-symmetric blend, sampled densely.
TEST(KORBlendCurve, ContinuitiesGiveDegreesAndMirrorSymmetricBlends)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint centreA = kBlendOrigin - 4.0 * kBlendX;
  const KORMathPoint centreB = kBlendOrigin + 4.0 * kBlendX;
  KORCurve* a = BlendCircle(factory, centreA, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  KORCurve* b = BlendCircle(factory, centreB, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  struct Case
  {
    long c1, c2, degree;
    bool symmetric;
  };
  const Case cases[] = {{0, 0, 1, true}, {1, 1, 3, true}, {2, 2, 5, true}, {2, 0, 3, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.c1 << "," << c.c2);
    BlendPtr blend = BlendRun(factory, a, kBlendPi, -1, b, kBlendPi, 1, c.c1, c.c2);
    EXPECT_EQ(blend->GetNumberOfBlends(), 1);
    KORNurbsCurve* curve = BlendFirstCurve(*blend);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetKnotVector()->GetDegree(), c.degree);
    EXPECT_EQ(curve->GetKnotVector()->GetNumberOfControlPoints(), c.c1 + c.c2 + 2);
    EXPECT_EQ(curve->IsRational(), 0);
    BlendExpectEnd(*curve, true, *a, kBlendPi, -1, c.c1, centreA, 2.0);
    BlendExpectEnd(*curve, false, *b, kBlendPi, 1, c.c2, centreB, 2.0);
    const double start = BlendStart(*curve), end = BlendEnd(*curve);
    const KORMathPoint p1 = centreA + 2.0 * kBlendY;
    const KORMathPoint p2 = centreB + 2.0 * kBlendY;
    for (int i = 0; i <= 240; ++i)
    {
      const double t = start + (end - start) * i / 240.0;
      const KORMathPoint p = KORPointAt(*curve, t);
      // In the circles' plane, between the two blend points along the mirror axis.
      EXPECT_LT(std::fabs((p - kBlendOrigin) * kBlendZ), 1e-12);
      EXPECT_GE((p - p1) * kBlendX, -1e-12);
      EXPECT_GE((p2 - p) * kBlendX, -1e-12);
      if (c.c1 == 0 && c.c2 == 0)
      {
        EXPECT_LT(((p - p1) ^ (p2 - p1)).Norm(), 1e-12);
      }
      if (c.symmetric)
      {
        const KORMathPoint q = KORPointAt(*curve, start + end - t);
        const KORMathPoint mirrored = q - (2.0 * ((q - kBlendOrigin) * kBlendX)) * kBlendX;
        EXPECT_LT(p.DistanceTo(mirrored), 1e-12) << t;
      }
    }
  }
}

// Two circles of radii 2 and 3 in different tilted planes: G1 ends are parallel to the circles' tangents,
// G2 ends have their curvature 1/R and its direction, both orientations.
TEST(KORBlendCurve, EndsMatchTangentAndCurvatureOfCircles)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint centreA = kBlendOrigin;
  const KORMathVector tiltedY = std::cos(0.7) * kBlendY + std::sin(0.7) * kBlendZ;
  const KORMathVector tiltedZ = kBlendX ^ tiltedY;
  const KORMathPoint centreB = kBlendOrigin + 9.0 * kBlendX + 1.5 * kBlendZ;
  KORCurve* a = BlendCircle(factory, centreA, kBlendX, kBlendY, 2.0, 0.2, 2.5);
  KORCurve* b = BlendCircle(factory, centreB, tiltedY, tiltedZ, 3.0, 0.3, 4.0);
  // Circle parameters are arc lengths from the first direction.
  const double params1[] = {2.0 * 0.4, 2.0 * 1.9};
  const double params2[] = {3.0 * 1.1, 3.0 * 3.2};
  for (long orientation : {1L, -1L})
  {
    for (int k = 0; k < 2; ++k)
    {
      for (long continuity : {1L, 2L})
      {
        SCOPED_TRACE(testing::Message() << orientation << " " << k << " " << continuity);
        BlendPtr blend = BlendRun(factory, a, params1[k], orientation, b, params2[k], -orientation, continuity,
                                  continuity);
        KORNurbsCurve* curve = BlendFirstCurve(*blend);
        BlendExpectEnd(*curve, true, *a, params1[k], orientation, continuity, centreA, 2.0);
        BlendExpectEnd(*curve, false, *b, params2[k], -orientation, continuity, centreB, 3.0);
      }
    }
  }
}

// Trimmed curves keep the side the blend continues; an empty kept range gives none; a NURBS side is cut
// without changing its shape.
TEST(KORBlendCurve, TrimmedCurvesKeepTheContinuedSides)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint centre = kBlendOrigin;
  KORCurve* circle = BlendCircle(factory, centre, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < 7; ++i)
    poles.push_back(kBlendOrigin + (6.0 + i) * kBlendX + std::sin(1.3 * i) * kBlendY + 0.2 * i * i * kBlendZ);
  KORCurve* nurbs = container.Nurbs(3, poles);
  const double low = BlendStart(*nurbs), high = BlendEnd(*nurbs);
  const double cut = low + 0.4 * (high - low);

  BlendPtr blend(CreateBlendCurve(factory, circle, BlendParamAt(circle, kBlendPi), nurbs,
                                  BlendParamAt(nurbs, cut), ADVANCED));
  blend->SetTransitionOrientation(1, -1);
  blend->SetSupportTrimmingMode(1);
  blend->SetSupportTrimmingMode(7); // ignored
  blend->Run();
  blend->BeginningBlend();
  ASSERT_TRUE(blend->NextBlend());
  KORNurbsCurve* first = blend->GetFirstTrimmedCurve();
  KORNurbsCurve* second = blend->GetSecondTrimmedCurve();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Orientation -1 on side 1 keeps [blend parameter, end] of the circle.
  EXPECT_LT(KORPointAt(*first, BlendStart(*first)).DistanceTo(centre + 2.0 * kBlendY), 1e-12);
  EXPECT_LT(KORPointAt(*first, BlendEnd(*first)).DistanceTo(centre - 2.0 * kBlendX), 1e-12);
  for (int i = 0; i <= 200; ++i)
  {
    const double t = BlendStart(*first) + (BlendEnd(*first) - BlendStart(*first)) * i / 200.0;
    const KORMathPoint p = KORPointAt(*first, t);
    EXPECT_NEAR(p.DistanceTo(centre), 2.0, 1e-12);
    EXPECT_LT(std::fabs((p - centre) * kBlendZ), 1e-12);
    EXPECT_LE((p - centre) * kBlendX, 1e-12);
  }
  // Orientation +1 on side 2 keeps [start, blend parameter] of the NURBS curve, unchanged in shape.
  EXPECT_NEAR(BlendStart(*second), low, 1e-12);
  EXPECT_NEAR(BlendEnd(*second), cut, 1e-12);
  for (int i = 0; i <= 200; ++i)
  {
    const double t = low + (cut - low) * i / 200.0;
    EXPECT_LT(KORPointAt(*second, t).DistanceTo(KORPointAt(*nurbs, t)), 1e-12);
  }
  EXPECT_FALSE(blend->NextBlend());

  // A blend leaving the circle's start forwards keeps nothing on that side.
  BlendPtr empty(CreateBlendCurve(factory, circle, circle->GetStartLimit(), nurbs, BlendParamAt(nurbs, cut), ADVANCED));
  empty->SetSupportTrimmingMode(1);
  empty->Run();
  empty->BeginningBlend();
  ASSERT_TRUE(empty->NextBlend());
  EXPECT_EQ(empty->GetFirstTrimmedCurve(), nullptr);
  EXPECT_NE(empty->GetSecondTrimmedCurve(), nullptr);
}

// Default configuration leaves each curve on its shorter side.
TEST(KORBlendCurve, DefaultConfigurationLeavesOnTheShorterSide)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* a = BlendCircle(factory, kBlendOrigin, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  KORCurve* b = BlendCircle(factory, kBlendOrigin + 8.0 * kBlendX, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  BlendPtr blend(CreateBlendCurve(factory, a, BlendParamAt(a, 5.0), b, BlendParamAt(b, 1.0), ADVANCED));
  long o1 = 0, o2 = 0;
  blend->SetDefaultConfiguration(o1, o2);
  EXPECT_EQ(o1, 1);
  EXPECT_EQ(o2, -1);
}

// Running again refills the same curves (same tags); the results survive save and load.
TEST(KORBlendCurve, RunAgainKeepsTheCurvesAndResultsSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* a = BlendCircle(factory, kBlendOrigin, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  KORCurve* b = BlendCircle(factory, kBlendOrigin + 8.0 * kBlendX, kBlendY, kBlendZ, 3.0, 0.0, kBlendPi);
  BlendPtr blend(CreateBlendCurve(factory, a, BlendParamAt(a, 2.0), b, BlendParamAt(b, 6.0), BASIC));
  blend->SetSupportTrimmingMode(1);
  blend->Run();
  blend->BeginningBlend();
  ASSERT_TRUE(blend->NextBlend());
  KORNurbsCurve* curve = blend->GetCurve();
  KORNurbsCurve* first = blend->GetFirstTrimmedCurve();
  const unsigned long tag = curve->GetPersistentTag();
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 3);
  blend->SetTransitionContinuity(1, 2);
  blend->SetTransitionContinuity(2, 2);
  blend->Run();
  blend->BeginningBlend();
  ASSERT_TRUE(blend->NextBlend());
  EXPECT_EQ(blend->GetCurve(), curve);
  EXPECT_EQ(blend->GetFirstTrimmedCurve(), first);
  EXPECT_EQ(curve->GetPersistentTag(), tag);
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 5);
  BlendExpectEnd(*curve, true, *a, 2.0, 1, 2, kBlendOrigin, 2.0);

  std::vector<KORNurbsCurve*> written = {curve, first, blend->GetSecondTrimmedCurve()};
  for (KORNurbsCurve* c : written)
    c->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (KORNurbsCurve* c : written)
  {
    const auto* read = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(c->GetPersistentTag()));
    ASSERT_NE(read, nullptr);
    for (int i = 0; i <= 200; ++i)
    {
      const double t = BlendStart(*c) + (BlendEnd(*c) - BlendStart(*c)) * i / 200.0;
      EXPECT_EQ(KORPointAt(*c, t), KORPointAt(*read, t));
    }
  }
  KORCloseTOVContainer(reloaded);
}

// Results are read only through a current result; the iteration ends after the one blend.
TEST(KORBlendCurve, GettersNeedACurrentResult)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* a = BlendCircle(factory, kBlendOrigin, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  KORCurve* b = BlendCircle(factory, kBlendOrigin + 8.0 * kBlendX, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  BlendPtr blend(CreateBlendCurve(factory, a, BlendParamAt(a, 1.0), b, BlendParamAt(b, 2.0), ADVANCED));
  EXPECT_EQ(blend->GetNumberOfBlends(), 0);
  EXPECT_FALSE(blend->NextBlend());
  const KORCrvOpRaised early = KORCrvOpRaise([&] { blend->GetCurve(); });
  EXPECT_EQ(early.id, 0x20001u);
  EXPECT_EQ(early.first, "Curve");
  EXPECT_EQ(early.second, "GetCurve");
  blend->Run();
  EXPECT_EQ(KORCrvOpRaise([&] { blend->GetSecondTrimmedCurve(); }).second, "GetSecondTrimmedCurve");
  blend->BeginningBlend();
  ASSERT_TRUE(blend->NextBlend());
  EXPECT_NE(blend->GetCurve(), nullptr);
  EXPECT_EQ(blend->GetFirstTrimmedCurve(), nullptr);
  EXPECT_FALSE(blend->NextBlend());
  KORBlendCurve* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// Null inputs raise 0x20003 with the creator's name and the missing type, at creation (BASIC) or at Run
// (ADVANCED, where the curves may come later); bad values raise 0x20008 before anything is made.
TEST(KORBlendCurve, BadInputRaisesBeforeAnythingIsMade)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* a = BlendCircle(factory, kBlendOrigin, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  KORCurve* b = BlendCircle(factory, kBlendOrigin + 8.0 * kBlendX, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  const KORCrvParam pa = BlendParamAt(a, 1.0), pb = BlendParamAt(b, 2.0);
  struct NullCase
  {
    KORGeoFactory* factory;
    const KORCurve* first;
    const KORCurve* second;
    const char* missing;
  };
  const NullCase nulls[] = {{factory, nullptr, b, "KORCurve"},
                            {factory, a, nullptr, "KORCurve"},
                            {nullptr, a, b, "KORGeoFactory"},
                            {nullptr, nullptr, b, "KORCurve"}};
  for (const NullCase& c : nulls)
  {
    SCOPED_TRACE(c.missing);
    const KORCrvOpRaised basic = KORCrvOpRaise([&] { CreateBlendCurve(c.factory, c.first, pa, c.second, pb, BASIC); });
    EXPECT_EQ(basic.id, 0x20003u);
    EXPECT_EQ(basic.first, "KORBlendCurve");
    EXPECT_EQ(basic.second, c.missing);
    BlendPtr advanced(CreateBlendCurve(c.factory, c.first, pa, c.second, pb, ADVANCED));
    const KORCrvOpRaised late = KORCrvOpRaise([&] { advanced->Run(); });
    EXPECT_EQ(late.id, 0x20003u);
    EXPECT_EQ(late.first, "KORBlendCurve");
    EXPECT_EQ(late.second, c.missing);
    EXPECT_EQ(advanced->GetNumberOfBlends(), 0);
  }
  // A curve set after an ADVANCED creation is used.
  BlendPtr later(CreateBlendCurve(factory, nullptr, pa, nullptr, pb, ADVANCED));
  later->SetCurve(1, a);
  later->SetCurve(2, b);
  later->SetCurve(3, nullptr); // ignored
  later->Run();
  EXPECT_EQ(later->GetNumberOfBlends(), 1);

  // A NURBS curve whose first two poles coincide has no tangent at its start.
  KORCurve* flat = container.Nurbs(3, {kBlendOrigin + 9.0 * kBlendX, kBlendOrigin + 9.0 * kBlendX,
                                       kBlendOrigin + 10.0 * kBlendX + kBlendY, kBlendOrigin + 11.0 * kBlendX});
  KORCurve* touching = BlendCircle(factory, kBlendOrigin + 4.0 * kBlendX, kBlendX, kBlendY, 2.0, 0.0, kBlendPi);
  struct ValueCase
  {
    const char* name;
    const KORCurve* second;
    KORCrvParam param2;
    long continuity;
    double tangency;
  };
  const ValueCase values[] = {
    {"NaN parameter", b, KORCrvParam(std::nan(""), b->GetParamReference()), 1, 1.0},
    {"continuity 3", b, pb, 3, 1.0},
    {"continuity -1", b, pb, -1, 1.0},
    {"NaN tangency", b, pb, 1, std::nan("")},
    {"no tangent", flat, flat->GetStartLimit(), 1, 1.0},
    {"same point", touching, BlendParamAt(touching, 2.0 * kBlendPi), 1, 1.0},
  };
  for (const ValueCase& c : values)
  {
    SCOPED_TRACE(c.name);
    BlendPtr blend(CreateBlendCurve(factory, a, BlendParamAt(a, 0.0), c.second, c.param2, ADVANCED));
    blend->SetTransitionContinuity(2, c.continuity);
    blend->SetTangencyParameter(2, c.tangency);
    const unsigned long before = KORCrvOpNextTag(factory);
    EXPECT_EQ(KORCrvOpRaise([&] { blend->Run(); }).id, 0x20008u);
    EXPECT_EQ(KORCrvOpNextTag(factory), before + 1);
    EXPECT_EQ(blend->GetNumberOfBlends(), 0);
  }
  // Without tangency at that side, the flat start is a sound blend point.
  BlendPtr positional(CreateBlendCurve(factory, a, pa, flat, flat->GetStartLimit(), ADVANCED));
  positional->SetTransitionContinuity(2, 0);
  positional->Run();
  EXPECT_EQ(positional->GetNumberOfBlends(), 1);
}

// Results chain through Add and are destroyed with everything after them; copies share the curves.
TEST(KORBlendCurve, ResultChainAddAndDestroy)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto* curve = dynamic_cast<KORNurbsCurve*>(container.Nurbs(1, {kBlendOrigin, kBlendOrigin + kBlendX}));
  ASSERT_NE(curve, nullptr);
  auto* last = new KORBlendCurveResult(curve, curve);
  auto* middle = new KORBlendCurveResult(curve);
  KORBlendCurveResult* head = new KORBlendCurveResult(nullptr, curve, nullptr);
  EXPECT_EQ(last->Add(middle), middle);
  EXPECT_EQ(middle->GetNext(), last);
  EXPECT_EQ(middle->Add(head), head);
  EXPECT_EQ(head->GetNext(), middle);
  EXPECT_EQ(last->GetSecondTrimmedCurve(), curve);
  EXPECT_EQ(last->GetFirstTrimmedCurve(), nullptr);
  EXPECT_EQ(head->GetFirstTrimmedCurve(), curve);
  const KORBlendCurveResult copy(*last);
  EXPECT_EQ(copy.GetCurve(), curve);
  EXPECT_EQ(copy.GetNext(), nullptr);
  Destroy(head);
  Destroy(nullptr);
  EXPECT_NE(factory->FindObjectFromTag(curve->GetPersistentTag()), nullptr);
}
