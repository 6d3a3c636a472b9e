#ifndef KORCrossingPatchesGeometry_h
#define KORCrossingPatchesGeometry_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// Two bicubic B-spline surfaces of iArcs x iArcs arcs over [0, iArcs]^2 that cross in one closed loop
// inside both: a dome whose top, off the knots, rises through a slightly tilted sheet parameterised
// the other way round. The loop touches no border of either surface.
struct KORCrossingPatches
{
  KORNurbsSurface* dome;
  KORNurbsSurface* sheet;
};

inline KORCrossingPatches KORMakeCrossingPatches(KORGeoFactory* iFactory, long iArcs)
{
  const KORKnotVector knots(3, 0, iArcs, 0.0, 1.0);
  const long count = iArcs + 3;
  const double scale = double(iArcs) / double(count - 1);
  const double topU = 0.53 * (count - 1), topV = 0.46 * (count - 1), radius = 0.3 * (count - 1);
  KORMathGridOfPoints domePoles(count, count), sheetPoles(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
    {
      const double du = (i - topU) / radius, dv = (j - topV) / radius;
      domePoles.SetPoint(KORMathPoint(scale * i, scale * j, 1.0 - du * du - 0.8 * dv * dv), i, j);
      sheetPoles.SetPoint(KORMathPoint(0.05 + 0.99 * scale * j, -0.03 + 1.01 * scale * i, 0.45 + 0.01 * i - 0.02 * j),
                          i, j);
    }
  return {iFactory->CreateNurbsSurface(knots, knots, 0, domePoles, nullptr, KORParameterizationAsGiven),
          iFactory->CreateNurbsSurface(knots, knots, 0, sheetPoles, nullptr, KORParameterizationAsGiven)};
}

// The point of a surface at global parameters.
inline KORMathPoint KORCrossingPointAt(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  KORMathPoint point;
  iSurface->EvalPoint(param, point);
  return point;
}

#endif
