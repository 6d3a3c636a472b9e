#ifndef KORRollingEdgeBorderPairs_h
#define KORRollingEdgeBorderPairs_h

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORMathSetOfPointsND;

// Where the border's first derivative vanishes at one of its two ends (iBorderEnds, the end matched
// to the support's first end first), the confusion's pair there is not to be trusted: that pair
// (support parameter, border parameter: the one whose border parameter is nearest that end) becomes
// the border parameter 1 % of the border's range inwards and the support parameter, within
// iSupportLimits, where that border point is included at iTolerance. A pair whose point is not found
// is kept.
void KORMoveVanishingEndPairs(KORGeoFactory* iFactory, const KORCurve& iSupport, const KORCrvLimits& iSupportLimits,
                              const KORCurve& iBorder, const KORCrvParam iBorderEnds[2], double iTolerance,
                              KORMathSetOfPointsND& ioPairs);

#endif
