#ifndef KORNamingContextExt_h
#define KORNamingContextExt_h

#include "KORExtensionAdapter.h"
#include "_SEQUENCE_KORBaseUnknown_ptr.h"
#include "_SEQUENCE_octet.h"

class KORIBindParameters;
class KORUnicodeString;

// Base of the naming contexts of an element's sub-elements: they resolve names into objects only, so
// every other naming operation answers empty.
class KORNamingContextExt : public KORExtensionAdapter
{
public:
  KORBaseUnknown* GetObjectW(const char*, KORIBindParameters*, const char*) { return nullptr; }
  _SEQUENCE_KORBaseUnknown_ptr ListNamedObjects(const char*) { return {}; }
  int ListNamedObjectsHere(const char*, _SEQUENCE_KORBaseUnknown_ptr&) { return 0; }
  _SEQUENCE_octet GetRelativeName_B(const KORBaseUnknown_var&, const KORUnicodeString&) { return {}; }
  void CreateIndex() {}
  void UnsetIndex() {}
  int HasIndex() const { return 0; }

protected:
  explicit KORNamingContextExt(KORBaseUnknown* iElement) : KORExtensionAdapter(iElement) {}
};

#endif
