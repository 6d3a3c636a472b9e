#ifndef KORMatchTestSampling_h
#define KORMatchTestSampling_h

#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

// The control points, u index outer.
inline std::vector<KORMathPoint> KORMatchPoles(const KORNurbsSurface& iSurface)
{
  std::vector<KORMathPoint> poles;
  for (long i = 1; i <= iSurface.GetKnotVectorU()->GetNumberOfControlPoints(); ++i)
    for (long j = 1; j <= iSurface.GetKnotVectorV()->GetNumberOfControlPoints(); ++j)
    {
      KORMathPoint p;
      iSurface.GetOneControlPoint(i, j, p);
      poles.push_back(p);
    }
  return poles;
}

// 50 parameters along the iso-v line at local iV (0 the matched border, 1 the opposite one), ends
// included.
inline std::vector<KORSurParam> KORMatchIsoV(const KORNurbsSurface& iSurface, double iV)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  std::vector<KORSurParam> params(50);
  for (int k = 0; k < 50; ++k)
    iSurface.CreateParam(u0 + (u1 - u0) * k / 49.0, v0 + (v1 - v0) * iV, params[static_cast<std::size_t>(k)]);
  return params;
}

#endif
