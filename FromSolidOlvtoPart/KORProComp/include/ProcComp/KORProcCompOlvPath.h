#ifndef KORProcCompOlvPath_h
#define KORProcCompOlvPath_h

#include "KORProcCompare.h"

// The link record of a comparison of kind "ProcCompOlvPath".
struct KORProcCompOlvPathLink
{
  int path = 0;
  int cxt = 0;
  int model = 0;
};

// A comparison feature linked to the legacy path ("OlvPath") and its context ("OlvCxt").
class KORProcCompOlvPath : public KORProcCompare
{
  KORDeclareClass

public:
  KORProcCompOlvPath() : KORProcCompare("ProcCompOlvPath") {}

  // Stores the links of a KORProcCompOlvPathLink; a missing attribute or an element that cannot be
  // bound raises the internal error.
  void SetLink(void* iLink) override;
};

#endif
