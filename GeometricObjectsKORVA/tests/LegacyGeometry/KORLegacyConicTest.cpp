#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREllipse.h"
#include "KORHyperbola.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMathCurve.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KORParabola.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

using namespace KORLegacyCurveTest;

namespace
{
// A conic's independent closed form in its own axes (E1, E2 = D1, D2 turned by theta): point and two
// derivatives at t as coefficients of E1 and E2.
struct ConicCase
{
  const char* name;
  const char* interfaceName;
  int type;
  double e, a, c1, c2, theta, start, end;
  std::function<void(double, double[3][2])> form;
};

std::vector<ConicCase> ConicCases()
{
  const double b = 3.0 * std::sqrt(1.0 - 0.36);
  const double bh = (1.5 * 1.5 - 1.0) * 2.0;
  return {
    {"circle", "KORCircle", 20, 0.0, 10.0, 1.5, -2.0, 0.7, 0.2, 6.0,
     [](double t, double o[3][2]) {
       const double c = std::cos(t), s = std::sin(t);
       o[0][0] = 10 * c, o[0][1] = 10 * s, o[1][0] = -10 * s, o[1][1] = 10 * c, o[2][0] = -10 * c, o[2][1] = -10 * s;
     }},
    {"ellipse", "KOREllipse", 21, 0.6, 3.0, -1.0, 4.0, -0.4, 0.0, 6.2,
     [b](double t, double o[3][2]) {
       const double c = std::cos(t), s = std::sin(t);
       o[0][0] = 3 * c, o[0][1] = b * s, o[1][0] = -3 * s, o[1][1] = b * c, o[2][0] = -3 * c, o[2][1] = -b * s;
     }},
    {"hyperbola", "KORHyperbola", 23, 1.5, 2.0, 0.5, 0.5, 1.1, -1.5, 1.8,
     [bh](double t, double o[3][2]) {
       const double c = std::cosh(t), s = std::sinh(t);
       o[0][0] = 2 * c, o[0][1] = bh * s, o[1][0] = 2 * s, o[1][1] = bh * c, o[2][0] = 2 * c, o[2][1] = bh * s;
     }},
    {"parabola", "KORParabola", 22, 1.0, 0.75, -3.0, 2.0, 2.5, -4.0, 3.0,
     [](double t, double o[3][2]) {
       o[0][0] = t * t / 3.0, o[0][1] = t, o[1][0] = t / 1.5, o[1][1] = 1, o[2][0] = 1 / 1.5, o[2][1] = 0;
     }},
  };
}

const Xyz kConicFramePoint{12.0, -7.0, 31.0};
} // namespace

// Points and two derivatives of every conic in a tilted plane off the origin, densely, against its
// closed form at radians; the point found back from each point is its parameter; the grid form and
// the centre agree.
TEST(KORLegacyConic, EvaluatesItsClosedFormAndFindsItsParameters)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  for (const ConicCase& conic : ConicCases())
  {
    SCOPED_TRACE(conic.name);
    KOROlvModelBuilder builder;
    const int element = builder.Conic(conic.type, kConicFramePoint, d1, d2, conic.e, conic.a, conic.c1, conic.c2,
                                      conic.theta, conic.start, conic.end);
    Served<KORConic> served(element, conic.interfaceName);
    ASSERT_NE(served.it, nullptr);
    const KORMathVector e1 = std::cos(conic.theta) * Vec(d1) + std::sin(conic.theta) * Vec(d2);
    const KORMathVector e2 = -std::sin(conic.theta) * Vec(d1) + std::cos(conic.theta) * Vec(d2);
    const KORMathPoint centre = Pt(kConicFramePoint) + conic.c1 * Vec(d1) + conic.c2 * Vec(d2);
    EXPECT_LT(Distance(served->GetOrigin(), centre), 1e-12);
    const KORMathPlane axis = served->GetAxis();
    EXPECT_LT(Distance(axis.GetOrigin(), centre), 1e-12);
    EXPECT_LT(Distance(KORMathVector(axis.GetFirstDirection()), Vec(d1)), 1e-12);

    constexpr int kSamples = 50;
    KORMathSetOfPoints grid(kSamples);
    KORMathSetOfVectors gridFirst(kSamples);
    KORMathSetOfPoints* gridPoints = &grid;
    KORMathSetOfVectors* gridFirsts = &gridFirst;
    KORMathSetOfVectors* none = nullptr;
    const KORCrvLimits limits = served->GetLimits();
    EXPECT_EQ(limits.GetLowLocalParam(), conic.start);
    EXPECT_EQ(limits.GetHighLocalParam(), conic.end);
    served->Eval(limits, 3, gridPoints, gridFirsts, none);
    for (int i = 0; i < kSamples; ++i)
    {
      const double t = conic.start + (conic.end - conic.start) * i / (kSamples - 1);
      double c[3][2];
      conic.form(t, c);
      const KORMathPoint truth = centre + c[0][0] * e1 + c[0][1] * e2;
      const KORCrvParam param = served->CreateParam(t);
      EXPECT_EQ(param.GetArcNumber(), 1);
      EXPECT_EQ(param.GetLocalParam(), t);
      const double scale = 1.0 + std::fabs(c[0][0]) + std::fabs(c[0][1]);
      EXPECT_LT(Distance(served->EvalPoint(param), truth), 1e-12 * scale) << t;
      EXPECT_LT(Distance(served->EvalFirstDeriv(param), c[1][0] * e1 + c[1][1] * e2), 1e-12 * scale) << t;
      EXPECT_LT(Distance(served->EvalSecondDeriv(param), c[2][0] * e1 + c[2][1] * e2), 1e-12 * scale) << t;
      EXPECT_LT(Distance(grid.GetPoint(i), truth), 1e-11 * scale) << t;
      EXPECT_LT(Distance(gridFirst.GetVector(i), c[1][0] * e1 + c[1][1] * e2), 1e-11 * scale) << t;
      // A point a little off the curve, in the plane, finds the parameter of its foot.
      KORCrvParam found;
      EXPECT_EQ(served->GetParam(truth, found), KORCurve::KOROneSolution);
      EXPECT_NEAR(found.GetParam(), t, 1e-7) << t;
    }
  }
}

// Circles and ellipses are defined over two turns: one turn is their maximal range; the math circle
// answers the legacy circle's points at the same parameters, its axis angle included.
TEST(KORLegacyConic, CircleTurnAndMathCircle)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  const int circle = builder.Conic(20, kConicFramePoint, d1, d2, 0.0, 4.0, 1.0, 2.0, 0.9, 0.5, 2.0);
  const int ellipse = builder.Conic(21, kConicFramePoint, d1, d2, 0.5, 4.0, 1.0, 2.0, 0.9, 0.5, 2.0);
  const int parabola = builder.Conic(22, kConicFramePoint, d1, d2, 1.0, 4.0, 1.0, 2.0, 0.9, -1.0, 2.0);
  for (int element : {circle, ellipse})
  {
    Served<KORConic> served(element, element == circle ? "KORCircle" : "KOREllipse");
    const KORCrvLimits max = served->GetMaxLimits();
    EXPECT_EQ(max.GetLowLocalParam(), 0.0);
    EXPECT_NEAR(max.GetHighLocalParam(), 2.0 * std::numbers::pi, 1e-15);
    EXPECT_EQ(served->GetNumberOfComponent(), 1);
    EXPECT_EQ(served->GetKnotVector(), nullptr);
  }
  Served<KORParabola> open(parabola, "KORParabola");
  EXPECT_EQ(open->GetMaxLimits().GetHighLocalParam(), 2.0);

  Served<KORCircle> served(circle, "KORCircle");
  std::unique_ptr<KORMathCurve> math(served->GetMathCurve());
  ASSERT_NE(math, nullptr);
  for (int i = 0; i <= 40; ++i)
  {
    const double t = -3.0 + 0.3 * i;
    EXPECT_LT(Distance(math->EvalPoint(t), served->EvalPoint(served->CreateParam(t))), 1e-12) << t;
  }
  Served<KOREllipse> servedEllipse(ellipse, "KOREllipse");
  EXPECT_EQ(LegacyCodeOf([&] { delete servedEllipse->GetMathCurve(); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { served->Set(1.0, KORMathPlane(), 0.0, 1.0); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { servedEllipse->Set(2.0, 1.0, KORMathPlane(), 0.0, 1.0); }), 4818);
}

// The focus of a parabola is at equal distance from every point and from the directrix.
TEST(KORLegacyConic, ParabolaFocusAgainstItsDirectrix)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  const double theta = -0.8, a = 1.75;
  const int element = builder.Conic(22, kConicFramePoint, d1, d2, 1.0, a, 2.0, -1.0, theta, -5.0, 5.0);
  Served<KORParabola> served(element, "KORParabola");
  const KORMathVector e1 = std::cos(theta) * Vec(d1) + std::sin(theta) * Vec(d2);
  const KORMathPoint centre = served->GetOrigin();
  const KORMathPoint focus = served->GetFocus();
  EXPECT_EQ(served->GetEccentricity(), 1.0);
  EXPECT_EQ(served->GetFocalDistance(), a);
  for (int i = 0; i <= 30; ++i)
  {
    const KORMathPoint p = served->EvalPoint(served->CreateParam(-5.0 + i / 3.0));
    // Directrix: the line a behind the vertex, across the axis.
    const double toDirectrix = (p - centre) * e1 + a;
    EXPECT_NEAR(Distance(p, focus), toDirectrix, 1e-12 * (1 + toDirectrix));
  }
}

// Every setter rewrites the element so that its points follow, and refuses what makes no conic before
// anything changes.
TEST(KORLegacyConic, SettersRewriteOrRefuseLeavingTheElement)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  const int circle = builder.Conic(20, kConicFramePoint, d1, d2, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 3.0);
  const int ellipse = builder.Conic(21, kConicFramePoint, d1, d2, 0.6, 4.0, 0.0, 0.0, 0.3, 0.0, 3.0);
  const int hyperbola = builder.Conic(23, kConicFramePoint, d1, d2, 1.5, 2.0, 0.0, 0.0, 0.0, -1.0, 1.0);
  const int parabola = builder.Conic(22, kConicFramePoint, d1, d2, 1.0, 2.0, 0.0, 0.0, 0.0, -1.0, 1.0);
  Served<KORCircle> c(circle, "KORCircle");
  Served<KOREllipse> e(ellipse, "KOREllipse");
  Served<KORHyperbola> h(hyperbola, "KORHyperbola");
  Served<KORParabola> p(parabola, "KORParabola");
  const double nan = std::nan("");

  EXPECT_EQ(c->GetEccentricity(), 0.0);
  EXPECT_EQ(c->GetRadius(), 10.0);
  for (double radius : {-1.0, nan, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(LegacyCodeOf([&] { c->SetRadius(radius); }), 4812) << radius;
  EXPECT_EQ(c->GetRadius(), 10.0);
  c->SetRadius(2.5);
  EXPECT_NEAR(Distance(c->EvalPoint(c->CreateParam(0.0)), c->GetOrigin()), 2.5, 1e-13);

  EXPECT_NEAR(e->GetMinorAxis(), 3.2, 1e-15);
  e->SetMinorAxis(2.0);
  EXPECT_NEAR(e->GetEccentricity(), std::sqrt(0.75), 1e-15);
  EXPECT_NEAR(e->GetMinorAxis(), 2.0, 1e-15);
  EXPECT_EQ(e->GetMajorAxis(), 4.0);
  // No real eccentricity: a major axis below the minor one, a minor axis above the major one.
  for (double major : {1.0, 0.0, -3.0, nan})
    EXPECT_EQ(LegacyCodeOf([&] { e->SetMajorAxis(major); }), 4812) << major;
  for (double minor : {5.0, -1.0, nan})
    EXPECT_EQ(LegacyCodeOf([&] { e->SetMinorAxis(minor); }), 4812) << minor;
  EXPECT_NEAR(e->GetEccentricity(), std::sqrt(0.75), 1e-15);
  EXPECT_EQ(e->GetMajorAxis(), 4.0);
  e->SetMajorAxis(5.0);
  EXPECT_NEAR(e->GetMinorAxis(), 2.0, 1e-14);
  EXPECT_EQ(e->GetMajorAxis(), 5.0);
  // The ellipse's points follow: its extremity along its own axis is at the major axis.
  EXPECT_NEAR(Distance(e->EvalPoint(e->CreateParam(0.0)), e->GetOrigin()), 5.0, 1e-13);
  EXPECT_NEAR(Distance(e->EvalPoint(e->CreateParam(std::numbers::pi / 2)), e->GetOrigin()), 2.0, 1e-13);

  EXPECT_NEAR(h->GetMinorAxis(), 2.5, 1e-15);
  h->SetMinorAxis(2.5);
  EXPECT_NEAR(h->GetEccentricity(), 1.5, 1e-15);
  for (double minor : {-1.0, 0.0, nan})
    EXPECT_EQ(LegacyCodeOf([&] { h->SetMinorAxis(minor); }), 4812) << minor;
  for (double major : {0.0, -2.0, 1e-14, nan})
    EXPECT_EQ(LegacyCodeOf([&] { h->SetMajorAxis(major); }), 4812) << major;
  EXPECT_NEAR(h->GetEccentricity(), 1.5, 1e-15);
  EXPECT_EQ(h->GetMajorAxis(), 2.0);
  h->SetMajorAxis(4.0);
  EXPECT_NEAR(h->GetMinorAxis(), 2.5, 1e-14);
  EXPECT_NEAR(Distance(h->EvalPoint(h->CreateParam(0.0)), h->GetOrigin()), 4.0, 1e-13);

  for (double focal : {0.0, nan})
    EXPECT_EQ(LegacyCodeOf([&] { p->SetFocalDistance(focal); }), 4812) << focal;
  p->SetFocalDistance(-3.0);
  EXPECT_EQ(p->GetFocalDistance(), -3.0);

  // The centre moved to the projection of a point onto the plane.
  const KORMathVector normal = Vec(d1) ^ Vec(d2);
  const KORMathPoint inPlane = Pt(kConicFramePoint) + 3.0 * Vec(d1) - 4.0 * Vec(d2);
  for (KORConic* conic : {static_cast<KORConic*>(c.it), static_cast<KORConic*>(e.it), static_cast<KORConic*>(h.it),
                          static_cast<KORConic*>(p.it)})
  {
    const double radiusBefore = Distance(conic->EvalPoint(conic->CreateParam(0.5)), conic->GetOrigin());
    conic->SetOrigin(inPlane + 2.5 * normal);
    EXPECT_LT(Distance(conic->GetOrigin(), inPlane), 1e-13);
    EXPECT_NEAR(Distance(conic->EvalPoint(conic->CreateParam(0.5)), inPlane), radiusBefore, 1e-12);
  }

  // New limits, and limits that are no numbers refused with the old ones kept.
  c->SetLimits(KORCrvLimits(c->CreateParam(0.25), c->CreateParam(1.5), KORVerifyOrder));
  EXPECT_EQ(c->GetStartAngle(), 0.25);
  EXPECT_EQ(c->GetEndAngle(), 1.5);
  EXPECT_EQ(c->GetStartLimit().GetLocalParam(), 0.25);
  const KORCrvLimits notANumber(c->CreateParam(nan), c->CreateParam(1.0), KORNoVerification);
  EXPECT_EQ(LegacyCodeOf([&] { c->SetLimits(notANumber); }), KOROlvCode::NotFinite);
  EXPECT_EQ(c->GetEndAngle(), 1.5);
}

// The setters of a standard model: a conic whose centre is at c1 = 1 in a plane through (0, 0, 5).
TEST(KORLegacyConic, OriginOfAConicOnTheWorldPlane)
{
  KOROlvModelBuilder builder;
  const int element = builder.Conic(21, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, 0.5, 2.0, 1.0, 0.0, 0.0, 0.0, 1.0);
  Served<KOREllipse> served(element, "KOREllipse");
  served->SetOrigin(KORMathPoint(3, 4, 5));
  EXPECT_LT(Distance(served->GetOrigin(), KORMathPoint(3, 4, 5)), 1e-15);
  // A description that cannot be read leaves the standard plane for the axis.
  builder.Element(element).blocks[2].resize(5);
  const KORMathPlane standard = served->GetAxis();
  EXPECT_EQ(Distance(standard.GetOrigin(), KORMathPoint(0, 0, 0)), 0.0);
  EXPECT_EQ(LegacyCodeOf([&] { served->GetOrigin(); }), KOROlvCode::BadBlock);
  EXPECT_EQ(LegacyCodeOf([&] { served->SetMinorAxis(0.5); }), KOROlvCode::BadBlock);
}

// A stored conic that is no curve is refused by what serves it, with the model's shape code; the setters
// make none.
TEST(KORLegacyConic, ServedConicsThatAreNoCurveRaise)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  KOROlvModelBuilder builder;
  Served<KOREllipse> flat(builder.Conic(21, kConicFramePoint, d1, d2, 1.5, 4.0, 0, 0, 0, 0, 3), "KOREllipse");
  Served<KORCircle> negative(builder.Conic(20, kConicFramePoint, d1, d2, 0.0, -2.0, 0, 0, 0, 0, 3), "KORCircle");
  Served<KORHyperbola> wide(builder.Conic(23, kConicFramePoint, d1, d2, 1.5, 2.0, 0, 0, 0, -800, 1), "KORHyperbola");
  EXPECT_EQ(LegacyCodeOf([&] { flat->EvalPoint(flat->CreateParam(1.0)); }), KOROlvCode::BadShape);
  EXPECT_EQ(LegacyCodeOf([&] { flat->GetMinorAxis(); }), KOROlvCode::BadShape);
  EXPECT_EQ(LegacyCodeOf([&] { negative->GetRadius(); }), KOROlvCode::BadShape);
  EXPECT_EQ(LegacyCodeOf([&] { negative->GetLimits(); }), KOROlvCode::BadShape);
  EXPECT_EQ(LegacyCodeOf([&] { wide->GetEndLimit(); }), KOROlvCode::NotFinite);

  Served<KORCircle> circle(builder.Conic(20, kConicFramePoint, d1, d2, 0.0, 10.0, 0, 0, 0, 0, 3), "KORCircle");
  Served<KOREllipse> ellipse(builder.Conic(21, kConicFramePoint, d1, d2, 0.6, 4.0, 0, 0, 0, 0, 3), "KOREllipse");
  EXPECT_EQ(LegacyCodeOf([&] { circle->SetRadius(0.0); }), 4812);
  EXPECT_EQ(LegacyCodeOf([&] { ellipse->SetMinorAxis(0.0); }), 4812);
  EXPECT_EQ(circle->GetRadius(), 10.0);
  EXPECT_NEAR(ellipse->GetMinorAxis(), 3.2, 1e-15);
}
