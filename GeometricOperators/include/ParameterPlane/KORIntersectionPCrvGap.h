#ifndef KORIntersectionPCrvGap_h
#define KORIntersectionPCrvGap_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORInclusionPtCrv.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KOROperatorResult.h"
#include "KORSkillValue.h"

class KOREdgeCurve;
class KORGeoFactory;
class KORPCurve;
class KORPointOnCurve;
class KORPointOnEdgeCurve;
class KORSurParam;

// One meeting of the p-curve with the gap: its parameter, the gap end nearer to it, and how the
// p-curve meets the gap.
class KORIntersectionPCrvGapResult : public KOROperatorResult
{
public:
  KORIntersectionPCrvGapResult(const KORCrvParam& iParam, const KORSurParam* iGapEnd, long iSign, long iCrossing,
                               KORPointPositionOnCurve iPosition)
    : param(iParam), gapEnd(iGapEnd), sign(iSign), crossing(iCrossing), position(iPosition)
  {
  }
  KORIntersectionPCrvGapResult* Next() const { return static_cast<KORIntersectionPCrvGapResult*>(GetNext()); }

  KORCrvParam param;
  const KORSurParam* gapEnd;
  KORIntersectionPCrvPCrvSign sign;
  KORIntersectionPCrvPCrvCrossing crossing;
  KORPointPositionOnCurve position;
};

// Where a p-curve, within limits, meets a gap (the segment P1P2 closing a loop in the parameter
// plane). A gap longer than the extremity tolerance is solved as a second curve; a shorter one as two
// point inclusions. Inputs are borrowed; the results are owned and freed by the next Run.
class KORIntersectionPCrvGap
{
public:
  KORIntersectionPCrvGap(KORGeoFactory* iFactory, const KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                         const KORSurParam* iP1, const KORSurParam* iP2);
  KORIntersectionPCrvGap(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve, const KORPCurve* iPCurve,
                         const KORCrvLimits& iLimits, const KORPointOnEdgeCurve* iPoint1,
                         const KORPointOnEdgeCurve* iPoint2, const KORSurParam* iP1, const KORSurParam* iP2);
  // Two copies would free one result list twice.
  KORIntersectionPCrvGap(const KORIntersectionPCrvGap&) = delete;
  KORIntersectionPCrvGap& operator=(const KORIntersectionPCrvGap&) = delete;
  ~KORIntersectionPCrvGap() { DestroyResults(); }

  void Run();
  void SetExtremityTol(double iTolerance) { _extremityTolerance = iTolerance; }
  void BeginningPoint() { _current = nullptr; }
  long NextPoint();
  long GetNumberOfPoints() const { return _numberOfPoints; }

  KORPointOnCurve* GetPointOnCurve() const;
  KORPointPositionOnCurve GetPointPositionOnCurve() const;
  const KORSurParam* GetSurParam() const;
  KORIntersectionPCrvPCrvSign GetPointSignature(const KORPCurve* iPCurve) const;
  KORIntersectionPCrvPCrvCrossing GetPointCrossing(const KORPCurve* iPCurve) const;
  // Seen from the gap: signature 1 and 2 exchanged, a touch from the other side.
  KORIntersectionPCrvPCrvSign GetPointSignature(const KORSurParam* iGapEnd) const;
  KORIntersectionPCrvPCrvCrossing GetPointCrossing(const KORSurParam* iGapEnd) const;
  // The edge curve stands for the operator's p-curve.
  KORIntersectionPCrvPCrvSign GetPointSignature(const KOREdgeCurve* iEdgeCurve) const;
  KORIntersectionPCrvPCrvCrossing GetPointCrossing(const KOREdgeCurve* iEdgeCurve) const;
  // A given point when it stands at the result, else a new point of the factory.
  KORPointOnEdgeCurve* GetPointOnEdgeCurve() const;

private:
  void DestroyResults();
  void TestExtremities();
  void IntersectLongGap();
  void IntersectShortGap();
  void Store(KORCrvParam iParam, const KORSurParam* iGapEnd, long iSign, long iCrossing,
             KORPointPositionOnCurve iPosition);
  bool AreConfused(const KORCrvParam& iA, const KORCrvParam& iB) const;
  const KORIntersectionPCrvGapResult& Current(const char* iAccessor) const;
  void CheckGapEnd(const KORSurParam* iGapEnd, const char* iAccessor) const;
  void CheckPCurve(const KORPCurve* iPCurve, const char* iAccessor) const;

  KORGeoFactory* _factory;
  const KORPCurve* _pcurve;
  const KOREdgeCurve* _edgeCurve = nullptr;
  KORCrvLimits _limits;
  const KORPointOnEdgeCurve* _point1 = nullptr;
  const KORPointOnEdgeCurve* _point2 = nullptr;
  const KORSurParam* _p1;
  const KORSurParam* _p2;
  double _extremityTolerance;
  KORIntersectionPCrvGapResult* _results = nullptr;
  KORIntersectionPCrvGapResult* _current = nullptr;
  long _numberOfPoints = 0;
};

// Null inputs raise 0x2000b; BASIC runs at once.
KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve, const KORSurParam* iP1,
                                           const KORSurParam* iP2, KORSkillValue iSkill);
KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve,
                                           const KORCrvLimits& iLimits, const KORSurParam* iP1,
                                           const KORSurParam* iP2, KORSkillValue iSkill);
// The points' p-curve from point 1 to point 2.
KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPointOnCurve* iPoint1,
                                           const KORPointOnCurve* iPoint2, const KORSurParam* iP1,
                                           const KORSurParam* iP2, KORSkillValue iSkill);
// The edge curve of point 1 seen through the p-curve, between the two points.
KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPointOnEdgeCurve* iPoint1,
                                           const KORPointOnEdgeCurve* iPoint2, const KORPCurve* iPCurve,
                                           const KORSurParam* iP1, const KORSurParam* iP2, KORSkillValue iSkill);
void Remove(KORIntersectionPCrvGap* iOperator);

#endif
