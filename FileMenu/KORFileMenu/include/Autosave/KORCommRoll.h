#ifndef KORCommRoll_h
#define KORCommRoll_h

#include "KORCommand.h"

class KORFMNotify;

// The start-up command of the application: offers to recover the session that the last autosave
// kept (a warm start), restores it or cleans the roll work space, and otherwise opens a default
// document. In batch mode (application argument "BATCH") it asks nothing.
class KORCommRoll : public KORCommand
{
public:
  KORCommRoll();
  ~KORCommRoll() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;

  // Restores the rolled session; the answer to the question's OK.
  void LaunchFinalRolloutOperations(KORCommand* iFromClient, KORNotification* iNotification, void* iData);
  // Abandons the warm start: cleans the roll work space and opens the default document.
  void info_cancel(KORCommand* iFromClient, KORNotification* iNotification, void* iData);
  // Deletes the roll files (entries not beginning with "."): 1 all deleted, 0 on a failure or without
  // roll work space.
  int rmAllRollFiles();
  // 1 when the roll work space holds a roll file, else 0.
  int ExistRollFile();
  // Starts "FileNew" with "Product", then "SelectActiveObjectBatch".
  void LaunchDefaultDocument();

  KORFMNotify* GetNotifyWindow() const { return _notify; }
  int IsBatch() const { return _batch ? 1 : 0; }

  // The autosave period of the settings (repository "WarmStart", key "TimeRollSetting"); 0 when
  // autosave is off. The default is 1800000, or 0 when QYD_XOT_IN is set.
  static int ReadTimeRollSetting();

private:
  void ShowNotify(const char* iTextKey, const char* iTitle, const char* iText, unsigned long iStyle, bool iQuestion);
  void ForgetNotify();
  void OnOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OnCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORFMNotify* _notify = nullptr;
  bool _batch = false;
  // What the shown window's OK does: restore (the question) or abandon (the information and error boxes).
  bool _okRestores = false;
};

extern "C" KORCommand* fctCreateKORCommRoll();

#endif
