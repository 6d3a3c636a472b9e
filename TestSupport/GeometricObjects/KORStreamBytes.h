#ifndef KORStreamBytes_h
#define KORStreamBytes_h

#include "KORMathStream.h"
#include "KORTOVStream.h"

#include <bit>
#include <cstdint>
#include <vector>

// Stream bytes in the tests: what a stream wrote, a stream that reads given bytes, and little-endian
// fields appended by hand, independently of the stream.

typedef std::vector<unsigned char> KORTOVBytes;

inline KORTOVBytes KORTOVBytesOf(const KORMathStream& iStream)
{
  const auto* begin = static_cast<const unsigned char*>(iStream.GetBuffer());
  return KORTOVBytes(begin, begin + iStream.GetLength());
}

inline KORTOVStream KORTOVReaderOf(const KORTOVBytes& iBytes, int iConversion = 0)
{
  return KORTOVStream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), iConversion);
}

// iWidth bytes of an integer, then a "long", a "short" and a "double" of the stream format.
inline void KORTOVPutField(KORTOVBytes& ioBytes, uint64_t iValue, int iWidth)
{
  for (int i = 0; i < iWidth; ++i)
    ioBytes.push_back(static_cast<unsigned char>(iValue >> (8 * i)));
}
inline void KORTOVPutLong(KORTOVBytes& ioBytes, int32_t iValue) { KORTOVPutField(ioBytes, static_cast<uint32_t>(iValue), 4); }
inline void KORTOVPutShort(KORTOVBytes& ioBytes, int16_t iValue) { KORTOVPutField(ioBytes, static_cast<uint16_t>(iValue), 2); }
inline void KORTOVPutDouble(KORTOVBytes& ioBytes, double iValue) { KORTOVPutField(ioBytes, std::bit_cast<uint64_t>(iValue), 8); }

#endif
