#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "ConstructionSurfaces/KORDraftSampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using KORDraftSamplerTest = KORCurveTest;
} // namespace

// The derivatives against central differences of the order below, and the rule ends at s/2 and e/2
// along a unit rule at the draft angle from -D.
TEST_F(KORDraftSamplerTest, DerivativesMatchDifferencesAndEndsLieAlongTheRule)
{
  KORCircle* circle = Factory()->CreateCircle(
    1.5, KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0.3), KORMathVector(0, 1, 0)));
  ASSERT_NE(circle, nullptr);
  const KORMathVector direction(0, 0, 1);
  const double angle = 12.0;
  const KORDraftSampler sampler(circle, direction, angle, -0.4, 0.9, 0.0, 3.0);
  const double h = 1e-5;
  for (double x : {0.2, 1.0, 2.7})
  {
    double value[6];
    double first[6];
    double second[6];
    double before[6];
    double after[6];
    double firstBefore[6];
    double firstAfter[6];
    sampler.Eval(x, value, first);
    sampler.EvalSecondDeriv(x, second);
    sampler.Eval(x - h, before);
    sampler.Eval(x + h, after);
    sampler.EvalFirstDeriv(x - h, firstBefore);
    sampler.EvalFirstDeriv(x + h, firstAfter);
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_NEAR(first[k], (after[k] - before[k]) / (2.0 * h), 1e-7) << x << " " << k;
      EXPECT_NEAR(second[k], (firstAfter[k] - firstBefore[k]) / (2.0 * h), 1e-5) << x << " " << k;
    }
    KORCrvParam param;
    circle->CreateParam(x, param);
    KORMathPoint point;
    circle->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    const KORMathVector start(value[0] - point.GetX(), value[1] - point.GetY(), value[2] - point.GetZ());
    const KORMathVector end(value[3] - point.GetX(), value[4] - point.GetY(), value[5] - point.GetZ());
    EXPECT_NEAR(start.Norm(), 0.4, 1e-12);
    EXPECT_NEAR(end.Norm(), 0.9, 1e-12);
    EXPECT_NEAR((end / 0.9) * direction, -std::cos(angle * KORDegreeToRadian), 1e-12);
    EXPECT_NEAR((start / 0.4 + end / 0.9).Norm(), 0.0, 1e-12);
  }
}
