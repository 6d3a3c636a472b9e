#ifndef KORFrFSectionChecks_h
#define KORFrFSectionChecks_h

#include "KORMathVector.h"

class KORFrFProfile;
class KORMathPoint;

// A profile chord P1P2 and plane normal D that span a frame: finite, P1 apart from P2 and D across the
// chord. Raises 0x20008 otherwise.
void FrFSectionCheckChord(const KORMathPoint& iP1, const KORMathPoint& iP2, const KORMathVector& iD);

// A spine parameter a frame can be asked for: finite. Raises 0x20008 otherwise.
void FrFSectionCheckParameter(double iT);

// The unit normal of the plane through the chord P1P2 and the profile's control point farthest from the
// chord's line. Raises 0x20008 when P1 meets P2 or the whole profile lies on the line (within iTolerance).
KORMathVector FrFSectionPlaneNormal(const KORFrFProfile& iProfile, const KORMathPoint& iP1, const KORMathPoint& iP2,
                                    double iTolerance);

#endif
