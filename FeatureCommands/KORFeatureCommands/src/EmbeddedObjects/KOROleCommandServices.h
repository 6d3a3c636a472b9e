#ifndef KOROleCommandServices_h
#define KOROleCommandServices_h

#include "KORISpecObject.h"
#include "KOROleTypes.h"

class KORIOleInsertedObject;
class KORIOleInsertion;
class KORTrace;

// The symbolic-link trace, opened on first need and switched on by "OMLNKDebug"; null until opened.
KORTrace* KOROpenOleLinkTrace();
// Writes a line when the trace is open and on.
void KOROleTraceLine(const char* iText);
// The main window of the frame, the owner of the OLE dialogs; null without a frame.
HWND KOROleMainWindow();
// The current editor's document's embedded objects interface (the caller releases it), or null.
KORIOleInsertion* KORCurrentOleInsertion();
// The OLE side of a feature (the caller releases it), or null.
KORIOleInsertedObject* KOROleInsertedObjectOf(KORBaseUnknown* iFeature);
// The modal error box named after its key, with title and text from "KOROleMessage"; nothing without
// a main window.
void KORShowOleErrorBox(const char* iName);

#endif
