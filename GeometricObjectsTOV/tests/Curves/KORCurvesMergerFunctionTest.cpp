#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCurvesMergerFunction.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class KORCurvesMergerFunctionTest : public KORCurveTest
{
protected:
  KORLine* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) { return Factory()->CreateLine(iStart, iEnd); }

  // A cubic arc in space over [0, 2].
  KORNurbsCurve* Cubic()
  {
    const double knots[2] = {0.0, 2.0};
    const long multiplicities[2] = {4, 4};
    const KORKnotVector vector(3, 0, 2, knots, multiplicities);
    const KORMathPoint poles[4] = {{0, 1, 0}, {1, 3, 1}, {3, 2, -1}, {4, 0, 0}};
    return Factory()->CreateNurbsCurve(vector, 0, KORMathSetOfPoints(4, poles), nullptr,
                                       KORParameterizationAsGiven);
  }
};
} // namespace

TEST_F(KORCurvesMergerFunctionTest, OneLineAgainstItselfVanishesOnlyWhereTheParametersMeet)
{
  KORLine* line = Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
  KORCurvesMergerFunction function(line, 0, 0.0, 0.0, line, 0, 0.0, 0.0);
  function.SetOrientation(1);
  for (double u : {-4.0, 0.5, 3.0})
    for (double v : {-1.0, 2.5})
    {
      EXPECT_NEAR(function.Eval(u, v), 2.0 * (v - u), 1e-13);
      EXPECT_NEAR(function.EvalFirstDerivX(u, v), -2.0, 1e-13);
      EXPECT_NEAR(function.EvalFirstDerivY(u, v), 2.0, 1e-13);
      EXPECT_EQ(function.IsTwisted(u, v), 0);
      EXPECT_NEAR(function.Gap(u, v), std::fabs(v - u), 1e-13);
      // The isoparametric functions: the zero of f(t) = 2 k (t - t0) |C'| is the point P0.
      std::unique_ptr<KORMathFunctionX> isoX(function.CreateIsoparX(u));
      EXPECT_NEAR(isoX->Eval(v), function.Eval(u, v), 1e-13);
      EXPECT_NEAR(isoX->EvalFirstDeriv(v), 2.0, 1e-13);
    }
  EXPECT_EQ(function.Gap(1.5, 1.5), 0.0);

  function.SetOrientation(-1);
  EXPECT_EQ(function.IsTwisted(0.0, 1.0), 1);
  EXPECT_EQ(function.Eval(-2.0, 3.0), 0.0);

  EXPECT_TRUE(function.IsAKindOf("KORMathFunctionXY"));
  EXPECT_STREQ(function.IsA(), "KORCurvesMergerFunction");
  EXPECT_TRUE(function.IsOption(3));
  EXPECT_FALSE(function.IsOption(4));
}

TEST_F(KORCurvesMergerFunctionTest, PartialsAndIsoparametricFunctionsAgreeWithTheFunction)
{
  KORNurbsCurve* cubic = Cubic();
  KORCircle* circle = Factory()->CreateCircle(3.0, KORMathPlane(KORMathPoint(2, 1, 0), KORMathVector(1, 0, 0),
                                                                KORMathVector(0, 1, 0.2)),
                                              0.0, KOR2PI);
  const double h = 1e-5;
  for (int orientation : {1, -1})
  {
    KORCurvesMergerFunction function(cubic, 0, 0.0, 0.0, circle, 0, 0.0, 0.0);
    function.SetOrientation(orientation);
    for (double u : {0.3, 1.1, 1.8})
      for (double v : {0.4, 2.0, 5.0})
      {
        const double dx = (function.Eval(u + h, v) - function.Eval(u - h, v)) / (2 * h);
        const double dy = (function.Eval(u, v + h) - function.Eval(u, v - h)) / (2 * h);
        EXPECT_NEAR(function.EvalFirstDerivX(u, v), dx, 1e-7 * (std::fabs(dx) + 1));
        EXPECT_NEAR(function.EvalFirstDerivY(u, v), dy, 1e-7 * (std::fabs(dy) + 1));

        std::unique_ptr<KORMathFunctionX> isoX(function.CreateIsoparX(u));
        std::unique_ptr<KORMathFunctionX> isoY(function.CreateIsoparY(v));
        EXPECT_NEAR(isoX->Eval(v), function.Eval(u, v), 1e-12);
        EXPECT_NEAR(isoY->Eval(u), function.Eval(u, v), 1e-12);
        EXPECT_NEAR(isoX->EvalFirstDeriv(v), function.EvalFirstDerivY(u, v), 1e-11);
        EXPECT_NEAR(isoY->EvalFirstDeriv(u), function.EvalFirstDerivX(u, v), 1e-11);
        const double second = (isoY->EvalFirstDeriv(u + h) - isoY->EvalFirstDeriv(u - h)) / (2 * h);
        double f = 0.0;
        double f1 = 0.0;
        double f2 = 0.0;
        isoY->Eval(u, 7, &f, &f1, &f2);
        EXPECT_NEAR(f2, second, 1e-6 * (std::fabs(second) + 1));
        EXPECT_NEAR(f, isoY->Eval(u), 1e-14);
        EXPECT_TRUE(isoY->IsOption(7));
        EXPECT_FALSE(isoY->IsOption(3));
      }
  }
}

TEST_F(KORCurvesMergerFunctionTest, AClosedCurveWrapsParametersAboveItsBound)
{
  KORCircle* circle = Factory()->CreateCircle(2.0, KORMathPlane(KORMathO, KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)),
                                              0.0, KOR2PI);
  KORCrvLimits limits;
  circle->GetMaxLimits(limits);
  const double period = limits.GetHighParam() - limits.GetLowParam();
  const double bound = limits.GetHighParam();
  KORLine* line = Segment(KORMathPoint(-5, 1, 0), KORMathPoint(5, 1, 1));
  KORCurvesMergerFunction function(circle, 1, period, bound, line, 0, 0.0, 0.0);
  function.SetOrientation(1);
  for (double v : {-2.0, 0.0, 3.0})
  {
    EXPECT_NEAR(function.Eval(bound + period / 4.0, v), function.Eval(bound - 3.0 * period / 4.0, v), 1e-12);
    EXPECT_NEAR(function.Gap(bound + period / 2.0, v), function.Gap(bound - period / 2.0, v), 1e-12);
  }
}
