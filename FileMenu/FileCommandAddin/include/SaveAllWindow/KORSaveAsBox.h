#ifndef KORSaveAsBox_h
#define KORSaveAsBox_h

#include "KORSaveFileBox.h"

#include <string>

// The file dialog of the Save As command: made hidden, filled for a document by SetDocument.
class KORSaveAsBox : public KORSaveFileBox
{
public:
  KORSaveAsBox(KORDialog* iParent, const char* iName, unsigned long iStyle);

  std::string GetResourceFilename(int iLevel) const override;
  // 0, or E_FAIL for a null document.
  HRESULT SetDocument(KORDocument* iDocument);
  KORDocument* GetDocument() const { return GetFilledDocument(); }
};

#endif
