#include "KORFileAccess.h"
#include "KORFileAccessDenial.h"

#include "Services/KORNormalPath.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{
struct KORDeniedAccess
{
  const KORFileAccessDenial* owner;
  std::string path;
  int modes;
};

std::mutex& DenialLock()
{
  static std::mutex lock;
  return lock;
}

std::vector<KORDeniedAccess>& Denials()
{
  static std::vector<KORDeniedAccess> denials;
  return denials;
}

bool IsDenied(const std::string& iPath, int iMode)
{
  const std::lock_guard<std::mutex> guard(DenialLock());
  return std::any_of(Denials().begin(), Denials().end(), [&](const KORDeniedAccess& iDenial) {
    return iDenial.path == iPath && (iDenial.modes & iMode) != 0;
  });
}
} // namespace

KORFileAccessDenial::KORFileAccessDenial(const char* iPath, int iModes) : _path(KORNormalPath(iPath)), _modes(iModes)
{
  const std::lock_guard<std::mutex> guard(DenialLock());
  Denials().push_back(KORDeniedAccess{this, _path, _modes});
}

KORFileAccessDenial::~KORFileAccessDenial()
{
  const std::lock_guard<std::mutex> guard(DenialLock());
  std::erase_if(Denials(), [this](const KORDeniedAccess& iDenial) { return iDenial.owner == this; });
}

int KORFileAccess(const char* iPath, int iMode)
{
  if (!iPath || !*iPath || iMode < 0 || iMode > 7)
  {
    errno = EINVAL;
    return -1;
  }
  if (iMode != 0 && IsDenied(KORNormalPath(iPath), iMode))
  {
    errno = EACCES;
    return -1;
  }
  const int modes = iMode == 0 ? F_OK : ((iMode & 4) ? R_OK : 0) | ((iMode & 2) ? W_OK : 0) | ((iMode & 1) ? X_OK : 0);
  return ::faccessat(AT_FDCWD, iPath, modes, AT_EACCESS) == 0 ? 0 : -1;
}
