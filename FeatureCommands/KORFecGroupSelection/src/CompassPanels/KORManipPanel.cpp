#include "KORManipPanel.h"

#include "KOR2DManipulatorAgent.h"
#include "KORApplicationFrame.h"
#include "KORCSO.h"
#include "KORCSOChangeNotification.h"
#include "KORCompassPanelTraces.h"
#include "KORDictionary.h"
#include "KORDlgLabel.h"
#include "KORDlgTabContainer.h"
#include "KORDlgTabPage.h"
#include "KOREditTranslateHeader.h"
#include "KOREndDirectManipulation.h"
#include "KORFrmEditor.h"
#include "KORICkeParamFrame.h"
#include "KORParmDictionary.h"
#include "KORPanelParameters.h"
#include "KORSelectEndActivate.h"

#include <new>

namespace
{
// The last values of the process, which a new panel starts from.
double ManipLastX = 0.;
double ManipLastY = 0.;
double ManipLastDX = 0.;
double ManipLastDY = 0.;
double ManipLastAngle = 0.;
int ManipLastPage = 0;

const char* const EndDirectManipulationEvent = "KOREndDirectManipulation";
const char* const SelectEndActivateEvent = "KORSelectEndActivate";
const char* const CSOChangeEvent = "KORCSOChangeNotification";

struct KORManipPanelRegistration
{
  KORManipPanelRegistration() { fct_RetrieveMetaObject("KORManipPanel", 1, nullptr, "KORNull", "FeatureCommands"); }
};
const KORManipPanelRegistration ManipPanelRegistration;

void ManipTrace(const char* iOperation)
{
  KORTracePanelEntry(KORManipLinTrace(), "KORManipPanel", iOperation);
}

KOREditTranslateHeader* ManipEditTranslationHeader()
{
  // Only the move command's header is registered under that name.
  return static_cast<KOREditTranslateHeader*>(KORCommandHeader::GetHeaderFromList("EditTranslation"));
}

// The element as a 2D manipulator agent, null when it is none.
KOR2DManipulatorAgent* AsManipAgent(KORBaseUnknown* iElement)
{
  return iElement && iElement->IsAKindOf("KOR2DManipulatorAgent") ? static_cast<KOR2DManipulatorAgent*>(iElement)
                                                                   : nullptr;
}

KORCSO* ManipCurrentCSO()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}

// Rows: each pair of lines holds a label and its editor; columns: labels first, editors second.
void LayOutManipPage(KORDlgTabPage* iPage, std::initializer_list<KORDialog*> iLabels,
                     std::initializer_list<KORDialog*> iEditors)
{
  KORDialog* const* editor = iEditors.begin();
  int line = 1;
  for (KORDialog* label : iLabels)
  {
    iPage->SetVerticalAttachment(line, 1, {label, *editor});
    iPage->SetVerticalAttachment(line + 1, 3, {label, *editor});
    line += 2;
    ++editor;
  }
  iPage->SetHorizontalAttachment(1, 1, iLabels);
  if (iLabels.size() == 1)
    return;
  iPage->SetHorizontalAttachment(2, 3, iLabels);
  iPage->SetHorizontalAttachment(3, 1, iEditors);
  iPage->SetHorizontalAttachment(4, 3, iEditors);
}
} // namespace

KORManipPanel::KORManipPanel() : KORFrmDialog(nullptr, "ManipPanel", 0x1043800)
{
  ManipTrace("KORManipPanel");
  _containerPages = new KORDlgTabContainer(this, "containerPages", 0);
  _absPage = new KORDlgTabPage(_containerPages, "absPage", 0);
  _transPage = new KORDlgTabPage(_containerPages, "transPage", 0);
  _rotPage = new KORDlgTabPage(_containerPages, "rotPage", 0);
  KORDlgTabPage* const pages[] = {_absPage, _transPage, _rotPage};
  _containerPages->SetSelectedPage(pages[ManipLastPage >= 0 && ManipLastPage < 3 ? ManipLastPage : 0], 0);
  AddAnalyseNotificationCB(_containerPages, _containerPages->GetTabSelectNotification(), &KORManipPanel::TabSelectedCB,
                           nullptr);

  KORDialog* editor = nullptr;
  auto* labelX = new KORDlgLabel(_absPage, "labelX", 0);
  _XParm = KORMakePanelParameter(KORParmDictionary::LengthType, "XParm", _absPage, KORCkeNoLabel, "saisieX", ManipLastX,
                                 editor);
  KORDialog* saisieX = editor;
  auto* labelY = new KORDlgLabel(_absPage, "labelY", 0);
  _YParm = KORMakePanelParameter(KORParmDictionary::LengthType, "YParm", _absPage, KORCkeNoLabel, "saisieY", ManipLastY,
                                 editor);
  LayOutManipPage(_absPage, {labelX, labelY}, {saisieX, editor});
  auto* labelDX = new KORDlgLabel(_transPage, "labelDX", 0);
  _DXParm = KORMakePanelParameter(KORParmDictionary::LengthType, "DXParm", _transPage, KORCkeNoLabel, "saisieDX",
                                  ManipLastDX, editor);
  KORDialog* saisieDX = editor;
  auto* labelDY = new KORDlgLabel(_transPage, "labelDY", 0);
  _DYParm = KORMakePanelParameter(KORParmDictionary::LengthType, "DYParm", _transPage, KORCkeNoLabel, "saisieDY",
                                  ManipLastDY, editor);
  LayOutManipPage(_transPage, {labelDX, labelDY}, {saisieDX, editor});
  auto* labelAngle = new KORDlgLabel(_rotPage, "labelAngle", 0);
  _AngleParm = KORMakePanelParameter(KORParmDictionary::AngleType, "AngleParm", _rotPage, KORCkeNoLabel, "saisieAngle",
                                     ManipLastAngle, editor);
  LayOutManipPage(_rotPage, {labelAngle}, {editor});

  SetDefaultButton(0);
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &KORManipPanel::ApplyCB, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &KORManipPanel::CloseCB, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORManipPanel::CloseCB, nullptr);
  SetVisibility(2);

  if (KORCSO* cso = ManipCurrentCSO())
    AddCallback(cso, CSOChangeEvent, &KORManipPanel::CloseCB, nullptr);
  KOREditTranslateHeader* header = ManipEditTranslationHeader();
  if (header)
  {
    for (KORBaseUnknown* element : *header->GetAgentList())
    {
      if (KOR2DManipulatorAgent* agent = AsManipAgent(element))
        AddCallback(agent, EndDirectManipulationEvent, &KORManipPanel::UpdateAbsolutePosition, nullptr);
    }
  }
  UpdateAbsolutePosition(nullptr, nullptr, nullptr, nullptr, 0);
  if (header && header->GetSelectCommand())
    AddCallback(header->GetSelectCommand(), SelectEndActivateEvent, &KORManipPanel::OnSelectEndActivate, nullptr);
}

KORManipPanel::~KORManipPanel()
{
  ManipTrace("~KORManipPanel");
}

std::string KORManipPanel::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? "KORManipPanel" : KORFrmDialog::GetResourceFilename(iLevel - 1);
}

int KORManipPanel::Cancel(KORCommand*, KORNotification*)
{
  ManipTrace("Cancel");
  CloseCB(nullptr, nullptr, nullptr, nullptr, 0);
  return 0;
}

void KORManipPanel::TabSelectedCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ManipLastPage = _containerPages->GetSelectedIndex();
}

void KORManipPanel::GetSelectedAgentList(KORListPtrKORBaseUnknown*& oList, KORBaseUnknown*& oSelected)
{
  ManipTrace("GetSelectedAgentList");
  oList = nullptr;
  oSelected = nullptr;
  KOREditTranslateHeader* header = ManipEditTranslationHeader();
  if (!header)
    return;
  oList = header->GetAgentList();
  if (_indexToRead)
  {
    _selectedIndex = header->GetSelectedAgentIndex();
    _indexToRead = 0;
  }
  const int size = oList->Size();
  if (size == 0)
    return;
  oSelected = (*oList)[_selectedIndex >= 1 && _selectedIndex <= size ? _selectedIndex : 1];
}

void KORManipPanel::ApplyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ManipTrace("ApplyCB");
  KORListPtrKORBaseUnknown* list = nullptr;
  KORBaseUnknown* selected = nullptr;
  GetSelectedAgentList(list, selected);
  if (!list || !selected)
    return;
  const int page = _containerPages->GetSelectedIndex();
  if (page == 0)
  {
    ManipLastX = KORGetStoredValue(_XParm);
    ManipLastY = KORGetStoredValue(_YParm);
  }
  else if (page == 1)
  {
    ManipLastDX = KORGetStoredValue(_DXParm);
    ManipLastDY = KORGetStoredValue(_DYParm);
  }
  else
    ManipLastAngle = KORGetStoredValue(_AngleParm);
  for (KORBaseUnknown* element : *list)
  {
    KOR2DManipulatorAgent* agent = AsManipAgent(element);
    if (!agent)
      continue;
    const KORMathPoint2D origin = agent->GetOrigin();
    KORMathTransformation2D move;
    if (page == 0)
      move = KORMathTransformation2D(1., 0., 0., 1., ManipLastX - origin.GetX(), ManipLastY - origin.GetY());
    else if (page == 1)
      move = KORMathTransformation2D(1., 0., 0., 1., ManipLastDX, ManipLastDY);
    else
      move = KORMathTransformation2D(origin, ManipLastAngle, KORMathTransfoRotation);
    agent->SetCurrentMove(move);
    agent->BeginMoveManipulators();
    agent->BeginManipulateModel(0);
    agent->MoveManipulators();
    agent->EndManipulateModel(0);
    agent->EndMoveManipulators();
    agent->UpdateManipulators();
  }
  if (KOR2DManipulatorAgent* agent = AsManipAgent(selected))
  {
    KOREndDirectManipulation notification;
    agent->GetCallbackManager()->DispatchCallbacks(notification.GetName(), &notification, agent);
  }
}

void KORManipPanel::UpdateAbsolutePosition(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ManipTrace("UpdateAbsolutePosition");
  KORListPtrKORBaseUnknown* list = nullptr;
  KORBaseUnknown* selected = nullptr;
  GetSelectedAgentList(list, selected);
  KOR2DManipulatorAgent* agent = AsManipAgent(selected);
  if (!agent)
    return;
  const KORMathPoint2D origin = agent->GetOrigin();
  ManipLastX = origin.GetX();
  ManipLastY = origin.GetY();
  KORSetStoredValue(_XParm, ManipLastX);
  KORSetStoredValue(_YParm, ManipLastY);
}

void KORManipPanel::SubscribeToAgents()
{
  KORListPtrKORBaseUnknown* list = nullptr;
  KORBaseUnknown* selected = nullptr;
  GetSelectedAgentList(list, selected);
  if (!list)
    return;
  for (KORBaseUnknown* element : *list)
  {
    KOR2DManipulatorAgent* agent = AsManipAgent(element);
    if (!agent)
      continue;
    // Once per agent, however many selections end.
    RemoveCallbacksOn(agent, EndDirectManipulationEvent, nullptr);
    AddCallback(agent, EndDirectManipulationEvent, &KORManipPanel::UpdateAbsolutePosition, nullptr);
  }
}

void KORManipPanel::OnSelectEndActivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ManipTrace("OnSelectEndActivate");
  SubscribeToAgents();
  if (!_firstSelectEnd)
    return;
  _firstSelectEnd = 0;
  UpdateAbsolutePosition(nullptr, nullptr, nullptr, nullptr, 0);
}

void KORManipPanel::CloseCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ManipTrace("CloseCB");
  // A second close (the selection changing after a Cancel) finds nothing left to undo.
  if (_closed)
    return;
  _closed = true;
  SetVisibility(4);
  if (KORCSO* cso = ManipCurrentCSO())
    RemoveCallbacksOn(cso, CSOChangeEvent, nullptr);
  if (KOREditTranslateHeader* header = ManipEditTranslationHeader())
  {
    if (header->GetSelectCommand())
      RemoveSubscriberCallbacks(header->GetSelectCommand());
    RemoveSubscriberCallbacks(header);
    for (KORBaseUnknown* element : *header->GetAgentList())
    {
      if (KOR2DManipulatorAgent* agent = AsManipAgent(element))
        RemoveSubscriberCallbacks(agent);
    }
  }
  RequestDelayedDestruction();
}

KORCommand* fctCreateKORManipPanel()
{
  return new (std::nothrow) KORManipPanel;
}
