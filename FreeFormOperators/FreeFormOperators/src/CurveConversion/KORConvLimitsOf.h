#ifndef KORConvLimitsOf_h
#define KORConvLimitsOf_h

#include "KORCrvLimits.h"
#include "KORCurve.h"

// The global values of the ends of a curve's current limits.
inline void KORConvLimitsOf(const KORCurve& iCurve, double& oLow, double& oHigh)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  limits.GetExtremities(oLow, oHigh);
}

#endif
