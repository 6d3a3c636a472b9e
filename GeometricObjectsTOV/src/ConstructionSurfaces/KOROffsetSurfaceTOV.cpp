#include "KOROffsetSurfaceTOV.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurfaceTOV.h"
#include "KORMathBox.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KOROffsetSurface.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVDebug.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KOROffsetSurface.h"

#include <atomic>

// The offset surface: setting, kind of representation, limits, boxes and iso-parametric curves.
// Copies, moves, links, dump and record are in KOROffsetSurfaceTOVStr.cpp.

KORImplementTOVClass(KOROffsetSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KOROffsetSurface, KOROffsetSurfaceTOV)
KORRegisterTOVType(KOROffsetSurfaceTOV)

KOROffsetSurfaceTOV::KOROffsetSurfaceTOV()
  : _kind(KindProcOffset), _reference(nullptr), _referenceHeld(false), _uLow(0.0), _vLow(0.0), _uHigh(0.0),
    _vHigh(0.0), _offset(0.0), _paramReference(this)
{
  BindInterfaceInPlace<TIEKOROffsetSurface<KOROffsetSurfaceTOV>>(this);
}

KOROffsetSurfaceTOV::~KOROffsetSurfaceTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

void KOROffsetSurfaceTOV::LinkReference(KORSurface* iReference)
{
  if (iReference == _reference && _referenceHeld)
    return;
  SubscribeTo(iReference, _referenceHeld ? _reference : nullptr, KORFullSubscription);
  _reference = iReference;
  _referenceHeld = iReference != nullptr;
}

void KOROffsetSurfaceTOV::UnlinkReference()
{
  if (_referenceHeld && _reference)
    SubscribeTo(nullptr, _reference, KORFullSubscription);
  _referenceHeld = false;
}

void KOROffsetSurfaceTOV::StoreLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_uLow, _vLow, _uHigh, _vHigh);
}

int KOROffsetSurfaceTOV::KindOf(const KORSurface* iRepresented)
{
  const KORTOVObject* impl = iRepresented ? GetImpl(iRepresented) : nullptr;
  if (!impl)
    return KindProcOffset;
  int type = impl->GetType();
  if (iRepresented->IsATypeOf(KORLinearTransfoSurfaceTOVConstants.typeCode))
  {
    const auto* linear = dynamic_cast<const KORLinearTransfoSurfaceTOV*>(impl);
    const KORTOVObject* reference =
      linear && linear->GetReference() ? GetImpl(linear->GetReference()) : nullptr;
    if (reference)
      type = reference->GetType();
  }
  switch (type)
  {
  case 200:
    return KindPlane;
  case 201:
    return KindCylinder;
  case 202:
    return KindCone;
  case 203:
    return KindSphere;
  case 204:
    return KindTorus;
  case 216:
    return KindGenericFillet;
  default:
    return KindProcOffset;
  }
}

void KOROffsetSurfaceTOV::Set(double iOffset, KORSurface* iReference, const KORSurLimits& iLimits, short iModification)
{
  if (!iReference)
    KORGeoThrowInputError(0x20001, "Surface pointer");
  KORSurface* reference = dynamic_cast<KORSurface*>(KORTOVDebug::kormkitf(iReference));
  if (!reference || reference == GetSurfaceInterface())
    KORGeoThrowInputError(0x20001, "Surface pointer");
  // The reference builds the represented surface before anything changes here: a refusal leaves
  // this surface as it was.
  KORMathTransformation2D* unused = nullptr;
  KORSurface* represented = reference->CreateOffset(GetFactory(), iOffset, iLimits, unused);
  if (!represented)
    KORGeoThrowInternalError(0x20002, "KOROffsetSurfaceTOV");
  LinkReference(reference);
  _offset = iOffset;
  LinkRepresented(represented, KORUseCountOnly);
  _kind = KindOf(represented);
  StoreLimits(iLimits);
  if (iModification)
    IsModified();
}

void KOROffsetSurfaceTOV::GetEquivalentParam(const KORSurParam& iReferenceParam, KORSurParam& oParam) const
{
  double u = 0.0;
  double v = 0.0;
  iReferenceParam.GetParams(u, v);
  oParam.SetParam(u, v, GetParamReference());
}

KORPCurve* KOROffsetSurfaceTOV::CreatePCurve(const KORPCurve* iReferencePCurve, KORSetOfCrvParams*) const
{
  if (!iReferencePCurve)
    KORGeoThrowInputError(0x20001, "PCurve pointer");
  KORGeoFactory* factory = GetFactory();
  KORTransfoManager manager(KORMathTransformation(), factory, KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(_reference, _reference);
  auto* curve = const_cast<KORPCurve*>(iReferencePCurve);
  manager.Add(curve, nullptr);
  manager.Run();
  auto* copy = dynamic_cast<KORPCurve*>(manager.ReadImage(curve));
  if (copy)
    copy->SetSurface(const_cast<KORSurface*>(GetSurfaceInterface()));
  return copy;
}

// --- Limits ------------------------------------------------------------------------------------

const KORSurParamReference* KOROffsetSurfaceTOV::GetParamReference() const { return &_paramReference; }

void KOROffsetSurfaceTOV::GetLimits(KORSurLimits& oLimits) const
{
  oLimits.SetExtremities(_uLow, _vLow, _uHigh, _vHigh, GetParamReference());
}

void KOROffsetSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam.SetParam(_uLow, _vLow, GetParamReference());
}

void KOROffsetSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam.SetParam(_uHigh, _vHigh, GetParamReference());
}

KORSurLimits KOROffsetSurfaceTOV::GetLimits() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KOROffsetSurfaceTOV::GetLimits(...). Remplacer par void "
                               "KOROffsetSurfaceTOV::GetLimits(...).");
  KORSurLimits limits;
  GetLimits(limits);
  return limits;
}

void KOROffsetSurfaceTOV::GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  KORSurLimits patch;
  Represented("KOROffsetSurfaceTOV::GetInternalLimits").GetInternalLimits(iPatchU, iPatchV, patch);
  KORSurLimits own;
  GetLimits(own);
  oLimits.SetToIntersection(patch, own);
}

KORSurLimits KOROffsetSurfaceTOV::GetInternalLimits(long iPatchU, long iPatchV) const
{
  KORSurLimits limits;
  GetInternalLimits(iPatchU, iPatchV, limits);
  return limits;
}

void KOROffsetSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  auto& represented = const_cast<KORSurface&>(Represented("KOROffsetSurfaceTOV::SetLimits"));
  if (!IsCanonicalKind())
    represented.SetLimits(iLimits);
  else
  {
    // The canonical surface keeps its u range: only v follows.
    KORSurParam low;
    KORSurParam high;
    represented.GetStartLimit(low);
    represented.GetEndLimit(high);
    double lowU = 0.0;
    double lowV = 0.0;
    double highU = 0.0;
    double highV = 0.0;
    iLimits.GetExtremities(lowU, lowV, highU, highV);
    low.SetParamV(lowV);
    high.SetParamV(highV);
    represented.SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  }
  StoreLimits(iLimits);
  IsModified();
}

const KORKnotVector* KOROffsetSurfaceTOV::GetKnotVectorU() const
{
  if (_kind == KindProcOffset)
    return _reference ? _reference->GetKnotVectorU() : nullptr;
  const KORSurface* represented = GetRepresentedSurface();
  return represented ? represented->GetKnotVectorU() : nullptr;
}

const KORKnotVector* KOROffsetSurfaceTOV::GetKnotVectorV() const
{
  if (_kind == KindProcOffset)
    return _reference ? _reference->GetKnotVectorV() : nullptr;
  const KORSurface* represented = GetRepresentedSurface();
  return represented ? represented->GetKnotVectorV() : nullptr;
}

// --- Boxes and iso-parametric curves -----------------------------------------------------------

void KOROffsetSurfaceTOV::RepresentedBoxOverLimits(KORMathBox& oBox) const
{
  const KORSurface& represented = Represented("KOROffsetSurfaceTOV::GetBoundingBox");
  KORSurLimits limits;
  limits.SetExtremities(_uLow, _vLow, _uHigh, _vHigh, represented.GetParamReference());
  represented.GetBox(limits, oBox);
}

void KOROffsetSurfaceTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!IsCanonicalKind())
  {
    KORSpecSurfaceTOV::GetBoundingBox(oBox);
    return;
  }
  RepresentedBoxOverLimits(oBox);
}

KORMathBox KOROffsetSurfaceTOV::GetBoundingBox() const
{
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KOROffsetSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  if (!IsCanonicalKind())
  {
    KORSpecSurfaceTOV::GetInternalBoundingBox(iPatchU, iPatchV, oBox);
    return;
  }
  KORMathBox patch;
  Represented("KOROffsetSurfaceTOV::GetInternalBoundingBox").GetInternalMaxBoundingBox(iPatchU, iPatchV, patch);
  KORMathBox own;
  RepresentedBoxOverLimits(own);
  patch.SetToIntersection(own);
  oBox = patch;
}

KORMathBox KOROffsetSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV) const
{
  KORMathBox box;
  GetInternalBoundingBox(iPatchU, iPatchV, box);
  return box;
}

KORCurve* KOROffsetSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                         KORGeoFactory* iFactory) const
{
  const KORSurface& represented = Represented("KOROffsetSurfaceTOV::ExtractIsoParametricCurve");
  KORCurve* curve = represented.ExtractIsoParametricCurve(iIso, iParam, iFactory);
  if (!curve || !IsCanonicalKind() || iIso != KORIsoParameterV)
    return curve;
  const double v = iParam.GetParamV();
  KORSurParam low;
  KORSurParam high;
  represented.CreateParam(_uLow, v, low);
  represented.CreateParam(_uHigh, v, high);
  const KORSurLimits trimmed(low, high, KORVerifyOrder);
  KORSurLimits representedLimits;
  represented.GetLimits(representedLimits);
  KORCrvLimits current;
  curve->GetLimits(current);
  KORCrvLimits limits;
  current.GetEquivalentLimits(representedLimits, trimmed, KORIsoParameterV, limits);
  curve->SetLimits(limits);
  return curve;
}

KORSurfaceLimitWarnings* KOROffsetSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KOROffsetSurfaceTOV", "", {KORSurfaceLimitForm::Max, KORSurfaceLimitForm::InternalMax});
  return &warnings;
}
