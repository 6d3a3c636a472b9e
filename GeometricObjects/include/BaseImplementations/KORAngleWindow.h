#ifndef KORAngleWindow_h
#define KORAngleWindow_h

#include "KORMathConstants.h"

#include <cmath>

// Windows of one period for the angles of periodic curves and surfaces.

// A window of exactly one period: [a, b] itself when it already spans one period (within
// (period + 1) x KOREpsg), else the window of one period centred on the middle of [a, b]. Inline:
// every parameter made from a global value asks for it.
inline void ComputeMaxAngles(double iA, double iB, double iPeriod, double& oA, double& oB)
{
  if (std::fabs(iB - iA - iPeriod) <= (iPeriod + 1.0) * KOREpsg)
  {
    oA = iA;
    oB = iB;
    return;
  }
  oA = (iA + iB - iPeriod) / 2.0;
  oB = oA + iPeriod;
}

// The angle shifted by whole periods into [ref, ref + period], widened on both sides by
// (|ref - angle| + 1) x KOREpsg: an angle within that tolerance of either end stays where it is.
// Raises an input error for an angle or reference that is not finite and for a period that is not
// positive and finite.
void ComputeAngle(double iAngle, double iRef, double iPeriod, double& oAngle);

#endif
