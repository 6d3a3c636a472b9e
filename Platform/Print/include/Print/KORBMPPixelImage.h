#ifndef KORBMPPixelImage_h
#define KORBMPPixelImage_h

#include <cstddef>
#include <cstdint>
#include <memory>

class KORPixelImage;

// The image of BMP bytes in memory (file header, then an information header of 40 bytes or more):
// uncompressed, 24 or 32 bits a pixel, rows bottom up or top down. Null, before anything is read, for
// other kinds, sides out of 1 to KORPixelImage::MaxSide, or pixel rows reaching past the bytes. The mode
// is kept for callers that pass one.
std::unique_ptr<KORPixelImage> ReadMemBMPPixelImage(const uint8_t* iBytes, size_t iSize, int iMode);

#endif
