#ifndef KORIExchangeDocument_h
#define KORIExchangeDocument_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIExchangeDocument;

// A document read from a file of another system: once Open has read it and given it its editor, the
// document brings what it took over from that file into its own data.
class KORIExchangeDocument : public KORBaseUnknown
{
  KORDeclareInterface(KORIExchangeDocument)

public:
  virtual HRESULT ImportAfterOpen() = 0;
};

KORDeclareHandler(KORIExchangeDocument, KORBaseUnknown);

#endif
