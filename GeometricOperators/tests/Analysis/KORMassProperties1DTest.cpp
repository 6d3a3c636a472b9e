#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORLine.h"
#include "KOREquationNormDerivCrv.h"
#include "KOREquationSquareNormDerivCrv.h"
#include "KORCircle.h"
#include "KORHelix.h"
#include "KORKnotVector.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORParameterizationOption.h"
#include "KORTARVEEntries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The length of a fine polyline on the curve from iFrom to iTo: an estimate independent of the
// integration, within about 1e-9 of the arc length for smooth curves.
double PolylineLength(const KORCurve* iCurve, double iFrom, double iTo)
{
  constexpr int samples = 20000;
  double length = 0.0;
  KORMathPoint previous = KORPointAt(*iCurve, iFrom);
  for (int i = 1; i <= samples; ++i)
  {
    const KORMathPoint next = KORPointAt(*iCurve, iFrom + (iTo - iFrom) * i / samples);
    length += previous.DistanceTo(next);
    previous = next;
  }
  return length;
}

// A cubic NURBS curve of iArcs arcs over [0, iArcs] winding in space.
KORCurve* WindingCubic(KORGeoFactory* iFactory, long iArcs)
{
  const KORKnotVector vector(3, 0, iArcs, 0.0, 1.0);
  const long count = iArcs + 3;
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < count; ++i)
    poles.emplace_back(1.5 * i, 2.0 * std::sin(0.9 * i), std::cos(1.3 * i) + 0.1 * i);
  return iFactory->CreateNurbsCurve(vector, 0, KORMathSetOfPoints(count, poles.data()), nullptr,
                                    KORParameterizationAsGiven);
}

// The circle of radius iRadius about the origin in the xy plane as a rational quadratic NURBS curve of
// four quarter arcs over [0, 4].
KORCurve* NurbsCircle(KORGeoFactory* iFactory, double iRadius)
{
  const double knots[5] = {0.0, 1.0, 2.0, 3.0, 4.0};
  const long multiplicities[5] = {3, 2, 2, 2, 3};
  const KORKnotVector vector(2, 0, 5, knots, multiplicities);
  const double r = iRadius;
  const KORMathPoint poles[9] = {{r, 0, 0}, {r, r, 0},   {0, r, 0},   {-r, r, 0}, {-r, 0, 0},
                                 {-r, -r, 0}, {0, -r, 0}, {r, -r, 0}, {r, 0, 0}};
  double weights[9];
  for (int i = 0; i < 9; ++i)
    weights[i] = i % 2 ? std::sqrt(0.5) : 1.0;
  return iFactory->CreateNurbsCurve(vector, 1, KORMathSetOfPoints(9, poles), weights, KORParameterizationAsGiven);
}
} // namespace

// Lengths are integrated arc by arc: they must agree with closed forms and with a tight integral of
// the speed over the global parameter, wherever the bounds fall.
TEST(KORMassProperties1D, LengthsByArcsAgreeWithClosedFormsAndTheGlobalIntegral)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  KORCurve* cubic = WindingCubic(container.Factory(), 40);
  KORCurve* circle = NurbsCircle(container.Factory(), 7.0);
  KORCurve* large = NurbsCircle(container.Factory(), 3000.0);
  struct Case
  {
    const char* name;
    KORCurve* curve;
    double from, to, exact;
  } cases[] = {
    {"whole cubic", cubic, 0.0, 40.0, -1.0},
    {"inside the cubic", cubic, 2.3, 17.8, -1.0},
    {"backwards", cubic, 31.25, 4.0, -1.0},
    {"within one arc", cubic, 3.2, 3.7, -1.0},
    {"from a knot to a knot", cubic, 5.0, 9.0, -1.0},
    {"whole circle", circle, 0.0, 4.0, 2.0 * KORPI * 7.0},
    {"three quarters from a knot", circle, 1.0, 4.0, 1.5 * KORPI * 7.0},
    {"large circle", large, 0.0, 4.0, 2.0 * KORPI * 3000.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMassProperties1D length(c.curve);
    const double value = length.GetLengthFromParams(c.curve->CreateParam(c.from), c.curve->CreateParam(c.to));
    c.curve->Lock();
    const std::unique_ptr<KORMathFunctionX> speed(CreateFunctionNormDerivCrv(c.curve));
    const double global =
      speed->IntegrateRelative(KORMathInterval(std::min(c.from, c.to), std::max(c.from, c.to)), 1e-13) *
      (c.to < c.from ? -1.0 : 1.0);
    c.curve->Unlock();
    EXPECT_NEAR(value, global, resolution);
    if (c.exact > 0.0)
    {
      EXPECT_NEAR(value, c.exact, resolution);
    }
  }
  EXPECT_NEAR(KORMassProperties1D(circle).GetLength(), 2.0 * KORPI * 7.0, resolution);
}

TEST(KORMassProperties1D, CircleAndHelixLengthsAreWithinTheResolution)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  const double radius = 40.0;
  KORCurve* circle = container.Factory()->CreateCircle(radius, KORMathPlane(KORMathPoint(1.0, 2.0, 3.0),
                                                                            KORMathVector(0.3, 0.4, 1.0)),
                                                       0.5, 5.5);
  KORMassProperties1D circleLength(circle);
  EXPECT_NEAR(circleLength.GetLength(), 5.0 * radius, resolution);
  KORCrvLimits limits;
  circle->GetLimits(limits);
  EXPECT_NEAR(circleLength.GetLengthFromParams(KORCrvParam(0.75, limits), KORCrvParam(0.25, limits)), -2.5 * radius,
              resolution);

  // The helix of radius a climbing c per radian: sqrt(a^2 + c^2) per radian.
  const double a = 3.0, pitch = 7.0, turns = 6.0;
  KORCurve* helix = container.Factory()->CreateHelix(
    KORMathLine(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 1.0, 0.0)), KORMathPoint(0.0, 0.0, a), 0.0,
    2.0 * M_PI * turns, pitch, 1, 0.0);
  const double c = pitch / (2.0 * M_PI);
  EXPECT_NEAR(KORMassProperties1D(helix).GetLength(), 2.0 * M_PI * turns * std::sqrt(a * a + c * c), resolution);
}

TEST(KORMassProperties1D, ParamFromLengthRoundTripsOnANurbsCurve)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  KORCurve* cubic = WindingCubic(container.Factory(), 12);
  KORMassProperties1D length(cubic);
  for (const auto& [start, walk] : {std::pair{0.0, 5.0}, {2.5, 17.3}, {11.0, -9.0}, {6.2, -0.004}, {0.0, 1e-4}})
  {
    const KORCrvParam reached = length.GetParamFromLength(cubic->CreateParam(start), walk);
    const double t = reached.GetParam();
    EXPECT_NEAR(PolylineLength(cubic, start, t) * (t >= start ? 1.0 : -1.0), walk, resolution)
      << "from " << start << " walking " << walk;
    EXPECT_NEAR(length.GetLengthFromParams(cubic->CreateParam(start), reached), walk, resolution);
  }
  // A length below KOREpsg changes nothing.
  const KORCrvParam start = cubic->CreateParam(3.3);
  EXPECT_EQ(length.GetParamFromLength(start, 1e-14).GetParam(), 3.3);
}

TEST(KORMassProperties1D, WholeLengthEndsExactlyAndLongerLengthsRaise)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  KORCurve* cubic = WindingCubic(container.Factory(), 4);
  KORMassProperties1D length(cubic);
  const KORCrvParam middle = cubic->CreateParam(1.5);
  const double forwards = length.GetLengthFromParams(middle, cubic->CreateParam(4.0));
  const double backwards = length.GetLengthFromParams(middle, cubic->CreateParam(0.0));
  EXPECT_EQ(length.GetParamFromLength(middle, forwards + 0.3 * resolution).GetParam(), 4.0);
  EXPECT_EQ(length.GetParamFromLength(middle, backwards - 0.3 * resolution).GetParam(), 0.0);

  const std::string tooLong = "KORGeoOpInError GeoOpInParameterFromLength_ERR_3150 KORGeometricOperators";
  EXPECT_EQ(KORKeyRaisedBy([&] { length.GetParamFromLength(middle, forwards + 2.0 * resolution); }), tooLong);
  EXPECT_EQ(KORKeyRaisedBy([&] { length.GetParamFromLength(middle, backwards - 2.0 * resolution); }), tooLong);
  EXPECT_EQ(KORKeyRaisedBy([&] { length.GetParamFromLength(cubic->CreateParam(4.01), 1.0); }),
            "KORGeoObInError GeoObInParameterOutsideLimits_ERR_1000 KORGeometricObjects");
}

// A stretch held as coordinate functions walks and measures as the curve that hands them out: the same
// values, the same ends and the same refusal.
TEST(KORMassProperties1D, WalkOnCoordinateFunctionsIsTheCurvesWalk)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  KORCurve* cubic = WindingCubic(container.Factory(), 12);
  KORMassProperties1D length(cubic);
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  cubic->GetGlobalEquation(x, y, z);
  const auto walk = [&](double iStart, double iLength) {
    return KORMassProperties1D::ParamFromLength(x, y, z, 12, 0.0, 12.0, iStart, iLength, resolution);
  };
  const double whole = length.GetLengthFromParams(cubic->CreateParam(2.5), cubic->CreateParam(12.0));
  for (const auto& [start, step] : {std::pair{0.0, 5.0}, {2.5, 17.3}, {11.0, -9.0}, {6.2, -0.004}, {0.0, 1e-4},
                                    {3.3, 1e-14}, {2.5, whole + 0.3 * resolution}})
    EXPECT_EQ(walk(start, step), length.GetParamFromLength(cubic->CreateParam(start), step).GetParam())
      << "from " << start << " walking " << step;
  EXPECT_EQ(walk(2.5, whole + 0.3 * resolution), 12.0);
  EXPECT_EQ(KORKeyRaisedBy([&] { walk(2.5, whole + 2.0 * resolution); }),
            "KORGeoOpInError GeoOpInParameterFromLength_ERR_3150 KORGeometricOperators");

  // One arc's length on its local functions, whole or in part, is the curve's.
  for (long arc = 1; arc <= 12; ++arc)
  {
    cubic->GetEquation(arc, x, y, z);
    const double knot = static_cast<double>(arc - 1);
    for (const auto& [from, to] : {std::pair{0.0, 1.0}, {0.25, 0.8}})
    {
      // The local values that the curve's parameters hold.
      const double low = (knot + from) - knot, high = (knot + to) - knot;
      EXPECT_EQ(KORMassProperties1D::LengthOfArc(x, y, z, low, high, resolution),
                length.GetLengthFromParams(cubic->CreateParam(knot + from), cubic->CreateParam(knot + to)))
        << "arc " << arc << " from " << from;
    }
    EXPECT_EQ(KORMassProperties1D::LengthOfArc(x, y, z, 0.6, 0.6, resolution), 0.0);
  }
}

// The whole curve's length from its arcs' speeds, each on its local parameter, is the curve's to the
// bit (one error test over all arcs, as the curve's); an arc of no length adds nothing.
TEST(KORMassProperties1D, LengthOfArcSpeedsIsTheCurvesLength)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  KORCurve* cubic = WindingCubic(container.Factory(), 12);
  std::vector<std::unique_ptr<KOREquationNormDerivCrv>> speeds;
  std::vector<const KORMathFunctionX*> functions;
  for (long arc = 1; arc <= 12; ++arc)
  {
    const KORMathFunctionX* x = nullptr;
    const KORMathFunctionX* y = nullptr;
    const KORMathFunctionX* z = nullptr;
    cubic->GetEquation(arc, x, y, z);
    speeds.push_back(std::make_unique<KOREquationNormDerivCrv>(x, y, z));
    functions.push_back(speeds.back().get());
  }
  std::vector<double> ends(12, 1.0);
  const double whole = KORMassProperties1D(cubic).GetLength();
  EXPECT_EQ(KORMassProperties1D::LengthOfArcSpeeds(functions.data(), ends.data(), 12, resolution), whole);
  EXPECT_NEAR(whole, PolylineLength(cubic, 0.0, 12.0), resolution);
  ends[4] = 0.0;
  const double arc5 = KORMassProperties1D(cubic).GetLengthFromParams(cubic->CreateParam(4.0), cubic->CreateParam(5.0));
  EXPECT_NEAR(KORMassProperties1D::LengthOfArcSpeeds(functions.data(), ends.data(), 12, resolution), whole - arc5,
              resolution);
  EXPECT_EQ(KORMassProperties1D::LengthOfArcSpeeds(functions.data(), ends.data(), 0, resolution), 0.0);
}

// A speed the caller evaluates: the curve's own |C'| walks as the curve (the same bits) and measures
// its length; a constant speed gives the closed forms, forwards and backwards, with the same refusal.
TEST(KORMassProperties1D, WalkOnACallersSpeed)
{
  KOROperatorTestContainer container;
  const double resolution = container.Resolution();
  KORCurve* cubic = WindingCubic(container.Factory(), 12);
  KORMassProperties1D length(cubic);
  const std::unique_ptr<KORMathFunctionX> speed(CreateFunctionNormDerivCrv(cubic));
  for (const auto& [start, step] : {std::pair{0.0, 5.0}, {2.5, 17.3}, {11.0, -9.0}, {6.2, -0.004}, {3.3, 1e-14}})
    EXPECT_EQ(KORMassProperties1D::ParamFromLength(*speed, 12, 0.0, 12.0, start, step, resolution),
              length.GetParamFromLength(cubic->CreateParam(start), step).GetParam())
      << "from " << start << " walking " << step;
  // Across arcs in one integral, so to the resolution only.
  EXPECT_NEAR(KORMassProperties1D::LengthOfArc(*speed, 2.5, 7.25, resolution), PolylineLength(cubic, 2.5, 7.25),
              resolution);

  class Constant final : public KORMathFunctionX
  {
  public:
    using KORMathFunctionX::Eval;
    double Eval(const double&) const override { return 2.5; }
    KORMathFunctionX* Duplicate() const override { return new Constant(*this); }
  } constant;
  EXPECT_NEAR(KORMassProperties1D::LengthOfArc(constant, 0.5, 3.7, resolution), 8.0, 1e-12);
  EXPECT_EQ(KORMassProperties1D::LengthOfArc(constant, 3.7, 0.5, resolution), 0.0);
  EXPECT_NEAR(KORMassProperties1D::ParamFromLength(constant, 1, 0.0, 4.0, 1.0, 5.0, resolution), 3.0, 1e-12);
  EXPECT_NEAR(KORMassProperties1D::ParamFromLength(constant, 1, 0.0, 4.0, 3.0, -6.0, resolution), 0.6, 1e-12);
  EXPECT_EQ(KORKeyRaisedBy([&] { KORMassProperties1D::ParamFromLength(constant, 1, 0.0, 4.0, 3.0, 2.6, resolution); }),
            "KORGeoOpInError GeoOpInParameterFromLength_ERR_3150 KORGeometricOperators");
}

TEST(KORMassProperties1D, LinesAreAnsweredInClosedForm)
{
  KOROperatorTestContainer container;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(3.0, 4.0, 0.0));
  KORMassProperties1D length(line);
  const KORCrvParam start = line->CreateParam(1.0);
  // Beyond the limits too: a line's parameter is its length.
  EXPECT_DOUBLE_EQ(length.GetParamFromLength(start, 8.0).GetParam(), 9.0);
  EXPECT_DOUBLE_EQ(length.GetLengthFromParams(start, line->CreateParam(-2.0)), -3.0);
  EXPECT_DOUBLE_EQ(length.GetLength(), 5.0);
}

// The poles 0, 1, 0, 1 along x stop the curve at t = 1/2 (x' = 3 (1 - 2t)^2): the search bisects
// through the null speed instead of dividing by it.
TEST(KORMassProperties1D, NullSpeedInsideTheIntervalIsCrossed)
{
  KOROperatorTestContainer container;
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {4, 4};
  const KORMathPoint poles[4] = {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}};
  KORCurve* stopping = container.Factory()->CreateNurbsCurve(KORKnotVector(3, 0, 2, knots, multiplicities), 0,
                                                             KORMathSetOfPoints(4, poles), nullptr,
                                                             KORParameterizationAsGiven);
  KORMassProperties1D length(stopping);
  for (const auto& [start, walk] : {std::pair{0.5, 0.25}, {0.5, -0.3}, {0.1, 0.6}})
  {
    const double t = length.GetParamFromLength(stopping->CreateParam(start), walk).GetParam();
    EXPECT_NEAR(KORPointAt(*stopping, t).GetX(), KORPointAt(*stopping, start).GetX() + walk, container.Resolution());
  }
}

TEST(KOREquationSquareNormDerivCrv, ValuesAndDerivativesMatchTheCurvesDerivatives)
{
  KOROperatorTestContainer container;
  KORCurve* cubic = WindingCubic(container.Factory(), 3);
  const KOREquationSquareNormDerivCrv square(cubic);
  const std::unique_ptr<KORMathFunctionX> speed(CreateFunctionNormDerivCrv(cubic));
  const std::unique_ptr<KORMathFunctionX> copy(square.Duplicate());
  EXPECT_NE(square.IsOption(7), 0);
  EXPECT_EQ(square.IsOption(8), 0);
  EXPECT_EQ(speed->IsOption(1), 0);
  for (double t : {0.2, 1.5, 2.9})
  {
    KORMathVector d1, d2, d3;
    cubic->Eval(cubic->CreateParam(t), KORCrvEvalCommand::EvalUpToThirdDerivative, nullptr, &d1, &d2, &d3);
    EXPECT_NEAR(square.Eval(t), d1.SquareNorm(), 1e-10);
    EXPECT_NEAR(copy->Eval(t), d1.SquareNorm(), 1e-10);
    EXPECT_NEAR(speed->Eval(t), d1.Norm(), 1e-10);
    EXPECT_NEAR(square.EvalFirstDeriv(t), 2.0 * (d1 * d2), 1e-9);
    EXPECT_NEAR(square.EvalSecondDeriv(t), 2.0 * (d2 * d2 + d1 * d3), 1e-8);
  }
}

TEST(KORMassProperties1D, TARVEEntryMakesItAndChecksTheCurve)
{
  KOROperatorTestContainer container;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(0.0, 2.0, 0.0));
  const std::unique_ptr<KORDynMassProperties1D> length(CreateMassProperties1DTARVE(line));
  EXPECT_DOUBLE_EQ(length->GetLength(), 2.0);
  EXPECT_EQ(KORRaisedBy([] { CreateMassProperties1DTARVE(nullptr); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORMassProperties1D", "KORCurve"}}));
}
