#include "KORForeignGeometryData.h"

#include "Attributes/KORCreateNoAttribute.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathTransformation.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"

constinit const KORTOVAttrId KORForeignGeometryData::_UAID("KORForeignGeometryData", "InternalTOVAttr",
                                                           &KORTOVStreamAttribute::_UAID, 1);
KORTOVAttributeDef* KORForeignGeometryData::KORForeignGeometryDataDef = KORForeignGeometryData::Definition();

namespace
{
constexpr const char* kForeignGeometryDataSource = "GeometricObjects\\GeometricImpl.m\\src\\KORForeignGeometryData";
constexpr unsigned int kSurfaceType = 0x6000002;
} // namespace

KORTOVAttributeDef* KORForeignGeometryData::Definition()
{
  static KORTOVAttributeDef* const def =
    (KORTOVStreamAttribute::Definition(), LoadAttributeDef(&_UAID, &KORCreateNoAttribute));
  return def;
}

KORForeignGeometryData::KORForeignGeometryData(const KORForeignGeometryData&) : KORTOVStreamAttribute() {}

KORForeignGeometryData& KORForeignGeometryData::operator=(const KORForeignGeometryData&) { return *this; }

KORForeignGeometryData::~KORForeignGeometryData() = default;

KORTOVAttributeDef* KORForeignGeometryData::GetAttributeDef() const { return Definition(); }
const KORTOVAttrId* KORForeignGeometryData::GetTOVAttrId() const { return &_UAID; }

KORGeometry* KORForeignGeometryData::CloneAndMove3D(KORTransfoManager& iManager) const
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  KORGeometry* owner = GetOwner("KORForeignGeometryData");
  double ratio = 1.0;
  if (transformation && transformation->IsSimilitude(ratio))
  {
    KORGeometry* clone = dynamic_cast<KORGeometry*>(owner->Clone(iManager));
    if (clone)
      clone->Move3D(iManager);
    return clone;
  }
  KORSurface* surface = owner->IsATypeOf(kSurfaceType) ? dynamic_cast<KORSurface*>(owner) : nullptr;
  KORGeoFactory* factory = iManager.GetFactory();
  if (transformation && surface && factory)
    return factory->CreateLinearTransfoSurface(*transformation, surface);
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kForeignGeometryDataSource, __LINE__,
                "KORForeignGeometryData::CloneAndMove3D");
}

void KORForeignGeometryData::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << " Foreign Surface Data of type : " << _UAID.GetClassName() << " in Domain " << _UAID.GetDomainName();
}

long KORForeignGeometryData::GetSize() const { return 16; }

void KORForeignGeometryData::CheckUp(KORMK_CHECKUP*) {}

KORGeometry* KORForeignGeometryData::GetOwner(const char* iClassName) const
{
  if (!_owner)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x2000e), kForeignGeometryDataSource, __LINE__, iClassName);
  return _owner;
}

double KORForeignGeometryData::GetInfinite() const
{
  KORGeoFactory* factory = GetOwner("KORForeignGeometryData")->GetContainer();
  if (!factory)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x2000e), kForeignGeometryDataSource, __LINE__, "KORGeoFactory");
  return factory->GetInfinite();
}
