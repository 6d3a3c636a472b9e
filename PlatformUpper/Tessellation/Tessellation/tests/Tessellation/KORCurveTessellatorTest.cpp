#include "Support/KORTessTestSupport.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurveTessellator.h"
#include "KORCylinder.h"
#include "KOREllipse.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector2D.h"
#include "KORNurbsCurve.h"
#include "KORCrvEvalCommand.h"
#include "KORPCircle.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "Tessellation/KORTessBisection.h"

#include <functional>
#include <memory>

namespace
{
struct CurveTestContainer
{
  CurveTestContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~CurveTestContainer() { KORCloseTOVContainer(factory); }
  CurveTestContainer(const CurveTestContainer&) = delete;
  CurveTestContainer& operator=(const CurveTestContainer&) = delete;
  KORGeoFactory* factory;
};

struct CurveCase
{
  const char* name;
  std::function<KORCurve*(KORGeoFactory*, const KORTessTestFrame&)> make;
  // The distance of a point to the curve's closed form (null: the curve's own point at the
  // tessellator's parameter is the truth).
  std::function<double(const KORMathPoint&, const KORTessTestFrame&)> offCurve;
};

KORMathAxis CurveFrameAxis(const KORTessTestFrame& iFrame)
{
  return KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.));
}

// The point's coordinates in the moved frame.
KORMathVector CurveLocal(const KORMathPoint& iPoint, const KORTessTestFrame& iFrame)
{
  const KORMathVector d = iPoint - iFrame.P(0., 0., 0.);
  return KORMathVector(d * iFrame.V(1., 0., 0.), d * iFrame.V(0., 1., 0.), d * iFrame.V(0., 0., 1.));
}

KORCurve* CubicOfArcs(KORGeoFactory* iFactory, const KORTessTestFrame& iFrame, long iArcs)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < iArcs + 3; ++i)
    poles.push_back(iFrame.P(0.3 * i, std::sin(0.7 * i), 0.5 * std::cos(0.4 * i)));
  const KORKnotVector knots(3, 0, iArcs, 0.0, 1.0);
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    nullptr, KORParameterizationAsGiven);
}

// A full circle of radius 1.5 as a rational quadratic of nine poles.
KORCurve* RationalCircle(KORGeoFactory* iFactory, const KORTessTestFrame& iFrame)
{
  const double xs[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ys[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (int i = 0; i < 9; ++i)
  {
    poles.push_back(iFrame.P(1.5 * xs[i], 1.5 * ys[i], 0.));
    weights.push_back(i % 2 ? std::sqrt(0.5) : 1.);
  }
  const double knots[5] = {0., 1., 2., 3., 4.};
  const long multiplicities[5] = {3, 2, 2, 2, 3};
  const KORKnotVector vector(2, 0, 5, knots, multiplicities);
  return iFactory->CreateNurbsCurve(vector, 1, KORMathSetOfPoints(9, poles.data()), weights.data(),
                                    KORParameterizationAsGiven);
}

std::vector<CurveCase> CurveCases()
{
  return {
    {"line",
     [](KORGeoFactory* f, const KORTessTestFrame& m) { return f->CreateLine(m.P(0., 0., 0.), m.P(3., 1., 2.)); },
     [](const KORMathPoint& p, const KORTessTestFrame& m) {
       const KORMathVector l = CurveLocal(p, m);
       const KORMathVector d(3., 1., 2.);
       return (l ^ d).Norm() / d.Norm();
     }},
    {"arc",
     [](KORGeoFactory* f, const KORTessTestFrame& m) {
       const KORMathAxis a = CurveFrameAxis(m);
       return f->CreateCircle(2., KORMathPlane(a.GetOrigin(), a.GetFirstDirection(), a.GetSecondDirection()), 0.3,
                              2.5);
     },
     [](const KORMathPoint& p, const KORTessTestFrame& m) {
       const KORMathVector l = CurveLocal(p, m);
       return std::hypot(std::hypot(l.GetX(), l.GetY()) - 2., l.GetZ());
     }},
    {"ellipse",
     [](KORGeoFactory* f, const KORTessTestFrame& m) {
       const KORMathAxis a = CurveFrameAxis(m);
       return f->CreateEllipse(3., 1., KORMathPlane(a.GetOrigin(), a.GetFirstDirection(), a.GetSecondDirection()));
     },
     [](const KORMathPoint& p, const KORTessTestFrame& m) {
       const KORMathVector l = CurveLocal(p, m);
       // Level-set residual divided by its gradient: a first-order distance.
       const double g = l.GetX() * l.GetX() / 9. + l.GetY() * l.GetY() - 1.;
       const double gradient = std::hypot(2. * l.GetX() / 9., 2. * l.GetY());
       return std::hypot(g / gradient, l.GetZ());
     }},
    {"cubic of 100 arcs", [](KORGeoFactory* f, const KORTessTestFrame& m) { return CubicOfArcs(f, m, 100); }, nullptr},
    {"rational circle", RationalCircle,
     [](const KORMathPoint& p, const KORTessTestFrame& m) {
       const KORMathVector l = CurveLocal(p, m);
       return std::hypot(std::hypot(l.GetX(), l.GetY()) - 1.5, l.GetZ());
     }},
    {"helix",
     [](KORGeoFactory* f, const KORTessTestFrame& m) {
       return f->CreateHelix(KORMathLine(m.P(0., 0., 0.), m.V(0., 0., 1.)), m.P(1.2, 0., 0.), 0., 4. * std::numbers::pi,
                             0.7, 1, 0.);
     },
     [](const KORMathPoint& p, const KORTessTestFrame& m) {
       const KORMathVector l = CurveLocal(p, m);
       const double angle = std::atan2(l.GetY(), l.GetX());
       // Radius 1.2 and height pitch x turns, the turn known up to whole turns.
       const double turns = l.GetZ() / 0.7 - angle / (2. * std::numbers::pi);
       return std::hypot(std::hypot(l.GetX(), l.GetY()) - 1.2, 0.7 * (turns - std::round(turns)));
     }},
  };
}
} // namespace

// Every polyline point lies on the curve, the curve sampled densely stays within the sag of the
// chord of its piece, consecutive chords turn at most the angle, the ends are the curve's; in the world and in
// a tilted, moved frame.
TEST(KORCurveTessellatorTest, PolylinesLieOnTheCurveWithinTheSagAndTheAngle)
{
  // A fine sag, and a coarse one under which the angle decides.
  const std::pair<double, double> settings[] = {{0.01, 0.25 * std::numbers::pi}, {0.5, 0.125 * std::numbers::pi}};
  for (const auto& [sag, angle] : settings)
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (const CurveCase& test : CurveCases())
    {
      SCOPED_TRACE(testing::Message() << test.name << " in the " << frame.name << " at sag " << sag);
      CurveTestContainer container;
      KORCurve* curve = test.make(container.factory, frame);
      ASSERT_TRUE(curve);
      KORCrvLimits limits;
      curve->GetLimits(limits);
      KORCurveTessellator tessellator(sag, angle);
      tessellator.AddCurve(curve, limits);
      ASSERT_EQ(tessellator.Run(), 1);
      long count = 0;
      const double* points = nullptr;
      const double* params = nullptr;
      tessellator.GetCurve(curve, count, points, params);
      ASSERT_GE(count, 2);
      long floatCount = 0;
      const float* floats = nullptr;
      tessellator.GetCurve(curve, floatCount, floats);
      ASSERT_EQ(floatCount, count);
      for (long k = 0; k < count; ++k)
      {
        const KORMathPoint p(points[3 * k], points[3 * k + 1], points[3 * k + 2]);
        const double tolerance = 1e-6 * std::max(1., KORMathVector(p.GetX(), p.GetY(), p.GetZ()).Norm());
        const KORMathPoint own = KORTessCurvePoint(*curve, KORCrvParam(params[k], limits.GetStartParam()));
        EXPECT_LE((own - p).Norm(), tolerance) << "point " << k;
        if (test.offCurve)
        {
          EXPECT_LE(test.offCurve(p, frame), tolerance) << "point " << k;
        }
        EXPECT_NEAR(floats[3 * k + 2], points[3 * k + 2], 1e-5 * std::max(1., std::fabs(points[3 * k + 2])));
      }
      EXPECT_LE((KORTessCurvePoint(*curve, limits.GetStartParam()) - KORMathPoint(points[0], points[1], points[2])).Norm(), 1e-9);
      const double* last = points + 3 * (count - 1);
      EXPECT_LE((KORTessCurvePoint(*curve, limits.GetEndParam()) - KORMathPoint(last[0], last[1], last[2])).Norm(), 1e-9);
      double worst = 0.;
      // Each sample against the chord of its own piece of the curve.
      for (int s = 0; s <= 4000; ++s)
      {
        const KORCrvParam param(s / 4000., limits);
        const long k = std::clamp(static_cast<long>(std::upper_bound(params, params + count, param.GetParam()) - params) - 1,
                                  0L, count - 2);
        worst = std::max(worst, KORTessDistanceToPolyline(KORTessCurvePoint(*curve, param), 2, points + 3 * k));
      }
      EXPECT_LE(worst, sag * (1. + 1e-9));
      EXPECT_LE(KORTessLargestTurn(count, points), angle + 1e-9);
    }
}

// A curve in a surface's parameter plane, in parameter-plane mode, is bisected in (u, v): its (u, v)
// points lie on the circle of the parameter plane and the circle sampled densely stays within the sag
// (in (u, v)) of their polyline; its 3D points are the surface's points there.
TEST(KORCurveTessellatorTest, ParameterPlaneCurvesAreBisectedInTheirUV)
{
  const double sag = 0.002, angle = 0.25 * std::numbers::pi;
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (const char* support : {"plane", "cylinder"})
    {
      SCOPED_TRACE(std::string(support) + " in the " + frame.name);
      CurveTestContainer container;
      const KORMathAxis axis = CurveFrameAxis(frame);
      KORSurface* surface =
        std::string(support) == "plane"
          ? static_cast<KORSurface*>(container.factory->CreatePlane(
              KORMathPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection())))
          : static_cast<KORSurface*>(container.factory->CreateCylinder(axis, 2., -5., 5., 0., 2. * std::numbers::pi));
      const double cu = 3., cv = 0.5, radius = 0.4;
      KORPCircle* pcircle = container.factory->CreatePCircle(
        radius, KORSurParam(cu, cv, surface->GetParamReference()), 0., 2. * std::numbers::pi, surface);
      ASSERT_TRUE(pcircle);
      KORCrvLimits limits;
      pcircle->GetLimits(limits);
      KORCurveTessellator tessellator(sag, angle);
      tessellator.SetParameterPlane(1);
      tessellator.AddCurve(pcircle, limits);
      ASSERT_EQ(tessellator.Run(), 1);
      long count = 0;
      const double* points = nullptr;
      const double* params = nullptr;
      tessellator.GetCurve(pcircle, count, points, params);
      ASSERT_GT(count, 4);
      std::vector<double> uv;
      for (long k = 0; k < count; ++k)
      {
        KORSurParam at;
        pcircle->EvalUV(KORCrvParam(params[k], limits.GetStartParam()), KORCrvEvalCommand::EvalPoint, &at, nullptr,
                        nullptr, nullptr);
        uv.insert(uv.end(), {at.GetParamU(), at.GetParamV(), 0.});
        EXPECT_NEAR(std::hypot(at.GetParamU() - cu, at.GetParamV() - cv), radius, 1e-9);
        EXPECT_LE((KORTessSurfacePoint(*surface, at) - KORMathPoint(points[3 * k], points[3 * k + 1], points[3 * k + 2])).Norm(),
                  1e-9);
      }
      double worst = 0.;
      for (int s = 0; s < 1000; ++s)
      {
        const double t = 2. * std::numbers::pi * s / 1000.;
        worst = std::max(worst, KORTessDistanceToPolyline(
                                  KORMathPoint(cu + radius * std::cos(t), cv + radius * std::sin(t), 0.), count, uv.data()));
      }
      EXPECT_LE(worst, sag * (1. + 1e-9));
      EXPECT_LE(KORTessLargestTurn(count, uv.data()), angle + 1e-9);
    }
}

// A sag or angle not positive and finite, a sag finer than double precision can honour, and a curve
// whose evaluation is not finite give no polyline and no hang.
TEST(KORCurveTessellatorTest, UnsoundSettingsAndCurvesGiveNoPolyline)
{
  CurveTestContainer container;
  KORCurve* circle = container.factory->CreateCircle(1.);
  KORCrvLimits limits;
  circle->GetLimits(limits);
  const struct
  {
    double sag, angle;
  } settings[] = {{0., 0.7}, {-1., 0.7}, {NAN, 0.7}, {INFINITY, 0.7}, {0.01, 0.}, {0.01, NAN}, {1e-15, 0.7}};
  for (const auto& s : settings)
  {
    SCOPED_TRACE(testing::Message() << "sag " << s.sag << " angle " << s.angle);
    KORCurveTessellator tessellator(s.sag, s.angle);
    tessellator.AddCurve(circle, limits);
    EXPECT_EQ(tessellator.Run(), 0);
    long count = -1;
    const float* points = reinterpret_cast<const float*>(&count);
    tessellator.GetCurve(circle, count, points);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(points, nullptr);
  }
  // A NaN pole: the factory refuses it or the tessellation gives nothing.
  std::vector<KORMathPoint> poles = {{0., 0., 0.}, {1., NAN, 0.}, {2., 1., 0.}, {3., 0., 0.}};
  KORCurve* bad = nullptr;
  try
  {
    bad = container.factory->CreateNurbsCurve(KORKnotVector(3, 0, 1, 0., 1.), 0, KORMathSetOfPoints(4, poles.data()),
                                              nullptr, KORParameterizationAsGiven);
  }
  catch (const KORError&)
  {
  }
  if (bad)
  {
    bad->GetLimits(limits);
    KORCurveTessellator tessellator(0.01, 0.7);
    tessellator.AddCurve(bad, limits);
    EXPECT_EQ(tessellator.Run(), 0);
  }
  KORCurveTessellator none(0.01, 0.7);
  none.AddCurve(nullptr, limits);
  EXPECT_EQ(none.Run(), 0);
}

// A piece shaped like an S, its middle on its chord and its end tangents parallel, turning less than
// the angle: its middle alone would pass it; the bisection still keeps the curve within the sag.
TEST(KORCurveTessellatorTest, AnSPieceWithItsMiddleOnItsChordIsStillCut)
{
  const auto s = [](double t, KORTessSample& oSample) {
    oSample.point = {3. * t, 2. * t * t * t - 3. * t * t + t, 0.};
    oSample.tangent = {3., 6. * t * t - 6. * t + 1., 0.};
  };
  std::vector<KORTessSample> samples;
  ASSERT_EQ(KORTessBisect(s, 1, 0.01, 0.25 * std::numbers::pi, samples), 1);
  ASSERT_GT(samples.size(), 3u);
  for (size_t k = 0; k + 1 < samples.size(); ++k)
    for (int j = 1; j < 64; ++j)
    {
      KORTessSample inner;
      s(samples[k].t + (samples[k + 1].t - samples[k].t) * j / 64., inner);
      EXPECT_LE(DistanceToSegment(inner.point, samples[k].point, samples[k + 1].point), 0.01 * (1. + 1e-9));
    }
}

// Limits that start and end inside arcs of unequal lengths (and within one arc): the polyline runs
// from the curve's point at the low limit to its point at the high one through points of the curve at
// increasing parameters inside the limits, within the sag and the angle; in a tilted, moved frame.
TEST(KORCurveTessellatorTest, LimitsInsideArcsOfUnequalLengths)
{
  const double sag = 0.01, angle = 0.25 * std::numbers::pi;
  const KORTessTestFrame frame = KORTessTestFrames()[1];
  CurveTestContainer container;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  for (long i = 0; i <= 40; ++i)
  {
    knots.push_back(i + 0.3 * std::sin(0.7 * i));
    multiplicities.push_back(i == 0 || i == 40 ? 4 : 1);
  }
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < 43; ++i)
    poles.push_back(frame.P(i, std::sin(0.5 * i), std::cos(0.3 * i)));
  KORCurve* curve = container.factory->CreateNurbsCurve(KORKnotVector(3, 0, 41, knots.data(), multiplicities.data()), 0,
                                                        KORMathSetOfPoints(43, poles.data()), nullptr,
                                                        KORParameterizationAsGiven);
  ASSERT_TRUE(curve);
  const std::pair<double, double> ranges[] = {{2.35, 37.6}, {10.45, 10.9}, {knots.front(), 20.}, {5., knots.back()}};
  for (const auto& [low, high] : ranges)
  {
    SCOPED_TRACE(testing::Message() << "from " << low << " to " << high);
    const KORCrvLimits limits(low, high, curve->GetParamReference());
    KORCurveTessellator tessellator(sag, angle);
    tessellator.AddCurve(curve, limits);
    ASSERT_EQ(tessellator.Run(), 1);
    long count = 0;
    const double* points = nullptr;
    const double* params = nullptr;
    tessellator.GetCurve(curve, count, points, params);
    ASSERT_GE(count, 2);
    EXPECT_NEAR(params[0], low, 1e-12 * (1. + std::fabs(low)));
    EXPECT_NEAR(params[count - 1], high, 1e-12 * (1. + std::fabs(high)));
    for (long k = 0; k < count; ++k)
    {
      if (k > 0)
      {
        EXPECT_GT(params[k], params[k - 1]) << "point " << k;
      }
      const KORMathPoint own = KORTessCurvePoint(*curve, KORCrvParam(params[k], curve->GetParamReference()));
      EXPECT_LE((own - KORMathPoint(points[3 * k], points[3 * k + 1], points[3 * k + 2])).Norm(), 1e-9) << "point " << k;
    }
    double worst = 0.;
    for (int s = 0; s <= 3000; ++s)
    {
      const double t = low + (high - low) * s / 3000.;
      const long k =
        std::clamp(static_cast<long>(std::upper_bound(params, params + count, t) - params) - 1, 0L, count - 2);
      worst = std::max(worst, KORTessDistanceToPolyline(
                                KORTessCurvePoint(*curve, KORCrvParam(t, curve->GetParamReference())), 2, points + 3 * k));
    }
    EXPECT_LE(worst, sag * (1. + 1e-9));
    EXPECT_LE(KORTessLargestTurn(count, points), angle + 1e-9);
  }
}

// Smooth pieces in a tilted frame off the origin: the bisection keeps every chord within the sag and
// every turn within the angle (checked densely against the closed form) while evaluating the curve
// about once per point of the polyline, not once more per piece to measure it.
TEST(KORCurveTessellatorTest, BisectionEvaluatesAboutOncePerPoint)
{
  using Form = std::function<void(double, KORTessSample&)>;
  const KORTessVec origin{3., -2., 5.};
  const KORTessVec e1 = (1. / std::sqrt(3.)) * KORTessVec{1., 1., 1.};
  const KORTessVec e2 = (1. / std::sqrt(2.)) * KORTessVec{1., -1., 0.};
  const KORTessVec e3 = Cross(e1, e2);
  const auto frame = [&](double x, double y, double z) { return origin + x * e1 + y * e2 + z * e3; };
  const auto turn = [&](double x, double y, double z) { return x * e1 + y * e2 + z * e3; };
  const double pi = std::numbers::pi;
  const struct
  {
    const char* name;
    Form form;
    int pieces;
  } cases[] = {
    {"circle of radius 4", [&](double t, KORTessSample& o) {
       const double a = 2. * pi * t;
       o.point = frame(4. * std::cos(a), 4. * std::sin(a), 0.);
       o.tangent = turn(-8. * pi * std::sin(a), 8. * pi * std::cos(a), 0.);
     }, 4},
    {"helix of radius 2 and pitch 3, two turns", [&](double t, KORTessSample& o) {
       const double a = 4. * pi * t;
       o.point = frame(2. * std::cos(a), 2. * std::sin(a), 6. * t);
       o.tangent = turn(-8. * pi * std::sin(a), 8. * pi * std::cos(a), 6.);
     }, 8},
    {"cubic wave", [&](double t, KORTessSample& o) {
       const double x = 10. * t;
       o.point = frame(x, std::sin(x) + 0.1 * x * x, std::cos(0.7 * x));
       o.tangent = turn(10., 10. * (std::cos(x) + 0.2 * x), -7. * std::sin(0.7 * x));
     }, 10},
  };
  const double sag = 0.002, angle = 0.2;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    long evaluations = 0;
    const auto counted = [&](double t, KORTessSample& o) {
      ++evaluations;
      c.form(t, o);
    };
    std::vector<KORTessSample> samples;
    ASSERT_EQ(KORTessBisect(counted, c.pieces, sag, angle, samples), 1);
    ASSERT_GT(samples.size(), 40u);
    EXPECT_LT(static_cast<double>(evaluations), 1.4 * static_cast<double>(samples.size()));
    std::vector<double> points;
    for (size_t k = 0; k < samples.size(); ++k)
    {
      points.insert(points.end(), {samples[k].point.x, samples[k].point.y, samples[k].point.z});
      if (k + 1 == samples.size())
        break;
      for (int j = 1; j < 32; ++j)
      {
        KORTessSample inner;
        c.form(samples[k].t + (samples[k + 1].t - samples[k].t) * j / 32., inner);
        EXPECT_LE(DistanceToSegment(inner.point, samples[k].point, samples[k + 1].point), sag * (1. + 1e-9));
      }
    }
    EXPECT_LE(KORTessLargestTurn(static_cast<long>(samples.size()), points.data()), angle + 1e-9);
  }
}
