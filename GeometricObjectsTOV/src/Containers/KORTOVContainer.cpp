#include "KORTOVContainer.h"

#include "KORError.h"
#include "KORGetEnv.h"
#include "KORListPtrKORITOVObject.h"
#include "KORPUXMEM.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVInternalError.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORTOVMutexLock.h"
#include "KORTOVObjectHashTable.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <functional>

KORImplementTOVMetaClass(KORTOVContainer, KORTOVObject)

KORTOVContainer* KORTOVContainer::_ChainFirst = nullptr;
std::atomic<int> KORTOVContainer::_RemovingStatus{0};
int KORTOVContainer::_ReturnCode = 0;

namespace
{
// The chain lock outlives every container, the end-of-run check included.
KORTOVMutex& ChainLock()
{
  static KORTOVMutex* lock = new KORTOVMutex;
  return *lock;
}

bool ChkPure()
{
  static const bool on = KORGetEnv("KORTOVChkPure") != nullptr;
  return on;
}

// Every insertion and removal closes the tag index: the test that there is one stays inline.
bool HasTagIndex(const KORRootSharedDataTOV* iSharedData) { return iSharedData && iSharedData->GetTagIndex(); }

// The shared-data lock of a family, when it has shared data.
KORTOVMutex* FamilyMutex(KORRootSharedDataTOV* iSharedData) { return iSharedData ? &iSharedData->GetLock() : nullptr; }

// Holds the shared-data lock of a family, when it has shared data.
class FamilyLock
{
public:
  explicit FamilyLock(KORRootSharedDataTOV* iSharedData) : _lock(FamilyMutex(iSharedData)) {}

private:
  KORTOVMutexLock _lock;
};

// The first of two mutexes in the order every holder of both takes them (by address).
KORTOVMutex* FirstOf(KORTOVMutex* iOne, KORTOVMutex* iOther)
{
  return std::less<KORTOVMutex*>()(iOther, iOne) ? iOther : iOne;
}

// Holds the locks of two families, always taken in the same order (by address) so that two
// crossing moves cannot wait on each other.
class TwoFamilyLocks
{
public:
  TwoFamilyLocks(KORRootSharedDataTOV* iFirst, KORRootSharedDataTOV* iSecond)
    : _first(FirstOf(FamilyMutex(iFirst), FamilyMutex(iSecond))),
      _second(SecondOf(FamilyMutex(iFirst), FamilyMutex(iSecond)))
  {
  }

private:
  static KORTOVMutex* SecondOf(KORTOVMutex* iOne, KORTOVMutex* iOther)
  {
    KORTOVMutex* first = FirstOf(iOne, iOther);
    KORTOVMutex* second = first == iOne ? iOther : iOne;
    return second == first ? nullptr : second;
  }

  KORTOVMutexLock _first;
  KORTOVMutexLock _second;
};

// Suspends the upward-link check of the debug facade for the removal of a topology object.
class UpwardLinksSuspension
{
public:
  explicit UpwardLinksSuspension(bool iSuspend) : _active(iSuspend)
  {
    if (_active)
      _previous = KORTOVModelServices::CheckUpwardLinksTemporaryChange(0);
  }
  ~UpwardLinksSuspension()
  {
    if (_active)
      KORTOVModelServices::CheckUpwardLinksTemporaryChange(_previous);
  }
  UpwardLinksSuspension(const UpwardLinksSuspension&) = delete;
  UpwardLinksSuspension& operator=(const UpwardLinksSuspension&) = delete;

private:
  bool _active;
  int _previous = 0;
};

void ReportErrorHistory(KORTOVOutput& oOutput, const KORError& iError)
{
  oOutput << "Exception history:" << KORTOVOutput::endl;
  oOutput << "  " << iError.IsA() << " " << iError.GetId() << " at " << iError.GetFile() << " line "
          << iError.GetLine() << KORTOVOutput::endl;
}
} // namespace

KORTOVContainer::KORTOVContainer(KORTOVMode iMode)
  : KORTOVObject(), _sharedData(nullptr), _nextLive(nullptr), _head(nullptr), _cursor(nullptr)
{
  if (iMode != KORTOVExplicit)
    _sharedData = new KORRootSharedDataTOV(this);
  InsertInLiveChain();
}

KORTOVContainer::KORTOVContainer(const KORTOVContainer& iOther)
  : KORTOVObject(iOther), _sharedData(nullptr), _nextLive(nullptr), _head(nullptr), _cursor(nullptr)
{
}

KORTOVContainer& KORTOVContainer::operator=(const KORTOVContainer& iOther)
{
  KORTOVObject::operator=(iOther);
  return *this;
}

KORTOVContainer::~KORTOVContainer()
{
  try
  {
    KORTOVContainer::RemoveAll();
  }
  catch (const std::exception& error)
  {
    ReportTOVInternalError(6666, this, error.what());
  }
  UnlinkFromLiveChain();
  if (!IsExplicit() && _sharedData && _sharedData->GetOwner() == this)
  {
    QuickTagClose();
    delete _sharedData;
  }
  _sharedData = nullptr;
}

// --- Chain of live containers ------------------------------------------------------------------

void KORTOVContainer::InsertInLiveChain()
{
  KORTOVMutexLock lock(ChainLock());
  _nextLive = _ChainFirst;
  _ChainFirst = this;
}

void KORTOVContainer::UnlinkFromLiveChain()
{
  KORTOVMutexLock lock(ChainLock());
  for (KORTOVContainer** link = &_ChainFirst; *link; link = &(*link)->_nextLive)
  {
    if (*link == this)
    {
      *link = _nextLive;
      break;
    }
  }
  _nextLive = nullptr;
}

KORTOVContainer* KORTOVContainer::Scan(KORTOVContainer* iContainer)
{
  KORTOVMutexLock lock(ChainLock());
  if (!iContainer)
    return _ChainFirst;
  for (KORTOVContainer* container = _ChainFirst; container; container = container->_nextLive)
  {
    if (container == iContainer)
      return container->_nextLive;
  }
  return nullptr;
}

// --- Ring and tags -----------------------------------------------------------------------------

void KORTOVContainer::ContainerChainInsert(KORTOVObject* iObject, int iNewTag)
{
  if (!iObject || iObject->_previous)
    return;
  if (iNewTag && HasTagIndex(_sharedData))
    QuickTagClose();
  iObject->_container = this;
  KORBaseUnknown* itf = iObject->_interfaceLink;
  if (!_head)
  {
    _head = iObject;
    iObject->SetPrev(iObject);
  }
  else
  {
    // last -> object -> head: the last object's link, which held the head's interface, passes on.
    KORTOVObject* last = _head->Prev();
    iObject->_interfaceLink = last->_interfaceLink;
    last->_interfaceLink = itf;
    iObject->SetPrev(last);
    _head->SetPrev(iObject);
  }
  if (iNewTag == 1)
    iObject->_tag = static_cast<uint32_t>(ComputeTag());
  KORTOVModelServices::PrintAddRef(iObject, static_cast<long>(iObject->GetOwnCount()));
  if (_sharedData)
    _sharedData->AddToObjectsCount(1);
  SetLastModificationTime(nullptr);
}

void KORTOVContainer::ContainerChainRemove(KORTOVObject* iObject)
{
  if (!iObject || iObject->_container != this || !iObject->_previous)
    return;
  if (HasTagIndex(_sharedData))
    QuickTagClose();
  if (iObject->_previous == iObject)
  {
    _head = nullptr;
    _cursor = nullptr;
  }
  else
  {
    KORTOVObject* previous = iObject->Prev();
    KORTOVObject* next = GetImpl(iObject->_interfaceLink);
    previous->_interfaceLink = iObject->_interfaceLink;
    next->SetPrev(previous);
    if (_cursor == iObject)
      _cursor = next == _head ? nullptr : next;
    if (_head == iObject)
      _head = next;
  }
  iObject->SetPrev(nullptr);
  iObject->_interfaceLink = nullptr;
  iObject->_interface = nullptr;
  iObject->_container = nullptr;
  if (_sharedData)
    _sharedData->AddToObjectsCount(-1);
  SetLastModificationTime(nullptr);
}

unsigned long KORTOVContainer::ComputeTag() { return _sharedData ? _sharedData->NextTag() : 0; }

void KORTOVContainer::TassTags()
{
  unsigned long tag = 0;
  for (KORTOVObject* object = _head; object;)
  {
    object->_tag = static_cast<uint32_t>(++tag);
    object = object->Next();
    if (object == _head)
      break;
  }
  if (_sharedData)
    _sharedData->SetTagCounter(tag + 1);
}

void KORTOVContainer::CutRingLoose()
{
  KORTOVObject* previousHead = nullptr;
  while (_head && _head != previousHead)
  {
    previousHead = _head;
    KORTOVObject* object = _head;
    KORBaseUnknown* itf = object->GetInterface();
    ContainerChainRemove(object);
    // The object keeps its interface, so that its users can still release it; the container's
    // reference goes, and the object with the last of theirs.
    object->_interfaceLink = itf;
    object->_interface = itf;
    object->SetRemovable(1);
    if (itf)
      itf->Release();
  }
}

// --- Tag index ---------------------------------------------------------------------------------

void KORTOVContainer::QuickTagOpen(unsigned long iExpected)
{
  if (!_sharedData)
    return;
  if (!_sharedData->GetTagIndex())
    _sharedData->SetTagIndex(new KORTOVObjectHashTable(iExpected == 0 ? 1000 : static_cast<long>(iExpected)));
  KORTOVStream::_ObjectHashTable = _sharedData->GetTagIndex();
}

KORTOVObjectHashTable* KORTOVContainer::TagIndexToInsert(unsigned long iTag, const KORTOVObject* iObject) const
{
  if (!iObject || iObject->GetPersistentTag() != iTag)
    RaiseTOVInternalError(6666, this, nullptr);
  return _sharedData ? _sharedData->GetTagIndex() : nullptr;
}

void KORTOVContainer::QuickTagInsert(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue)
{
  if (KORTOVObjectHashTable* index = TagIndexToInsert(iTag, iObject))
    index->Insert(iTag, iObject, iValue);
}

void KORTOVContainer::QuickTagInsertAbsent(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue)
{
  if (KORTOVObjectHashTable* index = TagIndexToInsert(iTag, iObject))
    index->InsertAbsent(iTag, iObject, iValue);
}

int KORTOVContainer::QuickTagSearch(unsigned long iTag, KORTOVObject*& oObject, unsigned long& oValue) const
{
  oObject = nullptr;
  oValue = 0;
  KORTOVObjectHashTable* index = _sharedData ? _sharedData->GetTagIndex() : nullptr;
  return index ? index->Search(iTag, oObject, oValue) : 0;
}

void KORTOVContainer::QuickTagClose()
{
  KORTOVObjectHashTable* index = _sharedData ? _sharedData->GetTagIndex() : nullptr;
  if (!index)
    return;
  if (KORTOVStream::_ObjectHashTable == index)
    KORTOVStream::_ObjectHashTable = nullptr;
  _sharedData->SetTagIndex(nullptr);
  delete index;
}

// --- Navigation --------------------------------------------------------------------------------

KORBaseUnknown* KORTOVContainer::GetNextChild(KORBaseUnknown* iCurrent)
{
  KORTOVObject* candidate = _head;
  if (iCurrent)
  {
    KORTOVObject* current = GetImpl(iCurrent);
    if (!current || current->_container != this || !current->_previous)
      RaiseTOVInternalError(666, this, "***CurrentObject is not in this container***");
    candidate = current->Next();
    if (candidate == _head)
      return nullptr;
  }
  while (candidate)
  {
    if (candidate->IsExplicit() && !candidate->IsRemoved())
      return candidate->GetInterface();
    candidate = candidate->Next();
    if (candidate == _head)
      return nullptr;
  }
  return nullptr;
}

KORBaseUnknown* KORTOVContainer::GetPreviousChild(KORBaseUnknown* iCurrent)
{
  if (!_head)
    return nullptr;
  KORTOVObject* last = _head->Prev();
  KORTOVObject* candidate = last;
  if (iCurrent)
  {
    KORTOVObject* current = GetImpl(iCurrent);
    if (!current || current->_container != this || !current->_previous)
      return nullptr;
    candidate = current->Prev();
    if (candidate == last)
      return nullptr;
  }
  while (candidate)
  {
    if (candidate->IsExplicit() && !candidate->IsRemoved())
      return candidate->GetInterface();
    candidate = candidate->Prev();
    if (candidate == last)
      return nullptr;
  }
  return nullptr;
}

long KORTOVContainer::GetObjectsCount() const { return _sharedData ? _sharedData->GetObjectsCount() : 0; }
unsigned long KORTOVContainer::GetOldestData() const { return _sharedData ? _sharedData->GetOldestData() : 0; }
unsigned long KORTOVContainer::GetLastStream() const { return _sharedData ? _sharedData->GetLastStream() : 0; }
unsigned long KORTOVContainer::GetSessionIdNumber() const
{
  return _sharedData ? _sharedData->GetSessionIdNumber() : 0;
}
unsigned long KORTOVContainer::GetObjectNumber() const { return 1; }

long KORTOVContainer::GetContainerSize() const
{
  long size = GetSize();
  for (KORTOVObject* object = _head; object;)
  {
    size += object->GetSize();
    object = object->Next();
    if (object == _head)
      break;
  }
  return size;
}

const KORTime& KORTOVContainer::GetLastModificationTime()
{
  static const KORTime none(static_cast<time_t>(0));
  if (!_sharedData)
    return none;
  if (GetCopyNeeded())
  {
    _sharedData->GetModificationTime() = KORTime::GetCurrentTime();
    SetCopyNeeded(0);
  }
  return _sharedData->GetModificationTime();
}

void KORTOVContainer::SetLastModificationTime(const KORTime* iTime)
{
  if (!iTime)
  {
    SetCopyNeeded(1);
    return;
  }
  if (_sharedData)
    _sharedData->GetModificationTime() = *iTime;
}

void KORTOVContainer::AddKernelAttributeKey(int iKey, int iValue)
{
  if (_sharedData)
    _sharedData->AddKernelAttributeKey(iKey, iValue);
}

void KORTOVContainer::RemoveKernelAttributeKey(int iKey)
{
  if (_sharedData)
    _sharedData->RemoveKernelAttributeKey(iKey);
}

int KORTOVContainer::GetNbKernelAttributeKeys() const
{
  return _sharedData ? _sharedData->GetNbKernelAttributeKeys() : 0;
}

int KORTOVContainer::GetKernelAttributeKey(long iIndex, int& oValue) const
{
  oValue = 0;
  if (!_sharedData)
    RaiseTOVInternalError(66669, this, nullptr);
  return _sharedData->GetKernelAttributeKey(iIndex, oValue);
}

int KORTOVContainer::IsContainer() const { return 1; }

KORRootContainerTOV* KORTOVContainer::CastToRootContainer() const { return nullptr; }

ULONG KORTOVContainer::AddRef() { return KORTOVObject::AddRef(); }
ULONG KORTOVContainer::Release() { return KORTOVObject::Release(); }

void KORTOVContainer::DumpElem(KORTOVOutput& oOutput) const
{
  KORTOVObject::DumpElem(oOutput);
  if (!_head)
    return;
  oOutput << " Container list : " << KORTOVOutput::endl << KORTOVOutput::endl;
  for (KORTOVObject* object = _head; object;)
  {
    object->DumpElem(oOutput);
    oOutput << KORTOVOutput::endl;
    object = object->Next();
    if (object == _head)
      break;
  }
  oOutput << KORTOVOutput::endl;
}

// --- Membership --------------------------------------------------------------------------------

void KORTOVContainer::Add(KORTOVObject* iObject, int iNewTag)
{
  if (!iObject || (iObject->_container && iObject->_container != this) || iObject->_previous)
    return;
  FamilyLock lock(_sharedData);
  ContainerChainInsert(iObject, iNewTag);
}

long KORTOVContainer::IsExplicitShared() const
{
  FamilyLock lock(_sharedData);
  return IsExplicit();
}

int KORTOVContainer::RemoveChildren()
{
  KORBaseUnknown* child = GetNextChild(nullptr);
  while (child)
    child = Remove(child) ? GetNextChild(nullptr) : GetNextChild(child);
  return _head ? 0 : 1;
}

void KORTOVContainer::ReportClearError(const KORTOVObject* iObject, const KORError& iError) const
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "KORTOVContainer::Remove() Error when Clearing " << iObject->IsA() << "." << iObject->GetPersistentTag()
      << KORTOVOutput::endl;
  out << iError.GetNLSRequest() << KORTOVOutput::endl;
  out << iError.GetNLSDiagnostic() << KORTOVOutput::endl;
  ReportErrorHistory(out, iError);
}

int KORTOVContainer::Remove(KORBaseUnknown* iObject)
{
  KORTOVObject* impl = GetImpl(iObject);
  if (!iObject || !impl)
    return 0;
  {
    // The links are checked under the lock: other threads' insertions and removals rewrite them.
    FamilyLock lock(_sharedData);
    if (impl->_container != this || !impl->Prev() || !impl->_interfaceLink || impl->IsRemoved())
      return 0;
    if (impl->IsExplicit())
    {
      impl->SetMode(KORTOVImplicit);
      SendNotification(iObject, KORTOVRemoved);
    }
    else if (impl->IsNTOVVisible() || KORTOVModelServices::EventsOnImplicit())
    {
      SendNotification(iObject, KORTOVRemoved);
    }
    if (impl->_useCount != 0)
    {
      impl->SetRemovable(1);
      return 0;
    }
    UpwardLinksSuspension suspension(impl->CastToKORMKTopology() != nullptr);
    // The object is marked removed only once its children are gone: a container whose children stay
    // can be removed again later.
    if (impl->IsContainer() && !static_cast<KORTOVContainer*>(impl)->RemoveChildren())
      return 0;
    impl->SetRemoved(1);
    if (KORTOVModelServices::JournalKey())
      KORTOVModelServices::DeleteRef(iObject);
    try
    {
      impl->Clear();
      impl->KORTOVObject::Clear();
    }
    catch (const KORError& error)
    {
      ReportClearError(impl, error);
    }
    ContainerChainRemove(impl);
  }
  // The container's reference dies, which normally destroys the object.
  iObject->Release();
  return 1;
}

int KORTOVContainer::RemoveAll()
{
  if (HasBeenClosed())
    return 0;
  KORTOVMutexLock chainLock(ChainLock());
  UnlinkFromLiveChain();
  _RemovingStatus = 1;
  try
  {
    _cursor = _head;
    while (_cursor)
    {
      KORTOVObject* object = _cursor;
      if (object->HasBeenClosed())
        RaiseTOVInternalError(6666, this, "*** KORTOVContainer::RemoveAll *** DEAD LOCK ** NextChild");
      if (!KORTOVContainer::Remove(object->GetInterface()) && _cursor == object)
        _cursor = object->Next();
    }
    if (_head)
      RaiseTOVInternalError(6666, this, "*** KORTOVContainer::RemoveAll *** DEAD LOCK ** FirstChild");
  }
  catch (const KORError& error)
  {
    KORTOVOutput::_std_err << "<*** KORTOVContainer::RemoveAll() *** ERROR on Factory #" << GetSessionIdNumber()
                           << KORTOVOutput::endl;
    CutRingLoose();
    _RemovingStatus = 0;
    if (ChkPure())
      throw;
    ReportErrorHistory(KORTOVOutput::_std_err, error);
  }
  _RemovingStatus = 0;
  return 0;
}

void KORTOVContainer::Drop(KORBaseUnknown* iObject)
{
  KORTOVObject* impl = GetImpl(iObject);
  if (!iObject || !impl)
    return;
  if (impl->_useCount != 0)
    RaiseTOVInternalError(66666, this, " *** ERROR ***  KORTOVContainer::Drop on  Protected Object Detected ");
  KORTOVContainer* source = impl->_container;
  TwoFamilyLocks locks(source ? source->_sharedData : nullptr, _sharedData);
  KORListPtrKORITOVObject links;
  impl->GetLinks(links, KORTOVDirectLinks, nullptr, nullptr);
  while (links.RemoveValue(nullptr))
  {
  }
  if (links.Size() != 0)
    RaiseTOVInternalError(66667, this, " *** ERROR ***  KORTOVContainer::Drop Object with Links Detected ");
  if (source)
  {
    const bool wasExplicit = impl->IsExplicit() != 0;
    source->ContainerChainRemove(impl);
    if (wasExplicit)
      source->SendNotification(iObject, KORTOVRemoved);
  }
  impl->_interfaceLink = iObject;
  impl->_interface = iObject;
  ContainerChainInsert(impl, 1);
}

// --- Check-up and marks ------------------------------------------------------------------------

void KORTOVContainer::CheckUp(KORMK_CHECKUP* iRun)
{
  KORTOVObject::CheckUp(iRun);
  const long tagCounter = _sharedData ? static_cast<long>(_sharedData->GetTagCounter()) : 0;
  const long stored = GetObjectsCount();
  long counted = 0;
  long linkTotal = 0;
  long useTotal = 0;
  bool offence = false;
  KORListPtrKORITOVObject links;
  for (KORTOVObject* object = _head; object;)
  {
    ++counted;
    const long tag = static_cast<long>(object->GetPersistentTag());
    if (tagCounter != 0 && (tag == 0 || tag > tagCounter))
    {
      const long values[] = {counted, tagCounter, tag};
      KORTOVModelServices::Offense(iRun, 1, this, "MaxTag", "Incoherence", 3, values);
      offence = true;
    }
    object->GetLinks(links, KORTOVDirectLinks, nullptr, nullptr);
    linkTotal += links.Size();
    useTotal += static_cast<long>(object->GetUseCount());
    object = object->Next();
    if (object == _head)
      break;
  }
  if (counted > 0 && tagCounter == 0)
  {
    const long values[] = {counted};
    KORTOVModelServices::Offense(iRun, 1, this, "MaxTag", "Null", 1, values);
    offence = true;
  }
  if (counted != stored)
  {
    const long values[] = {stored, counted};
    KORTOVModelServices::Offense(iRun, 1, this, "ObjectsCount", "Incoherence", 2, values);
    offence = true;
  }
  if (!offence)
  {
    const long values[] = {tagCounter, stored};
    KORTOVModelServices::Respect(iRun, this, "MaxTag_ObjectsCount", 2, values);
  }
  if (useTotal == linkTotal)
  {
    const long values[] = {counted, useTotal};
    KORTOVModelServices::Respect(iRun, this, "UseCount_Dependancy", 2, values);
  }
  else
  {
    const long values[] = {counted, useTotal, linkTotal};
    KORTOVModelServices::PotDeVin(iRun, 1, this, "UseCount_Dependancy", "mismatch", 3, values);
  }
  for (KORTOVObject* object = _head; object;)
  {
    KORTOVObject* next = object->Next();
    if (!object->IsRemoved())
      object->CheckUp(iRun);
    object = next == _head ? nullptr : next;
  }
}

void KORTOVContainer::InitTransactionBit(int iOn)
{
  SetBit(TransactionBit, iOn != 0);
  for (KORTOVObject* object = _head; object;)
  {
    object->SetBit(TransactionBit, iOn != 0);
    object = object->Next();
    if (object == _head)
      break;
  }
}

void KORTOVContainer::ShowOnlyObjects(int iMode, KORTOVObject** iObjects)
{
  if (!_head)
    return;
  for (KORTOVObject* object = _head; object;)
  {
    if (iMode == 0)
    {
      if (object->IsNoShow())
        object->SetBit(TransactionBit, false);
      else
        object->SetBit(TransactionBit | NoShowBit, true);
    }
    else if (iMode == 1 && object->IsOfCurrentTransaction())
    {
      object->SetBit(TransactionBit, false);
      object->SetBit(NoShowBit, false);
    }
    object = object->Next();
    if (object == _head)
      break;
  }
  if (iMode != 0 || !iObjects)
    return;
  for (KORTOVObject** shown = iObjects; *shown; ++shown)
  {
    (*shown)->SetBit(NoShowBit, false);
    (*shown)->SetBit(ExplicitBit, true);
  }
}

// --- End-of-run check --------------------------------------------------------------------------

void KORTOVContainer::ChkCtrClosure()
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  if (_ChainFirst)
    out << "<**** remaining KORGeoFactory, leading to RC=84,85 **************" << KORTOVOutput::endl;
  for (KORTOVContainer* container = _ChainFirst; container; container = container->_nextLive)
  {
    const bool implicit = !container->IsExplicit();
    if (!container->HasBeenClosed())
    {
      if (implicit)
        out << "<**  Close()   lacking (RC=84) on  Factory " << container->GetSessionIdNumber() << KORTOVOutput::endl;
      _ReturnCode = 84;
    }
    else
    {
      if (implicit)
        out << "<**  Release() lacking (RC=85) on  Factory " << container->GetSessionIdNumber() << KORTOVOutput::endl;
      if (_ReturnCode != 84)
        _ReturnCode = 85;
    }
  }
  const int journals = KORTOVModelServices::NbJournalListsOpened();
  if (journals > 0)
  {
    out << "<**** remaining KORTOVJournalList, leading to RC=86 **************" << KORTOVOutput::endl;
    out << "<**  number of remaining JournalList = " << journals << KORTOVOutput::endl;
    if (_ReturnCode != 84)
      _ReturnCode = 86;
  }
  KORTOVModelServices::MlkExit();
}

extern "C" int KORTOVContainer_ChkCtrClosure()
{
  KORTOVContainer::SetReturnCode(0);
  KORTOVContainer::ChkCtrClosure();
  return KORTOVContainer::GetReturnCode();
}

namespace
{
// With the test harness's two variables set, the end-of-run check runs when the process ends.
const bool EndOfRunCheckRegistered = [] {
  const char* out = KORGetEnv("QYD_XOT_OUT");
  const char* logName = KORGetEnv("XOT_LOG_NAME");
  if (!out || !logName)
    return false;
  KORPUXMEM_AtExit(&KORTOVContainer_ChkCtrClosure);
  const char* leaks = KORGetEnv("TovLeaks");
  const char* follow = KORGetEnv("TovFollowObjects");
  if (leaks || follow)
    KORTOVModelServices::StartMlkTracking(out, logName, leaks, follow);
  return true;
}();
} // namespace
