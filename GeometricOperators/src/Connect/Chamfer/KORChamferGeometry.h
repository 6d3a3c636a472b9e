#ifndef KORChamferGeometry_h
#define KORChamferGeometry_h

#include "KORMathIntervalND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// What the chamfer's systems, finder and computer read of their supports.

// The three coordinate functions of a surface whose equations are held.
struct KORChamferSurfaceFunctions
{
  explicit KORChamferSurfaceFunctions(const KORSurface* iSurface)
  {
    iSurface->GetGlobalEquation(functions[0], functions[1], functions[2]);
  }
  const KORMathFunctionXY* functions[3] = {};
};

// The (u, v) ranges of limits on the axes iFirstAxis and iFirstAxis + 1 of a box.
inline void KORChamferSetLimitAxes(const KORSurLimits& iLimits, long iFirstAxis, KORMathIntervalND& ioBox)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  ioBox.SetInterval(iFirstAxis, KORMathInterval(uMin, uMax));
  ioBox.SetInterval(iFirstAxis + 1, KORMathInterval(vMin, vMax));
}

// The middle (u, v) of limits.
inline void KORChamferLimitsMiddle(const KORSurLimits& iLimits, double oMiddle[2])
{
  KORMathIntervalND box(2);
  KORChamferSetLimitAxes(iLimits, 0, box);
  oMiddle[0] = box.GetInterval(0).Middle();
  oMiddle[1] = box.GetInterval(1).Middle();
}

// The parameter of a corner of limits: at the high u with iUHigh, at the high v with iVHigh.
inline KORSurParam KORChamferLimitsCorner(const KORSurface* iSurface, const KORSurLimits& iLimits, bool iUHigh,
                                          bool iVHigh)
{
  KORMathIntervalND box(2);
  KORChamferSetLimitAxes(iLimits, 0, box);
  KORSurParam corner;
  iSurface->CreateParam(iUHigh ? box.GetMax(0) : box.GetMin(0), iVHigh ? box.GetMax(1) : box.GetMin(1), corner);
  return corner;
}

#endif
