#include "KORMarchingEnvironment.h"

#include "KORGetEnv.h"

#include <cerrno>
#include <cstdlib>

namespace
{
long MarchingReadInteger(const char* iName)
{
  const char* text = KORGetEnv(iName);
  if (!text)
    return 0;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || errno == ERANGE)
    return 0;
  return value;
}
} // namespace

long KORMarchingToleranceFactor()
{
  static const long factor = [] {
    const long value = MarchingReadInteger("KORSweepInterpolationTol");
    return value > 0 ? value : 1L;
  }();
  return factor;
}

long KORMarchingInterpolationSwitch()
{
  static const long value = MarchingReadInteger("KORSweepToNurbsInterpolation");
  return value;
}

long KORMarchingVerifSwitch()
{
  static const long value = MarchingReadInteger("KORSweepToNurbsInterpolationVerif");
  return value;
}

bool KORMarchingVerifIsSet()
{
  static const bool set = KORGetEnv("KORSweepToNurbsInterpolationVerif") != nullptr;
  return set;
}
