#include "ContentsCmd.h"

#include "CompositePreviewOpenBox.h"
#include "KORCallbackManager.h"
#include "KORDocument.h"
#include "KORDocumentCallbackManager.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORFileMenuMethods.h"
#include "KORFrmEditor.h"
#include "KORIDocEvents.h"
#include "KORIStorageData.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORNavigBox.h"
#include "KORSession.h"

#include <algorithm>
#include <memory>

namespace
{
// Where a document keeps the storages it loads from its file.
constexpr const char* KORCompoundContainerId = "KORCompoundContainer";

// The document while the session still holds it.
bool KORContentsDocumentLoaded(const KORDocument* iDocument)
{
  const KORSession* session = KORSession::GetPtrSession();
  if (!session || !iDocument)
    return false;
  const auto& documents = session->ListDocuments();
  return std::find(documents.begin(), documents.end(), iDocument) != documents.end();
}
} // namespace

extern "C" KORCommand* fctCreateAC0ITEMS() { return new ContentsCmd; }
extern "C" KORCommand* fctCreateContentsCmd() { return new ContentsCmd; }

ContentsCmd::ContentsCmd() : KORCommand("ContentsCmd", 1)
{
  if (KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor())
    _document = editor->GetDocument();
}

ContentsCmd::~ContentsCmd()
{
  if (_dialog && KOREventLoop::Current().IsAlive(_dialog))
  {
    RemoveSubscriberCallbacks(_dialog);
    _dialog->RequestDelayedDestruction();
  }
}

KORStatusChangeRC ContentsCmd::Activate(KORCommand*, KORNotification*)
{
  // Without a document there is nothing to show: the command ends.
  if (!KORContentsDocumentLoaded(_document))
  {
    RequestDelayedDestruction();
    return 0;
  }
  KORListValKORUnicodeString noAliases;
  _dialog = new CompositePreviewOpenBox(&noAliases, _document->StorageName());
  if (!_dialog->GetRootNode())
  {
    // The file showed no storages and the dialog cancelled itself: nobody would ever close it.
    RequestDelayedDestruction();
    return 0;
  }
  // Cancel loads the chosen storages: its button says so.
  static const KORUnicodeString loadTitle = KORFileMenuMethods::ReadFM_MsgCatalog("LoadLabel", "CompositePreviewOpenBox");
  _dialog->SetCancelTitle(loadTitle);
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification(), &ContentsCmd::OKCompositeBox, nullptr);
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaCANCELNotification(), &ContentsCmd::ReloadContainers, nullptr);
  return 0;
}

void ContentsCmd::ReloadContainers(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_dialog || !KORContentsDocumentLoaded(_document))
    return;
  auto* features = dynamic_cast<KORFeatureDocument*>(_document);
  if (!features || !features->FindContainer(KORCompoundContainerId))
    return;
  const std::unique_ptr<KORListValKORBaseUnknown_var> selected(_dialog->GetSelectedContainers());
  for (int rank = 1; rank <= selected->Size(); ++rank)
  {
    KORIStorageData_var storage((*selected)[rank]);
    if (!storage)
      continue;
    storage->LoadStorage(KORBaseUnknown_var());
    _loaded = true;
  }
  if (selected->Size() > 0)
    _dialog->GetGraph()->UpdateContainer();
}

void ContentsCmd::OKCompositeBox(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_dialog)
    return;
  // Storages loaded into the document changed it: its listeners hear so once, when the user is done.
  if (_loaded && KORContentsDocumentLoaded(_document))
  {
    KORIDocEvents_var events(static_cast<KORBaseUnknown*>(_document));
    if (events)
      KORGetDocumentCallbackManager(_document)->DispatchCallbacks(events->GetModifiedEventName(), nullptr, _document);
  }
  _loaded = false;
  RequestDelayedDestruction();
}
