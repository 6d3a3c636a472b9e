#include "KORFrmEditorGroup.h"

#include "KORDictionary.h"
#include "KORISelectionSets.h"
#include "KORSelGroupDialog.h"
#include "KORSelectionSetPath.h"
#include "TIE_KORISelectionSets.h"

KORImplementClass(KORFrmEditorGroup, DataExtension, KORBaseUnknown, FeatureCommands)
KORImplementTIE(KORISelectionSets, KORFrmEditorGroup)

namespace
{
KORBaseUnknown* KORMakeFrmEditorGroup() { return new KORFrmEditorGroup(); }

const int frmEditorGroupRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORFrmEditor", KORISelectionSets::MetaObject(),
                                                  &KORMakeFrmEditorGroup),
   0);
} // namespace

KORFrmEditorGroup::KORFrmEditorGroup() = default;

KORFrmEditorGroup::~KORFrmEditorGroup()
{
  if (_panel)
    _panel->SetRecord(nullptr);
}

void KORFrmEditorGroup::ShowPanel()
{
  if (!_panel)
  {
    SetPanel(new KORSelGroupDialog());
    _panel->LocateSetsContainer();
  }
  _panel->SetVisibility(2);
  _panel->RefreshPanel();
}

void KORFrmEditorGroup::ClosePanel()
{
  KORSelGroupDialog* panel = _panel;
  if (!panel)
    return;
  SetPanel(nullptr);
  panel->RequestDelayedDestruction();
}

KORSelGroupDialog* KORFrmEditorGroup::SetPanel(KORSelGroupDialog* iPanel)
{
  if (_panel && _panel != iPanel)
    _panel->SetRecord(nullptr);
  _panel = iPanel;
  if (_panel)
    _panel->SetRecord(this);
  return _panel;
}

KORSelGroupDialog* KORFrmEditorGroup::GetPanel() { return _panel; }

KORPathElement* KORFrmEditorGroup::GetMemberPath(KORUnicodeString iSetName, KORBaseUnknown* iObject)
{
  return _panel ? _panel->FindMemberPath(iSetName, iObject) : nullptr;
}

KORPathElement* KORFrmEditorGroup::GetMemberPath(KORString iSetName, KORBaseUnknown* iObject)
{
  return GetMemberPath(KORUnicodeString(iSetName.GetText()), iObject);
}

KORListValKORUnicodeString* KORFrmEditorGroup::GetSetNames() { return _panel ? _panel->GetSetNames() : nullptr; }

void KORFrmEditorGroup::PanelGone(KORSelGroupDialog* iPanel)
{
  if (_panel == iPanel)
    _panel = nullptr;
}
