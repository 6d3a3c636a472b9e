#include "KORRootSharedDataTOV.h"

#include "KORGeoThrow.h"
#include "KORGetEnv.h"
#include "KORITOVObject.h"
#include "KORMathConstants.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVContainer.h"
#include "KORTOVInternalError.h"
#include "KORTOVObjectHashTable.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

KORImplementTOVPool(KORRootSharedDataTOV)

int KORRootSharedDataTOV::KORTOVLargeModelSize = KORGetEnv("KORTOVLargeModelSize") ? 0 : 1;
std::atomic<uint32_t> KORRootSharedDataTOV::_SessionSerial{0};

namespace
{
constexpr double DefaultResolutionC1 = 0.0087266463;
constexpr double DefaultResolutionC2 = 0.0001;
constexpr int CallbackGrowth = 10;
constexpr const char* DatumLabels[KORRootSharedDataTOV::DatumCount] = {" O   = ", " OI  = ", " OJ  = ", " OK  = ",
                                                                        " OIJ = ", " OJK = ", " OKI = "};
} // namespace

KORRootSharedDataTOV::KORRootSharedDataTOV(const KORTOVContainer* iOwner)
  : _oldestData(TOVBuildVersion::CurrentBuild), _lastStream(TOVBuildVersion::CurrentBuild),
    _sessionNumber(++_SessionSerial), _owner(iOwner), _objectCount(0), _tagCounter(0),
    _modificationTime(KORTime::GetCurrentTime()), _tagIndex(nullptr), _userAttrTable(nullptr),
    _userAttrTableDeleter(nullptr), _kernelKeyCount(0), _kernelKeys(nullptr), _kernelValues(nullptr),
    _callbackCount(0), _callbackCapacity(0), _callbacks(nullptr), _resolutionC0(0.0),
    _resolutionC1(DefaultResolutionC1), _resolutionC2(DefaultResolutionC2), _infinite(0.0), _modelSize(0.0),
    _unit(1.0), _document(nullptr), _datum(nullptr)
{
  SetModelSize(DefaultModelSize());
}

KORRootSharedDataTOV::~KORRootSharedDataTOV()
{
  if (_userAttrTable && _userAttrTableDeleter)
    _userAttrTableDeleter(_userAttrTable);
  _userAttrTable = nullptr;
  delete[] _kernelKeys;
  delete[] _kernelValues;
  try
  {
    RemoveDatum();
  }
  catch (const std::exception& error)
  {
    ReportTOVInternalError(668, nullptr, error.what());
  }
  delete[] _callbacks;
  for (KORListPtrKORITOVObject* objects : _correctionObjects)
    delete objects;
  _tagIndex = nullptr;
  _document = nullptr;
  _owner = nullptr;
}

void KORRootSharedDataTOV::SetUserAttrTable(KORTOVUserAttrRefTable* iTable,
                                             void (*iDeleter)(KORTOVUserAttrRefTable*))
{
  if (_userAttrTable && _userAttrTableDeleter && _userAttrTable != iTable)
    _userAttrTableDeleter(_userAttrTable);
  _userAttrTable = iTable;
  _userAttrTableDeleter = iDeleter;
}

// --- Model size and tolerances -----------------------------------------------------------------

KORRootSharedDataTOV::Sizes KORRootSharedDataTOV::SizesOf(double iModelSize, double iUnit) const
{
  Sizes sizes = GetSizes();
  sizes.unit = iUnit;
  sizes.modelSize = iModelSize;
  sizes.resolutionC0 = iModelSize * (KORTOVLargeModelSize ? 1e-8 : 1e-7);
  sizes.infinite = iModelSize * (KORTOVLargeModelSize ? 10.0 : 100.0);
  sizes.resolutionC1 = DefaultResolutionC1;
  sizes.resolutionC2 = DefaultResolutionC2;
  return sizes;
}

bool KORRootSharedDataTOV::AreUsable(const Sizes& iSizes)
{
  const bool unit = std::isfinite(iSizes.unit) && iSizes.unit > 0.0;
  // With the large-model flag a record's model size is raised to 1e8 C0, possibly above its infinite.
  const bool lengths = 0.0 <= iSizes.resolutionC0 && iSizes.resolutionC0 <= iSizes.modelSize &&
                       iSizes.resolutionC0 <= iSizes.infinite &&
                       iSizes.modelSize <= KORTOVRecordValues::MaxMagnitude &&
                       iSizes.infinite <= KORTOVRecordValues::MaxMagnitude;
  const bool angle = 0.0 <= iSizes.resolutionC1 && iSizes.resolutionC1 <= KORPI;
  const bool ratio = 0.0 <= iSizes.resolutionC2 && iSizes.resolutionC2 <= 1.0;
  return unit && lengths && angle && ratio;
}

KORRootSharedDataTOV::Sizes KORRootSharedDataTOV::GetSizes() const
{
  return Sizes{_unit, _modelSize, _resolutionC0, _infinite, _resolutionC1, _resolutionC2, _oldestData, _lastStream};
}

void KORRootSharedDataTOV::PutBack(const Sizes& iSizes)
{
  _unit = iSizes.unit;
  _modelSize = iSizes.modelSize;
  _resolutionC0 = iSizes.resolutionC0;
  _infinite = iSizes.infinite;
  _resolutionC1 = iSizes.resolutionC1;
  _resolutionC2 = iSizes.resolutionC2;
  _oldestData = iSizes.oldestData;
  _lastStream = iSizes.lastStream;
}

void KORRootSharedDataTOV::SetModelSize(double iModelSize)
{
  const Sizes sizes = SizesOf(iModelSize, _unit);
  if (!AreUsable(sizes))
    KORGeoThrowInputError(0x20009, "model size", 0.0,
                          KORTOVRecordValues::MaxMagnitude / (KORTOVLargeModelSize ? 10.0 : 100.0));
  PutBack(sizes);
}

void KORRootSharedDataTOV::SetUnit(double iUnit)
{
  if (!(std::isfinite(iUnit) && iUnit > 0.0))
    KORGeoThrowInputError(0x20009, "unit", 0.0, std::numeric_limits<double>::max());
  _unit = iUnit;
}

double KORRootSharedDataTOV::GetResolution(int iType) const
{
  switch (iType)
  {
  case 0:
    return _resolutionC0;
  case 1:
    return _resolutionC1;
  case 2:
    return _resolutionC2;
  default:
    return 0.0;
  }
}

// --- Kernel attribute keys ---------------------------------------------------------------------

void KORRootSharedDataTOV::AddKernelAttributeKey(int iKey, int iValue)
{
  if (std::find(_kernelKeys, _kernelKeys + _kernelKeyCount, iKey) != _kernelKeys + _kernelKeyCount)
    return;
  int* keys = new int[_kernelKeyCount + 1];
  int* values = new int[_kernelKeyCount + 1];
  std::copy(_kernelKeys, _kernelKeys + _kernelKeyCount, keys);
  std::copy(_kernelValues, _kernelValues + _kernelKeyCount, values);
  keys[_kernelKeyCount] = iKey;
  values[_kernelKeyCount] = iValue;
  delete[] _kernelKeys;
  delete[] _kernelValues;
  _kernelKeys = keys;
  _kernelValues = values;
  ++_kernelKeyCount;
}

void KORRootSharedDataTOV::RemoveKernelAttributeKey(int iKey)
{
  int* found = std::find(_kernelKeys, _kernelKeys + _kernelKeyCount, iKey);
  if (found == _kernelKeys + _kernelKeyCount)
    RaiseTOVInternalError(66668, nullptr, nullptr);
  const int index = static_cast<int>(found - _kernelKeys);
  std::copy(_kernelKeys + index + 1, _kernelKeys + _kernelKeyCount, _kernelKeys + index);
  std::copy(_kernelValues + index + 1, _kernelValues + _kernelKeyCount, _kernelValues + index);
  if (--_kernelKeyCount == 0)
  {
    delete[] _kernelKeys;
    delete[] _kernelValues;
    _kernelKeys = nullptr;
    _kernelValues = nullptr;
  }
}

int KORRootSharedDataTOV::GetKernelAttributeKey(long iIndex, int& oValue) const
{
  if (iIndex < 0 || iIndex >= _kernelKeyCount)
    RaiseTOVInternalError(66669, nullptr, nullptr);
  oValue = _kernelValues[iIndex];
  return _kernelKeys[iIndex];
}

// --- Callbacks ---------------------------------------------------------------------------------

void KORRootSharedDataTOV::AddCallback(KORBaseUnknown* iReceiver, KORTOVObject::KORTOVCallbackMethod iMethod)
{
  if (_callbackCount == _callbackCapacity)
  {
    auto* grown = new Callback[_callbackCapacity + CallbackGrowth];
    std::copy(_callbacks, _callbacks + _callbackCount, grown);
    delete[] _callbacks;
    _callbacks = grown;
    _callbackCapacity += CallbackGrowth;
  }
  _callbacks[_callbackCount++] = Callback{iReceiver, iMethod};
}

void KORRootSharedDataTOV::RemoveCallback(KORBaseUnknown* iReceiver, KORTOVObject::KORTOVCallbackMethod iMethod)
{
  for (int i = 0; i < _callbackCount; ++i)
  {
    if (_callbacks[i].receiver != iReceiver || _callbacks[i].method != iMethod)
      continue;
    std::copy(_callbacks + i + 1, _callbacks + _callbackCount, _callbacks + i);
    --_callbackCount;
    return;
  }
}

void KORRootSharedDataTOV::SendNotification(KORBaseUnknown* iWhat, KORTOVObject::KORTOVNotification iKind) const
{
  if (!iWhat)
    return;
  for (int i = 0; i < _callbackCount; ++i)
  {
    const Callback callback = _callbacks[i];
    if (callback.receiver && callback.method)
      (callback.receiver->*callback.method)(iWhat, iKind);
  }
}

// --- Datum objects -----------------------------------------------------------------------------

KORBaseUnknown* KORRootSharedDataTOV::OwnerInterface() const { return _owner ? _owner->GetInterface() : nullptr; }

void KORRootSharedDataTOV::CreateDatumTable()
{
  if (_datum)
    return;
  _datum = new KORITOVObject*[DatumCount];
  std::fill(_datum, _datum + DatumCount, nullptr);
}

KORITOVObject* KORRootSharedDataTOV::GetDatumEntry(int iId) const
{
  return (_datum && iId >= 0 && iId < DatumCount) ? _datum[iId] : nullptr;
}

void KORRootSharedDataTOV::SetDatum(int iId, KORITOVObject* iObject)
{
  CreateDatumTable();
  if (iId < 0 || iId >= DatumCount)
    return;
  if (KORTOVObject* previous = KORTOVObject::GetImpl(_datum[iId]))
  {
    _datum[iId] = nullptr;
    previous->ReleaseReference(OwnerInterface());
  }
  _datum[iId] = iObject;
  if (KORTOVObject* impl = KORTOVObject::GetImpl(iObject))
  {
    impl->AddReference(OwnerInterface());
    impl->SetRemovable(1);
  }
}

void KORRootSharedDataTOV::UnStream(const KORListPtrKORITOVObject& iObjects)
{
  CreateDatumTable();
  for (int id = 0; id < DatumCount && id < iObjects.Size(); ++id)
  {
    _datum[id] = iObjects[id + 1];
    if (KORTOVObject* impl = KORTOVObject::GetImpl(_datum[id]))
      impl->AddReference(OwnerInterface());
  }
}

void KORRootSharedDataTOV::RemoveDatum()
{
  if (!_datum)
    return;
  KORITOVObject** datum = _datum;
  _datum = nullptr;
  for (int id = 0; id < DatumCount; ++id)
  {
    if (KORTOVObject* impl = KORTOVObject::GetImpl(datum[id]))
      impl->ReleaseReference(OwnerInterface());
  }
  delete[] datum;
}

// --- Root container data record ----------------------------------------------------------------

void KORRootSharedDataTOV::WriteDatumLinks(KORTOVStream& ioStream) const
{
  ioStream.PrepareToObjectStreaming();
  ioStream.PrepareToProcessAnObject(0);
  ioStream.WriteLinkedObjectsCount(_datum ? DatumCount : 0);
  for (int id = 0; _datum && id < DatumCount; ++id)
    ioStream.WriteObject(_datum[id]);
}

void KORRootSharedDataTOV::Stream(KORTOVStream& ioStream, const KORTOVContainer& iFamily) const
{
  WriteDatumLinks(ioStream);
  ioStream.WriteULong(_tagCounter);
  const KORTime& modification = const_cast<KORTOVContainer&>(iFamily).GetLastModificationTime();
  ioStream.WriteLong(static_cast<long>(static_cast<int32_t>(modification.Gettime_t())));
  ioStream.WriteDouble(_unit);
  ioStream.WriteDouble(_modelSize);
  ioStream.WriteDouble(_resolutionC0);
  ioStream.WriteDouble(_infinite);
  ioStream.WriteDouble(_resolutionC1);
  ioStream.WriteDouble(_resolutionC2);
  ioStream.WriteULong(std::min<unsigned long>(_oldestData, TOVBuildVersion::CurrentBuild));
  ioStream.WriteULong(TOVBuildVersion::CurrentBuild);
}

void KORRootSharedDataTOV::ReadDatumLinks(KORTOVStream& ioStream)
{
  KORListPtrKORITOVObject links;
  ioStream.ReadListOfLinkedObjects(links);
  if (links.Size() >= DatumCount)
    UnStream(links);
}

void KORRootSharedDataTOV::ReadTagCounterAndTime(KORTOVStream& ioStream)
{
  unsigned long tagCounter = 0;
  ioStream.ReadULong(tagCounter);
  _tagCounter = static_cast<uint32_t>(tagCounter);
  long seconds = 0;
  ioStream.ReadLong(seconds);
  if (_modificationTime.Settime_t(static_cast<time_t>(seconds)) != 0)
    RaiseTOVInternalError(1999, nullptr, "<**KORRootContainerTOV::UnStream and  reading LastModificationTime");
}

// Every value is read and checked before any is taken: sizes that evaluation cannot use (a NaN
// infinite gives every unbounded plane NaN limits) refuse the record.
void KORRootSharedDataTOV::ReadSizesAndTolerances(KORTOVStream& ioStream)
{
  Sizes sizes = SizesOf(DefaultModelSize(), _unit);
  if (ioStream.GetNumberOfBytesToRead() != 0)
  {
    ioStream.ReadDouble(sizes.unit);
    sizes = SizesOf(DefaultModelSize(), sizes.unit);
  }
  if (ioStream.GetNumberOfBytesToRead() != 0)
  {
    double modelSize = 0.0;
    ioStream.ReadDouble(modelSize);
    if (ioStream.GetNumberOfBytesToRead() == 0)
      sizes = SizesOf(KORTOVLargeModelSize ? modelSize * 10.0 : modelSize, sizes.unit);
    else
    {
      sizes.modelSize = modelSize;
      ioStream.ReadDouble(sizes.resolutionC0);
      ioStream.ReadDouble(sizes.infinite);
      if (KORTOVLargeModelSize)
        sizes.modelSize = std::max(sizes.modelSize, sizes.resolutionC0 * 100000000.0);
      ReadTolerancesAndBuilds(ioStream, sizes);
    }
  }
  KORTOVRecordValues::Require(AreUsable(sizes));
  PutBack(sizes);
}

void KORRootSharedDataTOV::ReadTolerancesAndBuilds(KORTOVStream& ioStream, Sizes& ioSizes)
{
  if (ioStream.GetNumberOfBytesToRead() == 0)
    return;
  ioStream.ReadDouble(ioSizes.resolutionC1);
  if (ioStream.GetNumberOfBytesToRead() == 0)
    return;
  ioStream.ReadDouble(ioSizes.resolutionC2);
  if (ioStream.GetNumberOfBytesToRead() == 0)
    return;
  unsigned long oldest = 0;
  unsigned long last = 0;
  ioStream.ReadULong(oldest);
  ioStream.ReadULong(last);
  ioSizes.oldestData = static_cast<uint32_t>(oldest);
  ioSizes.lastStream = static_cast<uint32_t>(last);
}

void KORRootSharedDataTOV::UnStream(KORTOVStream& ioStream)
{
  _oldestData = 0;
  _lastStream = 0;
  ReadDatumLinks(ioStream);
  ReadTagCounterAndTime(ioStream);
  ReadSizesAndTolerances(ioStream);
}

void KORRootSharedDataTOV::StreamV2R0(KORTOVStream& ioStream) const
{
  WriteDatumLinks(ioStream);
  ioStream.WriteULong(_tagCounter);
}

void KORRootSharedDataTOV::UnStreamV2R0(KORTOVStream& ioStream)
{
  _oldestData = 0;
  _lastStream = 0;
  ReadDatumLinks(ioStream);
  unsigned long tagCounter = 0;
  ioStream.ReadULong(tagCounter);
  _tagCounter = static_cast<uint32_t>(tagCounter);
}

void KORRootSharedDataTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " ObjectCount = " << static_cast<long>(_objectCount) << KORTOVOutput::endl;
  for (int id = 0; _datum && id < DatumCount; ++id)
  {
    const KORTOVObject* impl = KORTOVObject::GetImpl(_datum[id]);
    if (impl)
      oOutput << DatumLabels[id] << impl->IsA() << " " << impl->GetPersistentTag() << KORTOVOutput::endl;
  }
  oOutput << " Unit       = " << _unit << " meter" << (_unit > 1.0 ? "s" : "") << KORTOVOutput::endl;
  oOutput << " ModelSize  = " << _modelSize << " unit." << KORTOVOutput::endl;
  oOutput << " Infinite   = " << _infinite << " unit." << KORTOVOutput::endl;
  oOutput << " ResolutionC0 = " << _resolutionC0 << " unit." << KORTOVOutput::endl;
  oOutput << " ResolutionC1 = " << _resolutionC1 << " radians" << KORTOVOutput::endl;
  oOutput << " ResolutionC2 = " << _resolutionC2 << KORTOVOutput::endl;
}
