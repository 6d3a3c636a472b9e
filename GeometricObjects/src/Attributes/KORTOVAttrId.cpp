#include "KORTOVAttrId.h"

#include "KORTOVAttributeDef.h"

const KORTOVAttrId* KORTOVAttrId::FindAttrId(const char* iClassName, const char* iDomainName)
{
  const KORTOVAttributeDef* def = nullptr;
  SearchAttributeDef(iDomainName, iClassName, def);
  return def ? def->GetTOVAttrId() : nullptr;
}
