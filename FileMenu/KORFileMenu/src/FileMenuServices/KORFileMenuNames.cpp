#include "KORFileMenuNames.h"

#include "KORFileServices.h"
#include "KORUnicodeString.h"
#include "TraceFileCommand.h"

#include <string>

namespace
{
bool IsFolderSeparator(char iCharacter) { return iCharacter == '\\' || iCharacter == '/'; }
} // namespace

void ExploseUnicodeName(KORUnicodeString& iPath, KORUnicodeString& oName, KORUnicodeString& oDirectory)
{
  // A copy: the path may be one of the outputs.
  const KORUnicodeString path = iPath;
  oName = KORUnicodeString();
  oDirectory = KORUnicodeString();
  KORSplitPath(path, oDirectory, oName);
  const std::string& name = oName.GetText();
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos)
    oName = KORUnicodeString(name.substr(0, dot));
}

void ImploseUnicodeName(KORUnicodeString& iExtension, KORUnicodeString& iName, KORUnicodeString& iDirectory,
                        KORUnicodeString& oPath)
{
  const KORUnicodeString name = iName + KORUnicodeString(".") + iExtension;
  KORMakePath(iDirectory, name, oPath);
}

short ExistUnicodeName(KORUnicodeString& iPath)
{
  KORTraceFileCommandLine("==> ExistUnicodeName");
  const std::string& path = iPath.GetText();
  if (path.find("ISTO:") != std::string::npos)
    return 1;
  // Names from users are file names only: an address of the web touches no disk or network.
  if (path.rfind("http://", 0) == 0)
    return 0;
  KORFileInfo info;
  return KORGetFileInfo(path.c_str(), info) == 0 ? 1 : 0;
}

int FindLastPosition(KORUnicodeString& iText, const KORUnicodeString& iPattern)
{
  if (iPattern.GetText().empty())
    return 0;
  const std::size_t last = iText.GetText().rfind(iPattern.GetText());
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

void GetOnlyPath(KORUnicodeString& ioPath)
{
  const std::string& path = ioPath.GetText();
  if (path.size() > 1 && IsFolderSeparator(path.back()))
    ioPath = KORUnicodeString(path.substr(0, path.size() - 1));
}

void GetPath(KORUnicodeString& iPath, KORUnicodeString& oDirectory)
{
  const std::string& path = iPath.GetText();
  const std::size_t last = path.find_last_of("\\/");
  if (last != std::string::npos)
    oDirectory = KORUnicodeString(path.substr(0, last + 1));
}

void ReplaceName(KORUnicodeString& iPath, KORUnicodeString& iOtherPath, KORUnicodeString& oResult)
{
  KORUnicodeString directory, otherDirectory, name;
  GetPath(iPath, directory);
  KORSplitPath(iOtherPath, otherDirectory, name);
  oResult = directory + name;
}
