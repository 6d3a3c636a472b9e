#include "KORApplicationFrame.h"

#include "KORApplication.h"
#include "KORDictionary.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORIBackup.h"
#include "KORIDBConnection.h"
#include "KORMRUManager.h"
#include "KORRoll.h"
#include "KORRunningObjectTable.h"
#include "KORSession.h"
#include "KORVAApplication.h"

#include <algorithm>

namespace
{
KORApplicationFrame*& CurrentFrame()
{
  static KORApplicationFrame* current = nullptr;
  return current;
}

// The autosave: the session rolls its work in through its KORIBackup, when a library serves one.
void KORRollSessionIn()
{
  const KORRoll* roll = KORRoll::GetMain();
  if (!roll || roll->IsSessionEnded() || !KORSession::GetPtrSession())
    return;
  void* found = nullptr;
  if (KORDictionary::Instance().QueryLateType("KORSession", IID_KORIBackup, &found) != S_OK)
    return;
  auto* backup = static_cast<KORIBackup*>(found);
  backup->Rollin();
  backup->Release();
}
} // namespace

KORApplicationFrame::KORApplicationFrame()
  : _loop(std::make_unique<KOREventLoop>()), _former(CurrentFrame()), _mainWindow(new KORDlgWindow(nullptr, "MainWindow")),
    _layout(std::make_unique<KORFrmLayout>()), _mru(std::make_unique<KORMRUManager>()),
    _application(std::make_unique<KORVAApplication>()),
    _mainApplication(std::make_unique<KORApplication>()), _rot(std::make_unique<KORRunningObjectTable>())
{
  CurrentFrame() = this;
  StartAutosave();
}

void KORApplicationFrame::StartAutosave()
{
  const KORRoll* roll = KORRoll::GetMain();
  if (!roll || roll->GetRollWS().empty())
    return;
  const int period = KORRoll::ReadTimeRollSetting();
  if (period > 0)
    _loop->AddTimer(period, &KORRollSessionIn);
}

KORApplicationFrame::~KORApplicationFrame()
{
  // Commands waiting for deletion may still reach their panels: they go before the main window, which
  // deletes the panels and dialogs still open on it.
  _loop->FlushDelayedDestruction();
  delete _mainWindow;
  _editors.clear();
  SetDBConnection(nullptr);
  if (CurrentFrame() == this)
    CurrentFrame() = _former;
}

void KORApplicationFrame::SetDBConnection(KORIDBConnection* iConnection)
{
  if (iConnection)
    iConnection->AddRef();
  if (_dbConnection)
    _dbConnection->Release();
  _dbConnection = iConnection;
}

KORApplicationFrame* KORApplicationFrame::GetFrame() { return CurrentFrame(); }

void KORApplicationFrame::SetMessage(const KORUnicodeString& iText, int iType)
{
  _messages.emplace_back(iType, iText.GetText());
}

KORUnicodeString KORApplicationFrame::GetMessage(int iType) const
{
  for (auto it = _messages.rbegin(); it != _messages.rend(); ++it)
  {
    if (it->first == iType)
      return it->second;
  }
  return {};
}

KORFrmEditor* KORApplicationFrame::CreateEditor(KORDocument* iDocument)
{
  _editors.push_back(std::make_unique<KORFrmEditor>(iDocument));
  _currentEditor = _editors.back().get();
  return _currentEditor;
}

void KORApplicationFrame::DeleteEditor(KORFrmEditor* iEditor)
{
  auto found = std::find_if(_editors.begin(), _editors.end(), [iEditor](const auto& e) { return e.get() == iEditor; });
  if (found == _editors.end())
    return;
  _layout->DeleteWindowsOf(iEditor);
  _editors.erase(found);
  if (_currentEditor == iEditor)
    _currentEditor = _editors.empty() ? nullptr : _editors.back().get();
}

int KORApplicationFrame::SetCurrentEditor(KORFrmEditor* iEditor)
{
  const bool ours = std::any_of(_editors.begin(), _editors.end(), [iEditor](const auto& e) { return e.get() == iEditor; });
  if (iEditor && !ours)
    return 0;
  _currentEditor = iEditor;
  return 1;
}

void KORApplicationFrame::Destroy()
{
  _destroyed = true;
  _mainWindow->SetVisibility(4);
}
