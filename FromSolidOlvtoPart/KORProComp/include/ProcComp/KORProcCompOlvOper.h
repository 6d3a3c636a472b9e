#ifndef KORProcCompOlvOper_h
#define KORProcCompOlvOper_h

#include "KORProcCompare.h"

// The link record of a comparison of kind "ProcCompOlvOper".
struct KORProcCompOlvOperLink
{
  int jele = 0;
  int ibran = 0;
  int model = 0;
};

// A comparison feature linked to the legacy solid ("OlvSol") and the branch of the operation ("Ibran", 0 or negative).
class KORProcCompOlvOper : public KORProcCompare
{
  KORDeclareClass

public:
  KORProcCompOlvOper() : KORProcCompare("ProcCompOlvOper") {}

  // Stores the links of a KORProcCompOlvOperLink; a missing attribute or an element that cannot be
  // bound raises the internal error.
  void SetLink(void* iLink) override;
};

#endif
