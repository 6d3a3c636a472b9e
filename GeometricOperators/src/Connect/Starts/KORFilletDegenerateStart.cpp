#include "Connect/Starts/KORFilletDegenerateStart.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORTemporaryObject.h"
#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "KORConstantFilletTool.h"
#include "KORCrvParam.h"
#include "KORPLine.h"
#include "KORGeoFactory.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

KORFilletDegenerateStart::KORFilletDegenerateStart(KORGeoFactory* iFactory, KORMathImplicitSystem* iSystem,
                                                   long iDimension)
  : _factory(iFactory), _resolution(iFactory->GetResolution()), _system(iSystem), _dimension(iDimension),
    _start(static_cast<std::size_t>(iDimension), 0.0), _box(iDimension)
{
}

KORFilletDegenerateStart::KORFilletDegenerateStart(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   const KORSurLimits& iLimits1, long iOrientation1,
                                                   unsigned char iExtrapolation1, KORSurface* iSurface2,
                                                   const KORSurLimits& iLimits2, long iOrientation2,
                                                   unsigned char iExtrapolation2, KORMathImplicitSystem* iSystem,
                                                   const KORConnectTool* iTool, const double* iStart)
  : KORFilletDegenerateStart(iFactory, iSystem, 4)
{
  _surfaces[0] = iSurface1;
  _surfaces[1] = iSurface2;
  _orientations[0] = iOrientation1;
  _orientations[1] = iOrientation2;
  _radius = static_cast<const KORConstantFilletTool*>(iTool)->GetRadius();
  const KORSurLimits* limits[2] = {&iLimits1, &iLimits2};
  const unsigned char extrapolation[2] = {iExtrapolation1, iExtrapolation2};
  for (int k = 0; k < 2; ++k)
  {
    KORSurLimits box = *limits[k];
    if (extrapolation[k])
      _surfaces[k]->GetMaxLimits(box);
    KORSetIntervalFromLimits(box, 2 * k, _box);
  }
  if (iStart)
    SetStartPoint(iStart);
}

KORFilletDegenerateStart::~KORFilletDegenerateStart() = default;

long KORFilletDegenerateStart::GetDegeneracy(const KORSurface* iSurface, long iOrientation,
                                             const KORSurParam& iParam) const
{
  return IsoCurvatureMatch(iSurface, iOrientation, iParam, _radius);
}

bool KORFilletDegenerateStart::Fail(long iFailure)
{
  _track.reset();
  _diagnostic = 1;
  _failure = iFailure;
  return true;
}

bool KORFilletDegenerateStart::Run()
{
  _failure = 0;
  _diagnostic = 1;
  _track.reset();
  if (!_surfaces[0] || !_surfaces[1] || !(_radius > 0.0))
    return false;
  const long d1 = GetDegeneracy(_surfaces[0], _orientations[0], KORSurParamAt(*_surfaces[0], _start[0], _start[1]));
  const long d2 = GetDegeneracy(_surfaces[1], _orientations[1], KORSurParamAt(*_surfaces[1], _start[2], _start[3]));
  if (d1 == 0 && d2 == 0)
    return false;
  if (d1 != 0 && d2 != 0)
    return RunBothRolling(d1 - 1, 2 + d2 - 1);
  return d1 != 0 ? RunSliding(d1 - 1, 4) : RunSliding(2 + d2 - 1, 2);
}

bool KORFilletDegenerateStart::RunSliding(long iMoving, long iDiagnostic)
{
  const long n = RollingSampleCount(_resolution, _radius, 4);
  _track = std::make_unique<KORMathSetOfPointsNDWithVectors>(4, n);
  _diagnostic = iDiagnostic;
  const int rolling = iMoving < 2 ? 0 : 1;
  const int fixed = 1 - rolling;
  double e[4] = {0.0, 0.0, 0.0, 0.0};
  e[iMoving] = 1.0;
  const double low = _box.GetMin(iMoving);
  const double high = _box.GetMax(iMoving);
  std::vector<double> x(_start);
  std::vector<KORMathPoint> contacts;
  double sumU = 0.0;
  double sumV = 0.0;
  for (long s = 0; s < n; ++s)
  {
    const double value = low + (high - low) * s / (n - 1);
    const int answer = _system->SolveOnHyperPlane(_box, e, -value, x.data());
    if (answer != 0)
      return Fail(answer);
    _track->AddPointWithVector(x.data(), e);
    const KORMathPoint p = KORPointAt(*_surfaces[fixed], KORSurParamAt(*_surfaces[fixed], x[2 * fixed], x[2 * fixed + 1]));
    if (!contacts.empty() && p.SquareDistanceTo(contacts.back()) >= 100.0 * _resolution * _resolution)
      return Fail(9);
    contacts.push_back(p);
    sumU += x[2 * fixed];
    sumV += x[2 * fixed + 1];
  }
  const double meanU = sumU / n;
  const double meanV = sumV / n;
  const KORMathPoint pm = KORPointAt(*_surfaces[fixed], KORSurParamAt(*_surfaces[fixed], meanU, meanV));
  KORSurface* surface = _surfaces[rolling];
  const double* last = _track->GetPoint(n - 1);
  const double* previous = _track->GetPoint(n - 2);
  const KORSurParam lastParam = KORSurParamAt(*surface, last[2 * rolling], last[2 * rolling + 1]);
  const KORMathPoint sLast = KORPointAt(*surface, lastParam);
  const KORMathPoint sPrevious = KORPointAt(*surface, KORSurParamAt(*surface, previous[2 * rolling], previous[2 * rolling + 1]));
  const KORMathVector normal(KORSurfaceNormalAt(*surface, lastParam));
  const KORMathPoint c = sLast + (_orientations[rolling] * _radius) * normal;
  const KORMathVector plane = (sLast - c) ^ (sPrevious - c);
  const double size = plane.Norm();
  // The fixed contact in the plane of the contact arc: the ball only pivots there.
  if (size > 0.0 && std::abs((plane / size) * (pm - c)) < _radius * _resolution)
  {
    _track.reset();
    _diagnostic = rolling == 1 ? 8 : 16;
    return true;
  }
  for (const KORMathPoint& p : contacts)
    if (p.SquareDistanceTo(pm) > 0.25 * _resolution * _resolution)
      return Fail(9);
  KORMathSetOfPointsNDWithVectors flattened(4, n);
  for (long s = 0; s < n; ++s)
  {
    double point[4];
    double vector[4];
    _track->GetPoint(s, point);
    _track->GetVector(s, vector);
    point[2 * fixed] = meanU;
    point[2 * fixed + 1] = meanV;
    vector[2 * fixed] = 0.0;
    vector[2 * fixed + 1] = 0.0;
    flattened.AddPointWithVector(point, vector);
  }
  *_track = flattened;
  _track->Beginning();
  return true;
}

bool KORFilletDegenerateStart::RunBothRolling(long iMoving1, long iMoving2)
{
  _diagnostic = 32;
  KORMathVector t[2];
  KORMathVector arcNormal[2];
  KORMathVector normals[2];
  KORMathPoint points[2];
  const long moving[2] = {iMoving1, iMoving2};
  for (int i = 0; i < 2; ++i)
  {
    const KORSurParam param = KORSurParamAt(*_surfaces[i], _start[2 * i], _start[2 * i + 1]);
    points[i] = KORPointAt(*_surfaces[i], param);
    normals[i] = KORMathVector(KORSurfaceNormalAt(*_surfaces[i], param));
    KORMathVector su;
    KORMathVector sv;
    _surfaces[i]->EvalFirstDeriv(param, su, sv);
    t[i] = moving[i] % 2 == 0 ? su : sv;
    arcNormal[i] = t[i] ^ normals[i];
  }
  const KORMathPoint c = points[0] + (_orientations[0] * _radius) * normals[0];
  const KORMathVector m = static_cast<double>(_orientations[0] * _orientations[1]) * (normals[0] ^ normals[1]);
  const bool reversed = (m * t[0]) * (m * t[1]) < 0.0;
  KORMathVector w = arcNormal[0] ^ arcNormal[1];
  if (!(w.Norm() > KOREpsg * arcNormal[0].Norm() * arcNormal[1].Norm()))
  {
    _diagnostic = 1;
    return false;
  }
  w = w / w.Norm();
  // Where the ball leaves each contact arc: the iso line's values at C +- R w.
  double bounds[2][2];
  for (int i = 0; i < 2; ++i)
    ContactArcBounds(i, moving[i], c + _radius * w, c - _radius * w, bounds[i]);
  if (reversed)
    std::swap(bounds[1][0], bounds[1][1]);
  std::vector<double> middle(_start);
  bool moved = false;
  for (int end = 0; end < 2; ++end)
  {
    for (int i = 0; i < 2; ++i)
    {
      if (std::abs(bounds[i][end] - _start[moving[i]]) < KOREpsg)
      {
        bounds[1 - i][end] = _start[moving[1 - i]];
        moved = true;
      }
    }
  }
  if (moved)
    for (int i = 0; i < 2; ++i)
      middle[moving[i]] = 0.5 * (bounds[i][0] + bounds[i][1]);
  _track = std::make_unique<KORMathSetOfPointsNDWithVectors>(4, 3);
  double tangent[4] = {0.0, 0.0, 0.0, 0.0};
  tangent[moving[0]] = 1.0;
  tangent[moving[1]] = reversed ? -1.0 : 1.0;
  for (int p = 0; p < 3; ++p)
  {
    std::vector<double> x = p == 1 ? middle : _start;
    if (p != 1)
      for (int i = 0; i < 2; ++i)
        x[moving[i]] = bounds[i][p == 0 ? 0 : 1];
    double f[3];
    double norm = 0.0;
    _system->Eval(x.data(), f);
    if (!_system->IsNull(x.data(), f, norm))
    {
      _track.reset();
      _diagnostic = 1;
      return false;
    }
    _track->AddPointWithVector(x.data(), tangent);
  }
  return true;
}

void KORFilletDegenerateStart::ContactArcBounds(int iSupport, long iMoving, const KORMathPoint& iFirst,
                                                const KORMathPoint& iSecond, double oBounds[2]) const
{
  oBounds[0] = _box.GetMin(iMoving);
  oBounds[1] = _box.GetMax(iMoving);
  KORSurface* surface = _surfaces[iSupport];
  // The iso line of the moving coordinate through the start, over the box: only a point on it, inside
  // the box, bounds the arc (a projection on the whole surface may land on another period).
  const long fixed = iMoving % 2 == 0 ? iMoving + 1 : iMoving - 1;
  const bool alongU = iMoving % 2 == 0;
  const double from[2] = {alongU ? oBounds[0] : _start[static_cast<std::size_t>(fixed)],
                          alongU ? _start[static_cast<std::size_t>(fixed)] : oBounds[0]};
  const double to[2] = {alongU ? oBounds[1] : _start[static_cast<std::size_t>(fixed)],
                        alongU ? _start[static_cast<std::size_t>(fixed)] : oBounds[1]};
  KORGeoFactory* factory = _factory->GetImplicitGeoFactory() ? _factory->GetImplicitGeoFactory() : _factory;
  KORPLine* line = factory->CreatePLine(KORSurParamAt(*surface, from[0], from[1]),
                                        KORSurParamAt(*surface, to[0], to[1]), surface);
  const KORTemporaryObject lineGuard{factory, line};
  int taken = 0;
  for (const KORMathPoint* point : {&iFirst, &iSecond})
  {
    KORInclusionPtCrvMk2 inclusion(_factory, *point, line, 0.01 * _resolution);
    inclusion.Run();
    inclusion.BeginningPoint();
    if (!inclusion.NextPoint())
      continue;
    KORCrvParam onLine;
    inclusion.GetCrvParam(onLine);
    const KORSurParam uv = KORUVAt(line, onLine);
    const double value = alongU ? uv.GetParamU() : uv.GetParamV();
    if (taken == 1 && (value < oBounds[0] || value > oBounds[1]))
      continue;
    oBounds[value > _start[static_cast<std::size_t>(iMoving)] ? 1 : 0] = value;
    ++taken;
  }
}

void KORFilletDegenerateStart::SetStartPoint(const double* iPoint) { _start.assign(iPoint, iPoint + _dimension); }

long KORFilletDegenerateStart::IsoCurvatureMatch(const KORSurface* iSurface, long iOrientation,
                                                 const KORSurParam& iParam, double iRadius)
{
  const double a = 1.0 / iRadius;
  KORLocalAnalysis2D analysis(iSurface, iParam);
  double e = 0.0;
  double f = 0.0;
  double g = 0.0;
  double l = 0.0;
  double m = 0.0;
  double n = 0.0;
  analysis.GetFirstFundamentalForm(e, f, g);
  analysis.GetSecondFundamentalForm(l, m, n);
  // Not finite (a null radius, a NaN) is not a match.
  if (!(a * a * std::abs(e) >= KOREpsg) || !(a * a * std::abs(g) >= KOREpsg))
    return 0;
  const double alongU = iOrientation * l / e;
  if (std::abs(alongU - a) < 0.01 * std::abs(alongU))
    return 1;
  const double alongV = iOrientation * n / g;
  return std::abs(alongV - a) < 0.01 * std::abs(alongV) ? 2 : 0;
}

long KORFilletDegenerateStart::RollingSampleCount(double iResolution, double iRadius, long iMinimum)
{
  const double x = 1.0 - 30.0 * iResolution / iRadius;
  long count = 11;
  if (x > 0.0 && x < 1.0)
    count = static_cast<long>(std::floor(KORPI / (2.0 * std::acos(x)))) + 1;
  return std::max(count, iMinimum);
}
