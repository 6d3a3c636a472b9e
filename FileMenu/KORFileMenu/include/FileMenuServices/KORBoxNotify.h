#ifndef KORBoxNotify_h
#define KORBoxNotify_h

#include "KORFrmNotify.h"
#include "KORString.h"

// The File menu's message panel (OK only): its title and text are the resources "<Kind>Title" and
// "<Kind>Text" of "KORBoxNotify" for the kind of its mode, until a caller sets its own. Its OK and its
// close box hide it and ask for its delayed destruction.
class KORBoxNotify : public KORFrmNotify
{
public:
  enum TypeMode
  {
    New,
    Open,
    Close,
    Save,
    SaveAs,
    Exit,
    None,
    NewFrom,
    SaveAll,
    SaveAllAs
  };

  KORBoxNotify(KORDialog* iParent, const KORString& iName, TypeMode iMode);
  TypeMode GetMode() const { return _mode; }
  // The resource prefix of a mode: empty for None and any value above SaveAllAs.
  static const char* KindOf(int iMode);

private:
  void CloseBox(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  TypeMode _mode;
};

#endif
