#include "KORSurSurResultCurveWithInits.h"
#include "KORSurSurResultCurveWithInitsOnBorder.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathCleverInterpol.h"
#include "KORMathConstants.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORSetOfCrvParams.h"
#include "KORSimplifyPointingSet.h"
#include "KORSurSurResultPoint.h"
#include "KORSurface.h"
#include "SurSurResults/KORExitPositionOrder.h"

#include <cmath>
#include <vector>

namespace
{
KORSetOfCrvParams* NewSetOf(const std::vector<KORCrvParam>& iParams)
{
  if (iParams.empty())
    return nullptr;
  auto* set = new KORSetOfCrvParams(static_cast<long>(iParams.size()), iParams.front());
  for (size_t k = 0; k < iParams.size(); ++k)
    set->SetPoint(static_cast<long>(k), iParams[k]);
  return set;
}

void Replace(KORSetOfCrvParams*& ioOwned, KORSetOfCrvParams* iNew)
{
  delete ioOwned;
  ioOwned = iNew;
}

void HandOver(KORSetOfCrvParams*& ioOwned, KORSetOfCrvParams*& oParams)
{
  if (!ioOwned)
    return;
  oParams = ioOwned;
  ioOwned = nullptr;
}

KORCrvParam ParamAtRatio(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iRatio)
{
  const double start = iLimits.GetStartParam().GetParam();
  KORCrvParam param;
  iCurve->CreateParam(start + iRatio * (iLimits.GetEndParam().GetParam() - start), param);
  return param;
}
} // namespace

KORSurSurResultCurveWithInits::KORSurSurResultCurveWithInits(
  KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, KORMathSetOfPointsND* iPoints,
  unsigned char iCurveType, KORMathImplicitSystem* iSystem, KORMathIntervalND* iDomain,
  KORMathSetOfLongs* iSingularPositions, KORMathSetOfLongs* iExitNumbers, KORMathSetOfLongs* iExitPositions,
  long iDeformation, long iInitialCount)
  : KORSurSurResultCurveOnBorder(iFactory, iSurface1, iSurface2, iPoints, iCurveType, iSystem, iDomain),
    _exitPositions(iExitPositions), _exitNumbers(iExitNumbers), _singularPositions(iSingularPositions),
    _deformation(iDeformation), _selfIntersection(iSurface1 == iSurface2 ? 1 : 0), _initialCount(iInitialCount)
{
}

KORSurSurResultCurveWithInits::~KORSurSurResultCurveWithInits()
{
  delete _exitPositions;
  delete _exitNumbers;
  delete _singularPositions;
  delete _singularPoints;
  delete _exitPoints;
}

double KORSurSurResultCurveWithInits::GetAngularTolerance() const { return 0.001; }

long KORSurSurResultCurveWithInits::GetSurfaceIndex(const KORSurface* iSurface)
{
  if (iSurface != _surfaces[0])
    return 1;
  if (!_selfIntersection)
    return 0;
  // One surface twice: the first request is for (u1, v1), every later one for (u2, v2).
  if (_surfaceIndexState == -1)
  {
    _surfaceIndexState = 0;
    return 0;
  }
  return 1;
}

void KORSurSurResultCurveWithInits::SetDeformPoint(const double iPoint[4])
{
  for (int c = 0; c < 4; ++c)
    _deformPoint[c] = iPoint[c];
}

void KORSurSurResultCurveWithInits::GetExitIndexes(long& oFirst, long& oLast) const
{
  const long count = _exitNumbers ? _exitNumbers->GetNumberOfLongs() : 0;
  if (count == 0)
    return;
  oFirst = _exitNumbers->GetLong(0);
  oLast = _exitNumbers->GetLong(count - 1);
}

void KORSurSurResultCurveWithInits::TakeSingularPoints(KORSetOfCrvParams*& oParams)
{
  HandOver(_singularPoints, oParams);
}

void KORSurSurResultCurveWithInits::TakeExitPoints(KORSetOfCrvParams*& oParams) { HandOver(_exitPoints, oParams); }

void KORSurSurResultCurveWithInits::ComputeConstructionData()
{
  if (_lineFlags[0] && _lineFlags[1])
    return;
  if (!_construction[0])
  {
    RequireInterpolationData();
    KORMathCleverInterpol interpol(4, _system, _domain, 1e-10, 0.);
    const long count = _points->GetNumberOfPoints();
    _construction[0] = new KORMathSetOfPointsND(1, count);
    for (int k = 1; k < 4; ++k)
      _construction[k] = new KORMathSetOfPointsND(4, count);
    const long exits = _exitPositions ? _exitPositions->GetNumberOfLongs() : 0;
    const long singulars = _singularPositions ? _singularPositions->GetNumberOfLongs() : 0;
    KORMathSetOfLongs exact;
    for (long k = 0; k < exits; ++k)
      exact.AddLong(_exitPositions->GetLong(k));
    for (long k = 0; k < singulars; ++k)
      exact.AddLong(_singularPositions->GetLong(k));
    interpol.SetExactPoints(exact);
    interpol.Run(KORMathSetOfPointsNDWithVectors(*_points), *_construction[0], *_construction[1], *_construction[2],
                 *_construction[3]);
    for (long k = 0; k < singulars; ++k)
      _singularPositions->SetLong(k, exact.GetLong(exits + k));
    ReorderExits(exact, exits);
  }
  TestIsALineOnSpans();
}

void KORSurSurResultCurveWithInits::ReorderExits(const KORMathSetOfLongs& iNodes, long iExits)
{
  if (iExits == 0)
    return;
  // The exits of initial points come in the order of their numbers.
  std::vector<long> positions(static_cast<size_t>(iExits));
  const long numbers = _exitNumbers ? _exitNumbers->GetNumberOfLongs() : 0;
  KOROrderExitPositions(iNodes.GetLongs(), iExits, _exitNumbers ? _exitNumbers->GetLongs() : nullptr, numbers,
                        _initialCount, positions.data());
  _exitPositions->Reset();
  for (const long position : positions)
    _exitPositions->AddLong(position);
}

void KORSurSurResultCurveWithInits::TestIsALineOnSpans()
{
  if (_lineTested)
    return;
  _lineTested = 1;
  const KORMathSetOfPointsND* points = _construction[1];
  if (!points || points->GetNumberOfPoints() < 2)
    return;
  const long count = points->GetNumberOfPoints();
  static constexpr long kAllCoordinates[4] = {0, 1, 2, 3};
  if (count > 2 && !points->IsLinear(kAllCoordinates, 4, 0.1 * _factory->GetResolution()))
    return;
  for (long k = 0; k + 1 < count; ++k)
  {
    const double* d0 = _construction[2]->GetPoint(k);
    const double* d1 = _construction[2]->GetPoint(k + 1);
    const double parallel =
      std::fabs(d1[1] * d0[0] - d1[0] * d0[1]) + std::fabs(d1[3] * d0[2] - d1[2] * d0[3]);
    const double* s0 = _construction[3]->GetPoint(k);
    const double* s1 = _construction[3]->GetPoint(k + 1);
    const double curved0 = s0[0] * s0[0] + s0[1] * s0[1] + s0[2] * s0[2] + s0[3] * s0[3];
    const double curved1 = s1[0] * s1[0] + s1[1] * s1[1] + s1[2] * s1[2] + s1[3] * s1[3];
    if (parallel >= KOREpsg || curved0 >= KOREpsg || curved1 >= KOREpsg)
      return;
  }
  for (long s = 0; s < 2; ++s)
    SetSegment(s, ParamOn(s, points->GetPoint(0)), ParamOn(s, points->GetPoint(count - 1)));
}

KORPCurve* KORSurSurResultCurveWithInits::CreatePCurve(long iIndex, KORGeoFactory* iFactory)
{
  if (_lineFlags[iIndex])
    return KORSurSurResultCurve::CreatePCurve(iIndex, iFactory);
  if (_deformation && !_border)
  {
    // The branch stops at the deformation point.
    KORMathSetOfPointsND* sets[8] = {_construction[1], _construction[2], _construction[3], _construction[0]};
    if (KORSimplifyPointingSet(sets, _deformPoint) == 2)
      for (int k = 4; k < 8; ++k)
        delete sets[k];
  }
  KORPCurve* pcurve = KORSurSurResultCurve::CreatePCurve(iIndex, iFactory);
  if (_border)
    PointsFromEnds(pcurve);
  else
    PointsOnSpline(pcurve);
  return pcurve;
}

void KORSurSurResultCurveWithInits::PointsOnSpline(const KORPCurve* iPCurve)
{
  const long nodes = _construction[0]->GetNumberOfPoints();
  const auto paramsAt = [&](const KORMathSetOfLongs* iPositions) {
    std::vector<KORCrvParam> params;
    for (long k = 0; iPositions && k < iPositions->GetNumberOfLongs(); ++k)
    {
      const long position = iPositions->GetLong(k);
      if (position < 0 || position >= nodes)
        continue;
      KORCrvParam param;
      iPCurve->CreateParam(_construction[0]->GetPoint(position)[0], param);
      params.push_back(param);
    }
    return NewSetOf(params);
  };
  Replace(_singularPoints, paramsAt(_singularPositions));
  Replace(_exitPoints, paramsAt(_exitPositions));
}

void KORSurSurResultCurveWithInits::PointsFromEnds(const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  const long exitCount = _exitNumbers ? _exitNumbers->GetNumberOfLongs() : 0;
  if ((exitCount == 2 || _border) && _exitPositions)
  {
    const bool startFirst = exitCount == 0 || _exitNumbers->GetLong(0) == 0;
    const KORCrvParam start = limits.GetStartParam();
    const KORCrvParam end = limits.GetEndParam();
    Replace(_exitPoints, NewSetOf(startFirst ? std::vector<KORCrvParam>{start, end}
                                             : std::vector<KORCrvParam>{end, start}));
    return;
  }
  const KORMathSetOfPointsND* points = _construction[1] ? _construction[1] : _points;
  if (!points || points->GetNumberOfPoints() == 0)
    return;
  const double* first = points->GetPoint(0);
  const double* last = points->GetPoint(points->GetNumberOfPoints() - 1);
  double chord[4];
  double chord2 = 0.;
  for (int c = 0; c < 4; ++c)
  {
    chord[c] = last[c] - first[c];
    chord2 += chord[c] * chord[c];
  }
  // The place of each position along the chord, not clamped.
  const auto paramsAt = [&](const KORMathSetOfLongs* iPositions) {
    std::vector<KORCrvParam> params;
    for (long k = 0; iPositions && k < iPositions->GetNumberOfLongs(); ++k)
    {
      const long position = iPositions->GetLong(k);
      if (position < 0 || position >= points->GetNumberOfPoints())
        continue;
      const double* p = points->GetPoint(position);
      double along = 0.;
      for (int c = 0; c < 4; ++c)
        along += (p[c] - first[c]) * chord[c];
      params.push_back(ParamAtRatio(iCurve, limits, chord2 > KORSquareEpsg ? along / chord2 : 0.));
    }
    return NewSetOf(params);
  };
  Replace(_singularPoints, paramsAt(_singularPositions));
  Replace(_exitPoints, paramsAt(_exitPositions));
}

KOREdgeCurve* KORSurSurResultCurveWithInits::GetEdgeCurve(long iKeep)
{
  const bool made = _edgeCurve != nullptr;
  KOREdgeCurve* edge = KORSurSurResultCurve::GetEdgeCurve(iKeep);
  if (!made && edge && _lineFlags[0] && _lineFlags[1])
  {
    const auto* reference = dynamic_cast<const KORPCurve*>(edge->GetRefCurve());
    const KORSurface* support = reference ? reference->GetSurface() : _surfaces[0];
    PointsFromEnds(_pcurves[support == _surfaces[0] ? 0 : 1]);
  }
  return edge;
}

KORIntersectionSign KORSurSurResultCurveWithInits::GetSignatureOn(KORSurface* iSurface)
{
  const long index = GetSurfaceIndex(iSurface);
  if (_signatures[index] == 0)
    ComputeSignaturesFrom(GetAngularTolerance(), true);
  return _signatures[index];
}

long KORSurSurResultCurveWithInits::EliminateInit(KORSurSurResultPoint* iPoint, double iTolerance, unsigned char)
{
  for (int end = 0; end < 2; ++end)
  {
    if (!MatchesExtremity(iPoint, end, iTolerance))
      continue;
    if (FollowsTangentAt(iPoint, end))
    {
      iPoint->SetTreatedType(1);
      return 1;
    }
    if (iPoint->GetPointType() == 3)
      iPoint->SetPointType(1);
    return 0;
  }
  return EliminateAsOnTheCurve(iPoint);
}

long KORSurSurResultCurveWithInits::IsContaining(const double iPoint[4])
{
  return KORSurSurResultCurve::IsContaining(iPoint);
}

KORSurSurResultCurveWithInitsOnBorder::KORSurSurResultCurveWithInitsOnBorder(
  KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, KORMathSetOfPointsND* iPoints,
  KORMathSetOfLongs* iSingularPositions, KORMathSetOfLongs* iExitNumbers, KORMathSetOfLongs* iExitPositions)
  : KORSurSurResultCurveWithInits(iFactory, iSurface1, iSurface2, iPoints, 0, nullptr, nullptr, iSingularPositions,
                                  iExitNumbers, iExitPositions, 0, 0)
{
  _border = 1;
}

KOREdgeCurve* KORSurSurResultCurveWithInitsOnBorder::GetEdgeCurve(long iKeep)
{
  if (!_edgeCurve)
  {
    _edgeCurve = MergePCurves(iKeep);
    if (_edgeCurve)
      PointsFromEnds(_edgeCurve);
  }
  KeepEdgeCurve(iKeep);
  return _edgeCurve;
}

long KORSurSurResultCurveWithInitsOnBorder::IsContaining(const double iPoint[4])
{
  return KORSurSurResultCurveOnBorder::IsContaining(iPoint);
}
