#ifndef KORSaveCommandTexts_h
#define KORSaveCommandTexts_h

#include "KORFileMenuMethods.h"
#include "KORUnicodeString.h"

#include <string>

// The text of a File-menu message ("KORFMAppFrameMsg" unless a catalog is named); empty when the
// catalog has no such key.
inline KORUnicodeString KORSaveCommandMessage(const char* iKey, const char* iCatalog = "KORFMAppFrameMsg")
{
  return KORFileMenuMethods::ReadFM_MsgCatalog(iKey, iCatalog);
}

// A name as a panel shows it: past 60 characters on a line of its own.
inline KORUnicodeString KORSaveCommandPanelName(const KORUnicodeString& iName)
{
  return iName.GetLengthInChar() > 60 ? KORUnicodeString("\n") + iName + KORUnicodeString("\n") : iName;
}

#endif
