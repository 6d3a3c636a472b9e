#include "KORFolderDocLocator.h"

#include "KORFileServices.h"
#include "KORIDocLocator.h"
#include "TIE_KORIDocLocator.h"

#include <utility>

KORImplementClass(KORFolderDocLocator, Implementation, KORBaseUnknown, ObjectModeler)
KORImplementTIE(KORIDocLocator, KORFolderDocLocator)

bool KORIsRegularFile(const KORUnicodeString& iPath)
{
  KORFileInfo info;
  return !iPath.GetText().empty() && KORGetFileInfo(iPath.ConvertToChar(), info) == 0 &&
         (info.mode & 0xF000) == KORFileInfoRegular;
}

KORFolderDocLocator::KORFolderDocLocator(const char* iLateType, const KORUnicodeString& iDisplayName,
                                         std::vector<KORUnicodeString> iFolders)
  : _lateType(iLateType ? iLateType : "KORFolderDocLocator"), _displayName(iDisplayName),
    _folders(std::move(iFolders))
{
}

HRESULT KORFolderDocLocator::LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const
{
  return FindInFolders(iLinkPath, oPath);
}

HRESULT KORFolderDocLocator::FindInFolders(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const
{
  KORUnicodeString directory, name;
  KORSplitPath(iLinkPath, directory, name);
  if (name.GetText().empty())
    return E_FAIL;
  for (const KORUnicodeString& folder : GetFolders())
  {
    if (folder.GetText().empty())
      continue;
    KORUnicodeString candidate;
    KORMakePath(folder, name, candidate);
    if (KORIsRegularFile(candidate))
    {
      oPath = candidate;
      return S_OK;
    }
  }
  return E_FAIL;
}
