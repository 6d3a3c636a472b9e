#include "KORBrpOctetEncoders.h"

#include "KORBrpOctetIO.h"

#include <cstring>

_SEQUENCE_octet KORBrpWrite(const KORString& iText)
{
  std::vector<unsigned char> bytes;
  const int count = iText.GetLengthInChar();
  if (count > 0)
  {
    KORBrpPutInt(bytes, count);
    const char* text = iText.CastToCharPtr();
    bytes.insert(bytes.end(), text, text + count);
  }
  return KORBrpMakeOctets(bytes);
}

int KORBrpRead(const _SEQUENCE_octet& iOctets, KORString& oText)
{
  oText = KORString();
  const size_t count = KORBrpOctetCount(iOctets);
  if (count == 0)
    return 0;
  if (count < 4)
    return 1;
  const unsigned char* data = KORBrpOctetData(iOctets);
  if (static_cast<int64_t>(KORBrpGetInt(data)) != static_cast<int64_t>(count - 4))
    return 1;
  for (size_t i = 4; i < count; ++i)
  {
    if (static_cast<signed char>(data[i]) < 0x20)
      return 1;
  }
  oText = KORString(std::string(reinterpret_cast<const char*>(data + 4), count - 4));
  return 0;
}

_SEQUENCE_octet KORBrpWrite(long iValue)
{
  std::vector<unsigned char> bytes;
  KORBrpPutInt(bytes, static_cast<int32_t>(iValue));
  return KORBrpMakeOctets(bytes);
}

int KORBrpRead(const _SEQUENCE_octet& iOctets, long& oValue)
{
  oValue = 0;
  if (KORBrpOctetCount(iOctets) != 4)
    return 1;
  oValue = KORBrpGetInt(KORBrpOctetData(iOctets));
  return 0;
}

_SEQUENCE_octet KORBrpWrite(const KORRawCollint& iList)
{
  std::vector<unsigned char> bytes;
  KORBrpPutInt(bytes, iList.Size());
  for (int value : iList)
    KORBrpPutInt(bytes, value);
  return KORBrpMakeOctets(bytes);
}

int KORBrpRead(const _SEQUENCE_octet& iOctets, KORRawCollint& oList)
{
  oList.RemoveAll();
  const size_t count = KORBrpOctetCount(iOctets);
  if (count <= 3)
    return 1;
  const unsigned char* data = KORBrpOctetData(iOctets);
  const int64_t declared = KORBrpGetInt(data);
  if (declared * 4 != static_cast<int64_t>(count - 4))
    return 1;
  for (int64_t i = 0; i < declared; ++i)
    oList.Append(KORBrpGetInt(data + 4 + 4 * i));
  return 0;
}

// The host's byte-order conversion: the identity on the little-endian machines this system runs on,
// applied alike when writing and reading.
static int KORBrpWindowsFormat(int iValue) { return iValue; }

int KORBrpGetIntFromSpecId(const _SEQUENCE_octet& iSpecId, int& oValue)
{
  const size_t count = KORBrpOctetCount(iSpecId);
  const unsigned char* data = KORBrpOctetData(iSpecId);
  const unsigned char* start = nullptr;
  if (count == 5 && data[0] == 9)
    start = data + 1;
  else if (count == 4)
    start = data;
  if (!start)
    return 1;
  int value = 0;
  std::memcpy(&value, start, 4);
  oValue = KORBrpWindowsFormat(value);
  return 0;
}

_SEQUENCE_octet* KORBrpGetSpecIdFromInt(int iValue)
{
  const int value = KORBrpWindowsFormat(iValue);
  unsigned char bytes[5] = {9, 0, 0, 0, 0};
  std::memcpy(bytes + 1, &value, 4);
  auto* octets = new _SEQUENCE_octet();
  KORBrpOctetAssign(*octets, bytes, 5);
  return octets;
}
