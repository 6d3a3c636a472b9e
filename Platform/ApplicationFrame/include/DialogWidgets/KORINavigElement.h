#ifndef KORINavigElement_h
#define KORINavigElement_h

#include "KORInterfaceMacros.h"

class KORNavigInstance;

extern const IID IID_KORINavigElement;

// A node of a navigation graph as its graph type presents it (the extension "<graph type>_node"): it
// draws the node of an instance, and follows the user's selection of it.
class KORINavigElement : public KORBaseUnknown
{
  KORDeclareInterface(KORINavigElement)

public:
  // Associates the node with the instance (null: none) and draws it from what its object says now.
  virtual void UpdateElem(KORNavigInstance* iInstance) = 0;
  // The user selected (1) or unselected (0) the node.
  virtual void Select(int iSelected) = 0;
  // After a selection, once the graph has taken it.
  virtual void ProcessAfterSelect() = 0;
};

KORDeclareHandler(KORINavigElement, KORBaseUnknown);

#endif
