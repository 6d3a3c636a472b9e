#include "KORClassMacros.h"
#include "KORSysTypes.h"

#include <cstring>

bool operator==(const _GUID& iLeft, const _GUID& iRight)
{
  return std::memcmp(&iLeft, &iRight, sizeof(_GUID)) == 0;
}

bool operator<(const _GUID& iLeft, const _GUID& iRight)
{
  return std::memcmp(&iLeft, &iRight, sizeof(_GUID)) < 0;
}

IID KORMakeClassId(const char* iName)
{
  // Two independent 64-bit FNV-1a hashes of the name fill the 128 bits.
  uint64_t first = 0xcbf29ce484222325ull;
  uint64_t second = 0x84222325cbf29ce4ull;
  for (const char* c = iName; c && *c; ++c)
  {
    first = (first ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull;
    second = (second ^ static_cast<unsigned char>(*c)) * 0x100000001b3ull;
    second ^= second >> 29;
  }
  IID id;
  id.Data1 = static_cast<uint32_t>(first >> 32);
  id.Data2 = static_cast<uint16_t>(first >> 16);
  id.Data3 = static_cast<uint16_t>(first);
  for (int i = 0; i < 8; ++i)
    id.Data4[i] = static_cast<uint8_t>(second >> (8 * i));
  return id;
}
