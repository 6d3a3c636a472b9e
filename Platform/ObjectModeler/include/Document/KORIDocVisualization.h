#ifndef KORIDocVisualization_h
#define KORIDocVisualization_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIDocVisualization;

// How a document of the session shows itself and what it keeps of its views. Each operation answers
// 0 on success.
class KORIDocVisualization : public KORBaseUnknown
{
  KORDeclareInterface(KORIDocVisualization)

public:
  // Brings the document's editor forward, opening a window for it when it has none.
  virtual int ShowDocument() = 0;
  // Records in the document whether its editor is shown in windows (before an autosave).
  virtual int UpdateVisuData() = 0;
  // Stores the preview and summary property sets that a save writes with the document.
  virtual int StorePreview() = 0;
};

KORDeclareHandler(KORIDocVisualization, KORBaseUnknown);

#endif
