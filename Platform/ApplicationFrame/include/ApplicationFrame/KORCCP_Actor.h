#ifndef KORCCP_Actor_h
#define KORCCP_Actor_h

#include "KORICutAndPastable.h"
#include "KORListValKORBaseUnknown_var.h"

class KORCLE;
class KORFormat;
class KORFrmEditor;
class KORListPtrKORFormat;

// The clipboard actor of the cut, copy, paste and delete commands: it reads the selection of an editor
// and asks the object the editor edits (through KORICutAndPastable) to copy, remove or paste. Copies go
// to the session's clipboard (KORGetObjectClipboard), never to the system's. Every operation answers 1
// when done and 0, with nothing changed, when not.
class KORCCP_Actor
{
public:
  // The clipboard type is kept as given. Without editor, Initialization takes the current one.
  KORCCP_Actor(int iClipboardType, KORFrmEditor* iEditor);
  ~KORCCP_Actor();
  KORCCP_Actor(const KORCCP_Actor&) = delete;
  KORCCP_Actor& operator=(const KORCCP_Actor&) = delete;

  // The kind of operation the command does (12: a paste in a format the user chose).
  void SetCCPType(int iType) { _ccpType = iType; }
  int GetCCPType() const { return _ccpType; }
  int GetClipboardType() const { return _clipboardType; }

  // Finds the editor and the object it edits; 0 without an editor.
  int Initialization();
  KORFrmEditor* GetEditor() const { return _editor; }
  // The edited object's cut-and-paste interface (not referenced); null when it has none.
  KORICutAndPastable* GetEditedObject() const { return _edited; }

  // Reads the editor's selection (iMode 1: for a removal); 0 when nothing is selected.
  int ReadCSO(int iMode);
  int GetReadMode() const { return _readMode; }
  const KORListValKORBaseUnknown_var& GetObjectCSO() const { return _cso; }

  // Whether every object read is the edited object's own, then their copy onto the clipboard (the
  // former content dropped) and their removal.
  int CanCopy() const;
  int Copy();
  int CanCut() const;
  int Cut();
  // Drops from the editor's selection the objects the edited object no longer has.
  void UpgradeCSO();

  // Whether the clipboard carries a format that the edited object accepts for a paste (or, for a paste
  // in a chosen format, for a paste as link too), then the paste beside the targets.
  int CanPaste() const;
  int Paste(const KORListValKORBaseUnknown_var& iTargets);
  int CanLink() const;
  int Link(const KORListValKORBaseUnknown_var& iTargets);
  // The format a paste or link must use; null lets the actor take the first one that fits.
  void SetBestFormat(KORFormat* iFormat) { _bestFormat = iFormat; }
  KORFormat* GetBestFormat() const { return _bestFormat; }
  // What the last paste or link made.
  const KORListValKORBaseUnknown_var& GetPastedObjects() const { return _pasted; }

private:
  int AllOwned() const;
  // Among the formats accepted, the best format when it is one and the clipboard carries it, else
  // (no best format) the first the clipboard carries; null when none fits.
  KORFormat* ChooseFormat(const KORListPtrKORFormat& iAccepted, KORCLE* iElement) const;
  KORFormat* PasteFormat(KORCLE* iElement) const;
  KORFormat* LinkFormat(KORCLE* iElement) const;
  int PasteIn(KORFormat* iFormat, KORCLE* iElement, const KORListValKORBaseUnknown_var& iTargets);

  int _clipboardType;
  int _ccpType = 0;
  int _readMode = 0;
  KORFrmEditor* _givenEditor;
  KORFrmEditor* _editor = nullptr;
  KORICutAndPastable_var _edited;
  KORListValKORBaseUnknown_var _cso;
  KORListValKORBaseUnknown_var _pasted;
  KORFormat* _bestFormat = nullptr;
};

#endif
