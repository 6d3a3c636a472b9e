#ifndef KORFrmEditor_h
#define KORFrmEditor_h

#include "KORDiaNoEngine.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORPathElement.h"
#include "KORUnicodeString.h"
#include "KORXSO.h"

#include <memory>

class KORBaseUnknown;
class KORDocument;
class KORFrmWindow;
class KOROleDocument;

// The editor of a document in the application frame: the path of the object it edits (from the
// document's root down to a part edited in the context of another document), its windows in the
// frame's layout, its undo engine, the working objects it holds (selection, highlight, preselection)
// and, for a document embedded in another application, its OLE side. Made and deleted by the frame.
class KORFrmEditor
{
public:
  explicit KORFrmEditor(KORDocument* iDocument);
  ~KORFrmEditor();
  KORFrmEditor(const KORFrmEditor&) = delete;
  KORFrmEditor& operator=(const KORFrmEditor&) = delete;

  // The current frame's current editor (null without a frame or editor).
  static KORFrmEditor* GetCurrentEditor();

  KORDocument* GetDocument() const { return _document; }
  // The path of the object being edited (empty when none was set) and that object, its last element.
  void SetActivePath(const KORPathElement& iPath) { _activePath = iPath; }
  const KORPathElement& GetActivePath() const { return _activePath; }
  KORBaseUnknown* GetEditedObject() const;

  // A window in the current layout, named after the document's window name given (made current); null
  // without a frame.
  KORFrmWindow* CreateDefaultWindow(const KORUnicodeString& iBaseName = KORUnicodeString());
  // Makes the editor's first window current; 0 when it has none.
  int ActivateWindow();
  int GetWindowCount() const;
  // Gives every window of the editor the name.
  void SetWindowsBaseName(const KORUnicodeString& iName);
  void CloseWindows();
  // The current selection: the objects selected, in the order they were, each referenced while it is.
  // Adding null or an object selected already does nothing.
  void AddToSelection(KORBaseUnknown* iObject);
  void RemoveFromSelection(KORBaseUnknown* iObject);
  void EmptySelection() { _selection.RemoveAll(); }
  const KORListValKORBaseUnknown_var& GetSelection() const { return _selection; }
  // The highlighted objects (paths to what is shown highlighted); emptied when the working objects go.
  KORXSO* GetHSO() { return _heldWorkingObjects ? &_highlight : nullptr; }
  // Releases the working objects (selection, highlight, preselection) in that order; answers how many
  // were still held (3 from the editor's making, 0 once released).
  int ReleaseWorkingObjects();
  int GetHeldWorkingObjectCount() const { return _heldWorkingObjects; }
  KORDiaNoEngine* GetNoEngine() { return &_noEngine; }
  // Null unless the document is embedded (SetOleDocument(1) makes it).
  KOROleDocument* GetOleDocument() const { return _oleDocument.get(); }
  void SetOleDocument(int iEmbedded);
  // Registers the editor in the frame's running-object table under the name; 0 without a frame or
  // for an empty name, else the registration's cookie. A new name replaces the former one.
  unsigned long ROTRegister(const KORUnicodeString& iName);

private:
  KORDocument* _document;
  KORPathElement _activePath;
  KORListValKORBaseUnknown_var _selection;
  KORXSO _highlight;
  int _heldWorkingObjects = 3;
  KORDiaNoEngine _noEngine;
  std::unique_ptr<KOROleDocument> _oleDocument;
  unsigned long _rotCookie = 0;
};

#endif
