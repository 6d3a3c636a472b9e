#ifndef KORSettingsFolder_h
#define KORSettingsFolder_h

#include "KORSettingRepository.h"
#include "KORUniqueTempFile.h"

#include <filesystem>
#include <string>

// A settings folder of the test's own while it lives: the repositories read and save there, then
// come back to the former folder, and the folder is removed.
class KORSettingsFolder
{
public:
  explicit KORSettingsFolder(const std::string& iName)
    : _former(KORSettingRepository::GetFolder()), _path(KORUniqueTempFile(iName))
  {
    std::filesystem::create_directories(_path);
    KORSettingRepository::SetFolder(_path.c_str());
  }
  ~KORSettingsFolder()
  {
    KORSettingRepository::SetFolder(_former.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  KORSettingsFolder(const KORSettingsFolder&) = delete;
  KORSettingsFolder& operator=(const KORSettingsFolder&) = delete;

  const std::string& Path() const { return _path; }

private:
  std::string _former;
  std::string _path;
};

#endif
