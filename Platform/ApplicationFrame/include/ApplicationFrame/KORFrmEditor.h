#ifndef KORFrmEditor_h
#define KORFrmEditor_h

#include "KORDiaNoEngine.h"
#include "KORUnicodeString.h"

#include <memory>

class KORBaseUnknown;
class KORDocument;
class KOROleDocument;

// The editor of a document in the application frame: the object it edits (the document's root, or a
// part edited in the context of another document), its undo engine and, for a document embedded in
// another application, its OLE side. Made and deleted by the frame.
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
  // The object being edited (not owned; null when none was set).
  void SetEditedObject(KORBaseUnknown* iObject) { _edited = iObject; }
  KORBaseUnknown* GetEditedObject() const { return _edited; }
  KORDiaNoEngine* GetNoEngine() { return &_noEngine; }
  // Null unless the document is embedded (SetOleDocument(1) makes it).
  KOROleDocument* GetOleDocument() const { return _oleDocument.get(); }
  void SetOleDocument(int iEmbedded);
  // Registers the editor in the frame's running-object table under the name; 0 without a frame or
  // for an empty name, else the registration's cookie. A new name replaces the former one.
  unsigned long ROTRegister(const KORUnicodeString& iName);

private:
  KORDocument* _document;
  KORBaseUnknown* _edited = nullptr;
  KORDiaNoEngine _noEngine;
  std::unique_ptr<KOROleDocument> _oleDocument;
  unsigned long _rotCookie = 0;
};

#endif
