#include "KORCSGExpression.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

// The walks of a node tree without recursion. A node's check and the first step of its migration
// need what its operands gave; the walks make that first, from the lowest node up, and keep it on the
// node until its user asks for it. What a walk leaves on the nodes is cleared when it ends, however
// it ends.

namespace
{
// The nodes of a sub-tree, every node after its operands, operands in their order. Nodes that
// iSkip(node) answers true for are left out with what lies under them.
template <class Skip>
std::vector<KORCSGExpression*> KORCSGPostOrder(KORCSGExpression& iTop, Skip&& iSkip)
{
  std::vector<KORCSGExpression*> reversed;
  std::vector<KORCSGExpression*> pending{&iTop};
  std::vector<KORCSGExpression*> operands;
  std::unordered_set<const KORCSGExpression*> seen;
  while (!pending.empty())
  {
    KORCSGExpression* node = pending.back();
    pending.pop_back();
    if (!node || iSkip(*node) || !seen.insert(node).second)
      continue;
    reversed.push_back(node);
    operands.clear();
    node->AppendOperands(operands);
    // The last operand is taken first, so that it comes last once the order is turned round.
    pending.insert(pending.end(), operands.begin(), operands.end());
  }
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

// Runs iClear on each node when the walk ends.
template <class Clear>
class KORCSGWalkScope
{
public:
  KORCSGWalkScope(const std::vector<KORCSGExpression*>& iNodes, Clear iClear) : _nodes(iNodes), _clear(iClear) {}
  KORCSGWalkScope(const KORCSGWalkScope&) = delete;
  KORCSGWalkScope& operator=(const KORCSGWalkScope&) = delete;
  ~KORCSGWalkScope()
  {
    for (KORCSGExpression* node : _nodes)
      _clear(*node);
  }

private:
  const std::vector<KORCSGExpression*>& _nodes;
  Clear _clear;
};
} // namespace

void KORCSGExpression::AppendOperands(std::vector<KORCSGExpression*>&) const {}

KORCSGExpression* KORCSGExpression::GetFirstMigrated(int, int& oPolarity)
{
  oPolarity = 0;
  return nullptr;
}

KORCSGStatusTypeEnum KORCSGExpression::CheckTree(KORCSGExpression& ioNode, int iMode)
{
  // Operands already checked by a walk under way keep their status.
  const std::vector<KORCSGExpression*> order = KORCSGPostOrder(ioNode, [iMode](const KORCSGExpression& iNode) {
    return iNode._walk.checked && iNode._walk.checkMode == iMode;
  });
  const auto clear = [](KORCSGExpression& ioDone) { ioDone._walk.checked = false; };
  const KORCSGWalkScope<decltype(clear)> scope(order, clear);
  KORCSGStatusTypeEnum status = 0;
  for (KORCSGExpression* node : order)
  {
    status = node->Check(iMode);
    node->_walk.checked = true;
    node->_walk.checkMode = iMode;
    node->_walk.checkStatus = status;
  }
  if (order.empty() || order.back() != &ioNode)
    return ioNode._walk.checkStatus;
  return status;
}

KORCSGStatusTypeEnum KORCSGExpression::CheckOperand(KORCSGExpression& ioOperand, int iMode)
{
  if (ioOperand._walk.checked && ioOperand._walk.checkMode == iMode)
    return ioOperand._walk.checkStatus;
  return CheckTree(ioOperand, iMode);
}

int KORCSGExpression::MigreTree(KORCSGExpression& ioNode, int iPolarity)
{
  // The chain of first-migrated operands under the node, with their polarities.
  std::vector<std::pair<KORCSGExpression*, int>> chain{{&ioNode, iPolarity}};
  std::unordered_set<const KORCSGExpression*> seen{&ioNode};
  for (;;)
  {
    int polarity = 0;
    KORCSGExpression* next = chain.back().first->GetFirstMigrated(chain.back().second, polarity);
    if (!next || next->_walk.migrated || !seen.insert(next).second)
      break;
    chain.emplace_back(next, polarity);
  }
  std::vector<KORCSGExpression*> nodes;
  for (const auto& link : chain)
    nodes.push_back(link.first);
  const auto clear = [](KORCSGExpression& ioDone) {
    ioDone._walk.migrated = false;
    ioDone._walk.failure = nullptr;
  };
  const KORCSGWalkScope<decltype(clear)> scope(nodes, clear);
  // From the lowest up; each node takes the result kept on the one below it.
  for (size_t i = chain.size(); i-- > 1;)
  {
    KORCSGExpression& node = *chain[i].first;
    WalkResult& kept = node._walk;
    kept.polarity = chain[i].second;
    kept.migration = 0;
    try
    {
      kept.migration = node.Migre(kept.polarity);
    }
    catch (...)
    {
      kept.failure = std::current_exception();
    }
    kept.migrated = true;
  }
  return ioNode.Migre(iPolarity);
}

int KORCSGExpression::MigreOperand(KORCSGExpression& ioOperand, int iPolarity)
{
  WalkResult& kept = ioOperand._walk;
  if (!kept.migrated || kept.polarity != iPolarity)
    return MigreTree(ioOperand, iPolarity);
  // Taken once: a second user migrates the operand again, as it would without the walk.
  kept.migrated = false;
  if (kept.failure)
  {
    const std::exception_ptr failure = std::exchange(kept.failure, nullptr);
    std::rethrow_exception(failure);
  }
  return kept.migration;
}

void KORCSGExpression::SaveListsBelow()
{
  std::vector<KORCSGExpression*> operands;
  AppendOperands(operands);
  for (KORCSGExpression* operand : operands)
  {
    if (!operand)
      continue;
    const std::vector<KORCSGExpression*> order =
      KORCSGPostOrder(*operand, [](KORCSGExpression& iNode) { return iNode.IsListFCSave() != 0; });
    for (KORCSGExpression* node : order)
      node->GetListFC();
  }
}

int KORCSGExpression::AnswersOwnAddress() const { return 1; }

KORCSGExpression* KORCSGExpression::CommonHere(KORCSGExpression* iA, KORCSGExpression* iB,
                                               std::vector<KORCSGExpression*>& oOperands)
{
  oOperands.clear();
  return FindCommonExpression(iA, iB);
}

KORCSGExpression* KORCSGExpression::FindInSubTree(KORCSGExpression& iTop, int iAddress)
{
  std::vector<KORCSGExpression*> operands;
  for (KORCSGExpression* node : KORCSGPostOrder(iTop, [](const KORCSGExpression&) { return false; }))
  {
    operands.clear();
    node->AppendOperands(operands);
    // A leaf answers alone; the top answers here, since it is the one asking.
    if (!operands.empty() || node == &iTop)
    {
      if (node->AnswersOwnAddress() && node->GetAddressOlv() == iAddress)
        return node;
    }
    else if (KORCSGExpression* found = node->FindByAddress(iAddress))
      return found;
  }
  return nullptr;
}

int KORCSGExpression::SubTreeContains(KORCSGExpression& iTop, KORCSGExpression* iNode)
{
  std::vector<KORCSGExpression*> pending{&iTop};
  std::vector<KORCSGExpression*> operands;
  std::unordered_set<const KORCSGExpression*> seen;
  while (!pending.empty())
  {
    KORCSGExpression* node = pending.back();
    pending.pop_back();
    if (!node || !seen.insert(node).second)
      continue;
    operands.clear();
    node->AppendOperands(operands);
    if (node == iNode && (!operands.empty() || node == &iTop))
      return 1;
    if (operands.empty())
    {
      if (node != &iTop && node->Contains(iNode))
        return 1;
      continue;
    }
    pending.insert(pending.end(), operands.begin(), operands.end());
  }
  return 0;
}

KORCSGExpression* KORCSGExpression::FindCommonInSubTree(KORCSGExpression& iTop, KORCSGExpression* iA,
                                                        KORCSGExpression* iB)
{
  std::vector<KORCSGExpression*> pending{&iTop};
  std::vector<KORCSGExpression*> operands;
  std::unordered_set<const KORCSGExpression*> seen;
  while (!pending.empty())
  {
    KORCSGExpression* node = pending.back();
    pending.pop_back();
    if (!node || !seen.insert(node).second)
      continue;
    if (KORCSGExpression* common = node->CommonHere(iA, iB, operands))
      return common;
    // The first operand is looked in first.
    pending.insert(pending.end(), operands.rbegin(), operands.rend());
  }
  return nullptr;
}

KORCSGExpression* KORCSGExpression::GetDatumOperand() const { return nullptr; }

int KORCSGExpression::DatumAnswer(KORCSGExpression& iNode)
{
  KORCSGExpression* node = &iNode;
  std::unordered_set<const KORCSGExpression*> seen{node};
  while (KORCSGExpression* operand = node->GetDatumOperand())
  {
    if (!seen.insert(operand).second)
      return 0;
    node = operand;
  }
  // A node with operands but none answering for it is no datum.
  return node == &iNode ? 0 : node->IsADatum();
}
