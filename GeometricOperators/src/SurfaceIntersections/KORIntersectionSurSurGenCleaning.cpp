// Cleaning of the solutions, indexes and confused faces.
#include "KORIntersectionSurSurGen.h"

#include "Frame/KOROperatorMaker.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurCleaningSteps.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The first, middle ((n - 1) / 2) and last definition points of a curve.
struct CleaningSamples
{
  const double* first;
  const double* middle;
  const double* last;
  long count;
};

// Count 0 for a curve without definition points.
CleaningSamples CleaningSamplesOf(const KORSurSurResultCurve& iCurve)
{
  const KORMathSetOfPointsND* points = iCurve.GetDefinitionPoints();
  const long count = points ? points->GetNumberOfPoints() : 0;
  if (count == 0)
    return {nullptr, nullptr, nullptr, 0};
  return {points->GetPoint(0), points->GetPoint((count - 1) / 2), points->GetPoint(count - 1), count};
}

bool CleaningContains(KORSurSurResultCurve& iCurve, const double* iPoint) { return iCurve.IsContaining(iPoint) != 0; }

// Cuts iCurve's marched track where iPoint lies on it, keeping the side iSide; nothing when the track
// carries no vectors or the cut is refused.
void CutMarchedCurve(KORSurSurResultCurve& ioCurve, const double* iPoint, int iSide, const KORMathImplicitSystem& iSystem)
{
  const KORMathSetOfPointsND* points = ioCurve.GetDefinitionPoints();
  if (!points || !points->IsAKindOf("KORMathSetOfPointsNDWithVectors"))
    return;
  const double at[4] = {iPoint[0], iPoint[1], iPoint[2], iPoint[3]};
  KORMathSetOfPointsNDWithVectors* cut =
    KORCutTrackAt(static_cast<const KORMathSetOfPointsNDWithVectors&>(*points), iSystem, at, iSide);
  if (cut)
    ioCurve.SetDefinitionPoints(cut);
}

// One pair of curves i < j of the curve cleaning: the later of two equal curves goes, a curve lying
// inside the other goes, and a marched curve running onto another is cut where it meets its end
// (iCutSystem null: no cut).
void CleanCurvePair(KORSurSurResultCurve& ioFirst, KORSurSurResultCurve& ioSecond,
                    const KORMathImplicitSystem* iCutSystem)
{
  const CleaningSamples i = CleaningSamplesOf(ioFirst), j = CleaningSamplesOf(ioSecond);
  if (i.count == 0 || j.count == 0)
    return;
  const bool a = CleaningContains(ioSecond, i.first), b = CleaningContains(ioSecond, i.last);
  const bool c = CleaningContains(ioFirst, j.first), d = CleaningContains(ioFirst, j.last);
  if (a && b && c && d)
  {
    if (CleaningContains(ioSecond, i.middle) && CleaningContains(ioFirst, j.middle))
      ioSecond.SetCurveFlag(1);
    return;
  }
  if (a && b)
  {
    if (CleaningContains(ioSecond, i.middle))
      ioFirst.SetCurveFlag(1);
    return;
  }
  if (c && d)
  {
    if (CleaningContains(ioFirst, j.middle))
      ioSecond.SetCurveFlag(1);
    return;
  }
  if (!c && !d)
    return;
  if (!iCutSystem || (!a && !b) || ioFirst.GetCurveType() != 1 || ioSecond.GetCurveType() != 1)
    return;
  CutMarchedCurve(ioSecond, a ? i.first : i.last, d ? -1 : 1, *iCutSystem);
}
// A stored point's parameters and 3D place, as the identity test takes them.
struct StoredPlace
{
  explicit StoredPlace(KORSurSurResultPoint& iPoint)
  {
    iPoint.GetPoint(x);
    iPoint.GetMathPoint(place);
  }
  double x[4];
  KORMathPoint place;
};
} // namespace

long KORIntersectionSurSurGen::CleanSolutions()
{
  CleanCurveSolutions();
  CleanPointSolutions();
  CleanParasiticCurves();
  return 1;
}

void KORIntersectionSurSurGen::CleanCurveSolutions()
{
  // Starting points given by the caller keep every curve they start whole.
  const KORMathImplicitSystem* cutSystem = _startingPointsMode == 0 ? _system.get() : nullptr;
  const long count = _curves.GetCount();
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultCurve* first = _curves.Get(i);
    for (long j = i + 1; j < count && first->GetCurveFlag() == 0; ++j)
    {
      KORSurSurResultCurve* second = _curves.Get(j);
      if (second->GetCurveFlag() == 0)
        CleanCurvePair(*first, *second, cutSystem);
    }
  }
  RemoveRedundantCurves();
}

void KORIntersectionSurSurGen::CleanPointSolutions()
{
  const long count = _points.GetCount();
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    if (point->GetTreatedType() == 1)
      continue;
    StoredPlace at(*point);
    for (long j = i + 1; j < count; ++j)
    {
      KORSurSurResultPoint* other = _points.Get(j);
      if (other->GetTreatedType() == 1)
        continue;
      StoredPlace otherAt(*other);
      if (IsIdenticalPoint(at.x, at.place, otherAt.x, otherAt.place, -1))
        other->SetTreatedType(1);
    }
    for (long k = 0; k < _curves.GetCount(); ++k)
      if (_curves.Get(k)->EliminateInit(point, _resolution, 0))
        break;
  }
  // The caller's starting points stay for the next run, which starts from them again.
  if (_startingPointsMode != 2)
    DestroyTreatedPoints();
}

void KORIntersectionSurSurGen::DestroyTreatedPoints()
{
  using Points = KORSurSurResultList<KORSurSurResultPoint>;
  _points.Retain([](const KORSurSurResultPoint* iPoint) {
    return iPoint->GetTreatedType() == 1 ? Points::kDestroy : Points::kKeep;
  });
}

void KORIntersectionSurSurGen::CleanParasiticCurves()
{
  const long count = _curves.GetCount();
  const auto isMarched = [](const KORSurSurResultCurve* iCurve) {
    return iCurve->GetCurveFlag() == 0 && iCurve->GetCurveType() == 1;
  };
  // A marched curve from a node of one curve to the inside of another, or the other way.
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultCurve* curve = _curves.Get(i);
    if (!isMarched(curve))
      continue;
    double first[4], last[4];
    curve->GetExtremities(first, last);
    long atStart = 0, atEnd = 0;
    for (long j = 0; j < count && (atStart == 0 || atEnd == 0); ++j)
    {
      KORSurSurResultCurve* other = _curves.Get(j);
      if (j == i || other->GetCurveFlag() != 0)
        continue;
      if (atStart == 0)
        atStart = other->IsContaining(first);
      if (atEnd == 0)
        atEnd = other->IsContaining(last);
    }
    if ((atStart == 1 && atEnd == 2) || (atStart == 2 && atEnd == 1))
      curve->SetCurveFlag(1);
  }
  // A marched curve that retraces a border confusion or a straight segment.
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultCurve* curve = _curves.Get(i);
    const CleaningSamples samples = CleaningSamplesOf(*curve);
    if (!isMarched(curve) || samples.count <= 2)
      continue;
    for (long j = 0; j < count; ++j)
    {
      KORSurSurResultCurve* other = _curves.Get(j);
      if (j == i || other->GetCurveFlag() != 0 || other->GetCurveType() != 0)
        continue;
      if ((CleaningContains(*other, samples.first) || CleaningContains(*other, samples.last)) && CleaningContains(*other, samples.middle))
      {
        curve->SetCurveFlag(1);
        break;
      }
    }
  }
  RemoveRedundantCurves();
}

long KORIntersectionSurSurGen::MatchEarlierEnd(long iCurve, const double* iPoint, const KORMathPoint& iPlace,
                                               long& oIndex)
{
  for (long j = 0; j < iCurve; ++j)
  {
    KORSurSurResultCurve* earlier = _curves.Get(j);
    double first[4], last[4];
    earlier->GetExtremities(first, last);
    KORMathPoint firstPlace, lastPlace;
    earlier->GetExtremities(firstPlace, lastPlace);
    long startIndex, endIndex;
    earlier->GetStartingPointsIndex(startIndex, endIndex);
    if (IsIdenticalPoint(iPoint, iPlace, first, firstPlace, -1))
    {
      oIndex = startIndex;
      return 1;
    }
    if (IsIdenticalPoint(iPoint, iPlace, last, lastPlace, -1))
    {
      oIndex = endIndex;
      return 1;
    }
  }
  return 0;
}

void KORIntersectionSurSurGen::ComputeIndexes()
{
  long next = 0;
  for (long i = 0; i < _curves.GetCount(); ++i)
  {
    KORSurSurResultCurve* curve = _curves.Get(i);
    double first[4], last[4];
    curve->GetExtremities(first, last);
    KORMathPoint firstPlace, lastPlace;
    curve->GetExtremities(firstPlace, lastPlace);
    const bool closed = IsIdenticalPoint(first, firstPlace, last, lastPlace, -1) != 0;
    long startIndex = 0, endIndex = 0;
    if (!MatchEarlierEnd(i, first, firstPlace, startIndex))
      startIndex = next++;
    if (closed)
      endIndex = startIndex;
    else if (!MatchEarlierEnd(i, last, lastPlace, endIndex))
      endIndex = next++;
    curve->SetIndexes(startIndex, endIndex);
  }
}

// Confused faces

namespace
{
// The arcs of a chain of result curves on one operand, as the loop operators take them: each curve's
// p-curve (made for internal use) over its limits, run backwards where the curve's orientation is -1.
struct FaceLoopArcs
{
  FaceLoopArcs(KORSurface* iOperand, long iCount, KORSurSurResultCurve* const* iCurves, const short* iOrientations)
    : pcurves(iCount), starts(iCount), ends(iCount)
  {
    KORCrvLimits limits;
    for (long k = 0; k < iCount; ++k)
    {
      KORPCurve* pcurve = iCurves[k]->GetPCurve(iOperand, 0);
      pcurves[k] = pcurve;
      pcurve->GetLimits(limits);
      limits.GetLow(iOrientations[k] < 0 ? ends[k] : starts[k]);
      limits.GetHigh(iOrientations[k] < 0 ? starts[k] : ends[k]);
    }
  }

  std::vector<const KORPCurve*> pcurves;
  std::vector<KORCrvParam> starts, ends;
};

// Whether either surface degenerates (|Su x Sv|^2 below 0.001) at the start of the curve.
bool IsFaceDegenerateAtStart(const KORSurSurResultCurve& iCurve, KORSurface* const iSurfaces[2])
{
  KORSurParam first[2], last[2];
  iCurve.GetExtremities(first, last);
  for (long s = 0; s < 2; ++s)
  {
    KORMathVector du, dv;
    iSurfaces[s]->EvalFirstDeriv(first[s], du, dv);
    if ((du ^ dv).SquareNorm() < 0.001)
      return true;
  }
  return false;
}

bool IsOnFaceBoundary(const KORSurSurResultLoop& iLoop, const double* iPoint)
{
  for (long k = 0; k < iLoop.GetNumberOfCurves(); ++k)
    if (iLoop.GetCurve(k)->IsContaining(iPoint))
      return true;
  return false;
}
} // namespace

const KOROperatorMaker& KORIntersectionSurSurGen::GetOperatorMaker() const
{
  return _operatorMaker ? *_operatorMaker : KOROperatorMaker::Standard();
}

void KORIntersectionSurSurGen::ComputeConfusedFaces()
{
  const long count = _curves.GetCount();
  if (count == 0)
    return;
  std::vector<long> endIndexes(2 * count);
  for (long k = 0; k < count; ++k)
    _curves.Get(k)->GetStartingPointsIndex(endIndexes[2 * k], endIndexes[2 * k + 1]);
  std::vector<std::vector<long>> loops;
  KORChainCurveEnds(endIndexes, loops);
  std::vector<KORSurSurResultCurve*> chain;
  for (const std::vector<long>& loop : loops)
  {
    chain.clear();
    for (long k : loop)
      chain.push_back(_curves.Get(k));
    ComputeConfusedFace(chain.data(), static_cast<long>(chain.size()));
  }
  if (count == 1 && _loops.GetCount() == 1 && IsFaceDegenerateAtStart(*_curves.Get(0), _surfaces))
  {
    // A face collapsed onto its boundary: nothing is left of it.
    KORSurSurResultCurve* curve = _curves.Get(0);
    if (curve->GetCurveFlag() != 2)
      curve->SetCurveFlag(1);
    RemoveRedundantCurves();
    _loops.Clear();
    return;
  }
  RemoveRedundantCurves();
  CleanCurveInSurface();
  CleanPointInSurface();
  CleanSurfaceInSurface();
  SwitchSharedBorderSignaturesOff();
}

void KORIntersectionSurSurGen::SwitchSharedBorderSignaturesOff()
{
  const long count = _curves.GetCount();
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultCurve* curve = _curves.Get(i);
    if (curve->GetCurveType() != 0)
      continue;
    long start, end;
    curve->GetStartingPointsIndex(start, end);
    for (long j = i + 1; j < count; ++j)
    {
      long otherStart, otherEnd;
      _curves.Get(j)->GetStartingPointsIndex(otherStart, otherEnd);
      if (otherStart == start || otherStart == end || otherEnd == start || otherEnd == end)
      {
        curve->SetSignatureOff();
        break;
      }
    }
  }
}

bool KORIntersectionSurSurGen::ComputeConfusedFace(KORSurSurResultCurve** iChain, long iCount)
{
  std::vector<long> starts(iCount), ends(iCount);
  std::vector<short> orientations(iCount);
  for (long k = 0; k < iCount; ++k)
    iChain[k]->GetStartingPointsIndex(starts[k], ends[k]);
  KORChainOrientations(iCount, starts.data(), ends.data(), orientations.data());

  // The barycentre of the oriented starts and of the first curve's middle point.
  double centre[4] = {0.0, 0.0, 0.0, 0.0};
  for (long k = 0; k < iCount; ++k)
  {
    double first[4], last[4];
    iChain[k]->GetExtremities(first, last);
    const double* start = orientations[k] > 0 ? first : last;
    for (int c = 0; c < 4; ++c)
      centre[c] += start[c];
  }
  long samples = iCount;
  const KORMathSetOfPointsND* points = iChain[0]->GetDefinitionPoints();
  if (points && points->GetNumberOfPoints() > 0)
  {
    const double* middle = points->GetPoint(points->GetNumberOfPoints() / 2);
    for (int c = 0; c < 4; ++c)
      centre[c] += middle[c];
    ++samples;
  }
  for (double& value : centre)
    value /= double(samples);

  long positions[2];
  KORMathPoint places[2];
  for (long s = 0; s < 2; ++s)
  {
    KORSurParam param;
    _surfaces[s]->CreateParam(centre[2 * s], centre[2 * s + 1], param);
    _surfaces[s]->EvalPoint(param, places[s]);
    const FaceLoopArcs arcs(_surfaces[s], iCount, iChain, orientations.data());
    positions[s] = GetOperatorMaker().PositionInLoop(GetFactory(), param, iCount, arcs.pcurves.data(),
                                                     arcs.starts.data(), arcs.ends.data(), _resolution);
  }
  if (!IsConfusedInside(positions, places))
    return false;

  for (long k = 0; k < iCount; ++k)
    iChain[k]->SetCurveFlag(2);
  auto loop = std::make_unique<KORSurSurResultLoop>(GetFactory(), _surfaces[0], _surfaces[1], iChain, iCount);
  for (long s = 0; s < 2; ++s)
  {
    const FaceLoopArcs arcs(_surfaces[s], iCount, iChain, orientations.data());
    const long turn = GetOperatorMaker().OrientationOfLoop(GetFactory(), iCount, arcs.pcurves.data(),
                                                           arcs.starts.data(), arcs.ends.data());
    loop->SetLoopOrientation(_surfaces[s], turn == 1 ? 1 : -1);
    for (long k = 0; k < iCount; ++k)
      loop->SetPCurveOrientation(_surfaces[s], k, orientations[k]);
  }
  StoreSurfaceSolution(loop.release());
  return true;
}

bool KORIntersectionSurSurGen::IsConfusedInside(const long iPositions[2], const KORMathPoint iPlaces[2])
{
  if (iPositions[0] == 1 && iPositions[1] == 1 && iPlaces[0].SquareDistanceTo(iPlaces[1]) <= _squareResolution)
    return true;
  // Without a point inside the chain on either surface nothing shows that the surfaces coincide there.
  if (iPositions[0] != 1 && iPositions[1] != 1)
    return false;
  for (long s = 0; s < 2; ++s)
    if (iPositions[s] == 1 && !IsOnOperand(1 - s, iPlaces[s]))
      return false;
  return true;
}

bool KORIntersectionSurSurGen::IsOnOperand(long iIndex, const KORMathPoint& iPlace)
{
  double tolerance = _resolution;
  KORInclusionPtSurImp inclusion(GetFactory(), iPlace, _surfaces[iIndex], tolerance);
  inclusion.SetSearchOnBoundary(1);
  inclusion.SetFastInclusion(1);
  inclusion.SetLimits(_domains[iIndex]);
  inclusion.Run();
  inclusion.BeginningPoint();
  return inclusion.NextPoint();
}

long KORIntersectionSurSurGen::IsPointInLoop(const KORSurParam iParams[2], KORSurSurResultLoop* iLoop)
{
  const long count = iLoop->GetNumberOfCurves();
  std::vector<KORSurSurResultCurve*> curves(count);
  std::vector<short> orientations(count);
  for (long s = 0; s < 2; ++s)
  {
    for (long k = 0; k < count; ++k)
    {
      curves[k] = iLoop->GetCurve(k);
      short both[2];
      iLoop->GetOrientation(k, both);
      orientations[k] = both[s];
    }
    const FaceLoopArcs arcs(_surfaces[s], count, curves.data(), orientations.data());
    if (GetOperatorMaker().PositionInLoop(GetFactory(), iParams[s], count, arcs.pcurves.data(), arcs.starts.data(),
                                          arcs.ends.data(), _resolution) != 1)
      return 0;
  }
  return 1;
}

void KORIntersectionSurSurGen::CleanCurveInSurface()
{
  if (_curves.GetCount() == 0 || _loops.GetCount() == 0)
    return;
  bool any = false;
  for (long i = 0; i < _curves.GetCount(); ++i)
  {
    KORSurSurResultCurve* curve = _curves.Get(i);
    double first[4], last[4];
    curve->GetExtremities(first, last);
    for (long f = 0; f < _loops.GetCount(); ++f)
      if (IsOnFaceBoundary(*_loops.Get(f), first) && IsOnFaceBoundary(*_loops.Get(f), last))
      {
        curve->SetCurveFlag(1);
        any = true;
        break;
      }
  }
  if (any)
    RemoveRedundantCurves();
}

void KORIntersectionSurSurGen::CleanPointInSurface()
{
  if (_points.GetCount() == 0 || _loops.GetCount() == 0)
    return;
  for (long i = 0; i < _points.GetCount(); ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    double x[4];
    point->GetPoint(x);
    for (long f = 0; f < _loops.GetCount(); ++f)
      if (IsOnFaceBoundary(*_loops.Get(f), x))
      {
        point->SetTreatedType(1);
        break;
      }
  }
  DestroyTreatedPoints();
}

void KORIntersectionSurSurGen::CleanSurfaceInSurface()
{
  const long count = _loops.GetCount();
  if (count < 2)
    return;
  std::vector<bool> inside(count, false);
  for (long f = 0; f < count; ++f)
    for (long g = 0; g < count; ++g)
    {
      if (f == g)
        continue;
      KORSurSurResultLoop* face = _loops.Get(g);
      KORSurParam params[2];
      face->GetCurve(face->GetNumberOfCurves() / 2)->EvalPoint(0.5, params);
      if (IsPointInLoop(params, _loops.Get(f)))
        inside[g] = true;
    }
  long index = 0;
  using Loops = KORSurSurResultList<KORSurSurResultLoop>;
  _loops.Retain([&](const KORSurSurResultLoop*) { return inside[index++] ? Loops::kDestroy : Loops::kKeep; });
}
