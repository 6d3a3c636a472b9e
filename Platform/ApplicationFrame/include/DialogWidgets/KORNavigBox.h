#ifndef KORNavigBox_h
#define KORNavigBox_h

#include "KORBaseUnknown_var.h"
#include "KORDialog.h"

#include <string>
#include <vector>

// A navigation graph in a dialog: the objects at its roots (each showing the objects under it, which
// the graph's own node extensions of its graph type present), recorded with the depth it unfolds to
// (-1: all levels) and the times its nodes were asked to update.
class KORNavigBox : public KORDialog
{
public:
  KORNavigBox(KORDialog* iParent, const char* iName, const char* iGraphType, int iWidth, int iHeight)
    : KORDialog(iParent, iName), _graphType(iGraphType ? iGraphType : ""), _width(iWidth), _height(iHeight)
  {
  }

  const std::string& GetGraphType() const { return _graphType; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void SetDepth(int iDepth) { _depth = iDepth; }
  int GetDepth() const { return _depth; }

  // A null root adds nothing.
  void AddRoot(KORBaseUnknown* iRoot)
  {
    if (iRoot)
      _roots.emplace_back(iRoot);
  }
  void RemoveAllRoots() { _roots.clear(); }
  const std::vector<KORBaseUnknown_var>& GetRoots() const { return _roots; }

  // Redraws the nodes from what their objects say now.
  void UpdateContainer() { ++_updates; }
  int GetUpdateCount() const { return _updates; }

private:
  std::string _graphType;
  int _width;
  int _height;
  int _depth = 1;
  int _updates = 0;
  std::vector<KORBaseUnknown_var> _roots;
};

#endif
