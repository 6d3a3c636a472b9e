#ifndef KORSampling_h
#define KORSampling_h

#include "KORMathInterval.h"

// Samples a search of roots or extrema takes over its domain unless its options say otherwise.
inline constexpr long KORDefaultSearchSamples = 100;
// Abscissae of a search closer than this fraction of the domain's width (plus 1) are one solution.
inline constexpr double KORRelativeAbscissaTolerance = 1e-12;

inline double KORAbscissaTolerance(const KORMathInterval& iDomain)
{
  return KORRelativeAbscissaTolerance * (iDomain.Width() + 1.0);
}

// Abscissa iIndex of iCount equidistant samples of an interval: the first at its low end, the last
// exactly at its high end (only the low end when iCount is 1).
inline double KORSampleAbscissa(const KORMathInterval& iDomain, long iIndex, long iCount)
{
  if (iCount > 1 && iIndex == iCount - 1)
    return iDomain.GetHigh();
  const double step = iCount > 1 ? (iDomain.GetHigh() - iDomain.GetLow()) / static_cast<double>(iCount - 1) : 0.0;
  return iDomain.GetLow() + static_cast<double>(iIndex) * step;
}

#endif
