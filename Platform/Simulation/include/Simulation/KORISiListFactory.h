#ifndef KORISiListFactory_h
#define KORISiListFactory_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORISiList;

extern const IID IID_KORISiListFactory;

// Makes simulation lists in the document of the object that serves it.
class KORISiListFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORISiListFactory)

public:
  // A new empty list of that name and type (iFlag kept with it); one reference, null without a document.
  virtual KORISiList* NewList(const KORUnicodeString& iName, int iType, int iFlag) = 0;
};

KORDeclareHandler(KORISiListFactory, KORBaseUnknown);

#endif
