#ifndef KORConnectIteration_h
#define KORConnectIteration_h

#include "KORGeoOpeThrow.h"

#include <cstddef>
#include <vector>

// Raises 0x20005 ("Beginning and Next", iMethod) unless iPosition is in [0, iCount): a result read
// outside its iteration.
inline void KORCheckIterationPosition(long iPosition, long iCount, const char* iMethod)
{
  if (iPosition < 0 || iPosition >= iCount)
    KORGeoOpeThrowInputError(0x20005, "Beginning and Next", iMethod);
}

// The current element of a computer's tracks, checked as above.
template <class Track>
const Track& KORCurrentTrack(const std::vector<Track>& iTracks, long iPosition, const char* iMethod)
{
  KORCheckIterationPosition(iPosition, static_cast<long>(iTracks.size()), iMethod);
  return iTracks[static_cast<std::size_t>(iPosition)];
}

#endif
