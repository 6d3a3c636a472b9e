#ifndef KORFunctionNames_h
#define KORFunctionNames_h

#include <cstring>

// Class-name test of the IsAKindOf answers.
inline bool KORIsName(const char* iName, const char* iClassName)
{
  return iName && std::strcmp(iName, iClassName) == 0;
}

#endif
