#include "Support/KORCurveTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class KORCrvParamRefToCurveTOVTest : public KORCurveTest
{
};
} // namespace

TEST_F(KORCrvParamRefToCurveTOVTest, IntervalEndsLieOnTheArcsInsideTheInterval)
{
  KORTestPolylineTOV* polyline = NewPolyline(
    {KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(2, 0, 0), KORMathPoint(3, 0, 0)}, false);
  const KORCrvParamReference* reference = polyline->GetParamReference();
  struct Case
  {
    double g1;
    double g2;
    KORParamData low;
    KORParamData high;
  };
  const Case cases[] = {
    {1.0, 2.0, {0.0, 2}, {1.0, 2}},      // knot to next knot: one arc
    {1.0 - 1e-15, 2.0, {0.0, 2}, {1.0, 2}}, // within the relative tolerance of the knots
    {1.2, 1.7, {0.2, 2}, {0.7, 2}},      // inside one arc: unchanged
    {0.5, 2.0, {0.5, 1}, {1.0, 2}},      // the high end alone moves back
    {1.0, 2.5, {0.0, 2}, {0.5, 3}},      // the low end alone moves on
  };
  for (const Case& c : cases)
  {
    KORParamData low;
    KORParamData high;
    reference->ComputeLocalPositions(c.g1, low, c.g2, high);
    EXPECT_EQ(low.arcNumber, c.low.arcNumber) << c.g1 << " " << c.g2;
    EXPECT_NEAR(low.localParam, c.low.localParam, 1e-14) << c.g1 << " " << c.g2;
    EXPECT_EQ(high.arcNumber, c.high.arcNumber) << c.g1 << " " << c.g2;
    EXPECT_NEAR(high.localParam, c.high.localParam, 1e-14) << c.g1 << " " << c.g2;
    EXPECT_NEAR(reference->ComputeGlobalParam(low), c.g1, 1e-14);
    EXPECT_NEAR(reference->ComputeGlobalParam(high), c.g2, 1e-14);
  }

  // Without knot vector: one arc, values unchanged.
  const KORCrvParamRefToCurveTOV unbound;
  KORParamData low;
  KORParamData high;
  unbound.ComputeLocalPositions(1.0, low, 2.5, high);
  EXPECT_EQ(low.arcNumber, 1);
  EXPECT_EQ(low.localParam, 1.0);
  EXPECT_EQ(high.arcNumber, 1);
  EXPECT_EQ(high.localParam, 2.5);
}
