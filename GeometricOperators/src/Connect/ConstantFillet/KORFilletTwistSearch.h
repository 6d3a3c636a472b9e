#ifndef KORFilletTwistSearch_h
#define KORFilletTwistSearch_h

#include "KORMathSetOfPointsND.h"

class KORConnectPieceMk2;
class KORCrvParam;

// The samples of a piece that cover the track between two parameters of a support.
struct KORFilletTrackRange
{
  KORMathSetOfPointsND parameters;
  KORMathSetOfPointsND points;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;
};
KORFilletTrackRange KORFilletSamplesBetween(KORConnectPieceMk2& ioPiece, const KORCrvParam& iStart,
                                            const KORCrvParam& iEnd, long iSupport);

// The kind of the first folded zone of a constant fillet piece between two parameters of a support,
// 0 when none: the samples that cover them searched with the contacts at iA and iB, the centre at iC
// and the angle at iD of the samples.
long KORFirstTwistedZoneKind(KORConnectPieceMk2& ioPiece, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                             long iSupport, double iRadius, long iA, long iB, long iC, long iD);

#endif
