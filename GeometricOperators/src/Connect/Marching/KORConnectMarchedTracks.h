#ifndef KORConnectMarchedTracks_h
#define KORConnectMarchedTracks_h

#include "KORMathSetOfPointsNDWithVectors.h"

#include <vector>

// The tracks a multiple-solution marching hands out (one slot per start), deleted unless taken: a
// computer moves each one it keeps out of its slot.
struct KORConnectMarchedTracks
{
  explicit KORConnectMarchedTracks(long iCount) : tracks(static_cast<std::size_t>(iCount), nullptr) {}
  ~KORConnectMarchedTracks()
  {
    for (KORMathSetOfPointsNDWithVectors* track : tracks)
      delete track;
  }
  KORConnectMarchedTracks(const KORConnectMarchedTracks&) = delete;
  KORConnectMarchedTracks& operator=(const KORConnectMarchedTracks&) = delete;
  std::vector<KORMathSetOfPointsNDWithVectors*> tracks;
};

#endif
