#include "KORSiMuListSelectionFrame.h"

#include "KORDiaAction.h"
#include "KORDialogNotification.h"
#include "KORDialogState.h"
#include "KORDlgLabel.h"
#include "KORDlgSelectorList.h"
#include "KORIAlias.h"
#include "KORIMovable.h"
#include "KORISiList.h"
#include "KORISiListFactory.h"
#include "KORISiTemporaryObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORPathElement.h"
#include "KORPathElementAgent.h"
#include "KORSiMuObjectChangeNotification.h"
#include "KORStateCommand.h"
#include "KORStateCondition.h"

KORSiMuListSelectionFrame::KORSiMuListSelectionFrame(KORDialog* iParent, const char* iName, unsigned long iStyle,
                                                     unsigned long iListStyle, const char* iText)
  : KORDlgFrame(iParent, iName, iStyle), _listStyle(iListStyle), _label(new KORDlgLabel(this, "ListLabel")),
    _lines(new KORDlgSelectorList(this, "ListLines"))
{
  KORUnicodeString title = iText ? KORUnicodeString(iText) : KORUnicodeString();
  if (title.GetText().empty() && !_label->GetResourceValueFromKey("ListLabel.Title", title))
    title = "Products";
  _label->SetTitle(title);
  SetHorizontalAttachment(0, 1, {_label, _lines});
}

KORSiMuListSelectionFrame::~KORSiMuListSelectionFrame() = default;

void KORSiMuListSelectionFrame::SetList(KORBaseUnknown* iList)
{
  _list = KORISiList_var(iList);
  Refresh();
}

KORStatusChangeRC KORSiMuListSelectionFrame::Activate(KORCommand*, KORNotification*)
{
  _active = true;
  return 0;
}

KORStatusChangeRC KORSiMuListSelectionFrame::Desactivate(KORCommand*, KORNotification*)
{
  _active = false;
  return 0;
}

KORNotification* KORSiMuListSelectionFrame::GetObjectChangeNotificationClass() const
{
  static KORDialogNotification notification("KORSiMuObjectChangeNotification");
  return &notification;
}

KORDialogTransition* KORSiMuListSelectionFrame::AddTransitionTo(KORStateCommand* iCommand, KORDialogState* iFrom,
                                                                KORDialogState* iTo, int)
{
  if (!iCommand || !iFrom || !iTo)
    return nullptr;
  if (!_agent)
  {
    _agent = std::make_unique<KORPathElementAgent>("ListPick", "KORIMovable");
    KORPathElementAgent* agent = _agent.get();
    _condition = std::make_unique<KORStateCondition>([agent] { return agent->IsOutputSet() != 0; });
    _action = std::make_unique<KORDiaAction>([this](void* iData) { return OnPick(iData); }, nullptr, nullptr, nullptr);
  }
  iFrom->AddDialogAgent(_agent.get());
  return iCommand->AddTransition(iFrom, iTo, _condition.get(), _action.get());
}

bool KORSiMuListSelectionFrame::OnPick(void*)
{
  KORPathElement* path = _agent ? _agent->GetValue() : nullptr;
  if (path)
    TakePick(path->GetLeaf());
  if (_agent)
    _agent->InitializeAcquisition();
  return true;
}

int KORSiMuListSelectionFrame::TakePick(KORBaseUnknown* iPicked)
{
  KORIMovable_var movable(iPicked);
  if (!_active || !movable)
    return 0;
  KORBaseUnknown* picked = movable->GetImpl(0);
  // A product removed from its document since it was drawn is no longer there to pick.
  if (!picked || picked->IsNull())
    return 0;
  if (!_list)
  {
    KORISiListFactory_var factory(_factory);
    KORISiList* made = factory ? factory->NewList(KORUnicodeString(), 2, 1) : nullptr;
    if (!made)
      return 0;
    if (KORISiTemporaryObject_var temporary(static_cast<KORBaseUnknown*>(made)); temporary)
      temporary->SetTemporary(1);
    _list = KORBaseUnknown_var(made);
    made->Release();
  }
  KORISiList_var list(_list);
  if (!list)
    return 0;
  KORListValKORBaseUnknown_var objects;
  list->GetListOfObjects(objects);
  int rank = 0;
  for (int i = 1; i <= objects.Size() && rank == 0; ++i)
    if (objects[i] && objects[i]->GetImpl(0) == picked)
      rank = i;
  // A second pick of an object takes it out again.
  const int done = rank ? list->RemoveObject(rank, 1) : list->AddObject(picked, 0, 1);
  if (!done)
    return 0;
  Refresh();
  KORSiMuObjectChangeNotification change(_list);
  Send(&change);
  return 1;
}

void KORSiMuListSelectionFrame::Refresh()
{
  _lines->ClearLine();
  KORISiList_var list(_list);
  if (!list)
    return;
  KORListValKORBaseUnknown_var objects;
  list->GetListOfObjects(objects);
  for (const KORBaseUnknown_var& object : objects)
  {
    KORIAlias_var alias(object);
    _lines->SetLine(alias ? alias->GetAlias() : KORUnicodeString("?"));
  }
}

void KORSiMuListSelectionFrame::Clean()
{
  _active = false;
  _list = nullptr;
  _factory = nullptr;
  if (_agent)
    _agent->InitializeAcquisition();
}
