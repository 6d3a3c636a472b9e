#ifndef KORNormalPath_h
#define KORNormalPath_h

#include <filesystem>
#include <string>
#include <system_error>

// A path in the form in which test denials and injected faults name it: absolute, lexically normal,
// without a trailing separator.
inline std::string KORNormalPath(const char* iPath)
{
  if (!iPath || !*iPath)
    return std::string();
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(iPath, error);
  std::string normal = (error ? std::filesystem::path(iPath) : absolute).lexically_normal().string();
  // A folder named with a trailing separator is the same folder.
  while (normal.size() > 1 && normal.back() == '/')
    normal.pop_back();
  return normal;
}

#endif
