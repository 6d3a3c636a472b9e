#ifndef CompositeNode_h
#define CompositeNode_h

#include "KORBaseUnknown_var.h"
#include "KORUnicodeString.h"

// A node of the composite view's graph on a storage node (KORINavigateFile): its icon tells a loaded
// storage ("I_Open") from a new one ("I_New") and from another ("Panel"), and selecting the node
// selects its storage.
class CompositeNode
{
public:
  explicit CompositeNode(KORBaseUnknown* iReference) : _reference(iReference) {}

  // Takes the icon from the storage's state; a node without storage keeps its icon.
  void UpdateElem();
  // Records the node's own storage as its selection, or unselects it.
  void Select(int iSelected);
  KORUnicodeString GetNodeName() const { return _nodeName; }
  KORUnicodeString GetIconName() const { return _iconName; }

private:
  KORBaseUnknown_var _reference;
  KORUnicodeString _iconName{"I_New"};
  KORUnicodeString _nodeName;
};

#endif
