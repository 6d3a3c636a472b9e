#ifndef KORFileMenuMethods_h
#define KORFileMenuMethods_h

#include "KORCommand.h"
#include "KORString.h"
#include "KORUnicodeString.h"

class KORDocument;
class KORFrmEditor;

// The result of an operation that cannot run in the state it was asked in.
#ifndef E_UNEXPECTED
#define E_UNEXPECTED ((HRESULT)0x8000FFFFL)
#endif

// The File menu's operations, without questions unless the frame's display-alerts mode is on: create
// a document of a type, open a file, create a document from a file, save, save under another name,
// close an editor and end the session. They never throw; they answer a document (null on failure) or
// a result code (0, E_FAIL, E_UNEXPECTED) and report through message panels and the frame's message
// area. Callers outside the library reach them through KORIFileMenuMethods.
class KORFileMenuMethods : public KORCommand
{
public:
  // What Open did with the file.
  enum OpenState
  {
    OpenShownAgain = -1, // a loaded document shown again (a success)
    OpenDone = 0,
    OpenCannotRead = 1,
    OpenNoEditor = 2,
    OpenInvalidDocument = 3,
    OpenReadProblem = 4
  };

  // The File menu's message catalog, "KORFMAppFrameMsg".
  static KORString FM_MsgCatalog;

  // A new document of the type, named "<type><n>.<type>" ("part<n>.asm" for "asm") after the documents
  // of that type already loaded; its editor shown when iWithWindow. Null for an empty type, or without
  // a frame when a window is wanted.
  static KORDocument* New(KORUnicodeString iType, short iWithWindow);
  // The document of the file: a loaded one (shown again, read again when modified and the user agrees)
  // or one read now. Null on failure, with nothing left in the session.
  static KORDocument* Open(KORUnicodeString iPath, short iReadOnly, int iWithWindow);
  // The same, telling the state it ended in (OpenDone for a document shown again).
  static KORDocument* Open(KORUnicodeString iPath, short iReadOnly, int iWithWindow, int& oState);
  // A new document made from the file; E_FAIL unless exactly one was made.
  static long NewFrom(KORUnicodeString iPath, KORDocument*& oDocument, int iWithWindow);
  // Saves the document after the documents it pulls in: 0, E_FAIL (read-only, or a save failed: the
  // documents after it are left unsaved), E_UNEXPECTED (never saved: it needs SavAs).
  static long Save(KORDocument* iDocument);
  // Saves the document under the path (its extension the type, added when missing) after the
  // documents it pulls in; 0, E_FAIL or E_UNEXPECTED (no name, or a folder that may not be written).
  static long SavAs(KORDocument* iDocument, KORUnicodeString iPath, KORUnicodeString iType);
  // Closes the editor (null: the current one) and removes its document, asking nothing. 0.
  static long Close(KORFrmEditor* iEditor, KORString iTitle);
  // Closes every editor without questions, ends the session and the frame. 0.
  static long Exit();
  // Makes the editor's window and makes it current; nothing for null.
  static void CreateEditorsWindow(KORFrmEditor* iEditor);
  // The text of the key in the catalog (empty: FM_MsgCatalog); empty when it has no such key.
  static KORUnicodeString ReadFM_MsgCatalog(KORString iKey, KORString iCatalog);

  KORFileMenuMethods() = delete;
};

#endif
