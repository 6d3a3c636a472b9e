#ifndef KORTOVContainer_h
#define KORTOVContainer_h

#include "KORTOVObject.h"

#include <atomic>
#include <iosfwd>

class KORRootContainerTOV;
class KORRootSharedDataTOV;
class KORTime;
class KORTOVVersionDefinition;

// The modeler object that owns other modeler objects: a ring in insertion order, persistent tags, an
// optional tag index, removal under the rules of use counts and modes, moves between containers,
// closing, and a process-wide chain of live containers checked at the end of the run. Counters and
// the lock live in the shared data of the root (KORRootSharedDataTOV), so an explicit root and its
// implicit container work on the same numbers.
class KORTOVContainer : public KORTOVObject
{
  KORDeclareTOVMetaClass

public:
  // How a container is written: which objects go on the stream, and whether the unused ones are
  // removed first.
  enum KORTOVWrite : int
  {
    KORTOVWriteAll = 0,
    KORTOVWriteAllCleaned = 1,
    KORTOVWritePersistentCleaned = 2,
    KORTOVWritePersistent = 3,
    KORTOVWriteExplicitShown = 4
  };

  explicit KORTOVContainer(KORTOVMode iMode);
  KORTOVContainer(const KORTOVContainer& iOther);
  KORTOVContainer& operator=(const KORTOVContainer& iOther);
  ~KORTOVContainer() override;

  // Redefined object operations.
  void DumpElem(KORTOVOutput& oOutput) const override;
  int IsContainer() const override;
  void CheckUp(KORMK_CHECKUP* iRun) override;
  void InitTransactionBit(int iOn) override;
  ULONG AddRef() override;
  ULONG Release() override;

  // Container operations.
  virtual KORBaseUnknown* GetNextChild(KORBaseUnknown* iCurrent);
  virtual KORBaseUnknown* GetPreviousChild(KORBaseUnknown* iCurrent);
  virtual void Add(KORTOVObject* iObject, int iNewTag);
  virtual int Remove(KORBaseUnknown* iObject);
  virtual int RemoveAll();
  // The explicit bit read under the family's lock: other threads' insertions and removals rewrite
  // other bits of the same state word.
  long IsExplicitShared() const;
  // Stream of the contents (bodies with the stream writer and reader).
  virtual void WriteFile(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode);
  virtual void WriteFile(std::ostream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode);
  virtual void ReadFile(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion);
  virtual void ReadFile(std::istream& ioStream, const KORTOVVersionDefinition** oVersion);
  // Self-check of writing and reading.
  virtual int CheckStream(const KORTOVVersionDefinition* iVersion);
  virtual void TassTags();
  virtual void StreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion, KORTOVWrite iMode);
  virtual void UnStreamContents(KORTOVStream& ioStream, const KORTOVVersionDefinition* iVersion);
  virtual unsigned long GetObjectNumber() const;
  virtual void SetLastModificationTime(const KORTime* iTime);

  // This container as a root container; null for any other kind.
  virtual KORRootContainerTOV* CastToRootContainer() const;

  // Number of differences between two containers, object by object.
  int Diff(KORTOVContainer* iOther);

  // Moves an object from its container into this one, with a new tag.
  void Drop(KORBaseUnknown* iObject);
  // Debug display: mode 0 hides every object but those of the null-terminated array, mode 1 shows
  // again what mode 0 hid.
  void ShowOnlyObjects(int iMode, KORTOVObject** iObjects);

  // Navigation and counters.
  KORTOVObject* GetFirstInternal() const { return _head; }
  KORTOVObject* GetCursor() const { return _cursor; }
  void SetCursor(KORTOVObject* iObject) { _cursor = iObject; }
  long GetObjectsCount() const;
  unsigned long GetOldestData() const;
  unsigned long GetLastStream() const;
  unsigned long GetSessionIdNumber() const;
  long GetContainerSize() const;
  const KORTime& GetLastModificationTime();
  KORRootSharedDataTOV* GetSharedData() const { return _sharedData; }

  // Kernel attribute keys (shared data).
  void AddKernelAttributeKey(int iKey, int iValue);
  void RemoveKernelAttributeKey(int iKey);
  int GetNbKernelAttributeKeys() const;
  int GetKernelAttributeKey(long iIndex, int& oValue) const;

  // Tag index.
  void QuickTagOpen(unsigned long iExpected);
  void QuickTagInsert(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue);
  // The same for a tag that QuickTagSearch has just not found (one lookup for a reader's new object).
  void QuickTagInsertAbsent(unsigned long iTag, KORTOVObject* iObject, unsigned long iValue);
  int QuickTagSearch(unsigned long iTag, KORTOVObject*& oObject, unsigned long& oValue) const;
  void QuickTagClose();

  // The container after iContainer in the chain of live containers (the first for null); null when
  // iContainer is not in the chain.
  static KORTOVContainer* Scan(KORTOVContainer* iContainer);
  // 1 while RemoveAll or a marking CleanNewerUnused runs.
  static int RemovingStatus() { return _RemovingStatus; }
  static void SetRemovingStatus(int iStatus) { _RemovingStatus = iStatus; }
  // End-of-run check of the factories and journals left open; sets the return code.
  static void ChkCtrClosure();
  static int GetReturnCode() { return _ReturnCode; }
  static void SetReturnCode(int iCode) { _ReturnCode = iCode; }

protected:
  // Ring and tags, used by Add, Remove, Drop and the stream reader.
  void ContainerChainInsert(KORTOVObject* iObject, int iNewTag);
  void ContainerChainRemove(KORTOVObject* iObject);
  unsigned long ComputeTag();
  // Objects of the ring and their interfaces are reached through the object's private links.
  static KORBaseUnknown* LinkOf(const KORTOVObject* iObject) { return iObject->_interfaceLink; }
  static void SetLinkOf(KORTOVObject* iObject, KORBaseUnknown* iLink) { iObject->_interfaceLink = iLink; }
  static void SetPreviousOf(KORTOVObject* iObject, KORTOVObject* iPrevious) { iObject->SetPrev(iPrevious); }
  void SetSharedData(KORRootSharedDataTOV* iSharedData) { _sharedData = iSharedData; }
  // Empties the ring without releasing anything (after a failed closing).
  void CutRingLoose();

private:
  friend class KORRootContainerTOV;
  // The steps of reading a stream (Persistence/KORTOVContainerRead.cpp).
  friend class KORTOVContainerReader;

  void InsertInLiveChain();
  void UnlinkFromLiveChain();
  // Removes the explicit children of this container through its own Remove; 1 when the ring is
  // empty afterwards.
  int RemoveChildren();
  void ReportClearError(const KORTOVObject* iObject, const class KORError& iError) const;
  // The tag index an insertion goes to (null without one), once the object is checked to carry the tag.
  class KORTOVObjectHashTable* TagIndexToInsert(unsigned long iTag, const KORTOVObject* iObject) const;
  // Reads one record of the stream.
  void MakeUnStreamContents(KORTOVStream& ioStream, unsigned long iPosition,
                            const KORTOVVersionDefinition* iVersion, int iLinksFirst);

  KORRootSharedDataTOV* _sharedData;
  KORTOVContainer* _nextLive;
  KORTOVObject* _head;
  KORTOVObject* _cursor;

  static KORTOVContainer* _ChainFirst;
  // Set and read by any thread that removes, cleans or writes.
  static std::atomic<int> _RemovingStatus;
  static int _ReturnCode;
};

// At-exit entry of the end-of-run check: runs ChkCtrClosure and returns its code (0, 84, 85, 86).
extern "C" int KORTOVContainer_ChkCtrClosure();

#endif
