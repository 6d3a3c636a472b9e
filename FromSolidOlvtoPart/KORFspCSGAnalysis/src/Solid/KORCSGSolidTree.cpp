#include "KORCSGSolid.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGDatum.h"
#include "KORCSGError.h"
#include "KORCSGExpression.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSplit.h"
#include "KORCSGTrace.h"
#include "KORCSGUnaryOperation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

#include <vector>

// The tree of a legacy history is built without recursion: a history is a chain as long as the
// solid's construction, far deeper than a stack allows. Each entry is visited once; coming back to an
// entry (a cycle, or an entry used twice) refuses the history.

namespace
{
// Legacy histories keep room for 144 bytes per entry; the entries are read as triples of 4 bytes.
constexpr int KORCSGHistoryWordsPerEntry = 36;
} // namespace

bool KORCSGSolid::ReadHistory()
{
  _history.clear();
  _Lhis = 0;
  int count = 0, code = 0;
  csgllh(_Jsol, count, code);
  if (code != 0 || count < 0)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("csgllh code %d\n", code);
    return false;
  }
  std::vector<int32_t> table(static_cast<size_t>(count) * KORCSGHistoryWordsPerEntry, 0);
  csglhi(_Jsol, count, table.data(), code);
  if (code != 0)
    return false;
  _Lhis = count;
  _history.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < _history.size(); ++i)
    _history[i] = {table[3 * i], table[3 * i + 1], table[3 * i + 2]};
  return true;
}

int KORCSGSolid::Tree()
{
  int result = 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGSolid::Tree Jsol %d\n", _Jsol);
  ReleaseTree();
  try
  {
    int model = GetModel();
    SetCurrentModelOnNuv(&model);
    if (IsSmart())
      BuildListOfBrep();
    if (!ReadHistory())
    {
      _history.clear();
      return 0;
    }
    int code = 0;
    lecnpa(_Jsol, _parentCount, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    _status.ResetProgress();
    _status.ModifNbPrimOpe(_Lhis + _parentCount - _status.GetNbPrimOpe());
    if (_Lhis > 0)
    {
      const int root = FindRoot();
      _Root = CreateTree(root == -1 ? 0 : -1 - root);
      result = _Root ? 1 : 0;
    }
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("KORCSGSolid::Tree error %s\n", error.GetMsgId());
    result = 0;
  }
  _history.clear();
  if (result == 0)
    ReleaseTree();
  if (CSGTraceOn)
    CSGTrace.TraPrint("KORCSGSolid::Tree result %d\n", result);
  return result;
}

int KORCSGSolid::FindRoot() const
{
  const int count = static_cast<int>(_history.size());
  if (count == 0)
    KORCSGRaiseImpossible();
  // The first user of each entry, in the order of the table.
  std::vector<int> firstUser(static_cast<size_t>(count), -1);
  for (int i = 0; i < count; ++i)
    for (const int32_t reference : {_history[static_cast<size_t>(i)].left, _history[static_cast<size_t>(i)].right})
    {
      const long long used = -1LL - reference;
      if (reference < 0 && used < count && firstUser[static_cast<size_t>(used)] < 0)
        firstUser[static_cast<size_t>(used)] = i;
    }
  std::vector<char> visited(static_cast<size_t>(count), 0);
  int current = 0;
  while (true)
  {
    visited[static_cast<size_t>(current)] = 1;
    const int user = firstUser[static_cast<size_t>(current)];
    if (user < 0)
      return -1 - current;
    if (visited[static_cast<size_t>(user)])
      KORCSGRaiseImpossible();
    current = user;
  }
}

int KORCSGSolid::IsABinaryOperation(int iCode)
{
  switch (iCode)
  {
  case 11:
  case 12:
  case 13:
  case 14:
  case 20:
  case 28:
  case 30:
    return 0;
  case 15:
  case 23:
  case 29:
    PutNonSupportedCode(iCode);
    PutNonSupportedType(KORCSGSolidStatus::UnaryNonSupported);
    KORCSGRaiseImpossible();
  default:
    return 1;
  }
}

int KORCSGSolid::ReadParent(int iRank) const
{
  if (iRank < 1 || iRank > _parentCount)
    KORCSGRaiseImpossible();
  int parent = 0, code = 0;
  lecpa2(_Jsol, iRank, parent, code);
  if (code != 0 || parent == 0)
    KORCSGRaiseImpossible();
  return parent;
}

KORCSGExpression* KORCSGSolid::CreateTree(int iIndex)
{
  int limit = 0;
  return BuildTree(iIndex, false, limit);
}

KORCSGExpression* KORCSGSolid::CreateTree(int iIndex, int& oLimit)
{
  oLimit = 0;
  return BuildTree(iIndex, true, oLimit);
}

namespace
{
// One entry being built: the steps of its construction, and what its operands gave.
struct KORCSGTreeFrame
{
  int index = 0;
  // The limited-operand form (code 32): answers the operand and its limiting element.
  bool limitedForm = false;
  int stage = 0;
  int code = 0;
  bool binary = false;
  bool replace = false;
  bool limited = false;
  int last = 0;
  int limit = 0;
  KORCSGExpression* left = nullptr;
  KORCSGExpression* right = nullptr;
};

enum KORCSGTreeStage
{
  Enter,
  LeftBuilt,
  Right,
  RightBuilt,
  LimitedRightBuilt,
  Link,
  LimitedOperandBuilt,
  LimitedEnd
};
} // namespace

KORCSGExpression* KORCSGSolid::BuildTree(int iIndex, bool iLimitedForm, int& oLimit)
{
  try
  {
    const int count = static_cast<int>(_history.size());
    std::vector<char> visited(static_cast<size_t>(count), 0);
    std::vector<KORCSGTreeFrame> stack;
    KORCSGExpression* answer = nullptr;
    int answerLimit = 0;

    // An entry reference (below 0) names an entry of the table; anything else there is refused.
    auto entryOf = [count](int iReference) {
      const long long index = -1LL - iReference;
      if (iReference >= 0 || index >= count)
        KORCSGRaiseImpossible();
      return static_cast<int>(index);
    };
    auto push = [&](int iEntry, bool iLimited) {
      if (iEntry < 0 || iEntry >= count || visited[static_cast<size_t>(iEntry)])
        KORCSGRaiseImpossible();
      visited[static_cast<size_t>(iEntry)] = 1;
      KORCSGTreeFrame frame;
      frame.index = iEntry;
      frame.limitedForm = iLimited;
      stack.push_back(frame);
    };
    auto primitive = [&](int iElement) {
      KORCSGExpression* node = KORCSGPrimitive::CreatePrimitive(iElement, this);
      AdoptNode(node);
      return node;
    };
    auto finish = [&](KORCSGExpression* iNode, int iLimit) {
      answer = iNode;
      answerLimit = iLimit;
      stack.pop_back();
    };

    push(iIndex, iLimitedForm);
    while (!stack.empty())
    {
      KORCSGTreeFrame& frame = stack.back();
      const HistoryEntry entry = _history[static_cast<size_t>(frame.index)];
      switch (frame.stage)
      {
      case Enter:
        frame.code = entry.code;
        if (frame.limitedForm)
        {
          if (entry.code != 32)
          {
            finish(nullptr, 0);
            break;
          }
          if (entry.left < 0)
          {
            frame.stage = LimitedOperandBuilt;
            push(entryOf(entry.left), false);
            break;
          }
          frame.left = primitive(ReadParent(entry.left));
          frame.stage = LimitedEnd;
          break;
        }
        if (entry.code == 0)
        {
          KORCSGExpression* node = primitive(ReadParent(entry.left));
          ModifNbPrimOpe(-1);
          finish(node, 0);
          break;
        }
        frame.binary = IsABinaryOperation(entry.code) != 0;
        frame.replace = frame.binary && entry.code == 7;
        frame.limited = frame.binary && (entry.code == 21 || entry.code == 22);
        if (entry.left < 0)
        {
          frame.stage = LeftBuilt;
          push(entryOf(entry.left), false);
          break;
        }
        frame.last = ReadParent(entry.left);
        frame.left = primitive(frame.last);
        frame.stage = Right;
        break;
      case LeftBuilt:
        frame.left = answer;
        frame.stage = Right;
        break;
      case Right:
        if (!frame.binary)
        {
          if (entry.right > 0)
            frame.last = ReadParent(entry.right);
          frame.stage = Link;
          break;
        }
        if (entry.right < 0)
        {
          const bool limited = frame.limited;
          frame.stage = limited ? LimitedRightBuilt : RightBuilt;
          push(entryOf(entry.right), limited);
          break;
        }
        frame.last = ReadParent(entry.right);
        frame.right = primitive(frame.last);
        frame.stage = Link;
        break;
      case RightBuilt:
        frame.right = answer;
        frame.stage = Link;
        break;
      case LimitedRightBuilt:
        frame.right = answer;
        frame.last = answerLimit;
        ModifNbPrimOpe(-2);
        frame.stage = Link;
        break;
      case Link:
      {
        KORCSGExpression* node = nullptr;
        if (frame.binary && frame.left && frame.right)
        {
          KORCSGBinaryOperation* operation = KORCSGBinaryOperation::CreateBinaryOp(frame.code, this, frame.last);
          AdoptNode(operation);
          if (operation)
          {
            operation->SetOperatorCode(frame.code);
            operation->SetOperationReference(-1 - frame.index);
            // A split hands itself to its cut datum, which then belongs to it.
            if (operation->IsAKindOf("KORCSGSplit"))
            {
              if (CSGTraceOn)
                CSGTrace.TraPrint("KORCSGSolid::CreateTree split %d\n", frame.index);
              if (frame.left->IsAKindOf("KORCSGDatum"))
                static_cast<KORCSGDatum*>(frame.left)->SetSplit(static_cast<KORCSGSplit*>(operation));
            }
            operation->SetLeftOperand(frame.left);
            operation->SetRightOperand(frame.right);
          }
          node = operation;
        }
        else if (!frame.binary && frame.left && frame.last != 0 && !frame.replace)
        {
          KORCSGUnaryOperation* operation = KORCSGUnaryOperation::CreateUnaryOp(frame.code, _Jsol, frame.last, this);
          AdoptNode(operation);
          ModifNbPrimOpe(-1);
          if (operation)
            operation->SetOperand(frame.left);
          node = operation;
        }
        if (!node && frame.replace)
        {
          ModifNbPrimOpe(-2);
          node = frame.left ? frame.left : frame.right;
        }
        finish(node, 0);
        break;
      }
      case LimitedOperandBuilt:
        frame.left = answer;
        frame.stage = LimitedEnd;
        break;
      case LimitedEnd:
      {
        const int limit = entry.right > 0 ? ReadParent(entry.right) : 0;
        finish(frame.left && limit != 0 ? frame.left : nullptr, limit);
        break;
      }
      default:
        KORCSGRaiseImpossible();
      }
    }
    oLimit = answerLimit;
    return answer;
  }
  catch (const KORError&)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("Error throws into KORCSGExpression* KORCSGSolid::CreateTree\n");
    throw;
  }
}
