#include "KORFrFCompositeCurveMk2.h"

#include "KORCurvePointAt.h"
#include "KORCloneManager.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORLocalAnalysis1D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Below this angle (radians) two tangents at a joint count as one.
constexpr double kJointAngle = 1.9245e-7;

bool IsPCurve(const KORCurve* iCurve) { return dynamic_cast<const KORPCurve*>(iCurve) != nullptr; }
} // namespace

// ---------------------------------------------------------------------------------------------- chaining

unsigned char KORFrFCompositeCurveMk2::ComputeCrvOrientation(double iTolerance)
{
  const long n = GetNumberOfCurves();
  if (n <= 1)
    return 1;
  std::vector<KORMathPoint> start(n), end(n);
  for (long i = 0; i < n; ++i)
  {
    start[i] = GetOneStartPoint(i);
    end[i] = GetOneEndPoint(i);
  }
  const auto near = [iTolerance](const KORMathPoint& iA, const KORMathPoint& iB) {
    return iA.DistanceTo(iB) < iTolerance;
  };
  std::vector<long> work(n, 1);
  if (near(end[0], start[1]))
    work[0] = work[1] = 1;
  else if (near(start[0], start[1]))
    work[0] = -1, work[1] = 1;
  else if (near(end[0], end[1]))
    work[0] = 1, work[1] = -1;
  else if (near(start[0], end[1]))
    work[0] = work[1] = -1;
  else
    return 0;
  for (long i = 1; i + 1 < n; ++i)
  {
    const KORMathPoint& free = work[i] == 1 ? end[i] : start[i];
    if (near(free, start[i + 1]))
      work[i + 1] = 1;
    else if (near(free, end[i + 1]))
      work[i + 1] = -1;
    else
      return 0;
  }
  for (long i = 0; i < n; ++i)
    _links[i].orientation = _links[i].orientation ? _links[i].orientation * work[i] : work[i];
  if (_closure && GetOneEndPoint(n - 1).DistanceTo(GetOneStartPoint(0)) > iTolerance)
    return 0;
  return 1;
}

void KORFrFCompositeCurveMk2::ComputeSupportOrientation()
{
  const long n = GetNumberOfCurves();
  if (n == 0)
    return;
  _links[0].supportOrientation = 1;
  long last = _links[0].support ? 0 : -1;
  for (long i = 1; i < n; ++i)
  {
    if (_links[i].support && last >= 0)
    {
      _links[i].supportOrientation = _links[last].supportOrientation;
      KORMathDirection before, after;
      EvalNormalOnSupport(KORFrFCCvParam(last, GetOneCrvLimit(last, 1), 0.0), before);
      EvalNormalOnSupport(KORFrFCCvParam(i, GetOneCrvLimit(i, 0), 0.0), after);
      if (before * after < 0.0)
        _links[i].supportOrientation = -_links[i].supportOrientation;
      last = i;
      continue;
    }
    _links[i].supportOrientation = 1;
    if (IsPCurve(_links[i].curve))
      last = i;
  }
}

unsigned char KORFrFCompositeCurveMk2::ReplaceCurve(KORCurve* iCurve, long iIndex, long iOrientation,
                                                    KORCrvLimits* iLimits, long iSupportOrientation)
{
  const long n = GetNumberOfCurves();
  if (!iCurve || iIndex < 0 || iIndex >= n)
    return 0;
  Link& link = _links[iIndex];
  iCurve->AddRef();
  Release(link);
  link.curve = iCurve;
  link.removable = true;
  Hold(link);
  iCurve->Release();
  RebuildCurveList();
  if (iLimits)
    link.limits = *iLimits;
  else
    iCurve->GetLimits(link.limits);
  link.orientation = iOrientation;
  if (!iOrientation)
  {
    link.orientation = 1;
    if (n > 1)
    {
      const KORMathPoint start = KORPointAt(iCurve, OwnLimit(iIndex, 0));
      const KORMathPoint end = KORPointAt(iCurve, OwnLimit(iIndex, 1));
      const bool first = iIndex == 0;
      const KORMathPoint neighbour = first ? GetOneStartPoint(1) : GetOneEndPoint(iIndex - 1);
      const KORMathPoint& forward = first ? end : start;
      const KORMathPoint& backward = first ? start : end;
      link.orientation = forward.DistanceTo(neighbour) < KOREpsg ? 1 : backward.DistanceTo(neighbour) < KOREpsg ? -1 : 0;
    }
  }
  if (iSupportOrientation)
    link.supportOrientation = iSupportOrientation;
  else
    ComputeSupportOrientation();
  return 1;
}

double KORFrFCompositeCurveMk2::CheckCCv() const
{
  const long n = GetNumberOfCurves();
  double largest = 0.0;
  for (long i = _closure == 1 ? 0 : 1; i < n; ++i)
  {
    const long previous = i == 0 ? n - 1 : i - 1;
    const long o = _links[i].orientation;
    const long op = _links[previous].orientation;
    // An undetermined orientation reads as +1.
    const KORMathPoint first = KORPointAt(_links[i].curve, OwnLimit(i, o < 0 ? 1 : 0));
    const KORMathPoint last = KORPointAt(_links[previous].curve, OwnLimit(previous, op < 0 ? 0 : 1));
    largest = std::max(largest, first.DistanceTo(last));
  }
  return largest;
}

// ---------------------------------------------------------------------------------------------- continuity

double KORFrFCompositeCurveMk2::AngleAtJoint(const KORMathVector& iD, const KORMathVector& iF) const
{
  if (iD.Norm() <= KOREpsg || iF.Norm() <= KOREpsg)
    return std::numbers::pi;
  const double cosine = std::clamp((iD * iF) / (iD.Norm() * iF.Norm()), -1.0, 1.0);
  const double sine = (iD ^ iF).Norm() / (iD.Norm() * iF.Norm());
  return std::atan2(sine, cosine);
}

long KORFrFCompositeCurveMk2::ContinuityOrder(long iCurve, long iNext) const
{
  KORLocalAnalysis1D before(_links[iCurve].curve, const_cast<KORFrFCompositeCurveMk2*>(this)->GetOneCrvLimit(iCurve, 1));
  KORLocalAnalysis1D after(_links[iNext].curve, const_cast<KORFrFCompositeCurveMk2*>(this)->GetOneCrvLimit(iNext, 0));
  const double k1 = before.GetCurvature();
  const double k2 = after.GetCurvature();
  const bool curved1 = std::fabs(k1) > KOREpsg;
  const bool curved2 = std::fabs(k2) > KOREpsg;
  if (curved1 != curved2 || std::fabs(k1 - k2) >= KOREpsg)
    return 1;
  if (!curved1)
    return 2;
  const KORMathVector n1 = before.GetMainNormal();
  const KORMathVector n2 = after.GetMainNormal();
  return AngleAtJoint(n1, n2) < kJointAngle ? 2 : 1;
}

void KORFrFCompositeCurveMk2::GetContinuityCvCv(double iTolerance, long* oContinuity, long iMode, double* oGaps,
                                                double* oAngles) const
{
  auto* self = const_cast<KORFrFCompositeCurveMk2*>(this);
  const long n = GetNumberOfCurves();
  std::fill(oContinuity, oContinuity + n, -1L);
  if (iMode != 0 && oGaps)
    std::fill(oGaps, oGaps + n, 0.0);
  if (iMode == 2 && oAngles)
    std::fill(oAngles, oAngles + n, 0.0);
  const long joints = _closure ? n : n - 1;
  for (long i = 0; i < joints; ++i)
  {
    const long next = i + 1 == n ? 0 : i + 1;
    const double gap = self->GetOneEndPoint(i).DistanceTo(self->GetOneStartPoint(next));
    if (iMode != 0 && oGaps)
      oGaps[i] = gap;
    if (gap >= iTolerance)
      continue;
    oContinuity[i] = 0;
    const double angle = AngleAtJoint(self->GetOneEndFirstDerivative(i), self->GetOneStartFirstDerivative(next));
    if (iMode == 2 && oAngles)
      oAngles[i] = angle;
    if (angle < kJointAngle)
      oContinuity[i] = ContinuityOrder(i, next);
  }
}

void KORFrFCompositeCurveMk2::GetContinuitySurSur(double iTolerance, long* oContinuity) const
{
  auto* self = const_cast<KORFrFCompositeCurveMk2*>(this);
  const long n = GetNumberOfCurves();
  for (long i = 0; i < n; ++i)
  {
    const long next = i + 1 == n ? 0 : i + 1;
    const KORFrFCCvParam end(i, self->GetOneCrvLimit(i, 1), 0.0);
    const KORFrFCCvParam start(next, self->GetOneCrvLimit(next, 0), 0.0);
    oContinuity[i] = -1;
    KORMathPoint p, q;
    EvalPoint(end, &p);
    EvalPoint(start, &q);
    if (p.DistanceTo(q) < iTolerance)
      oContinuity[i] = 0;
    KORMathDirection before, after;
    EvalNormalOnSupport(end, before);
    EvalNormalOnSupport(start, after);
    if (AngleAtJoint(before, after) < kJointAngle)
      oContinuity[i] = 1;
  }
}

// ---------------------------------------------------------------------------------------------- copies

KORFrFCompositeCurve* KORFrFCompositeCurveMk2::DeepClone(KORCloneManager& ioManager, int iMode,
                                                         KORListPtrKORCurve* oClones)
{
  const long n = GetNumberOfCurves();
  const bool privateManagers = (iMode / 10) % 10 == 1;
  const bool repeatsOnly = iMode % 10 == 1;
  std::vector<KORCurve*> curves(n, nullptr);
  std::vector<bool> cloned(n, false);
  KORGeoFactory* factory = privateManagers ? (n ? _links[0].curve->GetContainer() : nullptr) : ioManager.GetFactory();
  bool added = false;
  for (long i = 0; i < n; ++i)
  {
    KORCurve* curve = _links[i].curve;
    curves[i] = curve;
    const bool repeated = std::any_of(_links.begin(), _links.begin() + i, [curve](const Link& iLink) {
      return iLink.curve == curve;
    });
    if (repeatsOnly && !repeated)
      continue;
    cloned[i] = true;
    if (!privateManagers)
    {
      ioManager.Add(curve, nullptr);
      added = true;
      continue;
    }
    KORCloneManager manager(factory, KORCloneManager::KORCloneShareInvariant);
    manager.Add(curve, nullptr);
    manager.Run();
    curves[i] = dynamic_cast<KORCurve*>(manager.ReadImage(curve));
    if (oClones)
      oClones->Append(curves[i]);
  }
  if (added)
  {
    ioManager.Run();
    for (long i = 0; i < n; ++i)
    {
      if (cloned[i])
        curves[i] = dynamic_cast<KORCurve*>(ioManager.ReadImage(_links[i].curve));
    }
  }
  std::vector<KORCrvLimits> limits(n);
  std::vector<long> orientations(n), supports(n);
  for (long i = 0; i < n; ++i)
  {
    limits[i] = _links[i].limits;
    orientations[i] = _links[i].orientation;
    supports[i] = _links[i].supportOrientation;
  }
  auto* copy = new KORFrFCompositeCurveMk2(n, curves.data(), limits.data(), orientations.data(), supports.data());
  copy->SetClosure(_closure);
  copy->SetFactory(factory);
  copy->RemoveGeometry(1);
  // A curve the copy shares with this chain stays in the factory when the copy goes.
  for (long i = 0; i < n; ++i)
    copy->_links[i].removable = cloned[i];
  return copy;
}
