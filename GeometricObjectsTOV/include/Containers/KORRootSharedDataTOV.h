#ifndef KORRootSharedDataTOV_h
#define KORRootSharedDataTOV_h

#include "KORListOfPtr.h"
#include "KORListPtrKORITOVObject.h"
#include "KORRawCollint.h"
#include "KORTOVClassTail.h"
#include "KORTOVMutex.h"
#include "KORTOVObject.h"
#include "KORTime.h"
#include "TOVBuildVersion.h"

#include <atomic>
#include <cstdint>

class KORITOVObject;
class KORListPtrKORITOVObject;
class KORTOVContainer;
class KORTOVDocument;
class KORTOVObjectHashTable;
class KORTOVUserAttrRefTable;

inline constexpr KORTOVClassConstants KORRootSharedDataTOVConstants{"KORRootSharedDataTOV", 0, 0u, 10};

// What an explicit root container and its implicit container share: tag counter, object count,
// session number, modification time, model size and tolerances, kernel attribute keys,
// notification callbacks, the seven datum objects, the tag index and the lock of the family.
// Owned by the implicit container that created it.
class KORRootSharedDataTOV
{
public:
  // Process-wide: 1 when the environment variable KORTOVLargeModelSize is absent, 0 when it is set.
  static int KORTOVLargeModelSize;
  // Number of datum objects (O, OI, OJ, OK, OIJ, OJK, OKI).
  static constexpr int DatumCount = 7;

  explicit KORRootSharedDataTOV(const KORTOVContainer* iOwner);
  ~KORRootSharedDataTOV();
  KORRootSharedDataTOV(const KORRootSharedDataTOV&) = delete;
  KORRootSharedDataTOV& operator=(const KORRootSharedDataTOV&) = delete;

  KORDeclareTOVPool

public:

  // Model size and tolerances.
  static double DefaultModelSize() { return KORTOVLargeModelSize ? 100000.0 : 10000.0; }
  // Refuses (input error 0x20009) a size that is negative, NaN, or whose infinite is beyond the
  // largest magnitude of a model, before any change.
  void SetModelSize(double iModelSize);
  double GetModelSize() const { return _modelSize; }
  // Refuses (input error 0x20009) a unit that is not positive and finite.
  void SetUnit(double iUnit);
  double GetUnit() const { return _unit; }
  double GetInfinite() const { return _infinite; }
  // C0 for 0, C1 for 1, C2 for 2, 0 otherwise.
  double GetResolution(int iType) const;

  // The unit, sizes, tolerances and builds that the container's record carries: kept before a read
  // and put back when the read fails.
  struct Sizes
  {
    double unit;
    double modelSize;
    double resolutionC0;
    double infinite;
    double resolutionC1;
    double resolutionC2;
    uint32_t oldestData;
    uint32_t lastStream;
  };
  Sizes GetSizes() const;
  void PutBack(const Sizes& iSizes);

  // Counters.
  unsigned long GetOldestData() const { return _oldestData; }
  void SetOldestData(unsigned long iBuild) { _oldestData = static_cast<uint32_t>(iBuild); }
  unsigned long GetLastStream() const { return _lastStream; }
  void SetLastStream(unsigned long iBuild) { _lastStream = static_cast<uint32_t>(iBuild); }
  unsigned long GetSessionIdNumber() const { return _sessionNumber; }
  const KORTOVContainer* GetOwner() const { return _owner; }
  long GetObjectsCount() const { return _objectCount; }
  void AddToObjectsCount(long iDelta) { _objectCount += static_cast<int32_t>(iDelta); }
  unsigned long GetTagCounter() const { return _tagCounter; }
  void SetTagCounter(unsigned long iTag) { _tagCounter = static_cast<uint32_t>(iTag); }
  unsigned long NextTag() { return ++_tagCounter; }
  KORTime& GetModificationTime() { return _modificationTime; }
  KORTOVMutex& GetLock() { return _lock; }

  // Tag index and the stream's tables.
  KORTOVObjectHashTable* GetTagIndex() const { return _tagIndex; }
  void SetTagIndex(KORTOVObjectHashTable* iIndex) { _tagIndex = iIndex; }
  KORTOVUserAttrRefTable* GetUserAttrTable() const { return _userAttrTable; }
  // The table and how to delete it (its class belongs to the stream).
  void SetUserAttrTable(KORTOVUserAttrRefTable* iTable, void (*iDeleter)(KORTOVUserAttrRefTable*));
  KORRawCollint& GetCorrectionTypes() { return _correctionTypes; }
  KORListOfPtr<KORListPtrKORITOVObject>& GetCorrectionObjects() { return _correctionObjects; }

  // Kernel attribute keys.
  void AddKernelAttributeKey(int iKey, int iValue);
  void RemoveKernelAttributeKey(int iKey);
  int GetNbKernelAttributeKeys() const { return _kernelKeyCount; }
  int GetKernelAttributeKey(long iIndex, int& oValue) const;

  // Notification callbacks.
  void AddCallback(KORBaseUnknown* iReceiver, KORTOVObject::KORTOVCallbackMethod iMethod);
  void RemoveCallback(KORBaseUnknown* iReceiver, KORTOVObject::KORTOVCallbackMethod iMethod);
  void SendNotification(KORBaseUnknown* iWhat, KORTOVObject::KORTOVNotification iKind) const;
  int GetCallbackCount() const { return _callbackCount; }

  // Document.
  KORTOVDocument* GetTOVDocument() const { return _document; }
  void SetTOVDocument(KORTOVDocument* iDocument) { _document = iDocument; }

  // Datum objects, kept alive by one use of the owner each.
  KORITOVObject* GetDatumEntry(int iId) const;
  int HasDatumTable() const { return _datum ? 1 : 0; }
  // Stores a datum made by the factory: used once and marked removable.
  void SetDatum(int iId, KORITOVObject* iObject);
  // Installs the first seven objects of a list read from a stream (used, not removable).
  void UnStream(const KORListPtrKORITOVObject& iObjects);
  void RemoveDatum();

  // Root container data record.
  void Stream(KORTOVStream& ioStream, const KORTOVContainer& iFamily) const;
  void UnStream(KORTOVStream& ioStream);
  void StreamV2R0(KORTOVStream& ioStream) const;
  void UnStreamV2R0(KORTOVStream& ioStream);
  void Dump(KORTOVOutput& oOutput) const;

private:
  struct Callback
  {
    KORBaseUnknown* receiver;
    KORTOVObject::KORTOVCallbackMethod method;
  };

  KORBaseUnknown* OwnerInterface() const;
  void CreateDatumTable();
  void WriteDatumLinks(KORTOVStream& ioStream) const;
  void ReadDatumLinks(KORTOVStream& ioStream);
  void ReadTagCounterAndTime(KORTOVStream& ioStream);
  void ReadSizesAndTolerances(KORTOVStream& ioStream);
  static void ReadTolerancesAndBuilds(KORTOVStream& ioStream, Sizes& ioSizes);
  // The sizes that SetModelSize gives for iModelSize, with iUnit.
  Sizes SizesOf(double iModelSize, double iUnit) const;
  // Sizes that evaluation can use: positive unit, C0 from 0 to the model size and to the infinite,
  // both within the largest magnitude of a model, angular resolution C1 in [0, pi], C2 in [0, 1].
  static bool AreUsable(const Sizes& iSizes);

  uint32_t _oldestData;
  uint32_t _lastStream;
  uint32_t _sessionNumber;
  const KORTOVContainer* _owner;
  int32_t _objectCount;
  uint32_t _tagCounter;
  KORRawCollint _correctionTypes;
  KORListOfPtr<KORListPtrKORITOVObject> _correctionObjects;
  KORTime _modificationTime;
  KORTOVObjectHashTable* _tagIndex;
  KORTOVUserAttrRefTable* _userAttrTable;
  void (*_userAttrTableDeleter)(KORTOVUserAttrRefTable*);
  int32_t _kernelKeyCount;
  int* _kernelKeys;
  int* _kernelValues;
  KORTOVMutex _lock;
  int32_t _callbackCount;
  int32_t _callbackCapacity;
  Callback* _callbacks;
  double _resolutionC0;
  double _resolutionC1;
  double _resolutionC2;
  double _infinite;
  double _modelSize;
  double _unit;
  KORTOVDocument* _document;
  KORITOVObject** _datum;

  static std::atomic<uint32_t> _SessionSerial;
};

#endif
