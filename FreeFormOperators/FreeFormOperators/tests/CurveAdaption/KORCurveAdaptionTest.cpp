#include "KORCurveAdaption.h"
#include "KORCurveMarching.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORPCurve.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "Interpolation/KORInterpolTestSupport.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
struct AdaptionDeleter
{
  void operator()(KORCurveAdaption* iOperator) const { Remove(iOperator); }
};
using AdaptionPtr = std::unique_ptr<KORCurveAdaption, AdaptionDeleter>;

KORMathPoint AdaptionTilted(double iX, double iY, double iZ)
{
  const double a = -0.5, b = 0.8;
  const double x1 = iX * std::cos(a) - iZ * std::sin(a), z1 = iX * std::sin(a) + iZ * std::cos(a);
  const double y2 = iY * std::cos(b) - z1 * std::sin(b), z2 = iY * std::sin(b) + z1 * std::cos(b);
  return KORMathPoint(x1 - 40.0, y2 + 75.0, z2 + 12.0);
}

// A cubic of 5 arcs on [0, 5], tilted off the origin.
KORCurve* AdaptionCurve(const KORFrFTestContainer& iContainer, long iDegree = 3)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < 5 + iDegree; ++i)
    poles.push_back(AdaptionTilted(2.0 * i, std::sin(1.3 * i) * 3.0, 0.4 * i * i - 2.0));
  return iContainer.Nurbs(iDegree, poles);
}

KORMathVector AdaptionSub(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return KORMathVector(iA.GetX() - iB.GetX(), iA.GetY() - iB.GetY(), iA.GetZ() - iB.GetZ());
}

struct AdaptionCase
{
  const char* name;
  std::vector<double> parameters;
  // Moves of the curve's points at the parameters.
  std::vector<KORMathVector> moves;
  // Conditions: start first, start second, end first, end second (null entries absent).
  int conditions = 0;
};
} // namespace

// The adapted curve meets every moved point at its parameter, keeps its ends where no point is given
// there, and takes the imposed end derivatives; one point translates the curve, two points at the
// ends add a displacement linear in the parameter.
TEST(KORCurveAdaption, PassesThroughMovedPointsWithImposedDerivatives)
{
  KORFrFTestContainer container;
  KORCurve* curve = AdaptionCurve(container);
  const KORFrFNurbsMultiForm input(curve, nullptr);
  const KORMathVector up(0.3, -0.2, 0.5), side(-0.4, 0.1, 0.2), back(0.2, 0.6, -0.3);
  const KORMathVector startFirst(4.0, -1.0, 2.5), startSecond(0.5, 3.0, -1.0), endFirst(-2.0, 3.0, 1.0);
  const AdaptionCase cases[] = {
    {"one point", {1.7}, {up}},
    {"two points at the ends", {0.0, 5.0}, {up, side}},
    {"two inner points", {1.2, 3.9}, {up, side}},
    {"three inner points", {0.8, 2.5, 4.1}, {up, side, back}},
    {"five points with the ends", {0.0, 1.0, 2.2, 3.7, 5.0}, {side, up, back, side, up}},
    {"start first derivative", {1.5, 3.0}, {up, back}, 1},
    {"start first and second, end first", {0.5, 2.5, 4.5}, {back, up, side}, 2},
  };
  for (const AdaptionCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathSetOfPoints points;
    for (size_t k = 0; k < c.parameters.size(); ++k)
    {
      const KORMathPoint on = KORInterpolEvalForm(input, c.parameters[k]).Point();
      points.AddPoint(KORMathPoint(on.GetX() + c.moves[k].GetX(), on.GetY() + c.moves[k].GetY(),
                                   on.GetZ() + c.moves[k].GetZ()));
    }
    AdaptionPtr adaption(CreateCurveAdaption(container.Factory(), &points, c.parameters.data(),
                                             static_cast<KORNurbsCurve*>(curve), ADVANCED));
    KORMathVector a = startFirst, b = startSecond, e = endFirst;
    if (c.conditions == 1)
      adaption->SetExternalConditions(&a, nullptr, nullptr, nullptr);
    if (c.conditions == 2)
      adaption->SetExternalConditions(&a, &b, &e, nullptr);
    adaption->Run();
    const std::unique_ptr<KORFrFNurbsMultiForm> result(adaption->GetAdaptedMultiForm());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(adaption->GetAdaptedMultiForm(), nullptr);
    for (size_t k = 0; k < c.parameters.size(); ++k)
      EXPECT_LT(KORInterpolEvalForm(*result, c.parameters[k]).Point().DistanceTo(points.GetPoint(k)), 1e-10) << k;

    const KORInterpolFormValue start = KORInterpolEvalForm(*result, 0.0), end = KORInterpolEvalForm(*result, 5.0);
    if (c.conditions)
    {
      EXPECT_GE(result->GetKnotVector()->GetDegree(), 5);
      EXPECT_LT((start.First() - startFirst).Norm(), 1e-9);
    }
    if (c.conditions == 2)
    {
      EXPECT_LT((start.Second() - startSecond).Norm(), 1e-8);
      EXPECT_LT((end.First() - endFirst).Norm(), 1e-9);
    }
    // From three conditions on, an end without a point stays.
    const bool endsHeld = c.parameters.size() + 2 * c.conditions >= 3;
    if (endsHeld && c.parameters.front() > 0.0)
    {
      EXPECT_LT(start.Point().DistanceTo(KORInterpolEvalForm(input, 0.0).Point()), 1e-10);
    }
    if (endsHeld && c.parameters.back() < 5.0)
    {
      EXPECT_LT(end.Point().DistanceTo(KORInterpolEvalForm(input, 5.0).Point()), 1e-10);
    }

    // Dense samples: one point moves the whole curve by its move; two end points move it linearly.
    for (int i = 0; i <= 200 && c.parameters.size() == 1 + (c.parameters.back() == 5.0) && !c.conditions; ++i)
    {
      const double t = 5.0 * i / 200.0;
      const KORMathVector moved =
        AdaptionSub(KORInterpolEvalForm(*result, t).Point(), KORInterpolEvalForm(input, t).Point());
      const KORMathVector expected = c.parameters.size() == 1 ? c.moves[0] : (1.0 - t / 5.0) * c.moves[0] + (t / 5.0) * c.moves[1];
      EXPECT_LT((moved - expected).Norm(), 1e-10) << t;
    }
  }
}

// A rational input (a quarter circle) is moved through its points in homogeneous coordinates.
TEST(KORCurveAdaption, RationalCurveMeetsItsPoints)
{
  KORFrFTestContainer container;
  const double r = 5.0, w = std::sqrt(0.5);
  const KORMathPoint quarter[3] = {AdaptionTilted(r, 0, 0), AdaptionTilted(r, r, 0), AdaptionTilted(0, r, 0)};
  const double weights[3] = {1.0, w, 1.0};
  const KORKnotVector bezier(2);
  KORFrFNurbsMultiForm raised;
  raised.Set(quarter, 1, &bezier, 3, 1, weights);
  raised.SetDegree(3, 0, 0);
  ASSERT_EQ(raised.IsRational(), 1);
  const KORMathPoint centre = AdaptionTilted(0, 0, 0);
  EXPECT_NEAR(KORInterpolEvalForm(raised, 0.5).Point().DistanceTo(centre), r, 1e-12);
  double low = 0.0, high = 0.0;
  raised.GetLimits(low, high);
  const KORKnotVector* knots = raised.GetKnotVector();
  low = knots->ParameterAssociatedToVertexRank(1);
  high = knots->ParameterAssociatedToVertexRank(raised.GetNumberOfCPsByForm());
  const std::vector<double> parameters = {low + 0.2 * (high - low), low + 0.5 * (high - low), low + 0.9 * (high - low)};
  KORMathSetOfPoints points;
  for (double t : parameters)
  {
    const KORMathPoint on = KORInterpolEvalForm(raised, t).Point();
    points.AddPoint(KORMathPoint(on.GetX() + 0.1, on.GetY() - 0.2, on.GetZ() + 0.3));
  }
  AdaptionPtr adaption(CreateCurveAdaption(container.Factory(), &points, parameters.data(), &raised, BASIC));
  const std::unique_ptr<KORFrFNurbsMultiForm> result(adaption->GetAdaptedMultiForm());
  EXPECT_EQ(result->IsRational(), 1);
  for (size_t k = 0; k < parameters.size(); ++k)
    EXPECT_LT(KORInterpolEvalForm(*result, parameters[k]).Point().DistanceTo(points.GetPoint(k)), 1e-10) << k;
  EXPECT_LT(KORInterpolEvalForm(*result, low).Point().DistanceTo(KORInterpolEvalForm(raised, low).Point()), 1e-10);
}

// Bad input: null factory or curve give no operator; a wrong number of points, repeated or
// unordered parameters 0x2000d; points or parameters that are not numbers, or off the curve's range,
// 0x20008; a quadratic with three points 0x20005. Nothing is left behind.
TEST(KORCurveAdaption, BadInputsAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto* curve = static_cast<KORNurbsCurve*>(AdaptionCurve(container));
  auto* quadratic = static_cast<KORNurbsCurve*>(AdaptionCurve(container, 2));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CreateCurveAdaption(nullptr, nullptr, nullptr, curve, BASIC), nullptr);
  EXPECT_EQ(CreateCurveAdaption(factory, nullptr, nullptr, static_cast<KORNurbsCurve*>(nullptr), BASIC), nullptr);
  AdaptionPtr idle(CreateCurveAdaption(factory, nullptr, nullptr, curve, BASIC));
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->GetAdaptedCurve(), nullptr);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { idle->Run(); }), 0x2000du);

  KORMathSetOfPoints empty, two, three, many;
  two.AddPoint(KORMathPoint(0, 0, 0));
  two.AddPoint(KORMathPoint(1, 1, 1));
  three = two;
  three.AddPoint(KORMathPoint(2, 0, 1));
  for (int i = 0; i < 9; ++i)
    many.AddPoint(KORMathPoint(i, 0, 0));
  KORMathSetOfPoints withNaN = two;
  withNaN.AddPoint(KORMathPoint(nan, 0, 0));
  const double ordered[9] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};
  const double equal[2] = {2.0, 2.0}, unordered[3] = {1.0, 3.0, 2.0}, outside[2] = {1.0, 6.5}, notANumber[2] = {1.0, nan};
  const struct
  {
    const char* name;
    const KORMathSetOfPoints* points;
    const double* parameters;
    KORNurbsCurve* curve;
    unsigned int id;
  } cases[] = {
    {"no point", &empty, ordered, curve, 0x2000du},
    {"more points than poles", &many, ordered, curve, 0x2000du},
    {"two points at one parameter", &two, equal, curve, 0x2000du},
    {"unordered parameters", &three, unordered, curve, 0x2000du},
    {"parameter off the curve", &two, outside, curve, 0x20008u},
    {"parameter not a number", &two, notANumber, curve, 0x20008u},
    {"point not a number", &withNaN, ordered, curve, 0x20008u},
    {"quadratic with three points", &three, ordered, quadratic, 0x20005u},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateCurveAdaption(factory, c.points, c.parameters, c.curve, BASIC); }),
              c.id)
      << c.name;
}

// The adapted curve is saved with its container and read back.
TEST(KORCurveAdaption, AdaptedCurveSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  auto* curve = static_cast<KORNurbsCurve*>(AdaptionCurve(container));
  KORMathSetOfPoints points;
  const double parameters[3] = {0.7, 2.4, 4.4};
  for (double t : parameters)
  {
    KORCrvParam param;
    curve->CreateParam(t, param);
    KORMathPoint on;
    curve->Eval(param, KORCrvEvalCommand::EvalPoint, &on, nullptr, nullptr, nullptr);
    points.AddPoint(KORMathPoint(on.GetX() + 0.5, on.GetY(), on.GetZ() - 0.5));
  }
  AdaptionPtr adaption(CreateCurveAdaption(container.Factory(), &points, parameters, curve, BASIC));
  KORNurbsCurve* written = adaption->GetAdaptedCurve();
  ASSERT_NE(written, nullptr);
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* read = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(written->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  for (int i = 0; i <= 200; ++i)
  {
    KORCrvParam a, b;
    written->CreateParam(5.0 * i / 200.0, a);
    read->CreateParam(5.0 * i / 200.0, b);
    KORMathPoint p, q;
    written->Eval(a, KORCrvEvalCommand::EvalPoint, &p, nullptr, nullptr, nullptr);
    read->Eval(b, KORCrvEvalCommand::EvalPoint, &q, nullptr, nullptr, nullptr);
    EXPECT_LT(p.DistanceTo(q), 1e-12) << i;
  }
  for (int k = 0; k < 3; ++k)
  {
    KORCrvParam param;
    read->CreateParam(parameters[k], param);
    KORMathPoint p;
    read->Eval(param, KORCrvEvalCommand::EvalPoint, &p, nullptr, nullptr, nullptr);
    EXPECT_LT(p.DistanceTo(points.GetPoint(k)), 1e-10) << k;
  }
  KORCloseTOVContainer(reloaded);
}

// The marching function gives a curve's point and derivatives (against central differences of the
// points) in 3D, and (u, v) of a p-curve in 2D; its options are the masks 0 to 7.
TEST(KORCurveMarching, EvaluatesTheCurveEquations)
{
  KORFrFTestContainer container;
  KORCurve* curve = AdaptionCurve(container);
  const KORCurveMarching marching(curve, 3);
  EXPECT_TRUE(marching.IsOption(7));
  EXPECT_FALSE(marching.IsOption(8));
  EXPECT_EQ(marching.GetSamplingDomain().GetLow(), 0.0);
  EXPECT_EQ(marching.GetSamplingDomain().GetHigh(), 5.0);
  for (int i = 0; i <= 200; ++i)
  {
    const double t = 0.01 + 4.98 * i / 200.0, h = 1e-5;
    double value[3], first[3], second[3], before[3], after[3];
    marching.Eval(t, value);
    marching.EvalFirstDeriv(t, first);
    marching.EvalSecondDeriv(t, second);
    marching.Eval(t - h, before);
    marching.Eval(t + h, after);
    KORCrvParam param;
    curve->CreateParam(t, param);
    KORMathPoint point;
    KORMathVector d1;
    curve->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &d1, nullptr, nullptr);
    EXPECT_LT(point.DistanceTo(KORMathPoint(value[0], value[1], value[2])), 1e-12) << t;
    EXPECT_LT((d1 - KORMathVector(first[0], first[1], first[2])).Norm(), 1e-10) << t;
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR((after[k] - before[k]) / (2 * h), first[k], 1e-6 * (1.0 + std::fabs(first[k]))) << t;
    EXPECT_TRUE(std::isfinite(second[0] + second[1] + second[2]));
  }

  KORPLine* line = KORFrFCylinderRuling(container.Factory());
  const KORCurveMarching plane(line, 2);
  EXPECT_EQ(plane.GetDimension(), 2);
  KORCrvLimits limits;
  line->GetLimits(limits);
  for (int i = 0; i <= 10; ++i)
  {
    const double t = limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / 10.0;
    double uv[2];
    plane.Eval(t, uv);
    KORCrvParam param;
    line->CreateParam(t, param);
    double u = 0.0, v = 0.0;
    static_cast<KORPCurve*>(line)->EvalPointUV(param).GetParams(u, v);
    EXPECT_LT(std::hypot(uv[0] - u, uv[1] - v), 1e-12) << t;
  }
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORCurveMarching bad(curve, 2); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORCurveMarching bad(nullptr, 3); }), 0x20003u);
}
