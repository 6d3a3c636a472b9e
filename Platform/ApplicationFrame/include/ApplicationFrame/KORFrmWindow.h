#ifndef KORFrmWindow_h
#define KORFrmWindow_h

#include "KORUnicodeString.h"

class KORFrmEditor;

// A window of the layout showing an editor, recorded: its base name (the title it shows).
class KORFrmWindow
{
public:
  KORFrmWindow(KORFrmEditor* iEditor, const KORUnicodeString& iBaseName) : _editor(iEditor), _baseName(iBaseName) {}
  KORFrmEditor* GetEditor() const { return _editor; }
  void SetBaseName(const KORUnicodeString& iName) { _baseName = iName; }
  KORUnicodeString GetBaseName() const { return _baseName; }

private:
  KORFrmEditor* _editor;
  KORUnicodeString _baseName;
};

#endif
