#include "KORFindPath.h"

#include <sys/stat.h>

std::string KORFindPath(const char* iFileName, const char* iPathList)
{
  if (!iFileName || !*iFileName || !iPathList)
    return std::string();
  const std::string list(iPathList);
  size_t start = 0;
  while (start <= list.size())
  {
    const size_t end = list.find_first_of(":;", start);
    const std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!folder.empty())
    {
      const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + iFileName;
      struct stat status{};
      if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return candidate;
    }
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return std::string();
}
