#include "KORCSGExpression.h"

#include "KORCSGError.h"

#include <algorithm>
#include <exception>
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

// The migration of a sub-tree as a loop. Each frame stands for a call the migration would otherwise
// make: a tree (its chain of first-migrated operands, migrated from the lowest up, then its top) or a
// split node (its first half, its operand's sub-tree, its second half). A frame ends with an outcome
// handed to the frame below it, errors included, in the order the calls would have made them.
class KORCSGMigrationWalk
{
public:
  static int Run(KORCSGExpression& ioNode, int iPolarity, bool iTree)
  {
    KORCSGMigrationWalk walk;
    walk.Push(ioNode, iPolarity, iTree);
    while (!walk._frames.empty())
      walk.Advance();
    if (walk._outcome.failure)
      std::rethrow_exception(walk._outcome.failure);
    return walk._outcome.value;
  }

  KORCSGMigrationWalk(const KORCSGMigrationWalk&) = delete;
  KORCSGMigrationWalk& operator=(const KORCSGMigrationWalk&) = delete;
  ~KORCSGMigrationWalk()
  {
    // Left early only by a failure of the walk itself: what the trees kept is dropped all the same.
    while (!_frames.empty())
    {
      ClearChain(_frames.back());
      _frames.pop_back();
    }
  }

private:
  struct Outcome
  {
    int value = 0;
    std::exception_ptr failure;
  };
  struct Frame
  {
    KORCSGExpression* node = nullptr;
    int polarity = 0;
    bool tree = false;
    std::vector<std::pair<KORCSGExpression*, int>> chain; // a tree's, its top first
    size_t next = 0;                                      // the chain's node being migrated
    bool started = false;                                 // a split node's first half was run
  };

  KORCSGMigrationWalk() = default;

  template <class Call>
  static Outcome Capture(Call&& iCall)
  {
    Outcome outcome;
    try
    {
      outcome.value = iCall();
    }
    catch (...)
    {
      outcome.failure = std::current_exception();
    }
    return outcome;
  }

  static std::vector<std::pair<KORCSGExpression*, int>> Chain(KORCSGExpression& ioNode, int iPolarity)
  {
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
    return chain;
  }

  static void ClearChain(Frame& ioFrame)
  {
    for (const auto& link : ioFrame.chain)
    {
      link.first->_walk.migrated = false;
      link.first->_walk.failure = nullptr;
    }
    ioFrame.chain.clear();
  }

  void Push(KORCSGExpression& ioNode, int iPolarity, bool iTree)
  {
    Frame frame;
    frame.node = &ioNode;
    frame.polarity = iPolarity;
    frame.tree = iTree;
    if (iTree)
    {
      try
      {
        frame.chain = Chain(ioNode, iPolarity);
      }
      catch (...)
      {
        Hand({0, std::current_exception()});
        return;
      }
      frame.next = frame.chain.size() - 1;
    }
    _frames.push_back(std::move(frame));
  }

  // Ends the top frame with iOutcome, which the frame below it (or the caller) is given.
  void End(Outcome iOutcome)
  {
    ClearChain(_frames.back());
    _frames.pop_back();
    Hand(std::move(iOutcome));
  }
  void Hand(Outcome iOutcome)
  {
    _outcome = std::move(iOutcome);
    _handed = true;
  }
  Outcome TakeHanded()
  {
    _handed = false;
    return std::exchange(_outcome, Outcome{});
  }

  void Advance()
  {
    if (_frames.back().tree)
      AdvanceTree();
    else
      AdvanceSplit();
  }

  // Keeps the outcome of the chain node being migrated (not the top) for its user.
  static void Keep(Frame& ioFrame, Outcome iOutcome)
  {
    KORCSGExpression::WalkResult& kept = ioFrame.chain[ioFrame.next].first->_walk;
    kept.migration = iOutcome.value;
    kept.failure = std::move(iOutcome.failure);
    kept.migrated = true;
  }

  void AdvanceTree()
  {
    const size_t index = _frames.size() - 1;
    if (_handed)
    {
      // The chain's split node, migrated in a frame of its own.
      Outcome outcome = TakeHanded();
      Frame& frame = _frames[index];
      if (frame.next == 0)
        return End(std::move(outcome));
      Keep(frame, std::move(outcome));
      --frame.next;
    }
    for (;;)
    {
      Frame& frame = _frames[index];
      const auto [node, polarity] = frame.chain[frame.next];
      if (frame.next > 0)
      {
        node->_walk.polarity = polarity;
        node->_walk.migration = 0;
      }
      if (node->SplitsMigre())
        return Push(*node, polarity, false);
      Outcome outcome = Capture([node = node, polarity = polarity] { return node->Migre(polarity); });
      if (frame.next == 0)
        return End(std::move(outcome));
      Keep(frame, std::move(outcome));
      --frame.next;
    }
  }

  void AdvanceSplit()
  {
    Frame& frame = _frames.back();
    KORCSGExpression& node = *frame.node;
    if (_handed)
    {
      Outcome operand = TakeHanded();
      return Finish(node, std::move(operand));
    }
    if (!node.SplitsMigre())
      return End(Capture([&] { return node.Migre(frame.polarity); }));
    frame.started = true;
    // A node met again under itself would be migrated without end.
    if (!_splitting.insert(&node).second)
      return End(Capture([]() -> int { KORCSGRaiseImpossible(); }));
    int polarity = 0;
    KORCSGExpression* operand = nullptr;
    try
    {
      operand = node.StartMigre(frame.polarity, polarity);
    }
    catch (...)
    {
      _splitting.erase(&node);
      return End({0, std::current_exception()});
    }
    if (!operand)
      return Finish(node, {});
    KORCSGExpression::WalkResult& kept = operand->_walk;
    if (!kept.migrated || kept.polarity != polarity)
      return Push(*operand, polarity, true);
    // Taken once, as MigreOperand does.
    kept.migrated = false;
    Finish(node, {kept.migration, std::exchange(kept.failure, nullptr)});
  }

  void Finish(KORCSGExpression& ioNode, Outcome iOperand)
  {
    Outcome outcome = Capture([&] { return ioNode.FinishMigre(iOperand.value, iOperand.failure); });
    _splitting.erase(&ioNode);
    End(std::move(outcome));
  }

  std::vector<Frame> _frames;
  std::unordered_set<const KORCSGExpression*> _splitting;
  Outcome _outcome;
  bool _handed = false;
};

int KORCSGExpression::SplitsMigre() const { return 0; }

KORCSGExpression* KORCSGExpression::StartMigre(int, int& oPolarity)
{
  oPolarity = 0;
  return nullptr;
}

int KORCSGExpression::FinishMigre(int, std::exception_ptr iFailure)
{
  if (iFailure)
    std::rethrow_exception(iFailure);
  KORCSGRaiseImpossible();
}

int KORCSGExpression::MigreTree(KORCSGExpression& ioNode, int iPolarity)
{
  return KORCSGMigrationWalk::Run(ioNode, iPolarity, true);
}

int KORCSGExpression::MigreSplit(KORCSGExpression& ioNode, int iPolarity)
{
  return KORCSGMigrationWalk::Run(ioNode, iPolarity, false);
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
