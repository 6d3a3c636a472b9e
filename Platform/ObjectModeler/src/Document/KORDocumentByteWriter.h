#ifndef KORDocumentByteWriter_h
#define KORDocumentByteWriter_h

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Appends little-endian values to a document file's bytes; a section is opened, filled and closed,
// which writes its 64-bit length.
class KORDocumentByteWriter
{
public:
  explicit KORDocumentByteWriter(std::vector<unsigned char>& oBytes) : _bytes(oBytes) {}

  void Octet(unsigned char iValue) { _bytes.push_back(iValue); }
  void U32(uint32_t iValue) { Little(iValue, 4); }
  void U64(uint64_t iValue) { Little(iValue, 8); }
  void Raw(const unsigned char* iData, std::size_t iSize) { _bytes.insert(_bytes.end(), iData, iData + iSize); }
  void Text(const std::string& iText)
  {
    U32(static_cast<uint32_t>(iText.size()));
    Raw(reinterpret_cast<const unsigned char*>(iText.data()), iText.size());
  }
  void Bytes(const std::vector<unsigned char>& iData)
  {
    U64(iData.size());
    Raw(iData.data(), iData.size());
  }

  // Writes the code and a length to fill in; answers where the payload starts.
  std::size_t OpenSection(uint32_t iCode)
  {
    U32(iCode);
    U64(0);
    return _bytes.size();
  }
  void CloseSection(std::size_t iStart)
  {
    const uint64_t length = _bytes.size() - iStart;
    for (int i = 0; i < 8; ++i)
      _bytes[iStart - 8 + i] = static_cast<unsigned char>(length >> (8 * i));
  }

private:
  void Little(uint64_t iValue, int iCount)
  {
    for (int i = 0; i < iCount; ++i)
      _bytes.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
  }

  std::vector<unsigned char>& _bytes;
};

#endif
