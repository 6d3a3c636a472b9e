#ifndef KORDocLinksExtension_h
#define KORDocLinksExtension_h

#include "KORExtensionAdapter.h"
#include "KORISymbolProperty.h"

class KORListValKORBaseUnknown_var;
class KORListValKORUnicodeString;
class KORListVal_SEQUENCE_octet;
class KORRawCollint;

// Serves KORIDocLinks, KORIPointedSymbols and KORIDocEvents on every feature document.
class KORDocLinksExtension : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORDocLinksExtension(KORBaseUnknown* iDocument) : KORExtensionAdapter(iDocument) {}

  HRESULT ListLinks(KORListValKORUnicodeString& oNames, KORListVal_SEQUENCE_octet& oStorageNames, KORRawCollint& oFlags);
  HRESULT ListSymbolProperties(KORListValKORBaseUnknown_var& oProperties);
  int GetSymbolProperty(const _SEQUENCE_octet& iStorageName, KORISymbolProperty_var& oProperty);
  const char* GetModifiedEventName() { return "KORDocumentModifiedEvt"; }
};

#endif
