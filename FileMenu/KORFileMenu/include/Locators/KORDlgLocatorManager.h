#ifndef KORDlgLocatorManager_h
#define KORDlgLocatorManager_h

#include "KORFrmDialog.h"
#include "KORRawCollint.h"
#include "KORUnicodeString.h"

#include <vector>

class KORDlgMultiList;
class KORDlgPushButton;
class KORDocLocatorManager;

// The dialog in which the user activates, deactivates, orders and configures the document locator
// strategies. A feature-catalogue strategy in first place is not shown and keeps its place and flag;
// a strategy without a name to show (no KORIDocLocator) gets no line either. Each line knows the
// place in the order it shows, so lines and places never drift apart. Nothing reaches the manager
// before OK, except Configure, which acts at once.
class KORDlgLocatorManager : public KORFrmDialog
{
public:
  KORDlgLocatorManager();

  // The places in the order and the flags as they stand (the manager's positions, from 1).
  const KORRawCollint& GetOrder() const { return _order; }
  const KORRawCollint& GetActive() const { return _active; }
  int GetHiddenFirst() const { return _hiddenFirst; }

private:
  typedef void (KORDlgLocatorManager::*Handler)(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                                KORCallback);

  void BuildList();
  void BuildButtons();
  void FillLines();
  KORDlgPushButton* MakeButton(KORDialog* iFrame, const char* iName, Handler iHandler);

  void SelectLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ToggleLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushActivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushDesactivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushUp(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushDown(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void PushConfigure(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Apply(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void Close(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  // The selected line, -1 when none.
  int SelectedLine() const;
  void SetFlag(int iLine, int iActive);
  void UpdateFlagButtons(int iLine);
  // Swaps what lines iLine and iOther show, with their places' entries, and selects iOther.
  void SwapLines(int iLine, int iOther);
  KORUnicodeString FlagText(int iActive) const;

  KORDocLocatorManager* _manager = nullptr;
  KORRawCollint _order;
  KORRawCollint _active;
  int _hiddenFirst = 0;
  // The place in the order (from 1) that each line shows.
  std::vector<int> _linePlaces;
  KORUnicodeString _yes;
  KORDlgMultiList* _list = nullptr;
  KORDlgPushButton* _activate = nullptr;
  KORDlgPushButton* _desactivate = nullptr;
  KORDlgPushButton* _up = nullptr;
  KORDlgPushButton* _down = nullptr;
  KORDlgPushButton* _configure = nullptr;
};

// Makes and shows the dialog; the command framework's entry for "KORDlgLocatorManager".
extern "C" KORCommand* fctCreateKORDlgLocatorManager();

#endif
