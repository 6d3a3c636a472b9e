#include "KORSurSurResultCurve.h"

#include "SurSurResults/KORSurSurParams.h"
#include "SurSurResults/KORSurSurSpaceInterpol.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoOpeThrow.h"
#include "KORIntCurve.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathCleverInterpol.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORSplineCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
double SquareNorm4(const double* iX) { return iX[0] * iX[0] + iX[1] * iX[1] + iX[2] * iX[2] + iX[3] * iX[3]; }

bool HasVectors(const KORMathSetOfPointsND& iSet)
{
  return iSet.IsAKindOf("KORMathSetOfPointsNDWithVectors") != 0;
}

const KORMathSetOfPointsNDTwoTangents* AsTwoTangents(const KORMathSetOfPointsND& iSet)
{
  return iSet.IsAKindOf("KORMathSetOfPointsNDTwoTangents") ? static_cast<const KORMathSetOfPointsNDTwoTangents*>(&iSet)
                                                           : nullptr;
}

// The tangent at an end: the vector of that point, or the set's end tangent; null when it has none.
const double* EndTangentOf(const KORMathSetOfPointsND& iSet, bool iFirst)
{
  const long count = iSet.GetNumberOfPoints();
  if (count == 0)
    return nullptr;
  if (HasVectors(iSet))
    return static_cast<const KORMathSetOfPointsNDWithVectors&>(iSet).GetVector(iFirst ? 0 : count - 1);
  const KORMathSetOfPointsNDTwoTangents* twoTangents = AsTwoTangents(iSet);
  if (!twoTangents)
    return nullptr;
  return iFirst ? twoTangents->GetFirstTangent() : twoTangents->GetLastTangent();
}

void SetEndTangent(KORMathSetOfPointsND& ioSet, bool iFirst, const double* iTangent)
{
  const long index = iFirst ? 0 : ioSet.GetNumberOfPoints() - 1;
  if (HasVectors(ioSet))
    static_cast<KORMathSetOfPointsNDWithVectors&>(ioSet).ReplaceVector(index, iTangent);
  else if (AsTwoTangents(ioSet))
  {
    auto& twoTangents = static_cast<KORMathSetOfPointsNDTwoTangents&>(ioSet);
    if (iFirst)
      twoTangents.SetFirstTangent(iTangent);
    else
      twoTangents.SetLastTangent(iTangent);
  }
}

// The track the interpolation reads: the points with their tangents where the set has them.
KORMathSetOfPointsNDWithVectors TrackOf(const KORMathSetOfPointsND& iSet)
{
  KORMathSetOfPointsNDWithVectors track(iSet);
  if (!HasVectors(iSet))
  {
    if (const double* first = EndTangentOf(iSet, true))
      track.ReplaceVector(0, first);
    if (const double* last = EndTangentOf(iSet, false))
      track.ReplaceVector(iSet.GetNumberOfPoints() - 1, last);
  }
  return track;
}
} // namespace

KORSurSurResultCurve::KORSurSurResultCurve(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                           unsigned char iCurveType)
  : _factory(iFactory), _surfaces{iSurface1, iSurface2}, _system(nullptr), _domain(nullptr), _points(nullptr)
{
  InitializeCommon(iCurveType);
}

KORSurSurResultCurve::KORSurSurResultCurve(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                           KORMathSetOfPointsND* iPoints, unsigned char iCurveType,
                                           KORMathImplicitSystem* iSystem, KORMathIntervalND* iDomain)
  : _factory(iFactory), _surfaces{iSurface1, iSurface2}, _system(iSystem), _domain(iDomain), _points(iPoints)
{
  InitializeCommon(iCurveType);
}

KORSurSurResultCurve::~KORSurSurResultCurve() { ReleaseOwned(); }

void KORSurSurResultCurve::InitializeCommon(unsigned char iCurveType)
{
  _curveType = iCurveType;
  std::fill_n(_keep, 3, 0L);
  _ends3DComputed = 0;
  std::fill_n(_lineFlags, 2, 0L);
  _lineTested = 0;
  std::fill_n(_construction, 4, nullptr);
  std::fill_n(_pcurves, 2, nullptr);
  _edgeCurve = nullptr;
  std::fill_n(_signatures, 2, 0L);
  std::fill_n(_crossings, 2, 6L);
  std::fill_n(_indexes, 2, 0L);
  _curveFlag = 0;
  _keepsNodes = -1;
}

void KORSurSurResultCurve::ReleaseOwned()
{
  // The edge curve first: it refers to the p-curves, which stay while a kept edge curve needs them.
  const bool edgeKept = _edgeCurve && _keep[2];
  if (_edgeCurve && !edgeKept)
    _factory->Remove(_edgeCurve, KORITOVContainer::KORRemoveObjectOnly);
  _edgeCurve = nullptr;
  for (long i = 0; i < 2; ++i)
  {
    if (_pcurves[i] && !_keep[i] && !edgeKept)
      _factory->Remove(_pcurves[i], KORITOVContainer::KORRemoveObjectOnly);
    _pcurves[i] = nullptr;
  }
  delete _points;
  _points = nullptr;
  for (KORMathSetOfPointsND*& set : _construction)
  {
    delete set;
    set = nullptr;
  }
}

KORSurParam KORSurSurResultCurve::ParamOn(long iSurfaceIndex, const double iPoint[4]) const
{
  return KORSurSurParamOn(_surfaces[iSurfaceIndex], iPoint[2 * iSurfaceIndex], iPoint[2 * iSurfaceIndex + 1]);
}

KORMathPoint KORSurSurResultCurve::MiddlePoint(const double iPoint[4]) const
{
  KORMathPoint first;
  KORMathPoint second;
  _surfaces[0]->EvalPoint(ParamOn(0, iPoint), first);
  _surfaces[1]->EvalPoint(ParamOn(1, iPoint), second);
  return (first + second) * 0.5;
}

KORPCurve* KORSurSurResultCurve::GetPCurve(KORSurface* iSurface, long iKeep)
{
  const long i = GetSurfaceIndex(iSurface);
  if (!_keep[i])
    _keep[i] = iKeep;
  if (!_pcurves[i])
  {
    ComputeConstructionData();
    _pcurves[i] = CreatePCurve(i, iKeep ? _factory : _factory->GetImplicitGeoFactory());
  }
  if (iKeep && _factory->GetImplicitGeoFactory() != _factory)
    _pcurves[i]->SetExplicit();
  return _pcurves[i];
}

KORPCurve* KORSurSurResultCurve::CreatePCurve(long iIndex, KORGeoFactory* iFactory)
{
  if (_lineFlags[iIndex])
    return iFactory->CreatePLine(_segmentEnds[iIndex][0], _segmentEnds[iIndex][1], _surfaces[iIndex]);
  return iFactory->CreatePSpline(_construction[0], _construction[1], _construction[2], _construction[3], 2 * iIndex,
                                 2 * iIndex + 1, _surfaces[iIndex]);
}

KOREdgeCurve* KORSurSurResultCurve::GetEdgeCurve(long iKeep)
{
  KeepEdgeCurve(iKeep);
  if (!_edgeCurve)
    _edgeCurve = _factory->CreateIntCurve(GetPCurve(_surfaces[0], 1), GetPCurve(_surfaces[1], 1));
  return _edgeCurve;
}

KORCurve* KORSurSurResultCurve::GetCurve(long)
{
  if (!_points)
    return GetPCurve(_surfaces[0], 1);
  // A spline through the marching points alone strays between them by the marching's chords: the curve
  // follows the interpolation of the p-curves, refined until it stays on both surfaces.
  if (CanInterpolate())
  {
    ComputeConstructionData();
    if (KORCurve* curve = InterpolatedSpaceCurve())
      return curve;
  }
  if (_construction[0] && _construction[0]->GetNumberOfPoints() >= 2)
    return SpaceCurveOfConstruction();
  return SplineThroughPoints();
}

bool KORSurSurResultCurve::CanInterpolate() const
{
  return _system && _domain && _system->GetDimension() == 4 && _points->GetDimension() == 4 &&
         _points->GetNumberOfPoints() >= 2;
}

KORCurve* KORSurSurResultCurve::InterpolatedSpaceCurve()
{
  const double resolution = _factory->GetResolution();
  const double squareResolution = resolution * resolution;
  KORSurSurSpaceInterpol interpol(_system, _domain, squareResolution * 0.0001, squareResolution, _surfaces);
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(KORSurSurSpaceInterpol::kDimension);
  KORMathSetOfPointsND first(KORSurSurSpaceInterpol::kDimension);
  KORMathSetOfPointsND second(KORSurSurSpaceInterpol::kDimension);
  if (interpol.Run(SpaceTrack(), parameters, points, first, second) != 0 || parameters.GetNumberOfPoints() < 2)
    return nullptr;
  return _factory->CreateSplineCurve(&parameters, &points, &first, &second, 4, 5, 6);
}

KORMathSetOfPointsNDWithVectors KORSurSurResultCurve::SpaceTrack() const
{
  const KORMathSetOfPointsND* nodes = _construction[1];
  if (!nodes || nodes->GetNumberOfPoints() < 2 || nodes->GetDimension() != 4)
    return TrackOf(*_points);
  // The nodes of the p-curves with their unit tangents: what the interpolation already inserted stays.
  KORMathSetOfPointsNDWithVectors track(4, nodes->GetNumberOfPoints());
  for (long k = 0; k < nodes->GetNumberOfPoints(); ++k)
  {
    double tangent[4];
    _construction[2]->GetPoint(k, tangent);
    const double length = std::sqrt(SquareNorm4(tangent));
    for (double& c : tangent)
      c = length > 0.0 ? c / length : 0.0;
    track.AddPointWithVector(nodes->GetPoint(k), tangent);
  }
  return track;
}

KORCurve* KORSurSurResultCurve::SpaceCurveOfConstruction() const
{
  const KORMathFunctionXY* equations[2][3];
  KORSurSurGlobalEquations(_surfaces, equations);
  const long count = _construction[0]->GetNumberOfPoints();
  KORMathSetOfPointsND points(3, count);
  KORMathSetOfPointsND first(3, count);
  KORMathSetOfPointsND second(3, count);
  for (long k = 0; k < count; ++k)
  {
    double p[3];
    double d[3];
    double dd[3];
    KORSurSurSpaceJet(equations, _construction[1]->GetPoint(k), _construction[2]->GetPoint(k),
                      _construction[3]->GetPoint(k), p, d, dd);
    points.AddPoint(p);
    first.AddPoint(d);
    second.AddPoint(dd);
  }
  return _factory->CreateSplineCurve(_construction[0], &points, &first, &second, 0, 1, 2);
}

KORCurve* KORSurSurResultCurve::SplineThroughPoints() const
{
  const KORMathFunctionXY* equations[2][3];
  KORSurSurGlobalEquations(_surfaces, equations);
  const long count = _points->GetNumberOfPoints();
  KORMathSetOfPointsNDTwoTangents points3D(3, count);
  double point[3];
  for (long k = 0; k < count; ++k)
  {
    const double* x = _points->GetPoint(k);
    for (int c = 0; c < 3; ++c)
      point[c] = 0.5 * (equations[0][c]->Eval(x[0], x[1]) + equations[1][c]->Eval(x[2], x[3]));
    points3D.AddPoint(point);
  }
  // The end tangents on the first surface alone, of unit length: the spline's parameter is the length
  // of its chords, and a longer tangent would swell the end spans.
  const auto tangentOnFirst = [&](const double* iX, const double* iT, double* oTangent) {
    for (int c = 0; c < 3; ++c)
      oTangent[c] = equations[0][c]->EvalFirstDerivX(iX[0], iX[1]) * iT[0] +
                    equations[0][c]->EvalFirstDerivY(iX[0], iX[1]) * iT[1];
    const double length = std::sqrt(oTangent[0] * oTangent[0] + oTangent[1] * oTangent[1] + oTangent[2] * oTangent[2]);
    if (!(length > KOREpsg) || !std::isfinite(length))
      return false;
    for (int c = 0; c < 3; ++c)
      oTangent[c] /= length;
    return true;
  };
  const double* first = EndTangentOf(*_points, true);
  const double* last = EndTangentOf(*_points, false);
  double tangent[3];
  if (count > 0 && first && tangentOnFirst(_points->GetPoint(0), first, tangent))
    points3D.SetFirstTangent(tangent);
  if (count > 0 && last && tangentOnFirst(_points->GetPoint(count - 1), last, tangent))
    points3D.SetLastTangent(tangent);
  return _factory->CreateSplineCurve(&points3D, 0, 1, 2, nullptr);
}

void KORSurSurResultCurve::KeepEdgeCurve(long iKeep)
{
  if (!_keep[2])
    _keep[2] = iKeep;
}

KORMathSetOfPointsND* KORSurSurResultCurve::GetDefinitionPoints() const { return _points; }

void KORSurSurResultCurve::GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const
{
  if (_points)
    oPoints = *_points;
}

void KORSurSurResultCurve::SetDefinitionPoints(KORMathSetOfPointsND* iPoints)
{
  ReleaseOwned();
  // What the caller kept is the caller's now; nothing of the new points is kept yet.
  std::fill_n(_keep, 3, 0L);
  _ends3DComputed = 0;
  _keepsNodes = -1;
  _points = iPoints;
}

long KORSurSurResultCurve::GetCurveType() const { return _curveType; }

void KORSurSurResultCurve::GetExtremities(double oFirst[4], double oLast[4]) const
{
  _points->GetPoint(0, oFirst);
  _points->GetPoint(_points->GetNumberOfPoints() - 1, oLast);
}

void KORSurSurResultCurve::GetExtremities(KORSurParam oFirst[2], KORSurParam oLast[2]) const
{
  double first[4];
  double last[4];
  GetExtremities(first, last);
  for (long s = 0; s < 2; ++s)
  {
    oFirst[s] = ParamOn(s, first);
    oLast[s] = ParamOn(s, last);
  }
}

void KORSurSurResultCurve::GetExtremities(KORMathPoint& oFirst, KORMathPoint& oLast)
{
  if (!_ends3DComputed)
  {
    double first[4];
    double last[4];
    GetExtremities(first, last);
    _ends3D[0] = MiddlePoint(first);
    _ends3D[1] = MiddlePoint(last);
    _ends3DComputed = 1;
  }
  oFirst = _ends3D[0];
  oLast = _ends3D[1];
}

void KORSurSurResultCurve::GetTangentsAtExtremities(const double*& oFirst, const double*& oLast) const
{
  oFirst = EndTangentOf(*_points, true);
  oLast = EndTangentOf(*_points, false);
}

void KORSurSurResultCurve::EvalPoint(double iRatio, KORSurParam oParams[2])
{
  const double ratio = std::clamp(iRatio, 0., 1.);
  if (_keep[0] && _keep[1] && _pcurves[0] && _pcurves[1])
  {
    for (long s = 0; s < 2; ++s)
    {
      KORCrvLimits limits;
      _pcurves[s]->GetLimits(limits);
      const double low = limits.GetLowParam();
      KORCrvParam param;
      _pcurves[s]->CreateParam(low + ratio * (limits.GetHighParam() - low), param);
      oParams[s] = KORSurSurUVOf(_pcurves[s], param);
    }
    return;
  }
  if (!_points || _points->GetNumberOfPoints() == 0)
    return;
  const long index = static_cast<long>(double(_points->GetNumberOfPoints() - 1) * ratio + 0.5);
  const double* x = _points->GetPoint(index);
  oParams[0] = ParamOn(0, x);
  oParams[1] = ParamOn(1, x);
}

void KORSurSurResultCurve::SetSignatureOff()
{
  std::fill_n(_signatures, 2, 5L);
  std::fill_n(_crossings, 2, 5L);
}

void KORSurSurResultCurve::ComputeSignatures() { SetSignatureOff(); }

void KORSurSurResultCurve::SetIndexes(long iFirst, long iLast)
{
  _indexes[0] = iFirst;
  _indexes[1] = iLast;
}

void KORSurSurResultCurve::GetStartingPointsIndex(long& oFirst, long& oLast) const
{
  oFirst = _indexes[0];
  oLast = _indexes[1];
}

double KORSurSurResultCurve::GetAngularTolerance() const { return 0.01; }

long KORSurSurResultCurve::GetSurfaceIndex(const KORSurface* iSurface)
{
  return iSurface == _surfaces[0] ? 0 : 1;
}

void KORSurSurResultCurve::SetSegment(long iSurfaceIndex, const KORSurParam& iStart, const KORSurParam& iEnd)
{
  _lineFlags[iSurfaceIndex] = 1;
  _segmentEnds[iSurfaceIndex][0] = iStart;
  _segmentEnds[iSurfaceIndex][1] = iEnd;
}

void KORSurSurResultCurve::ComputeConstructionData()
{
  if (_lineFlags[0] && _lineFlags[1])
    return;
  if (!_construction[0])
  {
    RequireInterpolationData();
    MarchingPointsPostTreatment();
    const double resolution = _factory->GetResolution();
    const double squareResolution = resolution * resolution;
    KORMathCleverInterpol interpol(4, _system, _domain, squareResolution * 0.0001, squareResolution);
    const long count = _points->GetNumberOfPoints();
    _construction[0] = new KORMathSetOfPointsND(1, count);
    for (int k = 1; k < 4; ++k)
      _construction[k] = new KORMathSetOfPointsND(4, count);
    interpol.Run(TrackOf(*_points), *_construction[0], *_construction[1], *_construction[2], *_construction[3]);
  }
  TestIsALine();
}

void KORSurSurResultCurve::RequireInterpolationData() const
{
  if (!_system || !_domain || !_points || _points->GetNumberOfPoints() < 2)
    KORGeoOpeThrowInternalError(0x20006, "KORSurSurResultCurve::ComputeConstructionData");
}

void KORSurSurResultCurve::MarchingPointsPostTreatment()
{
  const long count = _points ? _points->GetNumberOfPoints() : 0;
  if (count < 2 || !_system)
    return;
  const double resolution = _factory->GetResolution();
  for (const bool firstEnd : {true, false})
  {
    const long endIndex = firstEnd ? 0 : count - 1;
    const long neighbourIndex = firstEnd ? 1 : count - 2;
    double end[4];
    double neighbour[4];
    _points->GetPoint(endIndex, end);
    _points->GetPoint(neighbourIndex, neighbour);
    bool replaced = false;
    for (long s = 0; s < 2; ++s)
    {
      // The coordinate along which the surface degenerates there follows the neighbour.
      const int degenerate = DegenerateParameter(s, end);
      if (degenerate < 0)
        continue;
      end[2 * s + degenerate] = neighbour[2 * s + degenerate];
      replaced = true;
    }
    if (!replaced)
      continue;
    double residual[3];
    _system->Eval(end, residual);
    if (residual[0] * residual[0] + residual[1] * residual[1] + residual[2] * residual[2] >= resolution * resolution)
      continue;
    double chord[4];
    for (int c = 0; c < 4; ++c)
      chord[c] = firstEnd ? neighbour[c] - end[c] : end[c] - neighbour[c];
    const double squareLength = SquareNorm4(chord);
    if (squareLength <= KOREpsg)
      continue;
    const double length = std::sqrt(squareLength);
    for (double& c : chord)
      c /= length;
    _points->SetPoint(endIndex, end);
    _keepsNodes = -1;
    SetEndTangent(*_points, firstEnd, chord);
  }
}

int KORSurSurResultCurve::DegenerateParameter(long iIndex, const double iPoint[4]) const
{
  const double resolution = _factory->GetResolution();
  const double degenerate = 0.01 * resolution * resolution;
  KORMathVector du;
  KORMathVector dv;
  _surfaces[iIndex]->EvalFirstDeriv(ParamOn(iIndex, iPoint), du, dv);
  if (du.SquareNorm() < degenerate)
    return 0;
  return dv.SquareNorm() < degenerate ? 1 : -1;
}

bool KORSurSurResultCurve::HasDegenerateEnd() const
{
  const long count = _points ? _points->GetNumberOfPoints() : 0;
  if (count < 2 || !_system)
    return false;
  for (const long end : {0L, count - 1})
    for (long s = 0; s < 2; ++s)
      if (DegenerateParameter(s, _points->GetPoint(end)) >= 0)
        return true;
  return false;
}

void KORSurSurResultCurve::TestIsALine()
{
  if (_lineTested)
    return;
  _lineTested = 1;
  if (!_construction[1] || _construction[1]->GetNumberOfPoints() != 2)
    return;
  const double* d0 = _construction[2]->GetPoint(0);
  const double* d1 = _construction[2]->GetPoint(1);
  const double parallel = std::fabs(d1[1] * d0[0] - d1[0] * d0[1]) + std::fabs(d1[3] * d0[2] - d1[2] * d0[3]);
  if (parallel >= KOREpsg || SquareNorm4(_construction[3]->GetPoint(0)) >= KOREpsg ||
      SquareNorm4(_construction[3]->GetPoint(1)) >= KOREpsg)
    return;
  for (long s = 0; s < 2; ++s)
    SetSegment(s, ParamOn(s, _construction[1]->GetPoint(0)), ParamOn(s, _construction[1]->GetPoint(1)));
}
