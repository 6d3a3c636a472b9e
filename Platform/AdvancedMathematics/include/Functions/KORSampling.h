#ifndef KORSampling_h
#define KORSampling_h

#include "KORMathGridNode.h"
#include "KORMathInterval.h"

// Samples a search of roots or extrema takes over its domain unless its options say otherwise.
inline constexpr long KORDefaultSearchSamples = 100;
// Abscissae of a search closer than this fraction of the domain's width (plus 1) are one solution.
inline constexpr double KORRelativeAbscissaTolerance = 1e-12;

inline double KORAbscissaTolerance(const KORMathInterval& iDomain)
{
  return KORRelativeAbscissaTolerance * (iDomain.Width() + 1.0);
}

#endif
