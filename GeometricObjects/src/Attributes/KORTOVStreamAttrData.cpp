#include "KORTOVStreamAttrData.h"

KORTOVStreamAttrData::KORTOVReferenceFct KORTOVStreamAttrData::_FctAddReference = nullptr;
KORTOVStreamAttrData::KORTOVReferenceFct KORTOVStreamAttrData::_FctReleaseReference = nullptr;

namespace
{
void Call(KORTOVStreamAttrData::KORTOVReferenceFct iFct, KORITOVObject* iObject)
{
  if (iFct && iObject)
    iFct(iObject);
}
} // namespace

KORTOVStreamAttrData::~KORTOVStreamAttrData()
{
  for (KORITOVObject* object : _objects)
    Call(_FctReleaseReference, object);
}

void KORTOVStreamAttrData::Add(KORITOVObject* iObject)
{
  if (!iObject)
    return;
  _objects.Append(iObject);
  Call(_FctAddReference, iObject);
}

void KORTOVStreamAttrData::Remove(KORITOVObject* iObject)
{
  if (iObject && _objects.RemoveValue(iObject))
    Call(_FctReleaseReference, iObject);
}

void KORTOVStreamAttrData::Set(const KORListPtrKORITOVObject& iObjects)
{
  // New uses first, so that an object in both lists never drops to no use on the way.
  for (KORITOVObject* object : iObjects)
    Call(_FctAddReference, object);
  for (KORITOVObject* object : _objects)
    Call(_FctReleaseReference, object);
  _objects = iObjects;
}

int KORTOVStreamAttrData::SetAddReference(KORTOVReferenceFct iFct)
{
  _FctAddReference = iFct;
  return 1;
}

int KORTOVStreamAttrData::SetReleaseReference(KORTOVReferenceFct iFct)
{
  _FctReleaseReference = iFct;
  return 1;
}
