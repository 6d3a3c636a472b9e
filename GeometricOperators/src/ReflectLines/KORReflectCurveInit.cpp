#include "KORReflectCurveInit.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "KORCrvLimits.h"
#include "Frame/KORCurveKinds.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KOREquationReflectCurveInitX.h"
#include "KORGeoFactory.h"
#include "KORLockScope.h"
#include "KORMathFunctionXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>

KORReflectCurveInit::KORReflectCurveInit(KORGeoFactory* iFactory, KOREdgeCurve* iEdge, KORPointOnEdgeCurve* iStart,
                                         KORPointOnEdgeCurve* iEnd, KORSurface* iSurface,
                                         const KORMathVector& iDirection, double iAngle)
  : KORTOVOperator(iFactory), _edge(iEdge), _start(iStart), _end(iEnd), _surface(iSurface),
    _direction{iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()}, _angle(iAngle)
{
}

KORReflectCurveInit::~KORReflectCurveInit() = default;

int KORReflectCurveInit::Run()
{
  _params.clear();
  _created.clear();
  _count = 0;
  _current = -1;
  _pCurve = nullptr;
  // Missing inputs give no points rather than a crash.
  if (!_edge || !_start || !_end || !_surface)
    return 0;
  KOREdgeCurveIterator walk(_edge);
  walk.SetTargetType(KORCurveTypeCode::PCurve);
  walk.AppendMandatorySurface(_surface);
  const KORPCurve* found = KORAsPCurve(walk.Next());
  _pCurve = found && found->GetSurface() == _surface ? const_cast<KORPCurve*>(found) : nullptr;
  if (!_pCurve)
    return 0;
  _start->GetParamOn(_pCurve, _startParam);
  _end->GetParamOn(_pCurve, _endParam);
  const bool reversed = _startParam.GetParam() > _endParam.GetParam();
  if (reversed)
    std::swap(_startParam, _endParam);
  SolveArcs();
  std::sort(_params.begin(), _params.end());
  MergeConfused();
  if (reversed)
    std::reverse(_params.begin(), _params.end());
  _count = static_cast<long>(_params.size());
  _created.assign(_params.size(), nullptr);
  return 0;
}

void KORReflectCurveInit::SolveArcs()
{
  const KORLockScope<KORSurface> surfaceLock(_surface);
  const KORLockScope<KORPCurve> curveLock(_pCurve);
  const KORMathFunctionXY* surface[3] = {nullptr, nullptr, nullptr};
  _surface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  KORSurLimits domain;
  _surface->GetLimits(domain);
  double uMin, vMin, uMax, vMax;
  domain.GetExtremities(uMin, vMin, uMax, vMax);
  for (long arc = _startParam.GetArcNumber(); arc <= _endParam.GetArcNumber(); ++arc)
  {
    KORCrvLimits limits;
    _pCurve->GetInternalMaxLimits(arc, limits);
    const double low = arc == _startParam.GetArcNumber() ? _startParam.GetLocalParam() : limits.GetLowLocalParam();
    const double high = arc == _endParam.GetArcNumber() ? _endParam.GetLocalParam() : limits.GetHighLocalParam();
    const KORMathFunctionX *u = nullptr, *v = nullptr;
    _pCurve->GetEquationUV(arc, u, v);
    KOREquationReflectCurveInitX equation(surface, u, v, _direction, _angle);
    equation.SetDomainCenter(0.5 * (uMin + uMax), 0.5 * (vMin + vMax));
    KORMathSetOfPointsND roots(1);
    equation.Solve(KORMathInterval(low, high), roots);
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    {
      KORCrvParam param;
      _pCurve->CreateParam(roots.GetPoint(k)[0], arc, param);
      _params.push_back(param.GetParam());
    }
  }
}

void KORReflectCurveInit::MergeConfused()
{
  // Roots of neighbouring arcs at their common end are one point: the later of a confused pair stays.
  const double resolution = GetFactory()->GetResolution();
  std::vector<double> kept;
  for (const double param : _params)
  {
    if (!kept.empty())
    {
      KORCrvParam previous, next;
      _pCurve->CreateParam(kept.back(), previous);
      _pCurve->CreateParam(param, next);
      KORConfusionPtOnCrvPtOnCrvMk2 confusion(previous, next, _pCurve, resolution);
      confusion.Run();
      if (confusion.GetConfusion())
        kept.pop_back();
    }
    kept.push_back(param);
  }
  _params.swap(kept);
}

unsigned char KORReflectCurveInit::NextPoint()
{
  ++_current;
  return _current < _count ? 1 : 0;
}

KORPointOnEdgeCurve* KORReflectCurveInit::GetPointOnEdgeCurve()
{
  if (_current < 0 || _current >= _count)
    return nullptr;
  KORPointOnEdgeCurve*& point = _created[static_cast<std::size_t>(_current)];
  if (point)
    return point;
  KORCrvParam param;
  _pCurve->CreateParam(_params[static_cast<std::size_t>(_current)], param);
  // A root past a limit by rounding is put on the limit.
  if (param.GetParam() < _startParam.GetParam())
    param = _startParam;
  else if (param.GetParam() > _endParam.GetParam())
    param = _endParam;
  point = GetFactory()->CreatePointOnEdgeCurve(_pCurve, param, _edge);
  return point;
}
