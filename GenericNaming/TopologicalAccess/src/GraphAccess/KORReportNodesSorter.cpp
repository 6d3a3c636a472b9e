#include "KORReportNodesSorter.h"

#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"

#include <algorithm>
#include <iostream>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
// The first covering father on the paths up from the node; a node met twice (a cycle) covers nothing.
const KORBrpObject* KORSorterCovering(const KORBrpObject* iNode, std::unordered_set<const KORBrpObject*>& ioSeen)
{
  if (!iNode || !ioSeen.insert(iNode).second)
    return nullptr;
  const KORReportGNAccess::NodeType type = KORReportGNAccess::GetNodeType(iNode);
  if (type == KORReportGNAccess::CreationNode || type == KORReportGNAccess::CoveringNode)
    return iNode;
  if (iNode->GetNbParents() == 0)
    return iNode;
  for (int i = 1; i <= iNode->GetNbParents(); ++i)
  {
    if (const KORBrpObject* covering = KORSorterCovering(iNode->GetParent(i), ioSeen))
      return covering;
  }
  return nullptr;
}

void KORSorterTraceNodes(const KORListPtrKORBrpObject& iNodes)
{
  std::cout << "list = ";
  for (const KORBrpObject* node : iNodes)
  {
    if (node)
      std::cout << "*" << node->GetBrpEle() << " ";
    else
      std::cout << "NULL ";
  }
  std::cout << " (size = " << iNodes.Size() << ")" << std::endl;
}
} // namespace

const KORBrpObject* KORReportNodesSorter::SearchFirstCoveringFather(const KORBrpObject* iNode)
{
  std::unordered_set<const KORBrpObject*> seen;
  const KORBrpObject* covering = KORSorterCovering(iNode, seen);
  if (ReportTrace(-1) > 2)
  {
    std::cout << "KORReportNodesSorter::SearchFirstCoveringFather = ";
    if (covering)
      std::cout << covering->GetBrpEle() << std::endl;
    else
      std::cout << "NULL" << std::endl;
  }
  return covering;
}

int KORReportNodesSorter::ComputeKey(const KORBrpObject* iNode)
{
  const KORBrpObject* covering = SearchFirstCoveringFather(iNode);
  const KORBrpScope* scope = covering ? covering->GetCreatingScope() : nullptr;
  const int key = scope ? static_cast<int>(scope->GetBrpEle()) : 0;
  if (ReportTrace(-1) > 2)
    std::cout << "KORReportNodesSorter::ComputeKey = " << key << std::endl;
  return key;
}

void KORReportNodesSorter::SortCoveringNodes(KORListPtrKORBrpObject& ioNodes, KORRawCollint& ioKeys)
{
  const bool trace = ReportTrace(-1) > 2;
  if (trace)
  {
    std::cout << "-------> KORReportNodesSorter::SortCoveringNodes : <-------" << std::endl;
    KORSorterTraceNodes(ioNodes);
  }
  if (ioNodes.Size() > 2)
  {
    std::vector<std::pair<KORBrpObject*, int>> pairs;
    for (KORBrpObject* node : ioNodes)
      pairs.emplace_back(node, ComputeKey(node));
    std::sort(pairs.begin(), pairs.end(), [](const auto& iLeft, const auto& iRight) { return iLeft.second < iRight.second; });
    ioNodes.RemoveAll();
    ioKeys.RemoveAll();
    for (const auto& [node, key] : pairs)
    {
      ioNodes.Append(node);
      ioKeys.Append(key);
    }
  }
  else
  {
    for (KORBrpObject* node : ioNodes)
      ioKeys.Append(ComputeKey(node));
  }
  if (trace)
  {
    std::cout << "-------> KORReportNodesSorter::SortCoveringNodes : " << std::endl;
    KORSorterTraceNodes(ioNodes);
    std::cout << "keys = ";
    for (int key : ioKeys)
      std::cout << key << " ";
    std::cout << " (size = " << ioKeys.Size() << ")" << std::endl
              << "<------- End of KORReportNodesSorter::SortCoveringNodes ------>" << std::endl;
  }
}
