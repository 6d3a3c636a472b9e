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

// Creates a start-up of that type and name in the document of the container, in the catalog named
// (opened with it when it is not yet), as a kind of iSuperType when given (its attributes copied);
// one reference for the caller, answering the interface named, or null when the container is no
// document's or a start-up of that type and name exists.
KORBaseUnknown* CreateStartUp(const KORUnicodeString& iStartUpName, const KORUnicodeString& iStartUpType,
                              const char* iInterfaceName, KORIContainer* iContainer, const char* iCatalogName,
                              KORISpecObject* iSuperType);

// Makes a start-up's definition ready for instances: its attributes can no longer be added to.
// Nothing more in this document; 1 for a start-up, 0 otherwise.
int MakeDefinitionReady(KORISpecObject* iStartUp);

#endif
