#ifndef KORCrossingInterEdgeCrvSur_h
#define KORCrossingInterEdgeCrvSur_h

#include "KORCrvParam.h"
#include "KORIntersectionSign.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOperator.h"

#include <vector>

class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORIntersectionCrvSurMk2;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;

// Crosses the arc of an edge curve between two of its points with a surface, and gives each crossing
// as a point on the edge curve defined on every curve of it that confirms the crossing, with the
// surface parameter seen from each curve; stretches lying on the surface come as confusions. The
// inputs are borrowed; points and curves the run makes belong to the factory.
class KORCrossingInterEdgeCrvSur : public KORTOVOperator
{
public:
  KORCrossingInterEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                             KORPointOnEdgeCurve* iEnd, KORSurface* iSurface, const KORSurLimits& iLimits);
  ~KORCrossingInterEdgeCrvSur() override;

  // A crossing within the tolerance of a limit point on one of the curves becomes that limit point.
  void SetExtremityAdjust(unsigned char iAdjust) { _extremityAdjust = iAdjust; }
  // The tolerance of that adjustment (the factory's resolution by default).
  void SetTolerance(double iTolerance) { _tolerance = iTolerance; }
  // Also the confusions between two crossings.
  void SetAllConfusions(unsigned char iAll) { _allConfusions = iAll; }

  int Run() override;

  void BeginningPoint() { _currentPoint = -1; }
  unsigned char NextPoint();
  KORPointOnEdgeCurve* GetPointOnEdgeCurve() const;
  // Unchanged when iCurve is not one of the edge curve's.
  void GetSurParam(const KORCurve* iCurve, KORSurParam& oParam) const;
  KORIntersectionSign GetSignature() const;

  unsigned char NextCurve();
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) const;
  KORPCurve* GetPCurve() const;
  // The ends of the confusion on this operator's edge curve.
  void GetRelatedInit(const KORPointOnEdgeCurve*& oStart, const KORPointOnEdgeCurve*& oEnd) const;
  void GetExtremitiesOnSurface(KORSurParam& oStart, KORSurParam& oEnd) const;

private:
  struct PointSolution
  {
    std::vector<KORSurParam> surParams; // one per curve of the edge curve
    KORPointOnEdgeCurve* point = nullptr;
    KORIntersectionSign signature = 0;
  };
  struct CurveSolution
  {
    KORPCurve* pcurve = nullptr;
    KOREdgeCurve* edgeCurve = nullptr;
    KORSurParam startOnSurface;
    KORSurParam endOnSurface;
    KORPointOnEdgeCurve* start = nullptr;
    KORPointOnEdgeCurve* end = nullptr;
    KORPointOnEdgeCurve* relatedStart = nullptr;
    KORPointOnEdgeCurve* relatedEnd = nullptr;
  };
  void StorePoints(KORIntersectionCrvSurMk2& ioIntersection);
  // Refines the crossing onto curve iIndex; false when Newton does not converge there.
  bool RefineOnCurve(std::size_t iIndex, const KORCrvParam& iOnEdge, KORSurParam& ioSurParam,
                     KORCrvParam& oOnCurve, KORPointOnEdgeCurve*& ioAdjusted) const;
  void StoreCurves(KORIntersectionCrvSurMk2& ioIntersection);
  KORPointOnEdgeCurve* RelatedInit(const KORCrvParam& iBoundary) const;
  void CheckPoint(const char* iAccessor) const;
  void CheckCurve(const char* iAccessor) const;

  KOREdgeCurve* _edgeCurve;
  KORPointOnEdgeCurve* _start;
  KORPointOnEdgeCurve* _end;
  KORSurface* _surface;
  KORSurLimits _limits;
  unsigned char _extremityAdjust = 0;
  double _tolerance;
  unsigned char _allConfusions = 0;
  std::vector<KORCurve*> _curves;
  std::vector<PointSolution> _points;
  std::vector<CurveSolution> _curveSolutions;
  long _currentPoint = -1;
  long _currentCurve = -1;
};

#endif
