#include "KORGSDSurProjectionsMk2.h"

#include "KORCreateDistance.h"
#include "KORCreateIntersection.h"
#include "KORDistanceMinPtSur.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORIntersectionCrvSur.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr double GSDProjParamTol = 1e-10;
constexpr double GSDProjNewtonTol = 1e-15;
constexpr double GSDProjInnerMargin = 1e-12;
constexpr double GSDProjFootTol = 1e-13;

bool GSDProjIsFinite(const KORMathVector& iV)
{
  return std::isfinite(iV.GetX()) && std::isfinite(iV.GetY()) && std::isfinite(iV.GetZ());
}

bool GSDProjIsFinite(const KORMathPoint& iP)
{
  return std::isfinite(iP.GetX()) && std::isfinite(iP.GetY()) && std::isfinite(iP.GetZ());
}

KORSurface* GSDProjSurfaceOf(const KORNurbsSurface* iSurface)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDSurProjections", "KORNurbsSurface");
  // The operators of the host take a mutable surface; the projection never changes it.
  return const_cast<KORNurbsSurface*>(iSurface);
}
} // namespace

KORGSDSurProjectionsMk2::KORGSDSurProjectionsMk2(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface)
  : _factory(iFactory), _surface(GSDProjSurfaceOf(iSurface))
{
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDSurProjections", "KORGeoFactory");
  InitializeProjection();
  _veryClose = 0;
}

KORGSDSurProjectionsMk2::~KORGSDSurProjectionsMk2()
{
  RemoveOperators();
}

void KORGSDSurProjectionsMk2::RemoveOperators()
{
  Remove(_intersection);
  ::Remove(_distance);
  _distance = nullptr;
  if (_line)
    _factory->Remove(_line, KORITOVContainer::KORRemoveObjectOnly);
  _line = nullptr;
}

void KORGSDSurProjectionsMk2::SetOtherSurface(const KORNurbsSurface* iSurface)
{
  KORSurface* surface = GSDProjSurfaceOf(iSurface);
  KORSurLimits limits;
  surface->GetLimits(limits);
  double s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  limits.GetExtremities(s0, t0, s1, t1);
  // Checked before anything changes, so a refused surface leaves the projection as it was.
  if (!(s1 - s0 >= GSDProjParamTol) || !(t1 - t0 >= GSDProjParamTol))
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  RemoveOperators();
  _surface = surface;
  _previousSolution = 0;
  _resultOK = 0;
  InitializeProjection();
  _veryClose = 0;
}

void KORGSDSurProjectionsMk2::InitializeProjection()
{
  _firstStale = 0;
  _secondStale = 0;
  _reference = _surface->GetParamReference();
  KORSurLimits limits;
  _surface->GetLimits(limits);
  limits.GetExtremities(_smin, _tmin, _smax, _tmax);
  if (!(_smax - _smin >= GSDProjParamTol) || !(_tmax - _tmin >= GSDProjParamTol))
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  const long ns = _surface->GetKnotVectorU()->GetNumberOfControlPoints() - 1;
  const long nt = _surface->GetKnotVectorV()->GetNumberOfControlPoints() - 1;
  _stepS = (_smax - _smin) / static_cast<double>(std::max(ns, 1L));
  _stepT = (_tmax - _tmin) / static_cast<double>(std::max(nt, 1L));
  // The stored result starts at the corner, so every later evaluation has a valid parameter.
  _parameter = KORSurParam(_smin, _tmin, _reference);
  _surface->EvalPoint(_parameter, _corner);
  _surface->EvalFirstDeriv(_parameter, _ss, _st);
  _sss = _sst = _stt = KORMathVector(0, 0, 0);
  _secondStale = 1;
  _rectangular = RectangleTest(_ss, _st);
  if (!_rectangular)
    _previousSolution = 0;
}

long KORGSDSurProjectionsMk2::RectangleTest(const KORMathVector& iSs, const KORMathVector& iSt)
{
  const double ss2 = iSs.SquareNorm(), st2 = iSt.SquareNorm();
  if (ss2 < GSDProjParamTol || st2 < GSDProjParamTol)
    return 0;
  // Only a speed path: a curved or oblique surface must fail this, so the test is strict.
  const double tol = (std::sqrt(ss2) + std::sqrt(st2)) * 1e-20;
  const KORMathVector cross = iSs ^ iSt;
  if (cross.SquareNorm() <= 0.)
    return 0;
  const KORMathDirection normal(cross);
  const KORMathVector sv = iSt - ((iSt * iSs) / ss2) * iSs;
  const long ns = std::lround((_smax - _smin) / _stepS);
  const long nt = std::lround((_tmax - _tmin) / _stepT);
  KORMathPoint q;
  KORMathVector d2[3];
  for (long i = 0; i <= ns; ++i)
    for (long j = 0; j <= nt; ++j)
    {
      const double s = _smin + static_cast<double>(i) * _stepS, t = _tmin + static_cast<double>(j) * _stepT;
      const KORSurParam at(s, t, _reference);
      _surface->EvalPoint(at, q);
      _surface->EvalSecondDeriv(at, d2[0], d2[1], d2[2]);
      if ((q - _corner - (s - _smin) * iSs - (t - _tmin) * sv).SquareNorm() > tol)
        return 0;
      for (const KORMathVector& d : d2)
        if (d.SquareNorm() > tol)
          return 0;
    }
  _rectangleNormal = normal;
  _dualS = iSs / ss2;
  _dualT = sv / st2;
  _st = sv;
  _secondStale = 0;
  return 1;
}

void KORGSDSurProjectionsMk2::SetPoint(KORMathPoint* iPoint)
{
  if (!iPoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetPoint", "KORMathPoint");
  _inputPoint = *iPoint;
  _direction = nullptr;
}

void KORGSDSurProjectionsMk2::SetPointAndDirection(KORMathPoint* iPoint, KORMathDirection* iDirection)
{
  if (!iPoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetPointAndDirection", "KORMathPoint");
  _inputPoint = *iPoint;
  if (iDirection)
    _direction = iDirection;
}

void KORGSDSurProjectionsMk2::VeryCloseToPrevious(long iFlag)
{
  if (_rectangular)
    return;
  if (!iFlag)
  {
    _veryClose = 0;
    return;
  }
  if (_veryClose)
    return;
  _veryClose = 1;
  _deltaS = _deltaT = 0;
  EvalFirstIfStale();
  EvalSecondIfStale();
}

void KORGSDSurProjectionsMk2::Run()
{
  // A point or direction with NaN or infinity never reaches the searches.
  if (!GSDProjIsFinite(_inputPoint) || (_direction && !GSDProjIsFinite(*_direction)))
  {
    _resultOK = 0;
    return;
  }
  if (_rectangular)
    _resultOK = ProjectionIfRectangular();
  else if (_veryClose)
    _resultOK = ProjectCloseToPrevious();
  else if (_direction)
    _resultOK = ProjectionInDirection();
  else
    _resultOK = NormalProjection();
}

long KORGSDSurProjectionsMk2::ResultIsOK()
{
  return _resultOK;
}

KORSurParam KORGSDSurProjectionsMk2::GetSurParam()
{
  if (!_veryClose)
    return _parameter;
  return KORSurParam(_parameter.GetParamU() + _deltaS, _parameter.GetParamV() + _deltaT, _reference);
}

void KORGSDSurProjectionsMk2::GetLocalSurData(KORMathVector* oSss, KORMathVector* oSst, KORMathVector* oStt)
{
  EvalSecondIfStale();
  if (oSss)
    *oSss = _sss;
  if (oSst)
    *oSst = _sst;
  if (oStt)
    *oStt = _stt;
}

void KORGSDSurProjectionsMk2::GetLocalSurData(KORMathVector* oSs, KORMathVector* oSt)
{
  EvalFirstIfStale();
  if (_veryClose)
  {
    if (oSs)
      *oSs = _ss + _deltaS * _sss + _deltaT * _sst;
    if (oSt)
      *oSt = _st + _deltaS * _sst + _deltaT * _stt;
    return;
  }
  if (oSs)
    *oSs = _ss;
  if (oSt)
    *oSt = _st;
}

void KORGSDSurProjectionsMk2::GetLocalSurData(KORMathPoint* oPoint)
{
  if (!oPoint)
    return;
  if (!_veryClose)
  {
    *oPoint = _resultPoint;
    return;
  }
  const double ds = _deltaS, dt = _deltaT;
  *oPoint = _resultPoint + (ds * _ss + dt * _st + (0.5 * ds * ds) * _sss + (ds * dt) * _sst + (0.5 * dt * dt) * _stt);
}

void KORGSDSurProjectionsMk2::EvalFirstIfStale()
{
  if (!_firstStale)
    return;
  _surface->EvalFirstDeriv(_parameter, _ss, _st);
  _firstStale = 0;
}

void KORGSDSurProjectionsMk2::EvalSecondIfStale()
{
  if (!_secondStale)
    return;
  _surface->EvalSecondDeriv(_parameter, _sss, _sst, _stt);
  _secondStale = 0;
}

long KORGSDSurProjectionsMk2::ProjectionIfRectangular()
{
  KORMathVector d = _inputPoint - _corner;
  if (_direction)
  {
    const double den = *_direction * _rectangleNormal;
    if (std::fabs(den) < GSDProjParamTol)
      return 0;
    d -= ((d * _rectangleNormal) / den) * *_direction;
  }
  double s = d * _dualS + _smin;
  if (s < _smin - GSDProjParamTol || s - GSDProjParamTol > _smax)
    return 0;
  double t = d * _dualT + _tmin;
  if (t < _tmin - GSDProjParamTol || t - GSDProjParamTol > _tmax)
    return 0;
  s = std::clamp(s, _smin, _smax);
  t = std::clamp(t, _tmin, _tmax);
  _parameter = KORSurParam(s, t, _reference);
  _surface->EvalPoint(_parameter, _resultPoint);
  return 1;
}

double KORGSDSurProjectionsMk2::Dot(const KORMathVector& iA, const KORMathVector& iB) const
{
  if (!_direction)
    return iA * iB;
  return iA * iB - (iA * *_direction) * (iB * *_direction);
}

long KORGSDSurProjectionsMk2::ProjectCloseToPrevious()
{
  const KORMathVector d = _inputPoint - _resultPoint;
  const double a = Dot(_ss, d), b = Dot(_st, d);
  const double c = Dot(_ss, _ss) - Dot(_sss, d);
  const double e = Dot(_ss, _st) - Dot(_sst, d);
  const double g = Dot(_st, _st) - Dot(_stt, d);
  const double den = c * g - e * e;
  if (!(den >= GSDProjNewtonTol) || !(c >= GSDProjNewtonTol))
    return 0;
  _deltaS = (g * a - e * b) / den;
  _deltaT = (c * b - e * a) / den;
  return 1;
}

long KORGSDSurProjectionsMk2::NormalProjection()
{
  if (!_distance)
    _distance = CreateDistanceMin(_factory, _inputPoint, _surface, 0, ADVANCED);
  if (!_distance)
    return 0;
  bool warm = false;
  if (_previousSolution)
  {
    EvalFirstIfStale();
    EvalSecondIfStale();
    warm = ProjectCloseToPrevious() && std::fabs(_deltaS) <= _stepS && std::fabs(_deltaT) <= _stepT;
    if (!warm)
      _previousSolution = 0;
  }
  if (warm)
  {
    const double s = std::clamp(_parameter.GetParamU() + _deltaS, _smin + GSDProjInnerMargin, _smax - GSDProjInnerMargin);
    const double t = std::clamp(_parameter.GetParamV() + _deltaT, _tmin + GSDProjInnerMargin, _tmax - GSDProjInnerMargin);
    _distance->SetPointAndInit(_inputPoint, KORSurParam(s, t, _reference));
  }
  else
  {
    _distance->SetPoint(_inputPoint);
  }
  _deltaS = _deltaT = 0;
  _distance->Run();
  if (!_distance->IsASolution())
    return 0;
  EvalAllAt(_distance->GetSurParam());
  PolishFoot();
  _previousSolution = 1;
  return 1;
}

void KORGSDSurProjectionsMk2::EvalAllAt(const KORSurParam& iParam)
{
  _parameter = iParam;
  _surface->EvalPoint(_parameter, _resultPoint);
  _surface->EvalFirstDeriv(_parameter, _ss, _st);
  _surface->EvalSecondDeriv(_parameter, _sss, _sst, _stt);
  _firstStale = _secondStale = 0;
}

// The host search stops about 1e-9 short of orthogonality; Newton steps from its foot take the
// residual down to rounding, and stay inside the domain.
void KORGSDSurProjectionsMk2::PolishFoot()
{
  for (int pass = 0; pass < 3; ++pass)
  {
    const KORMathVector d = _inputPoint - _resultPoint;
    if (std::fabs(d * _ss) <= GSDProjFootTol * _ss.Norm() && std::fabs(d * _st) <= GSDProjFootTol * _st.Norm())
      break;
    if (!ProjectCloseToPrevious() || std::fabs(_deltaS) > _stepS || std::fabs(_deltaT) > _stepT)
      break;
    const double s = std::clamp(_parameter.GetParamU() + _deltaS, _smin, _smax);
    const double t = std::clamp(_parameter.GetParamV() + _deltaT, _tmin, _tmax);
    EvalAllAt(KORSurParam(s, t, _reference));
  }
  _deltaS = _deltaT = 0;
}

long KORGSDSurProjectionsMk2::ProjectionInDirection()
{
  if (_direction->SquareNorm() < GSDProjParamTol)
    return 0;
  if (!_line)
  {
    _line = _factory->CreateLine(_inputPoint, *_direction);
    _intersection = CreateIntersection(_factory, _line, _surface, ADVANCED);
  }
  if (!_line || !_intersection)
    return 0;
  _line->Set(_inputPoint, *_direction);
  _intersection->SetCurve(_line);
  _intersection->Run();
  if (_intersection->GetNumberOfPoints() <= 0)
    return 0;
  _intersection->BeginningPoint();
  double best = -1;
  KORSurParam param;
  KORMathPoint point;
  while (_intersection->NextPoint())
  {
    _intersection->GetSurfaceParam(param);
    _surface->EvalPoint(param, point);
    const double distance = point.SquareDistanceTo(_inputPoint);
    if (best >= 0 && distance >= best)
      continue;
    best = distance;
    _parameter = param;
    _resultPoint = point;
  }
  if (best < 0)
    return 0;
  _firstStale = _secondStale = 1;
  return 1;
}

KORGSDSurProjections* CreateKORGSDSurProjections(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateKORGSDSurProjections", "KORGeoFactory");
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateKORGSDSurProjections", "KORNurbsSurface");
  return new (std::nothrow) KORGSDSurProjectionsMk2(iFactory, iSurface);
}

void Remove(KORGSDSurProjections*& ioProjections)
{
  delete ioProjections;
  ioProjections = nullptr;
}
