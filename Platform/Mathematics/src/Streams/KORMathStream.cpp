#include "KORMathStream.h"

#include "KORMathInputError.h"

#include <algorithm>
#include <bit>
#include <cstring>

int KORMathStream::_TOVStreamTracesOn = 0;

KORMathStream::KORMathStream() = default;

KORMathStream::KORMathStream(unsigned long iSize) { _bytes.reserve(iSize); }

KORMathStream::KORMathStream(const void* iBuffer, unsigned long iLength, int iConversion)
  : _conversion(iConversion ? 1 : 0)
{
  if (iBuffer && iLength > 0)
  {
    const auto* bytes = static_cast<const unsigned char*>(iBuffer);
    _bytes.assign(bytes, bytes + iLength);
  }
}

KORMathStream::KORMathStream(const KORMathStream& iOther) = default;

KORMathStream& KORMathStream::operator=(const KORMathStream& iOther) = default;

KORMathStream::~KORMathStream() = default;

void KORMathStream::CheckLinksWrittenError() {}

void KORMathStream::CheckLinksReadError() {}

void KORMathStream::ShortStreamError(const char* iOperation, unsigned long iRequested)
{
  KORMathInputError error("ShortStream", "KORMathematics");
  error.SetParameters(2, "KORMathStream", iOperation);
  error.SetParameters(2, static_cast<long long>(iRequested), static_cast<long long>(GetRemainingLength()));
  error.Throw(__FILE__, __LINE__);
}

void KORMathStream::CheckLinksBeforeWrite()
{
  if (_checkLinks && _processingMode == StreamingMode && _linksState != LinksCompleted)
    CheckLinksWrittenError();
}

void KORMathStream::CheckLinksBeforeRead()
{
  if (_checkLinks && _processingMode == UnstreamingMode && _linksState != LinksCompleted)
    CheckLinksReadError();
}

void KORMathStream::Append(const unsigned char* iBytes, std::size_t iCount)
{
  _bytes.insert(_bytes.end(), iBytes, iBytes + iCount);
  _position = _bytes.size();
}

void KORMathStream::AppendInteger(uint64_t iValue, int iWidth)
{
  CheckLinksBeforeWrite();
  unsigned char bytes[8];
  for (int i = 0; i < iWidth; ++i)
    bytes[i] = static_cast<unsigned char>(iValue >> (8 * i));
  Append(bytes, static_cast<std::size_t>(iWidth));
}

bool KORMathStream::Take(const char* iOperation, std::size_t iCount)
{
  if (iCount <= GetRemainingLength())
    return true;
  ShortStreamError(iOperation, static_cast<unsigned long>(iCount));
  return false;
}

bool KORMathStream::ReadInteger(const char* iOperation, int iWidth, uint64_t& oValue)
{
  oValue = 0;
  CheckLinksBeforeRead();
  if (!Take(iOperation, static_cast<std::size_t>(iWidth)))
    return false;
  for (int i = 0; i < iWidth; ++i)
  {
    const int shift = _conversion ? 8 * (iWidth - 1 - i) : 8 * i;
    oValue |= static_cast<uint64_t>(_bytes[_position + i]) << shift;
  }
  _position += static_cast<std::size_t>(iWidth);
  return true;
}

void KORMathStream::WriteUChar(const unsigned char* iBytes, long iCount)
{
  CheckLinksBeforeWrite();
  if (iBytes && iCount > 0)
    Append(iBytes, static_cast<std::size_t>(iCount));
}

void KORMathStream::WriteUChar(unsigned char iByte) { WriteUChar(&iByte, 1); }

void KORMathStream::WriteShort(short iValue) { AppendInteger(static_cast<uint16_t>(iValue), 2); }

void KORMathStream::WriteUShort(unsigned short iValue) { AppendInteger(iValue, 2); }

void KORMathStream::WriteLong(long iValue) { AppendInteger(static_cast<uint32_t>(iValue), 4); }

void KORMathStream::WriteULong(unsigned long iValue) { AppendInteger(static_cast<uint32_t>(iValue), 4); }

void KORMathStream::WriteFloat(float iValue) { AppendInteger(std::bit_cast<uint32_t>(iValue), 4); }

void KORMathStream::WriteDouble(double iValue) { AppendInteger(std::bit_cast<uint64_t>(iValue), 8); }

void KORMathStream::WriteString(const char* iText)
{
  const std::size_t length = iText ? std::strlen(iText) : 0;
  WriteULong(static_cast<unsigned long>(length));
  if (length > 0)
    Append(reinterpret_cast<const unsigned char*>(iText), length);
}

void KORMathStream::WriteStream(const KORMathStream& iOther)
{
  CheckLinksBeforeWrite();
  if (&iOther == this)
  {
    const std::vector<unsigned char> copy(_bytes);
    Append(copy.data(), copy.size());
    return;
  }
  Append(iOther._bytes.data(), iOther._bytes.size());
}

void KORMathStream::WriteULongAt(unsigned long iPosition, unsigned long iValue)
{
  if (iPosition > _bytes.size() || _bytes.size() - iPosition < 4)
  {
    ShortStreamError("WriteULongAt", 4);
    return;
  }
  for (int i = 0; i < 4; ++i)
    _bytes[iPosition + i] = static_cast<unsigned char>(static_cast<uint32_t>(iValue) >> (8 * i));
}

void KORMathStream::ReadUChar(unsigned char* oBytes, long iCount)
{
  if (!oBytes || iCount <= 0)
    return;
  CheckLinksBeforeRead();
  const auto count = static_cast<std::size_t>(iCount);
  if (!Take("ReadUChar", count))
  {
    std::memset(oBytes, 0, count);
    return;
  }
  std::memcpy(oBytes, _bytes.data() + _position, count);
  _position += count;
}

void KORMathStream::ReadUChar(unsigned char& oByte) { ReadUChar(&oByte, 1); }

void KORMathStream::ReadShort(short& oValue)
{
  uint64_t value = 0;
  ReadInteger("ReadShort", 2, value);
  oValue = static_cast<short>(static_cast<uint16_t>(value));
}

void KORMathStream::ReadUShort(unsigned short& oValue)
{
  uint64_t value = 0;
  ReadInteger("ReadUShort", 2, value);
  oValue = static_cast<unsigned short>(value);
}

void KORMathStream::ReadLong(long& oValue)
{
  uint64_t value = 0;
  ReadInteger("ReadLong", 4, value);
  oValue = static_cast<int32_t>(static_cast<uint32_t>(value));
}

void KORMathStream::ReadULong(unsigned long& oValue)
{
  uint64_t value = 0;
  ReadInteger("ReadULong", 4, value);
  oValue = static_cast<uint32_t>(value);
}

void KORMathStream::ReadFloat(float& oValue)
{
  uint64_t value = 0;
  ReadInteger("ReadFloat", 4, value);
  oValue = std::bit_cast<float>(static_cast<uint32_t>(value));
}

void KORMathStream::ReadDouble(double& oValue)
{
  uint64_t value = 0;
  ReadInteger("ReadDouble", 8, value);
  oValue = std::bit_cast<double>(value);
}

void KORMathStream::ReadString(char*& oText)
{
  oText = nullptr;
  const std::size_t start = _position;
  uint64_t length = 0;
  if (!ReadInteger("ReadString", 4, length))
    return;
  if (length > GetRemainingLength())
  {
    _position = start;
    ShortStreamError("ReadString", static_cast<unsigned long>(4 + length));
    return;
  }
  oText = new char[length + 1];
  std::memcpy(oText, _bytes.data() + _position, static_cast<std::size_t>(length));
  oText[length] = '\0';
  _position += static_cast<std::size_t>(length);
}

unsigned long KORMathStream::GetLength() const { return static_cast<unsigned long>(_bytes.size()); }

unsigned long KORMathStream::GetCurrentPosition() const { return static_cast<unsigned long>(_position); }

unsigned long KORMathStream::GetRemainingLength() const
{
  return static_cast<unsigned long>(_bytes.size() - std::min(_position, _bytes.size()));
}

const void* KORMathStream::GetBuffer() const { return _bytes.data(); }

void KORMathStream::Reset() { _position = 0; }

void KORMathStream::Advance(unsigned long iCount)
{
  if (Take("Advance", iCount))
    _position += iCount;
}

void KORMathStream::SetConversion(unsigned char iConversion) { _conversion = iConversion ? 1 : 0; }

unsigned char KORMathStream::GetConversion() const { return _conversion; }

int KORMathStream::TemporaryCheckLinks(int iCheck)
{
  const int previous = _checkLinks;
  _checkLinks = iCheck ? 1 : 0;
  return previous;
}
