#include "KORPixelImage.h"

#include <algorithm>
#include <cmath>

namespace
{
bool PixelImageSideValid(int iSide)
{
  return iSide >= 1 && iSide <= KORPixelImage::MaxSide;
}

// The part of [iLow, iHigh) covered by pixel iIndex of a row of unit pixels.
double PixelImageOverlap(double iLow, double iHigh, int iIndex)
{
  return std::max(0.0, std::min(iHigh, iIndex + 1.0) - std::max(iLow, static_cast<double>(iIndex)));
}

// For each new pixel along a side: the first source pixel it reads and the weights of the count source
// pixels from there (zero past what it covers). Mode 1 reads the source pixel under the new pixel's
// middle, mode 2 the source pixels it covers, each by the part it covers.
struct PixelImageTaps
{
  int count = 1;
  std::vector<int> first;
  std::vector<float> weights;
};

PixelImageTaps PixelImageMakeTaps(int iOldSide, int iNewSide, int iMode)
{
  PixelImageTaps taps;
  const double step = static_cast<double>(iOldSide) / iNewSide;
  taps.count = iMode == 1 ? 1 : std::min(iOldSide, static_cast<int>(std::ceil(step)) + 1);
  taps.first.resize(static_cast<size_t>(iNewSide));
  taps.weights.assign(static_cast<size_t>(iNewSide) * static_cast<size_t>(taps.count), 0.0f);
  for (int i = 0; i < iNewSide; ++i)
  {
    const double low = i * step;
    const double high = low + step;
    float* weights = taps.weights.data() + static_cast<size_t>(i) * static_cast<size_t>(taps.count);
    if (iMode == 1)
    {
      taps.first[i] = std::min(iOldSide - 1, static_cast<int>(low + 0.5 * step));
      weights[0] = 1.0f;
      continue;
    }
    // The first tap is kept so that the taps stay inside the source.
    const int first = std::min(static_cast<int>(low), std::max(0, iOldSide - taps.count));
    taps.first[i] = first;
    for (int t = 0; t < taps.count; ++t)
      weights[t] = static_cast<float>(PixelImageOverlap(low, high, first + t) / step);
  }
  return taps;
}
} // namespace

KORPixelImage::KORPixelImage(int iWidth, int iHeight, std::vector<uint8_t> iPixels)
  : _width(iWidth), _height(iHeight), _pixels(std::move(iPixels))
{
}

std::unique_ptr<KORPixelImage> KORPixelImage::CreateFilled(int iWidth, int iHeight, std::array<uint8_t, 3> iColour)
{
  if (!PixelImageSideValid(iWidth) || !PixelImageSideValid(iHeight))
    return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 3);
  for (size_t i = 0; i < pixels.size(); i += 3)
    std::copy(iColour.begin(), iColour.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i));
  return std::unique_ptr<KORPixelImage>(new KORPixelImage(iWidth, iHeight, std::move(pixels)));
}

std::unique_ptr<KORPixelImage> KORPixelImage::Create(int iWidth, int iHeight, std::vector<uint8_t> iPixels)
{
  if (!PixelImageSideValid(iWidth) || !PixelImageSideValid(iHeight))
    return nullptr;
  if (iPixels.size() != static_cast<size_t>(iWidth) * static_cast<size_t>(iHeight) * 3)
    return nullptr;
  return std::unique_ptr<KORPixelImage>(new KORPixelImage(iWidth, iHeight, std::move(iPixels)));
}

std::array<uint8_t, 3> KORPixelImage::GetPixel(int iX, int iY) const
{
  if (iX < 0 || iY < 0 || iX >= _width || iY >= _height)
    return {0, 0, 0};
  const size_t at = (static_cast<size_t>(iY) * static_cast<size_t>(_width) + static_cast<size_t>(iX)) * 3;
  return {_pixels[at], _pixels[at + 1], _pixels[at + 2]};
}

std::unique_ptr<KORPixelImage> KORPixelImage::CreateZoomedImage(float iFactor, int iMode) const
{
  if (!std::isfinite(iFactor) || iFactor <= 0.0f || (iMode != 1 && iMode != 2))
    return nullptr;
  const double width = std::round(_width * static_cast<double>(iFactor));
  const double height = std::round(_height * static_cast<double>(iFactor));
  if (width < 1.0 || height < 1.0 || width > MaxSide || height > MaxSide)
    return nullptr;
  const int newWidth = static_cast<int>(width);
  const int newHeight = static_cast<int>(height);
  std::unique_ptr<KORPixelImage> zoomed = CreateFilled(newWidth, newHeight);
  const PixelImageTaps columns = PixelImageMakeTaps(_width, newWidth, iMode);
  const PixelImageTaps rows = PixelImageMakeTaps(_height, newHeight, iMode);
  // Across first (each source row to the new width), then down.
  std::vector<float> across(static_cast<size_t>(_height) * static_cast<size_t>(newWidth) * 3);
  for (int y = 0; y < _height; ++y)
  {
    const uint8_t* in = _pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(_width) * 3;
    float* out = across.data() + static_cast<size_t>(y) * static_cast<size_t>(newWidth) * 3;
    for (int x = 0; x < newWidth; ++x, out += 3)
    {
      float sum[3] = {0.0f, 0.0f, 0.0f};
      const float* weights = columns.weights.data() + static_cast<size_t>(x) * static_cast<size_t>(columns.count);
      const uint8_t* source = in + static_cast<size_t>(columns.first[x]) * 3;
      for (int t = 0; t < columns.count; ++t, source += 3)
        for (int c = 0; c < 3; ++c)
          sum[c] += weights[t] * source[c];
      std::copy(sum, sum + 3, out);
    }
  }
  const size_t acrossRow = static_cast<size_t>(newWidth) * 3;
  uint8_t* out = zoomed->_pixels.data();
  for (int y = 0; y < newHeight; ++y)
  {
    const float* weights = rows.weights.data() + static_cast<size_t>(y) * static_cast<size_t>(rows.count);
    const float* first = across.data() + static_cast<size_t>(rows.first[y]) * acrossRow;
    for (size_t i = 0; i < acrossRow; ++i, ++out)
    {
      float sum = 0.0f;
      for (int t = 0; t < rows.count; ++t)
        sum += weights[t] * first[static_cast<size_t>(t) * acrossRow + i];
      // The weights are positive and sum to 1: the sum lies within 0 to 255 but for rounding.
      *out = static_cast<uint8_t>(std::min(255.0f, sum + 0.5f));
    }
  }
  return zoomed;
}
