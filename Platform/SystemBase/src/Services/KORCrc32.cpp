#include "KORCrc32.h"

#include <array>

namespace
{
constexpr std::array<uint32_t, 256> KORCrc32Table()
{
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i)
  {
    uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit)
      value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
    table[i] = value;
  }
  return table;
}

constexpr std::array<uint32_t, 256> KORCrc32Values = KORCrc32Table();
} // namespace

uint32_t KORCrc32(const unsigned char* iData, std::size_t iSize, uint32_t iPrevious)
{
  uint32_t crc = ~iPrevious;
  for (std::size_t i = 0; iData && i < iSize; ++i)
    crc = KORCrc32Values[(crc ^ iData[i]) & 0xffu] ^ (crc >> 8);
  return ~crc;
}
