#ifndef KORLifeCycleObject_h
#define KORLifeCycleObject_h

#include "KORBaseUnknown.h"

extern const IID IID_KORLifeCycleObject;

// The life-cycle interface of the object model, known by the name "LifeCycleObject": every legacy
// element answers it, and its remove erases the element from its model.
class KORLifeCycleObject : public KORBaseUnknown
{
public:
  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();

  // Interface objects count with the implementation they serve.
  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  // Erases the object; the mode is the callers' (0) and not used.
  virtual void remove(int iMode) = 0;
};

#endif
