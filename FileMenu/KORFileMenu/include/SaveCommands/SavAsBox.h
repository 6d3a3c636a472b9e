#ifndef SavAsBox_h
#define SavAsBox_h

#include "KORCommand.h"

class KORApplicationFrame;
class KORBoxNotify;
class SavAsBoxDialog;

// The Save As command: opens the Save As dialog on the document being edited and reports how it
// ended: a status message and the event "SavAsBoxHasBeenDeletedEvt" after a save,
// "SavAsBoxSaveCancelledEvt" after a cancel. Without an editor or a document it shows a warning.
class SavAsBox : public KORCommand
{
public:
  SavAsBox();
  ~SavAsBox() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  static const char* SaveCancelled();
  static const char* HasBeenDeleted();

  SavAsBoxDialog* GetDialog() const { return _dialog; }
  KORBoxNotify* GetWarningPanel() const { return _warning; }

private:
  void ByeOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ByeKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void End(const char* iMessageKey, const char* iEvent);

  SavAsBoxDialog* _dialog = nullptr;
  KORBoxNotify* _warning = nullptr;
  KORApplicationFrame* _frame;
  int _active = 0;
};

extern "C" KORCommand* fctCreateSavAsBox();

#endif
