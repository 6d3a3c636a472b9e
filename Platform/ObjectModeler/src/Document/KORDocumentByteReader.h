#ifndef KORDocumentByteReader_h
#define KORDocumentByteReader_h

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads little-endian values from a span of a document file. Every read checks what is left first: a
// read past the end, or a length larger than what is left, answers false, fails the reader for good
// and allocates nothing.
class KORDocumentByteReader
{
public:
  KORDocumentByteReader(const unsigned char* iData, std::size_t iSize) : _data(iData), _left(iSize) {}

  bool Ok() const { return _ok; }
  std::size_t Left() const { return _left; }
  bool AtEnd() const { return _ok && _left == 0; }
  const unsigned char* Here() const { return _data; }
  bool Fail()
  {
    _ok = false;
    return false;
  }

  bool Octet(unsigned char& oValue)
  {
    uint64_t value = 0;
    if (!Little(value, 1))
      return false;
    oValue = static_cast<unsigned char>(value);
    return true;
  }
  bool U32(uint32_t& oValue)
  {
    uint64_t value = 0;
    if (!Little(value, 4))
      return false;
    oValue = static_cast<uint32_t>(value);
    return true;
  }
  bool U64(uint64_t& oValue) { return Little(oValue, 8); }
  // A count of items that each take at least iMinimumSize bytes: refused when they cannot fit.
  bool Count(uint32_t& oCount, std::size_t iMinimumSize)
  {
    if (!U32(oCount))
      return false;
    return iMinimumSize == 0 || oCount <= _left / iMinimumSize ? true : Fail();
  }
  bool Text(std::string& oText)
  {
    uint32_t size = 0;
    if (!U32(size) || size > _left)
      return Fail();
    oText.assign(reinterpret_cast<const char*>(_data), size);
    Skip(size);
    return true;
  }
  // A text that the system passes on as a C string (a type, a name, a file name): no NUL inside.
  bool Name(std::string& oName)
  {
    if (!Text(oName))
      return false;
    return oName.find('\0') == std::string::npos ? true : Fail();
  }
  bool Bytes(std::vector<unsigned char>& oData)
  {
    uint64_t size = 0;
    if (!U64(size) || size > _left)
      return Fail();
    oData.assign(_data, _data + size);
    Skip(static_cast<std::size_t>(size));
    return true;
  }
  // A sub-span of iSize bytes, skipped here.
  bool Span(uint64_t iSize, KORDocumentByteReader& oSpan)
  {
    if (!_ok || iSize > _left)
      return Fail();
    oSpan = KORDocumentByteReader(_data, static_cast<std::size_t>(iSize));
    Skip(static_cast<std::size_t>(iSize));
    return true;
  }

private:
  bool Little(uint64_t& oValue, int iCount)
  {
    if (!_ok || _left < static_cast<std::size_t>(iCount))
      return Fail();
    oValue = 0;
    for (int i = 0; i < iCount; ++i)
      oValue |= static_cast<uint64_t>(_data[i]) << (8 * i);
    Skip(static_cast<std::size_t>(iCount));
    return true;
  }
  void Skip(std::size_t iSize)
  {
    _data += iSize;
    _left -= iSize;
  }

  const unsigned char* _data;
  std::size_t _left;
  bool _ok = true;
};

#endif
