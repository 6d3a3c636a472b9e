#include "KORGeometryTmp.h"

#include "KORGeometry.h"
#include "KORMathBox.h"
#include "KORTOVOutput.h"

KORImplementClass(KORGeometryTmp, Implementation, KORBaseUnknown, GeometricObjects)

KORGeometryTmp::KORGeometryTmp(const KORGeometry* iSource, const KORMathTransformation& iTransformation)
  : _transformation(iTransformation), _source(const_cast<KORGeometry*>(iSource))
{
  if (_source)
    _source->AddRef();
}

KORGeometryTmp::~KORGeometryTmp()
{
  if (_source)
    _source->Release();
}

KORBaseUnknown* KORGeometryTmp::CreateItself() { return nullptr; }

KORGeometry* KORGeometryTmp::GetReference() const
{
  if (_source)
    _source->AddRef();
  return _source;
}

int KORGeometryTmp::IsATypeOf(unsigned int) const { return 1; }

int KORGeometryTmp::IsOneOf(unsigned int iTypeCode, const unsigned int* iCodes, int iCount)
{
  for (int rank = 0; rank < iCount; ++rank)
    if (iCodes[rank] == iTypeCode)
      return 1;
  return 0;
}

KORMathPoint KORGeometryTmp::ToSource(const KORMathPoint& iPoint) const
{
  KORMathTransformation inverse;
  if (!_transformation.Inverse(inverse))
    return iPoint;
  return inverse.Apply(iPoint);
}

void KORGeometryTmp::RaiseUnavailableMethod(const char* iName) const
{
  KORTOVOutput::_std_err << "KORGeometryTmp : Method " << iName << " not yet implemented " << KORTOVOutput::endl;
}

long KORGeometryTmp::PutAttribute(KORTOVAttribute*) { return 1; }
KORTOVAttribute* KORGeometryTmp::GetAttribute(const KORTOVAttrId*) const { return nullptr; }
long KORGeometryTmp::ReleaseAttribute(KORTOVAttribute*) { return 0; }
void KORGeometryTmp::GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
void KORGeometryTmp::GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*&) const {}
int KORGeometryTmp::PutAttribute(int, void*, int, int) { return 0; }
const void* KORGeometryTmp::GetAttribute(int, int&) const { return nullptr; }
int KORGeometryTmp::DeleteAttribute(int) { return 0; }
void KORGeometryTmp::DeleteAllAttribute() {}
void KORGeometryTmp::Completed(unsigned char, const char* const) {}
short KORGeometryTmp::IsModifiable() const { return 1; }
unsigned long KORGeometryTmp::GetUseCount() const { return 0; }
unsigned long KORGeometryTmp::GetPersistentTag() const { return 0; }
KORGeoFactory* KORGeometryTmp::GetContainer() const { return nullptr; }
void KORGeometryTmp::SetMode(KORTOVMode) {}
long KORGeometryTmp::IsExplicit() const { return 0; }
void KORGeometryTmp::GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}
int KORGeometryTmp::Check() { return 0; }
KORITOVObject* KORGeometryTmp::Clone(KORCloneManager&) const { return nullptr; }
void KORGeometryTmp::GetAllLinks(KORListPtrKORGeometry&) const
{
  RaiseUnavailableMethod("KORGeometryTmp::GetAllLinks");
}
void KORGeometryTmp::SetExplicit() {}
KORMathBox KORGeometryTmp::GetBoundingBox() const { return KORMathBox(); }
void KORGeometryTmp::GetBoundingBox(KORMathBox& oBox) const { oBox.SetToEmpty(); }
void KORGeometryTmp::Move3D(KORTransfoManager&) {}
KORGeometry* KORGeometryTmp::CloneAndMove3D(KORTransfoManager&) { return nullptr; }
unsigned char KORGeometryTmp::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }
void KORGeometryTmp::ApplyTransformation(const KORMathTransformation&) {}
