#include "KORProjectionEdgeCrvSur.h"

#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KOROperatorMaker.h"
#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtSur.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORProjectionCrvSur.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <utility>

KORProjectionEdgeCrvSur::KORProjectionEdgeCrvSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                                 const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                                 KORSurface* iSurface, const KOROperatorMaker* iMaker)
  : _factory(iFactory), _surface(iSurface), _edgeCurve(iEdgeCurve), _start(iStart), _end(iEnd), _curve(iEdgeCurve),
    _maker(iMaker ? iMaker : &KOROperatorMaker::Standard())
{
  _surface->GetStartLimit(_low);
  _surface->GetEndLimit(_high);
}

void KORProjectionEdgeCrvSur::SetInitSurParam(const KORSurParam& iParam)
{
  _hasInitParam = true;
  _initParam = iParam;
}

void KORProjectionEdgeCrvSur::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_low, _high);
}

void KORProjectionEdgeCrvSur::SetIncidentEdgeCurves(KOREdgeCurve** iEdgeCurves, long iCount)
{
  _incident.assign(iEdgeCurves, iEdgeCurves + (iEdgeCurves && iCount > 0 ? iCount : 0));
}

double KORProjectionEdgeCrvSur::FindStartOnSurface(const KORMathPoint& iPoint, KORSurParam& oStart) const
{
  if (_hasInitParam)
  {
    oStart = _initParam;
    KORMathPoint onSurface;
    _surface->EvalPoint(oStart, onSurface);
    return iPoint.DistanceTo(onSurface);
  }
  const KOROwnedOperator<KORDistanceMinPtSur> nearest(CreateDistanceMin(_factory, iPoint, _surface, 1, ADVANCED));
  nearest->SetLimits(KORSurLimits(_low, _high, KORVerifyOrder));
  nearest->Run();
  oStart = nearest->GetSurParam();
  return nearest->GetDistance();
}

void KORProjectionEdgeCrvSur::Run()
{
  _merged = nullptr;
  _mergedStart = _mergedEnd = nullptr;
  _orientation = 0;
  KORCrvParam t0, t1;
  if (!_start->GetParamOn(_curve, t0) || !_end->GetParamOn(_curve, t1))
    return;
  KORSurParam s0;
  const double gap = FindStartOnSurface(KORPointAt(_curve, t0), s0);

  KORCrvLimits curveLimits(t0, t1, KORVerifyOrder);
  KORSurLimits surfaceLimits(_low, _high, KORVerifyOrder);
  KORPCurve* projection = nullptr;
  {
    const KOROwnedOperator<KORProjectionCrvSur> projector(
      _maker->CreateProjection(_factory, _curve, &curveLimits, _surface, &surfaceLimits));
    projector->SetInitialPoint(s0, t0);
    projector->Run();
    if (!projector->NextCurve())
      return;
    projection = projector->GetPCurve();
  }
  if (!projection)
    return;

  const double tolerance = gap + _edgeCurve->GetMaxGap();
  KORCrvParam e0, e1;
  if (!_start->GetParamOn(_edgeCurve, e0) || !_end->GetParamOn(_edgeCurve, e1))
    return;
  KORCrvParam p0, p1;
  projection->GetStartLimit(p0);
  projection->GetEndLimit(p1);
  // The projection may run from the end point back to the start point.
  KORSurParam first;
  projection->EvalUV(p0, KORCrvEvalCommand::EvalPoint, &first, nullptr, nullptr, nullptr);
  if (first.SquareDistanceTo(s0) > KOREpsg)
    std::swap(p0, p1);

  KORConfusionCrvCrvMk2 confusion(_factory, _edgeCurve, projection, tolerance, e0, e1, p0, p1);
  KORMathSetOfPointsND mapping(2, 20);
  confusion.FillParamMapping(&mapping);
  confusion.Run();
  if (!confusion.GetConfusion())
    return;

  KORMergedCurve* merged =
    _factory->CreateMergedCurve(projection, KORCrvLimits(p0, p1, KORVerifyOrder), _edgeCurve,
                                KORCrvLimits(e0, e1, KORVerifyOrder), mapping, confusion.GetMaxDistance());
  _merged = merged;
  _mergedStart = _factory->CreatePointOnEdgeCurve(projection, p0, merged);
  _mergedEnd = _factory->CreatePointOnEdgeCurve(projection, p1, merged);
  _orientation = merged->GetRelativeOrientation(_edgeCurve);
}

KOREdgeCurve* KORProjectionEdgeCrvSur::GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) const
{
  oStart = _mergedStart;
  oEnd = _mergedEnd;
  return _merged;
}

KORProjectionEdgeCrvSur* CreateProjection(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                          const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                          KORSurface* iSurface, KORSkillValue iSkill)
{
  constexpr const char* name = "KORProjectionEdgeCrvSur";
  KORCheckInput(iFactory, name, "KORGeoFactory");
  KORCheckInput(iEdgeCurve, name, "KOREdgeCurve");
  KORCheckInput(iStart, name, "KORPointOnEdgeCurve");
  KORCheckInput(iEnd, name, "KORPointOnEdgeCurve");
  KORCheckInput(iSurface, name, "KORSurface");
  return KORRunAndReturn<KORProjectionEdgeCrvSur>(
    KORNewOperator<KORProjectionEdgeCrvSur>(iFactory, iEdgeCurve, iStart, iEnd, iSurface, nullptr), iSkill, name);
}

void Remove(KORProjectionEdgeCrvSur* iOperator)
{
  delete iOperator;
}
