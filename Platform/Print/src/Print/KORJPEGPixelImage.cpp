#include "KORJPEGPixelImage.h"

#include "KORPixelImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace
{
// The most pixels a stream may ask for: a few header bytes must not make the reader fill hundreds of
// megabytes.
constexpr size_t MaxJPEGPixels = size_t{1} << 24;

// The decoder's and encoder's errors come back here by a long jump; warnings are counted so that a
// damaged stream, which the library would otherwise fill with grey, is refused.
struct JPEGErrorManager
{
  jpeg_error_mgr base;
  jmp_buf jump;
  int warnings;
};

[[noreturn]] void JPEGErrorExit(j_common_ptr iInfo)
{
  std::longjmp(reinterpret_cast<JPEGErrorManager*>(iInfo->err)->jump, 1);
}

void JPEGEmitMessage(j_common_ptr iInfo, int iLevel)
{
  if (iLevel < 0)
    ++reinterpret_cast<JPEGErrorManager*>(iInfo->err)->warnings;
}

void JPEGOutputMessage(j_common_ptr) {}

void JPEGSetErrorManager(JPEGErrorManager& ioManager)
{
  jpeg_std_error(&ioManager.base);
  ioManager.base.error_exit = JPEGErrorExit;
  ioManager.base.emit_message = JPEGEmitMessage;
  ioManager.base.output_message = JPEGOutputMessage;
  ioManager.warnings = 0;
}

// Decodes into oPixels (sized here); false on any error or warning. Only trivially destructible
// objects live in this frame, which the long jump leaves.
bool JPEGDecode(const uint8_t* iBytes, unsigned long iSize, std::vector<uint8_t>& oPixels, int& oWidth, int& oHeight)
{
  jpeg_decompress_struct info;
  JPEGErrorManager errors;
  info.err = &errors.base;
  JPEGSetErrorManager(errors);
  if (setjmp(errors.jump))
  {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, iBytes, iSize);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || errors.warnings != 0)
  {
    jpeg_destroy_decompress(&info);
    return false;
  }
  if (info.image_width < 1 || info.image_height < 1 || info.image_width > KORPixelImage::MaxSide ||
      info.image_height > KORPixelImage::MaxSide ||
      static_cast<size_t>(info.image_width) * info.image_height > MaxJPEGPixels)
  {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3)
  {
    jpeg_destroy_decompress(&info);
    return false;
  }
  oWidth = static_cast<int>(info.output_width);
  oHeight = static_cast<int>(info.output_height);
  const size_t stride = static_cast<size_t>(oWidth) * 3;
  oPixels.resize(stride * static_cast<size_t>(oHeight));
  while (info.output_scanline < info.output_height)
  {
    JSAMPROW row = oPixels.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  const bool clean = errors.warnings == 0;
  jpeg_destroy_decompress(&info);
  return clean;
}

// Encodes into a buffer of the library's, which the caller frees; false on an error.
bool JPEGEncode(const KORPixelImage& iImage, int iQuality, unsigned char*& oBuffer, unsigned long& oSize)
{
  jpeg_compress_struct info;
  JPEGErrorManager errors;
  info.err = &errors.base;
  JPEGSetErrorManager(errors);
  if (setjmp(errors.jump))
  {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &oBuffer, &oSize);
  info.image_width = static_cast<JDIMENSION>(iImage.GetWidth());
  info.image_height = static_cast<JDIMENSION>(iImage.GetHeight());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, iQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(iImage.GetWidth()) * 3;
  // The encoder reads its rows only; its interface takes them without const.
  uint8_t* pixels = const_cast<uint8_t*>(iImage.GetPixels().data());
  while (info.next_scanline < info.image_height)
  {
    JSAMPROW row = pixels + stride * info.next_scanline;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}
} // namespace

std::unique_ptr<KORPixelImage> ReadMemoryJPEGPixelImage(const uint8_t* iBytes, size_t iSize)
{
  if (!iBytes || iSize == 0 || iSize > static_cast<size_t>(static_cast<unsigned long>(-1)))
    return nullptr;
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;
  if (!JPEGDecode(iBytes, static_cast<unsigned long>(iSize), pixels, width, height))
    return nullptr;
  return KORPixelImage::Create(width, height, std::move(pixels));
}

int WriteToMemoryJPEGPixelImage(const KORPixelImage& iImage, int iQuality, std::vector<uint8_t>& oBytes)
{
  oBytes.clear();
  if (iQuality < 1 || iQuality > 100)
    return 1;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool encoded = JPEGEncode(iImage, iQuality, buffer, size);
  if (encoded && buffer && size != 0)
    oBytes.assign(buffer, buffer + size);
  std::free(buffer);
  return encoded && !oBytes.empty() ? 0 : 2;
}
