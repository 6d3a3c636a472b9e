#ifndef KORIntersectionEdgeCrvSur_h
#define KORIntersectionEdgeCrvSur_h

#include "KORCrvParam.h"
#include "KORIntersectionSign.h"
#include "KORMathSetOfPointsND.h"
#include "KORSkillValue.h"
#include "KORSurParam.h"

#include <memory>
#include <vector>

class KORCrvLimits;
class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathBox;
class KORMathFunctionX;
class KOROperatorMaker;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurLimits;
class KORSurface;

// One point where the edge curve meets the surface.
struct KORIntersectionEdgeCrvSurPointResult
{
  KORCrvParam paramOnCurve1;
  KORCrvParam paramOnCurve2;
  KORSurParam surParamOfCurve1;
  KORSurParam surParamOfCurve2;
  KORPointOnEdgeCurve* pointOnEdgeCurve = nullptr;
  const KORPointOnEdgeCurve* relatedInit = nullptr;
};

// One arc along which the edge curve lies on the surface; a null curve means
// the edge curve's own parameter.
struct KORIntersectionEdgeCrvSurMCrvResult
{
  double startParam = 0.0;
  double endParam = 0.0;
  const KORCurve* startCurve = nullptr;
  const KORCurve* endCurve = nullptr;
  KORMathSetOfPointsND path{2};
  char arcFlag = 0;
  KOREdgeCurve* mergedCurve = nullptr;
  KORPointOnEdgeCurve* startPoint = nullptr;
  KORPointOnEdgeCurve* endPoint = nullptr;
  const KORPointOnEdgeCurve* relatedInitAtStart = nullptr;
  const KORPointOnEdgeCurve* relatedInitAtEnd = nullptr;
};

// Intersects an edge curve, between two of its points, with a surface, working
// on one or two of its curves. The inputs are borrowed; points made on request
// belong to the factory. A copy is deep: it owns its results and its own
// parameter mappings, and shares only the borrowed inputs and the factory's
// points and curves.
class KORIntersectionEdgeCrvSur
{
public:
  KORIntersectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                            const KORPointOnEdgeCurve* iEnd, const KORCurve** iCurves, long iCount,
                            KORSurface* iSurface);
  KORIntersectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                            const KORPointOnEdgeCurve* iEnd, const KORCurve* iCurve1, const KORCurve* iCurve2,
                            KORSurface* iSurface);
  KORIntersectionEdgeCrvSur(const KORIntersectionEdgeCrvSur&) = default;
  KORIntersectionEdgeCrvSur& operator=(const KORIntersectionEdgeCrvSur&) = default;
  virtual ~KORIntersectionEdgeCrvSur();

  void SetLimits(const KORCrvLimits& iLimits);
  void SetLimits(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd);
  void SetLimits(const KORSurLimits& iLimits);
  // A point of the edge curve known on the surface at iParam, found from iCurve
  // (curve 1, curve 2 or other).
  void SetAdditionnalInit(const KORPointOnEdgeCurve* iPoint, const KORSurParam& iParam, const KORCurve* iCurve);
  void SetDontFindOtherInit() { _dontFindOtherInit = 1; }
  virtual void Run();

  long GetNumberOfPoints() const { return static_cast<long>(_points.size()); }
  long GetNumberOfCurves() const { return static_cast<long>(_curves.size()); }
  void BeginningPoint() { _currentPoint = -1; }
  void BeginningCurve() { _currentCurve = -1; }
  unsigned char NextPoint();
  unsigned char NextCurve();

  KORPointOnEdgeCurve* GetPointOnEdgeCurve();
  virtual KORIntersectionSign GetSignature() const;
  const KORPointOnEdgeCurve* GetRelatedInit() const;
  void GetSurfaceParam(const KORCurve* iCurve, KORSurParam& oParam) const;

  // The merged curve of the current curve solution and its end points, made on
  // the first request; a degenerate arc gives its end points only. Null, the
  // outputs untouched, outside the iteration. The merged curve is the edge
  // curve itself when one of its p-curves lies on the surface, so it is given
  // as an edge curve.
  KOREdgeCurve* GetMergedCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd);
  void GetRelatedInit(const KORPointOnEdgeCurve*& oStart, const KORPointOnEdgeCurve*& oEnd) const;
  virtual void GetExtremitiesOnSurface(KORSurParam& oStart, KORSurParam& oEnd) const;
  void GetSignature(KORIntersectionSign& oStart, KORIntersectionSign& oEnd) const;

protected:
  struct FarEnd
  {
    double param = 0.0;
    const KORCurve* curve = nullptr;
    KORSurParam surParam;
  };

  void Init();
  void RunWithoutInit();
  void RunFromInit();
  // Turns one initial point into one solution and gives back the far end of
  // what it followed.
  FarEnd TransferInit(const KORCurve* iStartCurve, double iParam, const KORCurve* iOtherCurve, double iWeight,
                      const KORSurParam& iSurParam);
  void AddPointSolution(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORSurParam& iSurParam1,
                        const KORSurParam& iSurParam2);
  // Takes the path ((u, v) points); null points are matched among the related
  // inits.
  void AddMCrvSolution(double iStartParam, const KORCurve* iStartCurve, KORPointOnEdgeCurve* iStartPoint,
                       double iEndParam, const KORCurve* iEndCurve, KORPointOnEdgeCurve* iEndPoint,
                       KORMathSetOfPointsND&& iPath, char iArcFlag);
  KORIntersectionSign ComputeSignature(const KORCrvParam& iParam, const KORCurve* iCurve,
                                       const KORSurParam& iSurParam) const;

  // A curve lying on the surface along a curve solution, with its limits (low
  // and high global parameters) and its direction against the solution.
  struct CurveOnSurface
  {
    KORCurve* curve = nullptr;
    double low = 0.0;
    double high = 0.0;
    double direction = 1.0;
    // One of the edge curve's own curves, which then is the merged curve.
    bool ofEdgeCurve = false;
  };
  // The p-curve, lying on another surface, carried onto this one when both
  // surfaces are identical between the limit points; false otherwise. iSense
  // is the solution's direction on the p-curve.
  virtual bool CarryOntoSurface(const KORPCurve* iPCurve, double iSense, CurveOnSurface& oFound);
  // Newton on the surface and iCurve from ioX (u, v, t) within iUVBounds (u
  // low, u high, v low, v high) and iRange (increasing); false when it fails.
  bool RefineOn(const KORCurve* iCurve, const double* iUVBounds, const double* iRange, double* ioX) const;
  // The parameter on the other working curve of curve iFrom's parameter.
  double MapParam(const KORCurve* iFrom, double iParam) const;

  // The mappings of the edge curve from each working curve to the other, taken
  // once; a copy takes its own from the same edge curve.
  class ParamMaps
  {
  public:
    ParamMaps() = default;
    ParamMaps(const ParamMaps& iOther);
    ParamMaps& operator=(const ParamMaps& iOther);
    ~ParamMaps();

    void Take(const KOREdgeCurve* iEdgeCurve, const KORCurve* iCurve1, const KORCurve* iCurve2);
    bool IsTaken() const { return _edgeCurve != nullptr; }
    // The mapping from iCurve to the other curve; null when the edge curve has none.
    const KORMathFunctionX* From(const KORCurve* iCurve) const;

  private:
    const KOREdgeCurve* _edgeCurve = nullptr;
    const KORCurve* _curve1 = nullptr;
    const KORCurve* _curve2 = nullptr;
    std::unique_ptr<KORMathFunctionX> _map12;
    std::unique_ptr<KORMathFunctionX> _map21;
  };

  KORGeoFactory* _factory;
  double _resolution;
  KORSurface* _surface;
  KORSurParam _surStart;
  KORSurParam _surEnd;
  KOREdgeCurve* _edgeCurve;
  const KORPointOnEdgeCurve* _start;
  const KORPointOnEdgeCurve* _end;
  const KORCurve* _curve1;
  const KORCurve* _curve2;
  ParamMaps _maps;
  double _limits1[2] = {0.0, 0.0};
  double _limits2[2] = {0.0, 0.0};
  double _working1[2] = {0.0, 0.0};
  double _working2[2] = {0.0, 0.0};
  long _currentPoint = -1;
  std::vector<KORIntersectionEdgeCrvSurPointResult> _points;
  long _currentCurve = -1;
  std::vector<KORIntersectionEdgeCrvSurMCrvResult> _curves;
  // Points (u, v, t1, t2, w): w places the point from curve 1 (0) to curve 2
  // (1).
  KORMathSetOfPointsND _additionalInits{5};
  KORMathSetOfPointsND _inits{5};
  std::vector<const KORPointOnEdgeCurve*> _relatedInits;
  char _dontFindOtherInit = 0;

private:
  struct Following;

  void ComputeLimitRanges();
  // The (u, v) box a following stays in: on a plane the edge curve's shadow
  // widened by 1, else the surface limits.
  void FollowingBounds(double* oMins, double* oMaxs) const;
  bool IsTransversal(const KORCurve* iCurve, double iParam, const KORSurParam& iSurParam) const;
  // Homotopy from iStartCurve towards the other curve; false leaves the path empty.
  bool FollowByHomotopy(Following& ioFollowing) const;
  // March along the start curve on the surface; false when it could not start.
  bool FollowByMarch(Following& ioFollowing) const;
  FarEnd RecordPath(Following& ioFollowing);
  const KORPointOnEdgeCurve* LimitPointAt(const KORCurve* iCurve, double iParam) const;
  bool FindCurveOnSurface(const KORIntersectionEdgeCrvSurMCrvResult& iResult, CurveOnSurface& oFound);
  // The edge curve's projection onto the plane surface over its limits.
  bool ProjectOntoPlane(double iSense, CurveOnSurface& oFound);
  void MakeMergedCurve(KORIntersectionEdgeCrvSurMCrvResult& ioResult);
  static bool HasSpecNear(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve, double iParam);

  void SearchPatch(const KORCurve* iCurve, const double* iRange, long iPatchU, long iPatchV, const double* iInterval,
                   const KORMathBox& iBox);
  const KORIntersectionEdgeCrvSurPointResult* CurrentPoint() const;
  const KORIntersectionEdgeCrvSurMCrvResult* CurrentCurve() const;
};

// The limit points are made at the edge curve's limits. iCurves gives curve 1
// and, for a count of 2, curve 2. Null inputs (curve 2 aside) raise 0x2000b; in
// BASIC mode the operator is run at once. The caller owns it until Remove.
KORIntersectionEdgeCrvSur* CreateIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                              const KORCurve** iCurves, long iCount, KORSurface* iSurface,
                                              KORSkillValue iSkill = BASIC);
KORIntersectionEdgeCrvSur* CreateIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                              const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                              const KORCurve** iCurves, long iCount, KORSurface* iSurface,
                                              KORSkillValue iSkill = BASIC);
void Remove(KORIntersectionEdgeCrvSur* iOperator);

// 1 when the point of iSurface1 at ioParam1 and that of iSurface2 at ioParam2
// coincide within the resolution of iSurface1's factory, by the null test of
// the surface/surface intersection system that iMaker gives (by default the
// standard maker's).
long KORIntersectionIsNull(KORSurface* iSurface1, KORSurface* iSurface2, KORSurParam& ioParam1, KORSurParam& ioParam2,
                           const KOROperatorMaker* iMaker = nullptr);

#endif
