#ifndef CompositeNode_h
#define CompositeNode_h

#include "KORNodeExtension.h"
#include "KORUnicodeString.h"

// The node of the composite view's graph (extension "CompositeView_node") on a storage node
// (KORINavigateFile): its icon tells a loaded storage ("I_Open") from a new one ("I_New") and from
// another ("Panel"), and selecting the node selects its storage.
class CompositeNode : public KORNodeExtension
{
  KORDeclareClass

public:
  CompositeNode() = default;

  // Registers the extension on "CompositeView_node" once.
  static void Register();

  // Takes the icon from the storage's state; a node without storage keeps its icon.
  void UpdateElem(KORNavigInstance* iInstance) override;
  // Records the node's own storage as its selection, or unselects it.
  void Select(int iSelected) override;
  void ProcessAfterSelect() override { KORNodeExtension::ProcessAfterSelect(); }
  KORUnicodeString GetNodeName() const { return _nodeName; }
  KORUnicodeString GetIconName() const { return _iconName; }

private:
  KORBaseUnknown_var _reference;
  KORUnicodeString _iconName{"I_New"};
  KORUnicodeString _nodeName;
};

#endif
