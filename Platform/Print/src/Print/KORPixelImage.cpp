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
} // namespace

KORPixelImage::KORPixelImage(int iWidth, int iHeight, std::vector<uint8_t> iPixels)
  : _width(iWidth), _height(iHeight), _pixels(std::move(iPixels))
{
}

std::unique_ptr<KORPixelImage> KORPixelImage::Create(int iWidth, int iHeight, std::array<uint8_t, 3> iColour)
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
  std::unique_ptr<KORPixelImage> zoomed = Create(newWidth, newHeight);
  // Source pixels per new pixel along each side.
  const double stepX = static_cast<double>(_width) / newWidth;
  const double stepY = static_cast<double>(_height) / newHeight;
  uint8_t* out = zoomed->_pixels.data();
  for (int y = 0; y < newHeight; ++y)
  {
    const double y0 = y * stepY;
    const double y1 = y0 + stepY;
    for (int x = 0; x < newWidth; ++x, out += 3)
    {
      const double x0 = x * stepX;
      const double x1 = x0 + stepX;
      if (iMode == 1)
      {
        const int sx = std::min(_width - 1, static_cast<int>((x0 + x1) * 0.5));
        const int sy = std::min(_height - 1, static_cast<int>((y0 + y1) * 0.5));
        const uint8_t* in = _pixels.data() + (static_cast<size_t>(sy) * static_cast<size_t>(_width) + static_cast<size_t>(sx)) * 3;
        std::copy(in, in + 3, out);
        continue;
      }
      double sum[3] = {0.0, 0.0, 0.0};
      double area = 0.0;
      const int lastY = std::min(_height - 1, static_cast<int>(std::ceil(y1)) - 1);
      const int lastX = std::min(_width - 1, static_cast<int>(std::ceil(x1)) - 1);
      for (int sy = static_cast<int>(y0); sy <= lastY; ++sy)
      {
        const double wy = PixelImageOverlap(y0, y1, sy);
        for (int sx = static_cast<int>(x0); sx <= lastX; ++sx)
        {
          const double w = wy * PixelImageOverlap(x0, x1, sx);
          const uint8_t* in = _pixels.data() + (static_cast<size_t>(sy) * static_cast<size_t>(_width) + static_cast<size_t>(sx)) * 3;
          for (int c = 0; c < 3; ++c)
            sum[c] += w * in[c];
          area += w;
        }
      }
      for (int c = 0; c < 3; ++c)
        out[c] = static_cast<uint8_t>(std::clamp(std::lround(sum[c] / area), 0L, 255L));
    }
  }
  return zoomed;
}
