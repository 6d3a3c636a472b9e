#include "KORCrvDegreeModificationMk2.h"

#include "KORCrvParam.h"
#include "KORCurvePointAt.h"

#include "KORFrFDistanceMaxCrvCrv.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathNurbsMultiForm.h"
#include "KORNurbsCurve.h"
#include "KORNurbsDegreeLimits.h"
#include "KORPNurbs.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* kDegreeOperatorName = "KORCrvDegreeModification";

// A degree below 1 has no basis; one raised above the bound could no longer be evaluated to the
// resolution. A curve already above the bound may keep its degree or come down.
void DegreeRefuseDegree(long iDegree, const KORCurve* iCurve)
{
  if (iDegree < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Degree");
  if (iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree && iDegree > iCurve->GetKnotVector()->GetDegree())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Degree");
}
} // namespace

KORCrvDegreeModificationMk2::KORCrvDegreeModificationMk2(KORGeoFactory* iFactory, KORNurbsCurve* iNurbs,
                                                         KORPNurbs* iPNurbs, long iDegree)
  : _factory(iFactory->GetImplicitGeoFactory()), _nurbs(iNurbs), _pnurbs(iPNurbs),
    _targetDegree(iDegree), _requestedDegree(iDegree)
{
  if (!_factory)
    _factory = iFactory;
  Curve()->GetLimits(_limits);
}

KORCrvDegreeModificationMk2::~KORCrvDegreeModificationMk2()
{
  if (_reference)
    _factory->Remove(_reference, KORITOVContainer::KORRemoveObjectOnly);
}

KORCurve* KORCrvDegreeModificationMk2::Curve() const
{
  if (_nurbs)
    return _nurbs;
  return _pnurbs;
}

void KORCrvDegreeModificationMk2::SetDegree(const long& iDegree)
{
  DegreeRefuseDegree(iDegree, Curve());
  _targetDegree = iDegree;
  _requestedDegree = iDegree;
}

void KORCrvDegreeModificationMk2::SetTolerance(double iTolerance)
{
  if (std::isnan(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  _tolerance = iTolerance;
  if (_tolerance >= 0.0)
    KeepReference();
}

void KORCrvDegreeModificationMk2::SetContinuityAtEnds(long iStart, long iEnd)
{
  if (iStart >= 0 && iStart <= 2)
    _startContinuity = iStart;
  if (iEnd >= 0 && iEnd <= 2)
    _endContinuity = iEnd;
}

long KORCrvDegreeModificationMk2::GetNewDegree() { return Curve()->GetKnotVector()->GetDegree(); }

double KORCrvDegreeModificationMk2::GetMaxDeviation()
{
  if (!_reference)
    return 0.0;
  KORFrFDistanceMaxCrvCrv distance(_factory, _reference, Curve(), _limits, _limits, ADVANCED);
  distance.SetNbOfDiscretizedPoints(100);
  distance.Run();
  // A degree change keeps the parameterisation: the gap at equal parameters bounds the deviation too,
  // free of the rounding of the projections.
  const double deviation = std::min(distance.GetMaxDistance(), EqualParameterGap(100));
  return deviation < KOREpsg ? 0.0 : deviation;
}

double KORCrvDegreeModificationMk2::EqualParameterGap(long iIntervals) const
{
  const KORCurve* curve = Curve();
  double low = 0.0, high = 0.0;
  _limits.GetExtremities(low, high);
  double gap = 0.0;
  for (long i = 0; i <= iIntervals; ++i)
  {
    const double t = low + (high - low) * static_cast<double>(i) / static_cast<double>(iIntervals);
    gap = std::max(gap, KORPointAt(*_reference, t).DistanceTo(KORPointAt(*curve, t)));
  }
  return gap;
}

void KORCrvDegreeModificationMk2::KeepReference()
{
  if (_reference)
    return;
  // The copy is made from the curve's form: same knots, poles and weights.
  const KORMathNurbsMultiForm form(Curve(), nullptr);
  if (_nurbs)
    _reference = form.ConvertToNurbsCurve(_factory);
  else
    _reference = form.ConvertToPNurbs(_factory, _pnurbs->GetSurface());
}

void KORCrvDegreeModificationMk2::Refill(const KORMathNurbsMultiForm& iForm)
{
  if (_nurbs)
    iForm.SetGlobalNurbsCurve(_nurbs);
  else
    iForm.SetGlobalPNurbs(_pnurbs);
}

void KORCrvDegreeModificationMk2::Run()
{
  DegreeRefuseDegree(_targetDegree, Curve());
  DegreeRefuseDegree(_requestedDegree, Curve());
  if (_tolerance < 0.0)
    RunDegreeMode();
  else
    RunToleranceMode();
  Curve()->SetLimits(_limits);
}

void KORCrvDegreeModificationMk2::RunDegreeMode()
{
  KORCurve* curve = Curve();
  if (curve->GetKnotVector()->GetDegree() == _targetDegree)
    return;
  KORMathNurbsMultiForm form(curve, nullptr);
  form.SetDegree(_targetDegree, 0, 0);
  Refill(form);
}

long KORCrvDegreeModificationMk2::StepDown()
{
  KORMathNurbsMultiForm form(Curve(), nullptr);
  long current = form.GetKnotVector()->GetDegree();
  long target = current;
  if (_tolerance == 0.0)
    return target;
  double deviation = 0.0;
  while (deviation < _tolerance && current >= _requestedDegree)
  {
    target = current;
    if (current > _requestedDegree)
    {
      form.SetDegree(current - 1, _startContinuity, _endContinuity);
      Refill(form);
      deviation = GetMaxDeviation();
    }
    --current;
  }
  return target;
}

void KORCrvDegreeModificationMk2::RunToleranceMode()
{
  KeepReference();
  const KORMathNurbsMultiForm shape(_reference, nullptr);
  try
  {
    _targetDegree = StepDown();
    KORMathNurbsMultiForm form(shape);
    if (form.GetKnotVector()->GetDegree() != _targetDegree)
      form.SetDegree(_targetDegree, _startContinuity, _endContinuity);
    Refill(form);
  }
  catch (...)
  {
    // The curve goes back to its shape at creation rather than to a half-reduced one.
    Refill(shape);
    Curve()->SetLimits(_limits);
    throw;
  }
}

// ---------------------------------------------------------------------------------------------- creation

namespace
{
KORCrvDegreeModification* DegreeCreate(KORGeoFactory* iFactory, KORCurve* iCurve, long iDegree)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kDegreeOperatorName, "KORGeoFactory");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kDegreeOperatorName, "KORCurve");
  auto* nurbs = dynamic_cast<KORNurbsCurve*>(iCurve);
  auto* pnurbs = nurbs ? nullptr : dynamic_cast<KORPNurbs*>(iCurve);
  if (!nurbs && !pnurbs)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  DegreeRefuseDegree(iDegree, iCurve);
  try
  {
    return new KORCrvDegreeModificationMk2(iFactory, nurbs, pnurbs, iDegree);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kDegreeOperatorName);
  }
}
} // namespace

KORCrvDegreeModification* CreateCrvDegreeModification(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                      const long& iDegree, KORSkillValue iSkill)
{
  return KORFrFRunAtCreation(DegreeCreate(iFactory, iCurve, iDegree), iSkill);
}

KORCrvDegreeModification* CreateCrvDegreeModification(KORGeoFactory* iFactory, KORCurve* iCurve, long iDegree,
                                                      double iTolerance, KORSkillValue iSkill)
{
  if (std::isnan(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  KORCrvDegreeModification* created = DegreeCreate(iFactory, iCurve, iDegree);
  try
  {
    created->SetTolerance(iTolerance < 0.0 ? 0.0 : iTolerance);
  }
  catch (...)
  {
    delete created;
    throw;
  }
  return KORFrFRunAtCreation(created, iSkill);
}

void Remove(KORCrvDegreeModification*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
