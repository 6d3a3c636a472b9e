#include "KORFilePreviewExt.h"

#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORIDocumentPreview.h"
#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"
#include "KORPreviewPropertySet.h"
#include "KORStorageManager.h"
#include "TIE_KORIDocumentPreview.h"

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

KORPixelImage* KORFilePreviewExt::GetDocumentPreview(float, float)
{
  KORFeatureDocument* document = KORStorageManager::ReadDocumentApart(_path.c_str());
  if (!document)
    return nullptr;
  std::unique_ptr<KORPixelImage> image = ReadStoredPreview(*document);
  document->Release();
  return image.release();
}
