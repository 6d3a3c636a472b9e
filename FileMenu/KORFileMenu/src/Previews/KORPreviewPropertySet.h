#ifndef KORPreviewPropertySet_h
#define KORPreviewPropertySet_h

#include <vector>

// The names and coding of the stored picture, shared by the writer and the readers.
namespace KORPreviewPropertySet
{
inline constexpr const char* SetName = "KORPreview";
inline constexpr const char* SummarySetName = "KORSummaryInformation";
inline constexpr const char* FormatKey = "ThumbnailFormat";
inline constexpr const char* ThumbnailKey = "Thumbnail";
// The only format: JPEG data.
inline constexpr unsigned short JpegFormat = 0;

// An unsigned short as two octets, low first.
inline std::vector<unsigned char> EncodeFormat(unsigned short iFormat)
{
  return {static_cast<unsigned char>(iFormat & 0xff), static_cast<unsigned char>(iFormat >> 8)};
}
// False for anything but two octets.
inline bool DecodeFormat(const std::vector<unsigned char>& iBytes, unsigned short& oFormat)
{
  if (iBytes.size() != 2)
    return false;
  oFormat = static_cast<unsigned short>(iBytes[0] | (iBytes[1] << 8));
  return true;
}
} // namespace KORPreviewPropertySet

#endif
