#include "KORSurDegreeModificationMk2.h"

#include "KORFrFDistanceMaxSurSur.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORNurbsDegreeLimits.h"
#include "KORNurbsSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* kSurDegreeOperatorName = "KORSurDegreeModification";

// A degree below 1 has no basis; one raised above the bound could no longer be evaluated to the
// resolution. A direction already above the bound may keep its degree or come down.
void SurDegreeRefuseDegree(long iDegree, const KORKnotVector* iKnots)
{
  if (iDegree < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Degree");
  if (iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree && iDegree > iKnots->GetDegree())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Degree");
}

// Twice the degree per arc, at least 20.
long SurDegreeIntervals(const KORKnotVector* iKnots)
{
  return std::max(20L, 2L * iKnots->GetDegree() * iKnots->GetNumberOfArcs());
}

bool SurDegreeIsContinuityCode(long iCode) { return iCode >= 0 && iCode <= 2; }
} // namespace

KORSurDegreeModificationMk2::KORSurDegreeModificationMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                         long iDegreeU, long iDegreeV)
  : _factory(iFactory->GetImplicitGeoFactory()), _surface(iSurface), _workingDegreeU(iDegreeU),
    _workingDegreeV(iDegreeV), _requestedDegreeU(iDegreeU), _requestedDegreeV(iDegreeV)
{
  if (!_factory)
    _factory = iFactory;
  _surface->GetLimits(_limits);
}

KORSurDegreeModificationMk2::~KORSurDegreeModificationMk2() { RemoveReference(); }

void KORSurDegreeModificationMk2::RemoveReference()
{
  if (_reference)
    _factory->Remove(_reference, KORITOVContainer::KORRemoveObjectOnly);
  _reference = nullptr;
}

void KORSurDegreeModificationMk2::RenewReference()
{
  KORNurbsSurface* copy = KORFrFNurbsBipar(_surface, nullptr).ConvertToNurbsSurface(_factory);
  // Only the copy of this run measures it: an older one would stay in the implicit factory for nothing.
  RemoveReference();
  _reference = copy;
}

void KORSurDegreeModificationMk2::SetDegreeU(const long& iDegree)
{
  SurDegreeRefuseDegree(iDegree, _surface->GetKnotVectorU());
  _requestedDegreeU = iDegree;
  _workingDegreeU = iDegree;
}

void KORSurDegreeModificationMk2::SetDegreeV(const long& iDegree)
{
  SurDegreeRefuseDegree(iDegree, _surface->GetKnotVectorV());
  _requestedDegreeV = iDegree;
  _workingDegreeV = iDegree;
}

void KORSurDegreeModificationMk2::SetTolerance(double iTolerance)
{
  if (std::isnan(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  _tolerance = iTolerance;
}

void KORSurDegreeModificationMk2::SetContinuityAtEnds(long iUStart, long iUEnd, long iVStart, long iVEnd)
{
  if (SurDegreeIsContinuityCode(iUStart))
    _continuityUStart = iUStart;
  if (SurDegreeIsContinuityCode(iUEnd))
    _continuityUEnd = iUEnd;
  if (SurDegreeIsContinuityCode(iVStart))
    _continuityVStart = iVStart;
  if (SurDegreeIsContinuityCode(iVEnd))
    _continuityVEnd = iVEnd;
}

long KORSurDegreeModificationMk2::GetNewDegreeU() { return _surface->GetKnotVectorU()->GetDegree(); }

long KORSurDegreeModificationMk2::GetNewDegreeV() { return _surface->GetKnotVectorV()->GetDegree(); }

double KORSurDegreeModificationMk2::GetMaxDeviation()
{
  if (!_reference)
    return 0.0;
  KORFrFDistanceMaxSurSur distance(_factory, _reference, _surface, _limits, _limits, ADVANCED);
  // Dense enough that a high-degree span shows its largest gap, not only its ends.
  distance.SetNbOfDiscretizedPoints(SurDegreeIntervals(_reference->GetKnotVectorU()),
                                    SurDegreeIntervals(_reference->GetKnotVectorV()));
  distance.Run();
  const double deviation = distance.GetMaxDistance();
  return deviation < KOREpsg ? 0.0 : deviation;
}

void KORSurDegreeModificationMk2::Run()
{
  SurDegreeRefuseDegree(_workingDegreeU, _surface->GetKnotVectorU());
  SurDegreeRefuseDegree(_workingDegreeV, _surface->GetKnotVectorV());
  KORFrFNurbsBipar form(_surface, nullptr);
  const bool lowering = form.GetDegreeU() >= _workingDegreeU || form.GetDegreeV() >= _workingDegreeV;
  if (_tolerance >= 0.0 && lowering)
    RunToleranceMode(form);
  else
    RunDirectMode(form);
  _surface->SetLimits(_limits);
}

void KORSurDegreeModificationMk2::RunDirectMode(KORFrFNurbsBipar& ioForm)
{
  const bool changeU = ioForm.GetDegreeU() != _workingDegreeU;
  const bool changeV = ioForm.GetDegreeV() != _workingDegreeV;
  if (!changeU && !changeV)
    return;
  if (changeU)
    ioForm.SetDegreeU(_workingDegreeU, 0, 0);
  if (changeV)
    ioForm.SetDegreeV(_workingDegreeV, 0, 0);
  ioForm.SetGlobalNurbsSurface(_surface);
}

void KORSurDegreeModificationMk2::StepDown(KORFrFNurbsBipar& ioForm, long iDirection) const
{
  if (iDirection == 1)
    ioForm.SetDegreeU(ioForm.GetDegreeU() - 1, _continuityUStart, _continuityUEnd);
  else
    ioForm.SetDegreeV(ioForm.GetDegreeV() - 1, _continuityVStart, _continuityVEnd);
}

void KORSurDegreeModificationMk2::LowerOneDirection(KORFrFNurbsBipar& ioForm, long iDirection)
{
  long current = iDirection == 1 ? ioForm.GetDegreeU() : ioForm.GetDegreeV();
  const long requested = iDirection == 1 ? _requestedDegreeU : _requestedDegreeV;
  long& working = iDirection == 1 ? _workingDegreeU : _workingDegreeV;
  double deviation = 0.0;
  while (deviation < _tolerance && current >= requested)
  {
    working = current;
    if (current > requested)
    {
      StepDown(ioForm, iDirection);
      ioForm.SetGlobalNurbsSurface(_surface);
      deviation = GetMaxDeviation();
    }
    --current;
  }
}

void KORSurDegreeModificationMk2::LowerBothDirections(KORFrFNurbsBipar& ioForm)
{
  long currentU = ioForm.GetDegreeU();
  long currentV = ioForm.GetDegreeV();
  double deviation = 0.0;
  while (deviation < _tolerance && currentU >= _requestedDegreeU && currentV >= _requestedDegreeV)
  {
    _workingDegreeU = currentU;
    _workingDegreeV = currentV;
    const bool lowerU = currentU > _requestedDegreeU;
    const bool lowerV = currentV > _requestedDegreeV;
    if (!lowerU && !lowerV)
      return;
    if (lowerU)
    {
      StepDown(ioForm, 1);
      --currentU;
    }
    if (lowerV)
    {
      StepDown(ioForm, 2);
      --currentV;
    }
    ioForm.SetGlobalNurbsSurface(_surface);
    deviation = GetMaxDeviation();
  }
}

void KORSurDegreeModificationMk2::RunToleranceMode(KORFrFNurbsBipar& ioForm)
{
  RenewReference();
  const KORFrFNurbsBipar shape(_reference, nullptr);
  const long degreeU = ioForm.GetDegreeU();
  const long degreeV = ioForm.GetDegreeV();
  _workingDegreeU = degreeU;
  _workingDegreeV = degreeV;
  try
  {
    const bool lowerU = degreeU != _requestedDegreeU;
    const bool lowerV = degreeV != _requestedDegreeV;
    if (lowerU && lowerV)
      LowerBothDirections(ioForm);
    else if (lowerU)
      LowerOneDirection(ioForm, 1);
    else if (lowerV)
      LowerOneDirection(ioForm, 2);
    // The degrees kept are made again from the shape at the start, each in one step.
    KORFrFNurbsBipar result(shape);
    if (result.GetDegreeU() != _workingDegreeU)
      result.SetDegreeU(_workingDegreeU, _continuityUStart, _continuityUEnd);
    if (result.GetDegreeV() != _workingDegreeV)
      result.SetDegreeV(_workingDegreeV, _continuityVStart, _continuityVEnd);
    result.SetGlobalNurbsSurface(_surface);
  }
  catch (...)
  {
    // The surface goes back to its shape at the start rather than to a half-reduced one.
    shape.SetGlobalNurbsSurface(_surface);
    _surface->SetLimits(_limits);
    throw;
  }
}

// ---------------------------------------------------------------------------------------------- creation

namespace
{
KORSurDegreeModification* SurDegreeCreate(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, long iDegreeU,
                                          long iDegreeV)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSurDegreeOperatorName, "KORGeoFactory");
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSurDegreeOperatorName, "KORNurbsSurface");
  SurDegreeRefuseDegree(iDegreeU, iSurface->GetKnotVectorU());
  SurDegreeRefuseDegree(iDegreeV, iSurface->GetKnotVectorV());
  try
  {
    return new KORSurDegreeModificationMk2(iFactory, iSurface, iDegreeU, iDegreeV);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kSurDegreeOperatorName);
  }
}
} // namespace

KORSurDegreeModification* CreateSurDegreeModification(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                      const long& iDegreeU, const long& iDegreeV,
                                                      KORSkillValue iSkill)
{
  return KORFrFRunAtCreation(SurDegreeCreate(iFactory, iSurface, iDegreeU, iDegreeV), iSkill);
}

KORSurDegreeModification* CreateSurDegreeModification(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                      const long& iDegreeU, const long& iDegreeV,
                                                      double iTolerance, KORSkillValue iSkill)
{
  if (std::isnan(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  KORSurDegreeModification* created = SurDegreeCreate(iFactory, iSurface, iDegreeU, iDegreeV);
  created->SetTolerance(iTolerance < 0.0 ? 0.0 : iTolerance);
  return KORFrFRunAtCreation(created, iSkill);
}

void Remove(KORSurDegreeModification*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
