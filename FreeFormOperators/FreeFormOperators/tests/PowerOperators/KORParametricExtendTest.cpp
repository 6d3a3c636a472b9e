#include "KORCrvParametricExtend.h"
#include "KORSurParametricExtend.h"

#include "KORRaisedId.h"
#include "PowerOperators/KORPowerTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
// A Bezier patch of degree 3 x 2 on [0, 4] x [0, 1] written on u knots 0, 1, 2, 4 and v knots 0, 0.4, 1.
struct ExtendPatch
{
  std::vector<KORMathPoint> poles; // 4 x 3, v fastest

  ExtendPatch()
  {
    const KORMathAxis frame = KitFrame();
    for (long i = 0; i <= 3; ++i)
      for (long j = 0; j <= 2; ++j)
        poles.push_back(frame.EvalPoint(1.3 * i + 0.2 * j, 1.1 * j, std::sin(1.7 * i + j)));
  }
  KORMathPoint At(double iU, double iV) const
  {
    double xyz[3] = {0, 0, 0};
    for (long i = 0; i <= 3; ++i)
      for (long j = 0; j <= 2; ++j)
      {
        const double b = PowerBernstein(3, i, iU / 4.0) * PowerBernstein(2, j, iV);
        const KORMathPoint& p = poles[static_cast<size_t>(i * 3 + j)];
        xyz[0] += b * p.GetX();
        xyz[1] += b * p.GetY();
        xyz[2] += b * p.GetZ();
      }
    return KORMathPoint(xyz[0], xyz[1], xyz[2]);
  }
  KORNurbsSurface* Surface(KORGeoFactory* iFactory) const
  {
    const double valuesU[] = {0.0, 4.0}, valuesV[] = {0.0, 1.0};
    const long multU[] = {4, 4}, multV[] = {3, 3};
    const KORKnotVector ku(3, 0, 2, valuesU, multU), kv(2, 0, 2, valuesV, multV);
    const KORMathSetOfPoints set(12, poles.data());
    KORFrFNurbsBipar form(&set, 0, &ku, &kv, 4, 3, nullptr);
    form.KnotInsertionU(1.0, 1);
    form.KnotInsertionU(2.0, 1);
    form.KnotInsertionV(0.4, 1);
    return form.ConvertToNurbsSurface(iFactory);
  }
};

void ExtendCurveDomain(const KORCurve* iCurve, double& oStart, double& oEnd)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  limits.GetExtremities(oStart, oEnd);
}

double ExtendCurveGap(const KORCurve* iCurve, const PowerCubic& iTruth, double iStart, double iEnd)
{
  double gap = 0.0;
  for (long k = 0; k <= 400; ++k)
  {
    const double t = iStart + (iEnd - iStart) * k / 400.0;
    gap = std::max(gap, KitPoint(iCurve, t).DistanceTo(iTruth.At(t)));
  }
  return gap;
}

double ExtendSurfaceGap(const KORSurface* iSurface, const ExtendPatch& iTruth)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(iSurface, u0, v0, u1, v1);
  double gap = 0.0;
  for (long i = 0; i <= 40; ++i)
    for (long j = 0; j <= 40; ++j)
    {
      const double u = u0 + (u1 - u0) * i / 40.0, v = v0 + (v1 - v0) * j / 40.0;
      gap = std::max(gap, PowerPoint(iSurface, u, v).DistanceTo(iTruth.At(u, v)));
    }
  return gap;
}
} // namespace

// The end nearest the parameter moves by the ratio of its end span; the curve stays the polynomial it
// was, on the old domain and beyond (ratio 50 on the last span of 2 moves the end by 1). A second run
// changes nothing.
TEST(KORCrvParametricExtend, EndMovesByTheRatioAndThePolynomialGoesOn)
{
  const struct
  {
    double selecting, ratio, start, end;
  } cases[] = {{3.9, 50.0, 0.0, 5.0}, {0.2, 30.0, -0.3, 4.0}, {0.2, -50.0, 0.5, 4.0},
               {3.0, -25.0, 0.0, 3.5}, {2.0, 0.0, 0.0, 4.0}, {2.0, 120.0, -1.2, 4.0}};
  const PowerCubic truth;
  for (const auto& c : cases)
  {
    KORFrFTestContainer container;
    KORNurbsCurve* curve = truth.Curve(container.Factory());
    KORCrvParam param;
    curve->CreateParam(c.selecting, param);
    KORCrvParametricExtend* extend = CreateCrvParametricExtend(curve, param, c.ratio, BASIC);
    double start = 0, end = 0;
    ExtendCurveDomain(curve, start, end);
    EXPECT_NEAR(start, c.start, 1e-14) << c.ratio;
    EXPECT_NEAR(end, c.end, 1e-14) << c.ratio;
    EXPECT_LT(ExtendCurveGap(curve, truth, std::max(0.0, start), std::min(4.0, end)), 1e-12) << c.ratio;
    EXPECT_LT(ExtendCurveGap(curve, truth, start, end), 1e-11) << c.ratio;
    const long knots = curve->GetKnotVector()->GetNumberOfKnots();
    extend->Run();
    ExtendCurveDomain(curve, start, end);
    EXPECT_NEAR(end, c.end, 1e-14);
    EXPECT_EQ(curve->GetKnotVector()->GetNumberOfKnots(), knots);
    Remove(extend);
    EXPECT_EQ(extend, nullptr);
  }
}

// The same for a surface: the boundary nearest the parameter (v on a tie) moves, and the surface stays
// the polynomial patch it was over its whole new domain.
TEST(KORSurParametricExtend, BoundaryMovesByTheRatioAndThePatchGoesOn)
{
  const struct
  {
    double u, v, ratio, u0, v0, u1, v1;
  } cases[] = {
    {3.9, 0.5, 50.0, 0.0, 0.0, 5.0, 1.0},   // last u span 2
    {2.0, 0.05, 50.0, 0.0, -0.2, 4.0, 1.0}, // first v span 0.4
    {3.9, 0.9, 50.0, 0.0, 0.0, 4.0, 1.3},   // as near u end as v end: v
    {0.1, 0.5, -50.0, 0.5, 0.0, 4.0, 1.0},  // shortened at the u start
    {2.0, 0.5, 0.0, 0.0, 0.0, 4.0, 1.0},    // ratio 0 at the v start: nothing
  };
  const ExtendPatch truth;
  for (const auto& c : cases)
  {
    KORFrFTestContainer container;
    KORNurbsSurface* surface = truth.Surface(container.Factory());
    KORSurParam param;
    surface->CreateParam(c.u, c.v, param);
    KORSurParametricExtend* extend = CreateSurParametricExtend(surface, param, c.ratio, BASIC);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PowerDomain(surface, u0, v0, u1, v1);
    EXPECT_NEAR(u0, c.u0, 1e-14) << c.u << " " << c.v;
    EXPECT_NEAR(v0, c.v0, 1e-14) << c.u << " " << c.v;
    EXPECT_NEAR(u1, c.u1, 1e-14) << c.u << " " << c.v;
    EXPECT_NEAR(v1, c.v1, 1e-14) << c.u << " " << c.v;
    EXPECT_LT(ExtendSurfaceGap(surface, truth), 1e-11) << c.u << " " << c.v;
    extend->Run();
    PowerDomain(surface, u0, v0, u1, v1);
    EXPECT_NEAR(u1, c.u1, 1e-14);
    EXPECT_NEAR(v1, c.v1, 1e-14);
    Remove(extend);
  }
}

// Extended objects are container objects that survive save and load.
TEST(KORSurParametricExtend, ExtendedGeometrySurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = ExtendPatch().Surface(container.Factory());
  KORNurbsCurve* curve = PowerCubic().Curve(container.Factory());
  KORSurParam sp;
  surface->CreateParam(3.9, 0.5, sp);
  KORCrvParam cp;
  curve->CreateParam(3.9, cp);
  KORSurParametricExtend* surfaceExtend = CreateSurParametricExtend(surface, sp, 50.0, BASIC);
  KORCrvParametricExtend* curveExtend = CreateCrvParametricExtend(curve, cp, 50.0, BASIC);
  Remove(surfaceExtend);
  Remove(curveExtend);
  surface->SetMode(KORTOVMode(1));
  curve->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* backSurface = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
  const auto* backCurve = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(curve->GetPersistentTag()));
  ASSERT_NE(backSurface, nullptr);
  ASSERT_NE(backCurve, nullptr);
  EXPECT_LT(PowerGridGap(surface, backSurface, 0.0, 0.0, 5.0, 1.0), 1e-12);
  for (long k = 0; k <= 50; ++k)
    EXPECT_LT(KitPoint(curve, 5.0 * k / 50.0).DistanceTo(KitPoint(backCurve, 5.0 * k / 50.0)), 1e-12);
  KORCloseTOVContainer(reloaded);
}

// Bad input raises before the object changes: null objects (0x20003), a ratio that is not finite or
// that would leave no domain (0x20008).
TEST(KORParametricExtend, BadInputIsRefused)
{
  KORFrFTestContainer container;
  const PowerCubic cubic;
  const ExtendPatch patch;
  KORNurbsCurve* curve = cubic.Curve(container.Factory());
  KORNurbsSurface* surface = patch.Surface(container.Factory());
  KORCrvParam cp;
  curve->CreateParam(0.1, cp);
  KORSurParam sp;
  surface->CreateParam(0.1, 0.5, sp);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* what;
    std::function<void()> call;
    unsigned int id;
  } cases[] = {
    {"null curve", [&] { CreateCrvParametricExtend(nullptr, cp, 10.0, BASIC); }, 0x20003},
    {"null surface", [&] { CreateSurParametricExtend(nullptr, sp, 10.0, BASIC); }, 0x20003},
    {"NaN ratio, curve", [&] { CreateCrvParametricExtend(curve, cp, nan, BASIC); }, 0x20008},
    {"NaN ratio, surface", [&] { CreateSurParametricExtend(surface, sp, nan, BASIC); }, 0x20008},
    {"cut past the other end, curve", [&] { CreateCrvParametricExtend(curve, cp, -400.0, BASIC); }, 0x20008},
    {"cut past the other end, surface", [&] { CreateSurParametricExtend(surface, sp, -400.0, BASIC); }, 0x20008},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id) << c.what;
  double start = 0, end = 0;
  ExtendCurveDomain(curve, start, end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 4.0);
  EXPECT_LT(ExtendSurfaceGap(surface, patch), 1e-12);
}
