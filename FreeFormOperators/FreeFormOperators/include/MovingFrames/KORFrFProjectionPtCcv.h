#ifndef KORFrFProjectionPtCcv_h
#define KORFrFProjectionPtCcv_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"

#include <vector>

class KORCartesianPoint;
class KORFrFCompositeCurve;
class KORGeoFactory;
class KORPointOnCurve;
class KORProjectionPtCrv;

// The projections of one point onto the arcs of a composite curve, normal or along a direction: one
// point/curve projection per arc (or only one arc with a guide rank), walked as one list of solution
// points and one of solution curves. The projectors are made at the first query, and made again
// after SetTolerance or SetGuideRank.
class KORFrFProjectionPtCcv
{
public:
  KORFrFProjectionPtCcv(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iGuide, const KORMathPoint& iPoint,
                        const KORMathDirection* iDirection);
  virtual ~KORFrFProjectionPtCcv();
  KORFrFProjectionPtCcv(const KORFrFProjectionPtCcv&) = delete;
  KORFrFProjectionPtCcv& operator=(const KORFrFProjectionPtCcv&) = delete;

  void SetTolerance(double iTolerance);
  // 0: every arc; r > 0: only arc r - 1.
  void SetGuideRank(long iRank);
  void Run();

  long GetNumberOfPoints();
  long GetNumberOfCurves();

  void BeginningPoint();
  // 1 when the walk reached a point inside the limits of its arc.
  unsigned char NextPoint();
  KORCrvParam GetParam(long& oArc);
  long GetCrvIndexPoint();
  // New points of the factory at the current solution; the caller removes them.
  KORCartesianPoint* GetCartesianPoint(long& oArc);
  KORPointOnCurve* GetPointOnCurve(long& oArc);

  void BeginningCurve();
  unsigned char NextCurve();
  KORCrvLimits GetCurveLimits(long& oArc);
  long GetCrvIndexCurve();

  // The largest of the distances of every projector's first solution (0 without any).
  double GetDistance();

protected:
  void Create();
  void Clear();

private:
  void Ensure();
  long ArcOf(long iCursor) const;
  // The projector of a cursor; a query with no projector at all raises 0x20008.
  KORProjectionPtCrv* Projector(long iCursor) const;

  KORGeoFactory* _factory;
  const KORFrFCompositeCurve* _guide;
  KORMathPoint _point;
  long _count = 0;
  std::vector<KORProjectionPtCrv*> _projectors;
  KORCartesianPoint* _pointOnFactory = nullptr;
  bool _hasDirection = false;
  KORMathDirection _direction;
  long _pointCursor = 0;
  long _curveCursor = 0;
  double _tolerance = 0.0;
  long _guideRank = 0;
  bool _stale = true;
};

#endif
