#ifndef KORNavigBox_h
#define KORNavigBox_h

#include "KORBaseUnknown_var.h"
#include "KORDialog.h"

#include <memory>
#include <string>
#include <vector>

class KORINavigElement;
class KORNavigInstance;

// A navigation graph in a dialog: the objects at its roots, each unfolded through its
// KORINavigateObject children to the depth set (-1: all levels). Each node is presented by the node
// extension of the graph type ("<graph type>_node", serving KORINavigElement), asked of the dictionary
// as the graph shows it, and told of the user's selections (SelectNode, a test's pick). An object
// found again under itself is not unfolded again. It draws nothing: it records the nodes, their icons
// and the times they were asked to update.
class KORNavigBox : public KORDialog
{
public:
  KORNavigBox(KORDialog* iParent, const char* iName, const char* iGraphType, int iWidth, int iHeight);
  ~KORNavigBox() override;

  const std::string& GetGraphType() const { return _graphType; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void SetDepth(int iDepth) { _depth = iDepth; }
  int GetDepth() const { return _depth; }

  // A null root adds nothing.
  void AddRoot(KORBaseUnknown* iRoot);
  void RemoveAllRoots();
  const std::vector<KORBaseUnknown_var>& GetRoots() const { return _roots; }

  // Redraws the nodes from what their objects say now.
  void UpdateContainer();
  int GetUpdateCount() const { return _updates; }

  // The objects shown, roots first then depth first, and the icon of one (empty when it is not shown
  // or its node has no extension).
  std::vector<KORBaseUnknown*> GetShownObjects() const;
  std::string GetIconName(KORBaseUnknown* iObject) const;
  // The user's pick of the node of iObject: its extension selects or unselects it, then processes the
  // selection. False when the object is not shown or its node has no extension.
  bool SelectNode(KORBaseUnknown* iObject, int iSelected);

private:
  struct Node;
  void Unfold(KORBaseUnknown* iObject, std::vector<KORBaseUnknown*>& ioAncestors);
  const Node* FindNode(KORBaseUnknown* iObject) const;

  std::string _graphType;
  int _width;
  int _height;
  int _depth = 1;
  int _updates = 0;
  std::vector<KORBaseUnknown_var> _roots;
  std::vector<std::unique_ptr<Node>> _nodes;
};

#endif
