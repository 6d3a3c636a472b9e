#ifndef KORCloseProjectionCrvSurMk2_h
#define KORCloseProjectionCrvSurMk2_h

#include "KORCloseProjectionCrvSur.h"
#include "KORMathAttrRepartition.h"
#include "KORSkillValue.h"

#include <memory>

class KORMathDirection;
class KORMathIntervalND;
class KORMathSetOfPointsNDWithVectors;
class KORProjectionCrvSurResult;

// The close projection marched on the normal projection system in (u, v, t) from one start point: the
// foot of the curve's middle point nearest to it, or the genetic optimiser's best triple when no foot
// lies within the limits. The branch is marched both ways and returned with t increasing.
class KORCloseProjectionCrvSurMk2 : public KORCloseProjectionCrvSur
{
public:
  // Null limits stand for the geometry's own. The direction only steers the search of the start point.
  KORCloseProjectionCrvSurMk2(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORSurLimits* iSurfaceLimits,
                              const KORCurve* iCurve, const KORCrvLimits* iCurveLimits,
                              const KORMathDirection* iDirection, KORSkillValue iSkill);
  ~KORCloseProjectionCrvSurMk2() override;
  KORCloseProjectionCrvSurMk2(const KORCloseProjectionCrvSurMk2&) = delete;
  KORCloseProjectionCrvSurMk2& operator=(const KORCloseProjectionCrvSurMk2&) = delete;

  // Computes the results once; numerical failures end it quietly with what was found. 0.
  int Run() override;

  double GetDistance() override;
  long GetNumberOfPoints() const override { return _pointCount; }
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  KORPointOnSurface* GetPointOnSurface() override;
  KORCartesianPoint* GetCartesianPoint() override;
  long GetNumberOfCurves() const override { return _curveCount; }
  void BeginningCurve() override;
  unsigned char NextCurve() override;
  KORCurve* GetCurve() override;
  KORPCurve* GetPCurve() override;
  void GetLimitsOnCurve(KORCrvLimits& oLimits) override;
  void GetLimitsOnSurface(KORSurParam& oStart, KORSurParam& oEnd) override;
  unsigned char IsComplete() override;
  unsigned char IsPartial() override;
  unsigned char IsCompletelyOnSurface() override;
  unsigned char IsPartiallyOnSurface() override;
  void SetSurface(const KORSurface* iSurface) override;
  void SetLimits(const KORCrvLimits* iLimits) override { _curveLimits = iLimits; }
  void SetLimits(const KORSurLimits* iLimits) override { _surfaceLimits = iLimits; }
  void SetCurve(const KORCurve* iCurve) override;
  void SetInitialPoint(const KORSurParam& iSurfaceParam, const KORCrvParam& iCurveParam) override;
  void ResetInitialPoint() override { _hasStart = false; }

  // The steps of Run.
  // The start point by the curve's middle point, or the optimiser when it has no foot: whether a foot was
  // found; oFitness receives the optimiser's fitness, -1 when it did not run.
  bool FindMinDistInit(const KORMathIntervalND& iBox, double iReference, double& oFitness);
  // ioStart[0, 1] := the (u, v) of the foot nearest to the curve point at ioStart[2] within the surface
  // limits; false, ioStart unchanged, when there is none.
  bool FindInits(double* ioStart) const;
  // The triple of least residual that the genetic optimiser finds in the box, and its fitness.
  void SetGAInitPoint(const KORMathIntervalND& iBox, double iReference, double* oBest, double& oFitness) const;
  // The marching steps for the box: deflection, smallest and largest step.
  static KORMathAttrRepartition EvalSteps(const KORMathIntervalND& iBox);
  // The start point (u, v, t): replaced by, or copied into, iPoint.
  void SetInitialPoint(const double* iPoint);
  void ResetInitialPoint(const double* iPoint);

private:
  struct Equations;

  bool IsPlaneSurface() const;
  // The projection onto a plane by the curve itself: whether it answered.
  bool ProjectOnPlane();
  void BuildEquations();
  void ComputeBranch();
  // The branch through the start point, marched both ways; empty when the marching cannot start.
  void March(const KORMathIntervalND& iBox, double iFitness, KORMathSetOfPointsNDWithVectors& oTrack);
  void StoreResult(const KORMathSetOfPointsNDWithVectors& iTrack);
  void GetBox(KORMathIntervalND& oBox) const;
  // Drops the results (a planar p-curve stays with the factory), the counters and the iteration.
  void ResetResults();
  // The current record, or 0x20005 (iFirst, iCalled) when there is none or the result is planar.
  const KORProjectionCrvSurResult& CurrentRecord(const char* iFirst, const char* iCalled) const;
  double CurveParamAt(const KORProjectionCrvSurResult& iResult, bool iLast) const;

  KORSurface* _surface;
  const KORSurLimits* _surfaceLimits;
  KORCurve* _curve;
  const KORCrvLimits* _curveLimits;
  const KORMathDirection* _direction;
  KORSkillValue _skill;
  bool _planar = false;
  bool _done = false;
  std::unique_ptr<Equations> _equations;
  bool _hasStart = false;
  double _start[3] = {0.0, 0.0, 0.0};
  long _pointCount = 0;
  long _curveCount = 0;
  KORProjectionCrvSurResult* _current = nullptr;
  KORProjectionCrvSurResult* _points = nullptr;
  KORProjectionCrvSurResult* _pointIterator = nullptr;
  bool _pointsBegun = false;
  KORProjectionCrvSurResult* _curves = nullptr;
  KORProjectionCrvSurResult* _curveIterator = nullptr;
  bool _curvesBegun = false;
  // The p-curve of the curve's own projection onto a plane, and whether the iteration stands on it.
  KORPCurve* _planarPCurve = nullptr;
  bool _planarCurrent = false;
};

#endif
