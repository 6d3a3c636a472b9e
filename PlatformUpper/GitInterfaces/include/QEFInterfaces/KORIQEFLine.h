#ifndef KORIQEFLine_h
#define KORIQEFLine_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIQEFLine;

// A line feature of the hybrid-shape factory.
class KORIQEFLine : public KORBaseUnknown
{
  KORDeclareInterface(KORIQEFLine)
};

KORDeclareHandler(KORIQEFLine, KORBaseUnknown);

#endif
