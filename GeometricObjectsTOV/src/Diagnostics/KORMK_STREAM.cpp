#include "KORMK_STREAM.h"

#include "KORGetEnv.h"

#include <cstring>

KORMK_STREAM::KindOfUnstream KORMK_STREAM::_current = KORMK_STREAM::Unknown;

KORMK_STREAM::KindOfUnstream KORMK_STREAM::UnstreamManagement()
{
  if (_current == Unknown)
  {
    const char* value = KORGetEnv("KORMK_STREAM");
    _current = value && std::strcmp(value, "OnlyNeeded") == 0 ? OnlyNeeded : ReadEverything;
  }
  return _current;
}
