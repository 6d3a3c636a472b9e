#include "BlendSurfaces/KORAnaBlendTestKit.h"

#include "KORAnalyticExtrapolNurbsSurface.h"
#include "KORPlane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct ExtraCase
{
  const char* what;
  bool constantU;  // the line keeps u (else v) constant
  double at;       // its relative place across
  bool reversed;   // it runs against the other parameter
  long transition; // SetTransitionOrientation(1, .)
  long order;
  long towards; // +1 when the band must lie towards increasing u (v), -1 towards decreasing
};

// The relative position on the surface of the line's point at relative position iS along it.
void ExtraLinePlace(const ExtraCase& iCase, double iS, double& oS, double& oT)
{
  const double along = iCase.reversed ? 1.0 - iS : iS;
  oS = iCase.constantU ? iCase.at : along;
  oT = iCase.constantU ? along : iCase.at;
}
} // namespace

// A band leaves the line on the side the orientation and the line's direction give: it starts on the
// line running with it, is one unit wide, has the order's degree across, the surface's normals along
// the line (and its normal curvature across at order 2), at 50 points with both ends; its 20 x 20 grid
// holds numbers only.
TEST(KORAnalyticExtrapolSurface, BandContinuesTheSurfaceBeyondTheLine)
{
  const ExtraCase cases[] = {
    {"u end, G1", true, 1.0, false, 1, 1, 1},
    {"u end, G2", true, 1.0, false, 1, 2, 1},
    {"u start, reversed, G2", true, 0.0, true, 1, 2, -1},
    {"u start, orientation -1, G1", true, 0.0, false, -1, 1, -1},
    {"v end, orientation -1, G2", false, 1.0, false, -1, 2, 1},
    {"v start, reversed, orientation -1, G1", false, 0.0, true, -1, 1, -1},
  };
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = PowerWavySurface(factory, 3, 3, 3, 4, 0.6);
  for (const ExtraCase& c : cases)
  {
    KORPLine* line = c.constantU ? AnaIsoU(factory, surface, c.at, c.reversed) : AnaIsoV(factory, surface, c.at, c.reversed);
    AnaBlend band(CreateAnalyticBlendSurface(factory, line, KORFrFLimitsOf(line), nullptr, KORCrvLimits(), ADVANCED));
    band->SetTransitionOrientation(1, c.transition);
    band->SetTransitionContinuity(1, c.order);
    band->Run();
    EXPECT_EQ(band->GetNumberOfBlends(), 0) << c.what;
    KORNurbsSurface* result = AnaFirstSurface(band.get());
    ASSERT_NE(result, nullptr) << c.what;
    EXPECT_FALSE(band->NextBlend()) << c.what;
    EXPECT_EQ(result->GetKnotVectorV()->GetDegree(), c.order) << c.what;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PowerDomain(result, u0, v0, u1, v1);
    EXPECT_NEAR(v1 - v0, 1.0, 1e-12) << c.what;
    for (long k = 0; k < 50; ++k)
    {
      const double s = k / 49.0;
      double su = 0, sv = 0;
      ExtraLinePlace(c, s, su, sv);
      const AnaJet base = AnaJetAt(surface, su, sv);
      const AnaJet start = AnaJetAt(result, s, 0.0);
      ASSERT_LT(start.point.DistanceTo(base.point), 1e-12) << c.what << " " << k;
      EXPECT_LT((start.normal ^ base.normal).Norm(), 1e-9) << c.what << " " << k;
      const KORMathVector& cross = c.constantU ? base.du : base.dv;
      const KORMathPoint far = AnaJetAt(result, s, 1.0).point;
      EXPECT_GT(double(c.towards) * ((far - base.point) * cross), 0.0) << c.what << " " << k;
      if (c.order == 2)
      {
        const KORMathVector& crossCross = c.constantU ? base.duu : base.dvv;
        const double sign = start.normal * base.normal > 0 ? 1.0 : -1.0;
        const double expected = AnaNormalCurvature(cross, crossCross, base.normal);
        const double got = sign * AnaNormalCurvature(start.dv, start.dvv, start.normal);
        EXPECT_NEAR(got, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << c.what << " " << k;
      }
    }
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
        ASSERT_TRUE(AnaFinite(AnaJetAt(result, i / 20.0, j / 20.0).point)) << c.what;
  }
}

// A line of a plane's parameter plane is extrapolated from the patch that replaces the plane: the band
// lies in the plane and starts on the line's segment; the patch goes with the operator.
TEST(KORAnalyticExtrapolSurface, LineOnAPlaneGivesABandInThePlane)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KitFrame();
  const KORMathPlane mathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection());
  KORPlane* plane = factory->CreatePlane(mathPlane);
  KORPLine* line = factory->CreatePLine(plane->CreateParam(1.0, 2.0), plane->CreateParam(4.0, 2.0), plane);
  const KORMathPoint a = line->EvalPoint(KORCrvParam(0.0, KORFrFLimitsOf(line)));
  const KORMathPoint b = line->EvalPoint(KORCrvParam(1.0, KORFrFLimitsOf(line)));
  for (const long order : {1L, 2L})
  {
    AnaBlend band(CreateAnalyticBlendSurface(factory, line, KORFrFLimitsOf(line), nullptr, KORCrvLimits(), ADVANCED));
    band->SetTransitionContinuity(1, order);
    band->SetTangencyParameter(1, 2.0);
    band->Run();
    KORNurbsSurface* result = AnaFirstSurface(band.get());
    ASSERT_NE(result, nullptr);
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
      {
        const KORMathPoint p = AnaJetAt(result, i / 20.0, j / 20.0).point;
        EXPECT_LT(std::fabs((p - frame.GetOrigin()) * frame.GetThirdDirection()), 1e-12) << order;
      }
    for (long k = 0; k < 50; ++k)
    {
      const double s = k / 49.0;
      EXPECT_LT(AnaJetAt(result, s, 0.0).point.DistanceTo(a + s * (b - a)), 1e-9) << order << " " << k;
    }
  }
}

// The stand-alone band builder: side, iso value and range given directly; the surface it makes is the
// factory's and a second run makes another.
TEST(KORAnalyticExtrapolSurface, NurbsBandBuilderMakesANewSurfaceEachRun)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = PowerWavySurface(factory, 3, 3, 3, 4, 0.6);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(surface, u0, v0, u1, v1);
  KORAnalyticExtrapolNurbsSurface builder(factory, surface, 1, v1, u0, u1, 0.5, 2, 1);
  EXPECT_EQ(builder.GetExtrapolatedNurbsSurface(), nullptr);
  builder.Run();
  KORNurbsSurface* first = builder.GetExtrapolatedNurbsSurface();
  ASSERT_NE(first, nullptr);
  builder.SetExtrapolationParameter(1.5);
  builder.Run();
  KORNurbsSurface* second = builder.GetExtrapolatedNurbsSurface();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  double a0 = 0, b0 = 0, a1 = 0, b1 = 0;
  PowerDomain(second, a0, b0, a1, b1);
  EXPECT_NEAR(b1 - b0, 1.5, 1e-12);
  for (long k = 0; k < 50; ++k)
    EXPECT_LT(AnaJetAt(second, k / 49.0, 0.0).point.DistanceTo(AnaJetAt(surface, k / 49.0, 1.0).point), 1e-12) << k;
}
