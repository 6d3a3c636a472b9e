#include "KORBrpObject.h"

#include "KORBrpGraph.h"
#include "KORBrpHost.h"
#include "KORBrpLocation.h"
#include "KORBrpNodeLists.h"
#include "KORBrpOStream.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpScope.h"
#include "KORBrpTraces.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
int gKORBrpNodeCount = 0;

} // namespace

KORBrpObject::KORBrpObject(KORBrpGraph* iGraph) : KORBrpRoot(iGraph), _counted(iGraph != nullptr)
{
  if (_counted)
    ++gKORBrpNodeCount;
}

KORBrpObject::~KORBrpObject()
{
  if (_counted)
    --gKORBrpNodeCount;
  if (_fathers)
  {
    for (int i = _fathers->Size(); i >= 1; --i)
    {
      KORBrpObject* father = (*_fathers)[i];
      if (father && father->_sons)
        father->_sons->RemoveValue(this);
    }
    delete _fathers;
  }
  if (_sons)
  {
    for (int i = _sons->Size(); i >= 1; --i)
    {
      KORBrpObject* son = (*_sons)[i];
      if (son && son->_fathers)
        son->_fathers->RemoveValue(this);
    }
    delete _sons;
  }
  for (KORBaseUnknown* object : _associated)
  {
    if (object)
      object->Release();
  }
}

int KORBrpObject::GetNodeCtr() { return gKORBrpNodeCount; }

void KORBrpObject::IncCtr() { KORBrpRoot::IncCtr(); }
void KORBrpObject::DecCtr() { KORBrpRoot::DecCtr(); }

void KORBrpObject::Erase()
{
  SetDeleted();
  if (!_graph)
    return;
  KORListPtrKORBrpObject& nodes = _graph->_nodes;
  const int rank = KORBrpLocateFromEnd(nodes, this);
  if (rank)
    KORBrpRemoveByLast(nodes, rank);
}

void KORBrpObject::Restore()
{
  ClearDeleted();
  if (_graph)
    _graph->_nodes.Append(this);
}

void KORBrpObject::SetCreatingScope(KORBrpScope* iScope, KORBrpRoot::BrpCheckDuplicates iCheck)
{
  _creatingScope = iScope;
  if (iScope)
    iScope->AddToScope(this, iCheck);
}

// ---- Fathers and sons ----

void KORBrpObject::AddSon(KORBrpObject* iSon)
{
  if (!_sons)
    _sons = new KORListPtrKORBrpObject();
  _sons->Append(iSon);
}

void KORBrpObject::LinkFather(KORBrpObject* iFather)
{
  _fathers->Append(iFather);
  iFather->AddSon(this);
  KORBrpScope* scope = iFather->_creatingScope;
  if (scope && scope != _creatingScope)
    scope->IncCtr();
}

bool KORBrpObject::FathersMayBeSet()
{
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpObject::SetFather ignored : Node isn't modifiable");
    return false;
  }
  if (_fathers)
  {
    KORBrpTraceLine("WARNING : _fathers has already been set, modification ignored");
    return false;
  }
  return true;
}

void KORBrpObject::SetFather(KORBrpObject* iFather)
{
  if (!FathersMayBeSet() || !iFather)
    return;
  _fathers = new KORListPtrKORBrpObject();
  LinkFather(iFather);
}

void KORBrpObject::SetFather(const KORListPtrKORBrpObject& iFathers)
{
  if (!FathersMayBeSet() || iFathers.Size() == 0)
    return;
  _fathers = new KORListPtrKORBrpObject(iFathers.Size());
  for (KORBrpObject* father : iFathers)
  {
    if (father)
      LinkFather(father);
  }
}

void KORBrpObject::RemoveFather(KORBrpObject* iFather)
{
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpObject::RemoveFather ignored : Node isnt modifiable");
    return;
  }
  if (!iFather || !_fathers || !_fathers->RemoveValue(iFather))
    return;
  if (iFather->_sons)
    iFather->_sons->RemoveValue(this);
  KORBrpScope* scope = iFather->_creatingScope;
  if (scope && scope != _creatingScope)
    scope->DecCtr();
}

void KORBrpObject::ChangeFather(KORBrpObject* iFather)
{
  KORListPtrKORBrpObject fathers;
  if (iFather)
    fathers.Append(iFather);
  ChangeFather(fathers);
}

void KORBrpObject::ChangeFather(const KORListPtrKORBrpObject& iFathers)
{
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpObject::ChangeFather ignored : Node isnt modifiable");
    return;
  }
  // The new fathers may be the old ones: keep a copy while the list is emptied.
  const KORListPtrKORBrpObject fathers = iFathers;
  if (_fathers)
  {
    for (int i = _fathers->Size(); i >= 1; --i)
      RemoveFather((*_fathers)[i]);
    delete _fathers;
    _fathers = nullptr;
  }
  if (fathers.Size() > 0)
    SetFather(fathers);
}

int KORBrpObject::GetNbParents() const { return _fathers ? _fathers->Size() : 0; }
KORBrpObject* KORBrpObject::GetParent(int iIndex) const { return _fathers ? (*_fathers)[iIndex] : nullptr; }
int KORBrpObject::GetNbChildren() const { return _sons ? _sons->Size() : 0; }
KORBrpObject* KORBrpObject::GetChild(int iIndex) const { return _sons ? (*_sons)[iIndex] : nullptr; }

// ---- Walks ----

short KORBrpObject::IsALeaf() const
{
  return !_modification || !_fathers || _fathers->Size() == 0 ? 1 : 0;
}

int KORBrpObject::IsDescendantOf(const KORBrpObject* iNode) const
{
  if (this == iNode)
    return 1;
  // Through modifications only, each visited once.
  std::unordered_set<const KORBrpObject*> visited{this};
  std::vector<const KORBrpObject*> pending{this};
  while (!pending.empty())
  {
    const KORBrpObject* node = pending.back();
    pending.pop_back();
    if (!node->_modification || !node->_fathers)
      continue;
    for (const KORBrpObject* father : *node->_fathers)
    {
      if (father == iNode)
        return 1;
      if (father && visited.insert(father).second)
        pending.push_back(father);
    }
  }
  return 0;
}

int KORBrpObject::SearchGranSons(KORListPtrKORBrpObject& oResult, KORBrpScope* iScope)
{
  if (_sons)
  {
    for (KORBrpObject* son : *_sons)
    {
      if (son && son->_modification)
        son->SearchGranSons(oResult, iScope);
    }
  }
  if (iScope ? iScope == _creatingScope : GetNbChildren() == 0)
    oResult.Append(this);
  return 0;
}

int KORBrpObject::SearchGranFathers(KORListPtrKORBrpObject& oResult, KORBrpScope* iScope)
{
  // Each node is visited once per call: the same first-occurrence order as the full post-order walk,
  // in linear time on diamonds of modifications.
  std::unordered_set<const KORBrpObject*> visited;
  std::vector<std::pair<KORBrpObject*, int>> stack;
  visited.insert(this);
  stack.emplace_back(this, 1);
  while (!stack.empty())
  {
    auto& [node, next] = stack.back();
    if (node->_modification && node->_fathers && next <= node->_fathers->Size())
    {
      KORBrpObject* father = (*node->_fathers)[next++];
      if (father && visited.insert(father).second)
        stack.emplace_back(father, 1);
      continue;
    }
    const bool noFather = !node->_modification || !node->_fathers || node->_fathers->Size() == 0;
    if (iScope ? iScope == node->_creatingScope : noFather)
      oResult.Append(node);
    stack.pop_back();
  }
  return 0;
}

// ---- Kind and info ----

KORBrpObject* KORBrpObject::CreateInfo()
{
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpObject::CreateInfo ignored : Node isnt modifiable");
    return nullptr;
  }
  _modification = 0;
  return this;
}

KORBrpObject* KORBrpObject::GetInfo() { return _modification ? nullptr : this; }

void KORBrpObject::SetInfo(const KORRawCollint& iList) { _name = KORBrpWrite(iList); }

void KORBrpObject::SetInfo(long iValue)
{
  KORRawCollint list;
  list.Append(static_cast<int>(iValue));
  SetInfo(list);
}

KORRawCollint KORBrpObject::GetInfoList() const
{
  KORRawCollint list;
  KORBrpRead(_name, list);
  return list;
}

void KORBrpObject::SetLabel(const KORString& iText) { _name = KORBrpWrite(iText); }

KORString KORBrpObject::GetLabel() const
{
  KORString text;
  KORBrpRead(_name, text);
  return text;
}

void KORBrpObject::UnsetInfo()
{
  if (!_modifiable)
  {
    KORBrpTraceLine("KORBrpObject::Unset ignored : Node isn't modifiable");
    return;
  }
  _name = _SEQUENCE_octet();
}

void KORBrpObject::SetName(const _SEQUENCE_octet& iName)
{
  if (_modifiable)
    _name = iName;
}

int KORBrpObject::HasName() const { return static_cast<int>(KORBrpOctetCount(_name)); }

void KORBrpObject::SetAttributes(const KORBrpObject* iOther)
{
  if (!iOther || iOther == this || !_modifiable)
    return;
  _modification = iOther->_modification;
  _annotation = iOther->_annotation;
  _name = iOther->_name;
}

void KORBrpObject::SetAnnotation(const _SEQUENCE_octet& iAnnotation)
{
  if (_modifiable)
    _annotation = iAnnotation;
}

int KORBrpObject::HasAnnotation() const { return static_cast<int>(KORBrpOctetCount(_annotation)); }

// ---- Associated objects ----

void KORBrpObject::SetAssociatedObjects(const KORListValKORBaseUnknown_var& iObjects)
{
  for (KORBaseUnknown* object : _associated)
  {
    if (object)
      object->Release();
  }
  _associated.RemoveAll();
  for (const KORBaseUnknown_var& object : iObjects)
  {
    if (KORBaseUnknown* identity = KORBrpIdentity(object.GetPointer()))
      _associated.Append(identity);
  }
}

void KORBrpObject::AddAssociatedObject(const KORBaseUnknown_var& iObject)
{
  if (KORBaseUnknown* identity = KORBrpIdentity(iObject.GetPointer()))
    _associated.Append(identity);
}

void KORBrpObject::RemoveAssociatedObject(const KORBaseUnknown_var& iObject)
{
  KORBaseUnknown* identity = KORBrpIdentity(iObject.GetPointer());
  if (!identity)
    return;
  if (_associated.RemoveValue(identity))
    identity->Release();
  identity->Release();
}

void KORBrpObject::FindNodeWithSameAssociatedObjectInMarkedScope(KORListPtrKORBrpObject& oResult)
{
  auto scan = [&](const KORListPtrKORBrpObject* iNeighbours) {
    if (!iNeighbours)
      return;
    for (KORBrpObject* neighbour : *iNeighbours)
    {
      if (!neighbour || oResult.Locate(neighbour))
        continue;
      for (KORBaseUnknown* object : neighbour->_associated)
      {
        if (object && _associated.Locate(object))
        {
          oResult.Append(neighbour);
          break;
        }
      }
    }
  };
  scan(_fathers);
  scan(_sons);
}

// ---- Labels ----

// Built with an explicit stack: a derivation read from a stream may be as long as its bytes allow.
KORBrpLocation* KORBrpObject::GetLocation() const
{
  struct Task
  {
    const KORBrpObject* node;
    KORBrpLocation* into; // the label that takes the new one as a sub-label; null for the result
  };
  KORBrpLocation* result = nullptr;
  std::vector<Task> stack{{this, nullptr}};
  while (!stack.empty())
  {
    const Task task = stack.back();
    stack.pop_back();
    // A modification with one father, or whose grand-fathers are one node, is named as that node.
    const KORBrpObject* node = task.node;
    KORListPtrKORBrpObject granFathers;
    bool several = false;
    while (node && node->_modification && node->_fathers && node->_fathers->Size() > 0)
    {
      if (node->_fathers->Size() == 1)
      {
        node = (*node->_fathers)[1];
        continue;
      }
      granFathers.RemoveAll();
      const_cast<KORBrpObject*>(node)->SearchGranFathers(granFathers, nullptr);
      KORBrpRemoveDuplicates(granFathers);
      if (granFathers.Size() != 1)
      {
        several = true;
        break;
      }
      node = granFathers[1];
    }
    if (!node)
      continue;
    auto* label = new KORBrpLocation();
    const KORListPtrKORBrpObject* subs = nullptr;
    if (several)
    {
      label->SetModification();
      subs = &granFathers;
    }
    else
    {
      label->SetIdentity();
      if (node->_creatingScope)
        label->SetCreatingSpecId(KORBrpWrite(node->_creatingScope->GetAssociatedFeature()));
      if (KORBrpOctetCount(node->_name))
        label->SetName(node->_name);
      subs = node->_fathers;
    }
    if (task.into)
      task.into->Aggregate(label);
    else
      result = label;
    for (int i = subs ? subs->Size() : 0; i >= 1; --i)
    {
      if ((*subs)[i])
        stack.push_back({(*subs)[i], label});
    }
  }
  return result;
}

// Answers of one match by (node, label): a node reached along several paths of fathers is matched
// once per label, so graphs where fathers share ancestors are walked in linear time. The table
// allocates only when a node with several fathers or identifiers is met.
class KORBrpMatchMemo
{
public:
  // 1 or 0 when the pair is answered (or under way: a loop of fathers matches nothing), -1 otherwise.
  int Find(const KORBrpObject* iNode, const KORBrpLocation* iLabel) const
  {
    const auto found = _answers.find(Key{iNode, iLabel});
    return found != _answers.end() ? found->second : -1;
  }
  int Keep(const KORBrpObject* iNode, const KORBrpLocation* iLabel, int iAnswer)
  {
    _answers[Key{iNode, iLabel}] = static_cast<signed char>(iAnswer);
    return iAnswer;
  }

private:
  struct Key
  {
    const KORBrpObject* node;
    const KORBrpLocation* label;
    bool operator==(const Key& iOther) const { return node == iOther.node && label == iOther.label; }
  };
  struct KeyHash
  {
    size_t operator()(const Key& iKey) const
    {
      const size_t node = std::hash<const void*>()(iKey.node);
      return node ^ (std::hash<const void*>()(iKey.label) + 0x9e3779b97f4a7c15ull + (node << 6) + (node >> 2));
    }
  };
  std::unordered_map<Key, signed char, KeyHash> _answers;
};

int KORBrpObject::MatchLocation(const KORBrpLocation* iLabel) const
{
  KORBrpMatchMemo memo;
  return MatchLocation(iLabel, memo);
}

int KORBrpObject::MatchLocation(const KORBrpLocation* iLabel, KORBrpMatchMemo& ioMemo) const
{
  // Single paths (a modification with one father, an identification with one identifier) are
  // followed in this loop, so that long derivations match without deep recursion.
  const KORBrpObject* node = this;
  const KORBrpLocation* label = iLabel;
  for (;;)
  {
    if (!label || !node)
      return 0;
    if (node->_modification && node->_fathers && node->_fathers->Size() > 0)
    {
      if (node->_fathers->Size() == 1)
      {
        node = (*node->_fathers)[1];
        continue;
      }
      const int known = ioMemo.Find(node, label);
      if (known >= 0)
        return known;
      ioMemo.Keep(node, label, 0);
      for (const KORBrpObject* father : *node->_fathers)
      {
        if (father && father->MatchLocation(label, ioMemo))
          return ioMemo.Keep(node, label, 1);
      }
      return 0;
    }
    if (label->IsAModification())
    {
      for (int i = 1; i <= label->GetNbParents(); ++i)
      {
        if (node->MatchLocation(label->GetParent(i), ioMemo))
          return 1;
      }
      return 0;
    }
    const int count = label->GetNbIdentifiers();
    if (node->GetNbParents() != count || !node->_creatingScope ||
        !KORBrpOctetEqual(*label->GetCreatingSpecId(), node->_creatingScope->GetSpecId()) ||
        !node->CompareName(label->GetName()))
      return 0;
    if (count == 0)
      return 1;
    if (count == 1)
    {
      node = (*node->_fathers)[1];
      label = label->GetIdentifier(1);
      continue;
    }
    const int known = ioMemo.Find(node, label);
    if (known >= 0)
      return known;
    ioMemo.Keep(node, label, 0);
    // Greedy pairing from the last father, no backtracking.
    KORListPtrKORBrpObject fathers = *node->_fathers;
    std::vector<const KORBrpLocation*> identifiers;
    for (int i = 1; i <= count; ++i)
      identifiers.push_back(label->GetIdentifier(i));
    while (fathers.Size() > 0)
    {
      KORBrpObject* father = fathers[fathers.Size()];
      fathers.RemovePosition(fathers.Size());
      bool paired = false;
      for (int i = static_cast<int>(identifiers.size()) - 1; i >= 0; --i)
      {
        if (father && father->MatchLocation(identifiers[i], ioMemo))
        {
          identifiers.erase(identifiers.begin() + i);
          paired = true;
          break;
        }
      }
      if (!paired)
        return 0;
    }
    return ioMemo.Keep(node, label, 1);
  }
}

int KORBrpObject::CompareName(const _SEQUENCE_octet* iOctets) const
{
  if (!iOctets)
    return 0;
  if (KORBrpOctetEqual(*iOctets, _name))
    return 1;
  KORBrpLocation* given = KORBrpLocation::BuildFrom(*iOctets);
  KORBrpLocation* own = KORBrpLocation::BuildFrom(_name);
  const int answer = given && own ? own->Match(given) : 0;
  if (given)
    given->Erase();
  if (own)
    own->Erase();
  return answer;
}

void KORBrpObject::GetEtiquette(KORString& oText) const
{
  KORBrpLocation* label = GetLocation();
  oText = label ? label->GetString() : KORString();
  if (label)
    label->Erase();
}

void KORBrpObject::Dump() const
{
  KORBrpRoot::Dump();
  brpCout << ") ";
  if (KORBrpLocation* label = GetLocation())
  {
    label->Dump();
    label->Erase();
  }
}
