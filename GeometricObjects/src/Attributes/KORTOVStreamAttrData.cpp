#include "KORTOVStreamAttrData.h"

#include "KORError.h"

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
  // A destructor raises nothing: a refused release has reported itself, the other objects still go.
  for (KORITOVObject* object : _objects)
  {
    try
    {
      Call(_FctReleaseReference, object);
    }
    catch (const KORError&)
    {
    }
  }
}

void KORTOVStreamAttrData::Add(KORITOVObject* iObject)
{
  if (!iObject)
    return;
  // An object that refuses the use is not linked.
  Call(_FctAddReference, iObject);
  _objects.Append(iObject);
}

void KORTOVStreamAttrData::Remove(KORITOVObject* iObject)
{
  if (iObject && _objects.RemoveValue(iObject))
    Call(_FctReleaseReference, iObject);
}

void KORTOVStreamAttrData::Set(const KORListPtrKORITOVObject& iObjects)
{
  // New uses first, so that an object in both lists never drops to no use on the way. When one is
  // refused, the uses already given are taken back and the links stay as they were.
  for (int rank = 1; rank <= iObjects.Size(); ++rank)
  {
    try
    {
      Call(_FctAddReference, iObjects[rank]);
    }
    catch (const KORError&)
    {
      for (int given = 1; given < rank; ++given)
        Call(_FctReleaseReference, iObjects[given]);
      throw;
    }
  }
  const KORListPtrKORITOVObject previous = _objects;
  _objects = iObjects;
  for (KORITOVObject* object : previous)
    Call(_FctReleaseReference, object);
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
