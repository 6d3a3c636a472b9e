#ifndef KORConnectMarchingUtilities_h
#define KORConnectMarchingUtilities_h

class KORMathIntervalND;
class KORPCurve;
class KORSurLimits;
class KORMathSetOfLongs;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORSurface;

// Services the connect computers and pieces share.
//
// A fillet track sample holds, at coordinates the caller gives, the contact point A on the first
// support, the contact point B on the second, the centre C of the section (three values each) and
// the section's opening angle.

// Widens the box so that it holds the point.
void KORExtendIntervalToPoint(KORMathIntervalND& ioBox, const double* iPoint);

// The first (iAtStart) or last point of a track and the direction that marches on beyond it: the
// track's tangent there, reversed at the start. Both outputs hold the track's dimension.
void KORTrackEndAndOutward(const KORMathSetOfPointsNDWithVectors& iTrack, bool iAtStart, double* oPoint,
                           double* oDirection);

// Adds a part marched on from the track's first (iAtStart) or last point, which the part begins with:
// before the track, turned round, or after it. ioMore may be turned round.
void KORAddMarchedPart(KORMathSetOfPointsNDWithVectors& ioTrack, KORMathSetOfPointsNDWithVectors& ioMore,
                       bool iAtStart);

// A start found on a line of the carrier surface, (u, v) on the other surface and w on the line, as a
// point (u1, v1, u2, v2) of the two surfaces' domain.
void KORSurSurPointFromLineStart(const KORPCurve& iLine, const double* iFound, int iCarrier, double* oPoint);

// The surface's maximal limits, those an extrapolating computer may march up to.
KORSurLimits KORSurfaceMaxLimits(const KORSurface* iSurface);

// Axes iFirst and iFirst + 1 of the box := the (u, v) ranges of the limits.
void KORSetIntervalFromLimits(const KORSurLimits& iLimits, long iFirst, KORMathIntervalND& ioBox);

// The domain of a march over iCount surface supports (axes 2i and 2i + 1 for support i) with the axes
// of every support that may be extrapolated set to its maximal limits.
KORMathIntervalND KORDomainWithMaxLimits(const KORMathIntervalND& iDomain, int iCount, KORSurface* const* iSurfaces,
                                         const unsigned char* iExtrapolation);

// Whether the section twists at one sample: 0 not (or no answer: a section shorter than iMinChord
// or flat), 5 the two contacts move opposite ways or against the track's reference sense, 3 the
// section turns faster than its contacts move. ioSign, the reference sense, is fixed by the first
// sample with a definite sense (when it is 0).
long KORTwistAtSample(const double* iSample, const double* iDerivative, long iA, long iB, long iC, long iAngle,
                      short& ioSign, double iMinChord);

// The twisted zones along a track: for each sample where a zone begins or ends, its (refined)
// parameter, its index and its code (new sets the caller deletes, given only when the answer is true).
bool KORFindTwistedZones(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iDerivatives,
                         const KORMathSetOfPointsND& iParameters, long iA, long iB, long iC, long iAngle,
                         KORMathSetOfPointsND*& oZoneParameters, KORMathSetOfLongs*& oZoneIndices,
                         KORMathSetOfLongs*& oZoneCodes, double iMinChord);

// Which support bends more along the track at (U1, V1, U2, V2) in the direction (dU1, dV1, dU2, dV2):
// 2 when o2 k2 >= o1 k1 (k the normal curvatures), else 1; 0 when a curvature is undefined.
long KORCompareSupportCurvatures(const double* iPoint, const double* iDirection, KORSurface* iSurface1,
                                 KORSurface* iSurface2, long iOrientation1, long iOrientation2);

#endif
