#include "TOVBuildVersion.h"

#include "KORTime.h"

#include <ctime>

namespace
{
struct Moment
{
  int year, month, day, hour;
};

// Seconds since the epoch of a UTC date and hour (days from the civil calendar, no time zone).
time_t SecondsOf(const Moment& iMoment)
{
  const int year = iMoment.month <= 2 ? iMoment.year - 1 : iMoment.year;
  const int era = year / 400;
  const int yearOfEra = year - era * 400;
  const int monthFromMarch = iMoment.month > 2 ? iMoment.month - 3 : iMoment.month + 9;
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + iMoment.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long days = static_cast<long long>(era) * 146097 + dayOfEra - 719468;
  return static_cast<time_t>(days * 86400 + iMoment.hour * 3600LL);
}

constexpr Moment BuildBounds[] = {
  {1998, 4, 1, 9}, {2000, 1, 6, 16}, {2000, 1, 21, 16}, {2000, 3, 8, 16}, {2038, 1, 1, 9}};
} // namespace

void TOVBuildVersion::ConvertToTime(unsigned long iBuild, KORTime& oFrom, KORTime& oTo)
{
  constexpr unsigned long builds = sizeof(BuildBounds) / sizeof(BuildBounds[0]) - 1;
  const bool known = iBuild < builds;
  oFrom = KORTime(SecondsOf(known ? BuildBounds[iBuild] : BuildBounds[0]));
  oTo = KORTime(SecondsOf(known ? BuildBounds[iBuild + 1] : BuildBounds[builds]));
}
