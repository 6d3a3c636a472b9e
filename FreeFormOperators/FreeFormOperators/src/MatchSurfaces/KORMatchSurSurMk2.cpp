#include "KORMatchSurSurMk2.h"

#include "KORAnalyticMatchSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeometricMatchSurface.h"
#include "KORIsoParameter.h"
#include "KORKnotVector.h"
#include "KORMatchInternalReference.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFRunAtCreation.h"
#include "Utilities/KORFrFFactoryTools.h"

#include <new>

KORMatchSurSurMk2::KORMatchSurSurMk2(KORGeoFactory* iFactory, const KORPLine* iFirst, const KORPLine* iSecond)
  : _factory(iFactory)
{
  InitData();
  ManageBoundary(1, iSecond);
  ManageBoundary(0, iFirst);
  try
  {
    BuildReference();
    _reference->Run();
    TakeReferenceResult();
    PointOperator(0, _referencePLine, _referenceLimits);
    _plines[0]->GetLimits(_plineLimits[0]);
    PointOperator(1, _plines[0], _plineLimits[0]);
  }
  catch (...)
  {
    RemoveMatchingOperators();
    RemoveReferenceResult();
    _reference.reset();
    throw;
  }
}

KORMatchSurSurMk2::~KORMatchSurSurMk2()
{
  RemoveMatchingOperators();
  RemoveReferenceResult();
}

void KORMatchSurSurMk2::InitData()
{
  _continuity = 0;
  for (double& factor : _factors)
    factor = 0.5;
  _tangentMode = 0;
  _curvatureMode = 0;
  _method = KORMatchGeometric;
  for (long k = 0; k < 2; ++k)
  {
    _useModified[k] = 0;
    _oppositeContinuity[k] = 0;
    _diffusion[k] = 0;
    _homogenization[k] = 0;
    _longitudinalDegree[k] = 3;
    _transversalDegree[k] = 3;
    _requestedLongitudinal[k] = -1;
    _requestedTransversal[k] = -1;
    _planarMode[k] = 0;
    _iso[k] = 1;
  }
  _dirty = 0;
}

void KORMatchSurSurMk2::ManageBoundary(long iIndex, const KORPLine* iBorder)
{
  auto* surface = iBorder ? dynamic_cast<KORNurbsSurface*>(iBorder->GetSurface()) : nullptr;
  if (!surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMatchSurSur", "KORNurbsSurface");
  const KORIsoParameter iso = iBorder->IsIsoParametric();
  if (iso != KORIsoParameterU && iso != KORIsoParameterV)
    KORFrFRaise(0x2000c, __FILE__, __LINE__, "KORMatchSurSur", "KORPLine");
  _plines[iIndex] = iBorder;
  _surfaces[iIndex] = surface;
  _iso[iIndex] = iso == KORIsoParameterU ? 1 : 2;
  KORSurLimits limits;
  surface->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  double u = 0.0, v = 0.0;
  iBorder->GetStart().GetParams(u, v);
  if (_iso[iIndex] == 2)
    _sides[iIndex] = 0.5 * (v0 + v1) > v ? 0 : 2;
  else
    _sides[iIndex] = 0.5 * (u0 + u1) > u ? 1 : 3;
  const KORFrFNurbsBipar form(surface, nullptr);
  const long degreeU = form.GetKnotVectorU()->GetDegree();
  const long degreeV = form.GetKnotVectorV()->GetDegree();
  _longitudinalDegree[iIndex] = _iso[iIndex] == 1 ? degreeV : degreeU;
  _transversalDegree[iIndex] = _iso[iIndex] == 1 ? degreeU : degreeV;
}

void KORMatchSurSurMk2::BuildReference()
{
  _reference = std::make_unique<KORMatchInternalReference>(_factory, _plines[0], _sides[0], _surfaces[0], _plines[1],
                                                           _sides[1], _surfaces[1], RowCount(), _factors,
                                                           _tangentMode, _curvatureMode, _useModified);
}

void KORMatchSurSurMk2::TakeReferenceResult()
{
  _reference->GetResult(_referenceSurface, _referencePLine, _referenceLimits);
}

void KORMatchSurSurMk2::RemoveReferenceResult()
{
  KORFrFRemoveFromFactory(_factory, _referencePLine);
  KORFrFRemoveFromFactory(_factory, _referenceSurface);
}

void KORMatchSurSurMk2::RemoveMatchingOperators()
{
  for (long k = 0; k < 2; ++k)
  {
    delete _operators[k];
    _operators[k] = nullptr;
    if (_composites[k])
      Remove(_composites[k]);
  }
}

void KORMatchSurSurMk2::PointOperator(long iSlot, const KORPLine* iCurve, const KORCrvLimits& iLimits)
{
  KORMatchSurface*& match = _operators[iSlot];
  // An operator made with the other method is made again.
  if (match && _operatorMethod[iSlot] != _method)
  {
    delete match;
    match = nullptr;
    if (_composites[iSlot])
      Remove(_composites[iSlot]);
  }
  const KORPLine* border = _plines[iSlot];
  if (_method == KORMatchGeometric)
  {
    KORFrFCompositeCurve* composite = CreateCompositeCurve(const_cast<KORPLine*>(iCurve), iLimits);
    try
    {
      if (match)
        static_cast<KORGeometricMatchSurface*>(match)->SetReferenceCurve(composite);
      else
        match = CreateGeometricMatchSurface(_factory, border, composite, ADVANCED);
    }
    catch (...)
    {
      Remove(composite);
      throw;
    }
    if (_composites[iSlot])
      Remove(_composites[iSlot]);
    _composites[iSlot] = composite;
  }
  else if (match)
  {
    auto* analytic = static_cast<KORAnalyticMatchSurface*>(match);
    analytic->SetCurveReference(iCurve);
    analytic->SetCurveLimits(iLimits);
  }
  else
    match = CreateAnalyticMatchSurface(_factory, border, iCurve, iLimits, ADVANCED);
  _operatorMethod[iSlot] = _method;
}

void KORMatchSurSurMk2::SettingMatchingParameters(long iIndex, KORMatchSurface* ioOperator)
{
  const long k = Slot(iIndex);
  if (!ioOperator || k < 0)
    return;
  // With the reference's own rows the continuity is carried by the reference.
  ioOperator->SetConnectionContinuity(_tangentMode == 1 || _curvatureMode == 1 ? 0 : _continuity);
  ioOperator->SetOppositeSideContinuity(_oppositeContinuity[k]);
  ioOperator->SetDiffusion(_diffusion[k]);
  ioOperator->SetHomogenization(_homogenization[k]);
  if (_requestedLongitudinal[k] != -1)
    ioOperator->SetLongitudinalDegree(_requestedLongitudinal[k]);
  if (_requestedTransversal[k] != -1)
    ioOperator->SetTransversalDegree(_requestedTransversal[k]);
  ioOperator->SetPlanarOption(_planarMode[k], &_planarDirection[k]);
}

bool KORMatchSurSurMk2::RefreshReference()
{
  if (!_reference)
    BuildReference();
  const long changed =
    _reference->SetParameter(RowCount(), _factors, _tangentMode, _curvatureMode, _useModified);
  if (!changed && _referenceSurface && !_dirty)
    return false;
  _reference->Run();
  return true;
}

void KORMatchSurSurMk2::Run()
{
  // The previous reference goes once nothing points at it any more.
  KORNurbsSurface* oldSurface = _referenceSurface;
  KORPLine* oldPLine = _referencePLine;
  if (RefreshReference())
    TakeReferenceResult();
  auto dropOld = [&]() {
    if (oldPLine != _referencePLine)
      KORFrFRemoveFromFactory(_factory, oldPLine);
    if (oldSurface != _referenceSurface)
      KORFrFRemoveFromFactory(_factory, oldSurface);
  };
  try
  {
    PointOperator(0, _referencePLine, _referenceLimits);
  }
  catch (...)
  {
    dropOld();
    throw;
  }
  dropOld();
  SettingMatchingParameters(1, _operators[0]);
  _operators[0]->Run();

  _plines[0]->GetLimits(_plineLimits[0]);
  PointOperator(1, _plines[0], _plineLimits[0]);
  SettingMatchingParameters(2, _operators[1]);
  _operators[1]->Run();
}

void KORMatchSurSurMk2::TickRun()
{
  KORNurbsSurface* oldSurface = _referenceSurface;
  KORPLine* oldPLine = _referencePLine;
  if (RefreshReference())
  {
    TakeReferenceResult();
    // The first operator leaves the old border before it goes.
    if (_operators[0])
      PointOperator(0, _referencePLine, _referenceLimits);
    if (oldPLine != _referencePLine)
      KORFrFRemoveFromFactory(_factory, oldPLine);
    if (oldSurface != _referenceSurface)
      KORFrFRemoveFromFactory(_factory, oldSurface);
  }
  _dirty = 0;
}

void KORMatchSurSurMk2::SetCurveToBeMatched(long iIndex, const KORPLine* iBorder)
{
  const long k = Slot(iIndex);
  if (k >= 0)
    ManageBoundary(k, iBorder);
}

void KORMatchSurSurMk2::UseTheLastRunResult()
{
  RemoveMatchingOperators();
  _reference.reset();
  RemoveReferenceResult();
  BuildReference();
}

void KORMatchSurSurMk2::SetConnectionContinuity(long iContinuity)
{
  if (iContinuity != _continuity)
    _dirty = 1;
  _continuity = iContinuity;
}

void KORMatchSurSurMk2::SetMatchFactor(long iOrder, double iFactor)
{
  double& factor = _factors[FactorIndex(iOrder)];
  if (iFactor != factor)
    _dirty = 1;
  factor = iFactor;
}

void KORMatchSurSurMk2::SetUseTheModifiedSurface(long iIndex, long iUse)
{
  const long k = Slot(iIndex);
  if (k < 0)
    return;
  if (iUse != _useModified[k])
    _dirty = 1;
  _useModified[k] = iUse;
}

long KORMatchSurSurMk2::GetUseTheModifiedSurface(long iIndex) const
{
  const long k = Slot(iIndex);
  return k < 0 ? -1 : _useModified[k];
}

void KORMatchSurSurMk2::SetTangentMode(long iMode)
{
  if (iMode != _tangentMode)
    _dirty = 1;
  _tangentMode = iMode;
}

void KORMatchSurSurMk2::SetCurvatureMode(long iMode)
{
  if (iMode != _curvatureMode)
    _dirty = 1;
  _curvatureMode = iMode;
}

void KORMatchSurSurMk2::SetOppositeSideContinuity(long iIndex, long iContinuity)
{
  if (Slot(iIndex) >= 0)
    _oppositeContinuity[Slot(iIndex)] = iContinuity;
}

long KORMatchSurSurMk2::GetOppositeSideContinuity(long iIndex) const
{
  return Slot(iIndex) < 0 ? -1 : _oppositeContinuity[Slot(iIndex)];
}

void KORMatchSurSurMk2::SetDiffusion(long iIndex, long iDiffusion)
{
  if (Slot(iIndex) >= 0)
    _diffusion[Slot(iIndex)] = iDiffusion;
}

long KORMatchSurSurMk2::GetDiffusion(long iIndex) const
{
  return Slot(iIndex) < 0 ? -1 : _diffusion[Slot(iIndex)];
}

void KORMatchSurSurMk2::SetHomogenization(long iIndex, long iHomogenization)
{
  if (Slot(iIndex) >= 0)
    _homogenization[Slot(iIndex)] = iHomogenization;
}

long KORMatchSurSurMk2::GetHomogenization(long iIndex) const
{
  return Slot(iIndex) < 0 ? -1 : _homogenization[Slot(iIndex)];
}

void KORMatchSurSurMk2::SetLongitudinalDegree(long iIndex, long iDegree)
{
  if (Slot(iIndex) >= 0)
    _requestedLongitudinal[Slot(iIndex)] = iDegree;
}

void KORMatchSurSurMk2::SetTransversalDegree(long iIndex, long iDegree)
{
  if (Slot(iIndex) >= 0)
    _requestedTransversal[Slot(iIndex)] = iDegree;
}

void KORMatchSurSurMk2::GetDegrees(long iIndex, long& oLongitudinal, long& oTransversal) const
{
  const long k = Slot(iIndex);
  if (k < 0)
  {
    oLongitudinal = oTransversal = -1;
    return;
  }
  oLongitudinal = _requestedLongitudinal[k] < 0 ? _longitudinalDegree[k] : _requestedLongitudinal[k];
  oTransversal = _requestedTransversal[k] < 0 ? _transversalDegree[k] : _requestedTransversal[k];
}

void KORMatchSurSurMk2::SetPlanarOption(long iIndex, long iMode, KORMathDirection* iDirection)
{
  const long k = Slot(iIndex);
  if (k < 0)
    return;
  _planarMode[k] = iMode;
  if (iDirection)
    _planarDirection[k] = *iDirection;
}

void KORMatchSurSurMk2::SetTangentParameter(long iIndex, const KORLaw* iLaw)
{
  if (Slot(iIndex) >= 0 && _operators[Slot(iIndex)])
    _operators[Slot(iIndex)]->SetTangentParameter(iLaw);
}

void KORMatchSurSurMk2::GetTangentParameter(long iIndex, KORLaw*& oLaw) const
{
  if (Slot(iIndex) >= 0 && _operators[Slot(iIndex)])
    _operators[Slot(iIndex)]->GetTangentParameter(oLaw);
}

void KORMatchSurSurMk2::SetTangentDirection(long iIndex, long iStartDefault, long iEndDefault, const KORLaw* iLaw)
{
  if (Slot(iIndex) >= 0 && _operators[Slot(iIndex)])
    _operators[Slot(iIndex)]->SetTangentDirection(iStartDefault, iEndDefault, iLaw);
}

void KORMatchSurSurMk2::GetTangentDirection(long iIndex, long& oStartDefault, long& oEndDefault, KORLaw* oLaw) const
{
  if (Slot(iIndex) >= 0 && _operators[Slot(iIndex)])
    _operators[Slot(iIndex)]->GetTangentDirection(oStartDefault, oEndDefault, oLaw);
}

void KORMatchSurSurMk2::GetExtremitiesDirections(long iIndex, KORMathDirection* oStart, KORMathDirection* oEnd,
                                                 double* oAngles)
{
  if (Slot(iIndex) >= 0 && _operators[Slot(iIndex)])
    _operators[Slot(iIndex)]->GetExtremitiesDirections(oStart, oEnd, oAngles);
}

void KORMatchSurSurMk2::GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult)
{
  if (_operators[1])
    _operators[1]->GetMaxDeviation(iOrder, oResult);
}

KORMatchSurSur* CreateMatchSurSur(KORGeoFactory* iFactory, const KORPLine* iFirst, const KORPLine* iSecond,
                                  KORSkillValue iMode)
{
  if (!iFirst)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMatchSurSur", "KORPLine First");
  if (!iSecond)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMatchSurSur", "KORPLine Second");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMatchSurSur", "KORGeoFactory");
  if (iFirst == iSecond)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMatchSurSur", "KORPLine Second == First");
  auto* match = new (std::nothrow) KORMatchSurSurMk2(iFactory, iFirst, iSecond);
  if (!match)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORMatchSurSur");
  return KORFrFRunAtCreation(match, iMode);
}

void Remove(KORMatchSurSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
