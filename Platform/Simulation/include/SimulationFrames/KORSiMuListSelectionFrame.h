#ifndef KORSiMuListSelectionFrame_h
#define KORSiMuListSelectionFrame_h

#include "KORBaseUnknown_var.h"
#include "KORDlgFrame.h"

#include <memory>

class KORDiaAction;
class KORDialogState;
class KORDialogTransition;
class KORDlgLabel;
class KORDlgSelectorList;
class KORPathElementAgent;
class KORStateCommand;
class KORStateCondition;

// A frame that fills a simulation list by picks in the 3D view: a label and the list's objects by
// name. While active, a picked movable object (KORIMovable at the leaf of the path) joins the list,
// or leaves it when it was in it already; without a list, the list factory given (KORISiListFactory)
// makes one first, temporary (KORISiTemporaryObject). After each change the frame sends a
// KORSiMuObjectChangeNotification carrying the list. The picks reach it through the transition it
// adds to the state command that shows it (AddTransitionTo).
class KORSiMuListSelectionFrame : public KORDlgFrame
{
public:
  KORSiMuListSelectionFrame(KORDialog* iParent, const char* iName, unsigned long iStyle, unsigned long iListStyle,
                            const char* iText);
  ~KORSiMuListSelectionFrame() override;

  // The list edited (KORISiList, null for none) and the factory of a new one.
  void SetList(KORBaseUnknown* iList);
  KORBaseUnknown* GetList() const { return _list; }
  void SetListFactory(KORBaseUnknown* iFactory) { _factory = iFactory; }
  unsigned long GetListStyle() const { return _listStyle; }

  // Picks are taken only while the frame is active.
  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Desactivate(KORCommand* iFromClient, KORNotification* iNotification) override;
  int IsActive() const { return _active ? 1 : 0; }

  // Adds to iCommand, from iFrom to iTo, the transition taking the picks (its agent joins iFrom);
  // null when the command or a state is missing. iFlag is kept for callers that pass one.
  KORDialogTransition* AddTransitionTo(KORStateCommand* iCommand, KORDialogState* iFrom, KORDialogState* iTo,
                                       int iFlag);
  // A picked path as the pick agent would take it: 1 when the list changed.
  int TakePick(KORBaseUnknown* iPicked);

  KORDlgLabel* GetLabel() const { return _label; }
  KORDlgSelectorList* GetLines() const { return _lines; }
  // Shows the list's objects again.
  void Refresh();
  // Drops the list, the factory and the pick agent's link: nothing changes afterwards.
  void Clean();
  KORNotification* GetObjectChangeNotificationClass() const;

private:
  bool OnPick(void* iData);

  unsigned long _listStyle;
  KORBaseUnknown_var _list;
  KORBaseUnknown_var _factory;
  bool _active = false;
  KORDlgLabel* _label;
  KORDlgSelectorList* _lines;
  std::unique_ptr<KORPathElementAgent> _agent;
  std::unique_ptr<KORStateCondition> _condition;
  std::unique_ptr<KORDiaAction> _action;
};

#endif
