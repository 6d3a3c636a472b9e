#ifndef KORSharedTestDirectory_h
#define KORSharedTestDirectory_h

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// A directory for the files that a test and its death-test children share. The test process makes
// it and names it in the environment, so that a child (a fresh process that runs the same test
// again) finds the same directory; the test process removes it at the end.
class KORSharedTestDirectory
{
public:
  explicit KORSharedTestDirectory(const char* iName)
  {
    if (const char* inherited = std::getenv(Variable))
    {
      _path = inherited;
      return;
    }
    _owner = true;
    _path = (std::filesystem::temp_directory_path() / (std::string(iName) + std::to_string(getpid()))).string();
    std::filesystem::create_directories(_path);
    setenv(Variable, _path.c_str(), 1);
  }
  ~KORSharedTestDirectory()
  {
    if (!_owner)
      return;
    unsetenv(Variable);
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  KORSharedTestDirectory(const KORSharedTestDirectory&) = delete;
  KORSharedTestDirectory& operator=(const KORSharedTestDirectory&) = delete;

  const std::string& Path() const { return _path; }

private:
  static constexpr const char* Variable = "KOR_SHARED_TEST_DIRECTORY";
  std::string _path;
  bool _owner = false;
};

// The whole text of a file that a test or one of its children wrote; empty when there is none.
inline std::string KORReadTestFile(const std::string& iPath)
{
  std::ifstream file(iPath);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

#endif
