#include "KORCCP_AgentSpecial.h"

#include "KORCCP_PanSpecial.h"
#include "KORCLE.h"
#include "KORDlgRadioButton.h"
#include "KORDlgSelectorList.h"
#include "KOREventLoop.h"
#include "KORFormat.h"
#include "KORMsgCatalog.h"
#include "KORPanelAcquisition.h"

KORCCP_AgentSpecial::KORCCP_AgentSpecial(KORDialog* iParent) : KORCommand(""), _parent(iParent)
{
  _panel = new KORCCP_PanSpecial(iParent);
  _panel->SetVisibility(4);
  _acquisition = new KORPanelAcquisition("agent_choix_format", _panel);
  // Both radio buttons report here: choosing "Paste" is how a user leaves the link formats.
  _panel->GetPasteRadio()->SetFather(this);
  _panel->GetPasteLinkRadio()->SetFather(this);
  _panel->GetFormatList()->SetFather(this);
  _acquisition->AcceptOnEvent(_panel->GetDiaCANCELNotification());
  _acquisition->AcceptOnEvent(_panel->GetDiaOKNotification());
  _acquisition->AcceptOnEvent(_panel->GetWindCloseNotification());
}

KORCCP_AgentSpecial::~KORCCP_AgentSpecial()
{
  delete _acquisition;
  // The frame deletes its windows when it ends: the panel may be gone already.
  if (KOREventLoop::Current().IsAlive(_panel))
    delete _panel;
  delete _catalog;
}

KORNotification* KORCCP_AgentSpecial::GetOKNotification() const
{
  return _panel ? _panel->GetDiaOKNotification() : nullptr;
}

KORNotification* KORCCP_AgentSpecial::GetCANCELNotification() const
{
  return _panel ? _panel->GetDiaCANCELNotification() : nullptr;
}

KORNotification* KORCCP_AgentSpecial::GetCLOSENotification() const
{
  return _panel ? _panel->GetWindCloseNotification() : nullptr;
}

void KORCCP_AgentSpecial::SetExplanationFile(const char* iName)
{
  _explanationFile = iName ? iName : "";
  delete _catalog;
  _catalog = nullptr;
  if (_explanationFile.empty())
    return;
  _catalog = new KORMsgCatalog;
  if (_catalog->LoadMsgCatalog(_explanationFile.c_str()) != S_OK)
  {
    delete _catalog;
    _catalog = nullptr;
  }
}

void KORCCP_AgentSpecial::FilterFormats(const KORListPtrKORFormat& iCandidates, KORBaseUnknown* iObject,
                                        KORListPtrKORFormat& oFormats)
{
  oFormats.RemoveAll();
  const KORCLE* element = KORCLE::Cast(iObject);
  if (!element)
    return;
  for (KORFormat* candidate : iCandidates)
  {
    if (element->HasFormat(candidate))
      oFormats.Append(candidate);
  }
}

int KORCCP_AgentSpecial::ContainsLinkData(KORBaseUnknown* iObject)
{
  const KORCLE* element = KORCLE::Cast(iObject);
  return element && element->HasFormat(KORFormat::GetRegisteredFormat("KORLink")) ? 1 : 0;
}

int KORCCP_AgentSpecial::SetData(const KORListPtrKORFormat& iPasteCandidates,
                                 const KORListPtrKORFormat& iLinkCandidates, KORBaseUnknown* iClipboardObject)
{
  FilterFormats(iPasteCandidates, iClipboardObject, _pasteFormats);
  if (ContainsLinkData(iClipboardObject))
    FilterFormats(iLinkCandidates, iClipboardObject, _linkFormats);
  else
    _linkFormats.RemoveAll();
  _clipboardObject = iClipboardObject;
  _linkMode = _pasteFormats.Size() > 0 ? 0 : (_linkFormats.Size() > 0 ? 1 : 0);
  const int lists = (_pasteFormats.Size() > 0 ? 1 : 0) + (_linkFormats.Size() > 0 ? 1 : 0);
  if (_panel)
    _panel->SetVisibility(4);
  if (lists == 0)
    return 0;
  if (_panel)
  {
    // The radio buttons show the mode of the list shown; PasteLink is usable only when both lists are.
    _panel->GetPasteLinkRadio()->SetState(_linkMode ? 0x40000 : 0x80000);
    _panel->GetPasteRadio()->SetState(_linkMode ? 0x80000 : 0x40000);
    _panel->GetPasteLinkRadio()->SetSensitivity(lists == 2 ? 8 : 16);
  }
  const int shown = UpgradeData(ShownFormats());
  if (shown == 1 && _panel)
    _panel->SetVisibility(2);
  return shown;
}

int KORCCP_AgentSpecial::UpgradeData(const KORListPtrKORFormat& iFormats)
{
  int result = 0;
  if (!_chosen && iFormats.Size() > 0)
  {
    _chosen = iFormats[1];
    result = 1;
  }
  KORDlgSelectorList* list = _panel ? _panel->GetFormatList() : nullptr;
  if (!list)
    return result;
  list->ClearLine();
  int row = -1;
  for (int rank = 1; rank <= iFormats.Size(); ++rank)
  {
    const KORFormat* format = iFormats[rank];
    if (format == _chosen)
      row = rank - 1;
    std::string line = *format->GetFullName() ? format->GetFullName() : format->GetName();
    if (_catalog && _catalog->HasKey(format->GetName()))
      line = _catalog->BuildMessage(format->GetName(), {});
    list->SetLine(KORUnicodeString(line.c_str()), -1, 64);
  }
  if (row >= 0)
    list->SetSelect(std::vector<int>{row}, 0);
  else
    _chosen = nullptr;
  return result;
}

void KORCCP_AgentSpecial::SelectData()
{
  const KORDlgSelectorList* list = _panel ? _panel->GetFormatList() : nullptr;
  _chosen = nullptr;
  if (list && list->GetSelectCount() > 0)
    _chosen = ShownFormats()[list->GetSelect().front() + 1];
}

void KORCCP_AgentSpecial::ActionData()
{
  if (_panel && _chosen)
    _panel->SendNotification(_panel->GetFather(), _panel->GetDiaOKNotification());
}

void KORCCP_AgentSpecial::ModifyLink()
{
  if (!_panel)
    return;
  _linkMode = _panel->GetPasteLinkRadio()->GetState() == 0x40000 ? 1 : 0;
  UpgradeData(ShownFormats());
}

int KORCCP_AgentSpecial::GetResult(KORFormat*& oPaste, KORFormat*& oLink) const
{
  oPaste = nullptr;
  oLink = nullptr;
  (_linkMode ? oLink : oPaste) = _chosen;
  return _chosen ? 1 : 0;
}

int KORCCP_AgentSpecial::AnalyseNotification(KORCommand* iFrom, KORNotification* iNotification)
{
  if (!_panel || !iNotification)
    return 0;
  KORDlgSelectorList* list = _panel->GetFormatList();
  if ((iFrom == _panel->GetPasteLinkRadio() || iFrom == _panel->GetPasteRadio()) &&
      iNotification == _panel->GetPasteLinkRadio()->GetRadBModifyNotification())
    ModifyLink();
  else if (iFrom == list && iNotification == list->GetListSelectNotification())
    SelectData();
  else if (iFrom == list && iNotification == list->GetListActivateNotification())
  {
    // The line activated is the one chosen.
    SelectData();
    ActionData();
  }
  else
    return 0;
  return 1;
}
