#ifndef KORJPEGPixelImage_h
#define KORJPEGPixelImage_h

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class KORPixelImage;

// JPEG data in memory to and from RGB images.

// The image the bytes hold; null, before reading anything, for no bytes, and null for bytes that are no
// complete baseline or progressive JPEG image (a damaged or cut stream, a warning of the decoder), whose
// sides exceed KORPixelImage::MaxSide or that holds more than 2^24 pixels (checked before decoding).
std::unique_ptr<KORPixelImage> ReadMemoryJPEGPixelImage(const uint8_t* iBytes, size_t iSize);

// Encodes the image at the quality given (1 to 100) into oBytes (replaced). 0 on success; otherwise
// non-zero with oBytes empty (a quality out of range or a failure of the encoder).
int WriteToMemoryJPEGPixelImage(const KORPixelImage& iImage, int iQuality, std::vector<uint8_t>& oBytes);

#endif
