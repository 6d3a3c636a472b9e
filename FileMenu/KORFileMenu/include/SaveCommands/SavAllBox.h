#ifndef SavAllBox_h
#define SavAllBox_h

#include "KORCommand.h"
#include "KORDialogNotification.h"
#include "KORListPtrKORDocument.h"

class KORFMNotify;
class KORSaveAllBox;
class KORSettingRepository;

// The Save All command: the session's modified documents, the read-only ones only reported, the
// others offered in the Save All dialog; those the user keeps in the list to save are saved one after
// the other, in that list's order, each through a Save command started from the header "FileSave",
// the next one once the former ended. The dialog's mode is kept in the settings "FrameGeneral"
// under "SaveAllBehaviour".
class SavAllBox : public KORCommand
{
public:
  SavAllBox();
  ~SavAllBox() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  // Does nothing: the command ends through its dialogs.
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

private:
  void PushOk(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void InfoPushOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void InfoPushCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void RetrieveFocus(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void BackToSavAll(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void FirstActivation();
  void ShowReadOnlyNotice(const KORListPtrKORDocument& iReadOnly);
  void HideNotice();
  void CreateDialog();
  void SaveNext();
  void GoOn();
  void End();

  int _nextIndex = 0;
  int _countToSave = 0;
  KORDialogNotification _own{"SavAllBoxGoOnNotification"};
  KORSaveAllBox* _dialog = nullptr;
  KORSettingRepository* _settings;
  unsigned char _dialogShown = 0;
  unsigned char _started = 0;
  KORListPtrKORDocument _candidates;
  KORFMNotify* _readOnlyNotice = nullptr;
  KORCommand* _save = nullptr;
};

// The factory of the menu's Save All entry.
extern "C" KORCommand* fctCreateSavAllBox();

#endif
