#ifndef KORTime_h
#define KORTime_h

#include <ctime>

// A point in time to the second, as the modeler records modification times.
class KORTime
{
public:
  // The current time.
  KORTime();
  explicit KORTime(time_t iSeconds) : _seconds(iSeconds) {}

  static KORTime GetCurrentTime();
  time_t Gettime_t() const { return _seconds; }
  // 0 when taken; a time before the epoch is refused (non-zero, time unchanged).
  int Settime_t(time_t iSeconds);

  bool operator==(const KORTime& iOther) const { return _seconds == iOther._seconds; }
  bool operator!=(const KORTime& iOther) const { return _seconds != iOther._seconds; }

private:
  time_t _seconds;
};

#endif
