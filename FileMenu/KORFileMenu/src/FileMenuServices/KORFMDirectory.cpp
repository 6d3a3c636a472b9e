#include "KORFMDirectory.h"

#include "KORDirectory.h"
#include "KORFileServices.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

unsigned char KORFMDirectory::LibServicesOpened = 0;

KORFMDirectory::KORFMDirectory(KORUnicodeString iDirectory) : _directory(std::move(iDirectory)) {}

void KORFMDirectory::BuildDirList()
{
  LibServicesOpened = 1;
  _list.RemoveAll();
  const std::string& directory = _directory.GetText();
  // An address of the web is shown as it is: it touches no disk or network.
  if (directory.rfind("http://", 0) == 0)
  {
    _list.Append(_directory);
    return;
  }
  if (directory.empty() || directory == " ")
  {
    ListDrives();
    return;
  }
  ListSubdirectories();
}

void KORFMDirectory::ListSubdirectories()
{
  KORDirectory* enumeration = nullptr;
  if (KOROpenDirectory(_directory.ConvertToChar(), enumeration) != 0)
    return;
  // Sorted by name: the system's order changes from one folder to the next.
  std::vector<std::string> found;
  KORUnicodeString name;
  while (KORReadDirectory(enumeration, name) == 0)
  {
    KORUnicodeString path;
    KORMakePath(_directory, name, path);
    KORFileInfo info;
    if (KORGetFileInfo(path.ConvertToChar(), info) == 0 && (info.mode & 0xF000) == KORFileInfoDirectory)
      found.push_back(path.GetText());
  }
  KORCloseDirectory(enumeration);
  std::sort(found.begin(), found.end());
  for (const std::string& path : found)
    _list.Append(KORUnicodeString(path));
}

void KORFMDirectory::ListDrives()
{
  KORListValKORUnicodeString drives;
  if (KORGetDrivesList(drives) != 0)
    return;
  for (const KORUnicodeString& drive : drives)
    if (!drive.GetText().empty() && drive.GetText()[0] != '\\')
      _list.Append(drive);
}
