#ifndef KORPlaneStartingPoints_h
#define KORPlaneStartingPoints_h

#include "KORIntersectionSign.h"

#include <array>
#include <vector>

class KORSetOfSurParams;

// The caller's starting points of a plane intersection as (u1, v1, u2, v2), index by index, with their
// signs; null signs mean that the points have none (0).
void KORCopyStartingPoints(const KORSetOfSurParams& iOnSurface1, const KORSetOfSurParams& iOnSurface2,
                           const KORIntersectionSign* iSigns, std::vector<std::array<double, 4>>& oPoints,
                           std::vector<KORIntersectionSign>& oSigns);

#endif
