#include "KORSelGroupSave.h"

#include "KORSelGroupDialog.h"
#include "KORSelectionSetsOfEditor.h"

KORSelGroupSave::KORSelGroupSave() : KORCommand("SelectionSave", 1)
{
  KORISelectionSets_var sets = KORSelectionSetsOfEditor(KORFrmEditor::GetCurrentEditor());
  if (sets)
  {
    KORSelGroupDialog* panel = sets->GetPanel();
    if (!panel)
    {
      panel = new KORSelGroupDialog();
      sets->SetPanel(panel);
      panel->LocateSetsContainer();
      panel->RefreshPanel();
      panel->SetVisibility(4);
    }
    panel->CreateSetFromSelection(KORUnicodeString());
  }
  RequestDelayedDestruction();
}

KORSelGroupSave::~KORSelGroupSave() = default;

extern "C" KORCommand* fctCreateKORSelGroupSave() { return new KORSelGroupSave(); }
