#ifndef KORConnectIteration_h
#define KORConnectIteration_h

#include "KORGeoOpeThrow.h"

// Raises 0x20005 ("Beginning and Next", iMethod) unless iPosition is in [0, iCount): a result read
// outside its iteration.
inline void KORCheckIterationPosition(long iPosition, long iCount, const char* iMethod)
{
  if (iPosition < 0 || iPosition >= iCount)
    KORGeoOpeThrowInputError(0x20005, "Beginning and Next", iMethod);
}

#endif
