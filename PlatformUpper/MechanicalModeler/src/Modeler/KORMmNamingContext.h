#ifndef KORMmNamingContext_h
#define KORMmNamingContext_h

#include "KORClassMacros.h"
#include "_SEQUENCE_octet.h"

class KORFeatureDocument;

// The naming context that a part container hands to its naming graph: it reaches the container
// without holding it, so that the container, which holds the graph, can end; once the container
// detaches it, it finds nothing. Served as KORINamingContext.
class KORMmNamingContext : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORMmNamingContext(KORFeatureDocument* iDocument) : _document(iDocument) {}
  void Detach() { _document = nullptr; }

  KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iIdentifier, void* iBindParameters, const char* iInterfaceName);
  void CreateIndex();
  void UnsetIndex();
  int HasIndex() const;

private:
  KORFeatureDocument* _document;
};

#endif
