#ifndef KORSaveEntryBox_h
#define KORSaveEntryBox_h

#include "KORSaveFileBox.h"

class KORSaveDocEntry;

// The file dialog of one row of the Save All window: filled from the entry's document and shown at
// once.
class KORSaveEntryBox : public KORSaveFileBox
{
public:
  KORSaveEntryBox(KORDialog* iParent, const char* iName, unsigned long iStyle, KORSaveDocEntry* iEntry);

  // E_FAIL when the entry has no document.
  HRESULT GetFormat(KORUnicodeString& oFormat) override;
  KORSaveDocEntry* GetEntry() const { return _entry; }

private:
  KORSaveDocEntry* _entry;
};

#endif
