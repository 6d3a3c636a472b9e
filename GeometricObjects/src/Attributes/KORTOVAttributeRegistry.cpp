#include "KORTOVAttributeRegistry.h"

#include "KORTOVAttributeDef.h"

#include <cstring>

KORTOVAttributeRegistry& KORTOVAttributeRegistry::Instance()
{
  // Never destroyed: definitions are handed out for the life of the process.
  static KORTOVAttributeRegistry* const registry = new KORTOVAttributeRegistry;
  return *registry;
}

KORTOVAttributeDef* KORTOVAttributeRegistry::Find(const char* iDomainName, const char* iClassName) const
{
  if (!iDomainName || !iClassName)
    return nullptr;
  for (const Entry& entry : _entries)
  {
    if (entry.domainName == iDomainName && entry.className == iClassName)
      return entry.def.get();
  }
  return nullptr;
}

KORTOVAttributeDef* KORTOVAttributeRegistry::Add(const char* iDomainName, const char* iClassName,
                                                 const KORTOVAttributeDef& iDef)
{
  _entries.push_back(Entry{iDomainName ? iDomainName : "", iClassName ? iClassName : "",
                           std::make_unique<KORTOVAttributeDef>(iDef)});
  return _entries.back().def.get();
}
