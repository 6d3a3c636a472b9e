#include "Support/KORBSplineTruth.h"
#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"

#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalResult.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathTransformation.h"
#include "KORNurbsCurve.h"
#include "KORNurbsCurveTOV.h"
#include "KORRootContainerTOV.h"
#include "KORTOVStream.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace
{
// A NURBS definition and its independent truth.
struct Definition
{
  int degree = 3;
  std::vector<double> knots;
  std::vector<int> multiplicities;
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  long indexOffset = 0;
  long periodic = 0;

  KORKnotVector KnotVector() const
  {
    const std::vector<long> mults(multiplicities.begin(), multiplicities.end());
    return KORKnotVector(degree, periodic, static_cast<long>(knots.size()), knots.data(), mults.data(), indexOffset);
  }
  KORMathSetOfPoints Poles() const { return KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()); }
  KORBSplineTruth Truth() const { return KORBSplineTruth::Nurbs(degree, knots, multiplicities, poles, weights); }
  double First() const { return knots.front(); }
  double Last() const { return knots.back(); }
};

// A clamped cubic of four arcs (seven poles) on the knots 0 to 4.
Definition FourArcCubic(bool iRational = false)
{
  Definition d;
  d.knots = {0.0, 1.0, 2.0, 3.0, 4.0};
  d.multiplicities = {4, 1, 1, 1, 4};
  d.poles = {{0, 0, 0}, {1, 2, 0}, {2, -1, 1}, {3, 3, 2}, {5, 0, 1}, {6, 2, -1}, {7, 0, 0}};
  if (iRational)
    d.weights = {1.0, 0.5, 2.0, 1.0, 3.0, 0.7, 1.0};
  return d;
}

// The full circle of radius iRadius about iCentre in the plane of the unit vectors iU, iV: nine
// poles of a quadratic with double inner knots.
Definition Circle(const KORMathPoint& iCentre, double iRadius, const KORMathVector& iU, const KORMathVector& iV)
{
  Definition d;
  d.degree = 2;
  d.knots = {0.0, 1.0, 2.0, 3.0, 4.0};
  d.multiplicities = {3, 2, 2, 2, 3};
  const double corners[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (const auto& corner : corners)
    d.poles.push_back(iCentre + iRadius * (corner[0] * iU + corner[1] * iV));
  const double r = std::sqrt(0.5);
  d.weights = {1.0, r, 1.0, r, 1.0, r, 1.0, r, 1.0};
  return d;
}

// Distance between two vectors relative to the size of the expected one.
double RelativeGap(const KORMathVector& iActual, const KORMathVector& iExpected)
{
  return (iActual - iExpected).Norm() / (iExpected.Norm() + 1.0);
}

class KORNurbsCurveTOVTest : public KORCurveTest
{
protected:
  KORNurbsCurve* Create(const Definition& iDefinition,
                        KORParameterizationOption iOption = KORParameterizationAsGiven)
  {
    return Factory()->CreateNurbsCurve(iDefinition.KnotVector(), iDefinition.weights.empty() ? 0 : 1,
                                       iDefinition.Poles(),
                                       iDefinition.weights.empty() ? nullptr : iDefinition.weights.data(), iOption);
  }
  static KORNurbsCurveTOV* Impl(KORNurbsCurve* iCurve) { return KORImplOf<KORNurbsCurveTOV>(iCurve); }

  // The curve against the truth at iCount parameters inside (first, last), off the knots.
  static void ExpectMatches(const KORCurve* iCurve, const KORBSplineTruth& iTruth, double iFirst, double iLast,
                            int iCount = 60, double iTolerance = 1e-11)
  {
    for (int i = 0; i < iCount; ++i)
    {
      const double g = iFirst + (iLast - iFirst) * (i + 0.37) / iCount;
      const KORCurveSample sample = KOREvalAt(iCurve, g);
      const KORBSplineTruth::Sample truth = iTruth.Eval3D(g);
      EXPECT_LT(RelativeGap(sample.point - KORMathO, truth.point - KORMathO), iTolerance) << "point at " << g;
      EXPECT_LT(RelativeGap(sample.d1, truth.d[0]), iTolerance) << "d1 at " << g;
      EXPECT_LT(RelativeGap(sample.d2, truth.d[1]), 10 * iTolerance) << "d2 at " << g;
      EXPECT_LT(RelativeGap(sample.d3, truth.d[2]), 100 * iTolerance) << "d3 at " << g;
    }
  }
};
} // namespace

TEST_F(KORNurbsCurveTOVTest, EvaluationMatchesDeBoor)
{
  Definition polynomial;
  polynomial.knots = {0.0, 0.5, 2.0, 2.5, 4.0};
  polynomial.multiplicities = {4, 1, 2, 1, 4};
  polynomial.poles = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {2, 3, 1}, {4, 2, 0}, {5, -1, 2}, {6, 0, 0}, {8, 1, 1}};

  Definition rational;
  rational.degree = 2;
  rational.knots = {0.0, 1.0, 3.0};
  rational.multiplicities = {3, 1, 3};
  rational.poles = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
  rational.weights = {1.0, 0.5, 2.0, 1.0};

  Definition shifted = FourArcCubic(true);
  shifted.knots = {-1.0, 0.0, 1.5, 3.0, 3.25};
  shifted.indexOffset = 3;

  for (const Definition* d : {&polynomial, &rational, &shifted})
  {
    KORNurbsCurve* curve = Create(*d);
    ExpectMatches(curve, d->Truth(), d->First(), d->Last());
    // The arcs follow the knot vector's numbering.
    KORCrvLimits maxLimits;
    curve->GetMaxLimits(maxLimits);
    EXPECT_EQ(maxLimits.GetLowArcNumber(), 1 - d->indexOffset);
    EXPECT_DOUBLE_EQ(maxLimits.GetLowParam(), d->First());
    EXPECT_DOUBLE_EQ(maxLimits.GetHighParam(), d->Last());

    // Sampled evaluations give the single evaluations at the same parameters.
    KORCrvEvalResult result;
    curve->Eval(maxLimits, 9, KORCrvEvalCommand::EvalUpToSecondDerivative, result);
    for (long i = 0; i < 9; ++i)
    {
      const KORCurveSample sample = KOREvalAt(curve, KORCrvParam(i / 8.0, maxLimits).GetParam());
      KORExpectNearPoint(result.GetPoints().GetPoint(i), sample.point, 1e-12);
      KORExpectNearVector(result.GetSecondDeriv().GetVector(i), sample.d2, 1e-9);
    }
  }
}

TEST_F(KORNurbsCurveTOVTest, RationalCircleIsExact)
{
  const KORMathPoint centre(1.0, -2.0, 3.0);
  const KORMathVector u = KORMathVector(1.0, 1.0, 0.0) / std::sqrt(2.0);
  const KORMathVector v = KORMathVector(-1.0, 1.0, 1.0) / std::sqrt(3.0);
  const double radius = 2.5;
  KORNurbsCurve* circle = Create(Circle(centre, radius, u, v));
  for (int i = 0; i <= 1000; ++i)
  {
    const KORCurveSample sample = KOREvalAt(circle, 4.0 * i / 1000.0);
    const KORMathVector ray = sample.point - centre;
    EXPECT_NEAR(ray.Norm(), radius, 1e-12);
    EXPECT_NEAR(ray * sample.d1, 0.0, 1e-11);
    // In the circle's plane, and turning towards its centre.
    EXPECT_NEAR(ray * (u ^ v), 0.0, 1e-12);
    EXPECT_LT(ray * sample.d2, 0.0);
  }
  for (int quarter = 0; quarter < 4; ++quarter)
  {
    const double angle = quarter * KORPIBY2;
    KORExpectNearPoint(KOREvalAt(circle, quarter).point, centre + radius * (std::cos(angle) * u + std::sin(angle) * v),
                       1e-14);
  }
  // Weights all 1 on the same poles give the polynomial curve, value and derivatives.
  Definition polygon = Circle(centre, radius, u, v);
  Definition unit = polygon;
  polygon.weights.clear();
  unit.weights.assign(unit.poles.size(), 1.0);
  KORNurbsCurve* polynomial = Create(polygon);
  KORNurbsCurve* rational = Create(unit);
  for (double g : {0.3, 1.7, 3.9})
  {
    const KORCurveSample a = KOREvalAt(polynomial, g);
    const KORCurveSample b = KOREvalAt(rational, g);
    KORExpectNearPoint(a.point, b.point, 1e-13);
    KORExpectNearVector(a.d1, b.d1, 1e-12);
    KORExpectNearVector(a.d2, b.d2, 1e-11);
  }
}

TEST_F(KORNurbsCurveTOVTest, ParameterisationOptionsMapTheGivenKnots)
{
  Definition d;
  d.degree = 2;
  d.knots = {2.0, 6.0};
  d.multiplicities = {3, 3};
  // A control polygon of length 10.
  d.poles = {{0, 0, 0}, {3, 4, 0}, {3, 4, 5}};
  struct Case
  {
    KORParameterizationOption option;
    double coefficient;
    double shift;
    double low;
    double high;
  };
  const Case cases[] = {{KORParameterizationAsGiven, 1.0, 0.0, 2.0, 6.0},
                        {KORParameterizationPolygonLength, 2.5, -5.0, 0.0, 10.0}};
  for (const Case& c : cases)
  {
    KORNurbsCurve* curve = Create(d, c.option);
    double coefficient = 0.0;
    double shift = 0.0;
    curve->GetOriginalParametrisationDATA(coefficient, shift);
    EXPECT_DOUBLE_EQ(coefficient, c.coefficient);
    EXPECT_DOUBLE_EQ(shift, c.shift);
    KORCrvLimits limits;
    curve->GetLimits(limits);
    EXPECT_DOUBLE_EQ(limits.GetLowParam(), c.low);
    EXPECT_DOUBLE_EQ(limits.GetHighParam(), c.high);
    // The same curve, its parameter mapped: the caller's knot t is stored as coefficient t + shift.
    KORExpectNearPoint(KOREvalAt(curve, c.coefficient * 3.0 + c.shift).point, d.Truth().Eval3D(3.0).point, 1e-13);
  }

  // A polygon shorter than the resolution spans the resolution.
  Definition dot = d;
  dot.poles.assign(3, KORMathPoint(1.0, 1.0, 1.0));
  KORCrvLimits limits;
  Create(dot, KORParameterizationPolygonLength)->GetLimits(limits);
  EXPECT_DOUBLE_EQ(limits.GetLowParam(), 0.0);
  EXPECT_DOUBLE_EQ(limits.GetHighParam(), _working->GetResolution(KORResolutionC0));

  // A later change keeps the parameter range: new knots 5, 6, 7 over [0, 1] are 0, 0.5, 1.
  Definition bezier = d;
  bezier.knots = {0.0, 1.0};
  KORNurbsCurve* curve = Create(bezier);
  Definition longer = bezier;
  longer.knots = {5.0, 6.0, 7.0};
  longer.multiplicities = {3, 1, 3};
  longer.poles.push_back({0, 0, 9});
  curve->Set(longer.KnotVector(), 0, longer.Poles(), nullptr);
  double coefficient = 0.0;
  double shift = 0.0;
  curve->GetOriginalParametrisationDATA(coefficient, shift);
  EXPECT_DOUBLE_EQ(coefficient, 0.5);
  EXPECT_DOUBLE_EQ(shift, -2.5);
  const double* knots = nullptr;
  curve->GetKnotVector()->GetKnots(knots);
  EXPECT_DOUBLE_EQ(knots[1], 0.5);
  EXPECT_DOUBLE_EQ(knots[2], 1.0);
  KORExpectNearPoint(KOREvalAt(curve, 0.25).point, longer.Truth().Eval3D(5.5).point, 1e-13);
}

TEST_F(KORNurbsCurveTOVTest, ChangingOnePoleRefillsOnlyTheArcsItActsOn)
{
  for (bool rational : {false, true})
  {
    Definition d = FourArcCubic(rational);
    KORNurbsCurve* curve = Create(d);
    // Every arc built and cached; pole 6 acts on the knots [2, 4]: arcs 3 and 4.
    const KORMathFunctionX* before[4][3] = {};
    {
      KORCurveBaseTOV::EquationLock lock(*Impl(curve));
      for (long arc = 1; arc <= 4; ++arc)
        curve->GetEquation(arc, before[arc - 1][0], before[arc - 1][1], before[arc - 1][2]);
    }
    std::vector<KORMathPoint> old;
    for (int i = 0; i < 40; ++i)
      old.push_back(KOREvalAt(curve, 0.1 * i + 0.05).point);

    d.poles[5] = KORMathPoint(6.0, 5.0, 4.0);
    curve->SetOneControlPoint(6, d.poles[5]);
    if (rational)
    {
      d.weights[4] = 0.25;
      curve->SetOneWeight(5, 0.25);
    }
    const KORBSplineTruth truth = d.Truth();
    for (int i = 0; i < 40; ++i)
    {
      const double g = 0.1 * i + 0.05;
      const KORMathPoint now = KOREvalAt(curve, g).point;
      if (g < (rational ? 1.0 : 2.0))
      {
        EXPECT_EQ(now, old[static_cast<std::size_t>(i)]) << "untouched arc at " << g;
      }
      KORExpectNearPoint(now, truth.Eval3D(g).point, 1e-12);
    }
    // The boxes follow the new poles and weights.
    KORMathBox box;
    curve->GetBoundingBox(box);
    for (int i = 0; i <= 400; ++i)
      EXPECT_TRUE(box.IsContaining(KOREvalAt(curve, 0.01 * i).point));
    // The arc functions are refilled in place, not rebuilt.
    KORCurveBaseTOV::EquationLock lock(*Impl(curve));
    for (long arc = 1; arc <= 4; ++arc)
    {
      const KORMathFunctionX* after[3] = {};
      curve->GetEquation(arc, after[0], after[1], after[2]);
      EXPECT_EQ(after[0], before[arc - 1][0]);
    }
  }
}

TEST_F(KORNurbsCurveTOVTest, PoleRanksOutsideTheCurveAreRefused)
{
  const Definition d = FourArcCubic(true);
  KORNurbsCurve* curve = Create(d);
  KORMathPoint point;
  const std::function<void()> calls[] = {
    [&] { curve->SetOneControlPoint(0, KORMathPoint(9, 9, 9)); },
    [&] { curve->SetOneControlPoint(8, KORMathPoint(9, 9, 9)); },
    [&] { curve->SetOneWeight(8, 4.0); },
    [&] { curve->GetOneControlPoint(0, point); },
    [&] { curve->GetOneWeight(-3); },
  };
  for (const auto& call : calls)
    EXPECT_EQ(KORRaisedBy(call).id, 0x20006u);
  for (long rank = 1; rank <= 7; ++rank)
  {
    curve->GetOneControlPoint(rank, point);
    EXPECT_EQ(point, d.poles[static_cast<std::size_t>(rank - 1)]);
    EXPECT_EQ(curve->GetOneWeight(rank), d.weights[static_cast<std::size_t>(rank - 1)]);
  }

  // A polynomial curve has unit weights, and keeps them.
  KORNurbsCurve* polynomial = Create(FourArcCubic());
  polynomial->SetOneWeight(3, 5.0);
  EXPECT_EQ(polynomial->GetOneWeight(3), 1.0);
  EXPECT_EQ(polynomial->IsRational(), 0);

  // A periodic curve wraps the ranks.
  Definition closed;
  closed.degree = 2;
  closed.periodic = 1;
  closed.knots = {0.0, 1.0, 2.0, 3.0};
  closed.multiplicities = {1, 1, 1, 1};
  closed.poles = {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}};
  KORNurbsCurve* loop = Create(closed);
  KORMathPoint wrapped;
  loop->GetOneControlPoint(5, wrapped);
  EXPECT_EQ(wrapped, closed.poles[1]);
  KORExpectNearPoint(KOREvalAt(loop, 3.4).point, KOREvalAt(loop, 0.4).point, 1e-13);

  // Arcs beyond the period are the real arcs they map to: arc 0 is the last one, arc 4 the first.
  Definition uneven = closed;
  uneven.knots = {0.0, 1.0, 2.5, 3.0};
  KORNurbsCurve* unevenLoop = Create(uneven);
  KORCrvLimits arcLimits;
  unevenLoop->GetInternalMaxLimits(0, arcLimits);
  EXPECT_DOUBLE_EQ(arcLimits.GetHighLocalParam(), 0.5);
  unevenLoop->GetInternalMaxLimits(4, arcLimits);
  EXPECT_DOUBLE_EQ(arcLimits.GetHighLocalParam(), 1.0);
  KORMathPoint onArc0;
  KORMathPoint onArc3;
  unevenLoop->Eval(KORCrvParam(KORParamData{0.2, 0}, unevenLoop->GetParamReference()), KORCrvEvalCommand::EvalPoint,
                   &onArc0, nullptr, nullptr, nullptr);
  unevenLoop->Eval(KORCrvParam(KORParamData{0.2, 3}, unevenLoop->GetParamReference()), KORCrvEvalCommand::EvalPoint,
                   &onArc3, nullptr, nullptr, nullptr);
  EXPECT_EQ(onArc0, onArc3);
}

TEST_F(KORNurbsCurveTOVTest, RefusedDefinitionsLeaveNothingChanged)
{
  Definition d = FourArcCubic();
  Definition few = d;
  few.poles.pop_back();
  Definition unweighted = FourArcCubic(true);
  const KORMathSetOfPoints fewPoles = few.Poles();
  const long before = ObjectCount();
  EXPECT_EQ(KORRaisedBy([&] { Create(few); }).id, 0x20005u);
  EXPECT_EQ(KORRaisedBy([&] {
              Factory()->CreateNurbsCurve(unweighted.KnotVector(), 1, unweighted.Poles(), nullptr,
                                          KORParameterizationAsGiven);
            }).id,
            0x20001u);
  EXPECT_EQ(KORRaisedBy([&] {
              Factory()->CreateNurbsCurve(d.KnotVector(), 0, d.Poles(), nullptr, KORParameterizationOption(7));
            }).id,
            0x20006u);
  EXPECT_EQ(ObjectCount(), before);

  // A refused change keeps the curve as it was.
  KORNurbsCurve* curve = Create(d);
  const KORMathPoint at = KOREvalAt(curve, 2.5).point;
  Definition longer = d;
  longer.knots = {0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
  longer.multiplicities = {4, 1, 1, 1, 1, 4};
  EXPECT_EQ(KORRaisedBy([&] { curve->Set(longer.KnotVector(), 0, d.Poles(), nullptr); }).id, 0x20005u);
  EXPECT_EQ(curve->GetNumberOfComponent(), 4);
  EXPECT_EQ(KOREvalAt(curve, 2.5).point, at);
}

// A change that the factory would refuse at creation is refused the same way, the curve unchanged: a
// pole, knot or weight that no record of the curve could carry.
TEST_F(KORNurbsCurveTOVTest, ChangesTheFactoryRefusesLeaveTheCurveAsItWas)
{
  const double nan = std::nan(""), inf = HUGE_VAL;
  const Definition d = FourArcCubic(true);
  KORNurbsCurve* curve = Create(d);
  const KORMathPoint at = KOREvalAt(curve, 2.5).point;
  const long before = ObjectCount();
  struct Case
  {
    const char* what;
    std::function<void(Definition&)> spoil;
  };
  const Case cases[] = {
    {"pole NaN", [&](Definition& ioD) { ioD.poles[3] = KORMathPoint(1.0, nan, 0.0); }},
    {"pole infinite", [&](Definition& ioD) { ioD.poles[0] = KORMathPoint(-inf, 0.0, 0.0); }},
    {"pole beyond the model", [](Definition& ioD) { ioD.poles[5] = KORMathPoint(0.0, 0.0, 1e60); }},
    {"last knot infinite", [&](Definition& ioD) { ioD.knots.back() = inf; }},
    {"weight NaN", [&](Definition& ioD) { ioD.weights[2] = nan; }},
    {"weight zero", [](Definition& ioD) { ioD.weights[4] = 0.0; }},
    {"weight negative", [](Definition& ioD) { ioD.weights[1] = -0.5; }},
  };
  for (const Case& test : cases)
  {
    Definition bad = d;
    test.spoil(bad);
    EXPECT_EQ(KORRaisedBy([&] { Create(bad); }).key, "GeoObIntInvalidParameterValue") << test.what;
    EXPECT_EQ(KORRaisedBy([&] { curve->Set(bad.KnotVector(), 1, bad.Poles(), bad.weights.data()); }).key,
              "GeoObIntInvalidParameterValue")
      << test.what;
    EXPECT_EQ(KOREvalAt(curve, 2.5).point, at) << test.what;
    EXPECT_EQ(ObjectCount(), before) << test.what;
  }
}

TEST_F(KORNurbsCurveTOVTest, ExtrapolationKeepsTheOldArcsAndJoinsSmoothly)
{
  // The full curve on the knots 0 to 6 (or -2 to 4), and the curve of its arcs over [0, 4] made by
  // splitting it: extending the piece gives back the full curve.
  struct Case
  {
    std::vector<double> knots;
    long indexOffset;
    long oldFirstArc;
  };
  const Case cases[] = {{{0, 1, 2, 3, 4, 5, 6}, 0, 1}, {{-2, -1, 0, 1, 2, 3, 4}, 2, 1}};
  for (const Case& c : cases)
  {
    Definition full;
    full.knots = c.knots;
    full.multiplicities = {4, 1, 1, 1, 1, 1, 4};
    full.indexOffset = c.indexOffset;
    full.poles = {{0, 0, 0}, {1, 2, 0}, {2, -1, 1}, {3, 3, 2}, {5, 0, 1}, {6, 2, -1}, {7, 0, 0}, {8, 1, 1}, {9, 0, 2}};
    const KORKnotVector fullKnots = full.KnotVector();
    const KORMathSetOfPoints fullPoles = full.Poles();
    const KORMathSetOfPoints* sets[1] = {&fullPoles};
    KORMathNurbsMultiForm form(sets, 0, &fullKnots, 3, 1, nullptr);
    const double domain[2] = {0.0, 4.0};
    form.ActiveSplit(domain);
    ASSERT_EQ(form.GetKnotVector()->GetNumberOfKnots(), 5);
    const long poles = form.GetNumberOfCPs();
    const KORMathSetOfPoints piecePoles(poles, form.GetControlPoints());
    KORKnotVector pieceKnots(*form.GetKnotVector());
    pieceKnots.SetIndexOffset(0);
    KORNurbsCurve* curve =
      Factory()->CreateNurbsCurve(pieceKnots, 0, piecePoles, nullptr, KORParameterizationAsGiven);

    const KORMathFunctionX* built[3] = {};
    {
      KORCurveBaseTOV::EquationLock lock(*Impl(curve));
      curve->GetEquation(c.oldFirstArc, built[0], built[1], built[2]);
    }
    KORCrvLimits limits;
    curve->GetLimits(limits);
    curve->Extrapol(fullKnots, 0, fullPoles, nullptr);

    ExpectMatches(curve, full.Truth(), full.First(), full.Last());
    KORCrvLimits kept;
    curve->GetLimits(kept);
    EXPECT_TRUE(kept == limits);
    EXPECT_EQ(curve->GetNumberOfComponent(), 6);
    const KORMathFunctionX* again[3] = {};
    {
      KORCurveBaseTOV::EquationLock lock(*Impl(curve));
      curve->GetEquation(c.oldFirstArc, again[0], again[1], again[2]);
    }
    EXPECT_EQ(again[0], built[0]) << "the old arc keeps its functions";

    // C2 across every junction of the old and new arcs.
    for (double knot : {0.0, 4.0})
    {
      if (knot <= full.First() || knot >= full.Last())
        continue;
      KORCrvParam right;
      curve->CreateParam(knot, right);
      KORCrvParam left(KORParamData{1.0, right.GetArcNumber() - 1}, curve->GetParamReference());
      if (right.GetLocalParam() != 0.0)
        left = KORCrvParam(KORParamData{0.0, right.GetArcNumber() + 1}, curve->GetParamReference());
      KORMathPoint p[2];
      KORMathVector d1[2];
      KORMathVector d2[2];
      const KORCrvParam* sides[2] = {&left, &right};
      for (int s = 0; s < 2; ++s)
        curve->Eval(*sides[s], KORCrvEvalCommand::EvalUpToSecondDerivative, &p[s], &d1[s], &d2[s], nullptr);
      KORExpectNearPoint(p[0], p[1], 1e-13);
      KORExpectNearVector(d1[0], d1[1], 1e-11);
      KORExpectNearVector(d2[0], d2[1], 1e-9);
    }

    // Data that does not extend the curve is refused, the curve unchanged.
    const std::vector<double> weights(9, 1.0);
    EXPECT_EQ(KORRaisedBy([&] { curve->Extrapol(fullKnots, 1, fullPoles, weights.data()); }).id, 0x20008u);
    EXPECT_EQ(KORRaisedBy([&] { curve->Extrapol(pieceKnots, 0, piecePoles, nullptr); }).id, 0x20008u);
    ExpectMatches(curve, full.Truth(), full.First(), full.Last(), 10);
  }
}

TEST_F(KORNurbsCurveTOVTest, ParametersConvertBothWaysThroughTheKnots)
{
  // 100 arcs of uneven lengths, numbered from -4.
  Definition d;
  d.knots.push_back(-3.0);
  for (int i = 1; i <= 100; ++i)
    d.knots.push_back(d.knots.back() + 0.25 + 0.5 * ((i * 37) % 11) / 11.0);
  d.multiplicities.assign(d.knots.size(), 1);
  d.multiplicities.front() = d.multiplicities.back() = 4;
  d.indexOffset = 5;
  for (int i = 0; i < 103; ++i)
    d.poles.push_back(KORMathPoint(i, std::sin(i), std::cos(0.5 * i)));
  KORNurbsCurve* curve = Create(d);
  for (int i = 0; i <= 997; ++i)
  {
    const double g = d.First() + (d.Last() - d.First()) * i / 997.0;
    KORCrvParam param;
    curve->CreateParam(g, param);
    EXPECT_NEAR(param.GetParam(), g, 1e-13 * (std::fabs(g) + 1.0));
    const long arc = param.GetArcNumber();
    const double arcStart = d.knots[static_cast<std::size_t>(arc + d.indexOffset - 1)];
    EXPECT_NEAR(param.GetLocalParam(), g - arcStart, 1e-12);
    EXPECT_GE(param.GetLocalParam(), -1e-12);
    EXPECT_LE(g, d.knots[static_cast<std::size_t>(arc + d.indexOffset)] + 1e-12);
  }
  // A NURBS curve has no point inversion of its own.
  KORCrvParam param;
  EXPECT_EQ(KORRaisedBy([&] { curve->GetParam(KORMathPoint(1, 0, 0), param); }).id, 0x20008u);
}

TEST_F(KORNurbsCurveTOVTest, BoxesHoldDenseSamples)
{
  Definition shifted = FourArcCubic(true);
  shifted.knots = {-1.0, 0.0, 1.5, 3.0, 3.25};
  shifted.indexOffset = 2;
  for (const Definition& d : {FourArcCubic(), shifted})
  {
    KORNurbsCurve* curve = Create(d);
    // Current limits inside the curve.
    const double low = d.First() + 0.3;
    const double high = d.Last() - 0.2;
    curve->SetLimits(KORCrvLimits(low, high, curve->GetParamReference()));
    KORMathBox whole;
    curve->GetBoundingBox(whole);
    KORMathBox hull;
    for (const KORMathPoint& pole : d.poles)
      hull.AddInside(pole);
    // The arc boxes are cut by their poles' hulls, widened by 1e-6 of the coordinates' size.
    hull.Inflate(1e-4);
    EXPECT_TRUE(hull.IsContaining(whole));
    for (int i = 0; i <= 2000; ++i)
      EXPECT_TRUE(whole.IsContaining(KOREvalAt(curve, low + (high - low) * i / 2000.0).point));
    for (long arc = 1 - d.indexOffset; arc <= 4 - d.indexOffset; ++arc)
    {
      KORMathBox box;
      curve->GetInternalMaxBoundingBox(arc, box);
      KORCrvLimits arcLimits;
      curve->GetInternalMaxLimits(arc, arcLimits);
      for (int i = 0; i <= 200; ++i)
        EXPECT_TRUE(box.IsContaining(KOREvalAt(curve, KORCrvParam(i / 200.0, arcLimits).GetParam()).point));
    }
    const KORCrvLimits piece(low + 0.4, high - 0.5, curve->GetParamReference());
    KORMathBox box;
    curve->GetBox(piece, box);
    for (int i = 0; i <= 500; ++i)
      EXPECT_TRUE(box.IsContaining(KOREvalAt(curve, KORCrvParam(i / 500.0, piece).GetParam()).point));
  }
  KORCrvLimits limits;
  EXPECT_EQ(KORRaisedBy([&] { Create(FourArcCubic())->GetInternalMaxLimits(5, limits); }).id, 0x20006u);
}

// The array of arc boxes holds the boxes of the arcs one by one, arcs numbered with the index offset, and
// follows a change of the curve.
TEST_F(KORNurbsCurveTOVTest, ArcBoxArrayMatchesArcBoxesAndFollowsChanges)
{
  Definition shifted = FourArcCubic(true);
  shifted.knots = {-1.0, 0.0, 1.5, 3.0, 3.25};
  shifted.indexOffset = 2;
  for (const Definition& d : {FourArcCubic(), shifted})
  {
    KORNurbsCurve* curve = Create(d);
    const auto expectSameBoxes = [&]
    {
      long first = 0;
      long last = 0;
      const KORMathBox* boxes = curve->GetInternalMaxBoundingBoxes(first, last);
      ASSERT_NE(boxes, nullptr);
      EXPECT_EQ(first, 1 - d.indexOffset);
      EXPECT_EQ(last, 4 - d.indexOffset);
      for (long arc = first; arc <= last; ++arc)
      {
        KORMathBox box;
        curve->GetInternalMaxBoundingBox(arc, box);
        EXPECT_EQ(boxes[arc - first].GetLow(), box.GetLow());
        EXPECT_EQ(boxes[arc - first].GetHigh(), box.GetHigh());
      }
    };
    expectSameBoxes();
    long first = 0;
    long last = 0;
    // The last pole (ranks from 1) moved far away: the last arc's box follows it.
    const KORMathPoint far(40.0, -30.0, 20.0);
    const KORMathBox before = curve->GetInternalMaxBoundingBoxes(first, last)[last - first];
    curve->SetOneControlPoint(static_cast<long>(d.poles.size()), far);
    expectSameBoxes();
    EXPECT_FALSE(before.IsContaining(far));
    EXPECT_TRUE(curve->GetInternalMaxBoundingBoxes(first, last)[last - first].IsContaining(far));
  }
  // A line keeps no array.
  long first = 0;
  long last = 0;
  KORCurve* line = Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  EXPECT_EQ(line->GetInternalMaxBoundingBoxes(first, last), nullptr);
  EXPECT_LT(last, first);
}

TEST_F(KORNurbsCurveTOVTest, MovedAndClonedCurvesFollowTheirPoles)
{
  Definition d = FourArcCubic(true);
  KORNurbsCurve* curve = Create(d);
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloner.Add(curve, nullptr);
  cloner.Run();
  auto* copy = static_cast<KORNurbsCurve*>(cloner.ReadImage(curve));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, curve);

  const KORMathTransformation shift(KORMathVector(1.0, -2.0, 0.5));
  KORTransfoManager mover(shift, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  mover.Add(curve, nullptr);
  mover.Run();
  for (KORMathPoint& pole : d.poles)
    pole = pole + KORMathVector(1.0, -2.0, 0.5);
  ExpectMatches(curve, d.Truth(), 0.0, 4.0, 20);
  // The copy has poles of its own.
  KORMathPoint pole;
  copy->GetOneControlPoint(2, pole);
  EXPECT_EQ(pole, FourArcCubic(true).poles[1]);
  ExpectMatches(copy, FourArcCubic(true).Truth(), 0.0, 4.0, 20);
}

// Up to 8 knots and 8 poles stay inside the curve, more go to the heap, and the reader reads up to 16
// knots on its stack: curves on either side of each limit, rational or not, in a tilted frame off the
// origin, read back from their record as the same curve value for value and write the same bytes.
TEST_F(KORNurbsCurveTOVTest, CurvesOfEverySizeReadBackAsTheyWereWritten)
{
  const KORMathVector u = KORMathVector(0.6, 0.8, 0.0);
  const KORMathVector v = KORMathVector(-0.48, 0.36, 0.8);
  const KORMathVector w = u ^ v;
  for (int arcs : {1, 4, 5, 6, 7, 13, 15, 16, 21})
    for (bool rational : {false, true})
    {
      Definition d;
      for (int k = 0; k <= arcs; ++k)
      {
        d.knots.push_back(-2.5 + 0.75 * k + 0.01 * k * k);
        d.multiplicities.push_back(k == 0 || k == arcs ? 4 : 1);
      }
      for (int i = 0; i < arcs + 3; ++i)
      {
        d.poles.push_back(KORMathPoint(100.0, -50.0, 25.0) + (1.5 * i) * u + std::sin(0.7 * i) * v +
                          std::cos(1.3 * i) * w);
        if (rational)
          d.weights.push_back(1.0 + 0.25 * std::sin(0.9 * i + 0.3));
      }
      KORRootContainerTOV* written = NewRoot();
      KORNurbsCurve* curve =
        written->GetFactory()->CreateNurbsCurve(d.KnotVector(), rational ? 1 : 0, d.Poles(),
                                                rational ? d.weights.data() : nullptr, KORParameterizationAsGiven);
      const KORTOVBytes bytes = KORTOVWriteRoot(written);
      KORRootContainerTOV* read = NewRoot();
      ASSERT_EQ(KORTOVReadError(read, bytes), 0u) << arcs << " arcs";
      EXPECT_TRUE(KORTOVWriteRoot(read) == bytes) << arcs << " arcs, written again";

      const KORTOVObject* object = read->GetImplicitContainer()->GetFirstInternal();
      const auto* copy = dynamic_cast<const KORNurbsCurveTOV*>(object);
      ASSERT_NE(copy, nullptr);
      const KORNurbsCurveTOVData& expected = Impl(curve)->GetData();
      const KORNurbsCurveTOVData& actual = copy->GetData();
      ASSERT_EQ(actual.knots.GetNumberOfKnots(), arcs + 1);
      const double* expectedKnots = nullptr;
      const double* actualKnots = nullptr;
      expected.knots.GetKnots(expectedKnots);
      actual.knots.GetKnots(actualKnots);
      for (long rank = 1; rank <= arcs + 1; ++rank)
      {
        EXPECT_EQ(actualKnots[rank - 1], expectedKnots[rank - 1]);
        EXPECT_EQ(actual.knots.GetKnotMultiplicity(rank), expected.knots.GetKnotMultiplicity(rank));
      }
      EXPECT_TRUE(std::equal(actual.controlPoints.begin(), actual.controlPoints.end(), expected.controlPoints.begin(),
                             expected.controlPoints.end()));
      EXPECT_TRUE(std::equal(actual.weights.begin(), actual.weights.end(), expected.weights.begin(),
                             expected.weights.end()));
      const auto* readCurve = dynamic_cast<const KORCurve*>(const_cast<KORTOVObject*>(object)->GetInterface());
      ASSERT_NE(readCurve, nullptr);
      for (int i = 0; i < 40; ++i)
      {
        const double g = d.First() + (d.Last() - d.First()) * (i + 0.31) / 40;
        const KORCurveSample a = KOREvalAt(readCurve, g);
        const KORCurveSample b = KOREvalAt(curve, g);
        EXPECT_TRUE(a.point == b.point && a.d1 == b.d1 && a.d2 == b.d2) << arcs << " arcs at " << g;
      }
      ExpectMatches(readCurve, d.Truth(), d.First(), d.Last(), 20, 1e-10);
      CloseRoot(read);
      CloseRoot(written);
    }
}

// Evaluation reads the arcs' coefficient blocks; the functions handed out are built from the same
// blocks: both give the same values to the last bit, for every command, on knots and inside arcs,
// polynomial, rational and periodic, before and after a change of a pole.
TEST_F(KORNurbsCurveTOVTest, EvaluationAndTheHandedOutFunctionsAgreeToTheLastBit)
{
  Definition periodic;
  periodic.knots = {0.0, 1.0, 2.5, 3.0, 4.0};
  periodic.multiplicities = {1, 1, 2, 1, 1};
  periodic.poles = {{0, 0, 0}, {2, 1, 0}, {3, 3, 1}, {1, 4, 2}, {-1, 2, 1}};
  periodic.weights = {1.0, 0.5, 2.0, 1.0, 1.5};
  periodic.periodic = 1;
  periodic.indexOffset = 2;
  for (Definition d : {FourArcCubic(false), FourArcCubic(true), periodic})
  {
    KORNurbsCurve* curve = Create(d);
    const auto expectSameValues = [&](const char* iWhen) {
      SCOPED_TRACE(iWhen);
      KORCurveBaseTOV::EquationLock lock(*Impl(curve));
      for (int i = 0; i <= 32; ++i)
      {
        KORCrvParam param;
        curve->CreateParam(d.First() + (d.Last() - d.First()) * i / 32.0, param);
        const KORMathFunctionX* functions[3] = {};
        curve->GetEquation(param.GetArcNumber(), functions[0], functions[1], functions[2]);
        const double t = param.GetLocalParam();
        for (long command = 1; command <= 15; ++command)
        {
          KORMathPoint point;
          KORMathVector derivatives[3];
          curve->Eval(param, KORCrvEvalCommand(command), &point, &derivatives[0], &derivatives[1], &derivatives[2]);
          double coordinates[4][3];
          point.GetCoord(coordinates[0]);
          for (int order = 1; order < 4; ++order)
            derivatives[order - 1].GetCoord(coordinates[order]);
          for (int c = 0; c < 3; ++c)
          {
            const double values[4] = {coordinates[0][c], coordinates[1][c], coordinates[2][c], coordinates[3][c]};
            const double expected[4] = {functions[c]->Eval(t), functions[c]->EvalFirstDeriv(t),
                                        functions[c]->EvalSecondDeriv(t), functions[c]->EvalThirdDeriv(t)};
            for (int order = 0; order < 4; ++order)
              if (command & (1L << order))
              {
                ASSERT_EQ(values[order], expected[order]) << i << " command " << command << " order " << order;
              }
          }
        }
      }
    };
    expectSameValues("as defined");
    curve->SetOneControlPoint(3, KORMathPoint(1.0, -2.0, 5.0));
    curve->SetOneWeight(2, 0.75);
    expectSameValues("after a change of a pole and a weight");
  }
}

// Different curves evaluated at once from different threads give what each gives alone: nothing is
// shared between curves.
TEST_F(KORNurbsCurveTOVTest, DifferentCurvesEvaluateInDifferentThreads)
{
  const Definition definitions[2] = {
    FourArcCubic(false), Circle(KORMathPoint(1, 2, 3), 2.0, KORMathVector(1, 0, 0), KORMathVector(0, 1, 0))};
  KORNurbsCurve* curves[2] = {Create(definitions[0]), Create(definitions[1])};
  std::vector<KORMathPoint> alone[2];
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < 2000; ++i)
      alone[c].push_back(KOREvalAt(curves[c], 4.0 * ((i * 37) % 2000) / 2000.0).point);
  std::vector<KORMathPoint> together[2];
  std::thread threads[2];
  for (int c = 0; c < 2; ++c)
    threads[c] = std::thread([&, c] {
      for (int i = 0; i < 2000; ++i)
        together[c].push_back(KOREvalAt(curves[c], 4.0 * ((i * 37) % 2000) / 2000.0).point);
    });
  for (std::thread& thread : threads)
    thread.join();
  for (int c = 0; c < 2; ++c)
    EXPECT_EQ(together[c], alone[c]);
}
