#include "KORSaveAsBox.h"

KORSaveAsBox::KORSaveAsBox(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORSaveFileBox(iParent, iName, iStyle)
{
}

std::string KORSaveAsBox::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORSaveAsBox") : KORSaveFileBox::GetResourceFilename(iLevel - 1);
}

HRESULT KORSaveAsBox::SetDocument(KORDocument* iDocument) { return Fill(iDocument); }
