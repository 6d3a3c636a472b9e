#ifndef KORIDocEvents_h
#define KORIDocEvents_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIDocEvents;

// The names of the events a document's callback manager sends.
class KORIDocEvents : public KORBaseUnknown
{
  KORDeclareInterface(KORIDocEvents)

public:
  // Sent when the document is marked modified.
  virtual const char* GetModifiedEventName() = 0;
};

KORDeclareHandler(KORIDocEvents, KORBaseUnknown);

#endif
