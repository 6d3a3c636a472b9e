#include "KORGeometryImpl.h"

#include "BaseImplementations/KORUnavailableMethod.h"
#include "KORMathBox.h"

#define KORGeometryImplUnavailable(Operation) KORUnavailableMethod(KORGeometryImpl, Operation)

KORGeometryImpl::~KORGeometryImpl() = default;

long KORGeometryImpl::PutAttribute(KORTOVAttribute*) { return 1; }
int KORGeometryImpl::PutAttribute(int, void*, int, int) { KORGeometryImplUnavailable(PutAttribute); }
KORTOVAttribute* KORGeometryImpl::GetAttribute(const KORTOVAttrId*) const { return nullptr; }
const void* KORGeometryImpl::GetAttribute(int, int&) const { KORGeometryImplUnavailable(GetAttribute); }
int KORGeometryImpl::DeleteAttribute(int) { KORGeometryImplUnavailable(DeleteAttribute); }
void KORGeometryImpl::DeleteAllAttribute() { KORGeometryImplUnavailable(DeleteAllAttribute); }
long KORGeometryImpl::ReleaseAttribute(KORTOVAttribute*) { return 0; }
void KORGeometryImpl::GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
void KORGeometryImpl::GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*&) const {}
KORITOVObject* KORGeometryImpl::Clone(KORCloneManager&) const { KORGeometryImplUnavailable(Clone); }

void KORGeometryImpl::GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const
{
  KORGeometryImplUnavailable(GetLinks);
}

void KORGeometryImpl::GetAllLinks(KORListPtrKORGeometry&) const { KORGeometryImplUnavailable(GetAllLinks); }
unsigned long KORGeometryImpl::GetUseCount() const { KORGeometryImplUnavailable(GetUseCount); }
unsigned long KORGeometryImpl::GetPersistentTag() const { KORGeometryImplUnavailable(GetPersistentTag); }
KORGeoFactory* KORGeometryImpl::GetContainer() const { KORGeometryImplUnavailable(GetContainer); }
void KORGeometryImpl::SetExplicit() { KORGeometryImplUnavailable(SetExplicit); }
void KORGeometryImpl::SetMode(KORTOVMode) { KORGeometryImplUnavailable(SetMode); }
long KORGeometryImpl::IsExplicit() const { KORGeometryImplUnavailable(IsExplicit); }
short KORGeometryImpl::IsModifiable() const { KORGeometryImplUnavailable(IsModifiable); }
void KORGeometryImpl::Completed(unsigned char, const char* const) {}
int KORGeometryImpl::Check() { return 0; }
void KORGeometryImpl::GetBoundingBox(KORMathBox&) const { KORGeometryImplUnavailable(GetBoundingBox); }
KORMathBox KORGeometryImpl::GetBoundingBox() const { KORGeometryImplUnavailable(GetBoundingBox); }
void KORGeometryImpl::Move3D(KORTransfoManager&) { KORGeometryImplUnavailable(Move3D); }
KORGeometry* KORGeometryImpl::CloneAndMove3D(KORTransfoManager&) { KORGeometryImplUnavailable(CloneAndMove3D); }

unsigned char KORGeometryImpl::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const
{
  KORGeometryImplUnavailable(IsDeepConfused);
}

int KORGeometryImpl::IsATypeOf(unsigned int) const { KORGeometryImplUnavailable(IsATypeOf); }

void KORGeometryImpl::ApplyTransformation(const KORMathTransformation&)
{
  KORGeometryImplUnavailable(ApplyTransformation);
}
