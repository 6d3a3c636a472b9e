#ifndef KORBrpRemoveAssociatedObject_h
#define KORBrpRemoveAssociatedObject_h

#include "KORBrpModif.h"

class KORBaseUnknown;
class KORBrpRoot;
class KORBrpScope;

// Removal of an associated object of a scope; disposes of the object for good when it dies.
class KORBrpRemoveAssociatedObject : public KORBrpModif
{
public:
  KORBrpRemoveAssociatedObject(KORBrpScope* iScope, KORBaseUnknown* iObject);
  ~KORBrpRemoveAssociatedObject() override;
  int Undo() override;
  int Redo() override;
  const char* GetTypeName() const override { return "KORBrpRemoveAssociatedObject"; }

private:
  KORBaseUnknown* _object;
};

#endif
