#ifndef KORConfusionPtOnPCrv1PtOnPCrv2_h
#define KORConfusionPtOnPCrv1PtOnPCrv2_h

#include "KORCrvParam.h"
#include "KORSkillValue.h"

class KORGeoFactory;
class KORPCurve;
class KORPointOnEdgeCurve;

// Whether two points on two p-curves that meet at a common vertex are confused: the UV path from the
// first point along its curve to the vertex, across it and along the second curve to the second point
// is within the tolerance. Chords bound the path below and derivative bounds above; lengths are computed
// only when the bounds leave it open. The p-curves are borrowed.
class KORConfusionPtOnPCrv1PtOnPCrv2
{
public:
  // iVertex1 and iVertex2 are the points at the common vertex, iPoint1 and iPoint2 the points tested.
  KORConfusionPtOnPCrv1PtOnPCrv2(const KORCrvParam& iVertex1, const KORCrvParam& iPoint1, const KORPCurve* iPCurve1,
                                 const KORCrvParam& iVertex2, const KORCrvParam& iPoint2, const KORPCurve* iPCurve2,
                                 double iTolerance);

  // With the flag set the path also crosses the gap between the curves at the vertex and every jump
  // between consecutive arcs.
  void SetDiscontinuity() { _discontinuity = true; }
  void UnsetDiscontinuity() { _discontinuity = false; }
  bool IsDiscontinuity() const { return _discontinuity; }

  void Run();
  bool GetConfusion() const { return _confusion; }

private:
  struct Range
  {
    KORCrvParam low;
    KORCrvParam high;
    KORCrvParam vertex;
    const KORPCurve* pcurve;
  };

  bool IsConfused();
  // Adds the chords of the range to ioSum, stopping once it passes the tolerance; jumps go to _gap.
  void AddLowerBound(const Range& iRange, double& ioSum);
  double UpperBound(const Range& iRange) const;
  double Length(const Range& iRange) const;

  Range _ranges[2];
  double _tolerance;
  bool _discontinuity = false;
  bool _confusion = false;
  double _gap = 0.0;
};

// The test between the parameters of iVertex1 and iPoint1 on the first p-curve and those of iVertex2 and
// iPoint2 on the second, run unless the skill is ADVANCED; the caller owns it until Remove.
KORConfusionPtOnPCrv1PtOnPCrv2* CreateConfusionOnSurface(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iVertex1,
                                                         KORPointOnEdgeCurve* iPoint1, KORPCurve* iPCurve1,
                                                         KORPointOnEdgeCurve* iVertex2, KORPointOnEdgeCurve* iPoint2,
                                                         KORPCurve* iPCurve2, double iTolerance,
                                                         KORSkillValue iSkill = BASIC);
void Remove(KORConfusionPtOnPCrv1PtOnPCrv2* iOperator);

#endif
