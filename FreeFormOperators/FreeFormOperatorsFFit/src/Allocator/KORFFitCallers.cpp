#include "Allocator/KORFFitCallers.h"

#include <cstring>

namespace
{
// The front routines of each pool, which allocate for their own callers.
const char* const* KORFFitFrontRoutines(long iPool)
{
  static const char* const pool0[] = {"gusini", "inipil", nullptr};
  static const char* const pool1[] = {"altes", "memall", "yut", "efaloc", "gial", nullptr};
  static const char* const pool2[] = {"envget", "memall", "envwri", "giawri", nullptr};
  static const char* const pool3[] = {"alpatt", "memall", "alproj", "ibapl", "giualp", "giawri", nullptr};
  static const char* const pool9[] = {"gpmaloc", "gpcaloc", "gprealoc", "memall", nullptr};
  static const char* const pool10[] = {"gimaloc", "gicaloc", "girealoc", "memall", nullptr};
  static const char* const none[] = {nullptr};
  switch (iPool)
  {
  case 0:
    return pool0;
  case 1:
    return pool1;
  case 2:
    return pool2;
  case 3:
    return pool3;
  case 9:
    return pool9;
  case 10:
    return pool10;
  default:
    return none;
  }
}

bool KORFFitIsFrontRoutine(const char (&iName)[8], long iPool)
{
  for (const char* const* front = KORFFitFrontRoutines(iPool); *front; ++front)
    if (std::strncmp(iName, *front, std::strlen(*front)) == 0)
      return true;
  return false;
}
} // namespace

void frfcallers(char (*)[8], long& ioCount)
{
  ioCount = 0;
}

void frfroutname(char (&oName)[8], const long& iPool)
{
  std::memcpy(oName, "UNKNOWN ", 8);
  char names[15][8];
  long count = 15;
  frfcallers(names, count);
  for (long k = 0; k < count; ++k)
    if (!KORFFitIsFrontRoutine(names[k], iPool))
    {
      std::memcpy(oName, names[k], 8);
      return;
    }
}
