#ifndef KORMmNamingContext_h
#define KORMmNamingContext_h

#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"
#include "_SEQUENCE_KORBaseUnknown_ptr.h"
#include "_SEQUENCE_octet.h"

class KORFeatureDocument;
class KORIBindParameters;
class KORUnicodeString;

// The naming context that a part container hands to its naming graph: it reaches the container
// without holding it, so that the container, which holds the graph, can end; once the container
// detaches it, it finds nothing. Served as KORINamingContext.
class KORMmNamingContext : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORMmNamingContext(KORFeatureDocument* iDocument) : _document(iDocument) {}
  void Detach() { _document = nullptr; }

  KORBaseUnknown* GetObjectW(const char*, KORIBindParameters*, const char*) { return nullptr; }
  KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iIdentifier, KORIBindParameters* iBindParameters,
                              const char* iInterfaceName);
  _SEQUENCE_KORBaseUnknown_ptr ListNamedObjects(const char*) { return {}; }
  int ListNamedObjectsHere(const char*, _SEQUENCE_KORBaseUnknown_ptr&) { return 0; }
  _SEQUENCE_octet GetRelativeName_B(const KORBaseUnknown_var&, const KORUnicodeString&) { return {}; }
  void CreateIndex();
  void UnsetIndex();
  int HasIndex() const;

private:
  KORFeatureDocument* _document;
};

#endif
