#include "KORBMPPixelImage.h"
#include "KORPixelImage.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
// A BMP of the given header fields over width x rows pixels, pixel (x, row stored) = (x, row, 9).
std::vector<uint8_t> KORTestBMP(int32_t iWidth, int32_t iHeight, uint16_t iBits = 24, uint32_t iCompression = 0)
{
  const int rows = iHeight < 0 ? -iHeight : iHeight;
  const size_t bytesPerPixel = iBits / 8;
  const size_t stride = (static_cast<size_t>(iWidth > 0 ? iWidth : 0) * iBits + 31) / 32 * 4;
  std::vector<uint8_t> bytes(54 + stride * static_cast<size_t>(rows), 0);
  auto put = [&bytes](size_t iAt, uint32_t iValue, int iCount) {
    for (int i = 0; i < iCount; ++i)
      bytes[iAt + static_cast<size_t>(i)] = static_cast<uint8_t>(iValue >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(iWidth), 4);
  put(22, static_cast<uint32_t>(iHeight), 4);
  put(26, 1, 2);
  put(28, iBits, 2);
  put(30, iCompression, 4);
  for (int row = 0; row < rows; ++row)
    for (int x = 0; x < iWidth; ++x)
    {
      uint8_t* pixel = bytes.data() + 54 + static_cast<size_t>(row) * stride + static_cast<size_t>(x) * bytesPerPixel;
      pixel[0] = 9;
      pixel[1] = static_cast<uint8_t>(row);
      pixel[2] = static_cast<uint8_t>(x);
    }
  return bytes;
}
} // namespace

TEST(KORBMPPixelImageTest, ReadsRowsInTheirStoredOrder)
{
  for (int bits : {24, 32})
    for (int32_t height : {3, -3})
    {
      SCOPED_TRACE(testing::Message() << bits << " bits, height " << height);
      const std::vector<uint8_t> bytes = KORTestBMP(5, height, static_cast<uint16_t>(bits));
      const std::unique_ptr<KORPixelImage> image = ReadMemBMPPixelImage(bytes.data(), bytes.size(), 0);
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->GetWidth(), 5);
      EXPECT_EQ(image->GetHeight(), 3);
      for (int y = 0; y < 3; ++y)
      {
        const uint8_t stored = static_cast<uint8_t>(height > 0 ? 2 - y : y);
        EXPECT_EQ(image->GetPixel(4, y), (std::array<uint8_t, 3>{4, stored, 9}));
      }
    }
}

TEST(KORBMPPixelImageTest, RefusesWhatItCannotReadWholly)
{
  std::vector<uint8_t> cut = KORTestBMP(5, 3);
  cut.resize(cut.size() - 1);
  std::vector<uint8_t> farOffset = KORTestBMP(5, 3);
  farOffset[10] = 0xff;
  farOffset[11] = 0xff;
  std::vector<uint8_t> notBM = KORTestBMP(5, 3);
  notBM[0] = 'X';
  const std::vector<std::vector<uint8_t>> refused = {
    cut,       farOffset,        notBM,           KORTestBMP(5, 3, 8), KORTestBMP(5, 3, 24, 1), KORTestBMP(0, 3),
    KORTestBMP(5, 0), KORTestBMP(-5, 3), KORTestBMP(KORPixelImage::MaxSide + 1, 1), {'B', 'M'},
  };
  for (size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(ReadMemBMPPixelImage(refused[i].data(), refused[i].size(), 0), nullptr) << i;
  std::vector<uint8_t> lowest = KORTestBMP(1, 1);
  lowest[22] = 0;
  lowest[23] = 0;
  lowest[24] = 0;
  lowest[25] = 0x80;
  EXPECT_EQ(ReadMemBMPPixelImage(lowest.data(), lowest.size(), 0), nullptr) << "height INT32_MIN";
  EXPECT_EQ(ReadMemBMPPixelImage(nullptr, 54, 0), nullptr);
  EXPECT_EQ(KORPixelImage::CreateFromFile("/nonexistent/OLEObject.bmp", 1), nullptr);
}

TEST(KORBMPPixelImageTest, FileReadsARegularFileAndRefusesTheRest)
{
  const std::string path = KORUniqueTempFile("FileReads.bmp");
  const std::vector<uint8_t> bytes = KORTestBMP(5, 3);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  const std::unique_ptr<KORPixelImage> image = KORPixelImage::CreateFromFile(path.c_str(), 1);
  std::remove(path.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetPixel(4, 0), (std::array<uint8_t, 3>{4, 2, 9}));

  // A folder, and a file the system lists but will not let be read, give no image rather than an exception.
  const std::string folder = std::filesystem::temp_directory_path().string();
  for (const char* refused : {folder.c_str(), "/proc/self/mem", ""})
    EXPECT_EQ(KORPixelImage::CreateFromFile(refused, 1), nullptr) << refused;
  EXPECT_EQ(KORPixelImage::CreateFromFile(nullptr, 1), nullptr);
}
