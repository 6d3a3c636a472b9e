#ifndef KORSaveAllAsCmd_h
#define KORSaveAllAsCmd_h

#include "KORDialogAgent.h"
#include "KORStateCommand.h"

class KORListPtrKORSaveDocEntry;
class KORSaveAllWnd;
class KORSaveMessage;

// Save All As: every document of the session in the Save All window, where the user gives some of
// them a new name and format; the chosen ones are saved, after a warning when documents are left
// unsaved. Failures are listed in the report at the end.
class KORSaveAllAsCmd : public KORStateCommand
{
public:
  KORSaveAllAsCmd();
  ~KORSaveAllAsCmd() override;

  void BuildGraph() override;
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  KORSaveAllWnd* GetWindow() const { return _window; }
  KORSaveMessage* GetBox() const { return _box; }
  KORListPtrKORSaveDocEntry* GetEntries() const { return _entries; }

private:
  bool HideWindow(void*);
  bool CheckUnsaved(void*);
  bool ShowWarning(void*);
  bool BackToWindow(void*);
  bool ComplexSaveAll(void*);

  KORSaveAllWnd* _window;
  KORSaveMessage* _box;
  KORListPtrKORSaveDocEntry* _entries = nullptr;
  KORDialogAgent* _agentOK;
  KORDialogAgent* _agentCancel;
  KORDialogAgent* _agentPopUpOK;
  KORDialogAgent* _agentPopCancel;
  KORDialogAgent* _agentToTheEnd;
  KORDialogAgent* _agentEndPopUp;
  bool _cancelled = false;
};

extern "C" KORCommand* fctCreateKORSaveAllAsCmd();

#endif
