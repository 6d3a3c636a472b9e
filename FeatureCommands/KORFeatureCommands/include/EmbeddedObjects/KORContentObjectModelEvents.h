#ifndef KORContentObjectModelEvents_h
#define KORContentObjectModelEvents_h

#include "KORExtIModelEvents.h"

// The model events of embedded-object sites, with the standard behaviour.
class KORContentObjectModelEvents : public KORExtIModelEvents
{
  KORDeclareClass

public:
  explicit KORContentObjectModelEvents(KORBaseUnknown* iSite) : KORExtIModelEvents(iSite) {}
};

#endif
