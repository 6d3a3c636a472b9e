#ifndef KORIPointedSymbols_h
#define KORIPointedSymbols_h

#include "KORISymbolProperty.h"

class KORListValKORBaseUnknown_var;

extern const IID IID_KORIPointedSymbols;

// The symbol properties of a document: one per document it points to.
class KORIPointedSymbols : public KORBaseUnknown
{
  KORDeclareInterface(KORIPointedSymbols)

public:
  // Appends them in the order they were made. S_OK.
  virtual HRESULT ListSymbolProperties(KORListValKORBaseUnknown_var& oProperties) = 0;
  // The one whose storage name is that: 0 when found, 1 (a null handle) when none is.
  virtual int GetSymbolProperty(const _SEQUENCE_octet& iStorageName, KORISymbolProperty_var& oProperty) = 0;
};

KORDeclareHandler(KORIPointedSymbols, KORBaseUnknown);

#endif
