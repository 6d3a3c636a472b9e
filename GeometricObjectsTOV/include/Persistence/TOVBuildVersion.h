#ifndef TOVBuildVersion_h
#define TOVBuildVersion_h

class KORTime;

// Build numbers that a container family records for its data (oldest data, last stream), and the
// dates that bound each build.
class TOVBuildVersion
{
public:
  static constexpr unsigned long CurrentBuild = 3;

  // The first and last moments (UTC) of a build; a build outside the table spans every build.
  static void ConvertToTime(unsigned long iBuild, KORTime& oFrom, KORTime& oTo);
};

#endif
