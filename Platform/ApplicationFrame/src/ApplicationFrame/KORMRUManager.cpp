#include "KORMRUManager.h"

#include "KORApplicationFrame.h"

#include <algorithm>

KORMRUManager* KORMRUManager::GetMRUManager()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMRUManager() : nullptr;
}

void KORMRUManager::SetMRU(const KORUnicodeString& iPath)
{
  if (iPath.IsNull())
    return;
  std::erase(_entries, iPath);
  _entries.insert(_entries.begin(), iPath);
  if (static_cast<int>(_entries.size()) > GetMaxCount())
    _entries.resize(GetMaxCount());
}
