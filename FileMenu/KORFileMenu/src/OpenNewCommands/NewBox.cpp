#include "NewBox.h"

#include "KOROpenNewShared.h"
#include "KORApplicationFrame.h"
#include "KORCommandHeader.h"
#include "KORDlgEditor.h"
#include "KORDlgLabel.h"
#include "KORDlgSelectorList.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORFileMenuMethods.h"
#include "KORIExecLogEnv.h"
#include "KORMetaClass.h"
#include "KORVAApplication.h"
#include "TraceFileCommand.h"

#include <algorithm>
#include <cctype>

namespace
{
// The longest application name a remembered setting was once limited to.
constexpr std::size_t KORApplicationNameLimit = 19;

bool KORSameTypeName(const std::string& iLeft, const std::string& iRight)
{
  return iLeft.size() == iRight.size() &&
         std::equal(iLeft.begin(), iLeft.end(), iRight.begin(), [](unsigned char iA, unsigned char iB) {
           return std::tolower(iA) == std::tolower(iB);
         });
}
} // namespace

KORCommand* fctCreateNewBox(KORString* iType) { return new NewBox(iType); }

namespace
{
// A menu's header names the type to create.
const bool newBoxHeaderEntry =
  (KORCommandHeader::RegisterArgumentEntry("KORFileMenu", "NewBox", &KORStartWithText<KORString, &fctCreateNewBox>), true);
} // namespace

std::vector<std::string> NewBox::CreatableTypes()
{
  std::vector<std::string> types;
  for (const std::string& type : KORMetaClass::ListOfSupportedClass("KORIDocAlias"))
    if (type != "CatalogDocument" && type != "cgr" && type != "3dmap")
      types.push_back(type);
  std::sort(types.begin(), types.end());
  return types;
}

NewBox::NewBox(const KORString* iType)
  : KORFrmDialog(KORApplicationFrame::GetFrame() ? KORApplicationFrame::GetFrame()->GetMainWindow() : nullptr,
                 "NewBox", 0x1040200)
{
  KOROpenNewTraceStep("NewBox::NewBox");
  if (iType)
    _givenType = *iType;
  _typeLabel = new KORDlgLabel(this, "LabelType");
  _list = new KORDlgSelectorList(this, "listDesTypes");
  _list->SetVisibleTextHeight(6);
  _selectLabel = new KORDlgLabel(this, "LabelSelect");
  _field = new KORDlgEditor(this, "Newtyp");

  const std::vector<std::string> types = CreatableTypes();
  if (types.empty() && _givenType.GetLengthInChar() == 0)
  {
    RequestDelayedDestruction();
    return;
  }
  for (const std::string& type : types)
    _list->SetLine(KORUnicodeString(type));
  if (!types.empty())
  {
    _list->SetSelect(std::vector<int>{0});
    _field->SetLine(KORUnicodeString(types.front()));
  }
  std::size_t width = 10;
  for (const std::string& type : KORMetaClass::ListOfSupportedClass("KORIDocAlias"))
    width = std::max(width, type.size());
  _field->SetVisibleTextWidth(static_cast<int>(width));

  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &NewBox::cb_cancel_new, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &NewBox::cb_cancel_new, nullptr);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &NewBox::cb_ok_new, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(), &NewBox::DoubleClick, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &NewBox::Selection, nullptr);
  SetVerticalAttachment(0, 0, {_typeLabel, _list, _selectLabel, _field});
  Activate(nullptr, nullptr);
}

KORStatusChangeRC NewBox::Activate(KORCommand*, KORNotification*)
{
  if (_givenType.GetLengthInChar() > 0)
  {
    cb_ok_new(nullptr, nullptr, nullptr, nullptr, 0);
    return 0;
  }
  if (_list->GetLineCount() > 1)
    SetVisibility(2);
  else
    SendNotification(this, GetDiaOKNotification());
  return 0;
}

KORStatusChangeRC NewBox::Cancel(KORCommand*, KORNotification*)
{
  SetVisibility(4);
  RequestDelayedDestruction();
  return 0;
}

int NewBox::CheckEntry()
{
  if (_givenType.GetLengthInChar() > 0)
    return 1;
  const std::string typed = _field->GetText().GetText();
  for (int line = 0; line < _list->GetLineCount(); ++line)
  {
    KORUnicodeString text;
    if (_list->GetLine(line, text) == 0 && KORSameTypeName(text.GetText(), typed))
    {
      _list->SetSelect(std::vector<int>{line});
      return 1;
    }
  }
  return 0;
}

void NewBox::cb_ok_new(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (frame)
    frame->SetBusyCursor();
  if (!CheckEntry())
    return;
  _documentName = KORUnicodeString();
  _documentType = KORUnicodeString();
  if (_givenType.GetLengthInChar() > 0)
    _chosenType = KORUnicodeString(_givenType.GetText());
  else if (_list->GetSelectCount() > 0)
  {
    _list->GetLine(_list->GetSelect().front(), _chosenType);
    _list->ClearSelect();
  }
  if (!_chosenType.IsNull())
  {
    // No type alias is registered here: the type chosen is the document type.
    _documentType = _chosenType;
    const std::string key = _documentType.GetText() + "Setting";
    KORRememberApplication(_documentType.GetText(), _chosenType.GetText());
    KORTraceFileCommandLine("Setting mis a jour par le new");
    KORTraceFileCommandLine(("Setting : " + key).c_str());
    KORTraceFileCommandLine(("    rendant l'application " + _chosenType.GetText()).c_str());
    if (_chosenType.GetText().size() > KORApplicationNameLimit)
      KOROpenNewTraceProblem("Nom Applicatif trop long");
  }
  if (!_documentType.IsNull())
  {
    const int created = Init();
    if (frame)
      frame->SetMessage(created ? _documentName + KORFileMenuMethods::ReadFM_MsgCatalog("CreatedMsg", "")
                                : KORFileMenuMethods::ReadFM_MsgCatalog("CreateErrMsg", ""),
                        0);
  }
  Cancel(nullptr, nullptr);
}

void NewBox::cb_cancel_new(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetMessage(KORFileMenuMethods::ReadFM_MsgCatalog("NoDocCreatedMsg", ""), 0);
  Cancel(nullptr, nullptr);
}

void NewBox::Selection(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORUnicodeString line;
  if (_list->GetSelectCount() > 0 && _list->GetLine(_list->GetSelect().front(), line) == 0)
    _field->SetLine(line);
}

void NewBox::DoubleClick(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  Selection(nullptr, nullptr, nullptr, nullptr, 0);
  SendNotification(this, GetDiaOKNotification());
}

int NewBox::Init()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (KORIExecLogEnv::IsLogActive())
  {
    KORVAApplication* application = frame ? frame->GetApplication() : nullptr;
    return application && SUCCEEDED(application->GetDocuments()->Add(_documentType.GetText())) ? 1 : 0;
  }
  // A document made on purpose is no start-up document for the next Open to replace.
  KORKeepStartupDocuments();
  KOROpenNewSession();
  const KORDocument* document = KORFileMenuMethods::New(_documentType, frame ? 1 : 0);
  if (!document)
    return 0;
  _documentName = KORUnicodeString(document->StorageName());
  return 1;
}
