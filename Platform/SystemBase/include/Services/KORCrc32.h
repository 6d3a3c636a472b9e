#ifndef KORCrc32_h
#define KORCrc32_h

#include <cstddef>
#include <cstdint>

// The CRC-32 of the bytes (reflected polynomial 0xEDB88320, all ones in and out: the check of zip and
// PNG files). iPrevious continues the sum of bytes that came before.
uint32_t KORCrc32(const unsigned char* iData, std::size_t iSize, uint32_t iPrevious = 0);

#endif
