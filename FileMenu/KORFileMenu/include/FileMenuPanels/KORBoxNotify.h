#ifndef KORBoxNotify_h
#define KORBoxNotify_h

#include "KORFrmNotify.h"
#include "KORString.h"

#include <string>

// The File menu's message panel (OK only): its title and text are the resources "<kind>Title" and
// "<kind>Text" of its mode's kind, in its resource file "KORBoxNotify". Its OK and its close box
// request its delayed destruction, so a panel shown destroys itself once answered.
class KORBoxNotify : public KORFrmNotify
{
public:
  enum TypeMode : int
  {
    New = 0,
    Open = 1,
    Close = 2,
    Save = 3,
    SaveAs = 4,
    Exit = 5,
    NoMode = 6,
    NewFrom = 7,
    SaveAll = 8,
    SaveAllAs = 9
  };

  // Not shown yet; a mode above 9 reads as 6, which has no title or text.
  KORBoxNotify(KORDialog* iParent, const KORString& iName, TypeMode iMode);

  KORDialog* GetParentDialog() const { return _parentDialog; }
  std::string GetResourceFilename(int iLevel) const override;

  void cb_OK_Warning(KORCallbackEvent iEvent, void* iFrom, KORNotification* iNotification, KORCallbackData iData,
                     KORCallback iCallback);

private:
  KORDialog* _parentDialog;
};

#endif
