#include "KORExtrapolNurbsCurve.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORParamData.h"
#include "KORPlane.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
struct ExtrapolCurveJet
{
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
};

ExtrapolCurveJet ExtrapolJetAt(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  ExtrapolCurveJet jet;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &jet.point, &jet.first, &jet.second, nullptr);
  return jet;
}

ExtrapolCurveJet ExtrapolJetAt(const KORCurve* iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve->CreateParam(iGlobal, param);
  return ExtrapolJetAt(iCurve, param);
}

// The jets at a knot from the arc that ends there and from the arc that starts there.
void ExtrapolJetsOnBothSides(const KORCurve* iCurve, double iKnot, ExtrapolCurveJet& oLeft, ExtrapolCurveJet& oRight)
{
  KORCrvParam param;
  iCurve->CreateParam(iKnot, param);
  const long arc = param.GetArcNumber();
  KORCrvLimits limits;
  if (std::fabs(param.GetLocalParam()) < 1e-12)
  {
    iCurve->GetInternalMaxLimits(arc - 1, limits);
    oLeft = ExtrapolJetAt(iCurve, KORCrvParam(KORParamData{limits.GetHighLocalParam(), arc - 1}, iCurve->GetParamReference()));
    oRight = ExtrapolJetAt(iCurve, param);
    return;
  }
  oLeft = ExtrapolJetAt(iCurve, param);
  oRight = ExtrapolJetAt(iCurve, KORCrvParam(KORParamData{0.0, arc + 1}, iCurve->GetParamReference()));
}

void ExtrapolExpectRelativelyNear(const KORMathVector& iActual, const KORMathVector& iExpected, double iTolerance,
                          const std::string& iWhat)
{
  const double scale = std::max(1.0, iExpected.Norm());
  EXPECT_LE((iActual - iExpected).Norm(), iTolerance * scale) << iWhat;
}

struct ExtrapolCurveCase
{
  const char* name;
  std::function<KORCurve*(KOROperatorTestContainer&)> make;
  long degreeAfter;
};

KORCurve* ExtrapolNonUniformCubic(KOROperatorTestContainer& iContainer)
{
  const double knots[] = {0.0, 0.7, 1.5, 2.0, 3.1, 4.0, 4.4, 5.6, 6.3, 7.0, 8.2};
  const long multiplicities[] = {4, 1, 1, 2, 1, 1, 1, 1, 1, 1, 4};
  const KORKnotVector vector(3, 0, 11, knots, multiplicities);
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < vector.GetNumberOfControlPoints(); ++i)
    poles.push_back(KORMathPoint(1.2 * i, std::sin(0.8 * i) + 0.3 * i, std::cos(1.1 * i)));
  return iContainer.Factory()->CreateNurbsCurve(vector, 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                                nullptr, KORParameterizationAsGiven);
}

KORCurve* ExtrapolRationalQuarterCircle(KOROperatorTestContainer& iContainer)
{
  const KORKnotVector vector(2);
  const KORMathPoint poles[] = {{2.0, 0.0, 0.0}, {2.0, 2.0, 0.0}, {0.0, 2.0, 0.0}};
  const double weights[] = {1.0, std::sqrt(0.5), 1.0};
  return iContainer.Factory()->CreateNurbsCurve(vector, 1, KORMathSetOfPoints(3, poles), weights,
                                                KORParameterizationAsGiven);
}

KORCurve* ExtrapolDegreeSeven(KOROperatorTestContainer& iContainer)
{
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < 10; ++i)
    poles.push_back(KORMathPoint(i, 0.5 * std::sin(1.3 * i), 0.2 * i * i));
  return KORTestNurbsThrough(iContainer.Factory(), 7, poles);
}

KORCurve* ExtrapolPlaneCubic(KOROperatorTestContainer& iContainer)
{
  const KORKnotVector vector(3, 0, 4, 0.0, 0.5);
  const double uv[] = {0.0, 0.0, 0.4, 0.3, 0.9, 0.2, 1.3, 0.8, 1.6, 1.2, 2.0, 1.1, 2.4, 1.6};
  KORKnotVector knots(vector);
  return iContainer.Factory()->CreatePNurbs(knots, 0, uv, nullptr, iContainer.PlaneZ0(), KORParameterizationAsGiven);
}

// A rational quintic arc whose end weights rise steeply inwards: continued in homogeneous coordinates
// over half the end arc, the quintic's second pole would get the weight (3 w0 - w1) / 2, zero at the
// start (w1 = 3 w0) and negative at the end (w1 = 4 w0).
KORCurve* ExtrapolSteepWeightedQuintic(KOROperatorTestContainer& iContainer)
{
  const KORKnotVector vector(5);
  const KORMathPoint poles[] = {{0.0, 0.0, 0.0}, {0.6, 0.5, 0.1}, {1.4, 0.7, 0.3},
                                {2.2, 0.4, 0.2}, {2.9, -0.1, 0.4}, {3.5, 0.2, 0.6}};
  const double weights[] = {1.0, 3.0, 1.5, 1.5, 4.0, 1.0};
  return iContainer.Factory()->CreateNurbsCurve(vector, 1, KORMathSetOfPoints(6, poles), weights,
                                                KORParameterizationAsGiven);
}

const ExtrapolCurveCase kExtrapolCurveCases[] = {
  {"cubic of 10 arcs", ExtrapolNonUniformCubic, 5},
  {"rational quarter circle", ExtrapolRationalQuarterCircle, 5},
  {"rational, steep end weights", ExtrapolSteepWeightedQuintic, 5},
  {"degree 7", ExtrapolDegreeSeven, 7},
  {"p-NURBS", ExtrapolPlaneCubic, 5},
};

KORExtrapolNurbsCurve* ExtrapolExtendCurve(KOROperatorTestContainer& iContainer, KORCurve* iCurve, double iLength,
                                   const KORCrvParam& iEnd)
{
  if (auto* nurbs = dynamic_cast<KORNurbsCurve*>(iCurve))
    return CreateExtrapolation(iContainer.Factory(), nurbs, iLength, iEnd);
  return CreateExtrapolation(iContainer.Factory(), dynamic_cast<KORPNurbs*>(iCurve), iLength, iEnd);
}
} // namespace

// Each case at each end: the old range keeps its geometry, the two junctions are C2, the straight
// piece has a constant first and a zero second derivative, and the degree is at least 5.
TEST(KORExtrapolNurbsCurveTest, ExtendsEitherEndWithACurvatureContinuousStraightContinuation)
{
  for (const ExtrapolCurveCase& curveCase : kExtrapolCurveCases)
    for (int side = 1; side <= 2; ++side)
    {
      SCOPED_TRACE(std::string(curveCase.name) + (side == 1 ? " at the start" : " at the end"));
      KOROperatorTestContainer container;
      KORCurve* curve = curveCase.make(container);
      KORCrvLimits limits;
      curve->GetMaxLimits(limits);
      double low = 0.0;
      double high = 0.0;
      limits.GetExtremities(low, high);
      std::vector<ExtrapolCurveJet> before;
      for (int k = 0; k <= 20; ++k)
        before.push_back(ExtrapolJetAt(curve, low + (high - low) * k / 20.0));

      const double length = 0.8;
      KORCrvParam end;
      curve->CreateParam(side == 1 ? low : high, end);
      KORExtrapolNurbsCurve* extension = ExtrapolExtendCurve(container, curve, length, end);
      ASSERT_EQ(extension->GetSide(), side);
      const double d = extension->GetQuinticLength(side);
      EXPECT_DOUBLE_EQ(extension->GetStraightEnd(side), d + length);
      EXPECT_EQ(curve->GetKnotVector()->GetDegree(), curveCase.degreeAfter);
      if (auto* nurbs = dynamic_cast<KORNurbsCurve*>(curve); nurbs && nurbs->IsRational())
        for (long k = 1; k <= curve->GetKnotVector()->GetNumberOfControlPoints(); ++k)
        {
          EXPECT_GT(nurbs->GetOneWeight(k), 0.0) << "weight " << k;
        }

      for (int k = 0; k <= 20; ++k)
      {
        const ExtrapolCurveJet after = ExtrapolJetAt(curve, low + (high - low) * k / 20.0);
        EXPECT_LE(after.point.DistanceTo(before[static_cast<size_t>(k)].point), 1e-12) << k;
        ExtrapolExpectRelativelyNear(after.first, before[static_cast<size_t>(k)].first, 1e-10, "first derivative");
      }

      KORCrvLimits extended;
      curve->GetMaxLimits(extended);
      const double sign = side == 1 ? -1.0 : 1.0;
      const double border = side == 1 ? low : high;
      EXPECT_NEAR(side == 1 ? extended.GetLowParam() : extended.GetHighParam(), border + sign * (d + length), 1e-12);
      EXPECT_NEAR(side == 1 ? extended.GetHighParam() : extended.GetLowParam(), side == 1 ? high : low, 1e-12);

      for (double junction : {border, border + sign * d})
      {
        ExtrapolCurveJet left;
        ExtrapolCurveJet right;
        ExtrapolJetsOnBothSides(curve, junction, left, right);
        EXPECT_LE(left.point.DistanceTo(right.point), 1e-9 * std::max(1.0, left.point.DistanceTo(KORMathPoint())));
        ExtrapolExpectRelativelyNear(left.first, right.first, 1e-9, "first derivative at " + std::to_string(junction));
        ExtrapolExpectRelativelyNear(left.second, right.second, 1e-9, "second derivative at " + std::to_string(junction));
      }

      const ExtrapolCurveJet start = ExtrapolJetAt(curve, border + sign * (d + 0.01 * length));
      for (double share : {0.3, 0.7, 1.0})
      {
        const ExtrapolCurveJet straight = ExtrapolJetAt(curve, border + sign * (d + share * length));
        ExtrapolExpectRelativelyNear(straight.first, start.first, 1e-9, "straight first derivative");
        EXPECT_LE(straight.second.Norm(), 1e-9 * start.first.Norm());
      }
      Remove(extension);
    }
}

// The side is the nearer end (a tie extends the start); the length is at least 15 resolutions and at
// most a twentieth of the room the model size leaves; without room the curve is left as it was.
TEST(KORExtrapolNurbsCurveTest, LengthAndSideFollowTheResolutionAndTheModelSize)
{
  struct Case
  {
    const char* name;
    double length;
    double modelSize; // 0: the container's; the resolution follows it
    double endShare;  // of the curve's range
    int side;
    double expectedLength; // 0: not checked
  };
  const double range = 8.2;
  const Case cases[] = {
    {"short length raised", 1e-4, 0.0, 1.0, 2, 0.015},
    {"tie extends the start", 0.5, 0.0, 0.5, 1, 0.5},
    {"near the start", 0.5, 0.0, 0.4, 1, 0.5},
    {"capped by the room", 3.0, range + 20.0, 1.0, 2, 1.0},
    {"range as large as the model", 0.5, range, 1.0, 0, 0.0},
    {"room under 15 resolutions", 0.5, range + 1e-5, 0.0, 0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    if (c.modelSize > 0.0)
      container.Factory()->SetModelSize(c.modelSize);
    KORCurve* curve = ExtrapolNonUniformCubic(container);
    const long arcs = curve->GetKnotVector()->GetNumberOfArcs();
    KORCrvParam end;
    curve->CreateParam(c.endShare * range, end);
    KORExtrapolNurbsCurve* extension = ExtrapolExtendCurve(container, curve, c.length, end);
    EXPECT_EQ(extension->GetSide(), c.side);
    if (c.expectedLength > 0.0)
    {
      EXPECT_DOUBLE_EQ(extension->GetLength(), c.expectedLength);
    }
    EXPECT_EQ(curve->GetKnotVector()->GetNumberOfArcs(), c.side ? arcs + 2 : arcs);
    EXPECT_EQ(curve->GetKnotVector()->GetDegree(), c.side ? 5 : 3);
    Remove(extension);
  }
}
