#include "KORContactCurveTOV.h"

#include "Curves/KORCurveServices.h"
#include "EdgeCurves/KOREdgeCurveRecordTools.h"
#include "KORCloneManager.h"
#include "KORContactCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMapX.h"
#include "KORMathFunctionX.h"
#include "KORRawCollint.h"
#include "KORSurface.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVTypeCodes.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORContactCurve.h"

#include <memory>

KORImplementTOVClass(KORContactCurveTOV, KOREdgeCurveRefTOV)
KORImplementTIE(KORContactCurve, KORContactCurveTOV)
KORRegisterTOVType(KORContactCurveTOV)

namespace
{
// The curve of an edge curve whose parameterisation is the edge curve's: its reference curve.
KORCurve* ReferenceOf(const KOREdgeCurve* iEdgeCurve)
{
  if (!iEdgeCurve)
    return nullptr;
  const KORCrvParamReference* reference = iEdgeCurve->GetParamReference();
  for (const KORCurve* curve = iEdgeCurve->Next(nullptr); curve; curve = iEdgeCurve->Next(curve))
  {
    if (curve->GetParamReference() == reference)
      return const_cast<KORCurve*>(curve);
  }
  return nullptr;
}

template <class Kind>
Kind* ImageOf(KORTransfoManager& iManager, Kind* iObject)
{
  if (!iObject)
    return nullptr;
  KORGeometry* image = nullptr;
  iManager.Compute(iObject, image);
  return image ? dynamic_cast<Kind*>(image) : iObject;
}
} // namespace

KORContactCurveTOV::KORContactCurveTOV() : _edgeCurve(nullptr), _surface(nullptr)
{
  BindInterfaceInPlace<TIEKORContactCurve<KORContactCurveTOV>>(this);
}

KORContactCurveTOV::~KORContactCurveTOV() = default;

long KORContactCurveTOV::GetSize() const { return static_cast<long>(sizeof(KORContactCurveTOV)); }

int KORContactCurveTOV::GetType() const { return KORContactCurveTOVConstants.typeNumber; }

KOREdgeCurveRefTOV* KORContactCurveTOV::NewEmptyOfSameKind() const { return new KORContactCurveTOV; }

const KOREdgeCurve& KORContactCurveTOV::Edge() const
{
  if (!_edgeCurve)
    KORGeoThrowInternalError(0x2000e, "KORContactCurveTOV");
  return *_edgeCurve;
}

// --- Setting ---------------------------------------------------------------------------------------

void KORContactCurveTOV::Set(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface, short iModification)
{
  KOREdgeCurve* edgeCurve = KORDebugPassThrough(iEdgeCurve);
  KORSurface* surface = KORDebugPassThrough(iSurface);
  CheckLinkable(edgeCurve);
  CheckLinkable(surface);
  KORCurve* reference = ReferenceOf(edgeCurve);
  if (edgeCurve != _edgeCurve)
  {
    Unhold(_edgeCurve);
    Hold(edgeCurve);
    _edgeCurve = edgeCurve;
  }
  if (surface != _surface)
  {
    Unhold(_surface);
    Hold(surface);
    _surface = surface;
  }
  SetReferenceOnly(reference);
  ResetIteration();
  if (iModification)
    IsModified();
  if (KORTOVDebug::CheckEdgeCurveActive())
    Completed(0, "ContactCurve::Set");
}

void KORContactCurveTOV::SetSurface(KORSurface* iSurface)
{
  KORSurface* surface = KORDebugPassThrough(iSurface);
  if (surface == _surface)
    return;
  CheckLinkable(surface);
  Unhold(_surface);
  Hold(surface);
  _surface = surface;
}

// --- Answered by the edge curve --------------------------------------------------------------------

const KORCurve* KORContactCurveTOV::Next(const KORCurve* iPrevious) const { return Edge().Next(iPrevious); }

unsigned char KORContactCurveTOV::IsContaining(const KORCurve* iCurve) const { return Edge().IsContaining(iCurve); }

double KORContactCurveTOV::GetMaxGap() const { return Edge().GetMaxGap(); }

short KORContactCurveTOV::GetRelativeOrientation(const KORCurve* iCurve) const
{
  const KOREdgeCurve& edge = Edge();
  return iCurve == Self() ? 1 : edge.GetRelativeOrientation(iCurve);
}

void KORContactCurveTOV::GetStartLimit(KORCrvParam& oParam) const { Edge().GetStartLimit(oParam); }

void KORContactCurveTOV::GetEndLimit(KORCrvParam& oParam) const { Edge().GetEndLimit(oParam); }

void KORContactCurveTOV::GetMaxLimits(KORCrvLimits& oLimits) const { Edge().GetMaxLimits(oLimits); }

void KORContactCurveTOV::GetLimits(KORCrvLimits& oLimits) const { Edge().GetLimits(oLimits); }

KORMapX* KORContactCurveTOV::GetMapX(const KORCurve* iCurve) const { return Edge().GetMapX(iCurve); }

KORMapX* KORContactCurveTOV::GetMapX(const KORCurve* iFrom, const KORCurve* iTo) const
{
  const KOREdgeCurve& edge = Edge();
  const KORCurve* from = iFrom == Self() ? &edge : iFrom;
  const KORCurve* to = iTo == Self() ? &edge : iTo;
  KORMapX* map = edge.GetMapX(from, to);
  if (map)
    map->SetCurves(iFrom, iTo);
  return map;
}

KORMathFunctionX* KORContactCurveTOV::GetParamMap(const KORCurve* iFrom, const KORCurve* iTo) const
{
  const std::unique_ptr<KORMapX> map(GetMapX(iFrom, iTo));
  return map ? map->CreateFunctionX(1) : nullptr;
}

unsigned char KORContactCurveTOV::CheckGeometry(KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd,
                                                double iTolerance, KORMK_CHECKUP* ioCheckUp) const
{
  return Edge().CheckGeometry(iStart, iEnd, iTolerance, ioCheckUp);
}

void KORContactCurveTOV::GetEquivalentPointSingle(const KORCurve* iFrom, const KORCrvParam& iParam,
                                                  const KORCurve* iTo, KORCrvParam& oParam, short iFlag) const
{
  Edge().GetEquivalentPoint(iParam, iFrom, iTo, oParam, iFlag);
}

void KORContactCurveTOV::SetLimits(const KORCrvLimits& iLimits)
{
  const_cast<KOREdgeCurve&>(Edge()).SetLimits(iLimits);
  IsModified();
}

KORCurve* KORContactCurveTOV::Simplify(KORSurface* iSurface1, KORSurface* iSurface2,
                                       KORMathFunctionX*& oMapping) const
{
  KORCurve* result = Edge().Simplify(iSurface1, iSurface2, oMapping);
  const bool onContact = _surface && (iSurface1 == _surface || iSurface2 == _surface);
  auto* edgeCurve = dynamic_cast<KOREdgeCurve*>(result);
  KORGeoFactory* factory = GetFactory();
  if (!edgeCurve || !result->IsATypeOf(KOREdgeCurveType) || !onContact || !factory)
    return result;
  return factory->CreateContactCurve(edgeCurve, _surface);
}

void KORContactCurveTOV::CheckUp(KORMK_CHECKUP*) { HasBeenCheckup(); }

// --- Copies and moves ------------------------------------------------------------------------------

KORITOVObject* KORContactCurveTOV::Clone(KORCloneManager& iManager) const
{
  auto* edgeImage =
    _edgeCurve ? dynamic_cast<KOREdgeCurve*>(iManager.ComputeImage(const_cast<KOREdgeCurve*>(_edgeCurve))) : nullptr;
  auto* surfaceImage = _surface ? dynamic_cast<KORSurface*>(iManager.ComputeImage(_surface)) : nullptr;
  KORContactCurveTOV* copy = KORCurveServices::NewInFactory<KORContactCurveTOV>(iManager.GetFactory());
  try
  {
    copy->Set(edgeImage, surfaceImage, 1);
  }
  catch (...)
  {
    KORCurveServices::Discard(iManager.GetFactory(), copy->GetInterface());
    throw;
  }
  return dynamic_cast<KORITOVObject*>(copy->GetInterface());
}

void KORContactCurveTOV::Move3D(KORTransfoManager& iManager)
{
  KOREdgeCurve* edgeImage = ImageOf(iManager, _edgeCurve);
  KORSurface* surfaceImage = ImageOf(iManager, _surface);
  Set(edgeImage, surfaceImage, 1);
}

KORGeometry* KORContactCurveTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KOREdgeCurve* edgeImage = ImageOf(iManager, _edgeCurve);
  KORSurface* surfaceImage = ImageOf(iManager, _surface);
  KORContactCurveTOV* copy = KORCurveServices::NewInFactory<KORContactCurveTOV>(iManager.GetFactory());
  try
  {
    copy->Set(edgeImage, surfaceImage, 1);
  }
  catch (...)
  {
    KORCurveServices::Discard(iManager.GetFactory(), copy->GetInterface());
    throw;
  }
  return dynamic_cast<KORGeometry*>(copy->GetInterface());
}

void KORContactCurveTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                     KORListValKORString* oNames) const
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
  const KORITOVObject* linked[2] = {_edgeCurve, _surface};
  const char* names[2] = {"Edge Curve", "Contact Surface"};
  for (int i = 0; i < 2; ++i)
  {
    if (!linked[i])
      continue;
    oLinks.Append(const_cast<KORITOVObject*>(linked[i]));
    if (oTypes)
      oTypes->Append(0);
    if (oNames)
      oNames->Append(KORString(names[i]));
  }
}

// --- Record ----------------------------------------------------------------------------------------

void KORContactCurveTOV::Stream(KORTOVStream&) const {}

void KORContactCurveTOV::UnStream(KORTOVStream&) {}

void KORContactCurveTOV::Dump(KORTOVOutput&) const {}
