#ifndef KORVisuDocument_h
#define KORVisuDocument_h

#include "KORExtensionAdapter.h"

class KORDocument;

// KORIDocVisualization and KORIObjVisualization of every document (extension of "KORDocument"): shows
// the document, records its windows' state before an autosave, and stores what a save writes beside it
// for those who look at its file without opening it.
class KORVisuDocument : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORVisuDocument(KORDocument* iDocument);

  // Registers the extension once.
  static void Register();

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
  int ShowObject() { return ShowDocument(); }

  // Records in the document whether an editor shows it in windows: its "KORVisuData" set, "Shown" "1"
  // or "0"; nothing for a document without editor. 0.
  int UpdateVisuData();

  // Opens the "KORSummaryInformation" set (when ActiveProperties) and, when ActivePreview, writes the
  // "KORPreview" set: format 0 and an empty thumbnail, then, while an application frame runs and the
  // document gives a picture, the picture as JPEG. 0; -1 without a document.
  int StorePreview();

private:
  KORDocument* _document;
};

#endif
