#ifndef KORISiShuttleFactory_h
#define KORISiShuttleFactory_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORISiList;
class KORISiShuttle;

extern const IID IID_KORISiShuttleFactory;

// Served by the document's shuttle container: makes shuttles in it.
class KORISiShuttleFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORISiShuttleFactory)

public:
  // A new shuttle of that name holding iList (or the first list found otherwise); one reference, or
  // null on failure.
  virtual KORISiShuttle* NewShuttle(const KORUnicodeString& iName, KORISiList* iList) = 0;
};

KORDeclareHandler(KORISiShuttleFactory, KORBaseUnknown);

#endif
