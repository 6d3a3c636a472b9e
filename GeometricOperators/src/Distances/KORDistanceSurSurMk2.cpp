#include "Distances/KORDistanceSurSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KORDistancePlaneSearch.h"
#include "Distances/KORDistanceSampling.h"
#include "Distances/KORDistanceStationarity.h"
#include "Distances/KORNegatedFunctionRN.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KOREquationDistanceSurPln.h"
#include "KOREquationDistanceSurSur.h"
#include "KORCreateIntersection.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSur.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPlane.h"
#include "KORSurface.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Grid of the per-patch search of a local minimum against a plane, per direction.
constexpr long kPatchSamples = 20;

struct KORMeetingRemoval
{
  void operator()(KORIntersectionSurSur* iOperator) const { Remove(iOperator); }
};

bool IsRepresentedByPlane(const KORSurface* iSurface)
{
  const KORSurface* rep = iSurface->GetGeometricRep();
  return (rep ? rep : iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane);
}
} // namespace

KORDistanceSurSurMk2::KORDistanceSurSurMk2(KORGeoFactory* iFactory, KORSurface* iFirst, KORSurface* iSecond,
                                           KORDistanceType iType)
  : KORDistanceSurSur(iFactory)
{
  const bool exchange = IsRepresentedByPlane(iFirst);
  SetFirst(exchange ? iSecond : iFirst);
  SetSecond(exchange ? iFirst : iSecond);
  _search.Set(iType);
}

KORDistanceSurSurMk2::KORDistanceSurSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathPlane& iPlane,
                                           KORDistanceType iType)
  : KORDistanceSurSur(iFactory)
  , _ownPlane(iFactory->CreatePlane(iPlane))
{
  SetFirst(iSurface);
  SetSecond(_ownPlane);
  _search.Set(iType);
}

KORDistanceSurSurMk2::~KORDistanceSurSurMk2()
{
  if (_ownPlane)
    GetFactory()->Remove(_ownPlane, KORITOVContainer::KORRemoveObjectOnly);
}

void KORDistanceSurSurMk2::SetFirst(KORSurface* iSurface)
{
  _first = iSurface;
  _firstRep = iSurface->GetGeometricRep() ? iSurface->GetGeometricRep() : iSurface;
  iSurface->GetLimits(_firstLimits);
}

void KORDistanceSurSurMk2::SetSecond(KORSurface* iSurface)
{
  _second = iSurface;
  _secondRep = iSurface->GetGeometricRep() ? iSurface->GetGeometricRep() : iSurface;
  iSurface->GetLimits(_secondLimits);
}

void KORDistanceSurSurMk2::SetDistanceType(KORDistanceType iType)
{
  _search.Set(iType);
  _solutions.ResetSmallest();
}

void KORDistanceSurSurMk2::SetSurfaceLimits(const KORSurface* iSurface, const KORSurLimits& iLimits)
{
  (iSurface == _first ? _firstLimits : _secondLimits) = iLimits;
  _solutions.ResetSmallest();
}

void KORDistanceSurSurMk2::SetSurface(KORSurface* iFirst, KORSurface* iSecond)
{
  if (iFirst)
    SetFirst(iFirst);
  if (iSecond)
    SetSecond(iSecond);
  _solutions.ResetSmallest();
}

void KORDistanceSurSurMk2::SetMaximumValue(double iDistance)
{
  _hasMaximum = true;
  _maximum = iDistance * iDistance;
}

double KORDistanceSurSurMk2::GetAbsoluteMinDistance() const { return std::sqrt(_solutions.Smallest()); }

double KORDistanceSurSurMk2::GetDistance() const
{
  return std::sqrt(_solutions.Current("GetDistance").sqrDistance);
}

KORPointOnSurface* KORDistanceSurSurMk2::GetPointOnSurface(const KORSurface* iSurface)
{
  const auto& solution = _solutions.Current("GetPointOnSurface");
  if (iSurface == _first)
    return GetFactory()->CreatePointOnSurface(solution.first, _first);
  if (iSurface == _second)
    return GetFactory()->CreatePointOnSurface(solution.second, _second);
  return nullptr;
}

KORCartesianPoint* KORDistanceSurSurMk2::GetCartesianPoint(const KORSurface* iSurface)
{
  const auto& solution = _solutions.Current("GetCartesianPoint");
  if (iSurface == _first)
    return GetFactory()->CreateCartesianPoint(KORSurfacePointAt(*_firstRep, solution.first));
  if (iSurface == _second)
    return GetFactory()->CreateCartesianPoint(KORSurfacePointAt(*_secondRep, solution.second));
  return nullptr;
}

void KORDistanceSurSurMk2::RaiseNoCurve(const char* iMethod) const
{
  KORGeoOpeThrowInputError(0x20005, "NextCurve", iMethod);
}

// A run records no curve solution: the curve getters always raise.
double KORDistanceSurSurMk2::GetCurveDistance() const
{
  RaiseNoCurve("GetCurveDistance");
  return 0.0;
}

KORPCurve* KORDistanceSurSurMk2::GetPCurve(const KORSurface*)
{
  RaiseNoCurve("GetPCurve");
  return nullptr;
}

int KORDistanceSurSurMk2::Run()
{
  _solutions.Clear();
  _curveIndex = -1;
  if (_secondRep->IsATypeOf(KORSurfaceTypeCode::Plane))
    RunOnPlane();
  else
    RunOnSurfaces();
  return 0;
}

void KORDistanceSurSurMk2::RunOnPlane()
{
  KORSurParam corner;
  _secondLimits.GetLow(corner);
  const KORDistancePlane plane(*_secondRep, corner);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long firstU = 0;
  long firstV = 0;
  long lastU = 0;
  long lastV = 0;
  _firstLimits.GetLocalExtremities(lowU, lowV, highU, highV, firstU, firstV, lastU, lastV);
  KORSurLimits patch;
  const auto patchLimits = [&](long iU, long iV) {
    _firstRep->GetInternalMaxLimits(iU, iV, patch);
    patch.SetToIntersection(patch, _firstLimits);
    return !patch.IsEmpty();
  };

  // The patch centres give a reference before any minimisation.
  double reference = _search.Reference(GetFactory()->GetModelSize());
  for (long i = firstU; i <= lastU; ++i)
    for (long j = firstV; j <= lastV; ++j)
      if (patchLimits(i, j))
      {
        const KORSurParam middle(0.5, 0.5, patch);
        const double height = plane.Height(KORSurfacePointAt(*_firstRep, middle));
        if (!_search.Reaches(reference, height * height))
          reference = height * height;
      }

  KORDistanceExtremumOptions options(_search, kPatchSamples);
  double limit = _hasMaximum ? _maximum : reference;
  const KOREquationUse<KORSurface> use(_firstRep);
  KOREquationDistanceSurPln function(plane.origin, plane.normal, nullptr, nullptr, nullptr);
  KORMathSetOfPointsND extrema(2);
  KORMathBox box;
  for (long i = firstU; i <= lastU; ++i)
    for (long j = firstV; j <= lastV; ++j)
    {
      if (_search.absolute)
      {
        _firstRep->GetInternalMaxBoundingBox(i, j, box);
        if (plane.CannotReach(_search, box, reference))
          continue;
      }
      if (!patchLimits(i, j))
        continue;
      double uLow = 0.0;
      double vLow = 0.0;
      double uHigh = 0.0;
      double vHigh = 0.0;
      long pu = 0;
      long pv = 0;
      patch.GetLocalExtremities(uLow, vLow, uHigh, vHigh, pu, pv, pu, pv);
      const KORMathFunctionXY* x = nullptr;
      const KORMathFunctionXY* y = nullptr;
      const KORMathFunctionXY* z = nullptr;
      _firstRep->GetEquation(i, j, x, y, z);
      function.SetSurface(x, y, z);
      const auto record = [&](double iU, double iV) {
        KORSurParam p1;
        _firstRep->CreateParam(iU, i, iV, j, p1);
        const KORMathPoint point = KORSurfacePointAt(*_firstRep, p1);
        const double height = plane.Height(point);
        const double sqrDistance = height * height;
        if (_search.absolute && !_search.Reaches(sqrDistance, reference))
          return;
        KORSurParam p2;
        _secondRep->GetParam(plane.Foot(point), p2);
        if (!_search.absolute)
          return _solutions.Append(p1, p2, sqrDistance);
        _solutions.Keep(_search, p1, p2, sqrDistance);
        reference = limit = sqrDistance;
      };
      const KORMathInterval2D domain(uLow, uHigh, vLow, vHigh);
      if (options.Extremize(function, domain, extrema, limit) == 2)
      {
        // A constant distance over the patch: its low corner stands for it.
        if (_search.Reaches(function.Eval(uLow, vLow), reference) || !_search.absolute)
          record(uLow, vLow);
        continue;
      }
      for (long k = 0; k < extrema.GetNumberOfPoints(); ++k)
        record(extrema.GetPoint(k)[0], extrema.GetPoint(k)[1]);
    }
}

// Where the surfaces meet the least distance is zero: the places the intersection finds start
// descents too (each point, and a point of each curve).
void KORDistanceSurSurMk2::AddMeetingStarts(std::vector<double>& ioStarts)
{
  KORMathBox firstBox;
  _firstRep->GetBox(_firstLimits, firstBox);
  KORMathBox secondBox;
  _secondRep->GetBox(_secondLimits, secondBox);
  if (!firstBox.IsIntersecting(secondBox, GetFactory()->GetResolution()))
    return;
  std::unique_ptr<KORIntersectionSurSur, KORMeetingRemoval> meeting(
    KOROperatorMaker::Standard().CreateIntersection(GetFactory(), _first, _second));
  meeting->SetLimits(&_firstLimits, &_secondLimits);
  meeting->Run();
  double x[4];
  meeting->BeginningPoint();
  while (meeting->NextPoint())
  {
    KORSurParam onFirst;
    KORSurParam onSecond;
    meeting->GetSurParam(onFirst, onSecond);
    onFirst.GetParams(x[0], x[1]);
    onSecond.GetParams(x[2], x[3]);
    ioStarts.insert(ioStarts.end(), x, x + 4);
  }
  meeting->BeginningCurve();
  while (meeting->NextCurve())
  {
    KORMathSetOfPointsNDTwoTangents points(4);
    meeting->GetDefinitionPoints(points);
    if (points.GetNumberOfPoints() > 0)
      ioStarts.insert(ioStarts.end(), points.GetPoint(0), points.GetPoint(0) + 4);
  }
}

void KORDistanceSurSurMk2::RunOnSurfaces()
{
  std::vector<double> starts;
  KORDistanceDescentStarts(_search, KORSampleSurface(*_firstRep, _firstLimits),
                           KORSampleSurface(*_secondRep, _secondLimits), starts);
  if (_search.absolute && _search.minimum)
    AddMeetingStarts(starts);
  const KORMathAttrString withInits(AttrMinimizeWithInits);
  const KORMathAttrList options(withInits);
  KORDistanceSearchBox box;
  box.AddSurface(*_firstRep, _firstLimits);
  box.AddSurface(*_secondRep, _secondLimits);
  const KORMathIntervalND domain = box.Domain();
  box.MoveStartsInside(starts);

  const KOREquationUse<KORSurface> firstUse(_firstRep);
  const KOREquationUse<KORSurface> secondUse(_secondRep);
  const KORMathFunctionXY* first[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionXY* second[3] = {nullptr, nullptr, nullptr};
  _firstRep->GetGlobalEquation(first[0], first[1], first[2]);
  _secondRep->GetGlobalEquation(second[0], second[1], second[2]);
  const KOREquationDistanceSurSur function(first[0], first[1], first[2], second[0], second[1], second[2]);
  const KORNegatedFunctionRN negated(function);
  const KORMathFunctionRN& searched = _search.minimum ? static_cast<const KORMathFunctionRN&>(function) : negated;

  _solutions.Reserve(static_cast<long>(starts.size() / 4));
  KORMathSetOfPointsND points(4, 1);
  for (std::size_t s = 0; s < starts.size(); s += 4)
  {
    points.Reset();
    points.AddPoint(starts.data() + s);
    searched.Minimize(domain, points, &options);
    for (long i = 0; i < points.GetNumberOfPoints(); ++i)
    {
      double x[4];
      points.GetPoint(i, x);
      box.Wrap(x);
      KORSurParam p1;
      _firstRep->CreateParam(x[0], x[1], p1);
      KORSurParam p2;
      _secondRep->CreateParam(x[2], x[3], p2);
      const KORMathPoint onFirst = KORSurfacePointAt(*_firstRep, p1);
      const KORMathVector gap = onFirst - KORSurfacePointAt(*_secondRep, p2);
      if (!KORDistanceGapIsZero(onFirst, gap) && (!KORDistanceExtremalOnSurface(*_firstRep, p1, _firstLimits, gap) ||
                                                  !KORDistanceExtremalOnSurface(*_secondRep, p2, _secondLimits, gap)))
        continue;
      if (_search.absolute)
        _solutions.Keep(_search, p1, p2, function.Eval(x));
      else
        _solutions.Append(p1, p2, function.Eval(x));
    }
  }
}
