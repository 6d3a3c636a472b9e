#include "KORSelGroupPanel.h"

#include "KORCommandSelector.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KOREventLoop.h"
#include "KORPathElementAgent.h"
#include "KORSelAddToSetNotification.h"
#include "KORSelGroupDialog.h"
#include "KORSelSetCreationNotification.h"
#include "KORSelSetDeletionNotification.h"
#include "KORSelSetSelectionNotification.h"
#include "KORSelectionSetsOfEditor.h"
#include "KORXSO.h"

namespace
{
// The commands' and notifications' classes, entered in the dictionary when the library loads.
struct KORSelGroupRegistration
{
  KORSelGroupRegistration()
  {
    for (const char* name : {"KORSelGroupPanel", "KORSelGroupSave", KORSelSetCreationNotification::ClassName(),
                             KORSelSetDeletionNotification::ClassName(), KORSelAddToSetNotification::ClassName(),
                             KORSelSetSelectionNotification::ClassName()})
      fct_RetrieveMetaObject(name, 1, nullptr, "KORNull", "FeatureCommands");
  }
};
const KORSelGroupRegistration selGroupRegistration;
} // namespace

KORSelGroupPanel::KORSelGroupPanel() : KORStateCommand("Selection Sets", 0, 1) {}

KORSelGroupPanel::~KORSelGroupPanel()
{
  delete _cancel;
  delete _setCreation;
  delete _setDeletion;
  delete _addToSet;
  delete _selection;
  // The panel may have been closed (destroyed) while the command ran.
  if (_panel && KOREventLoop::Current().IsAlive(_panel))
  {
    _panel->SetFather(KORCommandSelector::GetCommandSelectorInstance(this, 0));
    _panel->SetVisibility(4);
  }
}

void KORSelGroupPanel::BuildGraph()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!editor)
  {
    RequestDelayedDestruction();
    return;
  }
  KORISelectionSets_var sets = KORSelectionSetsOfEditor(editor);
  if (sets)
  {
    _panel = sets->GetPanel();
    if (_panel)
    {
      _panel->SetVisibility(2);
      _panel->RefreshPanel();
    }
  }
  if (!_panel)
  {
    _panel = new KORSelGroupDialog();
    _panel->LocateSetsContainer();
  }
  _panel->SetFather(this);

  _cancel = new KORDialogAgent("Cancel", 0, 3);
  _cancel->AcceptOnNotify(_panel, _panel->GetDiaOKNotification());
  _cancel->AcceptOnNotify(_panel, _panel->GetWindCloseNotification());
  _setCreation = new KORDialogAgent("SetCreation", 0, 3);
  _setCreation->AcceptOnNotify(_panel, KORSelSetCreationNotification::ClassName());
  _setDeletion = new KORDialogAgent("SetDeletion", 0, 3);
  _setDeletion->AcceptOnNotify(_panel, KORSelSetDeletionNotification::ClassName());
  _addToSet = new KORDialogAgent("AddtoSet", 0, 3);
  _addToSet->AcceptOnNotify(_panel, KORSelAddToSetNotification::ClassName());
  _selection = new KORPathElementAgent("Selection", nullptr, 0);
  _selection->SetBehavior(4);
  _selection->SetBehavior(0x841000);

  KORDialogState* state = GetInitialState("");
  for (KORDialogAgent* agent : {static_cast<KORDialogAgent*>(_selection), _cancel, _setDeletion, _setCreation, _addToSet})
    state->AddDialogAgent(agent);
  AddTransition(state, nullptr, IsOutputSetCondition(_cancel));
  AddTransition(state, state, IsOutputSetCondition(_selection), Action(&KORSelGroupPanel::HighlightPicks));
  AddTransition(state, state, IsOutputSetCondition(_setCreation),
                Action(&KORSelGroupPanel::CreateSet, &KORSelGroupPanel::ReloadSets, &KORSelGroupPanel::ReloadSets));
  AddTransition(state, state, IsOutputSetCondition(_setDeletion),
                Action(&KORSelGroupPanel::DeleteSets, &KORSelGroupPanel::ReloadSets, &KORSelGroupPanel::ReloadSets));
  AddTransition(state, state, IsOutputSetCondition(_addToSet), Action(&KORSelGroupPanel::AddToSets));

  if (sets)
    sets->SetPanel(_panel);
  _panel->SetVisibility(2);
  _panel->RefreshPanel();
}

bool KORSelGroupPanel::HighlightPicks(void*)
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (KORXSO* highlight = editor ? editor->GetHSO() : nullptr)
  {
    for (const KORPathElement& value : _selection->GetListOfValues())
    {
      auto* path = new KORPathElement(value);
      highlight->AddElement(path);
      path->Release();
    }
    highlight->EndAddElements();
  }
  _selection->InitializeAcquisition();
  return true;
}

bool KORSelGroupPanel::CreateSet(void*)
{
  _panel->CreateDefaultSet();
  _setCreation->InitializeAcquisition();
  return true;
}

bool KORSelGroupPanel::DeleteSets(void*)
{
  _panel->DeleteSelectedSets();
  _setDeletion->InitializeAcquisition();
  return true;
}

bool KORSelGroupPanel::AddToSets(void*)
{
  _panel->AddSelectionToSets();
  _addToSet->InitializeAcquisition();
  return true;
}

bool KORSelGroupPanel::ReloadSets(void*)
{
  _panel->ReloadSetList();
  return true;
}

extern "C" KORCommand* fctCreateKORSelGroupPanel() { return new KORSelGroupPanel(); }
