#include "KORReflectCurveMk2.h"

#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTrigonometricX.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORReflectCurveSystem.h"
#include "KORSplineCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
KORMathVector DirectionVector(const KORMathDirection& iDirection)
{
  return KORMathVector(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ());
}

// The tracks of a marching, deleted on every exit.
struct KORReflectTracks
{
  explicit KORReflectTracks(long iCount) : tracks(static_cast<std::size_t>(iCount), nullptr) {}
  KORReflectTracks(const KORReflectTracks&) = delete;
  KORReflectTracks& operator=(const KORReflectTracks&) = delete;
  ~KORReflectTracks()
  {
    for (KORMathSetOfPointsNDWithVectors* track : tracks)
      delete track;
  }
  std::vector<KORMathSetOfPointsNDWithVectors*> tracks;
};
} // namespace

KORReflectCurveMk2::KORReflectCurveMk2(KORGeoFactory* iFactory, KORSurface* iSurface,
                                       const KORMathDirection& iDirection, double iAngle)
  : KORReflectCurve(iFactory), _surface(iSurface), _angle(iAngle),
    _direction{iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()}
{
  _surface->Lock();
  _representation = KORRepresentationOf(_surface);
  _resolution = iFactory->GetResolution();
  _surface->GetLimits(_limits);
}

KORReflectCurveMk2::~KORReflectCurveMk2() { _surface->Unlock(); }

void KORReflectCurveMk2::SetLimits(KORSurLimits* iLimits)
{
  if (iLimits)
    _limits = *iLimits;
}

int KORReflectCurveMk2::Run()
{
  Reset();
  _wholeSurfaces = 0;
  if (_representation->IsATypeOf(KORSurfaceTypeCode::Plane))
    RunPlane(dynamic_cast<const KORPlane&>(*_representation));
  else if (_representation->IsATypeOf(KORSurfaceTypeCode::Cylinder))
    RunCylinder(dynamic_cast<const KORCylinder&>(*_representation));
  else
    RunGeneral(_representation->IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder) != 0);
  BeginningCurve();
  BeginningSurface();
  return 0;
}

void KORReflectCurveMk2::RunPlane(const KORPlane& iPlane)
{
  KORMathPoint origin;
  KORMathVector normal;
  iPlane.GetNormal(origin, normal);
  const KORMathVector direction(_direction[0], _direction[1], _direction[2]);
  _wholeSurfaces = std::fabs(normal * direction - std::cos(_angle)) <= KOREpsg ? 1 : 0;
}

void KORReflectCurveMk2::RunCylinder(const KORCylinder& iCylinder)
{
  KORMathAxis axis;
  iCylinder.GetAxis(axis);
  const KORMathVector x = DirectionVector(axis.GetFirstDirection());
  const KORMathVector y = DirectionVector(axis.GetSecondDirection());
  const KORMathVector z = DirectionVector(axis.GetThirdDirection());
  const KORMathVector direction(_direction[0], _direction[1], _direction[2]);
  const double cosAngle = std::cos(_angle);
  // D along the axis, either way: the normal is across D everywhere.
  if ((z ^ direction).SquareNorm() < KORSquareEpsg)
  {
    _wholeSurfaces = std::fabs(cosAngle) <= KOREpsilon ? 1 : 0;
    return;
  }
  KORSurParam low, high;
  _limits.GetExtremities(low, high);
  const KORMathPoint origin = axis.GetOrigin();
  KORMathPoint start;
  iCylinder.EvalPoint(low, start);
  const KORMathPoint foot = origin + ((start - origin) * z) * z;
  const double radius = iCylinder.GetRadius();

  const KORMathTrigonometricX equation(direction * x, direction * y, -cosAngle, 1.0);
  KORMathSetOfPointsND roots(1);
  equation.Solve(KORMathInterval(0.0, 2.0 * KORPI), roots);
  const long count = std::min(roots.GetNumberOfPoints(), 2L);
  for (long k = 0; k < count; ++k)
  {
    const double theta = roots.GetPoint(k)[0];
    // 0 and 2 pi are one ruling.
    if (k == 1 && std::fabs(theta - roots.GetPoint(0)[0] - 2.0 * KORPI) < KOREpsg * 2.0 * KORPI)
      continue;
    const KORMathPoint point = foot + radius * (std::cos(theta) * x + std::sin(theta) * y);
    KORSurParam param;
    const KORSurface::KORSolutionDiagnostic found = iCylinder.GetParam(point, param, _limits);
    if (found != KORSurface::KOROneSolution && found != KORSurface::KORSolutionOnSeam)
      continue;
    const double u = param.GetParamU();
    if (!(u > low.GetParamU() && u < high.GetParamU()))
      continue;
    const double v = param.GetParamV();
    const double vEnd = high.GetParamV();
    auto ruling = std::make_unique<KORMathSetOfPointsNDTwoTangents>(2, 2);
    const double first[2] = {u, v}, last[2] = {u, vEnd}, tangent[2] = {0.0, vEnd - v};
    ruling->AddPoint(first);
    ruling->AddPoint(last);
    ruling->SetFirstTangent(tangent);
    ruling->SetLastTangent(tangent);
    _curves.push_back(std::move(ruling));
  }
}

void KORReflectCurveMk2::RunGeneral(bool iTabulated)
{
  const KORMathFunctionXY* functions[3] = {nullptr, nullptr, nullptr};
  _surface->GetGlobalEquation(functions[0], functions[1], functions[2]);
  double uMin, vMin, uMax, vMax;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  double bounds[4] = {uMin, uMax, vMin, vMax};
  SearchPoleOnSurface(functions, bounds);
  const double mins[2] = {bounds[0], bounds[2]};
  const double maxs[2] = {bounds[1], bounds[3]};
  const KORMathIntervalND box(2, mins, maxs);
  KORReflectCurveSystem system(functions, _direction, _angle, bounds);
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString twoTangents(AttrTwoTangents, 1);
  // Steps short enough that a spline through the points keeps to the surface within the resolution.
  const double width = box.Width();
  const KORMathAttrRepartition steps(1e-4 * width, 1e-6 * width, 0.02 * width);
  KORMathAttrList options(singularity);
  options.AddAttribute(twoTangents);
  options.AddAttribute(steps);

  KORMathSetOfPointsND starts(2);
  system.SearchOnBorders(iTabulated ? 1 : 4, starts);
  if (!iTabulated)
    system.SearchLoops(starts);
  const long count = starts.GetNumberOfPoints();
  if (count == 0)
    return;
  KORReflectTracks marched(count);
  long found = 0;
  system.SolveMultipleSolutions(box, found, count, starts, marched.tracks.data(), &options);
  for (long i = 0; i < found; ++i)
  {
    const KORMathSetOfPointsNDWithVectors* track = marched.tracks[static_cast<std::size_t>(i)];
    const long points = track ? track->GetNumberOfPoints() : 0;
    // A start that gave no curve (an isolated or singular point).
    if (points < 2)
      continue;
    auto curve = std::make_unique<KORMathSetOfPointsNDTwoTangents>(*track);
    curve->SetFirstTangent(track->GetVector(0));
    curve->SetLastTangent(track->GetVector(points - 1));
    _curves.push_back(std::move(curve));
  }
}

void KORReflectCurveMk2::SearchPoleOnSurface(const KORMathFunctionXY* const iFunctions[3], double ioBounds[4]) const
{
  const double corners[4][2] = {
    {ioBounds[0], ioBounds[2]}, {ioBounds[0], ioBounds[3]}, {ioBounds[1], ioBounds[2]}, {ioBounds[1], ioBounds[3]}};
  KORMathPoint points[4];
  for (int c = 0; c < 4; ++c)
    points[c] = KORMathPoint(iFunctions[0]->Eval(corners[c][0], corners[c][1]),
                             iFunctions[1]->Eval(corners[c][0], corners[c][1]),
                             iFunctions[2]->Eval(corners[c][0], corners[c][1]));
  const auto collapsed = [&](int iA, int iB) {
    if (points[iA].SquareDistanceTo(points[iB]) >= _resolution * _resolution)
      return false;
    KORSurParam a, b;
    _surface->CreateParam(corners[iA][0], corners[iA][1], a);
    _surface->CreateParam(corners[iB][0], corners[iB][1], b);
    KORConfusionPtOnSurPtOnSurMk2 confusion(a, b, _surface, _resolution);
    confusion.Run();
    return confusion.GetConfusion() != 0;
  };
  // Each pair of corners spans one border: u = umin, v = vmin, v = vmax, u = umax.
  const double step = 10.0 * _resolution;
  if (collapsed(0, 1))
    ioBounds[0] += step;
  if (collapsed(0, 2))
    ioBounds[2] += step;
  if (collapsed(3, 1))
    ioBounds[3] -= step;
  if (collapsed(3, 2))
    ioBounds[1] -= step;
}

unsigned char KORReflectCurveMk2::NextCurve()
{
  ++_currentCurve;
  return _currentCurve < GetNumberOfPCurves() ? 1 : 0;
}

unsigned char KORReflectCurveMk2::NextSurface()
{
  ++_surfacePosition;
  return _surfacePosition <= _wholeSurfaces ? 1 : 0;
}

const KORMathSetOfPointsNDTwoTangents& KORReflectCurveMk2::CurrentCurve(const char* iOperation) const
{
  if (_currentCurve < 0 || _currentCurve >= static_cast<long>(_curves.size()))
    KORGeoOpeThrowInputError(0x20005, "NextCurve", iOperation);
  return *_curves[static_cast<std::size_t>(_currentCurve)];
}

KORPCurve* KORReflectCurveMk2::GetPCurve()
{
  const KORMathSetOfPointsNDTwoTangents& curve = CurrentCurve("GetPCurve");
  const double* first = curve.GetFirstTangent();
  const double* last = curve.GetLastTangent();
  if (curve.GetNumberOfPoints() == 2 && first && last && std::fabs(first[0] - last[0]) < _resolution &&
      std::fabs(first[1] - last[1]) < _resolution)
  {
    KORSurParam start, end;
    _surface->CreateParam(curve.GetPoint(0)[0], curve.GetPoint(0)[1], start);
    _surface->CreateParam(curve.GetPoint(1)[0], curve.GetPoint(1)[1], end);
    if (KORPLine* line = GetFactory()->CreatePLine(start, end, _surface))
      return line;
  }
  return GetFactory()->CreatePSpline(&curve, 0, 1, nullptr, _surface);
}

void KORReflectCurveMk2::SpaceTangent(const double* iUV, const double* iTangent, double oTangent[3]) const
{
  KORSurParam param;
  _surface->CreateParam(iUV[0], iUV[1], param);
  KORMathVector su, sv;
  _surface->EvalFirstDeriv(param, su, sv);
  const KORMathVector tangent = iTangent[0] * su + iTangent[1] * sv;
  oTangent[0] = tangent.GetX();
  oTangent[1] = tangent.GetY();
  oTangent[2] = tangent.GetZ();
}

KORCurve* KORReflectCurveMk2::GetCurve()
{
  const KORMathSetOfPointsNDTwoTangents& curve = CurrentCurve("GetCurve");
  const long count = curve.GetNumberOfPoints();
  KORMathSetOfPointsNDTwoTangents points(3, count);
  for (long k = 0; k < count; ++k)
  {
    KORSurParam param;
    _surface->CreateParam(curve.GetPoint(k)[0], curve.GetPoint(k)[1], param);
    KORMathPoint point;
    _surface->EvalPoint(param, point);
    const double xyz[3] = {point.GetX(), point.GetY(), point.GetZ()};
    points.AddPoint(xyz);
  }
  double tangent[3];
  if (const double* first = curve.GetFirstTangent())
  {
    SpaceTangent(curve.GetPoint(0), first, tangent);
    points.SetFirstTangent(tangent);
  }
  if (const double* last = curve.GetLastTangent())
  {
    SpaceTangent(curve.GetPoint(count - 1), last, tangent);
    points.SetLastTangent(tangent);
  }
  return GetFactory()->CreateSplineCurve(&points, 0, 1, 2, nullptr);
}

KORReflectCurveSign KORReflectCurveMk2::GetSignatureOn()
{
  if (_currentCurve < 0 || _currentCurve >= static_cast<long>(_curves.size()))
    return KORReflectCurveUndecided;
  const KORMathSetOfPointsNDTwoTangents& curve = *_curves[static_cast<std::size_t>(_currentCurve)];
  const KORMathVector direction(_direction[0], _direction[1], _direction[2]);
  // (T ^ N).D at an end and the size it is measured against.
  const auto side = [&](long iIndex, const double* iTangent, double& oMeasure) {
    double xyz[3] = {0.0, 0.0, 0.0};
    if (iTangent)
      SpaceTangent(curve.GetPoint(iIndex), iTangent, xyz);
    const KORMathVector tangent(xyz[0], xyz[1], xyz[2]);
    KORSurParam param;
    _surface->CreateParam(curve.GetPoint(iIndex)[0], curve.GetPoint(iIndex)[1], param);
    KORMathDirection unit;
    _surface->EvalNormal(param, unit);
    const KORMathVector normal = DirectionVector(unit);
    oMeasure = std::sqrt(normal.SquareNorm() * direction.SquareNorm() * tangent.SquareNorm());
    return oMeasure < KOREpsilon ? 0.0 : (tangent ^ normal) * direction;
  };
  double m1 = 0.0, m2 = 0.0;
  const double s1 = side(0, curve.GetFirstTangent(), m1);
  const double s2 = side(curve.GetNumberOfPoints() - 1, curve.GetLastTangent(), m2);
  if (s1 * s2 < 0.0 && std::fabs(s1) > 0.01 * m1 && std::fabs(s2) > 0.01 * m2)
    return KORReflectCurveUndecided;
  if (s1 > 0.01 * m1)
    return KORReflectCurvePositive;
  if (s1 < -0.01 * m1)
    return KORReflectCurveNegative;
  return KORReflectCurveUndecided;
}
