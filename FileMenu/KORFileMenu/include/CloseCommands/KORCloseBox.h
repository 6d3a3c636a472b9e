#ifndef KORCloseBox_h
#define KORCloseBox_h

#include "KORCommand.h"
#include "KORString.h"
#include "KORUnicodeString.h"

class KORDocument;
class KORFMNotify;
class KORFrmEditor;

// The menu's Close command: closes one document's editor and removes the document. A modified
// document is asked about first ("Panel2": Yes saves through the Save command and closes once it
// ended, No closes without saving, Cancel or the window's close keeps it). The command always ends
// by requesting its delayed destruction and sending CloseDeleted(); a cancel (of the question or of
// the save) sends CloseCancelled() before it. Both go through the command's own callback manager.
class KORCloseBox : public KORCommand
{
public:
  // The document to close; null: the current editor's.
  explicit KORCloseBox(KORDocument* iDocument = nullptr);
  ~KORCloseBox() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Desactivate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  // "KORCloseBoxCloseCancelledEvt" and "KORCloseBoxCloseDeletedEvt".
  static const char* CloseCancelled();
  static const char* CloseDeleted();

  // Set before the command runs: the catalog key of the question's title ("CloseTitle" by default)
  // and whether the closed document stays in the session (Exit removes them all at its end).
  void SetTitleKey(const KORString& iKey) { _titleKey = iKey; }
  void SetKeepDocument(int iKeep) { _keepDocument = iKeep; }

private:
  void AnswerCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void AnswerNo(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void AnswerYes(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void BackToClose(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void StopClose(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  void AskQuestion();
  void HidePanel();
  void CloseAndRemove();
  void End();
  void Dispatch(const char* iEvent);

  KORString _titleKey = "CloseTitle";
  int _keepDocument = 0;
  int _asked = 0;
  int _cancelled = 0;
  int _deactivated = 0;
  // Between the start of the Save command and its end: an activation then must not close.
  int _waitingForSave = 0;
  int _ended = 0;
  KORDocument* _document;
  KORFrmEditor* _editor = nullptr;
  KORFMNotify* _panel = nullptr;
  KORCommand* _save = nullptr;
  int _dirty = 0;
  int _closeWanted = 1;
  int _saved = 0;
  int _exported = 0;
  KORUnicodeString _exportText;
  KORUnicodeString _fileName;
};

// The factory of the menu's Close entry: a close of the current editor's document.
extern "C" KORCommand* fctCreateKORCloseBox();

#endif
