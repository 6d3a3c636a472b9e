#ifndef KORCouplingArcPoint_h
#define KORCouplingArcPoint_h

#include "KORFrFCCvParam.h"

class KORFrFCompositeCurve;

// The parameter of arc iArc at offset iS from the arc's start along the guide's direction, and back.
KORFrFCCvParam KORCouplingArcParam(const KORFrFCompositeCurve* iGuide, long iArc, double iS);
double KORCouplingArcOffset(const KORFrFCompositeCurve* iGuide, long iArc, double iU);
// The length of the parameter range of arc iArc.
double KORCouplingArcRange(const KORFrFCompositeCurve* iGuide, long iArc);

// The same from the arc's start (and its global value) and orientation read beforehand, for many offsets on
// one arc: the start's global value is not converted again at every offset.
KORFrFCCvParam KORCouplingArcParam(long iArc, const KORCrvParam& iStart, double iStartValue, bool iForward, double iS);

// The point of arc iArc of a guide at offset iS from the arc's start along the guide's direction, with
// its derivatives in s up to iOrder (0, 1 or 2) into three-value arrays (the unused ones may be null).
void KORCouplingArcPoint(const KORFrFCompositeCurve* iGuide, long iArc, double iS, int iOrder, double* oC,
                         double* oC1, double* oC2);
// The same from the arc's start and orientation read beforehand.
void KORCouplingArcPoint(const KORFrFCompositeCurve* iGuide, long iArc, const KORCrvParam& iStart, double iStartValue,
                         bool iForward, double iS, int iOrder, double* oC, double* oC1, double* oC2);

// x . y of two three-value arrays.
inline double KORCouplingDot(const double* iX, const double* iY)
{
  return iX[0] * iY[0] + iX[1] * iY[1] + iX[2] * iY[2];
}

#endif
