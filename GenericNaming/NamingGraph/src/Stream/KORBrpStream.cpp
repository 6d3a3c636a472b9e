#include "KORBrpStream.h"

#include "KORBrpError.h"
#include "KORBrpFant.h"
#include "KORBrpHost.h"
#include "KORBrpObjectTable.h"
#include "KORBrpRoot.h"
#include "KORBrpTraces.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
[[noreturn]] void KORBrpStreamCorrupted()
{
  KORBrpThrow(0x20003, "Corrupted File", "Corrupted File");
}

template <class T>
void KORBrpReverse(T& ioValue)
{
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &ioValue, sizeof(T));
  std::reverse(bytes, bytes + sizeof(T));
  std::memcpy(&ioValue, bytes, sizeof(T));
}
} // namespace

KORBrpStream::KORBrpStream() : KORBrpStream(GrowthStep) {}

KORBrpStream::KORBrpStream(unsigned long iCapacity)
{
  _buffer = static_cast<unsigned char*>(std::malloc(iCapacity ? iCapacity : 1));
  if (!_buffer)
    throw std::bad_alloc();
  _capacity = iCapacity;
}

KORBrpStream::KORBrpStream(const void* iBytes, unsigned long iLength) : KORBrpStream(iLength)
{
  if (iBytes && iLength)
    std::memcpy(_buffer, iBytes, iLength);
  _length = iBytes ? iLength : 0;
}

KORBrpStream::~KORBrpStream() { std::free(_buffer); }

void KORBrpStream::MakeRoom(unsigned long iCount)
{
  const unsigned long needed = _length + iCount;
  if (needed <= _capacity)
    return;
  const unsigned long capacity = _capacity + GrowthStep * (1 + (needed - _capacity) / GrowthStep);
  auto* buffer = static_cast<unsigned char*>(std::malloc(capacity));
  if (!buffer)
    throw std::bad_alloc();
  if (_length)
    std::memcpy(buffer, _buffer, _length);
  std::free(_buffer);
  _buffer = buffer;
  _capacity = capacity;
}

void KORBrpStream::Append(const void* iBytes, unsigned long iCount)
{
  if (!iCount)
    return;
  MakeRoom(iCount);
  std::memcpy(_buffer + _length, iBytes, iCount);
  _length += iCount;
}

void KORBrpStream::Need(unsigned long iCount) const
{
  if (_position > _length || iCount > _length - _position)
    KORBrpStreamCorrupted();
}

void KORBrpStream::Take(void* oBytes, unsigned long iCount)
{
  Need(iCount);
  std::memcpy(oBytes, _buffer + _position, iCount);
  _position += iCount;
}

void KORBrpStream::WriteUChar(unsigned char iValue) { Append(&iValue, 1); }
void KORBrpStream::WriteShort(short iValue) { Append(&iValue, 2); }
void KORBrpStream::WriteUShort(unsigned short iValue) { Append(&iValue, 2); }

void KORBrpStream::WriteLong(long iValue)
{
  const int32_t value = static_cast<int32_t>(iValue);
  Append(&value, 4);
}

void KORBrpStream::WriteULong(unsigned long iValue)
{
  const uint32_t value = static_cast<uint32_t>(iValue);
  Append(&value, 4);
}

void KORBrpStream::WriteDouble(double iValue) { Append(&iValue, 8); }

void KORBrpStream::WriteString(const char* iText)
{
  if (!iText)
    return;
  const unsigned long count = std::strlen(iText);
  WriteULong(count);
  Append(iText, count);
}

void KORBrpStream::WriteCount(unsigned long iCount, const char* iWhat)
{
  if (iCount > 0xFFFF)
    KORBrpThrow(0x20002, iWhat, "More than 65535 entries");
  WriteUShort(static_cast<unsigned short>(iCount));
}

void KORBrpStream::WriteBytes(const _SEQUENCE_octet& iOctets)
{
  const size_t count = KORBrpOctetCount(iOctets);
  WriteCount(count, "Octet sequence");
  Append(KORBrpOctetData(iOctets), count);
}

void KORBrpStream::WriteVoidStar(const unsigned char* iBytes, unsigned short iCount)
{
  WriteUShort(iBytes ? iCount : 0);
  if (iBytes)
    Append(iBytes, iCount);
}

void KORBrpStream::WriteNode(const KORBrpRoot* iItem) { WriteLong(iItem ? static_cast<long>(iItem->GetBrpEle()) : -1); }

void KORBrpStream::WriteStream(const KORBrpStream& iOther) { Append(iOther._buffer, iOther._length); }

void KORBrpStream::WriteAssociatedObject(const KORBaseUnknown_var& iObject)
{
  _SEQUENCE_octet identifier;
  bool uuid = false;
  if (!KORBrpGetIdentifier(iObject.GetPointer(), identifier, uuid))
    KORBrpThrow(0x20002, "", "Associated Object is not Linkable");
  if (uuid)
    KORBrpThrow(0x20002, "", "Objects with UUIDs are not Managed");
  WriteBytes(identifier);
}

void KORBrpStream::WriteAssociatedJele(const int& iElement, KORBrpFant* iTranslator)
{
  long stored = iElement && iTranslator ? iTranslator->GetStored(iElement) : 0;
  if (stored == 0)
    KORBrpTraceLine("WriteAssociatedJele failed ");
  WriteLong(stored);
}

void KORBrpStream::ReadUChar(unsigned char& oValue) { Take(&oValue, 1); }

void KORBrpStream::ReadShort(short& oValue)
{
  Take(&oValue, 2);
  if (_conversion)
    ConvertShort(oValue);
}

void KORBrpStream::ReadUShort(unsigned short& oValue)
{
  Take(&oValue, 2);
  if (_conversion)
    ConvertUShort(oValue);
}

void KORBrpStream::ReadLong(long& oValue)
{
  int32_t value = 0;
  Take(&value, 4);
  if (_conversion)
    KORBrpReverse(value);
  oValue = value;
}

void KORBrpStream::ReadULong(unsigned long& oValue)
{
  uint32_t value = 0;
  Take(&value, 4);
  if (_conversion)
    KORBrpReverse(value);
  oValue = value;
}

void KORBrpStream::ReadDouble(double& oValue)
{
  Take(&oValue, 8);
  if (_conversion)
    ConvertDouble(oValue);
}

void KORBrpStream::ReadString(char*& oText)
{
  unsigned long count = 0;
  ReadULong(count);
  Need(count);
  oText = new char[count + 1];
  Take(oText, count);
  oText[count] = 0;
}

void KORBrpStream::ReadBytes(_SEQUENCE_octet& oOctets)
{
  if (GetRemaining() < 2)
    return;
  const unsigned long start = _position;
  unsigned short count = 0;
  ReadUShort(count);
  if (count > GetRemaining())
  {
    _position = start;
    return;
  }
  KORBrpOctetAssign(oOctets, _buffer + _position, count);
  _position += count;
}

void KORBrpStream::ReadVoidStar(unsigned char*& oBytes, unsigned short& oCount)
{
  oBytes = nullptr;
  ReadUShort(oCount);
  if (oCount > GetRemaining())
  {
    _position -= 2;
    return;
  }
  oBytes = new unsigned char[oCount ? oCount : 1];
  Take(oBytes, oCount);
}

void KORBrpStream::ReadNode(KORBrpRoot*& oItem)
{
  long element = 0;
  ReadLong(element);
  oItem = element < 0 ? nullptr : GetObjectTable(static_cast<unsigned long>(element));
}

void KORBrpStream::ReadStream(KORBrpStream& oTarget, unsigned long iCount)
{
  Need(iCount);
  oTarget.Reset();
  oTarget.MakeRoom(iCount);
  oTarget.Append(_buffer + _position, iCount);
  _position += iCount;
  oTarget._conversion = _conversion;
  oTarget._version = _version;
}

void KORBrpStream::Skip(unsigned long iCount)
{
  Need(iCount);
  _position += iCount;
}

void KORBrpStream::ReadAssociatedObject(KORBaseUnknown_var& oObject, const KORINamingContext_var& iContext)
{
  _SEQUENCE_octet identifier;
  ReadBytes(identifier);
  if (!iContext)
    KORBrpThrow(0x20003, "Unspecified Naming Context", "Unspecified Naming Context");
  KORBaseUnknown* object = KORBrpContextObject(iContext, identifier, nullptr);
  oObject = object;
  if (object)
    object->Release();
}

void KORBrpStream::ReadAssociatedJele(int& oElement, KORBrpFant* iTranslator)
{
  long stored = 0;
  ReadLong(stored);
  oElement = iTranslator ? iTranslator->GetElement(stored) : 0;
  if (oElement == 0)
    KORBrpTraceLine("ReadAssociatedJele failed ");
}

void KORBrpStream::ConvertShort(short& ioValue) { KORBrpReverse(ioValue); }
void KORBrpStream::ConvertUShort(unsigned short& ioValue) { KORBrpReverse(ioValue); }
void KORBrpStream::ConvertLong(long& ioValue)
{
  int32_t value = static_cast<int32_t>(ioValue);
  KORBrpReverse(value);
  ioValue = value;
}
void KORBrpStream::ConvertULong(unsigned long& ioValue)
{
  uint32_t value = static_cast<uint32_t>(ioValue);
  KORBrpReverse(value);
  ioValue = value;
}
void KORBrpStream::ConvertDouble(double& ioValue) { KORBrpReverse(ioValue); }

void KORBrpStream::OpenTable() { KORBrpObjectTable::Open(); }
void KORBrpStream::ReallocateTable(unsigned long iSize) { KORBrpObjectTable::Reserve(iSize); }
void KORBrpStream::CloseTable() { KORBrpObjectTable::Close(); }
void KORBrpStream::SetObjectTable(unsigned long iElement, KORBrpRoot* iItem) { KORBrpObjectTable::Set(iElement, iItem); }
KORBrpRoot* KORBrpStream::GetObjectTable(unsigned long iElement) { return KORBrpObjectTable::Get(iElement); }
