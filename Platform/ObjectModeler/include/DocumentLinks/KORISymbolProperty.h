#ifndef KORISymbolProperty_h
#define KORISymbolProperty_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_octet.h"

class KORUnicodeString;

extern const IID IID_KORISymbolProperty;

// What a document keeps of one document it points to: its path (the name), its storage name and the
// link counter it last stored for it.
class KORISymbolProperty : public KORBaseUnknown
{
  KORDeclareInterface(KORISymbolProperty)

public:
  virtual _SEQUENCE_octet GetStorageName() = 0;
  // The pointed document when it is loaded (one reference for the caller), else null.
  virtual KORBaseUnknown* GetBoundObject() = 0;
  virtual HRESULT GetName(KORUnicodeString& oName) = 0;
  // Points the symbol, and the links recording its storage name, at another file: S_OK, E_FAIL for an
  // empty path (nothing changed).
  virtual HRESULT SetName(const KORUnicodeString& iPath) = 0;
  // The stored counter and the check against the pointed document's: 0 when they agree or the document
  // is not loaded, -1 when the pointed document changed since (its links need a refresh).
  virtual int CheckCounter(int& oCounter, int iUnused1, int iUnused2) = 0;
};

KORDeclareHandler(KORISymbolProperty, KORBaseUnknown);

#endif
