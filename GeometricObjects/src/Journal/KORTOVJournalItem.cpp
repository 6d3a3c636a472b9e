#include "KORTOVJournalItem.h"

#include "KORGeometry.h"
#include "KORTOVDebugLocal.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalList.h"
#include "KORTOVJournalTools.h"
#include "KORTOVOutput.h"

#include <cstdio>
#include <ostream>
#include <string>

using namespace KORTOVJournalTools;

unsigned long KORTOVJournalItem::_SessionBorn = 0;

namespace
{
bool IsNormalisedKind(int iKind)
{
  return iKind == KORTOVJournal::Modification || iKind == KORTOVJournal::Subdivision ||
         iKind == KORTOVJournal::Absorption || iKind == KORTOVJournal::UnspecModif;
}

const char* TraceKindName(int iKind)
{
  switch (iKind)
  {
  case KORTOVJournal::Creation:
    return "Creation";
  case KORTOVJournal::Modification:
    return "Modification";
  case KORTOVJournal::Subdivision:
    return "Subdivision";
  case KORTOVJournal::Absorption:
    return "Absorption";
  case KORTOVJournal::Deletion:
    return "Deletion";
  case KORTOVJournal::Keep:
    return "Keep";
  case KORTOVJournal::UnspecModif:
    return "UnspecModif";
  default:
    return "UnknownType";
  }
}

// "[ Class_tag ... ]", or "." for an empty list.
std::string TraceObjects(const KORListPtrKORGeometry& iObjects)
{
  if (iObjects.Size() == 0)
    return ".";
  std::string text = "[ ";
  bool first = true;
  for (KORGeometry* object : iObjects)
  {
    if (!first)
      text += " ";
    first = false;
    text += object ? ShortClassNameOf(object) + "_" + std::to_string(object->GetPersistentTag()) : "?";
  }
  return text + " ]";
}

// Text of an active item's dump up to its information.
std::string DumpHead(int iKind, const KORListPtrKORGeometry& iOld, const KORListPtrKORGeometry& iNew)
{
  std::string text = TagForm(iOld) + " -";
  switch (iKind)
  {
  case KORTOVJournal::Creation:
    return text + "Creation-> " + TagForm(iNew);
  case KORTOVJournal::Modification:
    return text + "Modification-> " + TagForm(iNew);
  case KORTOVJournal::Subdivision:
    return text + "Subdivision-> " + TagForm(iNew);
  case KORTOVJournal::Absorption:
    return text + "Absorption-> " + TagForm(iNew);
  case KORTOVJournal::Deletion:
    return text + "Deletion";
  case KORTOVJournal::Keep:
    return text + "Keeping";
  case KORTOVJournal::Copy:
    return text + "Copy";
  case KORTOVJournal::NoCopy:
    return text + "NoCopy";
  default:
    return text;
  }
}

template <class Output>
void DumpItem(Output& oOutput, short iActive, int iKind, const KORListPtrKORGeometry& iOld,
              const KORListPtrKORGeometry& iNew, const KORTOVJournalInfo* iInfo)
{
  if (!iActive)
  {
    oOutput << "Inactivated";
    return;
  }
  oOutput << DumpHead(iKind, iOld, iNew);
  if (iInfo)
  {
    oOutput << " Info=";
    iInfo->Dump(oOutput);
  }
}
} // namespace

KORTOVJournalItem::KORTOVJournalItem(KORTOVJournalList* iOwner, KORTOVJournal::Type iKind,
                                     const KORListPtrKORGeometry& iOldObjects,
                                     const KORListPtrKORGeometry& iNewObjects, KORTOVJournalInfo* iInfo)
  : KORTOVJournal(iOwner), _kind(iKind), _oldObjects(iOldObjects), _newObjects(iNewObjects), _info(iInfo),
    _debugId(++_SessionBorn)
{
  KORTOVJournalInfo::AddUse(_info);
  Normalise();
  AddRefAll(_oldObjects);
  AddRefAll(_newObjects);
  WriteLifeTrace();
}

KORTOVJournalItem::KORTOVJournalItem(KORTOVJournalList* iOwner, KORTOVJournal::Type iKind, KORGeometry* iObject,
                                     KORTOVJournalInfo* iInfo)
  : KORTOVJournal(iOwner), _kind(iKind), _info(iInfo), _debugId(++_SessionBorn)
{
  KORTOVJournalInfo::AddUse(_info);
  if (!iObject || (iKind != KORTOVJournal::Deletion && iKind != KORTOVJournal::Keep))
  {
    KORTOVOutput::_std_err << "********>  ERROR Logging KORTOVJournalItem <********" << KORTOVOutput::endl;
    return;
  }
  _oldObjects.Append(iObject);
  iObject->AddRef();
}

KORTOVJournalItem::~KORTOVJournalItem()
{
  KORTOVJournalInfo::Release(_info);
  _info = nullptr;
  ReleaseAll(_oldObjects);
  ReleaseAll(_newObjects);
}

void KORTOVJournalItem::Normalise()
{
  if (!IsNormalisedKind(_kind))
    return;
  const int oldCount = _oldObjects.Size();
  const int newCount = _newObjects.Size();
  if (oldCount == 1 && newCount == 1)
    _kind = _oldObjects[1] == _newObjects[1] ? KORTOVJournal::Keep : KORTOVJournal::Modification;
  else if (oldCount == 1 && newCount > 1)
    _kind = KORTOVJournal::Subdivision;
  else if (oldCount > 1 && newCount >= 1)
    _kind = KORTOVJournal::Absorption;
}

void KORTOVJournalItem::WriteLifeTrace() const
{
  const char* file = KORTOVDebugLocal::JournalItemIsActive();
  if (!file)
    return;
  std::string line = GetOwner() ? "in Journal-" + std::to_string(GetOwner()->GetDebugIdentifier()) : "anywhere ";
  line += " new Item-" + std::to_string(_debugId);
  line += std::string("<") + TraceKindName(_kind) + ">";
  line += " : " + TraceObjects(_oldObjects) + " => " + TraceObjects(_newObjects);
  if (_info)
    line += " info=" + std::to_string(_info->GetNumber());
  line += "\n";
  if (FILE* trace = std::fopen(file, "a"))
  {
    std::fputs(line.c_str(), trace);
    std::fclose(trace);
  }
}

KORTOVJournal::Type KORTOVJournalItem::GetType() const
{
  return GetActiveMode() ? static_cast<KORTOVJournal::Type>(_kind) : static_cast<KORTOVJournal::Type>(0);
}

KORTOVJournalItem* KORTOVJournalItem::CastToReportItem() { return this; }

void KORTOVJournalItem::Dump(KORTOVOutput& oOutput, int) const
{
  DumpItem(oOutput, GetActiveMode(), _kind, _oldObjects, _newObjects, _info);
}

void KORTOVJournalItem::Dump(std::ostream& oOutput, int) const
{
  DumpItem(oOutput, GetActiveMode(), _kind, _oldObjects, _newObjects, _info);
}

KORTOVJournal* KORTOVJournalItem::Duplicate(KORTOVJournalList* iTarget) { return DuplicateChain(this, iTarget); }

KORTOVJournalItem* KORTOVJournalItem::DuplicateItem(KORTOVJournalList* iTarget)
{
  auto* copy =
    new KORTOVJournalItem(iTarget, static_cast<KORTOVJournal::Type>(_kind), _oldObjects, _newObjects, _info);
  // The copy keeps the kind as it stands, even where the lists would normalise it otherwise.
  copy->_kind = _kind;
  if (copy->GetActiveMode() != GetActiveMode())
    copy->SetActiveMode(GetActiveMode());
  return copy;
}

KORTOVJournal* KORTOVJournalItem::DuplicateOne(KORTOVJournalList* iTarget) { return DuplicateItem(iTarget); }

void KORTOVJournalItem::MakeAttributesFollow(const KORTOVAttrId*) {}

void KORTOVJournalItem::ForgetObjects(const KORListPtrKORGeometry& iObjects)
{
  for (KORListPtrKORGeometry* list : {&_oldObjects, &_newObjects})
  {
    for (int rank = list->Size(); rank >= 1; --rank)
    {
      KORGeometry* object = (*list)[rank];
      if (!iObjects.Locate(object))
        continue;
      list->RemovePosition(rank);
      if (object)
        object->Release();
    }
  }
  const bool newCarries = _kind == KORTOVJournal::Creation || _kind == KORTOVJournal::Modification ||
                          _kind == KORTOVJournal::Subdivision || _kind == KORTOVJournal::Absorption ||
                          _kind == KORTOVJournal::UnspecModif;
  const bool oldCarries = _kind == KORTOVJournal::Deletion || _kind == KORTOVJournal::Keep ||
                          _kind == KORTOVJournal::Copy || _kind == KORTOVJournal::NoCopy;
  if ((newCarries && _newObjects.Size() == 0) || (oldCarries && _oldObjects.Size() == 0))
    SetActiveMode(0);
}

void KORTOVJournalItem::ForgetConstructionObjects()
{
  if (_kind != KORTOVJournal::Creation)
    return;
  ReleaseAll(_oldObjects);
  _oldObjects.RemoveAll();
}

void KORTOVJournalItem::ChangeType(KORTOVJournal::Type iKind)
{
  if (_kind == iKind)
    return;
  if (_kind == KORTOVJournal::Keep)
  {
    for (KORGeometry* object : _oldObjects)
    {
      _newObjects.Append(object);
      if (object)
        object->AddRef();
    }
  }
  _kind = iKind;
  KORTOVJournalList* owner = GetOwner();
  if (!owner)
    return;
  if (_kind == KORTOVJournal::Creation)
  {
    while (_newObjects.Size() > 1)
    {
      KORGeometry* created = _newObjects[1];
      _newObjects.RemovePosition(1);
      owner->ReportCreation(_oldObjects, created, _info);
      if (created)
        created->Release();
    }
  }
  new KORTOVJournalList(owner);
}

const KORListPtrKORGeometry* KORTOVJournalItem::GetConstructionObjects() const
{
  return _kind == KORTOVJournal::Creation ? &_oldObjects : nullptr;
}

KORGeometry* KORTOVJournalItem::GetConstructedObject() const
{
  return _kind == KORTOVJournal::Creation ? _newObjects[1] : nullptr;
}

KORGeometry* KORTOVJournalItem::GetKeptObject() const
{
  return GetActiveMode() && _oldObjects.Size() == 1 ? _oldObjects[1] : nullptr;
}

const KORListPtrKORGeometry* KORTOVJournalItem::GetOldObjects() const
{
  const bool changes = _kind == KORTOVJournal::Modification || _kind == KORTOVJournal::Subdivision ||
                       _kind == KORTOVJournal::Absorption;
  return changes ? &_oldObjects : nullptr;
}

const KORListPtrKORGeometry* KORTOVJournalItem::GetNewObjects() const
{
  return GetOldObjects() ? &_newObjects : nullptr;
}

const KORListPtrKORGeometry* KORTOVJournalItem::GetDeletedObjects() const
{
  return _kind == KORTOVJournal::Deletion ? &_oldObjects : nullptr;
}

KORGeometry* KORTOVJournalItem::GetCopiedObject() const
{
  return _kind == KORTOVJournal::Copy || _kind == KORTOVJournal::NoCopy ? _newObjects[1] : nullptr;
}

void KORTOVJournalItem::GetFirstObjs(KORListPtrKORGeometry& oObjects) const { oObjects = _oldObjects; }

void KORTOVJournalItem::GetLastObjs(KORListPtrKORGeometry& oObjects) const { oObjects = _newObjects; }

void KORTOVJournalItem::SetAssociatedInfo(const KORTOVJournalInfo* iInfo)
{
  // Holders count their uses of an information they do not change otherwise.
  auto* info = const_cast<KORTOVJournalInfo*>(iInfo);
  KORTOVJournalInfo::AddUse(info);
  KORTOVJournalInfo::Release(_info);
  _info = info;
}
