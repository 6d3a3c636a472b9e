#include "KORDirectory.h"
#include "KORFileServices.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

#include <cerrno>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

class KORDirectory
{
public:
  explicit KORDirectory(DIR* iStream) : stream(iStream) {}
  DIR* stream;
};

namespace
{
bool IsPathSeparator(char iCharacter) { return iCharacter == '/' || iCharacter == '\\'; }
} // namespace

int KORGetFileInfo(const char* iPath, KORFileInfo& oInfo)
{
  struct stat status = {};
  if (!iPath || !*iPath || ::stat(iPath, &status) != 0)
    return -1;
  oInfo.mode = static_cast<unsigned int>(status.st_mode);
  oInfo.size = static_cast<long long>(status.st_size);
  oInfo.modified = static_cast<long long>(status.st_mtime);
  return 0;
}

int KORDeleteFile(const char* iPath)
{
  struct stat status = {};
  if (!iPath || !*iPath || ::lstat(iPath, &status) != 0 || S_ISDIR(status.st_mode))
    return -1;
  return ::unlink(iPath) == 0 ? 0 : -1;
}

int KORGetDrivesList(KORListValKORUnicodeString& oDrives)
{
  oDrives.Append(KORUnicodeString("/"));
  return 0;
}

void KORSplitPath(const KORUnicodeString& iPath, KORUnicodeString& oDirectory, KORUnicodeString& oName)
{
  const std::string& path = iPath.GetText();
  const std::size_t last = path.find_last_of("/\\");
  if (last == std::string::npos)
  {
    oDirectory = KORUnicodeString();
    oName = iPath;
    return;
  }
  oDirectory = KORUnicodeString(path.substr(0, last + 1));
  oName = KORUnicodeString(path.substr(last + 1));
}

void KORMakePath(const KORUnicodeString& iDirectory, const KORUnicodeString& iName, KORUnicodeString& oPath)
{
  const std::string& directory = iDirectory.GetText();
  if (directory.empty() || IsPathSeparator(directory.back()))
  {
    oPath = KORUnicodeString(directory + iName.GetText());
    return;
  }
  const std::size_t last = directory.find_last_of("/\\");
  const char separator = last == std::string::npos ? '/' : directory[last];
  oPath = KORUnicodeString(directory + separator + iName.GetText());
}

int KOROpenDirectory(const char* iPath, KORDirectory*& oDirectory)
{
  oDirectory = nullptr;
  if (!iPath || !*iPath)
    return -1;
  DIR* stream = ::opendir(iPath);
  if (!stream)
    return -1;
  oDirectory = new KORDirectory(stream);
  return 0;
}

int KORReadDirectory(KORDirectory* iDirectory, KORUnicodeString& oName)
{
  if (!iDirectory)
    return -1;
  for (;;)
  {
    errno = 0;
    const dirent* entry = ::readdir(iDirectory->stream);
    if (!entry)
      return errno == 0 ? 1 : -1;
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    oName = KORUnicodeString(name);
    return 0;
  }
}

int KORCloseDirectory(KORDirectory* iDirectory)
{
  if (!iDirectory)
    return 0;
  const int result = ::closedir(iDirectory->stream) == 0 ? 0 : -1;
  delete iDirectory;
  return result;
}
