#ifndef KORErrorTemplate_h
#define KORErrorTemplate_h

#include <cstdint>

// One row of an error table as written: the request and diagnostic messages with their parameter
// slots in place as [Sk], [Ik] or [Rk].
struct KORErrorTemplate
{
  uint32_t id;
  const char* key;
  const char* request;
  const char* diagnostic;
};

#endif
