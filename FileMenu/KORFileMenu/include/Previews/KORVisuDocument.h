#ifndef KORVisuDocument_h
#define KORVisuDocument_h

class KORDocument;

// What the File menu stores beside a document for those who look at its file without opening it.
class KORVisuDocument
{
public:
  explicit KORVisuDocument(KORDocument* iDocument) : _document(iDocument) {}

  // Size and JPEG quality of the stored picture.
  static constexpr int PreviewWidth = 130;
  static constexpr int PreviewHeight = 110;
  static constexpr int PreviewQuality = 75;

  // Switches of what a save stores: the summary set and the preview set; both on at first.
  static bool ActiveProperties;
  static bool ActivePreview;

  // Brings the document's editor forward: makes current the first window of the current layout that
  // shows it, else opens a window for it. 0; -1 without a running application, a document or an
  // editor of the document.
  int ShowDocument();

  // Opens the "KORSummaryInformation" set (when ActiveProperties) and, when ActivePreview, writes the
  // "KORPreview" set: format 0 and an empty thumbnail, then, while an application frame runs and the
  // document gives a picture, the picture as JPEG. 0; -1 without a document.
  int StorePreview();

private:
  KORDocument* _document;
};

#endif
