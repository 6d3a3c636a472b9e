#ifndef KORIntervalPopup_h
#define KORIntervalPopup_h

#include "KORFEPopup.h"

class KORDlgEditor;
class KORDlgFrame;
class KORDlgLabel;
class KORInterval;

// The pop-up where the user types a marker's abscissa: each valid text moves the marker; Cancel puts
// back the position it opened with.
class KORIntervalPopup : public KORFEPopup
{
public:
  KORIntervalPopup(KORInterval* iMarker, KORDialog* iParent);
  ~KORIntervalPopup() override;

  void ApplyAndExit() override;
  void Cancel() override;

  KORDlgEditor* GetEditor() const { return _editor; }
  float GetOpeningPosition() const { return _openingPosition; }

private:
  void SetPosition(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORInterval* _marker;
  KORDlgFrame* _frame = nullptr;
  KORDlgLabel* _label = nullptr;
  KORDlgEditor* _editor = nullptr;
  float _openingPosition = 0.f;
};

#endif
