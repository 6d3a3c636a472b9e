#ifndef KORTOVAttributeRegistry_h
#define KORTOVAttributeRegistry_h

#include <memory>
#include <string>
#include <vector>

class KORTOVAttributeDef;

// The process-wide registry of attribute definitions, in registration order. Entries are never
// removed; it is reached through Instance() so that classes of any library can register at load.
class KORTOVAttributeRegistry
{
public:
  static KORTOVAttributeRegistry& Instance();

  // The definition registered for (domain, class), or null.
  KORTOVAttributeDef* Find(const char* iDomainName, const char* iClassName) const;
  // Keeps a new definition under (domain, class) and returns it.
  KORTOVAttributeDef* Add(const char* iDomainName, const char* iClassName, const KORTOVAttributeDef& iDef);

private:
  KORTOVAttributeRegistry() = default;

  struct Entry
  {
    std::string domainName;
    std::string className;
    std::unique_ptr<KORTOVAttributeDef> def;
  };
  std::vector<Entry> _entries;
};

#endif
