#include "KORMatchCrvCrvMk2.h"

#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMatchEndGeometry.h"
#include "KORNurbsCurve.h"
#include "KORNurbsDegreeLimits.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"

#include <cmath>
#include <limits>
#include <new>

namespace
{
constexpr const char* kMatchCrvCrvName = "KORMatchCrvCrv";
} // namespace

KORMatchCrvCrvMk2::KORMatchCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve0, KORPoint* iPoint0,
                                     KORCurve* iCurve1, KORPoint* iPoint1)
  : _factory(iFactory), _curves{iCurve0, iCurve1}
{
  KORPoint* points[2] = {iPoint0, iPoint1};
  for (long i = 0; i < 2; ++i)
  {
    if (_curves[i])
      continue;
    if (const auto* onCurve = dynamic_cast<const KORPointOnCurve*>(points[i]))
      _curves[i] = onCurve->GetCurve();
  }
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCrvCrvName, "KORGeoFactory");
  if (!_curves[0])
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCrvCrvName, "KORCurve");
  if (!_curves[1] && !points[1])
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCrvCrvName, "KORPoint");
  LocateEnds(points);
  for (long i = 0; i < 2; ++i)
  {
    if (!Modifiable(i))
      continue;
    _forms[i] = std::make_unique<KORFrFNurbsMultiForm>(_nurbs[i], nullptr);
    _initialDegree[i] = _forms[i]->GetKnotVector()->GetDegree();
  }
  if (!Modifiable(0) && !Modifiable(1))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Modification");
  if (Modifiable(0))
  {
    _modified[0] = 1;
    _reference[0] = 1;
  }
  else
  {
    _modified[1] = 1;
    _reference[0] = 0;
  }
  ComputeAutomaticOrientations();
  Recompute();
}

KORMatchCrvCrvMk2::~KORMatchCrvCrvMk2() = default;

void KORMatchCrvCrvMk2::ReadReference(long iSide, const KORCrvParam& iParam)
{
  _params[iSide] = iParam;
  KORMatchEnd::Local local;
  if (!KORMatchEnd::Read(_curves[iSide], iParam, local))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Curve");
  _refs[iSide].point = local.point;
  _refs[iSide].derivative = local.derivative;
  _refs[iSide].curvature = local.curvature;
  _refs[iSide].normal = local.normal;
}

void KORMatchCrvCrvMk2::SetEnd(long iSide, bool iAtStart)
{
  _nurbs[iSide] = dynamic_cast<KORNurbsCurve*>(_curves[iSide]);
  _end[iSide] = _nurbs[iSide] ? (iAtStart ? 1 : 2) : (iAtStart ? -1 : -2);
  ReadReference(iSide, iAtStart ? _curves[iSide]->GetStartLimit() : _curves[iSide]->GetEndLimit());
}

void KORMatchCrvCrvMk2::LocateWithPoint(long iSide, KORPoint* iPoint, KORPoint* iOther)
{
  KORCurve* curve = _curves[iSide];
  const KORMathPoint start = KORPointAt(curve, curve->GetStartLimit());
  const KORMathPoint end = KORPointAt(curve, curve->GetEndLimit());
  if (!iPoint)
  {
    // The end nearer to the other side's point.
    const KORMathPoint other = iOther->GetMathPoint();
    SetEnd(iSide, start.DistanceTo(other) <= end.DistanceTo(other));
    return;
  }
  KORCrvParam param;
  const auto* onCurve = dynamic_cast<const KORPointOnCurve*>(iPoint);
  if (onCurve && onCurve->GetCurve() == curve)
    param = onCurve->GetParam();
  else
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(_factory, iPoint, curve, BASIC);
    param = distance->GetCrvParam();
    Remove(distance);
  }
  const KORMathPoint foot = KORPointAt(curve, param);
  const double resolution = _factory->GetResolution();
  if (start.DistanceTo(foot) <= resolution)
    SetEnd(iSide, true);
  else if (end.DistanceTo(foot) <= resolution)
    SetEnd(iSide, false);
  else
  {
    _end[iSide] = -3;
    ReadReference(iSide, param);
  }
}

void KORMatchCrvCrvMk2::LocateByEnds()
{
  KORMathPoint ends[2][2];
  for (long i = 0; i < 2; ++i)
  {
    ends[i][0] = KORPointAt(_curves[i], _curves[i]->GetStartLimit());
    ends[i][1] = KORPointAt(_curves[i], _curves[i]->GetEndLimit());
  }
  double best = std::numeric_limits<double>::max();
  long pick[2] = {0, 0};
  for (long a = 0; a < 2; ++a)
  {
    for (long b = 0; b < 2; ++b)
    {
      const double gap = ends[0][a].DistanceTo(ends[1][b]);
      if (gap < best)
      {
        best = gap;
        pick[0] = a;
        pick[1] = b;
      }
    }
  }
  SetEnd(0, pick[0] == 0);
  SetEnd(1, pick[1] == 0);
}

void KORMatchCrvCrvMk2::LocateEnds(KORPoint* const* iPoints)
{
  if (!iPoints[0] && !iPoints[1])
  {
    LocateByEnds();
    return;
  }
  for (long i = 0; i < 2; ++i)
  {
    if (!_curves[i])
    {
      // A bare point: the target of the other side.
      _end[i] = 0;
      _refs[i].point = iPoints[i]->GetMathPoint();
      if (!KORMatchEnd::Finite(_refs[i].point))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "Point");
      continue;
    }
    LocateWithPoint(i, iPoints[i], iPoints[1 - i]);
  }
}

void KORMatchCrvCrvMk2::ComputeAutomaticOrientations()
{
  for (long i = 0; i < 2; ++i)
  {
    const long other = _end[1 - i];
    if (other == 1 || other == -1)
      _autoOrientation[i] = -1;
    else if (other == 2 || other == -2)
      _autoOrientation[i] = 1;
    else if (other == -3 && Modifiable(i))
    {
      const KORMathVector leg = KORMatchEnd::FirstLeg(*_forms[i], AtStart(i));
      _autoOrientation[i] = leg * _refs[1 - i].derivative < 0.0 ? -1 : 1;
    }
    else
      _autoOrientation[i] = 1;
  }
}

void KORMatchCrvCrvMk2::Recompute()
{
  std::unique_ptr<KORFrFNurbsMultiForm> working[2];
  EndData ends[2];
  for (long i = 0; i < 2; ++i)
  {
    if (!Modifiable(i))
      continue;
    auto form = std::make_unique<KORFrFNurbsMultiForm>(*_forms[i]);
    const long degree = form->GetKnotVector()->GetDegree();
    if (!_modified[i] && _degree[i] > 0 && _degree[i] != degree)
      form->SetDegree(_degree[i], 0, 0);
    if (_modified[i])
    {
      if (_degree[i] > degree)
        form->IncreaseDegree(_degree[i] - degree);
      const long needed = _continuity + _opposite[i] + 2;
      while (form->GetNumberOfCPsByForm() < needed)
        form->IncreaseDegree(1);
    }
    const bool atStart = AtStart(i);
    for (long k = 0; k < 2; ++k)
      ends[i].legs[k] = KORMatchEnd::Pole(*form, atStart, k + 1).DistanceTo(KORMatchEnd::Pole(*form, atStart, k));
    KORMatchEnd::EndData(*form, atStart, ends[i].s1, ends[i].s2, ends[i].weights);
    ends[i].degree = form->GetKnotVector()->GetDegree();
    working[i] = std::move(form);
  }
  for (long i = 0; i < 2; ++i)
  {
    _working[i] = std::move(working[i]);
    _ends[i] = ends[i];
    _workingDegree[i] = ends[i].degree;
    _poleCount[i] = _working[i] ? _working[i]->GetNumberOfCPsByForm() : 0;
  }
}

void KORMatchCrvCrvMk2::SetConnectionContinuity(long iContinuity)
{
  if (_end[0] == 0 || _end[1] == 0 || iContinuity < 0 || iContinuity > 2 || iContinuity == _continuity)
    return;
  const long previous = _continuity;
  _continuity = iContinuity;
  try
  {
    Recompute();
  }
  catch (...)
  {
    _continuity = previous;
    throw;
  }
}

void KORMatchCrvCrvMk2::SetOppositeSideContinuity(long iSide, long iContinuity)
{
  if (!ValidSide(iSide) || !Modifiable(iSide) || iContinuity < 0 || iContinuity > 2)
    return;
  const long previous = _opposite[iSide];
  _opposite[iSide] = iContinuity;
  try
  {
    Recompute();
  }
  catch (...)
  {
    _opposite[iSide] = previous;
    throw;
  }
}

long KORMatchCrvCrvMk2::GetOppositeSideContinuity(long iSide) const
{
  return ValidSide(iSide) ? _opposite[iSide] : 0;
}

void KORMatchCrvCrvMk2::SetMatchModification(long iModification)
{
  long flags[2] = {0, 0};
  if (iModification == 0 && Modifiable(0))
    flags[0] = 1;
  else if (iModification == 1 && Modifiable(1))
    flags[1] = 1;
  else if (iModification == 2 && Modifiable(0) && Modifiable(1))
    flags[0] = flags[1] = 1;
  else
    return;
  if (flags[0] == _modified[0] && flags[1] == _modified[1])
    return;
  const long previous[2] = {_modified[0], _modified[1]};
  _modified[0] = flags[0];
  _modified[1] = flags[1];
  try
  {
    Recompute();
  }
  catch (...)
  {
    _modified[0] = previous[0];
    _modified[1] = previous[1];
    throw;
  }
}

long KORMatchCrvCrvMk2::GetMatchModification(long iSide) const
{
  return ValidSide(iSide) ? _modified[iSide] : 0;
}

void KORMatchCrvCrvMk2::SetMatchReference(long iOrder, long iReference)
{
  if (iOrder < 0 || iOrder > 2 || iReference < 0 || iReference > 2)
    return;
  bool accepted = false;
  if (iOrder == 0)
    accepted = (iReference == 0 && _modified[1]) || (iReference == 1 && _modified[0]) ||
               (iReference == 2 && _modified[0] && _modified[1]);
  else
    accepted = (iReference == 0 && _end[0] != 0) || (iReference == 1 && _end[1] != 0) ||
               (iReference == 2 && _end[0] != 0 && _end[1] != 0);
  if (accepted)
    _reference[iOrder] = iReference;
}

long KORMatchCrvCrvMk2::GetMatchReference(long iOrder) const
{
  return iOrder >= 0 && iOrder <= 2 ? _reference[iOrder] : 0;
}

void KORMatchCrvCrvMk2::UseTheModifiedCurve(long iSide, long iFlag)
{
  if (ValidSide(iSide))
    _useModified[iSide] = iFlag ? 1 : 0;
}

void KORMatchCrvCrvMk2::SetTangentTension(long iSide, double iTension)
{
  if (ValidSide(iSide) && std::isfinite(iTension))
    _tangentTension[iSide] = iTension;
}

double KORMatchCrvCrvMk2::GetTangentTension(long iSide) const
{
  return ValidSide(iSide) ? _tangentTension[iSide] : 0.0;
}

void KORMatchCrvCrvMk2::SetCurvatureTension(long iSide, double iTension)
{
  if (ValidSide(iSide) && std::isfinite(iTension))
    _curvatureTension[iSide] = iTension;
}

double KORMatchCrvCrvMk2::GetCurvatureTension(long iSide) const
{
  return ValidSide(iSide) ? _curvatureTension[iSide] : 0.0;
}

void KORMatchCrvCrvMk2::SetDiffusion(long iSide, long iDiffusion)
{
  if (ValidSide(iSide) && (iDiffusion == 0 || iDiffusion == 1))
    _diffusion[iSide] = iDiffusion;
}

long KORMatchCrvCrvMk2::GetDiffusion(long iSide) const
{
  return ValidSide(iSide) ? _diffusion[iSide] : 0;
}

void KORMatchCrvCrvMk2::SetDefaultOrientation(long iSide)
{
  if (ValidSide(iSide))
    _userOrientation[iSide] = 1;
}

void KORMatchCrvCrvMk2::ReverseOrientation(long iSide)
{
  if (ValidSide(iSide))
    _userOrientation[iSide] = -_userOrientation[iSide];
}

void KORMatchCrvCrvMk2::SetDegree(long iSide, long iDegree)
{
  if (!ValidSide(iSide) || iDegree < 0 || iDegree == 1 || iDegree == _degree[iSide])
    return;
  // A side is never raised above the bound: the request is ignored like any other it cannot take.
  const bool raisesPastBound = iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree &&
                               (!_forms[iSide] || iDegree > _forms[iSide]->GetKnotVector()->GetDegree());
  if (raisesPastBound)
    return;
  const long previous = _degree[iSide];
  _degree[iSide] = iDegree;
  try
  {
    Recompute();
  }
  catch (...)
  {
    _degree[iSide] = previous;
    throw;
  }
}

long KORMatchCrvCrvMk2::GetDegree(long iSide) const
{
  return ValidSide(iSide) ? _degree[iSide] : 0;
}

KORMatchCrvCrv* CreateMatchCrvCrv(KORGeoFactory* iFactory, KORCurve* iCurve0, KORPoint* iPoint0, KORCurve* iCurve1,
                                  KORPoint* iPoint1, KORSkillValue iSkill)
{
  std::unique_ptr<KORMatchCrvCrvMk2> match(
    new (std::nothrow) KORMatchCrvCrvMk2(iFactory, iCurve0, iPoint0, iCurve1, iPoint1));
  if (!match)
    KORFrFRaise(0x20002, __FILE__, __LINE__, kMatchCrvCrvName);
  if (iSkill == BASIC)
    match->Run();
  return match.release();
}

void Remove(KORMatchCrvCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
