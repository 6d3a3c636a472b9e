#include "KORTime.h"

KORTime::KORTime() : _seconds(std::time(nullptr)) {}

KORTime KORTime::GetCurrentTime() { return KORTime(); }

int KORTime::Settime_t(time_t iSeconds)
{
  if (iSeconds < 0)
    return 1;
  _seconds = iSeconds;
  return 0;
}
