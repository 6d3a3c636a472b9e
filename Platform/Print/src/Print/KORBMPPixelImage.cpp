#include "KORBMPPixelImage.h"

#include "KORPixelImage.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <limits>
#include <vector>

namespace
{
uint32_t KORReadLE(const uint8_t* iBytes, int iCount)
{
  uint32_t value = 0;
  for (int i = iCount - 1; i >= 0; --i)
    value = (value << 8) | iBytes[i];
  return value;
}

constexpr size_t KORBMPFileHeader = 14;
constexpr size_t KORBMPInfoHeader = 40;
} // namespace

std::unique_ptr<KORPixelImage> ReadMemBMPPixelImage(const uint8_t* iBytes, size_t iSize, int)
{
  if (!iBytes || iSize < KORBMPFileHeader + KORBMPInfoHeader || iBytes[0] != 'B' || iBytes[1] != 'M')
    return nullptr;
  const uint32_t offset = KORReadLE(iBytes + 10, 4);
  const uint8_t* info = iBytes + KORBMPFileHeader;
  const uint32_t infoSize = KORReadLE(info, 4);
  const auto width = static_cast<int32_t>(KORReadLE(info + 4, 4));
  const auto height = static_cast<int32_t>(KORReadLE(info + 8, 4));
  const uint32_t planes = KORReadLE(info + 12, 2);
  const uint32_t bits = KORReadLE(info + 14, 2);
  const uint32_t compression = KORReadLE(info + 16, 4);
  if (infoSize < KORBMPInfoHeader || planes != 1 || (bits != 24 && bits != 32) || compression != 0)
    return nullptr;
  if (width < 1 || width > KORPixelImage::MaxSide || height == 0 || height < -KORPixelImage::MaxSide ||
      height > KORPixelImage::MaxSide)
    return nullptr;
  const int rows = height < 0 ? -height : height;
  const size_t bytesPerPixel = bits / 8;
  const size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
  if (offset < KORBMPFileHeader + infoSize || offset > iSize || (iSize - offset) / stride < static_cast<size_t>(rows))
    return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(rows) * 3);
  for (int row = 0; row < rows; ++row)
  {
    // Rows are stored bottom up unless the height is negative.
    const int stored = height < 0 ? row : rows - 1 - row;
    const uint8_t* source = iBytes + offset + static_cast<size_t>(stored) * stride;
    uint8_t* target = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 3;
    for (int x = 0; x < width; ++x, source += bytesPerPixel, target += 3)
    {
      target[0] = source[2];
      target[1] = source[1];
      target[2] = source[0];
    }
  }
  return KORPixelImage::Create(width, rows, std::move(pixels));
}

std::unique_ptr<KORPixelImage> KORPixelImage::CreateFromFile(const char* iPath, int iMode)
{
  if (!iPath || !*iPath)
    return nullptr;
  // Folders and special files are refused before opening: a stream over them throws, blocks or never ends.
  std::error_code error;
  if (!std::filesystem::is_regular_file(iPath, error) || error)
    return nullptr;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(iPath, "rb"), &std::fclose);
  if (!file)
    return nullptr;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
    bytes.insert(bytes.end(), chunk, chunk + count);
  if (std::ferror(file.get()))
    return nullptr;
  return ReadMemBMPPixelImage(bytes.data(), bytes.size(), iMode);
}
