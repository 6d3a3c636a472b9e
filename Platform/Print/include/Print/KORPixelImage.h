#ifndef KORPixelImage_h
#define KORPixelImage_h

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// An RGB image: three bytes per pixel, rows from the top, pixels from the left.
class KORPixelImage
{
public:
  // The largest width or height an image may have; larger ones are refused.
  static constexpr int MaxSide = 16384;

  // An image of the given size, every pixel the given colour; null for a width or height out of 1 to
  // MaxSide.
  static std::unique_ptr<KORPixelImage> CreateFilled(int iWidth, int iHeight,
                                                     std::array<uint8_t, 3> iColour = {255, 255, 255});
  // An image over the given pixels (3 x width x height bytes); null when the sizes do not agree.
  static std::unique_ptr<KORPixelImage> Create(int iWidth, int iHeight, std::vector<uint8_t> iPixels);

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  void GetSize(int& oWidth, int& oHeight) const
  {
    oWidth = _width;
    oHeight = _height;
  }
  const std::vector<uint8_t>& GetPixels() const { return _pixels; }
  std::vector<uint8_t>& GetPixels() { return _pixels; }
  // The colour of a pixel; (0, 0, 0) outside the image.
  std::array<uint8_t, 3> GetPixel(int iX, int iY) const;

  // A copy resampled by iFactor: its sides are the old ones times the factor, rounded to nearest. Mode 1
  // takes the nearest source pixel, mode 2 averages the source area each new pixel covers. Null for a
  // factor not finite or not positive, a side that rounds to 0 or above MaxSide, or another mode.
  std::unique_ptr<KORPixelImage> CreateZoomedImage(float iFactor, int iMode) const;

  // The image of a BMP file (see ReadMemBMPPixelImage); null when the path is no regular file, cannot be read
  // or holds none.
  // The mode is kept for callers that pass one.
  static std::unique_ptr<KORPixelImage> CreateFromFile(const char* iPath, int iMode);

  // The view units one pixel covers across and down (1 until set).
  void SetHorizontalPixelRatio(float iRatio) { _horizontalRatio = iRatio; }
  void SetVerticalPixelRatio(float iRatio) { _verticalRatio = iRatio; }
  float GetHorizontalPixelRatio() const { return _horizontalRatio; }
  float GetVerticalPixelRatio() const { return _verticalRatio; }

private:
  KORPixelImage(int iWidth, int iHeight, std::vector<uint8_t> iPixels);

  int _width;
  int _height;
  std::vector<uint8_t> _pixels;
  float _horizontalRatio = 1.0f;
  float _verticalRatio = 1.0f;
};

#endif
