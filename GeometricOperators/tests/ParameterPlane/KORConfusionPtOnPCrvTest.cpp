#include "KORConfusionPtOnPCrv1PtOnPCrv2.h"
#include "KORCreateConfusion.h"

#include "../Support/KOROperatorTestSupport.h"
#include "../Support/KORTestCurves.h"
#include "KORParameterPlaneLoops.h"
#include "ParameterPlane/KORConfusionPtOnPCrvPtOnPCrvMk2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The parameter at an angle of a whole p-circle.
KORCrvParam AtAngle(const KORPCurve* iCircle, double iAngle)
{
  KORCrvLimits limits;
  iCircle->GetLimits(limits);
  return KORCrvParam(iAngle / (2.0 * M_PI), limits);
}
} // namespace

// Two parameters of one p-circle against the arc length r * angle between them: equal parameters, a short
// arc, a chord beyond the tolerance, the two ends of the closed circle, and on a tiny circle a chord
// within the tolerance whose arc is not.
TEST(KORConfusionPtOnPCrvPtOnPCrv, ConfusedWhenTheUVArcIsWithinTheTolerance)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const KORPCurve* unit = KORTestPCircle(f, plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
  const KORPCurve* tiny = KORTestPCircle(f, plane, 3.0, 0.0, 0.01, 0.0, 2.0 * M_PI);
  struct Case
  {
    const char* name;
    const KORPCurve* circle;
    double a1, a2, t;
    bool confused;
  } cases[] = {
    {"equal parameters", unit, 1.0, 1.0, 1e-9, true},
    {"arc 0.05 within 0.1", unit, 1.0, 1.05, 0.1, true},
    {"chord 0.2 beyond 0.1", unit, 1.0, 1.2, 0.1, false},
    {"ends of the closed circle", unit, 0.0, 2.0 * M_PI, 0.1, false},
    {"chord 0.02 but arc 0.0314 beyond 0.025", tiny, 0.0, M_PI, 0.025, false},
    {"arc 0.0314 within 0.0315", tiny, 0.0, M_PI, 0.0315, true},
    {"the same, parameters exchanged", tiny, M_PI, 0.0, 0.0315, true},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORConfusionPtOnPCrvPtOnPCrvMk2 confusion(AtAngle(item.circle, item.a1), AtAngle(item.circle, item.a2),
                                              item.circle, item.t);
    confusion.Run();
    EXPECT_EQ(confusion.GetConfusion(), item.confused);
  }
  // The creation function from two points of the p-curve.
  KORPCurve* circle = const_cast<KORPCurve*>(unit);
  KORPointOnCurve* p1 = f->CreatePointOnCurve(AtAngle(unit, 1.0), circle);
  KORPointOnCurve* p2 = f->CreatePointOnCurve(AtAngle(unit, 1.05), circle);
  for (const double t : {0.1, 0.04})
  {
    KORConfusionPtOnPCrvPtOnPCrv* created = CreateConfusionOnSurface(f, p1, p2, t);
    EXPECT_EQ(created->GetConfusion(), t > 0.05);
    Remove(created);
  }
}

// Points on two p-curves meeting at a vertex, against the length of the path through the vertex: on
// perpendicular p-lines, across a jump counted only with the discontinuity flag, and on quarter arcs of
// a tiny circle whose chords stay within the tolerance while the arcs decide.
TEST(KORConfusionPtOnPCrv1PtOnPCrv2, ConfusedWhenThePathThroughTheVertexIsWithinTheTolerance)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const KORPCurve* toVertex = KORTestPLine(f, plane, -1.0, 0.0, 0.0, 0.0);
  const KORPCurve* fromVertex = KORTestPLine(f, plane, 0.0, 0.0, 0.0, 1.0);
  const KORPCurve* afterJump = KORTestPLine(f, plane, 0.0, 0.1, 0.0, 1.1);
  const KORPCurve* firstQuarter = KORTestPCircle(f, plane, 0.0, 0.0, 0.01, 0.0, 0.5 * M_PI);
  const KORPCurve* secondQuarter = KORTestPCircle(f, plane, 0.0, 0.0, 0.01, 0.5 * M_PI, M_PI);
  const auto at = [](const KORPCurve* iCurve, double iRatio) {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    return KORCrvParam(iRatio, limits);
  };
  struct Case
  {
    const char* name;
    const KORPCurve *curve1, *curve2;
    double ratio1, ratio2, t;
    bool discontinuity, confused;
  } cases[] = {
    {"0.04 on each side within 0.1", toVertex, fromVertex, 0.96, 0.04, 0.1, false, true},
    {"0.04 and 0.07 beyond 0.1", toVertex, fromVertex, 0.96, 0.07, 0.1, false, false},
    {"a jump of 0.1 not counted", toVertex, afterJump, 0.96, 0.04, 0.1, false, true},
    {"a jump of 0.1 counted", toVertex, afterJump, 0.96, 0.04, 0.1, true, false},
    {"arcs 0.0314 beyond 0.031", firstQuarter, secondQuarter, 0.0, 1.0, 0.031, false, false},
    {"arcs 0.0314 within 0.0318", firstQuarter, secondQuarter, 0.0, 1.0, 0.0318, false, true},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORConfusionPtOnPCrv1PtOnPCrv2 confusion(at(item.curve1, 1.0), at(item.curve1, item.ratio1), item.curve1,
                                             at(item.curve2, 0.0), at(item.curve2, item.ratio2), item.curve2,
                                             item.t);
    if (item.discontinuity)
      confusion.SetDiscontinuity();
    confusion.Run();
    EXPECT_EQ(confusion.GetConfusion(), item.confused);
    // A copy answers the same.
    KORConfusionPtOnPCrv1PtOnPCrv2 copy = confusion;
    copy.Run();
    EXPECT_EQ(copy.GetConfusion(), item.confused);
  }
}

// The creation function reads the parameters of points of edge curves on the p-curves given, and runs the
// test unless told otherwise.
TEST(KORConfusionPtOnPCrv1PtOnPCrv2, CreatedFromPointsOfEdgeCurves)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* toVertex = KORTestPLine(f, plane, -1.0, 0.0, 0.0, 0.0);
  KORPCurve* fromVertex = KORTestPLine(f, plane, 0.0, 0.0, 0.0, 1.0);
  KOREdgeCurve* edge1 =
    KORTestMergedEdgeCurve(f, toVertex, f->CreateLine(KORMathPoint(-1., 0., 0.), KORMathPoint(0., 0., 0.)));
  KOREdgeCurve* edge2 =
    KORTestMergedEdgeCurve(f, fromVertex, f->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 1., 0.)));
  ASSERT_NE(edge1, nullptr);
  ASSERT_NE(edge2, nullptr);
  const auto pointAt = [&](KORPCurve* iCurve, KOREdgeCurve* iEdge, double iRatio) {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    return f->CreatePointOnEdgeCurve(iCurve, KORCrvParam(iRatio, limits), iEdge);
  };
  KORPointOnEdgeCurve* vertex1 = pointAt(toVertex, edge1, 1.0);
  KORPointOnEdgeCurve* vertex2 = pointAt(fromVertex, edge2, 0.0);
  for (const double along2 : {0.04, 0.07})
  {
    SCOPED_TRACE(along2);
    KORConfusionPtOnPCrv1PtOnPCrv2* confusion =
      CreateConfusionOnSurface(f, vertex1, pointAt(toVertex, edge1, 0.96), toVertex, vertex2,
                               pointAt(fromVertex, edge2, along2), fromVertex, 0.1);
    EXPECT_EQ(confusion->GetConfusion(), along2 < 0.05);
    Remove(confusion);
  }
}
