#ifndef KORRestoreRollBox_h
#define KORRestoreRollBox_h

#include "KORCommand.h"

// Restores the rolled session on request inside a running session: the documents open are closed
// first, one close box per activation (the command gets the focus back when one ends), then the
// session is rolled out. A cancelled close ends the command at its next activation without restoring.
class KORRestoreRollBox : public KORCommand
{
public:
  enum State
  {
    Initial = 0,
    Restoring = 1,
    NothingRestored = 2,
    CloseCancelled = 3
  };

  // Makes the roll trace ("RollSession", off) when there is none.
  KORRestoreRollBox();

  // 0; 1 when the session serves no KORIBackup.
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  void RestoreEnvironnementCancelled(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // Asks for the focus again (status change 1), which activates the command anew.
  void RetrieveFocus(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  int GetState() const { return _state; }

private:
  KORStatusChangeRC Restore();

  int _state = Initial;
};

extern "C" KORCommand* fctCreateKORRestoreRollBox();

#endif
