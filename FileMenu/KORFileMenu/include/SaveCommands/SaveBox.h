#ifndef SaveBox_h
#define SaveBox_h

#include "KORCommand.h"

class KORApplicationFrame;
class KORDocument;
class KORFMNotify;
class KORFrmEditor;
class KORListPtrKORDocument;
class KORSession;
class KORString;
class SavAsBoxDialog;

// The File menu's Save command: saves the document (the edited one when none is given) with the
// documents it pulls in that need saving, the last pulled-in one first and the document last. It asks
// before a save that touches more than the one document, refuses a read-only document with a panel,
// sends a document never saved to the Save As dialog, and on a failure stops at the failing document,
// shows the error and then the Save As dialog. It ends by requesting its delayed destruction and
// sending HasBeenDeleted(); a cancel or a failure sends SaveCancelled() first. The Close command and
// Save All wait for these two events (dispatched through the command's own callback manager).
class SaveBox : public KORCommand
{
public:
  SaveBox(KORDocument* iDocument, int iFromClose);
  SaveBox(KORCommandMode iMode, KORDocument* iDocument, int iFromClose);
  ~SaveBox() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  // The events: "SaveBoxSaveCancelledEvt" and "SaveBoxHasBeenDeletedEvt".
  static const char* SaveCancelled();
  static const char* HasBeenDeleted();

  // Set by Save All after the start, before the activation.
  KORDocument* _Document;
  // 1: ask before a save that touches several documents.
  unsigned char _Confirm = 1;
  // Left out of the documents saved with the document; not owned.
  KORListPtrKORDocument* _DocumentsNotToSave = nullptr;

private:
  void Bye(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void DialogWasCancelled(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void info_cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void LaunchFinalSaveOperations(KORCallbackEvent, void*, KORNotification*, KORCallbackData iList, KORCallback);

  void CreateDialogBox(const KORString& iName);
  // iEnded: the command already ended, so the panel closes itself.
  void ManageErrors(bool iEnded = false);
  void InformFrame();
  // A write answered a failure: the session's flag is raised too, as persistence would.
  void NoteWriteFailed();
  void End();
  void SaveThroughAutomation();
  void BuildListAndSave();
  void ShowReadOnlyPanel();
  void ShowConfirmationPanel(bool iSeveral, bool iDirtyPointed, bool iEmbeddedPointed);
  void SubscribeToErrorPanel(bool iEnded);
  void CloseConfirmationPanel();
  void Dispatch(const char* iEvent, KORNotification* iNotification);

  SavAsBoxDialog* _dialog = nullptr;
  KORApplicationFrame* _frame;
  KORFMNotify* _errorPanel = nullptr;
  KORFMNotify* _confirmPanel = nullptr;
  KORFrmEditor* _editor = nullptr;
  int _activated = 0;
  KORSession* _session = nullptr;
  // A write of this save answered a failure (with or without a session to flag it).
  bool _writeFailed = false;
  int _FromClose;
  // The list the confirmation panel hands to the final save, owned until then.
  KORListPtrKORDocument* _pendingList = nullptr;
};

// The command factory of the menu's Save entry: a SaveBox on the current editor's document.
extern "C" KORCommand* fctCreateSaveBox();

#endif
