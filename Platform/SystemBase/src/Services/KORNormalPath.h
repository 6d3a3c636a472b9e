#ifndef KORNormalPath_h
#define KORNormalPath_h

#include <filesystem>
#include <string>
#include <system_error>

// A path in the form in which test denials and injected faults name it: absolute, lexically normal.
inline std::string KORNormalPath(const char* iPath)
{
  if (!iPath || !*iPath)
    return std::string();
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(iPath, error);
  return (error ? std::filesystem::path(iPath) : absolute).lexically_normal().string();
}

#endif
