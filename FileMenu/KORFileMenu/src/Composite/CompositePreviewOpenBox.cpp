#include "CompositePreviewOpenBox.h"

#include "KORApplicationFrame.h"
#include "KORDlgEditor.h"
#include "KORDlgLabel.h"
#include "KORDlgSelectorList.h"
#include "KORDlgWindow.h"
#include "KORGetEnv.h"
#include "KORINavigateObject.h"
#include "KORIStorageData.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORNavigBox.h"
#include "KORSettingRepository.h"
#include "KORStorageData.h"
#include "KORStorageManager.h"
#include "KORStorageNodeNavigator.h"
#include "TraceFileCommand.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Set in the environment, no application is chosen before the user picks one. Read once.
bool KORCompositeShowsAllFileData()
{
  static const bool set = KORGetEnv("ALL_FILE_DATA") != nullptr;
  return set;
}

// The application used last for documents of this file's kind, "Product" when none was kept.
KORUnicodeString KORCompositeLastApplication(const KORStorageManager* iManager)
{
  const std::vector<std::string> types = iManager ? iManager->GetListIdUnderlyingDoc() : std::vector<std::string>();
  KORUnicodeString last("Product");
  KORSettingRepository* repository = KORSettingRepository::GetRepository("ApplicationGeneral");
  if (repository && !types.empty())
    repository->ReadSetting((types.front() + "Setting").c_str(), last);
  return last;
}

KORDlgWindow* KORCompositeMainWindow()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}
} // namespace

CompositePreviewOpenBox::CompositePreviewOpenBox(KORListValKORUnicodeString* iAliases,
                                                 const KORUnicodeString& iStorageName)
  : KORFrmDialog(KORCompositeMainWindow(), "GraphContainer")
{
  _storageManager = KORStorageManager::CreateStorageManager(iStorageName.ConvertToChar());
  _labelGraph = new KORDlgLabel(this, "LabelGraph");
  const bool withAliases = iAliases && iAliases->Size() > 0;
  if (withAliases)
  {
    _labelApplication = new KORDlgLabel(this, "LabelApplication");
    _labelSelection = new KORDlgLabel(this, "LabelSelection");
  }
  OrderAliases(iAliases);
  if (_aliases.Size() > 0)
  {
    _list = new KORDlgSelectorList(this, "ListeType");
    _list->SetVisibleTextHeight(6);
    for (int rank = 1; rank <= _aliases.Size(); ++rank)
      _list->SetLine(_aliases[rank]);
    if (!KORCompositeShowsAllFileData())
      _list->SetSelect(std::vector<int>{0});
  }
  _graph = new KORNavigBox(this, "Graph", "CompositeView", 400, 200);
  _graph->SetDepth(-1);
  if (_list)
  {
    _selection = new KORDlgEditor(this, "Selection");
    SubscribeListCallbacks();
  }
  SetVisibility(2);
  AddRootToGraph();
}

CompositePreviewOpenBox::~CompositePreviewOpenBox()
{
  if (_graph)
    _graph->RemoveAllRoots();
  if (_rootNode)
    _rootNode->Release();
}

std::string CompositePreviewOpenBox::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? "CompositePreviewOpenBox" : KORFrmDialog::GetResourceFilename(iLevel);
}

void CompositePreviewOpenBox::OrderAliases(const KORListValKORUnicodeString* iAliases)
{
  if (!iAliases || iAliases->Size() == 0)
    return;
  const KORUnicodeString last = KORCompositeLastApplication(_storageManager);
  std::vector<KORUnicodeString> others;
  for (int rank = 1; rank <= iAliases->Size(); ++rank)
    if (!((*iAliases)[rank] == last))
      others.push_back((*iAliases)[rank]);
  std::sort(others.begin(), others.end());
  _aliases.Append(last);
  for (const KORUnicodeString& alias : others)
    _aliases.Append(alias);
}

void CompositePreviewOpenBox::SubscribeListCallbacks()
{
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &CompositePreviewOpenBox::cancel, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &CompositePreviewOpenBox::cancel, nullptr);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &CompositePreviewOpenBox::ok, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(), &CompositePreviewOpenBox::ok, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &CompositePreviewOpenBox::ApplicationSelection,
                           nullptr);
}

void CompositePreviewOpenBox::AddRootToGraph()
{
  KORStorageData* root = _storageManager ? _storageManager->GetRootStorageData() : nullptr;
  if (!root)
  {
    // Nothing to show: the dialog cancels itself.
    Forward(GetDiaCANCELNotification());
    return;
  }
  KORTraceFileCommandLine("RESET Storage Manager");
  _storageManager->ResetStoragesToLoad();
  _rootNode = new KORStorageNodeNavigator(KORIStorageData_var(static_cast<KORBaseUnknown*>(root)));
  root->Release();
  _graph->AddRoot(KORINavigateObject_var(static_cast<KORBaseUnknown*>(_rootNode)));
}

void CompositePreviewOpenBox::Forward(KORNotification* iNotification)
{
  SetVisibility(4);
  // The dialog's own OK and Cancel handlers hear what it sends; they must not run again for it.
  _forwarding = true;
  SendNotification(KORCompositeMainWindow(), iNotification);
  _forwarding = false;
}

bool CompositePreviewOpenBox::CheckEntry()
{
  if (!_list)
    return true;
  const KORUnicodeString text = _selection->GetText();
  for (int line = 0; line < _list->GetLineCount(); ++line)
  {
    KORUnicodeString lineText;
    if (_list->GetLine(line, lineText) == 0 && lineText == text)
    {
      _list->SetSelect(std::vector<int>{line});
      return true;
    }
  }
  return false;
}

void CompositePreviewOpenBox::ok(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_forwarding)
    return;
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  if (!CheckEntry())
    return;
  Forward(GetDiaOKNotification());
  SetStorageManager();
}

void CompositePreviewOpenBox::cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_forwarding)
    return;
  Forward(GetDiaCANCELNotification());
}

void CompositePreviewOpenBox::ApplicationSelection(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                                   KORCallback)
{
  if (!_rootNode)
    return;
  _rootNode->SetSelectionMode(0);
  if (_list->GetSelectCount() == 0)
    return;
  KORUnicodeString alias;
  if (_list->GetLine(_list->GetSelect().front(), alias) != 0)
    return;
  _selectedAlias = alias;
  _selection->SetText(alias);
  _graph->RemoveAllRoots();
  _rootNode->SetFilter(alias);
  _graph->AddRoot(KORINavigateObject_var(static_cast<KORBaseUnknown*>(_rootNode)));
}

KORListValKORBaseUnknown_var* CompositePreviewOpenBox::GetSelectedContainers()
{
  if (!_rootNode)
    return new KORListValKORBaseUnknown_var;
  _rootNode->SetSelectionMode(1);
  KORListValKORBaseUnknown_var* selected = _rootNode->CollectSelection();
  if (selected->Size() > 0)
  {
    KORTraceFileCommandLine("items have been selected");
    return selected;
  }
  delete selected;
  KORTraceFileCommandLine("no item selected");
  _rootNode->SetSelectionMode(0);
  return _rootNode->CollectSelection();
}

void CompositePreviewOpenBox::SetStorageManager()
{
  if (!_storageManager)
    return;
  const std::unique_ptr<KORListValKORBaseUnknown_var> selected(GetSelectedContainers());
  for (int rank = 1; rank <= selected->Size(); ++rank)
  {
    KORIStorageData_var storage((*selected)[rank]);
    KORIStorageProperty_var properties = storage ? storage->GetStorageProperty() : KORIStorageProperty_var();
    if (!properties)
      continue;
    const int state = properties->GetStorageState();
    if (state != KORStorageData::Loaded && state != KORStorageData::ToLoad)
      continue;
    KORUnicodeString name;
    properties->GetStorageName(name);
    _storageManager->AddStorageToLoad(name.ConvertToChar());
  }
}
