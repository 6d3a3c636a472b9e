#include "KORCrvParamRefMonoArc.h"
#include "KORCrvParamReference.h"
#include "Parameters/KORKnotParamConversion.h"
#include "KORKnotVector.h"
#include "KORMathPoint2D.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORSurParamReference.h"
#include "ParamTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Knots 0, 1, 2, 3: three arcs of length 1.
const double kThreeArcKnots[] = {0.0, 1.0, 2.0, 3.0};
const long kThreeArcMultiplicities[] = {2, 1, 1, 2};

KORKnotVector MakeThreeArcs(long iPeriodic = 0, long iIndexOffset = 0)
{
  const long multiplicities[] = {1, 1, 1, 1};
  return iPeriodic ? KORKnotVector(1, 1, 4, kThreeArcKnots, multiplicities, iIndexOffset)
                   : KORKnotVector(1, 0, 4, kThreeArcKnots, kThreeArcMultiplicities, iIndexOffset);
}

void ExpectRecord(const KORParamData& iData, long iArc, double iLocal, const char* iWhat)
{
  EXPECT_EQ(iData.arcNumber, iArc) << iWhat;
  EXPECT_NEAR(iData.localParam, iLocal, 1e-15) << iWhat;
}
} // namespace

TEST(ParamReference, DefaultCurveReferenceRaisesNotValuableAfterResettingItsOutputs)
{
  const KORCrvParamReference& ref = KORDefaultCrvParamReference;
  KORParamData out1{7.0, 9};
  KORParamData out2{8.0, 9};
  double globals[1] = {1.0};
  const KORParamData records[1] = {{0.5, 2}};
  struct Case
  {
    const char* name;
    std::function<void()> call;
    const char* expected;
  } cases[] = {
    {"ComputeGlobalParam", [&] { ref.ComputeGlobalParam(records[0]); }, "GetParam"},
    {"ComputeLocalPosition", [&] { ref.ComputeLocalPosition(1.0, out1); }, "SetParam"},
    {"ComputeLocalPositions", [&] { ref.ComputeLocalPositions(1.0, out1, 2.0, out2); }, "SetParam"},
    {"AddGlobalToLocal", [&] { ref.AddGlobalToLocal(records[0], 1.0, out1); }, "GetParam"},
    {"SubstractLocalParam", [&] { ref.SubstractLocalParam(records[0], records[0]); }, "GetParam"},
    {"ComputeBarycenter", [&] { ref.ComputeBarycenter(records[0], records[0], 0.5, out1); }, "GetParam"},
    {"ConvertGlobalToLocal", [&] { ref.ConvertGlobalToLocal(globals, 1, &out1); }, "SetParam"},
    {"ConvertLocalToGlobal", [&] { ref.ConvertLocalToGlobal(records, 1, globals); }, "GetParam"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNotValuable(CatchModelerError(c.call), c.expected, "KORCrvParamReference");
  }
  out1 = KORParamData{7.0, 9};
  out2 = KORParamData{8.0, 9};
  CatchModelerError([&] { ref.ComputeLocalPositions(1.0, out1, 2.0, out2); });
  ExpectRecord(out1, 1, 0.0, "low end reset");
  ExpectRecord(out2, 1, 0.0, "high end reset");
}

TEST(ParamReference, DefaultSurfaceReferenceRaisesNotValuable)
{
  const KORSurParamReference& ref = KORDefaultSurParamReference;
  EXPECT_EQ(ref.IsMonoPatch(), 0);
  KORParamData u{7.0, 9};
  KORParamData v{8.0, 9};
  double gu = 0.0;
  double gv = 0.0;
  KORMathPoint2D points[1] = {KORMathPoint2D(1.0, 2.0)};
  struct Case
  {
    const char* name;
    std::function<void()> call;
    const char* expected;
  } cases[] = {
    {"ComputeGlobalParamU", [&] { ref.ComputeGlobalParamU(u); }, "GetParamU"},
    {"ComputeGlobalParamV", [&] { ref.ComputeGlobalParamV(v); }, "GetParamV"},
    {"ComputeGlobalParams", [&] { ref.ComputeGlobalParams(u, gu, v, gv); }, "GetParamU"},
    {"ComputeLocalPositionU", [&] { ref.ComputeLocalPositionU(1.0, u); }, "SetParamU"},
    {"ComputeLocalPositionV", [&] { ref.ComputeLocalPositionV(1.0, v); }, "SetParamV"},
    {"interval form in v", [&] { ref.ComputeLocalPositionV(1.0, u, 2.0, v); }, "SetParamV"},
    {"AddGlobalToLocalV", [&] { ref.AddGlobalToLocalV(v, 1.0, v); }, "GetParamV"},
    {"SubstractLocalParamU", [&] { ref.SubstractLocalParamU(u, u); }, "GetParamU"},
    {"ConvertGlobalToLocal", [&] { ref.ConvertGlobalToLocal(points, 1, &u, &v); }, "SetParamU"},
    {"ConvertLocalToGlobal", [&] { ref.ConvertLocalToGlobal(&u, &v, 1, points); }, "GetParamU"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ExpectNotValuable(CatchModelerError(c.call), c.expected, "KORSurParamReference");
  }

  // The point form leaves its outputs alone; the single-value forms reset theirs.
  u = KORParamData{7.0, 9};
  v = KORParamData{8.0, 9};
  ExpectNotValuable(CatchModelerError([&] { ref.ComputeLocalPositions(1.0, u, 2.0, v); }), "SetParam");
  ExpectRecord(u, 9, 7.0, "u untouched");
  ExpectRecord(v, 9, 8.0, "v untouched");
  CatchModelerError([&] { ref.ComputeLocalPositionV(1.0, v); });
  ExpectRecord(v, 1, 0.0, "v reset");
}

TEST(ParamReference, MonoArcAndMonoPatchAreTheIdentityOnArcOne)
{
  const KORCrvParamRefMonoArc arc;
  KORParamData out;
  arc.ComputeLocalPosition(2.5, out);
  ExpectRecord(out, 1, 2.5, "located");
  EXPECT_EQ(arc.SubstractLocalParam({3.0, 5}, {1.0, 2}), 2.0);
  arc.AddGlobalToLocal({3.0, 5}, 0.5, out);
  ExpectRecord(out, 1, 3.5, "moved");
  // Inherited barycenter: through the global values, here the local ones.
  arc.ComputeBarycenter({1.0, 7}, {5.0, 3}, 0.25, out);
  ExpectRecord(out, 1, 2.0, "barycenter");
  const double globals[2] = {4.0, -1.0};
  KORParamData records[2] = {{0.0, 8}, {0.0, 8}};
  arc.ConvertGlobalToLocal(globals, 2, records);
  ExpectRecord(records[1], 1, -1.0, "array to local");
  double back[2] = {};
  arc.ConvertLocalToGlobal(records, 2, back);
  EXPECT_EQ(back[0], 4.0);
  EXPECT_EQ(back[1], -1.0);

  const KORSurParamRefMonoPatch patch;
  EXPECT_EQ(patch.IsMonoPatch(), 1);
  KORParamData u;
  KORParamData v;
  patch.ComputeLocalPositions(1.5, u, -2.0, v);
  ExpectRecord(u, 1, 1.5, "u");
  ExpectRecord(v, 1, -2.0, "v");
  EXPECT_EQ(patch.SubstractLocalParamV({3.0, 4}, {1.0, 2}), 2.0);
  const KORMathPoint2D points[1] = {KORMathPoint2D(0.25, 0.75)};
  patch.ConvertGlobalToLocal(points, 1, &u, &v);
  KORMathPoint2D image[1];
  patch.ConvertLocalToGlobal(&u, &v, 1, image);
  EXPECT_EQ(image[0].GetX(), 0.25);
  EXPECT_EQ(image[0].GetY(), 0.75);
}

TEST(ParamReference, KnotVectorConversionLocatesValuesOnArcs)
{
  const KORKnotVector knots = MakeThreeArcs();
  KORParamData out;
  KORKnotParamConversion::ComputeLocalPosition(&knots, 2.25, out);
  ExpectRecord(out, 3, 0.25, "inside arc 3");
  EXPECT_EQ(KORKnotParamConversion::ComputeGlobalParam(&knots, {0.5, 2}), 1.5);
  // Without knot vector: one arc.
  KORKnotParamConversion::ComputeLocalPosition(nullptr, 2.25, out);
  ExpectRecord(out, 1, 2.25, "no knot vector");
  EXPECT_EQ(KORKnotParamConversion::ComputeGlobalParam(nullptr, {0.5, 7}), 0.5);
}

TEST(ParamReference, IntervalEndsNeverSitOnTheFarSideOfAKnot)
{
  const KORKnotVector knots = MakeThreeArcs();
  struct Case
  {
    double low, high;
    long lowArc;
    double lowLocal;
    long highArc;
    double highLocal;
  } cases[] = {
    {1.0, 2.0, 2, 0.0, 2, 1.0},  // both ends on knots: one whole arc
    {0.5, 2.0, 1, 0.5, 2, 1.0},  // high end on a knot
    {1.0, 2.5, 2, 0.0, 3, 0.5},  // low end on a knot
    {0.0, 3.0, 1, 0.0, 3, 1.0},  // the whole vector
    {0.25, 2.75, 1, 0.25, 3, 0.75},
  };
  // Whatever arc the knot vector's search picks for a knot value, from either side.
  const double cursorPositions[] = {0.1, 2.9};
  for (const double cursor : cursorPositions)
    for (const Case& c : cases)
    {
      KORParamData out;
      KORKnotParamConversion::ComputeLocalPosition(&knots, cursor, out);
      KORParamData low;
      KORParamData high;
      KORKnotParamConversion::ComputeLocalPositions(&knots, c.low, low, c.high, high);
      SCOPED_TRACE(testing::Message() << "[" << c.low << ", " << c.high << "] cursor " << cursor);
      ExpectRecord(low, c.lowArc, c.lowLocal, "low");
      ExpectRecord(high, c.highArc, c.highLocal, "high");
    }

  // A degenerate interval is left as the knot vector located it.
  KORParamData single;
  KORKnotParamConversion::ComputeLocalPosition(&knots, 1.0, single);
  KORParamData low;
  KORParamData high;
  KORKnotParamConversion::ComputeLocalPositions(&knots, 1.0, low, 1.0, high);
  EXPECT_EQ(low.arcNumber, high.arcNumber);
  EXPECT_EQ(KORKnotParamConversion::ComputeGlobalParam(&knots, low), 1.0);
}

TEST(ParamReference, IntervalRuleReadsTheKnotsOfOffsetAndPeriodicVectors)
{
  // Index offset 1: the arcs are numbered 0, 1, 2.
  const KORKnotVector shifted = MakeThreeArcs(0, 1);
  KORParamData low;
  KORParamData high;
  KORKnotParamConversion::ComputeLocalPositions(&shifted, 1.0, low, 2.0, high);
  ExpectRecord(low, 1, 0.0, "offset low");
  ExpectRecord(high, 1, 1.0, "offset high");

  // A periodic vector repeats its arcs: [4, 5] is the second arc one period (3) further.
  const KORKnotVector periodic = MakeThreeArcs(1);
  KORKnotParamConversion::ComputeLocalPositions(&periodic, 4.0, low, 5.0, high);
  EXPECT_EQ(low.arcNumber, high.arcNumber);
  EXPECT_NEAR(low.localParam, 0.0, 1e-15);
  EXPECT_NEAR(high.localParam, 1.0, 1e-15);
  EXPECT_NEAR(KORKnotParamConversion::ComputeGlobalParam(&periodic, low), 4.0, 1e-15);
}
