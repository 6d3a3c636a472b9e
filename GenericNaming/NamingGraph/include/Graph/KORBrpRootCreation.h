#ifndef KORBrpRootCreation_h
#define KORBrpRootCreation_h

#include "KORBrpModif.h"

class KORBaseUnknown;
class KORBrpRoot;
class KORBrpScope;

// Creation of an item: keeps it alive while the transaction can be replayed.
class KORBrpRootCreation : public KORBrpModif
{
public:
  explicit KORBrpRootCreation(KORBrpRoot* iRoot);
  ~KORBrpRootCreation() override;
  int Undo() override;
  int Redo() override;
  const char* GetTypeName() const override { return "KORBrpRootCreation"; }
};

#endif
