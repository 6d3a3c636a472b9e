#include "KORIntersectionSurSurWithInits.h"

#include "IntersectionsFromInits/KORInitialPointRules.h"
#include "KORMathDirection.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurSurResultPoint.h"

#include <algorithm>
#include <cmath>

namespace
{
bool IsNullTangent(const double* iTangent)
{
  return iTangent[0] == 0. && iTangent[1] == 0. && iTangent[2] == 0. && iTangent[3] == 0.;
}

void Negate(const double* iTangent, double* oTangent)
{
  for (int j = 0; j < 4; ++j)
    oTangent[j] = -iTangent[j];
}
} // namespace

KORIntersectionSign KORIntersectionSurSurWithInits::SignOf(long iIndex) const
{
  return _hasSigns ? _signs[static_cast<size_t>(iIndex)] : 0;
}

void KORIntersectionSurSurWithInits::StoreNumberedPoint(const double* iPoint, long iType, long iNumber)
{
  StorePointSolution(iPoint, iType);
  _points.Get(_points.GetCount() - 1)->SetEntropy(static_cast<double>(iNumber));
}

void KORIntersectionSurSurWithInits::ComputeTangents()
{
  ReadGlobalEquations();
  ComputeImplicitSystem();
  ComputeDomain();
  const long count = _points.GetCount();
  _pointCountAtTangents = count;
  for (long i = 0; i < count; ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    double x[4];
    point->GetPoint(x);
    point->SetEntropy(static_cast<double>(i));
    // Never marched from: no tangent to find.
    if (point->GetPointType() == KORInitPointType::NotMarched)
      continue;
    // A null tangent is none: the point's own is found below.
    if (_hasTangents && !IsNullTangent(_tangents.data() + 4 * i))
    {
      double tangent[4];
      std::copy_n(_tangents.data() + 4 * i, 4, tangent);
      const KORIntersectionSign sign = SignOf(i);
      // A signed point orients the caller's tangent by its sign rather than going without one.
      if (sign == 0 || sign == 5)
        ReverseTangent(point, x, tangent);
      else
        OrientTangent(point, i, x, tangent, false);
      continue;
    }
    long found = 0;
    double tangents[8];
    const long pointsBefore = _points.GetCount();
    ComputeMarchingTangent(x, found, tangents);
    if (found == 0)
    {
      point->SetTreatedType(KORInitTreated::Rejected);
      // Points made beside the point carry its marching under its number.
      for (long k = pointsBefore; k < _points.GetCount(); ++k)
      {
        KORSurSurResultPoint* added = _points.Get(k);
        added->SetEntropy(static_cast<double>(i));
        added->SetPointType(KORInitPointType::NoTangent);
        double y[4];
        added->GetPoint(y);
        AppendInitialPoint(y);
      }
      continue;
    }
    if (found == 1)
    {
      OrientTangent(point, i, x, tangents, false);
      continue;
    }
    // Two branches cross: a second point carries the second one.
    StoreNumberedPoint(x, KORInitPointType::Crossing, i);
    KORSurSurResultPoint* second = _points.Get(_points.GetCount() - 1);
    if (point->GetPointType() == KORInitPointType::Deformation)
      ++_deformationCount;
    else
      point->SetPointType(KORInitPointType::Crossing);
    second->SetPointType(point->GetPointType());
    OrientTangent(point, i, x, tangents, true);
    OrientTangent(second, i, x, tangents + 4, true);
  }
}

void KORIntersectionSurSurWithInits::OrientTangent(KORSurSurResultPoint* iPoint, long iIndex, const double* iPoint4,
                                                   double* ioTangent, bool iSecondBranch)
{
  if (!_hasSigns || SignOf(iIndex) == 5)
  {
    ReverseTangent(iPoint, iPoint4, ioTangent);
    return;
  }
  const long orientation = Orientation(iPoint4, iIndex, ioTangent);
  if (orientation == 0)
  {
    ReverseTangent(iPoint, iPoint4, ioTangent);
    return;
  }
  iPoint->SetTangent(ioTangent);
  if (orientation == 1)
    return;
  if (iSecondBranch)
  {
    // Each way of a crossing branch gets its own point.
    double opposite[4];
    Negate(ioTangent, opposite);
    StoreNumberedPoint(iPoint4, KORInitPointType::Crossing, iIndex);
    _points.Get(_points.GetCount() - 1)->SetTangent(opposite);
    return;
  }
  if (iPoint->GetPointType() == KORInitPointType::Deformation)
    --_deformationCount;
  iPoint->SetPointType(KORInitPointType::BothWays);
}

void KORIntersectionSurSurWithInits::ReverseTangent(KORSurSurResultPoint* iPoint, const double* iPoint4,
                                                    const double* iTangent)
{
  double low[4];
  double high[4];
  for (long j = 0; j < 4; ++j)
  {
    low[j] = _systemDomain->GetMin(j);
    high[j] = _systemDomain->GetMax(j);
  }
  double tangent[4];
  switch (KORChooseBorderTangent(low, high, iPoint4, iTangent, _resolution))
  {
  case KORBorderTangent::Reject:
    iPoint->SetTreatedType(KORInitTreated::Rejected);
    return;
  case KORBorderTangent::Keep:
    iPoint->SetTangent(iTangent);
    return;
  case KORBorderTangent::Reverse:
    Negate(iTangent, tangent);
    iPoint->SetTangent(tangent);
    return;
  case KORBorderTangent::BothWays:
    iPoint->SetTangent(iTangent);
    if (iPoint->GetPointType() == KORInitPointType::Deformation)
      --_deformationCount;
    iPoint->SetPointType(KORInitPointType::BothWays);
    return;
  }
}

long KORIntersectionSurSurWithInits::Orientation(const double* iPoint, long iIndex, double* ioTangent) const
{
  if (!_hasSigns)
    return 1;
  const KORIntersectionSign sign = SignOf(iIndex);
  if (KORIsBothWaysSign(sign))
    return 2;
  const KORSurSurPointFrame frame = KOREvalSurSurPointFrame(_representations, iPoint);
  const double w = (frame.Along(0, ioTangent) ^ frame.normal[0]) * frame.normal[1];
  constexpr double undecided = 0.0001;
  if (std::fabs(w) < undecided)
    return 0;
  if (w * KORSignOrientation(sign) < -undecided)
    Negate(ioTangent, ioTangent);
  return 1;
}

long KORIntersectionSurSurWithInits::IsDeformationNeeded(long iNumber)
{
  bool changed = false;
  for (long i = 0; i < _points.GetCount(); ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    if (point->GetPointType() == KORInitPointType::Deformation &&
        static_cast<long>(point->GetEntropy()) == iNumber)
    {
      point->SetPointType(KORInitPointType::Ordinary);
      --_deformationCount;
      changed = true;
    }
  }
  return changed ? 0 : 1;
}

void KORIntersectionSurSurWithInits::GetDeformPoints(double* oPoints) const
{
  for (long i = _points.GetCount() - 1; i >= 0; --i)
  {
    const KORSurSurResultPoint* point = _points.Get(i);
    if (point->GetPointType() != KORInitPointType::Deformation)
      continue;
    point->GetPoint(oPoints);
    oPoints += 4;
  }
}
