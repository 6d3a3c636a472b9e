#ifndef KORBrpScopeActivation_h
#define KORBrpScopeActivation_h

#include "KORBrpModif.h"

class KORBaseUnknown;
class KORBrpRoot;
class KORBrpScope;

// Activation of a scope: undo makes it passive and drops the graph's unit.
class KORBrpScopeActivation : public KORBrpModif
{
public:
  explicit KORBrpScopeActivation(KORBrpScope* iScope);
  ~KORBrpScopeActivation() override;
  int Undo() override;
  int Redo() override;
  const char* GetTypeName() const override { return "KORBrpScopeActivation"; }
};

#endif
