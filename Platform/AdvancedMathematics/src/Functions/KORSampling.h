#ifndef KORSampling_h
#define KORSampling_h

#include "KORMathInterval.h"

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
