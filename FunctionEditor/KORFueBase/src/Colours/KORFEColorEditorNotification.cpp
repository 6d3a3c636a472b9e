#include "KORFEColorEditorNotification.h"

#include <cstring>

int KORFEColorEditorNotification::IsAKindOf(const char* iName) const
{
  if (!iName)
    return 0;
  return std::strcmp(iName, ClassName()) == 0 || std::strcmp(iName, "KORNotification") == 0 ? 1 : 0;
}
