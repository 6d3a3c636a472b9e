#include "KORMathStream.h"

#include "KORMathInputError.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

int KORMathStream::_TOVStreamTracesOn = 0;

namespace
{
// The first buffer of a stream that grows: enough for a few records.
constexpr std::size_t FirstCapacity = 256;
constexpr std::size_t DoubleBytes = sizeof(double);

unsigned char* Reallocated(unsigned char* ioBytes, std::size_t iCount)
{
  auto* bytes = static_cast<unsigned char*>(std::realloc(ioBytes, iCount));
  if (!bytes)
    throw std::bad_alloc();
  return bytes;
}
} // namespace

void KORMathStream::FreeBytes::operator()(unsigned char* iBytes) const { std::free(iBytes); }

KORMathStream::Bytes KORMathStream::NewBytes(std::size_t iCount)
{
  return Bytes(iCount ? Reallocated(nullptr, iCount) : nullptr);
}

KORMathStream::KORMathStream() = default;

KORMathStream::KORMathStream(unsigned long iSize) : _buffer(NewBytes(iSize)), _data(_buffer.get()), _capacity(iSize)
{
}

KORMathStream::KORMathStream(const void* iBuffer, unsigned long iLength, int iConversion)
  : _conversion(iConversion ? 1 : 0)
{
  if (iBuffer && iLength > 0)
  {
    _buffer = NewBytes(iLength);
    _capacity = iLength;
    _length = iLength;
    std::memcpy(_buffer.get(), iBuffer, iLength);
    _data = _buffer.get();
  }
}

KORMathStream::KORMathStream(const void* iBuffer, unsigned long iLength, int iConversion, Borrowed)
  : _conversion(iConversion ? 1 : 0)
{
  if (iBuffer && iLength > 0)
  {
    _data = static_cast<const unsigned char*>(iBuffer);
    // No room of its own: a write grows, and growing copies the borrowed bytes first.
    _length = iLength;
    _capacity = iLength;
  }
}

KORMathStream::KORMathStream(const KORMathStream& iOther)
  : _processingMode(iOther._processingMode), _linksState(iOther._linksState), _buffer(NewBytes(iOther._length)),
    _data(_buffer.get()), _length(iOther._length), _capacity(iOther._length), _position(iOther._position),
    _conversion(iOther._conversion), _checkLinks(iOther._checkLinks)
{
  if (_length)
    std::memcpy(_buffer.get(), iOther._data, _length);
}

KORMathStream& KORMathStream::operator=(const KORMathStream& iOther)
{
  if (this == &iOther)
    return *this;
  auto bytes = NewBytes(iOther._length);
  if (iOther._length)
    std::memcpy(bytes.get(), iOther._data, iOther._length);
  _buffer = std::move(bytes);
  _data = _buffer.get();
  _length = iOther._length;
  _capacity = iOther._length;
  _position = iOther._position;
  _conversion = iOther._conversion;
  _checkLinks = iOther._checkLinks;
  _processingMode = iOther._processingMode;
  _linksState = iOther._linksState;
  return *this;
}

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

void KORMathStream::Grow(std::size_t iCount)
{
  const std::size_t needed = _length + iCount;
  const std::size_t capacity = std::max({needed, 2 * _capacity, FirstCapacity});
  const bool borrowed = _data != _buffer.get();
  // On failure realloc keeps the old bytes, which the stream keeps too.
  unsigned char* bytes = Reallocated(_buffer.get(), capacity);
  if (borrowed)
    std::memcpy(bytes, _data, _length);
  static_cast<void>(_buffer.release());
  _buffer.reset(bytes);
  _data = bytes;
  _capacity = capacity;
}

void KORMathStream::OwnBytes()
{
  if (_data == _buffer.get())
    return;
  auto bytes = NewBytes(_length);
  std::memcpy(bytes.get(), _data, _length);
  _buffer = std::move(bytes);
  _data = _buffer.get();
}

void KORMathStream::WriteUChar(const unsigned char* iBytes, long iCount)
{
  CheckLinksBeforeWrite();
  if (iBytes && iCount > 0)
    Append(iBytes, static_cast<std::size_t>(iCount));
}

void KORMathStream::WriteDoubles(const double* iValues, long iCount)
{
  CheckLinksBeforeWrite();
  if (iCount <= 0)
    return;
  const auto count = static_cast<std::size_t>(iCount);
  unsigned char* place = Extend(count * DoubleBytes);
  if (!iValues)
  {
    std::memset(place, 0, count * DoubleBytes);
    return;
  }
  if constexpr (!SwapsOnWrite)
  {
    std::memcpy(place, iValues, count * DoubleBytes);
    return;
  }
  for (std::size_t i = 0; i < count; ++i)
  {
    const uint64_t bits = Swapped(std::bit_cast<uint64_t>(iValues[i]));
    std::memcpy(place + i * DoubleBytes, &bits, DoubleBytes);
  }
}

void KORMathStream::WriteString(const char* iText)
{
  const std::size_t length = iText ? std::strlen(iText) : 0;
  WriteULong(static_cast<unsigned long>(length));
  if (length > 0)
    Append(iText, length);
}

void KORMathStream::WriteStream(const KORMathStream& iOther)
{
  CheckLinksBeforeWrite();
  const std::size_t count = iOther._length;
  if (count == 0)
    return;
  // Extend may move this buffer: the bytes of a stream appended to itself are taken from the new one.
  unsigned char* place = Extend(count);
  const unsigned char* source = &iOther == this ? _buffer.get() : iOther._data;
  std::memcpy(place, source, count);
}

void KORMathStream::WriteULongAt(unsigned long iPosition, unsigned long iValue)
{
  if (iPosition > _length || _length - iPosition < 4)
  {
    ShortStreamError("WriteULongAt", 4);
    return;
  }
  OwnBytes();
  uint32_t bits = static_cast<uint32_t>(iValue);
  if constexpr (SwapsOnWrite)
    bits = Swapped(bits);
  std::memcpy(_buffer.get() + iPosition, &bits, sizeof(bits));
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
  std::memcpy(oBytes, _data + _position, count);
  _position += count;
}

void KORMathStream::ReadDoubles(double* oValues, long iCount)
{
  if (!oValues || iCount <= 0)
    return;
  CheckLinksBeforeRead();
  const auto count = static_cast<std::size_t>(iCount);
  if (count > GetRemainingLength() / DoubleBytes)
  {
    const std::size_t limit = std::numeric_limits<unsigned long>::max() / DoubleBytes;
    ShortStreamError("ReadDouble", static_cast<unsigned long>(std::min(count, limit) * DoubleBytes));
    std::fill(oValues, oValues + count, 0.0);
    return;
  }
  SectionDoubles(_data + _position, oValues, count);
  _position += count * DoubleBytes;
}

void KORMathStream::SwapDoubles(double* ioValues, std::size_t iCount)
{
  for (std::size_t i = 0; i < iCount; ++i)
    ioValues[i] = std::bit_cast<double>(Swapped(std::bit_cast<uint64_t>(ioValues[i])));
}

void KORMathStream::ReadString(char*& oText)
{
  oText = nullptr;
  const std::size_t start = _position;
  const unsigned long length = GetField<uint32_t>("ReadString");
  if (_position == start)
    return;
  if (length > GetRemainingLength())
  {
    _position = start;
    ShortStreamError("ReadString", static_cast<unsigned long>(4 + static_cast<unsigned long long>(length)));
    return;
  }
  oText = new char[length + 1];
  std::memcpy(oText, _data + _position, length);
  oText[length] = '\0';
  _position += length;
}
