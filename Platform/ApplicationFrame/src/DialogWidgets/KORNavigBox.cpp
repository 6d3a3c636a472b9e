#include "KORNavigBox.h"

#include "KORDictionary.h"
#include "KORINavigElement.h"
#include "KORINavigateObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORNavigInstance.h"

#include <algorithm>

namespace
{
// "All levels" still stops here, and at so many nodes: objects that hold each other, or share
// children level after level, would never end.
constexpr int KORNavigDeepest = 64;
constexpr std::size_t KORNavigMostNodes = 100000;
} // namespace

struct KORNavigBox::Node
{
  explicit Node(KORBaseUnknown* iObject) : instance(iObject) {}
  ~Node()
  {
    if (element)
      element->Release();
  }
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  KORNavigInstance instance;
  KORINavigElement* element = nullptr;
};

KORNavigBox::KORNavigBox(KORDialog* iParent, const char* iName, const char* iGraphType, int iWidth, int iHeight)
  : KORDialog(iParent, iName), _graphType(iGraphType ? iGraphType : ""), _width(iWidth), _height(iHeight)
{
}

KORNavigBox::~KORNavigBox() = default;

void KORNavigBox::AddRoot(KORBaseUnknown* iRoot)
{
  if (!iRoot)
    return;
  _roots.emplace_back(iRoot);
  std::vector<KORBaseUnknown*> ancestors;
  Unfold(iRoot, ancestors);
}

void KORNavigBox::RemoveAllRoots()
{
  _nodes.clear();
  _roots.clear();
}

void KORNavigBox::Unfold(KORBaseUnknown* iObject, std::vector<KORBaseUnknown*>& ioAncestors)
{
  if (_nodes.size() >= KORNavigMostNodes)
    return;
  auto node = std::make_unique<Node>(iObject);
  void* found = nullptr;
  const std::string nodeType = _graphType + "_node";
  if (KORDictionary::Instance().QueryLateType(nodeType.c_str(), IID_KORINavigElement, &found) == S_OK)
    node->element = static_cast<KORINavigElement*>(found);
  if (node->element)
    node->element->UpdateElem(&node->instance);
  _nodes.push_back(std::move(node));
  const int deepest = _depth < 0 ? KORNavigDeepest : std::min(_depth, KORNavigDeepest);
  if (static_cast<int>(ioAncestors.size()) + 1 >= deepest)
    return;
  KORINavigateObject_var navigate(iObject);
  if (!navigate)
    return;
  const std::unique_ptr<KORListValKORBaseUnknown_var> children(navigate->GetChildren());
  ioAncestors.push_back(iObject);
  for (int rank = 1; children && rank <= children->Size(); ++rank)
  {
    KORBaseUnknown* child = (*children)[rank];
    // An object under itself is shown once, where it first stands.
    if (child && std::find(ioAncestors.begin(), ioAncestors.end(), child) == ioAncestors.end())
      Unfold(child, ioAncestors);
  }
  ioAncestors.pop_back();
}

void KORNavigBox::UpdateContainer()
{
  ++_updates;
  for (const std::unique_ptr<Node>& node : _nodes)
    if (node->element)
      node->element->UpdateElem(&node->instance);
}

const KORNavigBox::Node* KORNavigBox::FindNode(KORBaseUnknown* iObject) const
{
  auto found = std::find_if(_nodes.begin(), _nodes.end(), [iObject](const std::unique_ptr<Node>& node) {
    return node->instance.GetReference() == iObject;
  });
  return found == _nodes.end() ? nullptr : found->get();
}

std::vector<KORBaseUnknown*> KORNavigBox::GetShownObjects() const
{
  std::vector<KORBaseUnknown*> objects;
  for (const std::unique_ptr<Node>& node : _nodes)
    objects.push_back(node->instance.GetReference());
  return objects;
}

std::string KORNavigBox::GetIconName(KORBaseUnknown* iObject) const
{
  const Node* node = FindNode(iObject);
  return node ? node->instance.GetIconName() : std::string();
}

bool KORNavigBox::SelectNode(KORBaseUnknown* iObject, int iSelected)
{
  const Node* node = FindNode(iObject);
  if (!node || !node->element)
    return false;
  node->element->Select(iSelected);
  node->element->ProcessAfterSelect();
  return true;
}
