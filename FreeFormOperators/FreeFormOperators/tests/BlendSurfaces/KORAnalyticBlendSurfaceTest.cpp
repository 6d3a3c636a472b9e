#include "BlendSurfaces/KORAnaBlendTestKit.h"

#include "KORBlendSurface.h"
#include "KORCircle.h"
#include "KORPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace
{
// Two planar patches at a right angle in a tilted frame: the first lies in the frame's plane with its
// u-end border near x = 0, the second stands upright at x = 1 with its u-start border near z = 1. The
// blend spans the corner between the two borders.
struct AnaCorner
{
  KORNurbsSurface* lying = nullptr;
  KORNurbsSurface* standing = nullptr;
  KORPLine* lyingBorder = nullptr;
  KORPLine* standingBorder = nullptr;
  KORMathAxis frame;

  explicit AnaCorner(KORGeoFactory* iFactory) : frame(KitFrame())
  {
    lying = AnaPlanarForm(frame, -3.0, 0.0, 0.0, 4.0).ConvertToNurbsSurface(iFactory);
    standing = AnaPlanarForm(AnaUprightFrame(frame, 1.0, 1.0), 0.0, 3.0, 0.0, 4.0).ConvertToNurbsSurface(iFactory);
    lyingBorder = AnaIsoU(iFactory, lying, 1.0);
    standingBorder = AnaIsoU(iFactory, standing, 0.0);
  }
};

AnaBlend AnaCornerBlend(KORGeoFactory* iFactory, const AnaCorner& iCorner, long iContinuity1, long iContinuity2,
                        KORBlendTgContMode iMode = KORBlendTgContArcLength)
{
  AnaBlend blend(CreateAnalyticBlendSurface(iFactory, iCorner.lyingBorder, KORFrFLimitsOf(iCorner.lyingBorder),
                                            iCorner.standingBorder, KORFrFLimitsOf(iCorner.standingBorder), ADVANCED));
  long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
  blend->SetDefaultConfiguration(o1, o2, t1, t2);
  blend->SetTransitionContinuity(1, iContinuity1);
  blend->SetTransitionContinuity(2, iContinuity2);
  blend->SetTangencyContinuityMode(iMode);
  blend->Run();
  return blend;
}

// A border of a patch (side 1, continuity iContinuity) blended to a free curve in the proportional mode,
// whose one scale for all tangent poles makes the join exact on a curved support.
AnaBlend AnaBorderToFreeBlend(KORGeoFactory* iFactory, const KORCurve* iBorder, const KORCurve* iFree,
                              long iContinuity)
{
  AnaBlend blend(CreateAnalyticBlendSurface(iFactory, iBorder, KORFrFLimitsOf(iBorder), iFree, KORFrFLimitsOf(iFree),
                                            ADVANCED));
  long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
  blend->SetDefaultConfiguration(o1, o2, t1, t2);
  blend->SetTransitionContinuity(1, iContinuity);
  blend->SetTangencyContinuityMode(KORBlendTgContProportional);
  blend->Run();
  return blend;
}

// Along one border of the blend (iAt 0 or 1 across), at 50 points with both ends: the blend meets the
// support's border, its normal is the support's (within iNormalTolerance), it leaves the border
// outwards, and with iCurvature also the normal curvature across is the support's.
void AnaExpectJoin(const KORSurface* iBlend, double iAt, const KORSurface* iSupport, double iSupportAt,
                   double iNormalTolerance, bool iCurvature, const char* iWhat)
{
  for (long k = 0; k < 50; ++k)
  {
    const double t = k / 49.0;
    const AnaJet blend = AnaJetAt(iBlend, iAt, t);
    const AnaJet support = AnaJetAt(iSupport, iSupportAt, t);
    ASSERT_LT(blend.point.DistanceTo(support.point), 1e-12) << iWhat << " " << k;
    EXPECT_LT((blend.normal ^ support.normal).Norm(), iNormalTolerance) << iWhat << " " << k;
    // Outwards from the support: along its du at a u-end border, against it at a u-start border; the
    // blend runs away from its first border and towards its last.
    const double outwards = (iSupportAt > 0.5 ? 1.0 : -1.0) * (iAt < 0.5 ? 1.0 : -1.0);
    EXPECT_GT(outwards * (blend.du * support.du), 0.0) << iWhat << " " << k;
    if (iCurvature)
    {
      const double sign = blend.normal * support.normal > 0 ? 1.0 : -1.0;
      const double supportCurvature = AnaNormalCurvature(support.du, support.duu, support.normal);
      const double blendCurvature = sign * AnaNormalCurvature(blend.du, blend.duu, blend.normal);
      EXPECT_NEAR(blendCurvature, supportCurvature, 1e-9 * std::max(1.0, std::fabs(supportCurvature)))
        << iWhat << " " << k;
    }
  }
}

// Every point of a 20 x 20 grid of the surface is a number.
void AnaExpectFiniteGrid(const KORSurface* iSurface, const char* iWhat)
{
  for (long i = 0; i <= 20; ++i)
    for (long j = 0; j <= 20; ++j)
      ASSERT_TRUE(AnaFinite(AnaJetAt(iSurface, i / 20.0, j / 20.0).point)) << iWhat << " " << i << " " << j;
}
} // namespace

// Two free curves give the ruled patch between them, whatever the continuities: one span of degree 1
// across, its first border on the NURBS curve, its last on the circle (made a NURBS form first).
TEST(KORAnalyticBlendSurface, TwoFreeCurvesGiveTheRuledPatch)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KitFrame();
  KORNurbsCurve* wavy = KitCurve(factory, 3, 4);
  const KORMathPoint centre = frame.EvalPoint(1.0, 2.0, 4.0);
  const KORMathPlane plane(centre, frame.GetFirstDirection(), frame.GetSecondDirection() + 0.5 * frame.GetThirdDirection());
  const double radius = 3.0;
  KORCurve* arc = factory->CreateCircle(radius, plane, 0.3, 2.4);
  for (const long continuity : {0L, 2L})
  {
    AnaBlend blend(CreateAnalyticBlendSurface(factory, wavy, KORFrFLimitsOf(wavy), arc, KORFrFLimitsOf(arc), ADVANCED));
    blend->SetTransitionContinuity(1, continuity);
    blend->SetTransitionContinuity(2, continuity);
    blend->Run();
    KORNurbsSurface* surface = AnaFirstSurface(blend.get());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetKnotVectorU()->GetDegree(), 1);
    double c0 = 0, c1 = 0;
    KitLimits(wavy, c0, c1);
    KORMathVector planeNormal = plane.GetFirstDirection() ^ plane.GetSecondDirection();
    planeNormal.Normalize();
    for (long j = 0; j <= 20; ++j)
    {
      const double t = j / 20.0;
      const KORMathPoint first = AnaJetAt(surface, 0.0, t).point, last = AnaJetAt(surface, 1.0, t).point;
      EXPECT_LT(first.DistanceTo(KitPoint(wavy, c0 + t * (c1 - c0))), 1e-12) << j;
      // On the circle: in its plane, at its radius from the centre.
      const KORMathVector offset = last - centre;
      EXPECT_LT(std::fabs(offset * planeNormal), 1e-12) << j;
      EXPECT_NEAR(offset.Norm(), radius, 1e-12) << j;
      // Each iso line across is the straight segment between its border points (a rational ruling runs
      // over it at its own pace).
      KORMathVector ruling = last - first;
      const double length = ruling.Norm();
      ruling.Normalize();
      for (long i = 0; i <= 20; ++i)
      {
        const KORMathVector offset = AnaJetAt(surface, i / 20.0, t).point - first;
        const double along = offset * ruling;
        EXPECT_LT((offset - along * ruling).Norm(), 1e-12) << i << " " << j;
        EXPECT_GT(along, -1e-12) << i << " " << j;
        EXPECT_LT(along, length + 1e-12) << i << " " << j;
      }
    }
  }
}

// G1 in mode 1: in every column the tangent pole lies t x alpha from its border pole along the
// support's cross pole direction, alpha being the tangent length of an arc across the gap; and the
// normals across both borders are the planes'.
TEST(KORAnalyticBlendSurface, ArcLengthTangentPolesAndNormalsOfTheSupports)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const AnaCorner corner(factory);
  for (const double tension : {1.0, 2.0})
  {
    AnaBlend blend(CreateAnalyticBlendSurface(factory, corner.lyingBorder, KORFrFLimitsOf(corner.lyingBorder),
                                              corner.standingBorder, KORFrFLimitsOf(corner.standingBorder), ADVANCED));
    long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
    blend->SetDefaultConfiguration(o1, o2, t1, t2);
    EXPECT_EQ(o2, 1);
    blend->SetTangencyParameter(1, tension);
    blend->SetTangencyParameter(2, tension);
    blend->Run();
    KORNurbsSurface* surface = AnaFirstSurface(blend.get());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->GetKnotVectorU()->GetDegree(), 3);
    const long nu1 = corner.lying->GetKnotVectorU()->GetNumberOfControlPoints();
    const long columns = corner.lying->GetKnotVectorV()->GetNumberOfControlPoints();
    ASSERT_EQ(surface->GetKnotVectorV()->GetNumberOfControlPoints(), columns);
    for (long j = 1; j <= columns; ++j)
    {
      KORMathPoint p0, p1, q0, q1;
      corner.lying->GetOneControlPoint(nu1, j, p0);
      corner.lying->GetOneControlPoint(nu1 - 1, j, p1);
      corner.standing->GetOneControlPoint(1, j, q0);
      corner.standing->GetOneControlPoint(2, j, q1);
      KORMathVector chord = q0 - p0, leave1 = p0 - p1, arrive2 = q1 - q0;
      const double gap = chord.Norm();
      chord.Normalize();
      leave1.Normalize();
      arrive2.Normalize();
      const double angle1 = std::acos(std::clamp(leave1 * chord, 0.0, 1.0));
      const double angle2 = std::acos(std::clamp(arrive2 * chord, 0.0, 1.0));
      const double alpha = 2.0 * gap / (3.0 * (1.0 + std::cos(0.5 * (angle1 + angle2))));
      KORMathPoint b0, b1, b2, b3;
      surface->GetOneControlPoint(1, j, b0);
      surface->GetOneControlPoint(2, j, b1);
      surface->GetOneControlPoint(3, j, b2);
      surface->GetOneControlPoint(4, j, b3);
      EXPECT_LT(b0.DistanceTo(p0), 1e-12) << j;
      EXPECT_LT(b3.DistanceTo(q0), 1e-12) << j;
      EXPECT_LT(b1.DistanceTo(p0 + (tension * alpha) * leave1), 1e-12) << tension << " " << j;
      EXPECT_LT(b2.DistanceTo(q0 - (tension * alpha) * arrive2), 1e-12) << tension << " " << j;
    }
    AnaExpectJoin(surface, 0.0, corner.lying, 1.0, 1e-12, false, "lying");
    AnaExpectJoin(surface, 1.0, corner.standing, 0.0, 1e-12, false, "standing");
    AnaExpectFiniteGrid(surface, "corner");
  }
}

// The continuities asked for on each side, on planes (exact normals, zero normal curvature across)
// and, in the proportional mode, on a wavy support joined to a free curve.
TEST(KORAnalyticBlendSurface, BordersJoinTheSupportsWithTheContinuityAsked)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const AnaCorner corner(factory);
  struct Case
  {
    const char* what;
    long c1, c2;
    KORBlendTgContMode mode;
  };
  const Case cases[] = {
    {"G1 G1 proportional", 1, 1, KORBlendTgContProportional},
    {"G2 G2", 2, 2, KORBlendTgContArcLength},
    {"G2 G1", 2, 1, KORBlendTgContArcLength},
    {"G0 G2", 0, 2, KORBlendTgContArcLength},
  };
  for (const Case& c : cases)
  {
    AnaBlend blend = AnaCornerBlend(factory, corner, c.c1, c.c2, c.mode);
    KORNurbsSurface* surface = AnaFirstSurface(blend.get());
    ASSERT_NE(surface, nullptr) << c.what;
    EXPECT_EQ(surface->GetKnotVectorU()->GetDegree(), c.c1 + c.c2 + 1) << c.what;
    if (c.c1 > 0)
      AnaExpectJoin(surface, 0.0, corner.lying, 1.0, 1e-12, c.c1 == 2, c.what);
    if (c.c2 > 0)
      AnaExpectJoin(surface, 1.0, corner.standing, 0.0, 1e-12, c.c2 == 2, c.what);
    AnaExpectFiniteGrid(surface, c.what);
  }

  // A free curve above a wavy patch: the patch side joins in tangency (and curvature) wherever the
  // support bends.
  const KORMathAxis frame = KitFrame();
  KORNurbsSurface* wavy = PowerWavySurface(factory, 3, 3, 3, 4, 0.4);
  KORPLine* border = AnaIsoU(factory, wavy, 1.0);
  std::vector<KORMathPoint> poles;
  for (long k = 0; k < 6; ++k)
    poles.push_back(frame.EvalPoint(8.5 + 0.3 * std::sin(double(k)), -1.0 + 1.0 * k, 1.5 + 0.2 * k));
  KORCurve* free = container.Nurbs(3, poles);
  for (const long continuity : {1L, 2L})
  {
    AnaBlend blend = AnaBorderToFreeBlend(factory, border, free, continuity);
    KORNurbsSurface* surface = AnaFirstSurface(blend.get());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetKnotVectorU()->GetDegree(), continuity + 1);
    AnaExpectJoin(surface, 0.0, wavy, 1.0, 1e-9, continuity == 2, "wavy");
    AnaExpectFiniteGrid(surface, "wavy");
  }
}

// A circle arc joined to a wavy patch: the blend keeps the arc's weights on its border, which then lies
// on the circle, while the patch side still joins in tangency (and curvature) as with a polynomial curve.
TEST(KORAnalyticBlendSurface, RationalFreeCurveKeepsItsBorderOnTheCurve)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KitFrame();
  KORNurbsSurface* wavy = PowerWavySurface(factory, 3, 3, 3, 4, 0.4);
  KORPLine* border = AnaIsoU(factory, wavy, 1.0);
  const KORMathPoint centre = frame.EvalPoint(8.5, 1.5, 2.0);
  const KORMathPlane plane(centre, frame.GetThirdDirection() + 0.3 * frame.GetFirstDirection(),
                           frame.GetSecondDirection());
  KORMathVector planeNormal = plane.GetFirstDirection() ^ plane.GetSecondDirection();
  planeNormal.Normalize();
  const double radius = 3.0;
  KORCurve* arc = factory->CreateCircle(radius, plane, -0.9, 0.9);
  for (const long continuity : {1L, 2L})
  {
    AnaBlend blend = AnaBorderToFreeBlend(factory, border, arc, continuity);
    KORNurbsSurface* surface = AnaFirstSurface(blend.get());
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->IsRational());
    for (long k = 0; k < 50; ++k)
    {
      const KORMathVector offset = AnaJetAt(surface, 1.0, k / 49.0).point - centre;
      EXPECT_LT(std::fabs(offset * planeNormal), 1e-12) << continuity << " " << k;
      EXPECT_NEAR(offset.Norm(), radius, 1e-12) << continuity << " " << k;
    }
    AnaExpectJoin(surface, 0.0, wavy, 1.0, 1e-9, continuity == 2, "rational free curve");
    AnaExpectFiniteGrid(surface, "rational free curve");
  }
}

// A second run with other options rewrites the same surface, whose knot range along the curves stays
// that of the first run; with trimming the supports come trimmed along the curves.
TEST(KORAnalyticBlendSurface, RunAgainRewritesTheSameSurface)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const AnaCorner corner(factory);
  AnaBlend blend = AnaCornerBlend(factory, corner, 1, 1);
  KORNurbsSurface* surface = AnaFirstSurface(blend.get());
  ASSERT_NE(surface, nullptr);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(surface, u0, v0, u1, v1);
  const KORMathPoint middle = AnaJetAt(surface, 0.5, 0.5).point;
  blend->SetTangencyParameter(1, 2.0);
  blend->SetTransitionContinuity(2, 2);
  blend->SetSupportTrimmingMode(1);
  blend->SetSupportTrimmingMode(5);
  blend->Run();
  EXPECT_EQ(blend->GetNumberOfBlends(), 1);
  EXPECT_EQ(AnaFirstSurface(blend.get()), surface);
  EXPECT_FALSE(blend->NextBlend());
  EXPECT_EQ(surface->GetKnotVectorU()->GetDegree(), 4);
  double a0 = 0, b0 = 0, a1 = 0, b1 = 0;
  PowerDomain(surface, a0, b0, a1, b1);
  EXPECT_NEAR(b0, v0, 1e-12);
  EXPECT_NEAR(b1, v1, 1e-12);
  EXPECT_GT(AnaJetAt(surface, 0.5, 0.5).point.DistanceTo(middle), 1e-3);
  AnaExpectJoin(surface, 1.0, corner.standing, 0.0, 1e-12, true, "second run");
  // The blend leaves both supports outwards: each keeps its whole side, bounded by its curve.
  AnaFirstSurface(blend.get());
  const KORNurbsSurface* trimmed[2] = {blend->GetFirstTrimmedSurface(), blend->GetSecondTrimmedSurface()};
  ASSERT_NE(trimmed[0], nullptr);
  ASSERT_NE(trimmed[1], nullptr);
  for (long k = 0; k < 50; ++k)
  {
    const double t = k / 49.0;
    EXPECT_LT(AnaJetAt(trimmed[0], 1.0, t).point.DistanceTo(AnaJetAt(corner.lying, 1.0, t).point), 1e-12);
    EXPECT_LT(AnaJetAt(trimmed[0], 0.0, t).point.DistanceTo(AnaJetAt(corner.lying, 0.0, t).point), 1e-12);
    EXPECT_LT(AnaJetAt(trimmed[1], 0.0, t).point.DistanceTo(AnaJetAt(corner.standing, 0.0, t).point), 1e-12);
  }
}

// Blends and bands outlive the operator, and a saved and reloaded container gives them back.
TEST(KORAnalyticBlendSurface, SurfacesSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const AnaCorner corner(factory);
  KORNurbsSurface* blendSurface = nullptr;
  KORNurbsSurface* bandSurface = nullptr;
  {
    AnaBlend blend = AnaCornerBlend(factory, corner, 2, 1);
    blendSurface = AnaFirstSurface(blend.get());
    AnaBlend band(CreateAnalyticBlendSurface(factory, corner.lyingBorder, KORFrFLimitsOf(corner.lyingBorder), nullptr,
                                             KORCrvLimits(), BASIC));
    bandSurface = AnaFirstSurface(band.get());
  }
  ASSERT_NE(blendSurface, nullptr);
  ASSERT_NE(bandSurface, nullptr);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (const KORNurbsSurface* surface : {blendSurface, bandSurface})
  {
    const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
        EXPECT_LT(AnaJetAt(back, i / 20.0, j / 20.0).point.DistanceTo(AnaJetAt(surface, i / 20.0, j / 20.0).point),
                  1e-12);
  }
  KORCloseTOVContainer(reloaded);
}

// Bad input raises the operator's error, names what is wrong and builds nothing; degenerate input
// answers with numbers.
TEST(KORAnalyticBlendSurface, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const AnaCorner corner(factory);
  KORCurve* free = KitCurve(factory, 3, 3);
  const KORMathAxis frame = KitFrame();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()));
  KORCurve* onPlane = KitPNurbs(factory, plane, 3, 2);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(corner.lying, u0, v0, u1, v1);
  KORPLine* diagonal = factory->CreatePLine(corner.lying->CreateParam(u0, v0), corner.lying->CreateParam(u1, v1),
                                            corner.lying);
  KORPLine* lying = corner.lyingBorder;
  KORPLine* standing = corner.standingBorder;
  const KORCrvLimits none;
  auto runOf = [&](const KORCurve* iFirst, const KORCurve* iSecond, long iContinuity) {
    return [=]() {
      AnaBlend blend(CreateAnalyticBlendSurface(factory, iFirst, KORFrFLimitsOf(iFirst), iSecond,
                                                iSecond ? KORFrFLimitsOf(iSecond) : none, ADVANCED));
      blend->SetTransitionContinuity(1, iContinuity);
      blend->Run();
    };
  };
  struct Case
  {
    const char* what;
    std::function<void()> call;
    const char* diagnostic;
  };
  const Case cases[] = {
    {"no factory", [&] { CreateAnalyticBlendSurface(nullptr, lying, KORFrFLimitsOf(lying), standing, none, BASIC); },
     "131075 | KORAnalyticBlendSurface | KORGeoFactory"},
    {"no first curve", [&] { CreateAnalyticBlendSurface(factory, nullptr, none, standing, none, BASIC); },
     "131075 | KORAnalyticBlendSurface | KORCurve"},
    {"one free curve", [&] { CreateAnalyticBlendSurface(factory, free, KORFrFLimitsOf(free), nullptr, none, BASIC); },
     "131075 | KORAnalyticBlendSurface | KORCurve"},
    {"curve on a plane that is no line", runOf(onPlane, free, 1),
     "131076 | KORCurve | KORNurbsSurface | KORAnalyticBlendSurface"},
    {"not an iso line", runOf(diagonal, standing, 1), "131084"},
    {"free curve then not an iso line", runOf(free, diagonal, 1), "131084"},
    {"surface read before a run",
     [&] {
       AnaBlend blend(CreateAnalyticBlendSurface(factory, lying, KORFrFLimitsOf(lying), standing,
                                                 KORFrFLimitsOf(standing), ADVANCED));
       blend->BeginningBlend();
       EXPECT_FALSE(blend->NextBlend());
       blend->GetSurface();
     },
     "131073 | Surface | GetSurface"},
    {"band from no iso line", runOf(diagonal, nullptr, 1),
     "131075 | Isoparametric expected for Analytic Extrapolation"},
    {"band of order 0", runOf(lying, nullptr, 0), "131075"},
    // Coincident curves bound no gap: a blend of no width is refused.
    {"coincident borders", runOf(lying, lying, 1), "131080 | KORCurve"},
    {"coincident free curves", runOf(free, free, 0), "131080 | KORCurve"},
  };
  for (const Case& c : cases)
  {
    const std::string got = AnaDiagnostic(c.call);
    EXPECT_EQ(got.substr(0, std::string(c.diagnostic).size()), c.diagnostic) << c.what << ": " << got;
  }

}
