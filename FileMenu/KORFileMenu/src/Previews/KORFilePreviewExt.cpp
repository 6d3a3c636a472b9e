#include "KORFilePreviewExt.h"

#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORFileDescriptor.h"
#include "KORIDocumentPreview.h"
#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"
#include "KORPreviewPropertySet.h"
#include "KORStorageManager.h"
#include "TIE_KORIDocumentPreview.h"

#include <vector>

KORImplementClass(KORFilePreviewExt, CodeExtension, KORExtensionAdapter, FileMenu)
KORImplementTIE(KORIDocumentPreview, KORFilePreviewExt)

namespace
{
const bool filePreviewRegistered = (KORFilePreviewExt::Register(), true);

KORExtensionAdapter* KORMakeFilePreviewExt(KORBaseUnknown* iDescriptor) { return new KORFilePreviewExt(iDescriptor); }
} // namespace

KORFilePreviewExt::KORFilePreviewExt(KORBaseUnknown* iDescriptor) : KORExtensionAdapter(iDescriptor) {}

void KORFilePreviewExt::Register()
{
  static const bool registered = [] {
    KORDictionary::Instance().AddLateTypeExtension("KORFileDescriptor", KORIDocumentPreview::MetaObject(),
                                                   &KORMakeFilePreviewExt);
    return true;
  }();
  (void)registered;
}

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
  const auto* descriptor = dynamic_cast<const KORFileDescriptor*>(GetExtendedObject());
  if (!descriptor)
    return nullptr;
  KORFeatureDocument* document = KORStorageManager::ReadDocumentApart(descriptor->GetPath().c_str());
  if (!document)
    return nullptr;
  std::unique_ptr<KORPixelImage> image = ReadStoredPreview(*document);
  document->Release();
  return image.release();
}
