#ifndef KORFileMenuPanels_h
#define KORFileMenuPanels_h

#include "KORBoxNotify.h"
#include "KORUnicodeString.h"

// What the File menu's operations share to tell the user something.

// The text of a key of the File menu's catalog, or the fallback with the trace line
// "!!! <iTraceText> !!!" when the catalog has no text for it.
KORUnicodeString KORFileMenuText(const char* iKey, const char* iFallback, const char* iTraceText);
// Shows the message panel "warnDlg" of the mode on the frame's main window with the text; nothing
// without a frame.
void KORFileMenuShowMessage(KORBoxNotify::TypeMode iMode, const KORUnicodeString& iText);
// Asks the question panel "iName" of the style on the main window and answers the code of the answer
// (3 Yes, 4 No, 1 OK...); 0 without a frame or an answer. The panel is gone when it returns.
int KORFileMenuAsk(const char* iName, unsigned long iStyle, const KORUnicodeString& iTitle,
                   const KORUnicodeString& iText);
// The path as a question shows it: between two line breaks when longer than 60 characters.
KORUnicodeString KORFileMenuPathInText(const KORUnicodeString& iPath);

#endif
