#ifndef KORExitBox_h
#define KORExitBox_h

#include "KORCommand.h"
#include "KORListPtrKORDocument.h"

// The menu's Exit command: closes the editors one after the other through KORCloseBox (one per
// activation, each asking about its modified document), then deletes the session, ends the frame's
// database connection and destroys the frame; with journaling on, the journal and the undo journal
// end first. A cancelled close stops it: the documents already closed are removed, the one whose close
// was cancelled and those not reached stay open, and the session goes on.
class KORExitBox : public KORCommand
{
public:
  KORExitBox();
  ~KORExitBox() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  // Does nothing: the exit goes on or stops through its closes.
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

private:
  void CloseWasCancelled(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CloseEnded(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void EndSession();
  void StopExit();

  KORListPtrKORDocument _closed;
  int _continue = 1;
  int _journalDone = 0;
  const void* _lastEditor = nullptr;
};

// The factory of the menu's Exit entry; the loop activates the command it makes.
extern "C" KORCommand* fctCreateKORExitBox();

#endif
