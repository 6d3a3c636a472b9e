#include "KORIntersectionPlnSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Distances/KORDistanceJets.h"
#include "KORCanonicalProjectionCrvSur.h"
#include "KORCartesianPoint.h"
#include "KORCheckGeometry.h"
#include "KORCheckIntCurve.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORIntCurve.h"
#include "KORITOVContainer.h"
#include "KORMathCleverInterpol.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORSimplifyPointingSet.h"
#include "KORSplineCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTraceGeometry.h"
#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"
#include "PlaneIntersections/KORPlnSurSupport.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <cmath>

namespace
{
// Whether two 4D end tangents agree within iStep in every component.
bool PlnSurSameTangents(const double* iFirst, const double* iLast, double iStep)
{
  if (!iFirst || !iLast)
    return false;
  for (int k = 0; k < 4; ++k)
    if (std::fabs(iFirst[k] - iLast[k]) > iStep)
      return false;
  return true;
}

// Enables the geometry check from its trace the first time it is read.
int PlnSurGeometryCheck()
{
  if (GetCheckGeometry() == 0)
  {
    KORTraceGeometry trace;
    SetCheckGeometry(trace.GetCheck() ? 1 : -1);
  }
  return GetCheckGeometry();
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// The current curve.

bool KORIntersectionPlnSurMk2::HasCurrentCurve() const
{
  return _currentCurve || (_currentContourCurve != 0 && _contourCurveCount >= _currentContourCurve);
}

const KORMathSetOfPointsNDTwoTangents* KORIntersectionPlnSurMk2::CurrentContourPiece() const
{
  if (_currentContourCurve < 1 || _currentContourCurve > static_cast<long>(_contourCurves.size()))
    return nullptr;
  return _contourCurves[static_cast<std::size_t>(_currentContourCurve - 1)];
}

const KORMathSetOfPointsND* KORIntersectionPlnSurMk2::GetPPoints() const
{
  if (_currentCurve)
    return &_currentCurve->GetSetOfPoints();
  if (HasCurrentCurve())
    return CurrentContourPiece();
  KORGeoOpeThrowInputError(0x20005, "NextCurve", "GetPoints");
}

long KORIntersectionPlnSurMk2::OperandIndexOf(const KORSurface* iSurface) const
{
  // 0 for the caller's first operand.
  if (iSurface == _plane)
    return _order ? 0 : 1;
  if (iSurface == _surface)
    return _order ? 1 : 0;
  return -1;
}

void KORIntersectionPlnSurMk2::PointsR2ToR4(const KORMathSetOfPointsNDWithVectors& iIn,
                                            KORMathSetOfPointsNDWithVectors& oOut) const
{
  for (long k = 0; k < iIn.GetNumberOfPoints(); ++k)
  {
    const double* uv = iIn.GetPoint(k);
    const double* duv = iIn.GetVector(k);
    KORSurfacePointJet jet;
    jet.Read(_surfaceEquations, uv[0], uv[1], KORMathFunctionXY::OptionFirstDeriv);
    double planeUV[2];
    PlaneParams(jet.p, planeUV);
    double t[3];
    for (int c = 0; c < 3; ++c)
      t[c] = duv[0] * jet.u[c] + duv[1] * jet.v[c];
    KORMathVector pu;
    KORMathVector pv;
    _planeRep->EvalFirstDeriv(KORSurParamAt(*_planeRep, planeUV[0], planeUV[1]), pu, pv);
    const double su = pu * pu;
    const double sv = pv * pv;
    if (su > _step)
      pu = pu * (1.0 / su);
    if (sv > _step)
      pv = pv * (1.0 / sv);
    double vector[4] = {duv[0], duv[1], t[0] * pu.GetX() + t[1] * pu.GetY() + t[2] * pu.GetZ(),
                        t[0] * pv.GetX() + t[1] * pv.GetY() + t[2] * pv.GetZ()};
    const double norm = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2] +
                                  vector[3] * vector[3]);
    if (norm > 0.0)
      for (double& component : vector)
        component /= norm;
    const double point[4] = {uv[0], uv[1], planeUV[0], planeUV[1]};
    oOut.AddPointWithVector(point, vector);
  }
}

KORPCurve* KORIntersectionPlnSurMk2::MakePCurve(const KORMathSetOfPointsND& iPoints, const double* iFirstTangent,
                                                const double* iLastTangent, bool iOnPlane)
{
  KORSurface* support = iOnPlane ? const_cast<KORSurface*>(_planeRep) : const_cast<KORSurface*>(_surfaceRep);
  const long offset = iOnPlane ? 2 : 0;
  KORGeoFactory* factory = GetFactory();
  if (iPoints.GetNumberOfPoints() == 2 && PlnSurSameTangents(iFirstTangent, iLastTangent, _step))
  {
    const double* a = iPoints.GetPoint(0);
    const double* b = iPoints.GetPoint(1);
    return factory->CreatePLine(KORSurParamAt(*support, a[offset], a[offset + 1]),
                                KORSurParamAt(*support, b[offset], b[offset + 1]), support);
  }
  return factory->CreatePSpline(&iPoints, offset, offset + 1, nullptr, support);
}

KORPCurve* KORIntersectionPlnSurMk2::PieceToPCurve(const KORMathSetOfPointsNDTwoTangents& iPiece, bool iOnPlane)
{
  // The spline takes the end tangents as derivatives along the chord length of the four coordinates: they are
  // made unit vectors of that space. As found, they follow the border's own parameter, which may run at
  // another speed than the surface's parameters (a scaled u, say).
  KORMathSetOfPointsNDTwoTangents piece(iPiece);
  const double* ends[2] = {iPiece.GetFirstTangent(), iPiece.GetLastTangent()};
  for (int e = 0; e < 2; ++e)
  {
    if (!ends[e])
      continue;
    const double norm = std::sqrt(ends[e][0] * ends[e][0] + ends[e][1] * ends[e][1] + ends[e][2] * ends[e][2] +
                                  ends[e][3] * ends[e][3]);
    if (norm <= 0.0)
      continue;
    const double unit[4] = {ends[e][0] / norm, ends[e][1] / norm, ends[e][2] / norm, ends[e][3] / norm};
    if (e == 0)
      piece.SetFirstTangent(unit);
    else
      piece.SetLastTangent(unit);
  }
  return MakePCurve(piece, iPiece.GetFirstTangent(), iPiece.GetLastTangent(), iOnPlane);
}

void KORIntersectionPlnSurMk2::Interpolate(const KORMathSetOfPointsNDWithVectors& iTrack,
                                           KORPlnSurInterpolation& oNodes) const
{
  KORMathCleverInterpol interpolation(4, _surSurSystem.get(), _resultDomain.get(), 1e-10, 0.0);
  interpolation.Run(iTrack, oNodes.parameters, oNodes.points, oNodes.first, oNodes.second);
  if (_specialPointFlag && _currentCurve && _specialPointIndex == _currentCurve->GetBegin())
  {
    KORMathSetOfPointsND* const sets[4] = {&oNodes.points, &oNodes.first, &oNodes.second, &oNodes.parameters};
    KORSimplifyLastPoint(sets, _specialPoint);
  }
}

KORPCurve* KORIntersectionPlnSurMk2::PCurveFromPoints(const KORMathSetOfPointsND& iPoints, bool iOnPlane)
{
  const auto& track = static_cast<const KORMathSetOfPointsNDWithVectors&>(iPoints);
  const long count = track.GetNumberOfPoints();
  if (count == 2 && PlnSurSameTangents(track.GetVector(0), track.GetVector(1), _step))
    return MakePCurve(iPoints, track.GetVector(0), track.GetVector(1), iOnPlane);
  KORPlnSurInterpolation nodes;
  Interpolate(track, nodes);
  KORSurface* support = iOnPlane ? const_cast<KORSurface*>(_planeRep) : const_cast<KORSurface*>(_surfaceRep);
  const long offset = iOnPlane ? 2 : 0;
  if (nodes.points.GetNumberOfPoints() == 2)
  {
    bool straight = true;
    for (int k = 0; k < 4 && straight; ++k)
      straight = std::fabs(nodes.first.GetPoint(0)[k] - nodes.first.GetPoint(1)[k]) <= _step &&
                 std::fabs(nodes.second.GetPoint(0)[k]) <= _step && std::fabs(nodes.second.GetPoint(1)[k]) <= _step;
    if (straight)
      return MakePCurve(nodes.points, nodes.first.GetPoint(0), nodes.first.GetPoint(0), iOnPlane);
  }
  return GetFactory()->CreatePSpline(&nodes.parameters, &nodes.points, &nodes.first, &nodes.second, offset,
                                     offset + 1, support);
}

KORPCurve* KORIntersectionPlnSurMk2::SubGetPCurve(KORSurface* iOperand)
{
  if ((iOperand != _plane && iOperand != _surface) || !HasCurrentCurve())
    KORGeoOpeThrowInputError(0x20003, "KORSurface", "GetPCurve", "KORIntersection");
  const bool onPlane = iOperand == _plane;
  auto* support = const_cast<KORSurface*>(onPlane ? _planeRep : _surfaceRep);
  if (_currentCurve)
  {
    KORPCurve* own = onPlane ? _currentCurve->GetPCurveImp(support) : _currentCurve->GetPCurveSur(support);
    if (own)
      return own;
    KORPCurve* made = PCurveFromPoints(_currentCurve->GetSetOfPoints(), onPlane);
    if (onPlane)
      _currentCurve->SetPCurveImp(made);
    else
      _currentCurve->SetPCurveSur(made);
    return made;
  }
  const std::size_t slot =
    static_cast<std::size_t>((onPlane ? _contourCurveCount : 0) + _currentContourCurve - 1);
  if (slot < _pcurveCache.size() && _pcurveCache[slot])
    return _pcurveCache[slot];
  const KORMathSetOfPointsNDTwoTangents* piece = CurrentContourPiece();
  KORPCurve* made = PieceToPCurve(*piece, onPlane);
  if (slot < _pcurveCache.size())
    _pcurveCache[slot] = made;
  return made;
}

// ---------------------------------------------------------------------------------------------------
// Curve accessors.

KORPCurve* KORIntersectionPlnSurMk2::GetPCurve(KORSurface* iSurface)
{
  KORPCurve* pcurve = SubGetPCurve(iSurface);
  if (!_canonicalPCurveOnPlane || iSurface != _plane || !pcurve)
    return pcurve;
  KORCanonicalProjectionCrvSur projection(GetFactory(), pcurve, _plane);
  projection.SetSupports(_plane, _surface);
  projection.Run();
  if (!projection.NextCurve())
    return pcurve;
  KORPCurve* canonical = projection.GetPCurve();
  if (!canonical)
    return pcurve;
  // The cached p-curve goes from the factory: the canonical one takes its place in the cache.
  const std::size_t slot = static_cast<std::size_t>(_contourCurveCount + _currentContourCurve - 1);
  if (_currentCurve)
    _currentCurve->SetPCurveImp(canonical);
  else if (slot < _pcurveCache.size())
    _pcurveCache[slot] = canonical;
  GetFactory()->Remove(pcurve, KORITOVContainer::KORRemoveObjectOnly);
  return canonical;
}

KORPCurve* KORIntersectionPlnSurMk2::GetPCurve(long iSurfaceIndex)
{
  const bool planeAsked = (iSurfaceIndex == 0) == (_order != 0);
  return GetPCurve(planeAsked ? _plane : _surface);
}

KORCurve* KORIntersectionPlnSurMk2::GetCurve()
{
  if (!HasCurrentCurve())
    KORGeoOpeThrowInputError(0x20005, "NextCurve", "GetPCurve");
  const KORMathSetOfPointsND* points = GetPPoints();
  const long count = points ? points->GetNumberOfPoints() : 0;
  if (count == 0)
    return GetPCurve(_plane);
  // A border lying on the other operand: its p-curve on the surface follows the border exactly, where a
  // spline through the few points of the piece would not.
  if (!_currentCurve)
    return GetPCurve(_surface);
  const KORMathSetOfPointsNDWithVectors& track = _currentCurve->GetSetOfPoints();
  if (count > 2 || !PlnSurSameTangents(track.GetVector(0), track.GetVector(count - 1), _step))
    return SpaceCurveOfTrack(track);
  KORMathSetOfPointsNDTwoTangents space(3, count);
  for (long k = 0; k < count; ++k)
  {
    const double* uv = track.GetPoint(k);
    KORSurfacePointJet jet;
    jet.Read(_surfaceEquations, uv[0], uv[1], KORMathFunctionXY::OptionFirstDeriv);
    space.AddPoint(jet.p);
    const double* tangent = track.GetVector(k);
    double direction[3];
    for (int c = 0; c < 3; ++c)
      direction[c] = tangent[0] * jet.u[c] + tangent[1] * jet.v[c];
    if (k == 0)
      space.SetFirstTangent(direction);
    else
      space.SetLastTangent(direction);
  }
  return GetFactory()->CreateSplineCurve(&space, 0, 1, 2, nullptr);
}

KORCurve* KORIntersectionPlnSurMk2::SpaceCurveOfTrack(const KORMathSetOfPointsNDWithVectors& iTrack) const
{
  // The surface's image of the p-curve's quintic nodes, derivatives by the chain rule: as close to the
  // intersection as the p-curve itself.
  KORPlnSurInterpolation nodes;
  Interpolate(iTrack, nodes);
  const long count = nodes.points.GetNumberOfPoints();
  KORMathSetOfPointsND points(3, count);
  KORMathSetOfPointsND first(3, count);
  KORMathSetOfPointsND second(3, count);
  for (long k = 0; k < count; ++k)
  {
    const double* x = nodes.points.GetPoint(k);
    const double* d = nodes.first.GetPoint(k);
    const double* dd = nodes.second.GetPoint(k);
    KORSurfacePointJet jet;
    jet.Read(_surfaceEquations, x[0], x[1], KORMathFunctionXY::OptionSecondDeriv);
    double p1[3];
    double p2[3];
    for (int c = 0; c < 3; ++c)
    {
      p1[c] = jet.u[c] * d[0] + jet.v[c] * d[1];
      p2[c] = jet.uu[c] * d[0] * d[0] + 2.0 * jet.uv[c] * d[0] * d[1] + jet.vv[c] * d[1] * d[1] + jet.u[c] * dd[0] +
              jet.v[c] * dd[1];
    }
    points.AddPoint(jet.p);
    first.AddPoint(p1);
    second.AddPoint(p2);
  }
  return GetFactory()->CreateSplineCurve(&nodes.parameters, &points, &first, &second, 0, 1, 2);
}

KOREdgeCurve* KORIntersectionPlnSurMk2::GetEdgeCurve(KORPointOnEdgeCurve*&, KORPointOnEdgeCurve*&)
{
  return GetEdgeCurve();
}

KOREdgeCurve* KORIntersectionPlnSurMk2::GetEdgeCurve()
{
  if (!HasCurrentCurve())
    KORGeoOpeThrowInputError(0x20005, "NextCurve", "GetEdgeCurve");
  if (_currentCurve)
  {
    KORIntCurve* curve = GetFactory()->CreateIntCurve(GetPCurve(0L), GetPCurve(1L));
    if (curve && PlnSurGeometryCheck() == 1)
      KORCheckIntCurve(curve);
    return curve;
  }
  KORPCurve* onSurface = GetPCurve(_surface);
  KORPCurve* onPlane = GetPCurve(_plane);
  KORCrvParam surfaceStart;
  KORCrvParam surfaceEnd;
  KORCrvParam planeStart;
  KORCrvParam planeEnd;
  onSurface->GetStartLimit(surfaceStart);
  onSurface->GetEndLimit(surfaceEnd);
  onPlane->GetStartLimit(planeStart);
  onPlane->GetEndLimit(planeEnd);
  const double tolerance = 10.0 * _resolution;
  KORMathSetOfPointsND mapping(2, 10);
  bool reversed = false;
  auto confusion = std::make_unique<KORConfusionCrvCrvMk2>(GetFactory(), onSurface, onPlane, tolerance, surfaceStart,
                                                           surfaceEnd, planeStart, planeEnd);
  confusion->FillParamMapping(&mapping);
  confusion->Run();
  if (!confusion->GetConfusion())
  {
    reversed = true;
    mapping.Reset();
    confusion = std::make_unique<KORConfusionCrvCrvMk2>(GetFactory(), onSurface, onPlane, tolerance, surfaceStart,
                                                        surfaceEnd, planeEnd, planeStart);
    confusion->FillParamMapping(&mapping);
    confusion->Run();
  }
  if (!confusion->GetConfusion())
  {
    KORTOVOutput::_std_out << "ERROR, a confusion should exist" << KORTOVOutput::endl;
    return nullptr;
  }
  const KORCrvLimits surfaceLimits(surfaceStart, surfaceEnd, KORVerifyOrder);
  const KORCrvLimits planeLimits(reversed ? planeEnd : planeStart, reversed ? planeStart : planeEnd, KORVerifyOrder);
  return GetFactory()->CreateMergedCurve(onSurface, surfaceLimits, onPlane, planeLimits, mapping,
                                         confusion->GetMaxDistance());
}

void KORIntersectionPlnSurMk2::GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const
{
  if (!HasCurrentCurve())
    KORGeoOpeThrowInputError(0x20005, "NextCurve", "GetCurve");
  const KORMathSetOfPointsND* points = GetPPoints();
  const long count = points->GetNumberOfPoints();
  const double* firstTangent = nullptr;
  const double* lastTangent = nullptr;
  if (_currentCurve && count > 0)
  {
    firstTangent = _currentCurve->GetSetOfPoints().GetVector(0);
    lastTangent = _currentCurve->GetSetOfPoints().GetVector(count - 1);
  }
  else if (!_currentCurve)
  {
    const auto* piece = static_cast<const KORMathSetOfPointsNDTwoTangents*>(points);
    firstTangent = piece->GetFirstTangent();
    lastTangent = piece->GetLastTangent();
  }
  // Internally (surface, plane); the caller's order puts the plane first when it gave it first.
  const auto ordered = [&](const double* iIn, double* oOut) {
    const int shift = _order ? 2 : 0;
    for (int k = 0; k < 4; ++k)
      oOut[k] = iIn[(k + shift) % 4];
  };
  oPoints.Reset();
  double value[4];
  for (long k = 0; k < count; ++k)
  {
    ordered(points->GetPoint(k), value);
    oPoints.AddPoint(value);
  }
  if (firstTangent)
  {
    ordered(firstTangent, value);
    oPoints.SetFirstTangent(value);
  }
  if (lastTangent)
  {
    ordered(lastTangent, value);
    oPoints.SetLastTangent(value);
  }
}

void KORIntersectionPlnSurMk2::GetStartingPointsIndex(long& oFirst, long& oLast)
{
  if (_currentCurve)
  {
    oFirst = _currentCurve->GetBegin();
    oLast = _currentCurve->GetEnd();
  }
  else if (HasCurrentCurve())
  {
    oFirst = _nextIndex;
    oLast = _nextIndex + 1;
    _nextIndex += 2;
  }
  else
    KORGeoOpeThrowInputError(0x20005, "NextCurve", "GetPointsRange");
  if (PlnSurGeometryCheck() == 1 && (oFirst == -1 || oLast == -1))
    KORGeoOpeThrowInternalError(0x20006);
}

// ---------------------------------------------------------------------------------------------------
// Point accessors.

void KORIntersectionPlnSurMk2::GetSurParam(KORSurParam& oFirst, KORSurParam& oSecond)
{
  if (!_currentPoint)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", "GetSurParam");
  oFirst = _order ? _currentPoint->GetImpParam() : _currentPoint->GetSurParam();
  oSecond = _order ? _currentPoint->GetSurParam() : _currentPoint->GetImpParam();
}

KORCartesianPoint* KORIntersectionPlnSurMk2::GetCartesianPoint()
{
  if (!_currentPoint)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", "GetCartesianPoint");
  return GetFactory()->CreateCartesianPoint(KORSurfacePointAt(*_planeRep, _currentPoint->GetImpParam()));
}

KORPointOnSurface* KORIntersectionPlnSurMk2::GetPointOnSurface(KORSurface* iSurface)
{
  if (!_currentPoint || (iSurface != _plane && iSurface != _surface))
    KORGeoOpeThrowInputError(0x20005, "NextPoint", "GetCartesianPoint");
  if (iSurface == _plane)
    return GetFactory()->CreatePointOnSurface(_currentPoint->GetImpParam(), _plane);
  return GetFactory()->CreatePointOnSurface(_currentPoint->GetSurParam(), _surface);
}
