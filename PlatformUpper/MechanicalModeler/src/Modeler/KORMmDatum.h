#ifndef KORMmDatum_h
#define KORMmDatum_h

#include "KORClassMacros.h"
#include "Modeler/KORMmMovable.h"
#include "KORListValKORBaseUnknown_var.h"

// An empty datum feature of the hybrid-shape factory: its kind is its one argument, its result the
// bodies given to it. Served as KORIMfScopeAccess and KORIMove.
class KORMmDatum : public KORMmMovable
{
  KORDeclareClass

public:
  KORMmDatum() : KORMmMovable("Datum", "") {}

  int SetResult(const KORListValKORBaseUnknown_var& iBodies);
  void GetResult(KORListValKORBaseUnknown_var& oBodies) const { oBodies = _result; }

private:
  KORListValKORBaseUnknown_var _result;
};

#endif
