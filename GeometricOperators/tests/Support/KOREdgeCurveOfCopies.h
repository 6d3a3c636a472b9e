#ifndef KOREdgeCurveOfCopies_h
#define KOREdgeCurveOfCopies_h

#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORMathNurbsMultiForm.h"
#include "KORPointOnEdgeCurve.h"

#include <gtest/gtest.h>

#include <vector>

// A cubic through iPoles and its copy with a knot inserted, merged into an edge curve: both curves run
// with the same parameters, so a point of the edge curve has equal parameters on them.
struct KOREdgeCurveOfCopies
{
  explicit KOREdgeCurveOfCopies(const std::vector<KORMathPoint>& iPoles)
    : curve(KORTestNurbsThrough(container.Factory(), 3, iPoles)),
      copy(KORTestCopyOf(container.Factory(), curve, [](KORMathNurbsMultiForm& f) { f.KnotInsertion(0.37, 1); })),
      edge(KORTestMergedEdgeCurve(container.Factory(), curve, copy))
  {
  }
  KORPointOnEdgeCurve* PointAt(double iT) const
  {
    KORCrvParam param;
    curve->CreateParam(iT, param);
    return container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }
  // The points at the curve's start and end.
  KORPointOnEdgeCurve* StartPoint() const
  {
    KORCrvParam param;
    curve->GetStartLimit(param);
    return container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }
  KORPointOnEdgeCurve* EndPoint() const
  {
    KORCrvParam param;
    curve->GetEndLimit(param);
    return container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }
  // Where a point is in space (the filling form: the value form is deprecated).
  static KORMathPoint SpaceOf(const KORPointOnEdgeCurve* iPoint)
  {
    KORMathPoint point;
    iPoint->GetMathPoint(point);
    return point;
  }
  // A result edge curve with its end points: both given, at the curve's points of iFrom and iTo, and the
  // edge curve lying in z = 0.
  void ExpectInPlaneBetween(const KOREdgeCurve* iResult, const KORPointOnEdgeCurve* iStart,
                            const KORPointOnEdgeCurve* iEnd, double iFrom, double iTo) const
  {
    ASSERT_NE(iResult, nullptr) << iFrom;
    ASSERT_NE(iStart, nullptr);
    ASSERT_NE(iEnd, nullptr);
    EXPECT_LT(SpaceOf(iStart).DistanceTo(KORPointAt(*curve, iFrom)), 1e-6) << iFrom;
    EXPECT_LT(SpaceOf(iEnd).DistanceTo(KORPointAt(*curve, iTo)), 1e-6) << iFrom;
    for (const KORMathPoint& sample : KORTestPointsAlong(*iResult, 8))
      EXPECT_NEAR(sample.GetZ(), 0., 1e-9);
  }
  double ParamOn(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve) const
  {
    KORCrvParam param;
    iPoint->GetParamOn(iCurve, param);
    return param.GetParam();
  }

  KOROperatorTestContainer container;
  KORCurve* curve;
  KORCurve* copy;
  KOREdgeCurve* edge;
};

#endif
