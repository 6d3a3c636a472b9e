#include "SavAllBox.h"

#include "KORApplicationFrame.h"
#include "KORCommandHeader.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFMNotify.h"
#include "KORFileMenuDocuments.h"
#include "KORSaveAllBox.h"
#include "KORSession.h"
#include "KORSettingRepository.h"
#include "KORString.h"
#include "KORUnicodeString.h"
#include "SaveBox.h"
#include "TraceFileCommand.h"

namespace
{
constexpr unsigned long SavAllNoticeStyle = 0x8200200;
constexpr unsigned long SavAllDialogStyle = 0;
constexpr int SavAllHidden = 4;
constexpr int SavAllShown = 2;
constexpr int SavAllActivateAgain = 1;
const char* const SavAllBehaviourKey = "SaveAllBehaviour";

KORDialog* SavAllMainWindow()
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}
} // namespace

SavAllBox::SavAllBox() : KORCommand("SavAllBox"), _settings(KORSettingRepository::GetRepository("FrameGeneral"))
{
  AddCallback(this, _own.GetName(), &SavAllBox::RetrieveFocus, nullptr);
  RequestStatusChange(SavAllActivateAgain);
}

SavAllBox::~SavAllBox()
{
  // The dialogs and the running Save command may outlive the command: none may call it back.
  const KOREventLoop& loop = KOREventLoop::Current();
  if (_save && loop.IsAlive(_save))
    RemoveSubscriberCallbacks(_save);
  HideNotice();
  if (_dialog && loop.IsAlive(_dialog))
  {
    RemoveSubscriberCallbacks(_dialog);
    _dialog->SetVisibility(SavAllHidden);
    _dialog->RequestDelayedDestruction();
  }
}

KORStatusChangeRC SavAllBox::Cancel(KORCommand*, KORNotification*) { return 0; }

KORStatusChangeRC SavAllBox::Activate(KORCommand*, KORNotification*)
{
  if (IsDestructionRequested())
    return 0;
  if (!_started)
  {
    FirstActivation();
    return 0;
  }
  if (_dialogShown)
  {
    // A reactivation between two saves is the cue for the next one, not while one runs.
    if (!_save)
      PushOk(nullptr, nullptr, nullptr, nullptr, 0);
    return 0;
  }
  if (_readOnlyNotice)
    return 0;
  if (_candidates.Size() == 0)
  {
    End();
    return 0;
  }
  CreateDialog();
  return 0;
}

void SavAllBox::FirstActivation()
{
  _started = 1;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
  {
    // Nothing to save: a command left waiting would never end.
    End();
    return;
  }
  KORListPtrKORDocument readOnly;
  for (KORDocument* document : session->ListDocuments())
  {
    if (!IsToBeSaved(document))
      continue;
    if (document->ComputeReadOnly())
      readOnly.Append(document);
    else
      _candidates.Append(document);
  }
  if (readOnly.Size())
    ShowReadOnlyNotice(readOnly);
  else
    GoOn();
}

void SavAllBox::ShowReadOnlyNotice(const KORListPtrKORDocument& iReadOnly)
{
  _readOnlyNotice = new KORFMNotify(SavAllMainWindow(), "readOnlyBox", SavAllNoticeStyle);
  KORUnicodeString title;
  KORUnicodeString begin;
  KORUnicodeString end;
  if (!_readOnlyNotice->GetResourceValueFromKey("SaveAllTitle", title) ||
      !_readOnlyNotice->GetResourceValueFromKey("ReadOnlyDocBegin", begin) ||
      !_readOnlyNotice->GetResourceValueFromKey("ReadOnlyDocEnd", end))
  {
    KORTraceFileCommandLine("!!! Problem in reading msgcatalog : KORFMNotify !!!");
    title = KORUnicodeString("Save All");
    begin = KORUnicodeString("The following documents are dirty and read-only");
    end = KORUnicodeString("Use Save As Command to save them under another name");
  }
  KORUnicodeString text = begin;
  for (const KORDocument* document : iReadOnly)
    text = text + KORUnicodeString("\n") + KORUnicodeString(document->StorageName().c_str());
  text = text + KORUnicodeString("\n") + end;
  _readOnlyNotice->SetTitle(title);
  _readOnlyNotice->SetText(text);
  AddAnalyseNotificationCB(_readOnlyNotice, _readOnlyNotice->GetNfyOKNotification(), &SavAllBox::InfoPushOK, nullptr);
  AddAnalyseNotificationCB(_readOnlyNotice, _readOnlyNotice->GetNfyCancelNotification(), &SavAllBox::InfoPushCancel,
                           nullptr);
  AddAnalyseNotificationCB(_readOnlyNotice, _readOnlyNotice->GetWindCloseNotification(), &SavAllBox::InfoPushCancel,
                           nullptr);
  _readOnlyNotice->SetVisibility(SavAllShown);
}

void SavAllBox::HideNotice()
{
  if (!_readOnlyNotice)
    return;
  if (KOREventLoop::Current().IsAlive(_readOnlyNotice))
  {
    RemoveSubscriberCallbacks(_readOnlyNotice);
    _readOnlyNotice->SetVisibility(SavAllHidden);
    _readOnlyNotice->RequestDelayedDestruction();
  }
  _readOnlyNotice = nullptr;
}

void SavAllBox::InfoPushOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  HideNotice();
  GoOn();
}

void SavAllBox::InfoPushCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  HideNotice();
  End();
}

void SavAllBox::CreateDialog()
{
  _dialog = new KORSaveAllBox(&_candidates, SavAllMainWindow(), KORString("KORSaveAllBox"), SavAllDialogStyle);
  KORString behaviour;
  const bool free = _settings && _settings->ReadSetting(SavAllBehaviourKey, behaviour) &&
                    behaviour.GetLengthInChar() > 0 && behaviour == KORString("1");
  _dialog->SetBehaviourMode(free ? 1 : 0);
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification(), &SavAllBox::PushOk, nullptr);
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaCANCELNotification(), &SavAllBox::PushCancel, nullptr);
  AddAnalyseNotificationCB(_dialog, _dialog->GetWindCloseNotification(), &SavAllBox::PushCancel, nullptr);
  _dialog->SetVisibility(SavAllShown);
  _dialogShown = 1;
}

void SavAllBox::PushOk(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_dialog)
    return;
  _dialog->SetVisibility(SavAllHidden);
  if (_settings)
  {
    _settings->WriteSetting(SavAllBehaviourKey, KORString(_dialog->GetBehaviourMode() == 1 ? "1" : "0"));
    _settings->SaveRepository();
    _settings->Commit();
  }
  _countToSave = _dialog->GetDocumentsToSave()->Size();
  ++_nextIndex;
  if (_nextIndex > _countToSave)
  {
    End();
    return;
  }
  SaveNext();
}

void SavAllBox::SaveNext()
{
  KORDocument* document = (*_dialog->GetDocumentsToSave())[_nextIndex];
  KORCommandHeader* header = KORCommandHeader::GetHeaderFromList("FileSave");
  KORCommand* command = header ? header->StartCommand() : nullptr;
  if (!command || command->GetName() != "SaveBox")
  {
    KORTraceFileCommandLine("SaveAll: la commande Save n'est pas disponible");
    GoOn();
    return;
  }
  auto* save = static_cast<SaveBox*>(command);
  save->_Document = document;
  save->_Confirm = 0;
  save->_DocumentsNotToSave = _dialog->GetDocumentsNotToSave();
  _save = save;
  AddCallback(save, SaveBox::HasBeenDeleted(), &SavAllBox::BackToSavAll, nullptr);
  KORTraceFileCommandLine("SaveAll: le document est passe a la commande Save");
}

void SavAllBox::BackToSavAll(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  // The Save command's end is heard once, whatever it sends afterwards.
  if (_save)
    RemoveSubscriberCallbacks(_save);
  _save = nullptr;
  GoOn();
}

void SavAllBox::PushCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_dialog)
    _dialog->SetVisibility(SavAllHidden);
  End();
}

void SavAllBox::RetrieveFocus(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RequestStatusChange(SavAllActivateAgain);
}

void SavAllBox::GoOn() { SendNotification(this, &_own); }

void SavAllBox::End() { RequestDelayedDestruction(); }

extern "C" KORCommand* fctCreateSavAllBox() { return new SavAllBox; }
