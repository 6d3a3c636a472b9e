#ifndef KORFeatureCatalog_h
#define KORFeatureCatalog_h

#include "KORISpecObject.h"

#include <string>
#include <vector>

class KORIContainer;

// Feature catalogs known to the process: a catalog is a named list of start-ups (a type name and its
// attributes). A library registers its catalogs when it is loaded.
class KORFeatureCatalog
{
public:
  struct Attribute
  {
    std::string name;
    int kind;
    int isList;
  };
  struct StartUp
  {
    std::string type;
    std::vector<Attribute> attributes;
  };

  // Registers or replaces a catalog.
  static void Register(const char* iCatalogName, std::vector<StartUp> iStartUps);
  // Null when no catalog has the name.
  static const std::vector<StartUp>* Find(const char* iCatalogName);
};

// The start-up of the given type and name opened in the container, asked for the interface named; one
// reference for the caller, or null.
KORBaseUnknown* FindStartUp(const char* iInterfaceName, const KORUnicodeString& iStartUpType,
                            const KORUnicodeString& iStartUpName, KORIContainer* iContainer);

#endif
