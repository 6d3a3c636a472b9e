#include "KORTOVJournalOperator.h"

#include "KORGeometry.h"
#include "KORTOVJournalFacto.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalNames.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalTag.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

const int KORTOVJournalOperator::TOPSUBD = 1;
const int KORTOVJournalOperator::TOPSIMPLIF = 2;
KORTOVJournalOperator* KORTOVJournalOperator::_TheTag = nullptr;
KORTOVJournalOperator* KORTOVJournalOperator::_TheFacto = nullptr;

namespace
{
constexpr int KindCount = 21;

struct Instances
{
  // Instances made by CreateInstance, which owns them.
  std::vector<KORTOVJournalOperator*> registered;
  KORTOVJournalOperator::Creator creators[KindCount] = {};
};

// Lives as long as the process: the static instance of kind NONE goes at unload.
Instances& TheInstances()
{
  static Instances* instances = new Instances;
  return *instances;
}

const char* const ReplayTexts[] = {"PRISM", "REVOL", "DRAFT",  "FILLET", "BOOLOPER", "TAG",   "ADJACENT",
                                   "SWEEP", "TRANSFO", "SHELL", "SPLIT", "CHAMFER", "THICKNESS", "ISB",
                                   "ICB",   "SHBOD", "FACTO", "FACE",   "EDGE",     "SKIN"};

const char* const IdentifierPrefixes[] = {"OpPrism", "OpRevol", "OpDraft",     "OpFillet", "OpBoolean",
                                          "OpTag",   nullptr,   "OpSweep",     "OpTransfo", "OpShell",
                                          "OpSplit", "OpChamfer", "OpThickness", "OpISB",    "OpICB",
                                          "OpShellBody", "OpFacto", "OpFace", "OpEdge", "OpSkin", "Operator"};

// Replay texts of the natures 3, 4 and 5 of the kinds that have their own.
const char* KindNatureText(int iKind, int iNature)
{
  static const struct
  {
    int kind;
    const char* texts[3];
  } table[] = {
    {PRISM, {"KORTOVJournalPrism::PRISID", "KORTOVJournalPrism::PRIBOT", "KORTOVJournalPrism::PRITOP"}},
    {REVOL, {"KORTOVJournalRevol::REVSID", "KORTOVJournalRevol::REVFIRST", "KORTOVJournalRevol::REVLAST"}},
    {SWEEP, {"KORTOVJournalSweep::SWESID", "KORTOVJournalSweep::SWEFIRST", "KORTOVJournalSwep::SWELAST"}},
    {SHELL, {"KORTOVJournalShell::SHEIN", "KORTOVJournalShell::SHEOUT", nullptr}},
    {DRAFT, {"KORTOVJournalDraft::DRADRA", nullptr, nullptr}},
    {FILLET, {"KORTOVJournalFillet::FILFIL", nullptr, nullptr}},
    {CHAMFER, {"KORTOVJournalChamfer::CHACHA", nullptr, nullptr}},
    {THICKNESS, {"KORTOVJournalThickness::THITHI", nullptr, nullptr}},
  };
  for (const auto& row : table)
  {
    if (row.kind == iKind && iNature >= 3 && iNature <= 5 && row.texts[iNature - 3])
      return row.texts[iNature - 3];
  }
  return "-1";
}

bool Matches(const KORTOVJournalObj* iElement, const KORListPtrKORTOVJournalObj& iCandidates)
{
  for (KORTOVJournalObj* candidate : iCandidates)
  {
    if (iElement ? iElement->Compare(candidate) == 0 : !candidate)
      return true;
  }
  return false;
}

// Whether iLabel is met in iHistory or in the histories of its members.
bool InHistory(const KORTOVJournalObj* iLabel, const KORListPtrKORTOVJournalObj& iHistory)
{
  std::vector<const KORTOVJournalObj*> pending(iHistory.begin(), iHistory.end());
  std::unordered_set<const KORTOVJournalObj*> seen;
  while (!pending.empty())
  {
    const KORTOVJournalObj* member = pending.back();
    pending.pop_back();
    if (!member || !seen.insert(member).second)
      continue;
    if (member == iLabel)
      return true;
    pending.insert(pending.end(), member->GetFromList().begin(), member->GetFromList().end());
  }
  return false;
}

// Labels of the objects, as GiveJournalObj makes them; null objects are skipped.
KORListPtrKORTOVJournalObj LabelsOf(const KORListPtrKORGeometry* iObjects)
{
  KORListPtrKORTOVJournalObj labels;
  if (!iObjects)
    return labels;
  for (KORGeometry* object : *iObjects)
  {
    if (KORTOVJournalObj* label = GiveJournalObj(object))
      labels.Append(label);
  }
  return labels;
}
} // namespace

KORTOVJournalOperator::KORTOVJournalOperator(const char* iName) : _name(iName ? new KORString(iName) : nullptr) {}

KORTOVJournalOperator::KORTOVJournalOperator(KORBaseUnknown* iBody) : _body(iBody) {}

KORTOVJournalOperator::~KORTOVJournalOperator()
{
  delete _name;
  _name = nullptr;
  std::vector<KORTOVJournalOperator*>& registered = TheInstances().registered;
  for (std::size_t i = 0; i < registered.size(); ++i)
  {
    if (registered[i] != this)
      continue;
    registered[i] = registered.back();
    registered.pop_back();
    break;
  }
}

int KORTOVJournalOperator::Compare(const KORTOVJournalObj* iA, const KORTOVJournalObj* iB) const
{
  if (!iA || !iB || !iA->GetOperatorName() || !iB->GetOperatorName())
    return 1;
  if (std::strcmp(iA->GetOperatorName(), iB->GetOperatorName()) != 0)
    return 2;
  const KORListPtrKORTOVJournalObj& first = iA->GetFromList();
  const KORListPtrKORTOVJournalObj& second = iB->GetFromList();
  for (int rank = 1; rank <= first.Size(); ++rank)
  {
    if (!Matches(first[rank], second))
      return rank + 2;
  }
  return first.Size() == second.Size() ? 0 : 4;
}

const char* KORTOVJournalOperator::GetName() const { return _name ? _name->CastToCharPtr() : nullptr; }

void KORTOVJournalOperator::SetName(const char* iName)
{
  if (!iName || KORTOVJournalNames::HasBeenDeclared(iName) < 0)
    return;
  KORTOVJournalNames::Declare(iName);
  delete _name;
  _name = new KORString(iName);
}

KORBaseUnknown* KORTOVJournalOperator::GetBody() const { return _body; }

void KORTOVJournalOperator::SetBody(KORBaseUnknown* iBody) { _body = iBody; }

KORString KORTOVJournalOperator::GetOperatorId(E_Operators iKind)
{
  const int number = ++KORTOVJournalNames::RunningNumber();
  const bool known = iKind >= 0 && iKind < KindCount && IdentifierPrefixes[iKind];
  return KORString(std::string(known ? IdentifierPrefixes[iKind] : "Operator") + std::to_string(number));
}

KORTOVJournalOperator* KORTOVJournalOperator::CreateInstance(const char* iName, int iKind, int iMode)
{
  if (iMode == 0)
  {
    if (!iName || KORTOVJournalNames::HasBeenDeclared(iName) < 0)
      return nullptr;
    KORTOVJournalNames::Declare(iName);
  }
  else if (iMode == 1 && KORTOVJournalNames::HasBeenDeclared(iName) >= 0)
  {
    return nullptr;
  }
  Instances& instances = TheInstances();
  for (Creator creator : instances.creators)
  {
    KORTOVJournalOperator* instance = creator ? creator(iName, iKind) : nullptr;
    if (!instance)
      continue;
    instances.registered.push_back(instance);
    return instance;
  }
  return nullptr;
}

void KORTOVJournalOperator::CreateLogBookInstances()
{
  std::vector<KORTOVJournalOperator*>& registered = TheInstances().registered;
  for (KORTOVJournalOperator* former : {_TheTag, _TheFacto})
  {
    if (former)
      registered.push_back(former);
  }
  _TheTag = new KORTOVJournalTag();
  _TheFacto = new KORTOVJournalFacto();
}

void KORTOVJournalOperator::EraseInstances()
{
  delete _TheTag;
  _TheTag = nullptr;
  delete _TheFacto;
  _TheFacto = nullptr;
  std::vector<KORTOVJournalOperator*>& registered = TheInstances().registered;
  while (!registered.empty())
    delete registered.back();
  KORTOVJournalNames::Clear();
}

void KORTOVJournalOperator::DeleteBody(KORBaseUnknown* iBody)
{
  for (KORTOVJournalOperator* instance : TheInstances().registered)
  {
    if (instance->_body == iBody)
      instance->_body = nullptr;
  }
}

const char* KORTOVJournalOperator::GetKindReplayText(int iKind)
{
  return iKind >= 0 && iKind < KindCount - 1 ? ReplayTexts[iKind] : "";
}

KORString KORTOVJournalOperator::GetNatureReplayText(int iKind, int iNature)
{
  switch (iNature)
  {
  case -1:
    return "KORTOVJournalObj::DEFAULT_NATURE";
  case 0:
    return "KORTOVJournalObj::ADJACENCE";
  case 1:
    return "KORTOVJournalOperator::TOPSUBD";
  case 2:
    return "KORTOVJournalOperator::TOPSIMPLIF";
  default:
    break;
  }
  if (iKind == TAG)
    return KORString(std::to_string(iNature));
  if (iKind == TRANSFO)
    return "KORTOVJournalObj::DEFAULT_NATURE";
  return KindNatureText(iKind, iNature);
}

int KORTOVJournalOperator::GetRunningNumber() { return KORTOVJournalNames::RunningNumber(); }

int KORTOVJournalOperator::GetNbInstances() { return static_cast<int>(TheInstances().registered.size()); }

int KORTOVJournalOperator::IsDeclared(const char* iName)
{
  return iName && KORTOVJournalNames::HasBeenDeclared(iName) < 0 ? 1 : 0;
}

int KORTOVJournalOperator::SetTOVOperator(int iKind, Creator iCreator)
{
  if (iKind < 0 || iKind >= KindCount)
    return -1;
  TheInstances().creators[iKind] = iCreator;
  return 0;
}

int KORTOVJournalOperator::IsRegistered(int iKind)
{
  return iKind >= 0 && iKind < KindCount && TheInstances().creators[iKind] ? 1 : 0;
}

void KORTOVJournalOperator::InsertName(const char*) { KORTOVJournalNames::Declare(GetName()); }

void KORTOVJournalOperator::SetJournalObj(KORTOVJournalObj* iSource, KORGeometry* iTarget)
{
  // An object labelled from its own label (absorbed into itself, or a piece of its own subdivision)
  // gets a new label: rewriting the one it has would make that label part of its own history.
  KORTOVJournalObj* existing = GetJournalObj(iTarget);
  if (existing && (!iSource || !InHistory(existing, iSource->GetFromList())))
    existing->SetJournalObj(iSource, nullptr);
  else
    ::SetJournalObj(iSource, iTarget);
}

int KORTOVJournalOperator::Creation(KORTOVJournalItem* iItem)
{
  if (!iItem || iItem->GetType() != KORTOVJournal::Creation)
    return 1;
  KORGeometry* created = iItem->GetConstructedObject();
  if (!created)
    return 0;
  const KORTOVJournalInfo* info = iItem->GetAssociatedInfo();
  KORListPtrKORTOVJournalObj history = LabelsOf(iItem->GetConstructionObjects());
  KORTOVJournalObj label(this, created, info ? static_cast<int>(info->GetNumber()) + 3 : -1, &history);
  SetJournalObj(&label, created);
  return 0;
}

int KORTOVJournalOperator::Modification(KORTOVJournalItem* iItem)
{
  if (!iItem || iItem->GetType() != KORTOVJournal::Modification)
    return 1;
  KORTOVJournalObj* label = GiveJournalObj((*iItem->GetOldObjects())[1]);
  if (!label)
    return 0;
  for (KORGeometry* object : *iItem->GetNewObjects())
  {
    if (object)
      SetJournalObj(label, object);
  }
  return 0;
}

int KORTOVJournalOperator::Absorption(KORTOVJournalItem* iItem)
{
  if (!iItem || iItem->GetType() != KORTOVJournal::Absorption)
    return 1;
  if (!(*iItem->GetOldObjects())[1])
    return 0;
  KORListPtrKORTOVJournalObj history = LabelsOf(iItem->GetOldObjects());
  const KORListPtrKORGeometry& created = *iItem->GetNewObjects();
  if (created.Size() != 1 || !created[1])
    return 0;
  KORTOVJournalObj label(this, created[1], TOPSIMPLIF, &history);
  SetJournalObj(&label, created[1]);
  return 0;
}

int KORTOVJournalOperator::Subdivision(KORTOVJournalItem* iItem)
{
  if (!iItem || iItem->GetType() != KORTOVJournal::Subdivision)
    return 1;
  KORTOVJournalObj* origin = GiveJournalObj((*iItem->GetOldObjects())[1]);
  if (!origin)
    return 0;
  KORListPtrKORTOVJournalObj history;
  history.Append(origin);
  for (KORGeometry* object : *iItem->GetNewObjects())
  {
    if (!object)
      continue;
    KORTOVJournalObj label(this, object, TOPSUBD, &history);
    SetJournalObj(&label, object);
  }
  return 0;
}
