#include "PointSurface/KOREquationProjPtRevol.h"
#include "PointSurface/KOREquationProjPtTabCyl.h"

#include "Support/KOROperatorTestSupport.h"

#include "KORCircle.h"
#include "KORError.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

// The derivatives the solvers use agree with differences of the values, on a curved profile, on both
// sides of the axis; the roots of a straight profile are at the point's height.
TEST(KOREquationProjPtRevol, DerivativesAndRoots)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(1., -2., 0.5), 0.3);
  KORCircle* arc = factory->CreateCircle(
    2., KORMathPlane(KORMathPoint(4., -2., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 0.6, 0.8)), 0., 2.);
  const std::unique_ptr<KOREquationProjPtRevol> equation(
    CreateEquationProjPtRevol(KORMathPoint(0.3, 1.1, 2.), arc, axis));
  EXPECT_STREQ(equation->IsA(), "KOREquationProjPtRevol");
  EXPECT_TRUE(equation->IsOption(7));
  EXPECT_FALSE(equation->IsOption(0x13));
  const double h = 1e-5;
  for (long side : {1L, -1L})
  {
    equation->SetSide(side);
    for (double t : {0.2, 0.9, 1.7})
    {
      EXPECT_NEAR(equation->EvalFirstDeriv(t), (equation->Eval(t + h) - equation->Eval(t - h)) / (2. * h), 1e-6);
      EXPECT_NEAR(equation->EvalSecondDeriv(t),
                  (equation->EvalFirstDeriv(t + h) - equation->EvalFirstDeriv(t - h)) / (2. * h), 1e-6);
      double f = 0., d1 = 0.;
      equation->Eval(t, 3, &f, &d1, nullptr);
      EXPECT_DOUBLE_EQ(f, equation->Eval(t));
      EXPECT_DOUBLE_EQ(d1, equation->EvalFirstDeriv(t));
    }
  }
  const std::unique_ptr<KORMathFunctionX> copy(equation->Duplicate());
  EXPECT_DOUBLE_EQ(copy->Eval(0.4), equation->Eval(0.4));

  // A segment parallel to the axis at radius 5, the point at radius 2 and height 1: g vanishes at the
  // profile point of height 1 on either side.
  KORLine* segment = factory->CreateLine(KORMathPoint(5., 0., -3.), KORMathPoint(5., 0., 3.));
  const KORMathAxis z = KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.);
  const std::unique_ptr<KOREquationProjectionPtRevol> straight(
    CreateEquationProjectionPtRevol(KORMathPoint(0., 2., 1.), segment, z));
  EXPECT_STREQ(straight->IsA(), "KOREquationProjectionPtRevol");
  KORCrvLimits limits;
  segment->GetLimits(limits);
  for (long side : {1L, -1L})
  {
    straight->SetSide(side);
    KORMathSetOfPointsND roots(1);
    ASSERT_EQ(straight->Solve(KORMathInterval(limits.GetLowParam(), limits.GetHighParam()), roots), 0);
    ASSERT_EQ(roots.GetNumberOfPoints(), 1);
    KORCrvParam root;
    segment->CreateParam(roots.GetPoint(0)[0], root);
    EXPECT_NEAR(segment->EvalPoint(root).GetZ(), 1., 1e-10);
  }

  // A profile through the axis cannot be evaluated there.
  KORLine* across = factory->CreateLine(KORMathPoint(-1., 0., 0.), KORMathPoint(1., 0., 0.));
  const std::unique_ptr<KOREquationProjPtRevol> crossing(CreateEquationProjPtRevol(KORMathPoint(0., 2., 1.), across, z));
  across->GetLimits(limits);
  const double midValue = 0.5 * (limits.GetLowParam() + limits.GetHighParam());
  EXPECT_THROW(crossing->Eval(midValue), KORResourceError);
}

// The ruling function vanishes where the point projects onto the profile orthogonally to the rulings.
TEST(KOREquationProjPtTabCyl, RootAtThePointsPosition)
{
  KOROperatorTestContainer container;
  KORLine* line = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  line->GetGlobalEquation(x, y, z);
  const std::unique_ptr<KOREquationProjPtTabCyl> equation(
    CreateEquationProjPtTabCyl(KORMathPoint(3., 0., 7.), x, y, z, KORMathVector(0., 0., 2.)));
  KORCrvLimits limits;
  line->GetLimits(limits);
  KORMathSetOfPointsND roots(1);
  ASSERT_EQ(equation->Solve(KORMathInterval(limits.GetLowParam(), limits.GetHighParam()), roots), 0);
  ASSERT_EQ(roots.GetNumberOfPoints(), 1);
  KORCrvParam root;
  line->CreateParam(roots.GetPoint(0)[0], root);
  EXPECT_NEAR(line->EvalPoint(root).GetX(), 3., 1e-10);
  const double h = 1e-5;
  EXPECT_NEAR(equation->EvalFirstDeriv(0.3), (equation->Eval(0.3 + h) - equation->Eval(0.3 - h)) / (2. * h), 1e-6);
}
