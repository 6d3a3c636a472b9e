#ifndef KORICatalogManager_h
#define KORICatalogManager_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORICatalogManager;

// Opens feature catalogs for a document: their start-ups become findable there (FindStartUp).
class KORICatalogManager : public KORBaseUnknown
{
  KORDeclareInterface(KORICatalogManager)

public:
  // The catalog's container, asked for the interface named, with one reference for the caller; null
  // when no catalog of that name is known.
  virtual KORBaseUnknown* OpenCatalog(const char* iCatalogName, const char* iInterfaceName) = 0;
};

KORDeclareHandler(KORICatalogManager, KORBaseUnknown);

#endif
