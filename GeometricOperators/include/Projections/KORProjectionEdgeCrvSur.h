#ifndef KORProjectionEdgeCrvSur_h
#define KORProjectionEdgeCrvSur_h

#include "KORSkillValue.h"
#include "KORSurParam.h"

#include <vector>

class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathPoint;
class KOROperatorMaker;
class KORPointOnEdgeCurve;
class KORSurLimits;
class KORSurface;

// Projects the arc of an edge curve between two of its points normally onto a surface and, when the
// projection runs together with the edge curve within their gaps, merges it into a new edge curve with
// its two end points. The inputs are borrowed; what Run makes belongs to the factory.
class KORProjectionEdgeCrvSur
{
public:
  // The projection comes from iMaker (the creation functions by default), which must outlive the operator.
  KORProjectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                          const KORPointOnEdgeCurve* iEnd, KORSurface* iSurface,
                          const KOROperatorMaker* iMaker = nullptr);

  // One of the edge curve's curves, or any curve on which both points have parameters (the edge curve
  // itself by default).
  void SetCurveToProject(KORCurve* iCurve) { _curve = iCurve; }
  // A known surface parameter of the start point: no search for it.
  void SetInitSurParam(const KORSurParam& iParam);
  // The surface limits (the surface's own by default).
  void SetLimits(const KORSurLimits& iLimits);
  // Kept for the callers that know them; the run does not read them.
  void SetIncidentEdgeCurves(KOREdgeCurve** iEdgeCurves, long iCount);

  // Errors of the projection, distance and confusion operators go on to the caller.
  void Run();
  // The merged edge curve and its end points, nulls when the run made none.
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) const;
  // The merged edge curve's orientation against the edge curve (0 before a successful run).
  short GetRelativeOrientation() const { return _orientation; }

private:
  // The start parameter on the surface and its gap to the curve point iPoint.
  double FindStartOnSurface(const KORMathPoint& iPoint, KORSurParam& oStart) const;

  KORGeoFactory* _factory;
  KORSurface* _surface;
  KORSurParam _low;
  KORSurParam _high;
  KOREdgeCurve* _edgeCurve;
  const KORPointOnEdgeCurve* _start;
  const KORPointOnEdgeCurve* _end;
  KORCurve* _curve;
  bool _hasInitParam = false;
  KORSurParam _initParam;
  std::vector<KOREdgeCurve*> _incident;
  const KOROperatorMaker* _maker;
  KOREdgeCurve* _merged = nullptr;
  KORPointOnEdgeCurve* _mergedStart = nullptr;
  KORPointOnEdgeCurve* _mergedEnd = nullptr;
  short _orientation = 0;
};

// Null inputs raise 0x2000b. The operator is run at once in BASIC mode; the caller owns it until Remove.
KORProjectionEdgeCrvSur* CreateProjection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                          const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                          KORSurface* iSurface, KORSkillValue iSkill = BASIC);
void Remove(KORProjectionEdgeCrvSur* iOperator);

#endif
