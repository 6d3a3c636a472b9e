#include "KORVisuDocument.h"

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORIDocumentPreview.h"
#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"
#include "KORPreviewPropertySet.h"

#include <memory>
#include <vector>

bool KORVisuDocument::ActiveProperties = true;
bool KORVisuDocument::ActivePreview = true;

int KORVisuDocument::ShowDocument()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || !_document)
    return -1;
  KORFrmEditor* editor = nullptr;
  for (const auto& candidate : frame->GetEditors())
    if (candidate->GetDocument() == _document)
    {
      editor = candidate.get();
      break;
    }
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
