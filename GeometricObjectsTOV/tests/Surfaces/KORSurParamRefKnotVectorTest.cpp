#include "Support/KORSurfaceTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A flat surface whose u knots are 0, 1, 2.5, 4 and which has no knot vector in v.
class KORSurParamRefKnotVectorTest : public KORSurfaceTest
{
protected:
  const KORSurParamReference* Reference()
  {
    const KORMathPolynomXY coordinates[3] = {KORTestQuadratic(0, 1, 0), KORTestQuadratic(0, 0, 1),
                                             KORTestQuadratic(0, 0, 0)};
    return NewPolySurface(coordinates, {0.0, 1.0, 2.5, 4.0}, {}, -5.0, 5.0)->GetParamReference();
  }
};

void ExpectKnotData(const KORParamData& iData, double iLocal, long iArc)
{
  EXPECT_DOUBLE_EQ(iData.localParam, iLocal);
  EXPECT_EQ(iData.arcNumber, iArc);
}
} // namespace

TEST_F(KORSurParamRefKnotVectorTest, ValuesGoToTheirArcAndBack)
{
  const KORSurParamReference* reference = Reference();
  EXPECT_EQ(reference->IsMonoPatch(), 0);
  for (const auto& [global, local, arc] : {std::tuple{0.5, 0.5, 1L}, {1.75, 0.75, 2L}, {3.0, 0.5, 3L}})
  {
    KORParamData data;
    reference->ComputeLocalPositionU(global, data);
    ExpectKnotData(data, local, arc);
    EXPECT_DOUBLE_EQ(reference->ComputeGlobalParamU(data), global);
  }
  // Without knot vector: one patch, local value = global value.
  KORParamData v;
  reference->ComputeLocalPositionV(-3.25, v);
  ExpectKnotData(v, -3.25, 1);
  EXPECT_EQ(reference->ComputeGlobalParamV(KORParamData{-3.25, 1}), -3.25);
  KORParamData u;
  reference->ComputeLocalPositions(1.5, u, 2.0, v);
  ExpectKnotData(u, 0.5, 2);
  ExpectKnotData(v, 2.0, 1);
  double globalU = 0.0;
  double globalV = 0.0;
  reference->ComputeGlobalParams(KORParamData{1.0, 3}, globalU, KORParamData{4.0, 1}, globalV);
  EXPECT_DOUBLE_EQ(globalU, 3.5);
  EXPECT_DOUBLE_EQ(globalV, 4.0);
}

TEST_F(KORSurParamRefKnotVectorTest, TheEndsOfARangeLieOnTheArcsInsideIt)
{
  const KORSurParamReference* reference = Reference();
  KORParamData low;
  KORParamData high;
  // From knot 1 to knot 4: the low end starts arc 2, the high end ends arc 3.
  reference->ComputeLocalPositionU(1.0, low, 4.0, high);
  ExpectKnotData(low, 0.0, 2);
  ExpectKnotData(high, 1.5, 3);
  // From 0.5 to knot 2.5: the high end is the end of arc 2, not the start of arc 3.
  reference->ComputeLocalPositionU(0.5, low, 2.5, high);
  ExpectKnotData(low, 0.5, 1);
  ExpectKnotData(high, 1.5, 2);
  // Inside one arc nothing moves.
  reference->ComputeLocalPositionU(1.25, low, 2.25, high);
  ExpectKnotData(low, 0.25, 2);
  ExpectKnotData(high, 1.25, 2);
  // Without knot vector, both on patch 1.
  reference->ComputeLocalPositionV(-1.0, low, 3.0, high);
  ExpectKnotData(low, -1.0, 1);
  ExpectKnotData(high, 3.0, 1);
}
