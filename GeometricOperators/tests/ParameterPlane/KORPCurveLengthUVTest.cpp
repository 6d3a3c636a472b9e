#include "KORPCrvLengthUV.h"

#include "../Support/KOROperatorErrorCheck.h"
#include "../Support/KOROperatorTestSupport.h"
#include "Analysis/KOREquationUse.h"
#include "KOREquationDistancePtPCrv.h"
#include "KOREquationNormDerivPCrvUV.h"
#include "KORKnotVector.h"
#include "KORParameterPlaneLoops.h"
#include "KORPNurbs.h"
#include "KORLine.h"
#include "KORPointOnCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A straight p-curve of three arcs of degree 1 along (0, 0) (1, 0) (1, 2) (4, 6): 1 + 2 + 5 long.
KORPCurve* ThreeArcPolylineUV(KORGeoFactory* iFactory, KORSurface* iSupport)
{
  KORKnotVector knots(1, 0, 3, 0., 1.);
  const double poles[8] = {0, 0, 1, 0, 1, 2, 4, 6};
  return iFactory->CreatePNurbs(knots, 0, poles, nullptr, iSupport, KORParameterizationAsGiven);
}
} // namespace

// The UV length of a p-circle is 2 pi r, negated when the parameters are exchanged; over several arcs
// the pieces add up.
TEST(KORPCrvLengthUVTest, LengthsInTheParameterPlane)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const double radius = 1.7;
  const KORPCurve* circle = KORTestPCircle(factory, plane, 2.0, -1.0, radius, 0.0, 2.0 * M_PI);
  const KORPCurve* polyline = ThreeArcPolylineUV(factory, plane);
  struct Case
  {
    const char* name;
    const KORPCurve* pcurve;
    double from, to;
    double length;
  } cases[] = {
    {"whole circle", circle, 0.0, 1.0, 2.0 * M_PI * radius},
    {"whole circle backwards", circle, 1.0, 0.0, -2.0 * M_PI * radius},
    {"a quarter", circle, 0.25, 0.5, 0.5 * M_PI * radius},
    {"empty", circle, 0.3, 0.3, 0.0},
    {"three arcs", polyline, 0.0, 1.0, 8.0},
    {"from the middle of the first arc to the middle of the last", polyline, 1.0 / 6.0, 5.0 / 6.0, 0.5 + 2.0 + 2.5},
    {"the same backwards", polyline, 5.0 / 6.0, 1.0 / 6.0, -5.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCrvLimits limits;
    c.pcurve->GetLimits(limits);
    const KOREquationUse<KORPCurve> use(c.pcurve);
    KORPCrvLengthUV* length =
      CreatePCrvLengthUV(KORCrvParam(c.from, limits), KORCrvParam(c.to, limits), c.pcurve, 1e-8);
    EXPECT_NEAR(length->GetLength(), c.length, 1e-7);
    Remove(length);
  }
}

TEST(KORPCrvLengthUVTest, PointsOnOneCurveAndItsKind)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* line = KORTestPLine(factory, plane, 0.0, 0.0, 3.0, 4.0);
  KORPCurve* other = KORTestPLine(factory, plane, 0.0, 0.0, 1.0, 0.0);
  KORCrvParam start, end;
  line->GetStartLimit(start);
  line->GetEndLimit(end);
  KORPointOnCurve* a = factory->CreatePointOnCurve(start, line);
  KORPointOnCurve* b = factory->CreatePointOnCurve(end, line);
  {
    const KOREquationUse<KORPCurve> use(line);
    KORPCrvLengthUV* length = CreatePCrvLengthUV(b, a, 1e-9);
    EXPECT_NEAR(length->GetLength(), -5.0, 1e-9);
    Remove(length);
  }
  KORCrvParam otherStart;
  other->GetStartLimit(otherStart);
  KORPointOnCurve* elsewhere = factory->CreatePointOnCurve(otherStart, other);
  EXPECT_EQ(KORRaisedBy([&] { CreatePCrvLengthUV(a, elsewhere, 1e-9); }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"KORPointOnCurve", "KORPCurve"}}));
  KORCurve* space = factory->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  KORCrvParam spaceStart, spaceEnd;
  space->GetStartLimit(spaceStart);
  space->GetEndLimit(spaceEnd);
  KORPointOnCurve* c = factory->CreatePointOnCurve(spaceStart, space);
  KORPointOnCurve* d = factory->CreatePointOnCurve(spaceEnd, space);
  EXPECT_EQ(KORRaisedBy([&] { CreatePCrvLengthUV(c, d, 1e-9); }),
            (KORRaised{"KORGeoOpeInputError", 0x20009, {"KORPointOnCurve", "KORPCurve", "KORPCrvLengthUV"}}));
}

// The squared distance from a point to a p-circle and its derivatives against the closed form
// d(a) = r^2 + |c - p|^2 - 2 r ((p - c) . (cos a, sin a)), enclosures holding the sampled values.
TEST(KOREquationPCrvTest, DistanceAndSpeedOnACircle)
{
  KOROperatorTestContainer container;
  const double cu = 1.0, cv = 2.0, r = 0.5, pu = 1.3, pv = 2.4;
  const KORPCurve* circle = KORTestPCircle(container.Factory(), container.PlaneZ0(), cu, cv, r, 0.0, 2.0 * M_PI);
  const KOREquationUse<KORPCurve> use(circle);
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  circle->GetEquationUV(1, x, y);
  const std::unique_ptr<KORMathFunctionX> distance(CreateEquationDistancePtPCrv(pu, pv, x, y));
  const std::unique_ptr<KORMathFunctionX> speed(CreateEquationNormDerivPCrvUV(circle, 1));
  KORCrvLimits arc;
  circle->GetInternalMaxLimits(1, arc);
  const double w0 = arc.GetLowLocalParam(), w1 = arc.GetHighLocalParam();
  // The local parameter turns the angle at a constant rate.
  const double rate = 2.0 * M_PI / (w1 - w0);
  const double du = pu - cu, dv = pv - cv;
  for (int k = 0; k <= 8; ++k)
  {
    const double w = w0 + (w1 - w0) * k / 8.0;
    const double a = rate * (w - w0);
    const double f = r * r + du * du + dv * dv - 2.0 * r * (du * std::cos(a) + dv * std::sin(a));
    const double f1 = 2.0 * r * rate * (du * std::sin(a) - dv * std::cos(a));
    const double f2 = 2.0 * r * rate * rate * (du * std::cos(a) + dv * std::sin(a));
    double values[3] = {0, 0, 0};
    distance->Eval(w, 0x7, values, values + 1, values + 2);
    EXPECT_NEAR(values[0], f, 1e-12) << w;
    EXPECT_NEAR(values[1], f1, 1e-10) << w;
    EXPECT_NEAR(values[2], f2, 1e-9) << w;
    EXPECT_NEAR(distance->EvalFirstDeriv(w), f1, 1e-10);
    EXPECT_NEAR(speed->Eval(w), r * rate, 1e-10);
    const KORMathInterval piece(w, std::min(w + 0.1 * (w1 - w0), w1));
    for (double s : {piece.GetLow(), piece.Middle(), piece.GetHigh()})
    {
      EXPECT_TRUE(distance->Eval(piece).IsContaining(distance->Eval(s), 1e-12));
      EXPECT_TRUE(distance->EvalFirstDeriv(piece).IsContaining(distance->EvalFirstDeriv(s), 1e-10));
      EXPECT_TRUE(distance->EvalSecondDeriv(piece).IsContaining(distance->EvalSecondDeriv(s), 1e-9));
      EXPECT_TRUE(speed->Eval(piece).IsContaining(r * rate, 1e-10));
    }
  }
  // On the curve the distance and its slope vanish.
  const std::unique_ptr<KORMathFunctionX> through(CreateEquationDistancePtPCrv(cu + r, cv, x, y));
  EXPECT_NEAR(through->Eval(w0), 0.0, 1e-15);
  EXPECT_NEAR(through->EvalFirstDeriv(w0), 0.0, 1e-12);
  // A third derivative is served by neither; the speed serves its interval value only.
  struct OptionCase
  {
    long mask;
    int distance, speed;
  } options[] = {{0x1, 1, 0}, {0x7, 1, 0}, {0x8, 0, 0}, {0x10, 1, 1}, {0x70, 1, 0}, {0x80, 0, 0}};
  for (const OptionCase& o : options)
  {
    EXPECT_EQ(distance->IsOption(o.mask) != 0, o.distance == 1) << o.mask;
    EXPECT_EQ(speed->IsOption(o.mask) != 0, o.speed == 1) << o.mask;
  }
  // Duplicates borrow the curve's equations: freeing them leaves the equations in use.
  delete distance->Duplicate();
  delete speed->Duplicate();
  EXPECT_NEAR(distance->Eval(w0), (cu + r - pu) * (cu + r - pu) + (cv - pv) * (cv - pv), 1e-12);
  EXPECT_STREQ(distance->IsA(), "KOREquationDistancePtPCrv");
  EXPECT_TRUE(speed->IsAKindOf("KORMathFunctionX"));
}
