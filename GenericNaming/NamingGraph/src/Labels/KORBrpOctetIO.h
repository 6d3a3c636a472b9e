#ifndef KORBrpOctetIO_h
#define KORBrpOctetIO_h

#include "KORBrpHost.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Integers of the label forms: 4 octets, least significant first, whatever the machine's order.
inline void KORBrpPutInt(std::vector<unsigned char>& ioBytes, int32_t iValue)
{
  const uint32_t value = static_cast<uint32_t>(iValue);
  for (int shift = 0; shift < 32; shift += 8)
    ioBytes.push_back(static_cast<unsigned char>(value >> shift));
}

inline int32_t KORBrpGetInt(const unsigned char* iBytes)
{
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | iBytes[i];
  return static_cast<int32_t>(value);
}

// Reads octets in order, never past the end.
class KORBrpOctetReader
{
public:
  KORBrpOctetReader(const unsigned char* iData, size_t iCount) : _data(iData), _count(iCount) {}

  size_t Position() const { return _position; }
  size_t Left() const { return _count - _position; }
  bool ReadInt(int32_t& oValue)
  {
    if (Left() < 4)
      return false;
    oValue = KORBrpGetInt(_data + _position);
    _position += 4;
    return true;
  }
  bool ReadByte(unsigned char& oValue)
  {
    if (Left() < 1)
      return false;
    oValue = _data[_position++];
    return true;
  }
  const unsigned char* Take(size_t iCount)
  {
    if (Left() < iCount)
      return nullptr;
    const unsigned char* start = _data + _position;
    _position += iCount;
    return start;
  }

private:
  const unsigned char* _data;
  size_t _count;
  size_t _position = 0;
};

inline _SEQUENCE_octet KORBrpMakeOctets(const std::vector<unsigned char>& iBytes)
{
  _SEQUENCE_octet octets;
  KORBrpOctetAssign(octets, iBytes.data(), iBytes.size());
  return octets;
}

inline std::vector<unsigned char> KORBrpOctetVector(const _SEQUENCE_octet& iOctets)
{
  const unsigned char* data = KORBrpOctetData(iOctets);
  return std::vector<unsigned char>(data, data + KORBrpOctetCount(iOctets));
}

#endif
