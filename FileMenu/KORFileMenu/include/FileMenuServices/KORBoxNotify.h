#ifndef KORBoxNotify_h
#define KORBoxNotify_h

#include "KORFrmNotify.h"

#include <string>

// The File menu's message panel (OK only): its title and text are the resources of its kind
// ("<kind>Title", "<kind>Text") in "KORBoxNotify"; OK and the close box have it deleted after the
// event. Not shown until the caller shows it.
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

  KORBoxNotify(KORDialog* iParent, const std::string& iName, TypeMode iMode);
  std::string GetResourceFilename(int iLevel) const override;
  KORDialog* GetParentDialog() const { return _parentDialog; }

  // The resource prefix of a kind; empty for None and values past the last kind.
  static const char* Prefix(int iMode);

private:
  void cb_OK_Warning(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORDialog* _parentDialog;
};

#endif
