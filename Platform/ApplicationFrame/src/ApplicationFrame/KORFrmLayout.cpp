#include "KORFrmLayout.h"

#include "KORApplicationFrame.h"
#include "KORFrmWindow.h"

#include <algorithm>

KORFrmLayout::KORFrmLayout() = default;

KORFrmLayout::~KORFrmLayout() = default;

KORFrmLayout* KORFrmLayout::GetCurrentLayout()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetLayout() : nullptr;
}

KORFrmWindow* KORFrmLayout::CreateFrmWindow(KORFrmEditor* iEditor, const KORUnicodeString& iBaseName)
{
  if (!iEditor)
    return nullptr;
  _windows.push_back(std::make_unique<KORFrmWindow>(iEditor, iBaseName));
  _current = _windows.back().get();
  return _current;
}

void KORFrmLayout::DeleteWindowsOf(const KORFrmEditor* iEditor)
{
  std::erase_if(_windows, [iEditor](const auto& w) { return w->GetEditor() == iEditor; });
  const bool currentLeft =
    std::any_of(_windows.begin(), _windows.end(), [this](const auto& w) { return w.get() == _current; });
  if (!currentLeft)
    _current = _windows.empty() ? nullptr : _windows.back().get();
}

std::vector<KORFrmWindow*> KORFrmLayout::GetWindowList() const
{
  std::vector<KORFrmWindow*> windows;
  for (const auto& window : _windows)
    windows.push_back(window.get());
  return windows;
}

std::vector<KORFrmWindow*> KORFrmLayout::GetWindowsOf(const KORFrmEditor* iEditor) const
{
  std::vector<KORFrmWindow*> windows;
  for (const auto& window : _windows)
  {
    if (window->GetEditor() == iEditor)
      windows.push_back(window.get());
  }
  return windows;
}

int KORFrmLayout::SetCurrentWindow(KORFrmWindow* iWindow)
{
  const bool ours = std::any_of(_windows.begin(), _windows.end(), [iWindow](const auto& w) { return w.get() == iWindow; });
  if (!ours)
    return 0;
  _current = iWindow;
  return 1;
}
