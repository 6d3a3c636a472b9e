#ifndef KORBrpScopePassivation_h
#define KORBrpScopePassivation_h

#include "KORBrpModif.h"

class KORBaseUnknown;
class KORBrpRoot;
class KORBrpScope;

// Passivation of a scope: undo makes it active and gives the graph's unit back.
class KORBrpScopePassivation : public KORBrpModif
{
public:
  explicit KORBrpScopePassivation(KORBrpScope* iScope);
  ~KORBrpScopePassivation() override;
  int Undo() override;
  int Redo() override;
  const char* GetTypeName() const override { return "KORBrpScopePassivation"; }
};

#endif
