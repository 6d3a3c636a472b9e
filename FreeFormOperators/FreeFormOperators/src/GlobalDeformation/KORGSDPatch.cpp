#include "KORGSDPatch.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDSurProjections.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"

#include <cmath>

KORGSDPatch::KORGSDPatch(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface) : KORGSDBase(iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDPatch", "KORGeoFactory");
  InitializeSurface(iSurface);
}

KORGSDPatch::~KORGSDPatch() { Remove(_projection); }

void KORGSDPatch::SetOtherSurface(const KORNurbsSurface* iSurface)
{
  InitializeSurface(iSurface);
  Remove(_projection);
  _upToDate = 0;
}

void KORGSDPatch::InitializeSurface(const KORNurbsSurface* iSurface)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDPatch", "KORNurbsSurface");
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double smin = 0., tmin = 0., smax = 0., tmax = 0.;
  limits.GetExtremities(smin, tmin, smax, tmax);
  const double ds = smax - smin, dt = tmax - tmin;
  if (!(ds >= 1e-10) || !(dt >= 1e-10) || !std::isfinite(ds) || !std::isfinite(dt))
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  _surface = iSurface;
  _smin = smin;
  _tmin = tmin;
  _ds = ds;
  _dt = dt;
  _param.SetParam(smin, tmin, iSurface->GetParamReference());
}

void KORGSDPatch::InitializeK()
{
  if (_projection)
    return;
  const long patchIsSurfII = _twoGuides && !_guideSurfII && !(_defaultDirection && _ownsN);
  if (!_isSynthesis || patchIsSurfII)
    _projection = CreateKORGSDSurProjections(_factory, _surface);
}

void KORGSDPatch::VeryCloseAtK(long iFlag)
{
  if (_projection)
    _projection->VeryCloseToPrevious(iFlag);
}

void KORGSDPatch::EvaluateSurfAndNormal(double iU, double iV, KORMathPoint* oP, KORMathVector* oSu,
                                        KORMathVector* oSv, KORMathDirection* oN, KORMathVector* oNu,
                                        KORMathVector* oNv)
{
  KORMathVector ss, st, sss, sst, stt;
  const bool second = oN && oNu;
  if (_useProjectionData)
  {
    _projection->GetLocalSurData(oP);
    _projection->GetLocalSurData(&ss, &st);
    if (second)
      _projection->GetLocalSurData(&sss, &sst, &stt);
  }
  else
  {
    _param.SetParam(_smin + iU * _ds, _tmin + iV * _dt);
    _surface->EvalPoint(_param, *oP);
    _surface->EvalFirstDeriv(_param, ss, st);
    if (second)
      _surface->EvalSecondDeriv(_param, sss, sst, stt);
  }
  if (oN)
  {
    const KORMathVector n = ss ^ st;
    *oN = KORMathDirection(n);
    if (second)
    {
      const double length = n.Norm();
      const double h = length <= 1e-15 ? 1e15 : 1. / length;
      const KORMathVector nu = h * ((ss ^ sst) + (sss ^ st));
      const KORMathVector nv = h * ((ss ^ stt) + (sst ^ st));
      *oNu = _ds * (nu - (nu * *oN) * *oN);
      if (oNv)
        *oNv = _dt * (nv - (nv * *oN) * *oN);
    }
  }
  *oSu = _ds * ss;
  *oSv = _dt * st;
}

long KORGSDPatch::EvaluateKuvw()
{
  double u = 0., v = 0., w = 0.;
  if (_isAnalysis)
  {
    if (!_projection)
      _projection = CreateKORGSDSurProjections(_factory, _surface);
    KORMathPoint* point = HasGuideSurfI() && !_defaultDirection ? &_traceI : _inputPoint;
    if (!HasGuideSurfI() && _vectorDirection && _directionVector)
      _projection->SetPointAndDirection(point, _directionVector);
    else
      _projection->SetPoint(point);
    _projection->Run();
    if (!_projection->ResultIsOK())
      return 0;
    _useProjectionData = 1;
    double s = 0., t = 0.;
    _projection->GetSurParam().GetParams(s, t);
    u = (s - _smin) / _ds;
    v = (t - _tmin) / _dt;
  }
  else
  {
    _useProjectionData = 0;
    _localCoord->GetCoord(u, v, w);
  }
  const bool writesW = _W && _Wu && MustWriteW();
  KORMathDirection normal;
  if (!HasGuideSurfI())
  {
    const bool withW = writesW && !_vectorDirection;
    EvaluateSurfAndNormal(u, v, &_traceI, &_firstTangent, &_secondTangent, withW ? _W : nullptr,
                          withW ? _Wu : nullptr, withW ? _Wv : nullptr);
  }
  else if (_useKuv0ForSurII)
  {
    EvaluateSurfAndNormal(u, v, &_basePoint, &_firstTangent, &_secondTangent, writesW ? _W : &normal,
                          writesW ? _Wu : nullptr, writesW ? _Wv : nullptr);
    _normalII = writesW ? *_W : normal;
    _traceII = _basePoint;
  }
  else
    EvaluateSurfAndNormal(u, v, &_basePoint, &_firstTangent, &_secondTangent, writesW ? _W : nullptr,
                          writesW ? _Wu : nullptr, writesW ? _Wv : nullptr);
  if (!_isAnalysis)
    return 1;
  if (HasGuideSurfI())
  {
    if (!_W)
      return 0;
    const KORMathPoint& q = _defaultDirection ? *_inputPoint : _traceI;
    w = (q - _basePoint) * *_W;
  }
  else
  {
    const KORMathVector* d = _vectorDirection && _directionVector ? static_cast<const KORMathVector*>(_directionVector)
                                                                  : static_cast<const KORMathVector*>(_W);
    if (!d)
      return 0;
    w = (*_inputPoint - _traceI) * *d;
  }
  if (!std::isfinite(u + v + w))
    return 0;
  _localCoord->SetCoord(u, v, w);
  return 1;
}

long KORGSDPatch::ProjOnKuv0()
{
  if (!_projection)
    _projection = CreateKORGSDSurProjections(_factory, _surface);
  _projection->SetPointAndDirection(&_traceI, _N);
  _projection->Run();
  if (!_projection->ResultIsOK())
    return 0;
  _useProjectionData = 1;
  KORMathVector su, sv;
  EvaluateSurfAndNormal(0., 0., &_traceII, &su, &sv, &_normalII, nullptr, nullptr);
  return 1;
}
