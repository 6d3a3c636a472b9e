#ifndef KORBrpRootDeletion_h
#define KORBrpRootDeletion_h

#include "KORBrpModif.h"

class KORBaseUnknown;
class KORBrpRoot;
class KORBrpScope;

// Deletion of an item: keeps it alive while the transaction can be replayed.
class KORBrpRootDeletion : public KORBrpModif
{
public:
  explicit KORBrpRootDeletion(KORBrpRoot* iRoot);
  ~KORBrpRootDeletion() override;
  int Undo() override;
  int Redo() override;
  const char* GetTypeName() const override { return "KORBrpRootDeletion"; }
};

#endif
