#ifndef KORNodeExtension_h
#define KORNodeExtension_h

#include "KORExtensionAdapter.h"

class KORNavigInstance;

// The standard node of a navigation graph (KORINavigElement): remembers its instance and marks it
// selected or not. A graph type's own node extension derives from it and adds its drawing.
class KORNodeExtension : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORNodeExtension() = default;

  virtual void UpdateElem(KORNavigInstance* iInstance);
  virtual void Select(int iSelected);
  virtual void ProcessAfterSelect() {}

  KORNavigInstance* GetAssociatedInstance() const { return _instance; }

private:
  KORNavigInstance* _instance = nullptr;
};

#endif
