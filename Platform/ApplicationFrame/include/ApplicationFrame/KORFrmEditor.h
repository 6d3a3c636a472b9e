#ifndef KORFrmEditor_h
#define KORFrmEditor_h

#include "KORBaseUnknown_var.h"
#include "KORDiaNoEngine.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMathAxis.h"
#include "KORPathElement.h"
#include "KORUnicodeString.h"
#include "KORXSO.h"

#include <memory>

class KOR3DCompass;
class KORBaseUnknown;
class KORCSO;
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
  // Event of the layout's callback manager: the members of a selection set were shown; its data is
  // the list of their paths.
  static const char* const SELECTIONSET_ACTIVATED;
  // The editor as an object of late type "KORFrmEditor": the extensions that the dictionary serves for
  // that late type, each made on its first query and kept while the editor lives (KORFrmEditorObject).
  KORBaseUnknown* GetBaseObject();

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
  void EmptySelection();
  const KORListValKORBaseUnknown_var& GetSelection() const { return _selection; }
  // The selection as a publisher: each change of the selection sends KORCSOChangeNotification.
  KORCSO* GetCSO() const { return _cso.get(); }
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
  // The editor's compass (null when it has none; the argument is kept for callers that pass 1). The
  // editor holds one reference; a compass replaced or dropped (null), and the one held when the editor
  // ends, sends its destroyed event first.
  KOR3DCompass* GetCompass(int = 1) const { return _compass; }
  void SetCompass(KOR3DCompass* iCompass);
  // The current local axis system (the absolute one by default); a change is published on the current
  // layout under CURRENTLOCALAXISSYSTEM_CHANGED.
  const KORMathAxis& GetCurrentLocalAxisSystem() const { return _localAxis; }
  void SetCurrentLocalAxisSystem(const KORMathAxis& iAxis);
  static const char* CURRENTLOCALAXISSYSTEM_CHANGED() { return "KORFrmEditorLocalAxisSystemChanged"; }

private:
  KORDocument* _document;
  KORPathElement _activePath;
  KORListValKORBaseUnknown_var _selection;
  std::unique_ptr<KORCSO> _cso;
  KORXSO _highlight;
  int _heldWorkingObjects = 3;
  KORDiaNoEngine _noEngine;
  std::unique_ptr<KOROleDocument> _oleDocument;
  unsigned long _rotCookie = 0;
  KOR3DCompass* _compass = nullptr;
  KORMathAxis _localAxis;
  KORBaseUnknown_var _baseObject;
};

#endif
