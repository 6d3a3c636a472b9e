#ifndef KORIsClassName_h
#define KORIsClassName_h

#include <cstring>

// Whether a class-name query names iClassName (a null query names nothing).
inline bool KORIsClassName(const char* iQuery, const char* iClassName)
{
  return iQuery != nullptr && std::strcmp(iQuery, iClassName) == 0;
}

#endif
