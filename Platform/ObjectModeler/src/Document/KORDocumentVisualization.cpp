#include "KORDocumentVisualization.h"

#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORIDocVisualization.h"

void KORStoreDocumentVisualization(KORDocument& iDocument)
{
  void* found = nullptr;
  if (KORDictionary::Instance().QueryLateType("KORDocument", &iDocument, IID_KORIDocVisualization, &found) != S_OK)
    return;
  auto* visualization = static_cast<KORIDocVisualization*>(found);
  // The sets belong to the file being written, not to the user's changes: a copy written elsewhere
  // (a roll-in, a save without rename) leaves the document as changed or unchanged as it was.
  const int dirty = iDocument.IsDirty();
  // A preview that could not be made leaves its set saying so; the document is written all the same.
  visualization->StorePreview();
  visualization->Release();
  iDocument.SetDirty(dirty);
}
