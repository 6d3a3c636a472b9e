#ifndef KORSaveAllCmd_h
#define KORSaveAllCmd_h

#include "KORDialogAgent.h"
#include "KORListPtrKORDocument.h"
#include "KORStateCommand.h"

class KORListPtrKORSaveDocEntry;
class KORSaveAllWnd;
class KORSaveMessage;

// Save All: saves every document of the session that needs it. Modified writable documents alone are
// saved at once; documents never saved or read-only ones are first listed in a message box, then
// named in the Save All window, and a warning asks before documents are left unsaved. Failures are
// listed in the report at the end; one failure does not stop the other saves.
class KORSaveAllCmd : public KORStateCommand
{
public:
  KORSaveAllCmd();
  ~KORSaveAllCmd() override;

  void BuildGraph() override;
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  KORSaveAllWnd* GetWindow() const { return _window; }
  KORSaveMessage* GetFirstBox() const { return _firstBox; }
  KORSaveMessage* GetSecondBox() const { return _secondBox; }
  const KORListPtrKORDocument& GetSimpleList() const { return _simple; }
  KORListPtrKORSaveDocEntry* GetEntries() const { return _entries; }

private:
  bool SimpleSaveAll(void*);
  bool ShowDocumentList(void*);
  bool ShowWindow(void*);
  bool HideWindow(void*);
  bool HideFirstBox(void*);
  bool CheckUnsaved(void*);
  bool ShowWarning(void*);
  bool BackToWindow(void*);
  bool ComplexSaveAll(void*);

  KORSaveMessage* _firstBox;
  KORSaveMessage* _secondBox;
  KORSaveAllWnd* _window;
  KORListPtrKORDocument _simple;
  KORListPtrKORSaveDocEntry* _entries = nullptr;
  KORDialogAgent* _agentOK;
  KORDialogAgent* _agentCancel;
  KORDialogAgent* _agentPreOK;
  KORDialogAgent* _agentPreCancel;
  KORDialogAgent* _agentPostOK;
  KORDialogAgent* _agentPostCancel;
  KORDialogAgent* _agentSimple;
  KORDialogAgent* _agentComplex;
  KORDialogAgent* _agentToTheEnd;
  KORDialogAgent* _agentEndPanel;
  bool _cancelled = false;
};

extern "C" KORCommand* fctCreateKORSaveAllCmd();

#endif
