#include "Coons/KORFrFCoonsLoopStrip.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "Support/KORFrFTestStrip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A curved strip of two cubic arcs on [0, 2] whose inner row wanders.
KORFrFNurbsMultiForm CoonsLoopStripTwoArcs()
{
  const double values[] = {0.0, 0.8, 2.0};
  const long multiplicities[] = {4, 1, 4};
  const KORKnotVector knots(3, 0, 3, values, multiplicities);
  KORMathSetOfPoints border(5), row(5);
  for (long j = 0; j < 5; ++j)
  {
    border.SetPoint(KORMathPoint(j, 0.3 * std::sin(1.1 * j), 0.1 * j * j), j);
    row.SetPoint(KORMathPoint(j + 0.2 * std::cos(j), 1.0 + 0.25 * j, 0.4 - 0.05 * j), j);
  }
  const KORMathSetOfPoints* sets[2] = {&border, &row};
  return KORFrFNurbsMultiForm(sets, 0, &knots, 3, 2, nullptr);
}

double CoonsLoopStripBezier(const double (&iCoefficients)[4], double iT)
{
  const double u = 1.0 - iT;
  return u * u * u * iCoefficients[0] + 3.0 * u * u * iT * iCoefficients[1] + 3.0 * u * iT * iT * iCoefficients[2] +
         iT * iT * iT * iCoefficients[3];
}
} // namespace

TEST(KORFrFCoonsLoopStrip, CorrectedRowAndEndTwistsFollowTheCoefficients)
{
  const KORFrFNurbsMultiForm input = CoonsLoopStripTwoArcs();
  KORFrFCoonsLoopStrip strip(input);
  const double alpha[4] = {0.4, -0.3, 0.7, 0.2};
  const double beta[4] = {-0.9, -1.2, -0.6, -1.1};
  for (size_t i = 0; i < 4; ++i)
    strip.coefficients[i] = KORMathVector(0.0, alpha[i], beta[i]);
  for (const double s : {1.0, 0.5})
  {
    const std::unique_ptr<KORFrFNurbsMultiForm> corrected = strip.Correct(s);
    EXPECT_EQ(corrected->GetKnotVector()->GetDegree(), 6);
    // The strip works on [0, 1]: the input at 2t, its derivative twice as long.
    for (double t = 0.0; t <= 1.0; t += 0.05)
    {
      const KORMathVector b = KORFrFTestEvalForm(input, 0, 2.0 * t);
      const KORMathVector x = KORFrFTestEvalForm(input, 1, 2.0 * t) - b;
      const KORMathVector derivative = 2.0 * KORFrFTestEvalForm(input, 0, 2.0 * t, 1);
      const KORMathVector row = b - s * (CoonsLoopStripBezier(beta, t) * x +
                                         CoonsLoopStripBezier(alpha, t) / 3.0 * derivative);
      EXPECT_LT((KORFrFTestEvalForm(*corrected, 0, t) - b).Norm(), 1e-12) << t;
      EXPECT_LT((KORFrFTestEvalForm(*corrected, 1, t) - row).Norm(), 1e-12) << t;
    }
    for (const bool atEnd : {false, true})
    {
      const double t = atEnd ? 1.0 : 0.0;
      const KORMathVector twist =
          3.0 * (KORFrFTestEvalForm(*corrected, 1, t, 1) - KORFrFTestEvalForm(*corrected, 0, t, 1));
      EXPECT_LT((strip.EndTwist(s, atEnd) - twist).Norm(), 1e-10 * twist.Norm()) << atEnd;
    }
  }
}
