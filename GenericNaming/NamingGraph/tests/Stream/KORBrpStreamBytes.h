#ifndef KORBrpStreamBytes_h
#define KORBrpStreamBytes_h

#include <cstdint>
#include <string>
#include <vector>

// Graph streams written by hand, in either byte order.
class KORBrpStreamBytes
{
public:
  explicit KORBrpStreamBytes(bool iBigEndian = false) : _bigEndian(iBigEndian) {}

  KORBrpStreamBytes& UChar(unsigned iValue)
  {
    _bytes.push_back(static_cast<unsigned char>(iValue));
    return *this;
  }
  KORBrpStreamBytes& Short(int iValue) { return Put(static_cast<uint16_t>(iValue), 2); }
  KORBrpStreamBytes& Long(long long iValue) { return Put(static_cast<uint32_t>(iValue), 4); }
  KORBrpStreamBytes& Octets(const std::vector<unsigned char>& iOctets)
  {
    Short(static_cast<int>(iOctets.size()));
    _bytes.insert(_bytes.end(), iOctets.begin(), iOctets.end());
    return *this;
  }
  KORBrpStreamBytes& Text(const std::string& iText)
  {
    Long(static_cast<long long>(iText.size()));
    _bytes.insert(_bytes.end(), iText.begin(), iText.end());
    return *this;
  }
  KORBrpStreamBytes& Raw(const std::vector<unsigned char>& iBytes)
  {
    _bytes.insert(_bytes.end(), iBytes.begin(), iBytes.end());
    return *this;
  }
  // A length-prefixed entry: type, element number, the record's length and bytes.
  KORBrpStreamBytes& Entry(int iType, long long iElement, const KORBrpStreamBytes& iRecord)
  {
    Short(iType);
    Long(iElement);
    Long(static_cast<long long>(iRecord._bytes.size()));
    return Raw(iRecord._bytes);
  }
  const std::vector<unsigned char>& Bytes() const { return _bytes; }

private:
  KORBrpStreamBytes& Put(uint32_t iValue, int iSize)
  {
    for (int i = 0; i < iSize; ++i)
    {
      const int shift = 8 * (_bigEndian ? iSize - 1 - i : i);
      _bytes.push_back(static_cast<unsigned char>(iValue >> shift));
    }
    return *this;
  }

  bool _bigEndian;
  std::vector<unsigned char> _bytes;
};

#endif
