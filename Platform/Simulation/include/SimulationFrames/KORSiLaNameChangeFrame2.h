#ifndef KORSiLaNameChangeFrame2_h
#define KORSiLaNameChangeFrame2_h

#include "KORBaseUnknown_var.h"
#include "KORDlgFrame.h"

class KORDlgEditor;
class KORDlgLabel;

// A frame that renames an object: a label and an editor showing the object's alias (KORIAlias). A
// user's text becomes the alias and, for a feature (KORISpecObject), its name too; an empty or blank
// text renames nothing and the editor shows the name again. Each rename sends the frame's
// "KORSiLaNameChangeNotification". Clean drops the object and the subscriptions; nothing is renamed
// afterwards.
class KORSiLaNameChangeFrame2 : public KORDlgFrame
{
public:
  KORSiLaNameChangeFrame2(KORDialog* iParent, const char* iName, unsigned long iStyle, KORBaseUnknown* iObject);
  ~KORSiLaNameChangeFrame2() override;

  KORDlgLabel* GetLabel() const { return _label; }
  KORDlgEditor* GetEditor() const { return _editor; }
  KORBaseUnknown* GetObject() const { return _object; }
  // Shows the object's alias again.
  void Refresh();
  void Clean();
  KORNotification* GetNameChangeNotification() const;

private:
  void OnEditorModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORBaseUnknown_var _object;
  KORDlgLabel* _label;
  KORDlgEditor* _editor;
};

#endif
