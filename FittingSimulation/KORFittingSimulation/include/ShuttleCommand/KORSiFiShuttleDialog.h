#ifndef KORSiFiShuttleDialog_h
#define KORSiFiShuttleDialog_h

#include "KORDlgDialog.h"

class KORDlgCheckButton;
class KORDlgFrame;
class KORDlgLabel;
class KORDlgPushButton;
class KORDlgRadioButton;
class KORISiShuttle;
class KORSiLaNameChangeFrame2;
class KORSiMuListSelectionFrame;

// The modeless edition dialog of a shuttle: its name, the products of its first product list (picked
// in the 3D view), whether the manipulator moves the whole shuttle or only the selected anchor and,
// when TRQ_FIT is set, the anchors (New, Delete) and the visibility of their axes.
class KORSiFiShuttleDialog : public KORDlgDialog
{
public:
  KORSiFiShuttleDialog(KORDialog* iParent, KORISiShuttle* iShuttle);
  ~KORSiFiShuttleDialog() override;

  std::string GetResourceFilename(int iLevel) const override;

  // As a command, it activates or deactivates its list-selection frame.
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Desactivate(KORCommand* iFromClient, KORNotification* iNotification) override;

  // Leaves axis-only mode and gives up the name and list frames (their delayed destruction asked).
  void Clean();

  KORISiShuttle* GetShuttle() const { return _shuttle; }
  KORSiMuListSelectionFrame* GetListFrame() const { return _listFrame; }
  KORSiLaNameChangeFrame2* GetNameFrame() const { return _nameFrame; }
  KORDlgFrame* GetAnchorsFrame() const { return _anchors; }
  KORDlgRadioButton* GetShuttleRadio() const { return _shuttleRadio; }
  KORDlgRadioButton* GetAxisRadio() const { return _axisRadio; }
  KORDlgPushButton* GetNewButton() const { return _newButton; }
  KORDlgPushButton* GetDeleteButton() const { return _deleteButton; }
  KORDlgCheckButton* GetAxesCheck() const { return _axesCheck; }

  // What the widgets' callbacks do.
  void NewAnchor();
  void DeleteAnchor();
  void ShowAxes(int iVisible);
  void ChooseMoveMode();

private:
  void BuildAnchorsFrame();
  void OnListChanged(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnMoveMode(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnNew(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnDelete(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnAxes(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORISiShuttle* _shuttle;
  KORDlgFrame* _def = nullptr;
  KORDlgFrame* _anchors = nullptr;
  KORSiLaNameChangeFrame2* _nameFrame = nullptr;
  KORSiMuListSelectionFrame* _listFrame = nullptr;
  KORDlgPushButton* _newButton = nullptr;
  KORDlgPushButton* _deleteButton = nullptr;
  KORDlgCheckButton* _axesCheck = nullptr;
  KORDlgLabel* _moveLabel = nullptr;
  KORDlgFrame* _moveFrame = nullptr;
  KORDlgRadioButton* _shuttleRadio = nullptr;
  KORDlgRadioButton* _axisRadio = nullptr;
};

#endif
