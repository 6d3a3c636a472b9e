#include "KORChildProcess.h"
#include "Support/KORTorusTestSupport.h"

#include "KORCircle.h"
#include "KORMathCircle.h"
#include "KORMathDirection.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathInterval.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

// The torus: creation and its refusals, parameterisation, evaluation against closed forms, equations
// and iso-parametric curves.

TEST_F(KORTorusTest, RefusedDataCreatesNothing)
{
  struct Case
  {
    const char* name;
    std::function<void()> create;
    unsigned int id;
    const char* text;
  };
  const KORMathAxis axis = KORTorusWorldAxis();
  const Case cases[] = {
    {"major radius 0", [&] { NewTorus(axis, 0.0, 0.0, 1.0, 1.0, 0.0, 1.0); }, 0x20008u, "Major Radius"},
    {"minor radius 1e-14", [&] { NewTorus(axis, 2.0, 0.0, 1.0, 1e-14, 0.0, 1.0); }, 0x20008u, "Minor Radius"},
    {"empty major range", [&] { NewTorus(axis, 2.0, 1.0, 1.0, 1.0, 0.0, 1.0); }, 0x2001eu, "interval start"},
    {"minor range over a turn", [&] { NewTorus(axis, 2.0, 0.0, 1.0, 1.0, 0.0, KOR2PI + 1e-9); }, 0x2001fu, "trim"},
    {"spindle minor range through the axis", [&] { NewTorus(axis, 1.0, 0.0, 1.0, 2.0, -2.5, 2.0); }, 0u, ""},
    // A negative major radius larger than the minor one has no angle at which the tube meets the axis.
    {"negative major radius", [&] { NewTorus(axis, -3.0, 0.0, 1.0, 1.0, 0.0, 1.0); }, 0x20008u, "Major Radius"},
  };
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy(c.create);
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
  EXPECT_EQ(KORRaisedBy(cases[4].create).key, "GeoObInTorusSelfIntersecting_ERR_1150");

  // A refused modification leaves the torus as it was.
  KORTorus* torus = NewTorus(axis, 3.0, 0.0, 1.0, 1.0, 0.0, 1.0);
  const KORMathPoint before = PointAt(torus, 1.0, 0.5);
  EXPECT_EQ(KORRaisedBy([&] { Impl(torus)->Set(axis, 5.0, 0.0, 1.0, 1.0, 2.0, 1.0, 1); }).id, 0x2001eu);
  EXPECT_EQ(torus->GetMajorRadius(), 3.0);
  EXPECT_EQ(PointAt(torus, 1.0, 0.5), before);
}

TEST_F(KORTorusTest, SetNormalisesRangesAndKeepsTheCallersAngles)
{
  const KORMathAxis axis = KORTorusWorldAxis();
  // A minor radius within (R + 1) KOREpsg of the major one makes a horn torus, which is not closed in v.
  KORTorus* horn = NewTorus(axis, 10.0, 0.0, 1.0, 10.0 + 1e-12, 0.0, 1.0);
  EXPECT_EQ(horn->GetMinorRadius(), 10.0);
  EXPECT_EQ(horn->IsClosedV(), 0);
  EXPECT_EQ(horn->IsClosedU(), 1);

  // A spindle torus keeps the outer part of its tube: minor angles within acos(-R / r).
  KORTorus* spindle = NewTorus(axis, 1.0, 0.0, 1.0, 2.0, -2.0, 2.0);
  EXPECT_EQ(spindle->IsClosedV(), 0);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  KORSurLimits maxLimits;
  spindle->GetMaxLimits(maxLimits);
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_NEAR(vMin, -2.0 * 2.0 * KORPI / 3.0, 1e-12);
  EXPECT_NEAR(vMax, 2.0 * 2.0 * KORPI / 3.0, 1e-12);

  EXPECT_EQ(KORRaisedBy([&] { spindle->GetInternalMaxLimits(2, 1, maxLimits); }).text, "Arc Number");

  // A range moved by whole turns keeps its parameters: v = r x the caller's angle.
  KORTorus* shifted = NewTorus(axis, 1.0, 0.0, 1.0, 2.0, 5.0, 5.5);
  EXPECT_NEAR(shifted->GetMinorStartAngle(), 5.0 - KOR2PI, 1e-12);
  EXPECT_NEAR(shifted->GetPhiShift(), -KOR2PI, 1e-12);
  KORSurParam start;
  shifted->GetStartLimit(start);
  EXPECT_NEAR(start.GetParamV(), 10.0, 1e-12);

  // The maximal major range: the range itself when it is a turn, else the turn around its middle.
  struct Range
  {
    double start;
    double end;
    double maxStart;
    double maxEnd;
  };
  for (const Range& range : {Range{0.0, KOR2PI, 0.0, KOR2PI}, Range{1.0, 2.0, 1.5 - KORPI, 1.5 + KORPI},
                             Range{7.0, 8.0, 7.5 - 3.0 * KORPI, 7.5 - KORPI}})
  {
    KORTorus* torus = NewTorus(axis, 3.0, range.start, range.end, 1.0, 0.0, 1.0);
    torus->GetMaxLimits(maxLimits);
    maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
    EXPECT_NEAR(uMin, 3.0 * range.maxStart, 1e-12) << range.start;
    EXPECT_NEAR(uMax, 3.0 * range.maxEnd, 1e-12) << range.start;
  }
}

TEST_F(KORTorusTest, PointsLieOnTheTubeAtTheirArcLengths)
{
  const KORMathAxis axis = KORTorusTiltedAxis();
  KORTorus* torus = TiltedTorus();
  // u and v are arc lengths: theta = u / R, phi = v / r.
  KORExpectNearPoint(PointAt(torus, 3.0 * KORPIBY2, 0.0),
                     axis.GetOrigin() + 4.0 * KORMathVector(axis.GetSecondDirection()), 1e-14);
  for (double theta : {0.3, 1.7, 4.0})
    for (double phi : {-0.9, 0.0, 2.2})
    {
      const KORMathPoint point = PointAt(torus, 3.0 * theta, phi);
      EXPECT_NEAR(KORTorusDistanceToCentres(axis, 3.0, point), 1.0, 1e-14);
      const KORMathVector d = point - axis.GetOrigin();
      EXPECT_NEAR(d * axis.GetThirdDirection(), std::sin(phi), 1e-14);
      EXPECT_NEAR(std::atan2(d * axis.GetSecondDirection(), d * axis.GetFirstDirection()),
                  std::remainder(theta, KOR2PI), 1e-14);
    }
}

TEST_F(KORTorusTest, DerivativesFollowTheDifferencesOfTheOrderBelow)
{
  KORTorus* torus = TiltedTorus();
  // A scale that is not the radius, so that the chain rule shows.
  torus->SetUScale(1.5);
  torus->SetVScale(0.75);
  const double h = 1e-5;
  for (double u : {0.7, 3.1})
    for (double v : {-0.4, 1.2})
    {
      KORMathVector du, dv, duu, duv, dvv, duuu, duuv, duvv, dvvv;
      torus->EvalFirstDeriv(Param(torus, u, v), du, dv);
      torus->EvalSecondDeriv(Param(torus, u, v), duu, duv, dvv);
      torus->EvalThirdDeriv(Param(torus, u, v), duuu, duuv, duvv, dvvv);
      const auto diffU = [&](auto iEval) { return (iEval(u + h, v) - iEval(u - h, v)) / (2.0 * h); };
      const auto diffV = [&](auto iEval) { return (iEval(u, v + h) - iEval(u, v - h)) / (2.0 * h); };
      const auto point = [&](double a, double b) { return PointAt(torus, a, b) - KORMathO; };
      const auto first = [&](int i)
      {
        return [&, i](double a, double b)
        {
          KORMathVector x, y;
          torus->EvalFirstDeriv(Param(torus, a, b), x, y);
          return i == 0 ? x : y;
        };
      };
      const auto second = [&](int i)
      {
        return [&, i](double a, double b)
        {
          KORMathVector x, y, z;
          torus->EvalSecondDeriv(Param(torus, a, b), x, y, z);
          return i == 0 ? x : (i == 1 ? y : z);
        };
      };
      KORExpectNearVector(du, diffU(point), 1e-8);
      KORExpectNearVector(dv, diffV(point), 1e-8);
      KORExpectNearVector(duu, diffU(first(0)), 1e-8);
      KORExpectNearVector(duv, diffV(first(0)), 1e-8);
      KORExpectNearVector(dvv, diffV(first(1)), 1e-8);
      KORExpectNearVector(duuu, diffU(second(0)), 1e-8);
      KORExpectNearVector(duuv, diffV(second(0)), 1e-8);
      KORExpectNearVector(duvv, diffV(second(1)), 1e-8);
      KORExpectNearVector(dvvv, diffV(second(2)), 1e-8);
    }
}

TEST_F(KORTorusTest, TheNormalPointsOutOfTheTubeOnARightHandedAxisOnly)
{
  const KORMathAxis right = KORTorusTiltedAxis();
  const KORMathAxis left(right.GetOrigin(), right.GetFirstDirection(), right.GetSecondDirection(),
                         -KORMathVector(right.GetThirdDirection()));
  KORTorus* outward = NewTorus(right, 3.0, 0.0, 4.0, 1.0, -1.0, 2.0);
  KORTorus* inward = NewTorus(left, 3.0, 0.0, 4.0, 1.0, -1.0, 2.0);
  for (double u : {0.5, 7.0})
    for (double v : {-0.5, 1.5})
    {
      const KORMathPoint p = PointAt(outward, u, v);
      const KORMathVector d = p - right.GetOrigin();
      const KORMathVector k = right.GetThirdDirection();
      const KORMathVector h = d - (d * k) * k;
      const KORMathVector fromCentre = p - (right.GetOrigin() + (3.0 / h.Norm()) * h);
      KORMathDirection n;
      outward->EvalNormal(Param(outward, u, v), n);
      KORExpectNearVector(n, fromCentre, 1e-14);
      KORMathVector su, sv;
      outward->EvalFirstDeriv(Param(outward, u, v), su, sv);
      KORExpectNearVector(n, KORMathDirection(su ^ sv), 1e-14);
      // The mirrored frame gives the mirrored points, which here are the same tube: the normal turns.
      const KORMathPoint q = PointAt(inward, u, -v);
      KORExpectNearPoint(q, p, 1e-14);
      KORMathDirection m;
      inward->EvalNormal(Param(inward, u, -v), m);
      KORExpectNearVector(m, -fromCentre, 1e-14);
    }
}

TEST_F(KORTorusTest, GridEvaluationVisitsTheNodesOfTheLimits)
{
  KORTorus* torus = TiltedTorus();
  KORSurLimits limits;
  limits.SetExtremities(1.0, -0.5, 4.0, 1.5, torus->GetParamReference());
  KORMathGridOfPoints points(4, 3);
  KORMathGridOfVectors first(4, 6);
  torus->Eval(limits, 3, &points, &first, nullptr);
  long index = 0;
  for (long j = 0; j < 3; ++j)
    for (long i = 0; i < 4; ++i)
    {
      const double u = 1.0 + i * 1.0;
      const double v = -0.5 + j * 1.0;
      KORExpectNearPoint(points.GetPoint(i, j), PointAt(torus, u, v), 1e-14);
      KORMathVector su, sv;
      torus->EvalFirstDeriv(Param(torus, u, v), su, sv);
      KORExpectNearVector(first.GetVector(index / 6, index % 6), su, 1e-14);
      ++index;
      KORExpectNearVector(first.GetVector(index / 6, index % 6), sv, 1e-14);
      ++index;
    }
}

TEST_F(KORTorusTest, PatchEquationsAgreeWithTheEvaluators)
{
  KORTorus* torus = TiltedTorus();
  torus->SetUScale(2.0);
  torus->Lock();
  const KORMathFunctionXY* f[3] = {};
  torus->GetEquation(1, 1, f[0], f[1], f[2]);
  ASSERT_NE(f[2], nullptr);
  EXPECT_STREQ(f[0]->IsA(), "KORTorusEquation");
  EXPECT_TRUE(f[0]->IsOption(0x17));
  EXPECT_FALSE(f[0]->IsOption(0x20));
  const KORMathInterval uRange(1.0, 1.5);
  const KORMathInterval vRange(-0.75, 0.25);
  for (double u : {1.0, 1.2, 1.5})
    for (double v : {-0.75, 0.0, 0.25})
    {
      KORMathPoint p;
      KORMathVector du, dv, duu, duv, dvv, duuu, duuv, duvv, dvvv;
      const KORSurParam param = Param(torus, u, v);
      torus->EvalPoint(param, p);
      torus->EvalFirstDeriv(param, du, dv);
      torus->EvalSecondDeriv(param, duu, duv, dvv);
      torus->EvalThirdDeriv(param, duuu, duuv, duvv, dvvv);
      const double expected[10][3] = {
        {p.GetX(), p.GetY(), p.GetZ()},          {du.GetX(), du.GetY(), du.GetZ()},
        {dv.GetX(), dv.GetY(), dv.GetZ()},       {duu.GetX(), duu.GetY(), duu.GetZ()},
        {duv.GetX(), duv.GetY(), duv.GetZ()},    {dvv.GetX(), dvv.GetY(), dvv.GetZ()},
        {duuu.GetX(), duuu.GetY(), duuu.GetZ()}, {duuv.GetX(), duuv.GetY(), duuv.GetZ()},
        {duvv.GetX(), duvv.GetY(), duvv.GetZ()}, {dvvv.GetX(), dvvv.GetY(), dvvv.GetZ()}};
      for (int c = 0; c < 3; ++c)
      {
        const KORMathFunctionXY& g = *f[c];
        const double actual[10] = {g.Eval(u, v),
                                   g.EvalFirstDerivX(u, v),
                                   g.EvalFirstDerivY(u, v),
                                   g.EvalSecondDerivX2(u, v),
                                   g.EvalSecondDerivXY(u, v),
                                   g.EvalSecondDerivY2(u, v),
                                   g.EvalThirdDerivX3(u, v),
                                   g.EvalThirdDerivX2Y(u, v),
                                   g.EvalThirdDerivXY2(u, v),
                                   g.EvalThirdDerivY3(u, v)};
        for (int k = 0; k < 10; ++k)
          EXPECT_NEAR(actual[k], expected[k][c], 1e-13) << "coordinate " << c << " order " << k;
        double value = 0.0, fu = 0.0, fv = 0.0, fuu = 0.0, fuv = 0.0, fvv = 0.0;
        g.Eval(u, v, 7, &value, &fu, &fv, &fuu, &fuv, &fvv);
        EXPECT_NEAR(value, expected[0][c], 1e-13);
        EXPECT_NEAR(fv, expected[2][c], 1e-13);
        EXPECT_NEAR(fuv, expected[4][c], 1e-13);
        EXPECT_TRUE(g.Eval(uRange, vRange).IsContaining(actual[0])) << c;
      }
    }
  torus->Unlock();
}

TEST_F(KORTorusTest, TheImplicitEquationVanishesOnTheTubeOnly)
{
  const KORMathAxis axis = KORTorusTiltedAxis();
  KORTorus* torus = TiltedTorus();
  const KORMathFunctionRN* f = torus->GetImplicitEquation();
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(f->IsA(), "KORTorusImplicitEquation");
  for (double u : {0.4, 5.0})
    for (double v : {-0.8, 2.0})
    {
      const KORMathPoint p = PointAt(torus, u, v);
      const double x[3] = {p.GetX(), p.GetY(), p.GetZ()};
      EXPECT_NEAR(f->Eval(x), 0.0, 1e-13);
    }
  // Negative on the circle of centres, positive at the centre of the torus.
  const KORMathPoint inside = axis.GetOrigin() + 3.0 * KORMathVector(axis.GetFirstDirection());
  const double in[3] = {inside.GetX(), inside.GetY(), inside.GetZ()};
  const KORMathPoint& centre = axis.GetOrigin();
  const double out[3] = {centre.GetX(), centre.GetY(), centre.GetZ()};
  EXPECT_LT(f->Eval(in), 0.0);
  EXPECT_GT(f->Eval(out), 0.0);

  // Every order is the difference of the order below, at a point off the surface.
  const double x[3] = {1.3, -0.2, 2.1};
  const double h = 1e-5;
  double gradient[3];
  double hessian[9];
  double value = 0.0;
  f->Eval(x, 7, &value, gradient, hessian);
  EXPECT_EQ(value, f->Eval(x));
  const auto shifted = [&](int i, double s)
  {
    std::array<double, 3> y = {x[0], x[1], x[2]};
    y[static_cast<std::size_t>(i)] += s;
    return y;
  };
  for (int i = 0; i < 3; ++i)
  {
    const auto plus = shifted(i, h);
    const auto minus = shifted(i, -h);
    EXPECT_NEAR(gradient[i], (f->Eval(plus.data()) - f->Eval(minus.data())) / (2 * h),
                1e-5 * (1 + std::fabs(gradient[i])));
    for (int j = 0; j < 3; ++j)
    {
      EXPECT_NEAR(hessian[3 * i + j],
                  (f->EvalFirstDeriv(j, plus.data()) - f->EvalFirstDeriv(j, minus.data())) / (2 * h), 1e-5);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(f->EvalThirdDeriv(j, k, i, x),
                    (f->EvalSecondDeriv(j, k, plus.data()) - f->EvalSecondDeriv(j, k, minus.data())) / (2 * h), 1e-5);
    }
  }
}

TEST_F(KORTorusTest, IsoParametricCurvesRunAlongTheSurface)
{
  KORTorus* torus = TiltedTorus();
  const double u = 2.0;
  const double v = 0.5;
  // The math circles take the surface's free parameter as their own.
  std::unique_ptr<KORMathCurve> meridian(torus->GetMathCurve(KORIsoParameterU, Param(torus, u, v)));
  std::unique_ptr<KORMathCurve> parallel(torus->GetMathCurve(KORIsoParameterV, Param(torus, u, v)));
  ASSERT_STREQ(meridian->IsA(), "KORMathCircle");
  for (double t : {-0.9, 0.5, 2.4})
  {
    KORExpectNearPoint(meridian->EvalPoint(t), PointAt(torus, u, t), 1e-14);
    KORExpectNearPoint(parallel->EvalPoint(t * 3.0), PointAt(torus, t * 3.0, v), 1e-14);
  }

  // The factory's circles over the current limits.
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  Corners(torus, uMin, vMin, uMax, vMax);
  KORCurve* circles[2] = {torus->ExtractIsoParametricCurve(KORIsoParameterU, Param(torus, u, v), Factory()),
                          torus->ExtractIsoParametricCurve(KORIsoParameterV, Param(torus, u, v), Factory())};
  for (int iso = 0; iso < 2; ++iso)
  {
    ASSERT_NE(circles[iso], nullptr);
    KORCrvLimits limits;
    circles[iso]->GetLimits(limits);
    const KORMathPoint start = KOREvalAt(circles[iso], limits.GetLowParam()).point;
    const KORMathPoint end = KOREvalAt(circles[iso], limits.GetHighParam()).point;
    KORExpectNearPoint(start, iso == 0 ? PointAt(torus, u, vMin) : PointAt(torus, uMin, v), 1e-13);
    KORExpectNearPoint(end, iso == 0 ? PointAt(torus, u, vMax) : PointAt(torus, uMax, v), 1e-13);
    const KORMathPoint middle = KOREvalAt(circles[iso], 0.5 * (limits.GetLowParam() + limits.GetHighParam())).point;
    const KORMathPoint expected =
      iso == 0 ? PointAt(torus, u, 0.5 * (vMin + vMax)) : PointAt(torus, 0.5 * (uMin + uMax), v);
    KORExpectNearPoint(middle, expected, 1e-13);
  }
}

TEST_F(KORTorusTest, ScalesShiftAndMinorTurnsMoveTheParametersOnly)
{
  KORTorus* torus = NewTorus(KORTorusTiltedAxis(), 3.0, 0.0, KOR2PI, 1.0, 0.0, KOR2PI);
  const KORMathPoint before = PointAt(torus, 3.0 * 1.25, 1.0 * 0.5);
  torus->SetUScale(2.0);
  torus->SetVScale(4.0);
  torus->SetUScale(0.0); // ignored
  KORExpectNearPoint(PointAt(torus, 2.0 * 1.25, 4.0 * 0.5), before, 1e-14);
  torus->SetPhiShift(1);
  EXPECT_EQ(torus->GetPhiShift(), KOR2PI);
  KORSurParam start;
  torus->GetStartLimit(start);
  EXPECT_NEAR(start.GetParamV(), -4.0 * KOR2PI, 1e-12);

  // A full minor turn can be started elsewhere; a range that is not a turn only moves its window.
  torus->SetMinMinorAngle(-1.0);
  EXPECT_EQ(torus->GetMinorStartAngle(), -1.0);
  EXPECT_EQ(torus->GetMinorEndAngle(), -1.0 + KOR2PI);
  KORTorus* partial = NewTorus(KORTorusTiltedAxis(), 3.0, 0.0, 1.0, 1.0, 0.5, 1.0);
  partial->SetMaxMinorAngle(3.0);
  EXPECT_EQ(partial->GetMinorStartAngle(), 0.5);
  KORSurLimits maxLimits;
  partial->GetMaxLimits(maxLimits);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_NEAR(vMin, 3.0 - KOR2PI, 1e-14);
  EXPECT_NEAR(vMax, 3.0, 1e-14);
  // Out of its window, the angle is ignored.
  partial->SetMaxMinorAngle(7.0);
  partial->GetMaxLimits(maxLimits);
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_NEAR(vMax, 3.0, 1e-14);
}

TEST_F(KORTorusTest, DeprecatedFormsWarnOncePerProcessThenAnswer)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORTorus* torus = TiltedTorus();
  const KORSurParam param = Param(torus, 1.0, 0.5);
  KORMathPoint point;
  torus->EvalPoint(param, point);
  KORMathDirection normal;
  torus->EvalNormal(param, normal);
  KORTOVCapturedOutput captured;
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(torus->GetAxis().GetOrigin(), KORTorusTiltedAxis().GetOrigin());
    EXPECT_EQ(torus->EvalPoint(param), point);
    EXPECT_EQ(torus->EvalNormal(param), normal);
  }
  const auto line = [](const char* iText) { return std::string(" \033[31m") + iText + "  \033[0m\n"; };
  EXPECT_EQ(captured.Out(),
            line("Warning.  ne plus utiliser KORMathAxis KORTorusTOV::GetAxis(). Remplacer par void "
                 "KORTorusTOV::GetAxis(KORMathAxis &oMathAxis) const. Merci.") +
              line("Warning. Ne plus utiliser KORMathPoint KORTorusTOV::EvalPoint(...). Remplacer par void "
                   "KORTorusTOV::EvalPoint(...).") +
              line("Warning. Ne plus utiliser KORMathDirection KORTorusTOV::EvalNormal(...) . Remplacer par void "
                   "KORTorusTOV::EvalNormal(...) ."));
}
