#ifndef KORFrFCombBuilders_h
#define KORFrFCombBuilders_h

#include "KORCrvLimits.h"

class KORCurve;
class KORFrFCombMF;
class KORFrFCompositeCurve;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORMathVector;
class KORPCurve;
class KORPLine;

// The comb functions: a comb multiform (form 1 the border curve, the next forms the rows behind it, one
// knot vector) or the same made into a KORFrFCombMF of transition side 0. Orientation -1 reverses the
// result along the curve; side (+1 or -1) chooses the side of the curve on its support towards which
// the comb points. Results belong to the caller; temporary geometry leaves the factory before return.

// Estimated from two end vectors (iVectors: an array of two) blended along the curve; with a direction,
// the vectors lose their component along it.
KORFrFNurbsMultiForm* EstimerPeigne(const KORGeoFactory* iFactory, const KORCurve* iCurve, KORCrvLimits iLimits,
                                    long iOrientation, KORMathVector* iVectors, KORMathVector* iDirection);
KORFrFNurbsMultiForm* EstimerPeigne(const KORGeoFactory* iFactory, const KORFrFCompositeCurve* iCurve,
                                    long iOrientation, KORMathVector* iVectors, KORMathVector* iDirection);
KORFrFCombMF* EstimerCombMF(const KORGeoFactory* iFactory, const KORCurve* iCurve, KORCrvLimits iLimits,
                            long iOrientation, KORMathVector* iVectors, KORMathVector* iDirection);
KORFrFCombMF* EstimerCombMF(const KORGeoFactory* iFactory, const KORFrFCompositeCurve* iCurve, long iOrientation,
                            KORMathVector* iVectors, KORMathVector* iDirection);

// For extrapolation beyond a border: estimated on a planar support, extracted elsewhere when
// iExtraction >= 0 (null otherwise). Without end vectors both are the p-curve's cross vector.
KORFrFNurbsMultiForm* ExtrapolPeigne(const KORGeoFactory* iFactory, const KORPCurve* iCurve, KORCrvLimits iLimits,
                                     long iOrientation, long iSide, long iExtraction, KORMathVector* iVectors);
KORFrFCombMF* ExtrapolCombMF(const KORGeoFactory* iFactory, const KORPCurve* iCurve, KORCrvLimits iLimits,
                             long iOrientation, long iSide, long iExtraction, KORMathVector* iVectors);

// Extracted from the support of a p-line: straight on a plane, exact along an iso-line of a
// non-rational NURBS surface (iRows rows beyond the border), sampled and fitted elsewhere. oTransverse
// receives the knot vector across (the caller owns it).
KORFrFNurbsMultiForm* ExtrairePeigne(const KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits,
                                     long iOrientation, long iSide, long iRows, KORKnotVector*& oTransverse);
KORFrFNurbsMultiForm* ExtrairePeigne(const KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits,
                                     long iOrientation, long iSide, long iRows);
KORFrFCombMF* ExtraireCombMF(const KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits,
                             long iOrientation, long iSide);
// The straight comb of a p-line on a plane as a p-line on a new NURBS surface; 0x20004 on any other
// support.
KORPLine* ExtraireIsoPeigne(KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits, long iOrientation,
                            long iSide, long iRows);

#endif
