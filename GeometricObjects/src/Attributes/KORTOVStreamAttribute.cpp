#include "KORTOVStreamAttribute.h"

#include "Attributes/KORCreateNoAttribute.h"
#include "KORTOVStreamAttrData.h"

constinit const KORTOVAttrId KORTOVStreamAttribute::_UAID("KORTOVStreamAttribute", "InternalTOVAttr",
                                                          &KORTOVAttribute::_UAID, 1);
KORTOVAttributeDef* KORTOVStreamAttribute::KORTOVStreamAttributeDef = KORTOVStreamAttribute::Definition();

KORTOVAttributeDef* KORTOVStreamAttribute::Definition()
{
  static KORTOVAttributeDef* const def =
    (KORTOVAttribute::Description(), LoadAttributeDef(&_UAID, &KORCreateNoAttribute));
  return def;
}

KORTOVStreamAttribute::~KORTOVStreamAttribute() { delete _linkData; }

const KORTOVAttrId* KORTOVStreamAttribute::GetTOVAttrId() const { return &_UAID; }

void KORTOVStreamAttribute::AddLink(KORITOVObject* iObject)
{
  if (!_linkData)
    _linkData = new KORTOVStreamAttrData;
  _linkData->Add(iObject);
}

void KORTOVStreamAttribute::RemoveLink(KORITOVObject* iObject)
{
  if (_linkData)
    _linkData->Remove(iObject);
}

void KORTOVStreamAttribute::SetLinks(const KORListPtrKORITOVObject& iObjects)
{
  if (!_linkData)
    _linkData = new KORTOVStreamAttrData;
  _linkData->Set(iObjects);
}

void KORTOVStreamAttribute::GetLinks(KORListPtrKORITOVObject& oObjects) const
{
  oObjects.RemoveAll();
  if (_linkData)
    oObjects.Append(_linkData->GetList());
}

void CastTo(KORTOVAttribute* iAttribute, KORTOVStreamAttribute*& oStreamAttribute)
{
  oStreamAttribute = iAttribute && iAttribute->IsATypeOf(&KORTOVStreamAttribute::_UAID)
                       ? static_cast<KORTOVStreamAttribute*>(iAttribute)
                       : nullptr;
}
