// Cleaning of the solutions, indexes and confused faces.
#include "KORIntersectionSurSurGen.h"

#include "Frame/KOROperatorMaker.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultLoop.h"
#include "KORSurSurResultPoint.h"
#include "QuadricPairs/KOREllipseArcs.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurCleaningSteps.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// Whether two marched curves whose ends lie on each other are one arc of one ellipse of the crossing cylinders
// iArcs (null: not known), so that each holds the other's middle: their interpolations are not built for that test.
// Building them repairs degenerate ends first, so curves with such ends take the test.
bool IsSameEllipseArc(const KORCrossingCylinderPair* iArcs, KORSurSurResultCurve& iFirst, KORSurSurResultCurve& iSecond)
{
  return iArcs && iFirst.GetCurveType() == 1 && iSecond.GetCurveType() == 1 &&
         KORIsSameEllipseArc(*iArcs, *iFirst.GetDefinitionPoints(), *iSecond.GetDefinitionPoints()) &&
         !iFirst.HasDegenerateEnd() && !iSecond.HasDegenerateEnd();
}

// One pair of curves i < j of the curve cleaning: the later of two equal curves goes, a curve lying
// inside the other goes, and a marched curve running onto another is cut where it meets its end
// (iCutSystem null: no cut). iArcs: the ellipses that tell two placed curves equal without interpolating them.
void CleanCurvePair(KORSurSurResultCurve& ioFirst, KORSurSurResultCurve& ioSecond,
                    const KORMathImplicitSystem* iCutSystem, const KORCrossingCylinderPair* iArcs)
{
  const CleaningSamples i = CleaningSamplesOf(ioFirst), j = CleaningSamplesOf(ioSecond);
  if (i.count == 0 || j.count == 0)
    return;
  const bool a = CleaningContains(ioSecond, i.first), b = CleaningContains(ioSecond, i.last);
  const bool c = CleaningContains(ioFirst, j.first), d = CleaningContains(ioFirst, j.last);
  if (a && b && c && d)
  {
    if (IsSameEllipseArc(iArcs, ioFirst, ioSecond) ||
        (CleaningContains(ioSecond, i.middle) && CleaningContains(ioFirst, j.middle)))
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
// Whether iSecond, shifted by iShift, runs along iFirst: its first, middle and last points shifted lie on
// iFirst, and iFirst's shifted back lie on iSecond.
bool RunsAlongShifted(KORSurSurResultCurve& iFirst, KORSurSurResultCurve& iSecond, const double iShift[4])
{
  const CleaningSamples samples[2] = {CleaningSamplesOf(iFirst), CleaningSamplesOf(iSecond)};
  KORSurSurResultCurve* onto[2] = {&iSecond, &iFirst};
  for (int c = 0; c < 2; ++c)
  {
    if (samples[c].count == 0)
      return false;
    const double sense = c == 0 ? -1.0 : 1.0;
    for (const double* point : {samples[c].first, samples[c].middle, samples[c].last})
    {
      double shifted[4];
      for (int k = 0; k < 4; ++k)
        shifted[k] = point[k] + sense * iShift[k];
      if (!CleaningContains(*onto[c], shifted))
        return false;
    }
  }
  return true;
}

using SeamShift = std::array<double, 4>;

// The shifts by whole periods (iPeriods: u1, v1, u2, v2, 0 where the domain spans no period) that move a
// point across seams: on operand iOperand's parameters alone, or on both operands' for -1. Held in place: the
// cleaning asks for them at every pair of curves.
class SeamShifts
{
public:
  SeamShifts(const double iPeriods[4], long iOperand)
  {
    _shifts[0] = {0.0, 0.0, 0.0, 0.0};
    for (int c = 0; c < 4; ++c)
    {
      if (iPeriods[c] == 0.0 || (iOperand >= 0 && c / 2 != iOperand))
        continue;
      const std::size_t count = _count;
      for (std::size_t k = 0; k < count; ++k)
        for (const double sense : {-1.0, 1.0})
        {
          SeamShift& shift = _shifts[_count++];
          shift = _shifts[k];
          shift[c] = sense * iPeriods[c];
        }
    }
  }
  // The null shift first in the list is left out.
  const SeamShift* begin() const { return _shifts.data() + 1; }
  const SeamShift* end() const { return _shifts.data() + _count; }

private:
  // Each period taken -1, 0 or 1 times.
  std::array<SeamShift, 81> _shifts;
  std::size_t _count = 1;
};

// Whether iSecond is iFirst seen across the seam of one operand, alone: oShift gets the shift.
bool IsSeamTwin(KORSurSurResultCurve& iFirst, KORSurSurResultCurve& iSecond, const double iPeriods[4],
                SeamShift& oShift)
{
  for (long s = 0; s < 2; ++s)
    for (const SeamShift& shift : SeamShifts(iPeriods, s))
      if (RunsAlongShifted(iFirst, iSecond, shift.data()))
      {
        oShift = shift;
        return true;
      }
  return false;
}

// Whether the curve holds the point or its image across the seams of either operand or both.
bool ContainsAcrossSeams(KORSurSurResultCurve& iCurve, const double* iPoint, const double iPeriods[4])
{
  if (CleaningContains(iCurve, iPoint))
    return true;
  for (const SeamShift& shift : SeamShifts(iPeriods, -1))
  {
    double shifted[4];
    for (int k = 0; k < 4; ++k)
      shifted[k] = iPoint[k] + shift[k];
    if (CleaningContains(iCurve, shifted))
      return true;
  }
  return false;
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
  const KORCrossingCylinderPair* arcs =
    count > 1 && _closedFormCleaning && CrossingCylindersProven() ? &_crossing : nullptr;
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultCurve* first = _curves.Get(i);
    for (long j = i + 1; j < count && first->GetCurveFlag() == 0; ++j)
    {
      KORSurSurResultCurve* second = _curves.Get(j);
      if (second->GetCurveFlag() == 0)
        CleanCurvePair(*first, *second, cutSystem, arcs);
    }
  }
  CleanSeamTwins();
  RemoveRedundantCurves();
}

void KORIntersectionSurSurGen::SeamPeriods(double oPeriods[4]) const
{
  for (long s = 0; s < 2; ++s)
  {
    const KORSurface* surface = _representations[s];
    KORSurLimits maxLimits;
    surface->GetMaxLimits(maxLimits);
    const KORSurSurDomainValues whole(maxLimits);
    const KORSurSurDomainValues domain(_domains[s]);
    const double periods[2] = {surface->IsClosedU() ? whole.uMax - whole.uMin : 0.0,
                               surface->IsClosedV() ? whole.vMax - whole.vMin : 0.0};
    const double spans[2] = {domain.uMax - domain.uMin, domain.vMax - domain.vMin};
    for (int k = 0; k < 2; ++k)
      oPeriods[2 * s + k] = periods[k] > 0.0 && spans[k] >= periods[k] * (1.0 - KORSqrtEpsilon) ? periods[k] : 0.0;
  }
}

void KORIntersectionSurSurGen::CleanSeamTwins()
{
  double periods[4];
  SeamPeriods(periods);
  if (periods[0] == 0.0 && periods[1] == 0.0 && periods[2] == 0.0 && periods[3] == 0.0)
    return;
  const long count = _curves.GetCount();
  for (long i = 0; i < count; ++i)
    for (long j = i + 1; j < count && _curves.Get(i)->GetCurveFlag() == 0; ++j)
    {
      KORSurSurResultCurve* first = _curves.Get(i);
      KORSurSurResultCurve* second = _curves.Get(j);
      SeamShift shift;
      if (second->GetCurveFlag() != 0 || !IsSeamTwin(*first, *second, periods, shift))
        continue;
      // Along the other operand's border, the twin whose side of the seam faces the same way in space
      // as that operand's domain is the one a confused face there takes.
      const CleaningSamples samples = CleaningSamplesOf(*first);
      const long seam = shift[0] != 0.0 || shift[1] != 0.0 ? 0 : 1;
      const KORMathVector along = InwardAcrossBorder(1 - seam, samples.middle);
      double middle[4];
      for (int k = 0; k < 4; ++k)
        middle[k] = samples.middle[k] + shift[k];
      const bool firstFaces = along * InwardAcrossBorder(seam, samples.middle) > 0.0;
      const bool secondFaces = along * InwardAcrossBorder(seam, middle) > 0.0;
      (secondFaces && !firstFaces ? first : second)->SetCurveFlag(1);
    }
}

KORMathVector KORIntersectionSurSurGen::InwardAcrossBorder(long iIndex, const double* iX) const
{
  const KORSurSurDomainValues domain(_domains[iIndex]);
  const double u = iX[2 * iIndex];
  const double v = iX[2 * iIndex + 1];
  const KORMathFunctionXY* const(&equation)[3] = _equations[iIndex];
  const KORMathVector partials[2] = {
    KORMathVector(equation[0]->EvalFirstDerivX(u, v), equation[1]->EvalFirstDerivX(u, v),
                  equation[2]->EvalFirstDerivX(u, v)),
    KORMathVector(equation[0]->EvalFirstDerivY(u, v), equation[1]->EvalFirstDerivY(u, v),
                  equation[2]->EvalFirstDerivY(u, v))};
  const double values[2] = {u, v};
  const double lows[2] = {domain.uMin, domain.vMin};
  const double highs[2] = {domain.uMax, domain.vMax};
  KORMathVector inward;
  for (int c = 0; c < 2; ++c)
  {
    // On a bound when within the resolution of it in space.
    const double speed = partials[c].Norm();
    if (std::fabs(values[c] - lows[c]) * speed <= _resolution)
      inward = inward + partials[c];
    else if (std::fabs(values[c] - highs[c]) * speed <= _resolution)
      inward = inward - partials[c];
  }
  return inward;
}

void KORIntersectionSurSurGen::CleanPointSolutions()
{
  double periods[4];
  SeamPeriods(periods);
  // One place of both surfaces seen from both sides of a seam (a contact on it) is one point: the
  // second moved by whole periods next to the first.
  const auto identical = [&](const StoredPlace& iAt, const StoredPlace& iOther) {
    if (IsIdenticalPoint(iAt.x, iAt.place, iOther.x, iOther.place, -1))
      return true;
    double moved[4];
    bool across = false;
    for (int k = 0; k < 4; ++k)
    {
      const double turns = periods[k] > 0.0 ? std::round((iAt.x[k] - iOther.x[k]) / periods[k]) : 0.0;
      moved[k] = iOther.x[k] + turns * periods[k];
      across = across || turns != 0.0;
    }
    return across && IsIdenticalPoint(iAt.x, iAt.place, moved, iOther.place, -1) != 0;
  };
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
      if (identical(at, otherAt))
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

// Whether a curve of the face holds the point, across the seams of the operands (iPeriods) too.
bool IsOnFaceBoundary(const KORSurSurResultLoop& iLoop, const double* iPoint, const double iPeriods[4])
{
  for (long k = 0; k < iLoop.GetNumberOfCurves(); ++k)
    if (ContainsAcrossSeams(*iLoop.GetCurve(k), iPoint, iPeriods))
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
  double periods[4];
  SeamPeriods(periods);
  bool any = false;
  for (long i = 0; i < _curves.GetCount(); ++i)
  {
    KORSurSurResultCurve* curve = _curves.Get(i);
    double first[4], last[4];
    curve->GetExtremities(first, last);
    for (long f = 0; f < _loops.GetCount(); ++f)
      if (IsOnFaceBoundary(*_loops.Get(f), first, periods) && IsOnFaceBoundary(*_loops.Get(f), last, periods))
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
  double periods[4];
  SeamPeriods(periods);
  for (long i = 0; i < _points.GetCount(); ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    StoredPlace at(*point);
    for (long f = 0; f < _loops.GetCount(); ++f)
      if (IsOnFaceBoundary(*_loops.Get(f), at.x, periods) || IsFaceCorner(*_loops.Get(f), at.x, at.place))
      {
        point->SetTreatedType(1);
        break;
      }
  }
  DestroyTreatedPoints();
}

bool KORIntersectionSurSurGen::IsFaceCorner(const KORSurSurResultLoop& iLoop, const double* iPoint,
                                            const KORMathPoint& iPlace)
{
  for (long k = 0; k < iLoop.GetNumberOfCurves(); ++k)
  {
    KORSurSurResultCurve& curve = *iLoop.GetCurve(k);
    double ends[2][4];
    curve.GetExtremities(ends[0], ends[1]);
    KORMathPoint places[2];
    curve.GetExtremities(places[0], places[1]);
    for (int e = 0; e < 2; ++e)
      if (IsIdenticalPoint(iPoint, iPlace, ends[e], places[e], -1))
        return true;
  }
  return false;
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
