#include "KORCurvePointAt.h"
#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORDistanceMinPtSur.h"
#include "KORFrFCheckGeometricContinuity.h"
#include "KORFrFDistanceMaxCrvCrv.h"
#include "KORFrFDistanceMaxCrvSur.h"
#include "KORFrFDistanceMaxSurSur.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORSurface.h"

#include <algorithm>

namespace
{
// max(degree, 2) x arcs of a knot vector, 10 without one, at least 5.
long FrFDefaultIntervals(const KORKnotVector* iKnots)
{
  const long count = iKnots ? std::max<long>(iKnots->GetDegree(), 2) * (iKnots->GetNumberOfKnots() - 1) : 10;
  return std::max(count, 5L);
}

void FrFRefuseIntervals(long iIntervals)
{
  if (iIntervals < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbOfDiscretizedPoints");
}

// Runs a point/surface projection, removed on every exit.
class KORFrFSurfaceProjection
{
public:
  KORFrFSurfaceProjection(KORGeoFactory* iFactory, const KORSurface* iSurface)
    : _operator(CreateDistanceMin(iFactory, KORMathPoint(), const_cast<KORSurface*>(iSurface), 1, ADVANCED))
  {
  }
  ~KORFrFSurfaceProjection() { Remove(_operator); }
  KORFrFSurfaceProjection(const KORFrFSurfaceProjection&) = delete;
  KORFrFSurfaceProjection& operator=(const KORFrFSurfaceProjection&) = delete;
  double DistanceOf(const KORMathPoint& iPoint)
  {
    _operator->SetPoint(iPoint);
    _operator->Run();
    return _operator->GetDistance();
  }
  KORSurParam Param() const { return _operator->GetSurParam(); }

private:
  KORDistanceMinPtSur* _operator;
};
} // namespace

// ---------------------------------------------------------------------------------------------- curve/curve

KORFrFDistanceMaxCrvCrv::KORFrFDistanceMaxCrvCrv(KORGeoFactory* iFactory, const KORCurve* iCurveRef,
                                                 const KORCurve* iCurve2, KORCrvLimits iLimitsRef,
                                                 KORCrvLimits iLimits2, const KORSkillValue& iSkill)
  : _check(std::make_unique<KORFrFCheckGeometricContinuity>(iFactory, iCurveRef, iCurve2, iLimitsRef, iLimits2))
{
  if (iSkill == BASIC)
    Run();
}

KORFrFDistanceMaxCrvCrv::~KORFrFDistanceMaxCrvCrv() = default;

void KORFrFDistanceMaxCrvCrv::SetCurveRef(const KORCurve* iCurve, KORCrvLimits iLimits)
{
  _check->SetCurveOne(iCurve, iLimits);
}

void KORFrFDistanceMaxCrvCrv::SetCurveTwo(const KORCurve* iCurve, KORCrvLimits iLimits)
{
  _check->SetCurveTwo(iCurve, iLimits);
}

void KORFrFDistanceMaxCrvCrv::SetNbOfDiscretizedPoints(int iIntervals) { _check->SetNbOfDiscretizedPoints(iIntervals); }

void KORFrFDistanceMaxCrvCrv::Run()
{
  _check->SetContinuityMode(1);
  _check->SetCouplingType(2);
  _check->Run();
}

double KORFrFDistanceMaxCrvCrv::GetMaxDistance() const
{
  double results[5] = {0, 0, 0, 0, 0};
  _check->GetResults(results);
  return results[0];
}

// ---------------------------------------------------------------------------------------------- curve/surface

KORFrFDistanceMaxCrvSur::KORFrFDistanceMaxCrvSur(KORGeoFactory* iFactory, const KORCurve* iCurveRef,
                                                 const KORSurface* iSurface, KORCrvLimits iLimits,
                                                 KORSurLimits iSurLimits, const KORSkillValue& iSkill)
  : _factory(iFactory), _curve(iCurveRef), _surface(iSurface), _limits(iLimits), _surLimits(iSurLimits),
    _intervals(FrFDefaultIntervals(iCurveRef ? iCurveRef->GetKnotVector() : nullptr))
{
  if (iSkill == BASIC)
    Run();
}

void KORFrFDistanceMaxCrvSur::SetCurveRef(const KORCurve* iCurve, KORCrvLimits iLimits)
{
  _curve = iCurve;
  _limits = iLimits;
}

void KORFrFDistanceMaxCrvSur::SetSurface(const KORSurface* iSurface, KORSurLimits iLimits)
{
  _surface = iSurface;
  _surLimits = iLimits;
}

void KORFrFDistanceMaxCrvSur::SetNbOfDiscretizedPoints(long iIntervals)
{
  FrFRefuseIntervals(iIntervals);
  _intervals = iIntervals;
}

void KORFrFDistanceMaxCrvSur::Run()
{
  _distance = 0.0;
  KORFrFSurfaceProjection projection(_factory, _surface);
  for (long i = 0; i <= _intervals; ++i)
  {
    // Ratios computed, not accumulated, so that the last sample is the end exactly.
    const KORCrvParam param(static_cast<double>(i) / static_cast<double>(_intervals), _limits);
    const double distance = projection.DistanceOf(KORPointAt(_curve, param));
    if (distance > _distance)
    {
      _distance = distance;
      _curveParam = param;
      _surfaceParam = projection.Param();
    }
  }
}

void KORFrFDistanceMaxCrvSur::GetParams(KORCrvParam& oCurve, KORSurParam& oSurface) const
{
  oCurve = _curveParam;
  oSurface = _surfaceParam;
}

// ---------------------------------------------------------------------------------------------- surface/surface

KORFrFDistanceMaxSurSur::KORFrFDistanceMaxSurSur(KORGeoFactory* iFactory, const KORSurface* iSurfaceRef,
                                                 const KORSurface* iSurface2, KORSurLimits iLimitsRef,
                                                 KORSurLimits iLimits2, const KORSkillValue& iSkill)
  : _factory(iFactory), _surfaces{iSurfaceRef, iSurface2}, _limits{iLimitsRef, iLimits2},
    _intervalsU(FrFDefaultIntervals(iSurfaceRef ? iSurfaceRef->GetKnotVectorU() : nullptr)),
    _intervalsV(FrFDefaultIntervals(iSurfaceRef ? iSurfaceRef->GetKnotVectorV() : nullptr))
{
  if (iSkill == BASIC)
    Run();
}

void KORFrFDistanceMaxSurSur::SetSurfaceRef(const KORSurface* iSurface, KORSurLimits iLimits)
{
  _surfaces[0] = iSurface;
  _limits[0] = iLimits;
}

void KORFrFDistanceMaxSurSur::SetSurfaceTwo(const KORSurface* iSurface, KORSurLimits iLimits)
{
  _surfaces[1] = iSurface;
  _limits[1] = iLimits;
}

void KORFrFDistanceMaxSurSur::SetNbOfDiscretizedPoints(long iNbU, long iNbV)
{
  FrFRefuseIntervals(iNbU);
  FrFRefuseIntervals(iNbV);
  _intervalsU = iNbU;
  _intervalsV = iNbV;
}

void KORFrFDistanceMaxSurSur::Run()
{
  _distance = 0.0;
  KORFrFSurfaceProjection projection(_factory, _surfaces[1]);
  for (long i = 0; i <= _intervalsU; ++i)
  {
    for (long j = 0; j <= _intervalsV; ++j)
    {
      const KORSurParam param(static_cast<double>(i) / _intervalsU, static_cast<double>(j) / _intervalsV, _limits[0]);
      KORMathPoint point;
      _surfaces[0]->EvalPoint(param, point);
      const double distance = projection.DistanceOf(point);
      if (distance > _distance)
      {
        _distance = distance;
        _params[0] = param;
        _params[1] = projection.Param();
      }
    }
  }
}

void KORFrFDistanceMaxSurSur::GetParams(KORSurParam& oParamRef, KORSurParam& oParam2) const
{
  oParamRef = _params[0];
  oParam2 = _params[1];
}
