#ifndef KORIntersectionEdgeCrvEdgeCrv_h
#define KORIntersectionEdgeCrvEdgeCrv_h

#include "KORSkillValue.h"
#include "KORTOVOperator.h"

class KORCrvParam;
class KORCurve;
class KOREdgeCurve;
class KORIntersectionCrvCrvMk2;
class KORPointOnEdgeCurve;

// The intersection of two edge curves: the curve/curve intersection of the two taken as curves, whose
// point solutions are given as points on the edge curves. A solution that falls on a limit point, within
// the resolution widened by the gaps of the edge curves at their limit points, is that limit point.
// Built from the factory alone, the operator has no solution: its iterations end at once and the
// accessors of a current solution raise 0x20005.
class KORIntersectionEdgeCrvEdgeCrv : public KORTOVOperator
{
public:
  // Limits on curve 1 from iStart1 to iEnd1 and on curve 2 from iStart2 to iEnd2; a pair with a null
  // point leaves its curve unlimited. The points are borrowed.
  KORIntersectionEdgeCrvEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iCurve1, KORPointOnEdgeCurve* iStart1,
                                KORPointOnEdgeCurve* iEnd1, KOREdgeCurve* iCurve2, KORPointOnEdgeCurve* iStart2,
                                KORPointOnEdgeCurve* iEnd2);
  KORIntersectionEdgeCrvEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iCurve1, KOREdgeCurve* iCurve2);
  explicit KORIntersectionEdgeCrvEdgeCrv(KORGeoFactory* iFactory);
  // The operator owns its curve/curve intersection: a copy would share it.
  KORIntersectionEdgeCrvEdgeCrv(const KORIntersectionEdgeCrvEdgeCrv&) = delete;
  KORIntersectionEdgeCrvEdgeCrv& operator=(const KORIntersectionEdgeCrvEdgeCrv&) = delete;
  ~KORIntersectionEdgeCrvEdgeCrv() override;

  int Run() override;
  void SetReconvergence(int iOn);

  long GetNumberOfPoints();
  void BeginningPoint();
  unsigned char NextPoint();
  long GetNumberOfCurves();
  void BeginningCurve();
  unsigned char NextCurve();

  // The current point solution on iCurve: side 1 or 2 names the curve, 0 chooses by the pointer. A new
  // point of the factory unless the solution is a limit point.
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(KOREdgeCurve* iCurve, long iSide = 0);
  // The edge curve of the current curve solution with its two end points.
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd);
  // The first, second or best point of the current confusion on curve 1 and on curve 2.
  void GetFirstConfusionPoint(KORPointOnEdgeCurve*& oPoint1, KORPointOnEdgeCurve*& oPoint2);
  void GetSecondConfusionPoint(KORPointOnEdgeCurve*& oPoint1, KORPointOnEdgeCurve*& oPoint2);
  void GetBestConfusionPoint(KORPointOnEdgeCurve*& oPoint1, KORPointOnEdgeCurve*& oPoint2);

private:
  enum class ConfusionPoint
  {
    First,
    Second,
    Best
  };

  // The limit point iParam on iCurve falls on, or null. iSide as in GetPointOnEdgeCurve.
  KORPointOnEdgeCurve* MatchLimit(const KORCrvParam& iParam, const KOREdgeCurve* iCurve, double iTolerance,
                                  long iSide) const;
  // The limit point at iParam on edge curve iSide (0 or 1), else a new point there.
  KORPointOnEdgeCurve* PointAt(int iSide, const KORCrvParam& iParam) const;
  void GetConfusionPoints(ConfusionPoint iWhich, KORPointOnEdgeCurve*& oPoint1, KORPointOnEdgeCurve*& oPoint2,
                          const char* iAccessor);
  KORIntersectionCrvCrvMk2& Intersection(const char* iFirst, const char* iAccessor) const;

  KORIntersectionCrvCrvMk2* _intersection = nullptr;
  // Start and end of curve 1, then of curve 2.
  KORPointOnEdgeCurve* _limits[4] = {nullptr, nullptr, nullptr, nullptr};
  double _resolution;
  KOREdgeCurve* _curve[2] = {nullptr, nullptr};
};

// Builds the operator without limits and runs it when iSkill is BASIC. Null edge curves raise 0x2000b.
KORIntersectionEdgeCrvEdgeCrv* CreateIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iCurve1,
                                                  KOREdgeCurve* iCurve2, KORSkillValue iSkill);
// Deletes the operator and nulls the pointer; null does nothing.
void Remove(KORIntersectionEdgeCrvEdgeCrv*& ioOperator);

#endif
