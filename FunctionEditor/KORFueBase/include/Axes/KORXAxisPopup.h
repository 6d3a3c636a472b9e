#ifndef KORXAxisPopup_h
#define KORXAxisPopup_h

#include "KORFEPopup.h"
#include "KORUnicodeString.h"

class KORDlgEditor;
class KORXAxis;

// The pop-up where the user renames the X axis and changes its unit; Cancel puts back both.
class KORXAxisPopup : public KORFEPopup
{
public:
  KORXAxisPopup(KORXAxis* iAxis, KORDialog* iParent);
  ~KORXAxisPopup() override;

  void Cancel() override;
  KORDlgEditor* GetNameEditor() const { return _nameEditor; }
  KORDlgEditor* GetUnitEditor() const { return _unitEditor; }

private:
  void NameModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void UnitModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORXAxis* _axis;
  KORDlgEditor* _nameEditor = nullptr;
  KORDlgEditor* _unitEditor = nullptr;
  KORUnicodeString _openingName;
  KORUnicodeString _openingUnit;
};

#endif
