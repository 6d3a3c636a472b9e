#ifndef KORSiFiShuttleCont_SiShuttleFactory_h
#define KORSiFiShuttleCont_SiShuttleFactory_h

#include "KORExtensionAdapter.h"
#include "KORUnicodeString.h"

class KORISiList;
class KORISiShuttle;

// KORISiShuttleFactory on the document's shuttle container ("KORSiFiContShuttle").
class KORSiFiShuttleCont_SiShuttleFactory : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSiFiShuttleCont_SiShuttleFactory(KORBaseUnknown* iContainer);
  ~KORSiFiShuttleCont_SiShuttleFactory() override;

  KORISiShuttle* NewShuttle(const KORUnicodeString& iName, KORISiList* iList);
};

#endif
