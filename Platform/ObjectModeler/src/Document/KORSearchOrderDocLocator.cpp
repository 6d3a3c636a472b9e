#include "KORSearchOrderDocLocator.h"

#include "KORSettingRepository.h"
#include "KORString.h"

#include <algorithm>
#include <string>

KORImplementClass(KORSearchOrderDocLocator, Implementation, KORFolderDocLocator, ObjectModeler)

namespace
{
const char* const KORSearchOrderActivityNames[] = {"LinkFirst", "SOFirst", "SODeActivated", "SOOnly"};
}

KORSearchOrderDocLocator::KORSearchOrderDocLocator(const KORUnicodeString& iDisplayName)
  : KORFolderDocLocator("File_SearchOrder", iDisplayName, {})
{
}

int KORSearchOrderDocLocator::ReadActivity()
{
  const KORSettingRepository* repository = KORSettingRepository::GetRepository("SymbolicLinks");
  KORString value;
  if (!repository || !repository->ReadSetting("SOActivity", value))
    return LinkFirst;
  for (int i = 0; i < 4; ++i)
    if (value.GetText() == KORSearchOrderActivityNames[i])
      return i + 1;
  return LinkFirst;
}

const char* KORSearchOrderDocLocator::ActivityName(int iActivity)
{
  return iActivity >= LinkFirst && iActivity <= SOOnly ? KORSearchOrderActivityNames[iActivity - 1] : nullptr;
}

std::vector<KORUnicodeString> KORSearchOrderDocLocator::GetFolders() const
{
  std::vector<KORUnicodeString> folders;
  const KORSettingRepository* repository = KORSettingRepository::GetRepository("SymbolicLinks");
  KORString list;
  if (!repository || !repository->ReadSetting("FileLinkPath", list))
    return folders;
  const std::string& text = list.GetText();
  std::size_t start = 0;
  while (start <= text.size())
  {
    const std::size_t end = std::min(text.find(';', start), text.size());
    if (end > start)
      folders.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

HRESULT KORSearchOrderDocLocator::LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const
{
  const int activity = ReadActivity();
  const bool linkPath = activity != SOOnly;
  const bool folders = activity != SODeActivated;
  if (activity == SOFirst && FindInFolders(iLinkPath, oPath) == S_OK)
    return S_OK;
  if (linkPath && KORIsRegularFile(iLinkPath))
  {
    oPath = iLinkPath;
    return S_OK;
  }
  if (folders && activity != SOFirst)
    return FindInFolders(iLinkPath, oPath);
  return E_FAIL;
}
