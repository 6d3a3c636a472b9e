#include "KORFilePreviewExt.h"

#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORIDocumentPreview.h"
#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"
#include "KORPreviewPropertySet.h"
#include "TIE_KORIDocumentPreview.h"

#include <cstdio>
#include <filesystem>
#include <vector>

KORImplementClass(KORFilePreviewExt, Implementation, KORBaseUnknown, FileMenu)
KORImplementTIE(KORIDocumentPreview, KORFilePreviewExt)

std::unique_ptr<KORPixelImage> KORFilePreviewExt::ReadStoredPreview(const KORDocument& iDocument)
{
  const KORDocument::PropertySet* set = iDocument.FindPropertySet(KORPreviewPropertySet::SetName);
  if (!set)
    return nullptr;
  const auto format = set->find(KORPreviewPropertySet::FormatKey);
  const auto thumbnail = set->find(KORPreviewPropertySet::ThumbnailKey);
  if (format == set->end() || thumbnail == set->end())
    return nullptr;
  unsigned short formatValue = 0;
  if (!KORPreviewPropertySet::DecodeFormat(format->second, formatValue) ||
      formatValue != KORPreviewPropertySet::JpegFormat)
    return nullptr;
  // An empty thumbnail means no picture: not one byte of it is looked at.
  const std::vector<unsigned char>& bytes = thumbnail->second;
  if (bytes.empty() || bytes.front() == 0)
    return nullptr;
  return ReadMemoryJPEGPixelImage(bytes.data(), bytes.size());
}

namespace
{
// The bytes of a regular file; false for anything else (missing, a folder, unreadable).
bool KORReadPreviewFile(const std::string& iPath, std::vector<unsigned char>& oBytes)
{
  std::error_code error;
  if (iPath.empty() || !std::filesystem::is_regular_file(iPath, error))
    return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(iPath.c_str(), "rb"), &std::fclose);
  if (!file)
    return false;
  unsigned char buffer[65536];
  size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
    oBytes.insert(oBytes.end(), buffer, buffer + read);
  return std::ferror(file.get()) == 0;
}
} // namespace

KORPixelImage* KORFilePreviewExt::GetDocumentPreview(float, float)
{
  std::vector<unsigned char> bytes;
  if (!KORReadPreviewFile(_path, bytes))
    return nullptr;
  // The document is read apart from the session, only to reach its property sets.
  auto* document = new KORFeatureDocument;
  std::unique_ptr<KORPixelImage> image;
  if (document->LoadFromBytes(bytes.data(), bytes.size()) == 0)
    image = ReadStoredPreview(*document);
  document->Release();
  return image.release();
}
