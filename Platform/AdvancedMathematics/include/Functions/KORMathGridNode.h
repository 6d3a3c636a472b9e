#ifndef KORMathGridNode_h
#define KORMathGridNode_h

#include "KORMathInterval.h"

// Node iIndex of iCount evenly spaced over iAxis: the first at its low end, the last exactly at its
// high end (the low end alone for a count below 2).
inline double KORMathGridNode(const KORMathInterval& iAxis, long iCount, long iIndex)
{
  if (iCount < 2)
    return iAxis.GetLow();
  if (iIndex == iCount - 1)
    return iAxis.GetHigh();
  const double step = (iAxis.GetHigh() - iAxis.GetLow()) / static_cast<double>(iCount - 1);
  return iAxis.GetLow() + static_cast<double>(iIndex) * step;
}

#endif
