#ifndef KORSurSurDomainValues_h
#define KORSurSurDomainValues_h

#include "KORSurLimits.h"

// The global extremities of a surface's limits, read once.
struct KORSurSurDomainValues
{
  explicit KORSurSurDomainValues(const KORSurLimits& iLimits) { iLimits.GetExtremities(uMin, vMin, uMax, vMax); }

  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
};

#endif
