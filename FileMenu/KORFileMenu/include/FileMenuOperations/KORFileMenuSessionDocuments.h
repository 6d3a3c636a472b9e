#ifndef KORFileMenuSessionDocuments_h
#define KORFileMenuSessionDocuments_h

#include <functional>

class KORDocument;
class KORFrmEditor;
class KORUnicodeString;

// What the File menu's opening operations share on the documents of the session and their editors.

// The loaded document of the file: one of the extension's type whose file name (without folder)
// matches, ignoring case, and that is the same document (its UUID is the file's) or, when that cannot
// be told, has that storage name. oOtherFile is 1 when it was found under another storage name.
// Null when none; storage addresses and web names are not looked for (nothing is read).
KORDocument* KORFindLoadedDocument(const KORUnicodeString& iPath, int& oOtherFile);
// The editor of the document in the current frame, null when none.
KORFrmEditor* KORFindEditorOf(const KORDocument* iDocument);
// Gives the editor's windows the title of the file ("<name>.<extension>", the text of "NoWinName"
// for a name without stem, followed by the text of "WinReadOnly" when read-only) and registers the
// editor in the running-object table under the path.
void KORTitleEditorWindows(KORFrmEditor* iEditor, const KORUnicodeString& iPath, int iReadOnly);
// Closes the windows and editors of the document, removes it from the session and releases the
// naming graph read with it (the reader's, the File menu's: it would otherwise keep the document alive).
void KORDiscardDocument(KORDocument* iDocument);
// Reads a loaded document's file again through iRead: the document steps aside from its name
// meanwhile and is discarded only when iRead answers true; after a failed read it is as it was, with
// its changes. A null document: iRead alone.
bool KORReadAgain(KORDocument* iLoaded, const std::function<bool()>& iRead);
// Names that address no file of this system: storage addresses ("ISTO:") and web names ("http://").
bool KORIsAddressName(const KORUnicodeString& iPath);
// What follows the last "." of the file name, empty when none.
KORUnicodeString KORFileExtensionOf(const KORUnicodeString& iPath);

#endif
