#ifndef KORBoxNotify_h
#define KORBoxNotify_h

#include "KORCallbackManager.h"
#include "KORFrmNotify.h"
#include "KORString.h"

// The File menu's information and warning panel (OK only). Its title and text come from the resource
// file "KORBoxNotify" under the keys of its mode ("OpenTitle" and "OpenText" ...), both or neither;
// callers usually set their own text, then show it. A shown panel destroys itself, after the event,
// once OK or its close box is pressed; one never shown stays with whoever made it.
class KORBoxNotify : public KORFrmNotify
{
public:
  // Values past SaveAllAs behave as None (any int is a value of the type).
  enum TypeMode : int
  {
    New = 0,
    Open = 1,
    Close = 2,
    Save = 3,
    SaveAs = 4,
    Exit = 5,
    None = 6,
    NewFrom = 7,
    SaveAll = 8,
    SaveAllAs = 9
  };

  KORBoxNotify(KORDialog* iParent, const KORString& iName, TypeMode iMode);

  KORDialog* GetParentDialog() const { return _parentDialog; }
  TypeMode GetMode() const { return _mode; }
  std::string GetResourceFilename(int iLevel) const override;

  // The resource prefix of a mode: empty for None and any value out of the table.
  static const char* KindOf(int iMode);

  void cb_OK_Warning(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification, KORCallbackData iData,
                     KORCallback iCallback);

private:
  KORDialog* _parentDialog;
  TypeMode _mode;
};

#endif
