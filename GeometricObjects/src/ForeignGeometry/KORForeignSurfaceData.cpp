#include "KORForeignSurfaceData.h"

#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORSurParamRefToSurface.h"

constinit const KORTOVAttrId KORForeignSurfaceData::_UAID("KORForeignSurfaceData", "InternalTOVAttr",
                                                          &KORForeignGeometryData::_UAID, 1);
KORTOVAttributeDef* KORForeignSurfaceData::KORForeignSurfaceDataDef = KORForeignSurfaceData::Definition();

namespace
{
constexpr const char* kSource = "GeometricObjects\\GeometricImpl.m\\src\\KORForeignSurfaceData";

KORTOVAttribute* CreateNothing() { return nullptr; }

[[noreturn]] void RaiseNotOffered(const char* iOperation, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kSource, iLine, iOperation);
}
} // namespace

KORTOVAttributeDef* KORForeignSurfaceData::Definition()
{
  static KORTOVAttributeDef* const def =
    (KORForeignGeometryData::Definition(), LoadAttributeDef(&_UAID, &CreateNothing));
  return def;
}

KORForeignSurfaceData::KORForeignSurfaceData(const KORForeignSurfaceData& iOther) : KORForeignGeometryData(iOther) {}

KORForeignSurfaceData& KORForeignSurfaceData::operator=(const KORForeignSurfaceData& iOther)
{
  KORForeignGeometryData::operator=(iOther);
  return *this;
}

KORForeignSurfaceData::~KORForeignSurfaceData() { delete _reference; }

KORTOVAttributeDef* KORForeignSurfaceData::GetAttributeDef() const { return Definition(); }
const KORTOVAttrId* KORForeignSurfaceData::GetTOVAttrId() const { return &_UAID; }

KORSurface* KORForeignSurfaceData::GetOwnerSurface() const
{
  KORSurface* surface = dynamic_cast<KORSurface*>(GetOwner("KORForeignSurfaceData"));
  if (!surface)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20007), kSource, __LINE__, "owner", "KORSurface");
  return surface;
}

const KORSurParamReference* KORForeignSurfaceData::GetParamReference() const
{
  if (_reference)
    return _reference;
  const KORSurface* owner = dynamic_cast<const KORSurface*>(GetInterface());
  if (owner && owner->GetKnotVectorU() && owner->GetKnotVectorV())
    _reference = new KORSurParamRefToSurface(owner);
  else
    _reference = new KORSurParamRefMonoPatch();
  return _reference;
}

KORCurve* KORForeignSurfaceData::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                           KORGeoFactory* iFactory) const
{
  if (iIso != KORIsoParameterU && iIso != KORIsoParameterV)
    return nullptr;
  if (!iFactory)
    KORGeoThrowAt(KORGeometricObjectsInputError(0x20001), kSource, __LINE__, "factory");
  KORSurLimits limits;
  GetLimits(limits);
  KORSurParam start;
  KORSurParam end;
  limits.GetExtremities(start, end);
  for (KORSurParam* extremity : {&start, &end})
  {
    if (iIso == KORIsoParameterU)
    {
      extremity->SetLocalParamU(iParam.GetLocalParamU());
      extremity->SetPatchNumberU(iParam.GetPatchNumberU());
    }
    else
    {
      extremity->SetLocalParamV(iParam.GetLocalParamV());
      extremity->SetPatchNumberV(iParam.GetPatchNumberV());
    }
  }
  return iFactory->CreatePLine(start, end, GetOwnerSurface());
}

KORMathFunctionRN* KORForeignSurfaceData::CreateImplicitEquation() { return nullptr; }
unsigned char KORForeignSurfaceData::HasImplicitEquation() const { return 0; }
KORIsoParameter KORForeignSurfaceData::IsLinear() const { return KORIsoParameterNone; }
KORIsoParameter KORForeignSurfaceData::IsCircular() const { return KORIsoParameterNone; }
KORMathCurve* KORForeignSurfaceData::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }
unsigned char KORForeignSurfaceData::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }

KORSurface::KORSolutionDiagnostic KORForeignSurfaceData::GetParam(const KORMathPoint&, KORSurParam&,
                                                                  const KORSurLimits&) const
{
  RaiseNotOffered("KORForeignSurfaceData::GetParam", __LINE__);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceData::GetParam(const KORMathPoint&, KORSurParam&) const
{
  RaiseNotOffered("KORForeignSurfaceData::GetParam", __LINE__);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceData::GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&,
                                                                          const KORSurParam&, const KORSurParam&,
                                                                          double&) const
{
  RaiseNotOffered("KORForeignSurfaceData::GetParamOnIsopar", __LINE__);
}

unsigned char KORForeignSurfaceData::IsInvariant(const KORMathTransformation& iTransformation,
                                                 KORMathTransformation2D* oMapping) const
{
  return IsConfused(iTransformation, GetOwnerSurface(), oMapping);
}

KORSurface* KORForeignSurfaceData::CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&,
                                                KORMathTransformation2D*&) const
{
  return nullptr;
}
