#ifndef KORDistanceType_h
#define KORDistanceType_h

// The extremum a distance operator searches.
enum KORDistanceType : int
{
  KORAbsoluteMinDist = 0,
  KORAbsoluteMaxDist = 1,
  KORLocalMinDist = 2,
  KORLocalMaxDist = 3
};

#endif
