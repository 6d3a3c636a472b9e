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
class KORMergedCurve;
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
// belong to the factory. The owned parameter mappings make the operator
// non-copyable.
class KORIntersectionEdgeCrvSur
{
public:
  KORIntersectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                            const KORPointOnEdgeCurve* iEnd, const KORCurve** iCurves, long iCount,
                            KORSurface* iSurface);
  KORIntersectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                            const KORPointOnEdgeCurve* iEnd, const KORCurve* iCurve1, const KORCurve* iCurve2,
                            KORSurface* iSurface);
  KORIntersectionEdgeCrvSur(const KORIntersectionEdgeCrvSur&) = delete;
  KORIntersectionEdgeCrvSur& operator=(const KORIntersectionEdgeCrvSur&) = delete;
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

  // The curve results' merged curves are built with the following of initial
  // points; until then null.
  // Null, the outputs unchanged, outside the iteration.
  KORMergedCurve* GetMergedCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd);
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
  KORIntersectionSign ComputeSignature(const KORCrvParam& iParam, const KORCurve* iCurve,
                                       const KORSurParam& iSurParam) const;
  // The parameter on the other working curve of curve iFrom's parameter.
  double MapParam(const KORCurve* iFrom, double iParam) const;
  // Newton from ioX = (u, v, t) to where iCurve (equations open) meets the
  // surface within its limits and iRange on the curve; false, ioX unchanged,
  // when it fails.
  bool MeetOfCurveAndSurface(const KORCurve* iCurve, const double* iRange, double* ioX) const;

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
  std::unique_ptr<KORMathFunctionX> _map12;
  std::unique_ptr<KORMathFunctionX> _map21;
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
  void ComputeLimitRanges();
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
// coincide within the resolution. It stands on the surface/surface intersection
// system, which raises 0x20001 until that family is built.
long KORIntersectionIsNull(KORSurface* iSurface1, KORSurface* iSurface2, KORSurParam& ioParam1, KORSurParam& ioParam2);

#endif
