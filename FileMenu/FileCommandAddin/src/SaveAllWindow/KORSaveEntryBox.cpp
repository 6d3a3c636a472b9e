#include "KORSaveEntryBox.h"

#include "KORSaveDocEntry.h"

KORSaveEntryBox::KORSaveEntryBox(KORDialog* iParent, const char* iName, unsigned long iStyle,
                                 KORSaveDocEntry* iEntry)
  : KORSaveFileBox(iParent, iName, iStyle), _entry(iEntry)
{
  Fill(iEntry ? iEntry->GetDocument() : nullptr);
  SetVisibility(2);
}

HRESULT KORSaveEntryBox::GetFormat(KORUnicodeString& oFormat)
{
  if (!_entry || !_entry->GetDocument())
    return E_FAIL;
  return KORSaveFileBox::GetFormat(oFormat);
}
