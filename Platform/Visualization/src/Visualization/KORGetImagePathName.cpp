#include "KORGetImagePathName.h"

int KORGetImagePathName(const char*, KORUnicodeString& oPath)
{
  // No image of the host is installed: every name is not found.
  oPath = KORUnicodeString();
  return 0;
}
