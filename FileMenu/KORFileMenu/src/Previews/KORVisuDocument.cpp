#include "KORVisuDocument.h"

#include "KORApplicationFrame.h"
#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORIDocVisualization.h"
#include "KORIDocumentPreview.h"
#include "KORIObjVisualization.h"
#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"
#include "KORPreviewPropertySet.h"
#include "TIE_KORIDocVisualization.h"
#include "TIE_KORIObjVisualization.h"

#include <memory>
#include <vector>

KORImplementClass(KORVisuDocument, CodeExtension, KORExtensionAdapter, FileMenu)
KORImplementTIE(KORIDocVisualization, KORVisuDocument)
KORImplementTIE(KORIObjVisualization, KORVisuDocument)

bool KORVisuDocument::ActiveProperties = true;
bool KORVisuDocument::ActivePreview = true;

namespace
{
const bool visuDocumentRegistered = (KORVisuDocument::Register(), true);

KORExtensionAdapter* KORMakeVisuDocument(KORBaseUnknown* iDocument)
{
  return new KORVisuDocument(dynamic_cast<KORDocument*>(iDocument));
}

// The editor of the running application that shows the document, if any.
KORFrmEditor* KOREditorOf(const KORDocument* iDocument)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || !iDocument)
    return nullptr;
  for (const auto& candidate : frame->GetEditors())
    if (candidate->GetDocument() == iDocument)
      return candidate.get();
  return nullptr;
}
} // namespace

KORVisuDocument::KORVisuDocument(KORDocument* iDocument) : KORExtensionAdapter(iDocument), _document(iDocument) {}

void KORVisuDocument::Register()
{
  static const bool registered = [] {
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension("KORDocument", KORIDocVisualization::MetaObject(), &KORMakeVisuDocument);
    dictionary.AddLateTypeExtension("KORDocument", KORIObjVisualization::MetaObject(), &KORMakeVisuDocument);
    return true;
  }();
  (void)registered;
}

int KORVisuDocument::UpdateVisuData()
{
  KORFrmEditor* editor = KOREditorOf(_document);
  if (!editor)
    return 0;
  // A record of the views, not a change of the user's: the document stays as changed as it was.
  const int dirty = _document->IsDirty();
  KORDocument::PropertySet& set = _document->GetPropertySet("KORVisuData");
  set["Shown"] = {static_cast<unsigned char>(editor->GetWindowCount() > 0 ? '1' : '0')};
  _document->SetDirty(dirty);
  return 0;
}

int KORVisuDocument::ShowDocument()
{
  KORFrmEditor* editor = KOREditorOf(_document);
  if (!editor)
    return -1;
  if (KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout())
    for (KORFrmWindow* window : layout->GetWindowList())
      if (window->GetEditor() == editor && layout->SetCurrentWindow(window))
        return 0;
  editor->CreateDefaultWindow();
  return 0;
}

int KORVisuDocument::StorePreview()
{
  if (!_document)
    return -1;
  if (ActiveProperties)
    _document->GetPropertySet(KORPreviewPropertySet::SummarySetName);
  if (!ActivePreview)
    return 0;
  KORDocument::PropertySet& set = _document->GetPropertySet(KORPreviewPropertySet::SetName);
  const std::vector<unsigned char> format = KORPreviewPropertySet::EncodeFormat(KORPreviewPropertySet::JpegFormat);
  // No picture until one is encoded: a failure below leaves the set saying so.
  set[KORPreviewPropertySet::FormatKey] = format;
  set[KORPreviewPropertySet::ThumbnailKey].clear();
  if (!KORApplicationFrame::GetFrame())
    return 0;
  void* found = nullptr;
  if (FAILED(_document->QueryInterface(IID_KORIDocumentPreview, &found)) || !found)
    return 0;
  auto* preview = static_cast<KORIDocumentPreview*>(found);
  const std::unique_ptr<KORPixelImage> image(preview->GetDocumentPreview(PreviewWidth, PreviewHeight));
  preview->Release();
  if (!image)
    return 0;
  std::vector<uint8_t> bytes;
  if (WriteToMemoryJPEGPixelImage(*image, PreviewQuality, bytes) != 0)
    return -1;
  if (bytes.empty())
    return 0;
  set[KORPreviewPropertySet::FormatKey] = format;
  set[KORPreviewPropertySet::ThumbnailKey].assign(bytes.begin(), bytes.end());
  return 0;
}
