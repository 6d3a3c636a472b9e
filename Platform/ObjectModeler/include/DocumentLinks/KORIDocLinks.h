#ifndef KORIDocLinks_h
#define KORIDocLinks_h

#include "KORInterfaceMacros.h"

class KORListValKORUnicodeString;
class KORListVal_SEQUENCE_octet;
class KORRawCollint;

extern const IID IID_KORIDocLinks;

// The links that a document's features hold to other documents.
class KORIDocLinks : public KORBaseUnknown
{
  KORDeclareInterface(KORIDocLinks)

public:
  // Appends one entry per link to the three parallel lists: the feature's name, the storage name the
  // link records and its flag (non-zero: the link may be pointed elsewhere). S_OK.
  virtual HRESULT ListLinks(KORListValKORUnicodeString& oNames, KORListVal_SEQUENCE_octet& oStorageNames,
                            KORRawCollint& oFlags) = 0;
};

KORDeclareHandler(KORIDocLinks, KORBaseUnknown);

#endif
