#ifndef KORFrFUtiMonopar_h
#define KORFrFUtiMonopar_h

#include "KORCrvLimits.h"
#include "KORFrFCCvLimits.h"

class KORCurve;
class KORFrFCompositeCurve;
class KORKnotVector;
class KORMathSetOfPoints;
class KORPLine;

// +1 when the two curves, each within its limits, run the same way, -1 otherwise. Raises 0x20002
// when the first curve has no factory.
long RelativeCurveOrientation(const KORCurve* iCurve1, KORCrvLimits iLimits1, const KORCurve* iCurve2,
                              KORCrvLimits iLimits2);
// The same for two composite curves within limits.
long RelativeCCvOrientation(const KORFrFCompositeCurve* iCcv1, KORFrFCCvLimits iLimits1,
                            const KORFrFCompositeCurve* iCcv2, KORFrFCCvLimits iLimits2);
// 1 when an iso-parametric p-line runs against its varying parameter; 0x20009 for a p-line that is
// not iso-parametric.
int IsIsoPLineInverted(const KORPLine* iLine);
// Smooths the inner poles flagged 1 of a B-spline against the Gram matrix of its basis; the end poles
// stay. With a dimension other than 3, z is set to 0.
void ComputeVertexSmoothing(KORMathSetOfPoints& ioPoles, const KORKnotVector* iKnots, double iSmoothing,
                            double* iFlags, long iDimension);

#endif
