#ifndef KORProcCompOlvPrim_h
#define KORProcCompOlvPrim_h

#include "KORProcCompare.h"

// The link record of a comparison of kind "ProcCompOlvPrim".
struct KORProcCompOlvPrimLink
{
  int jele = 0;
  int model = 0;
};

// A comparison feature linked to the legacy primitive (attribute "OlvPrim").
class KORProcCompOlvPrim : public KORProcCompare
{
  KORDeclareClass

public:
  KORProcCompOlvPrim() : KORProcCompare("ProcCompOlvPrim") {}

  // Stores the links of a KORProcCompOlvPrimLink; a missing attribute or an element that cannot be
  // bound raises the internal error.
  void SetLink(void* iLink) override;

  // The branch (0 or -(line + 1)) of the history line of the solid that consumes the primitive of
  // that rank; 0 when none does.
  static int GetDownStreamOperator(int iSolid, int iPrimitive);
};

#endif
