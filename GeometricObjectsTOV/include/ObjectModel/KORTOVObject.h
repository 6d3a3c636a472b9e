#ifndef KORTOVObject_h
#define KORTOVObject_h

#include "KORBaseUnknown.h"
#include "KORTOVClassTail.h"
#include "KORTOVLinkType.h"
#include "KORTOVMode.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

class KORCloneManager;
class KORGeoFactory;
class KORGeometry;
class KORITOVObject;
class KORListPtrKORGeometry;
class KORListPtrKORITOVObject;
class KORListPtrKORTOVAttribute;
class KORListValKORString;
class KORMKTopology;
class KORMK_CHECKUP;
class KORRawCollint;
class KORTOVAttrId;
class KORTOVAttribute;
class KORTOVContainer;
class KORTOVOutput;
class KORTOVStream;
class KORTOVVersionDefinition;
class KORTransfoManager;

// Root of every modeler object: persistent tag, use count, state word, owning container, attributes
// and its place in the container's ring.
//
// Counting with the host adapters. The object's system count is the count of its KORBaseUnknown
// part. Its interface is an adapter (TIE<Interface><Class>) that holds one reference on the object
// for its whole life and whose own count goes with the object's. Binding an adapter
// (SetInterface) hands the object's creation reference to it: from then on the object's count
// equals its adapter's, the adapter is the only owner, and the object keeps a plain pointer to it
// (its interface link, or its predecessor's while it sits in a ring). The container's reference on
// a ring member is that creation reference: Remove releases the interface once, the adapter dies
// and its last Release destroys the object.
//
// An adapter dies before its object learns of the last release, so Release never raises: a last
// release found on an object that is still used or still in a ring is reported on the modeler's
// error output, the object is kept, and, when its adapter is the one dying, a new adapter of the
// same interface is bound so that the ring and the users keep a live interface.
class KORTOVObject : public KORBaseUnknown
{
  KORDeclareTOVMetaClass

public:
  // Second argument of SendNotification.
  enum KORTOVNotification : int
  {
    KORTOVCreated = 0,
    KORTOVModified = 1,
    KORTOVRemoved = 2,
    KORTOVGraphicModified = 3
  };

  // What becomes of an implicit object whose use count falls to 0.
  enum KORTOVWhenRemoved : int
  {
    KORTOVKeepUnused = 0,
    KORTOVRemoveUnused = 1
  };

  // A notification callback: receiver's member function called with (object, kind).
  typedef void (KORBaseUnknown::*KORTOVCallbackMethod)(KORBaseUnknown* iObject, KORTOVNotification iKind);

  // State word bits.
  static constexpr uint32_t ExplicitBit = 0x00000001u;
  static constexpr uint32_t InfiniteBit = 0x00000002u;
  static constexpr uint32_t TouchedBit = 0x00000004u;
  static constexpr uint32_t PermanentFrozenBit = 0x00000008u;
  static constexpr uint32_t TemporaryNotModifiableBit = 0x00000010u;
  static constexpr uint32_t HasColorBit = 0x00000020u;
  static constexpr uint32_t NoPickBit = 0x00000040u;
  static constexpr uint32_t NoShowBit = 0x00000080u;
  static constexpr uint32_t NTOVVisibleBit = 0x00000100u;
  static constexpr uint32_t RedMask = 0x00001E00u;
  static constexpr uint32_t BlueMask = 0x0001E000u;
  static constexpr uint32_t GreenMask = 0x001E0000u;
  static constexpr uint32_t RemovedBit = 0x00200000u;
  static constexpr uint32_t RemovableBit = 0x00400000u;
  static constexpr uint32_t CopyNeededBit = 0x00800000u;
  static constexpr uint32_t PersistentBit = 0x01000000u;
  static constexpr uint32_t HasBeenPersistentBit = 0x02000000u;
  static constexpr uint32_t TransactionBit = 0x04000000u;
  static constexpr uint32_t ClosedBit = 0x08000000u;
  static constexpr uint32_t UnstreamedBit = 0x10000000u;
  static constexpr uint32_t ThicknessBit = 0x20000000u;
  static constexpr uint32_t ExclusiveTemporaryBit = 0x40000000u;
  static constexpr uint32_t NTOVAlreadyFrozenSavedBit = 0x80000000u;

  KORTOVObject();
  KORTOVObject(const KORTOVObject& iOther);
  KORTOVObject& operator=(const KORTOVObject& iOther);
  ~KORTOVObject() override;

  // Host object operations.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  HRESULT QueryInterface(const char* iInterfaceName, void** oPPV) override;
  // The interface, AddRef'ed, when it is a kind of that name; else the base object's answer.
  KORBaseUnknown* QueryInterface(const char* iInterfaceName);
  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  // Modeler object operations.
  virtual void DumpElem(KORTOVOutput& oOutput) const;
  virtual void Dump(KORTOVOutput& oOutput) const;
  virtual long GetSize() const = 0;
  virtual void Completed(unsigned char iCheck, const char* const iText);
  virtual void PermanentFrozen();
  virtual int IsATypeOf(unsigned int iTypeCode) const = 0;
  virtual int GetType() const = 0;
  virtual int IsContainer() const;
  virtual void Clear();
  virtual void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                           KORListValKORString* oNames) const;
  virtual void GetAllLinks(KORListPtrKORGeometry& oLinks) const;
  virtual void Stream(KORTOVStream& ioStream) const = 0;
  virtual void UnStream(KORTOVStream& ioStream) = 0;
  virtual KORITOVObject* Clone(KORCloneManager& iManager) const;
  virtual void Move3D(KORTransfoManager& iManager);
  virtual KORGeometry* CloneAndMove3D(KORTransfoManager& iManager);
  virtual unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const;
  virtual void SetCallback(KORBaseUnknown* iReceiver, KORTOVCallbackMethod iMethod);
  virtual void Inventory(int iLevel, const char* iText);
  virtual void CheckUp(KORMK_CHECKUP* iRun);
  virtual void InitTransactionBit(int iOn);
  virtual void IsModified();
  virtual void IsCreated();
  virtual void IsGraphicModified();
  virtual void SendNotification(KORBaseUnknown* iWhat, KORTOVNotification iKind);
  // Marks the object for writing and, recursively, what it links (stream writing).
  virtual void ComputePersistentLinksForStream();
  virtual KORMKTopology* CastToKORMKTopology() const;

  // A new empty object of that type number for the stream reader, or null.
  static KORTOVObject* CreateObject(int iType, const KORTOVVersionDefinition* iVersion);

  // Links: the closure for KORTOVAllLinks, the object's own GetLinksTOV otherwise.
  void GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                KORListValKORString* oNames) const;

  // Identity and binding.
  unsigned long GetPersistentTag() const { return _tag; }
  unsigned long GetUseCount() const { return static_cast<unsigned long>(_useCount); }
  KORTOVContainer* GetContainerImpl() const { return _container; }
  // The owning factory's interface (the explicit root when the container has one); null without
  // container.
  KORGeoFactory* GetContainer() const;
  KORBaseUnknown* GetInterface() const;
  // The interface as a KORITOVObject; null when the object serves another kind of interface (a law, a
  // container's factory).
  KORITOVObject* GetObjectInterface() const;
  void SetInterface(KORBaseUnknown* iInterface);
  KORTOVObject* Next() const;
  KORTOVObject* Prev() const { return _previous.load(std::memory_order_relaxed); }
  // The implementation behind an interface (null for null, and for host objects that are no modeler
  // object). A modeler object records its own address in its adapter word, which its adapters take:
  // they resolve without a call.
  static KORTOVObject* GetImpl(const KORBaseUnknown* iInterface)
  {
    if (!iInterface)
      return nullptr;
    if (void* word = iInterface->GetAdapterWord())
      return static_cast<KORTOVObject*>(static_cast<KORBaseUnknown*>(word));
    return ImplementationOf(*iInterface);
  }
  // The implementation of an object this one is about to link to; raises 0x20015 when it belongs
  // to another factory or to another implementation.
  KORTOVObject* GetImplTOV(const KORBaseUnknown* iOther) const;
  // Gives the object to a container before it enters the ring (creation, stream reading).
  void SetContainerImpl(KORTOVContainer* iContainer) { _container = iContainer; }
  // The stream reader restores the tag read.
  void SetPersistentTag(unsigned long iTag) { _tag = static_cast<uint32_t>(iTag); }

  // System count.
  ULONG TOVAddRef(unsigned long iCount);
  ULONG TOVRelease(unsigned long iCount);
  // Use count.
  unsigned long AddReference(KORBaseUnknown* iDependent);
  unsigned long ReleaseReference(KORBaseUnknown* iDependent);
  unsigned long RemoveReference(KORBaseUnknown* iDependent);
  // Per thread.
  static KORTOVWhenRemoved SetReleaseReference(KORTOVWhenRemoved iPolicy)
  {
    const KORTOVWhenRemoved previous = _WhenRemoved;
    _WhenRemoved = iPolicy;
    return previous;
  }
  static KORTOVWhenRemoved GetReleaseReference() { return _WhenRemoved; }
  // Releases the object's interface once.
  void SelfDestruction();

  // Mode.
  void SetMode(KORTOVMode iMode);
  void SetExplicit() { SetMode(KORTOVExplicit); }
  long IsExplicit() const { return Bit(ExplicitBit); }

  // Visual properties (a non-zero notify calls IsGraphicModified).
  void Show();
  void NoShow();
  void Pick();
  void NoPick();
  int IsNoShow() const { return Bit(NoShowBit); }
  int IsNoPick() const { return Bit(NoPickBit); }
  int IsExplicitShow() const { return IsExplicit() && !IsNoShow(); }
  void PutRed(unsigned int iRed, int iNotify = 1);
  void PutGreen(unsigned int iGreen, int iNotify = 1);
  void PutBlue(unsigned int iBlue, int iNotify = 1);
  void PutColor(unsigned int iRed, unsigned int iGreen, unsigned int iBlue, int iNotify = 1);
  void ResetColor(int iNotify = 1);
  int HasColor() const { return Bit(HasColorBit); }
  void GetColor(unsigned int& oRed, unsigned int& oGreen, unsigned int& oBlue) const;
  void SetThickness(short iThickness, int iNotify = 1);
  short GetThickness() const { return static_cast<short>(Bit(ThicknessBit)); }

  // State flags.
  void SetInfinite(unsigned char iOn) { SetBit(InfiniteBit, iOn != 0); }
  int GetInfinite() const { return Bit(InfiniteBit); }
  void SetTouched(short iOn) { SetBit(TouchedBit, iOn != 0); }
  short GetTouched() const { return static_cast<short>(Bit(TouchedBit)); }
  int IsPermanentFrozen() const { return Bit(PermanentFrozenBit); }
  void SetTemporaryModifiable(short iModifiable) { SetBit(TemporaryNotModifiableBit, iModifiable != 1); }
  short IsModifiable() const { return (_state & (PermanentFrozenBit | TemporaryNotModifiableBit)) ? 0 : 1; }
  void SetNTOVVisible(long iOn) { SetBit(NTOVVisibleBit, iOn != 0); }
  int IsNTOVVisible() const { return Bit(NTOVVisibleBit); }
  void SetRemoved(long iOn) { SetBit(RemovedBit, iOn != 0); }
  int IsRemoved() const { return Bit(RemovedBit); }
  void SetRemovable(long iOn) { SetBit(RemovableBit, iOn != 0); }
  int IsRemovable() const { return Bit(RemovableBit); }
  void SetCopyNeeded(long iOn) { SetBit(CopyNeededBit, iOn != 0); }
  int GetCopyNeeded() const { return Bit(CopyNeededBit); }
  void SetPersistent(long iOn);
  int IsPersistent() const { return Bit(PersistentBit); }
  int HasBeenPersistent() const { return (_state & (PersistentBit | HasBeenPersistentBit)) ? 1 : 0; }
  int IsOfCurrentTransaction() const { return Bit(TransactionBit); }
  int HasBeenCheckup();
  int HasBeenClosed();
  void SetUnstreamed(short iOn) { SetBit(UnstreamedBit, iOn != 0); }
  int IsUnstreamed() const { return Bit(UnstreamedBit); }
  void SetExclusiveTemporary() { SetBit(ExclusiveTemporaryBit, true); }
  void ResetExclusiveTemporary() { SetBit(ExclusiveTemporaryBit, false); }
  int IsExclusiveTemporary() const { return Bit(ExclusiveTemporaryBit); }
  void SetNTOVAlreadyFrozenSaved(short iOn) { SetBit(NTOVAlreadyFrozenSavedBit, iOn != 0); }
  int IsNTOVAlreadyFrozenSaved() const { return Bit(NTOVAlreadyFrozenSavedBit); }
  // The whole state word, as the stream record header keeps part of it.
  uint32_t GetState() const { return _state; }
  void SetState(uint32_t iState) { _state = iState; }

  // Attributes.
  long PutAttribute(KORTOVAttribute* iAttribute);
  KORTOVAttribute* GetAttribute(const KORTOVAttrId* iId) const;
  long ReleaseAttribute(KORTOVAttribute* iAttribute);
  void GetListAttribute(KORListPtrKORTOVAttribute& oAttributes, const KORTOVAttrId* iId) const;
  void GetNextAttribute(KORTOVAttribute* iCurrent, KORTOVAttribute*& oNext) const;
  KORListPtrKORTOVAttribute* GetAttributeList() const { return _attributes; }
  // Old-style keyed buffers.
  int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting);
  const void* GetAttribute(int iKey, int& oLength) const;
  int DeleteAttribute(int iKey);
  void DeleteAllAttribute();

  // Checks and sweeps.
  int Check();
  int CleanNewerUnused(int iMarking);
  // Prints the current call stack on the standard output, each frame preceded by iPrefix.
  static void PrintTrace(const char* iPrefix);

protected:
  int Bit(uint32_t iMask) const { return (_state & iMask) ? 1 : 0; }

  // The lists of GetLinksTOV emptied (the types and names when given).
  static void ClearLinks(KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes, KORListValKORString* oNames);
  // One more link of GetLinksTOV, when iObject is not null: the object, its kind and its name.
  static void AddLink(KORITOVObject* iObject, int iKind, const char* iName, KORListPtrKORITOVObject& oLinks,
                      KORRawCollint* oTypes, KORListValKORString* oNames);
  void SetBit(uint32_t iMask, bool iOn) { _state = iOn ? (_state | iMask) : (_state & ~iMask); }

  // Binds the object's interface, an Adapter (TIE<interface><class>) built in the object's own room
  // rather than by new: a creation allocates the object's block and nothing else. Called once, by the
  // constructor of a concrete class; the object destroys the adapter with itself.
  template <class Adapter, class Impl>
  void BindInterfaceInPlace(Impl* iSelf)
  {
    static_assert(sizeof(Adapter) <= AdapterRoomSize && alignof(Adapter) <= alignof(void*),
                  "an adapter larger than the room of its object");
    if (_adapterRoomEnd)
    {
      SetInterface(new Adapter(iSelf));
      return;
    }
    auto* adapter = ::new (static_cast<void*>(_adapterRoom)) Adapter(iSelf);
    adapter->MarkInPlace();
    _adapterRoomEnd = [](void* iRoom) { static_cast<Adapter*>(iRoom)->DestroyInPlace(); };
    SetInterface(adapter);
  }

private:
  friend class KORTOVContainer;
  friend class KORTOVStreamWriter;
  friend int KORTOVCleanNewerUnused();

  // The ring link, written under the family lock whose release publishes it: a plain store, not the
  // full fence of a sequentially consistent one (two of them made up half of a removal).
  void SetPrev(KORTOVObject* iPrevious) { _previous.store(iPrevious, std::memory_order_release); }
  // The object is in a ring, has a tag and a container, and is not removed.
  bool IsAlive() const;
  void LastReleaseCheck(const char* iWhere) const;
  // GetImpl of an interface that carries no word: its implementation, when that is a modeler object.
  static KORTOVObject* ImplementationOf(const KORBaseUnknown& iInterface);
  // Binds a new adapter of the interface the dying one served; 1 when done.
  int RebindDyingInterface();
  void ReportUseCountTrace(const char* iSign, const char* iArrow, const KORTOVObject* iDependentImpl,
                           const KORBaseUnknown* iDependent) const;
  void PutColorField(uint32_t iMask, int iShift, unsigned int iValue);
  void AttachCreationTrace();
  // Writes one object record (stream writer).
  void StreamObject(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion);

  // Every adapter of the modeler: a host object's words and the typed implementation, with its mark.
  static constexpr std::size_t AdapterRoomSize = 48;

  uint32_t _tag;
  int32_t _useCount;
  uint32_t _state;
  KORTOVContainer* _container;
  KORListPtrKORTOVAttribute* _attributes;
  // Written under the family lock when a neighbour enters or leaves the ring, while the object's own
  // thread may test whether the object sits in a ring.
  std::atomic<KORTOVObject*> _previous;
  KORBaseUnknown* _interfaceLink;
  // The object's own interface, kept beside the ring's links so that reading it never reaches into a
  // neighbour that another thread may be unlinking; null while the ring has taken it away.
  KORBaseUnknown* _interface;
  // The adapter built in place, and how it ends (null while the room is empty).
  alignas(void*) unsigned char _adapterRoom[AdapterRoomSize];
  void (*_adapterRoomEnd)(void* iRoom);

  // The policy of the removals running on a thread: containers of different threads remove apart.
  // Read and set on every removal: in the static block, reached without a call.
  __attribute__((tls_model("initial-exec"))) static thread_local KORTOVWhenRemoved _WhenRemoved;
  static int _CleanNewerUnusedRunning;
};

// 1 while CleanNewerUnused runs, else 0.
int KORTOVCleanNewerUnused();

// Empty hook called on every traced use-count change, for a debugger to stop there.
extern "C" void kormkusetag();

#endif
