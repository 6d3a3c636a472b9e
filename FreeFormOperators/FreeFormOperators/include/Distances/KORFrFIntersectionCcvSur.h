#ifndef KORFrFIntersectionCcvSur_h
#define KORFrFIntersectionCcvSur_h

#include "KORCrvLimits.h"
#include "KORFrFCCvParam.h"
#include "KORSkillValue.h"
#include "KORSurParam.h"

#include <vector>

class KORCartesianPoint;
class KORFrFCompositeCurve;
class KORGeoFactory;
class KORIntersectionCrvSur;
class KORMathPoint;
class KORPlane;
class KORPointOnCurve;
class KORPointOnSurface;
class KORSurface;

// The points where a composite curve meets a surface, curve by curve of a working domain.
class KORFrFIntersectionCcvSur
{
public:
  KORFrFIntersectionCcvSur(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORSurface* iSurface,
                           KORSkillValue iSkill);
  virtual ~KORFrFIntersectionCcvSur();
  KORFrFIntersectionCcvSur(const KORFrFIntersectionCcvSur&) = delete;
  KORFrFIntersectionCcvSur& operator=(const KORFrFIntersectionCcvSur&) = delete;

  void Run();
  long GetNumberOfPoints() const;
  void BeginningPoint();
  unsigned char NextPoint();
  unsigned char NextPointInDomain();
  KORFrFCCvParam GetCcvParam();
  KORCartesianPoint* GetCartesianPoint() const;
  KORPointOnCurve* GetPointOnCurve() const;
  KORPointOnSurface* GetPointOnSurface() const;
  KORSurParam GetSurfaceParam();
  // The point in the domain nearest to iPoint (true); else, among all points, the one nearest to the
  // limits of its curve (false). Raises 0x20003 without any point.
  unsigned char GetNearestPoint(const KORMathPoint& iPoint, KORFrFCCvParam& oResult);
  unsigned char GetNearestPoint(const KORFrFCCvParam& iParam, KORFrFCCvParam& oResult);
  void SetCcv(KORFrFCompositeCurve* iCcv);
  void SetSurface(KORSurface* iSurface);
  void SetWorkingDomain(long iFirst, long iLast);
  // Lets the ends of the chain run to their curves' maximum limits.
  void SetMaxLimits();
  void ActiveCCVLimits(long iIndex);
  // The limits each curve's intersection runs within, in working-domain order (none before the first run).
  const std::vector<KORCrvLimits>& GetOperatorLimits() const { return _limits; }

private:
  void CreateOperators();
  void SetOperatorLimits(long iOperator, const KORCrvLimits& iLimits);
  void RemoveOperators();
  bool InDomain();
  template <class Measure>
  unsigned char Nearest(Measure iMeasure, const char* iWhere, KORFrFCCvParam& oResult);

  KORGeoFactory* _factory;
  KORFrFCompositeCurve* _ccv;
  KORSurface* _surface;
  std::vector<KORIntersectionCrvSur*> _operators;
  std::vector<KORCrvLimits> _limits;
  long _current = 0;
  long _first = 0;
  long _last = -1;
};

// The first point of a chain on a surface within the chain (true), else the first point at all
// (false); raises 0x20003 ("ComputeIntersection", "No Intersection") without any point.
unsigned char ComputeIntersection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORSurface* iSurface,
                                  long& oIndex, KORCrvParam& oParam);
unsigned char ComputeIntersection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORPlane* iPlane,
                                  long& oIndex, KORCrvParam& oParam);

#endif
