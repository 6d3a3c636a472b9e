#ifndef KORSaveAsCmd_h
#define KORSaveAsCmd_h

#include "KORDialogNotification.h"
#include "KORStateCommand.h"
#include "KORUnicodeString.h"

#include <memory>

class KORDialogAgent;
class KORDocument;
class KORFMNotify;
class KORListPtrKORDocument;
class KORSaveAsBox;
class KORSaveReport;

// Events of the Save As command's class (declared for those who wait for them).
class KORSaveAsCmdSaveCancelledEvt : public KORDialogNotification
{
public:
  KORSaveAsCmdSaveCancelledEvt() : KORDialogNotification("KORSaveAsCmdSaveCancelledEvt") {}
};
class KORSaveAsCmdHasBeenDeletedEvt : public KORDialogNotification
{
public:
  KORSaveAsCmdHasBeenDeletedEvt() : KORDialogNotification("KORSaveAsCmdHasBeenDeletedEvt") {}
};

// Saves the edited document under a name the user chooses in its file box: the name is checked,
// warnings are confirmed, a format of an export manager is exported, otherwise the document and the
// documents it pulls in are saved. Problems of the save are listed in the save report.
class KORSaveAsCmd : public KORStateCommand
{
public:
  KORSaveAsCmd();
  ~KORSaveAsCmd() override;

  void BuildGraph() override;
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  bool AnalysePathAction(void* iData);
  bool AnalyseFormatAction(void* iData);
  bool AnalyseImpactAction(void* iData);
  bool SaveDocumentsAction(void* iData);
  bool EndAction(void* iData);

  KORSaveAsBox* GetBox() const { return _box; }
  KORDocument* GetDocument() const { return _document; }
  const KORUnicodeString& GetTarget() const { return _target; }

private:
  void NewPathOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void NewPathKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ImpactOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ImpactKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  using Answer = void (KORSaveAsCmd::*)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // Shows the report's warnings; the last panel's OK runs iOnOK, its Cancel and close iOnCancel.
  void AskWarnings(Answer iOnOK, Answer iOnCancel);
  KORSaveReport& Report();
  void HideBox();
  void ReleaseWidgets();

  KORSaveAsBox* _box = nullptr;
  KORDocument* _document = nullptr;
  std::unique_ptr<KORListPtrKORDocument> _saveList;
  KORUnicodeString _target;
  std::unique_ptr<KORSaveReport> _report;
  KORDialogAgent* _saveAsOK = nullptr;
  KORDialogAgent* _saveAsCancel = nullptr;
  KORDialogAgent* _newPathOK = nullptr;
  KORDialogAgent* _newPathKO = nullptr;
  KORDialogAgent* _specialSaveFormat = nullptr;
  KORDialogAgent* _formatKORVA = nullptr;
  KORDialogAgent* _impactOK = nullptr;
  KORDialogAgent* _impactKO = nullptr;
};

// The command made by name.
extern "C" KORCommand* fctCreateKORSaveAsCmd();

#endif
