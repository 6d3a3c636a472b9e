#include "KORGeometryOlv.h"

#include "KORGeoFactory.h"
#include "KORGeoObIntError.h"
#include "KORLifeCycleObject.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KOROlvRoutines.h"
#include "KORVABinding.h"
#include "KORVAEntity.h"

#include <string>

KORImplementClass(KORGeometryOlv, CodeExtension, KORExtensionAdapter, GeometricObjectsKORVA)

namespace
{
// Legacy codes of the binding's own refusals.
constexpr int kNotSupportedByTheBase = 4810;
} // namespace

void RaiseGeometricObjectsError(int iCode)
{
  KORGeoObIntError error(13, "GeoObIntBadGeometry", "KORGeometricObjects");
  const std::string text = std::to_string(iCode);
  error.SetParameters(1, text.c_str());
  error.Throw(__FILE__, __LINE__);
}

KORGeometryOlv::KORGeometryOlv(KORBaseUnknown* iElementObject) : KORExtensionAdapter(iElementObject) {}

KORGeometryOlv::~KORGeometryOlv() = default;

void KORGeometryOlv::RaiseGeometryError(int iCode) const { RaiseGeometricObjectsError(iCode); }

int KORGeometryOlv::GetJele() const { return GetKORVAJele(this); }

int KORGeometryOlv::GetMnum() const { return GetKORVAMnum(this); }

double KORGeometryOlv::GetInfinite() const
{
  double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
  int code = 0;
  girtol(GetMnum(), t1, t2, t3, t4, t5, code);
  if (code)
    RaiseGeometryError(code);
  return t3;
}

void KORGeometryOlv::Completed(unsigned char, const char* const) {}

short KORGeometryOlv::IsModifiable() const { RaiseGeometryError(kNotSupportedByTheBase); }

unsigned long KORGeometryOlv::GetUseCount() const { return 0; }

unsigned long KORGeometryOlv::GetPersistentTag() const { return static_cast<unsigned long>(GetJele()); }

KORGeoFactory* KORGeometryOlv::GetContainer() const
{
  const KORVAEntity entity = GetKORVAEntity(this);
  if (entity.IsNull())
    return nullptr;
  KORBaseUnknown* plug = entity.GetContainer().GetPlug();
  void* factory = nullptr;
  if (!plug || FAILED(plug->QueryInterface(KORGeoFactory::ClassId(), &factory)))
    return nullptr;
  // The answer carries one reference for the caller.
  return static_cast<KORGeoFactory*>(factory);
}

void KORGeometryOlv::SetMode(KORTOVMode) {}

long KORGeometryOlv::IsExplicit() const { return 0; }

int KORGeometryOlv::IsATypeOf(unsigned int) const { return 0; }

void KORGeometryOlv::GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}

int KORGeometryOlv::Check() { return 0; }

int KORGeometryOlv::PutAttribute(int, void*, int, int) { return 0; }

long KORGeometryOlv::PutAttribute(KORTOVAttribute*) { return 0; }

const void* KORGeometryOlv::GetAttribute(int, int& oLength) const
{
  oLength = 0;
  return nullptr;
}

KORTOVAttribute* KORGeometryOlv::GetAttribute(const KORTOVAttrId*) const { return nullptr; }

long KORGeometryOlv::ReleaseAttribute(KORTOVAttribute*) { return 0; }

void KORGeometryOlv::GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}

void KORGeometryOlv::GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*& oNext) const { oNext = nullptr; }

KORITOVObject* KORGeometryOlv::Clone(KORCloneManager&) const { return nullptr; }

void KORGeometryOlv::GetAllLinks(KORListPtrKORGeometry&) const {}

void KORGeometryOlv::SetExplicit() {}

int KORGeometryOlv::DeleteAttribute(int) { return 0; }

void KORGeometryOlv::DeleteAllAttribute() {}

KORMathBox KORGeometryOlv::GetBoundingBox() const
{
  double low[3], high[3];
  int code = 0;
  girenc(GetMnum(), GetJele(), low, high, code);
  if (code)
    RaiseGeometryError(code);
  return KORMathBox(KORMathPoint(low), KORMathPoint(high));
}

void KORGeometryOlv::GetBoundingBox(KORMathBox&) const { RaiseGeometryError(kNotSupportedByTheBase); }

void KORGeometryOlv::Move3D(KORTransfoManager&) {}

KORGeometry* KORGeometryOlv::CloneAndMove3D(KORTransfoManager&) { return nullptr; }

unsigned char KORGeometryOlv::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }

void KORGeometryOlv::ApplyTransformation(const KORMathTransformation& iTransformation)
{
  double values[12];
  iTransformation.GetCoef(values);
  const int model = GetMnum();
  int transformation = 0, code = 0;
  giwtra(model, 0, '\0', values, transformation, code);
  if (code)
    RaiseGeometryError(code);
  gtsrp1(model, GetJele(), transformation, code);
  // The transformation element goes through its life cycle, whether the move was made or refused.
  if (KORBaseUnknown* lifeCycle = KORVABindInterface(transformation, "LifeCycleObject", 1))
  {
    static_cast<KORLifeCycleObject*>(lifeCycle)->remove(0);
    lifeCycle->Release();
  }
  if (code)
    RaiseGeometryError(code);
}
