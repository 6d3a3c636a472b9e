#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// A smooth picture with a few sharp edges, as previews are: two gradients and a disc.
std::unique_ptr<KORPixelImage> KORPixelSmoothPicture(int iWidth, int iHeight)
{
  std::vector<uint8_t> pixels;
  for (int y = 0; y < iHeight; ++y)
    for (int x = 0; x < iWidth; ++x)
    {
      const bool disc = std::hypot(x - 0.6 * iWidth, y - 0.4 * iHeight) < 0.25 * iHeight;
      pixels.push_back(static_cast<uint8_t>(disc ? 220 : 255 * x / iWidth));
      pixels.push_back(static_cast<uint8_t>(disc ? 60 : 255 * y / iHeight));
      pixels.push_back(static_cast<uint8_t>(disc ? 40 : 128));
    }
  return KORPixelImage::Create(iWidth, iHeight, std::move(pixels));
}

double KORPixelPSNR(const KORPixelImage& iA, const KORPixelImage& iB)
{
  double squares = 0.0;
  for (size_t i = 0; i < iA.GetPixels().size(); ++i)
  {
    const double difference = double(iA.GetPixels()[i]) - double(iB.GetPixels()[i]);
    squares += difference * difference;
  }
  const double mean = squares / static_cast<double>(iA.GetPixels().size());
  return 10.0 * std::log10(255.0 * 255.0 / mean);
}
} // namespace

TEST(KORPixelImageTest, ZoomedSizesRoundToNearest)
{
  const auto source = KORPixelImage::CreateFilled(300, 253);
  ASSERT_NE(source, nullptr);
  struct
  {
    int width, height;
    float factor;
    int mode;
    int zoomedWidth, zoomedHeight; // 0: no image
  } const cases[] = {
    {300, 253, 130.0f * 0.0033333334f, 2, 130, 110}, // a preview of 130 x 110 from its 300-wide raster
    {300, 253, 1.0f, 2, 300, 253},
    {3, 3, 0.5f, 2, 2, 2}, // 1.5 rounds up
    {5, 7, 2.0f, 1, 10, 14},
    {2, 2, 0.2f, 2, 0, 0}, // 0.4 rounds to no pixel
    {4, 4, 0.0f, 2, 0, 0},
    {4, 4, -1.0f, 2, 0, 0},
    {4, 4, std::nanf(""), 2, 0, 0},
    {4, 4, 1.0f, 3, 0, 0},
    {KORPixelImage::MaxSide, 1, 2.0f, 1, 0, 0},
  };
  for (const auto& test : cases)
  {
    const auto image = KORPixelImage::CreateFilled(test.width, test.height);
    ASSERT_NE(image, nullptr);
    const auto zoomed = image->CreateZoomedImage(test.factor, test.mode);
    if (test.zoomedWidth == 0)
    {
      EXPECT_EQ(zoomed, nullptr) << test.width << " x " << test.height << " by " << test.factor;
      continue;
    }
    ASSERT_NE(zoomed, nullptr) << test.width << " x " << test.height << " by " << test.factor;
    EXPECT_EQ(zoomed->GetWidth(), test.zoomedWidth);
    EXPECT_EQ(zoomed->GetHeight(), test.zoomedHeight);
  }
  EXPECT_EQ(KORPixelImage::CreateFilled(0, 5), nullptr);
  EXPECT_EQ(KORPixelImage::CreateFilled(5, -1), nullptr);
  EXPECT_EQ(KORPixelImage::Create(2, 2, std::vector<uint8_t>(11)), nullptr);
}

TEST(KORPixelImageTest, SmoothedZoomAveragesTheAreaCovered)
{
  // Halving: each new pixel is the mean of a 2 x 2 block; a checkerboard becomes even grey.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      for (int c = 0; c < 3; ++c)
        pixels.push_back(static_cast<uint8_t>(((x + y) % 2) * 200 + c * 10 + x * y % 7));
  const auto image = KORPixelImage::Create(8, 6, pixels);
  const auto half = image->CreateZoomedImage(0.5f, 2);
  ASSERT_NE(half, nullptr);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 3; ++c)
      {
        double sum = 0.0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += image->GetPixel(2 * x + dx, 2 * y + dy)[c];
        EXPECT_EQ(half->GetPixel(x, y)[c], std::lround(sum / 4.0)) << x << ", " << y << ", " << c;
      }
  // A third of a pixel's colour spread over a zoom of 2/3: the new first pixel covers 1.5 old ones.
  const auto stripe = KORPixelImage::Create(3, 1, std::vector<uint8_t>{0, 0, 0, 90, 90, 90, 30, 30, 30});
  const auto narrowed = stripe->CreateZoomedImage(2.0f / 3.0f, 2);
  ASSERT_NE(narrowed, nullptr);
  EXPECT_EQ(narrowed->GetPixel(0, 0)[0], 30); // (0 x 1 + 90 x 0.5) / 1.5
  EXPECT_EQ(narrowed->GetPixel(1, 0)[0], 50); // (90 x 0.5 + 30 x 1) / 1.5
}

TEST(KORPixelImageTest, SmoothedZoomKeepsTheMeanColour)
{
  // Averaging areas gives each source pixel the same total weight: the mean of each channel stays (up to
  // the rounding of each new pixel), and an even image stays even, whatever the factor.
  const auto picture = KORPixelSmoothPicture(300, 253);
  const auto even = KORPixelImage::CreateFilled(300, 253, {37, 150, 222});
  auto mean = [](const KORPixelImage& iImage, int iChannel) {
    double sum = 0.0;
    for (size_t i = iChannel; i < iImage.GetPixels().size(); i += 3)
      sum += iImage.GetPixels()[i];
    return sum / (iImage.GetWidth() * iImage.GetHeight());
  };
  for (const float factor : {130.0f * 0.0033333334f, 0.37f, 0.5f, 0.9f, 1.7f})
  {
    const auto zoomed = picture->CreateZoomedImage(factor, 2);
    const auto evenZoomed = even->CreateZoomedImage(factor, 2);
    ASSERT_NE(zoomed, nullptr);
    ASSERT_NE(evenZoomed, nullptr);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(mean(*zoomed, c), mean(*picture, c), 0.5) << "factor " << factor << ", channel " << c;
    for (size_t i = 0; i < evenZoomed->GetPixels().size(); i += 3)
      ASSERT_EQ(evenZoomed->GetPixel(static_cast<int>(i / 3) % evenZoomed->GetWidth(),
                                     static_cast<int>(i / 3) / evenZoomed->GetWidth()),
                (std::array<uint8_t, 3>{37, 150, 222}))
        << "factor " << factor;
  }
}

TEST(KORPixelImageTest, JPEGRoundTripKeepsThePicture)
{
  double previous = 0.0;
  for (const int quality : {75, 95})
  {
    const auto picture = KORPixelSmoothPicture(130, 110);
    std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_EQ(WriteToMemoryJPEGPixelImage(*picture, quality, bytes), 0);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF); // a JPEG stream's start mark
    EXPECT_EQ(bytes[1], 0xD8);
    const auto read = ReadMemoryJPEGPixelImage(bytes.data(), bytes.size());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetWidth(), 130);
    ASSERT_EQ(read->GetHeight(), 110);
    const double psnr = KORPixelPSNR(*picture, *read);
    EXPECT_GT(psnr, std::max(30.0, previous)) << "quality " << quality;
    previous = psnr;
  }
}

TEST(KORPixelImageTest, BadJPEGBytesGiveNoImage)
{
  const auto picture = KORPixelSmoothPicture(64, 48);
  std::vector<uint8_t> good;
  ASSERT_EQ(WriteToMemoryJPEGPixelImage(*picture, 75, good), 0);
  struct
  {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
    {"one zero byte", {0}},
    {"not a JPEG", {'K', 'O', 'R', 0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"start mark only", {0xFF, 0xD8}},
    {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
    {"data cut in half", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)},
    {"end mark missing", std::vector<uint8_t>(good.begin(), good.end() - 2)},
  };
  for (const auto& test : cases)
    EXPECT_EQ(ReadMemoryJPEGPixelImage(test.bytes.data(), test.bytes.size()), nullptr) << test.name;
  // No bytes: nothing is read at all, not even through the pointer.
  EXPECT_EQ(ReadMemoryJPEGPixelImage(nullptr, 100), nullptr);
  EXPECT_EQ(ReadMemoryJPEGPixelImage(good.data(), 0), nullptr);
  // Frame headers claiming a height above the largest side, or sides within it but too many pixels.
  for (const std::array<uint8_t, 4> sides : {std::array<uint8_t, 4>{0xFF, 0xFF, 0x00, 0x40},
                                             std::array<uint8_t, 4>{0x40, 0x00, 0x40, 0x00}})
  {
    std::vector<uint8_t> huge = good;
    for (size_t i = 0; i + 8 < huge.size(); ++i)
      if (huge[i] == 0xFF && huge[i + 1] == 0xC0) // start of frame: length, precision, height, width
      {
        std::copy(sides.begin(), sides.end(), huge.begin() + static_cast<std::ptrdiff_t>(i + 5));
        break;
      }
    EXPECT_EQ(ReadMemoryJPEGPixelImage(huge.data(), huge.size()), nullptr);
  }
  EXPECT_NE(ReadMemoryJPEGPixelImage(good.data(), good.size()), nullptr);
}

TEST(KORPixelImageTest, JPEGEncoderRefusesQualityOutOfRange)
{
  const auto picture = KORPixelSmoothPicture(8, 8);
  for (const int quality : {0, -3, 101})
  {
    std::vector<uint8_t> bytes{9, 9};
    EXPECT_NE(WriteToMemoryJPEGPixelImage(*picture, quality, bytes), 0) << quality;
    EXPECT_TRUE(bytes.empty());
  }
}
