#include "OpenEnv.h"

#include "KORGetEnv.h"
#include "KORSettingRepository.h"
#include "KORString.h"

#include <algorithm>
#include <string>

KORUnicodeString OpenEnv::Dir;
OpenEnv* OpenEnv::Env = nullptr;

namespace
{
// The first non-empty entry of the search order's list of folders, empty when there is none.
KORUnicodeString FirstLinkFolder()
{
  const KORSettingRepository* repository = KORSettingRepository::GetRepository("SymbolicLinks");
  KORUnicodeString list;
  if (!repository || !repository->ReadSetting("FileLinkPath", list))
    return KORUnicodeString();
  const std::string& text = list.GetText();
  std::size_t start = 0;
  while (start <= text.size())
  {
    const std::size_t end = std::min(text.find(';', start), text.size());
    if (end > start)
      return KORUnicodeString(text.substr(start, end - start));
    start = end + 1;
  }
  return KORUnicodeString();
}
} // namespace

OpenEnv* OpenEnv::CreateEnv()
{
  KORUnicodeString directory = Dir;
  if (directory.GetText().empty())
    directory = FirstLinkFolder();
  if (directory.GetText().empty())
    directory = KORUnicodeString(KORGetEnv("OpenDirectory"));
  Dir = directory;
  // One environment for the process: a second call does not lose the first one.
  if (!Env)
    Env = new OpenEnv();
  return Env;
}

OpenEnv* OpenEnv::GetEnv() { return Env; }

void OpenEnv::DeleteEnv()
{
  delete Env;
  Env = nullptr;
}

KORUnicodeString* OpenEnv::GetDir() { return &Dir; }

void OpenEnv::ModifDir(KORUnicodeString& iDirectory) { Dir = iDirectory; }
