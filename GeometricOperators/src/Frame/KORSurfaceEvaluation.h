#ifndef KORSurfaceEvaluation_h
#define KORSurfaceEvaluation_h

#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// The point of a surface at a parameter.
inline KORMathPoint KORSurfacePointAt(const KORSurface& iSurface, const KORSurParam& iParam)
{
  KORMathPoint point;
  iSurface.EvalPoint(iParam, point);
  return point;
}

// The parameter of a surface at global values.
inline KORSurParam KORSurParamAt(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  return param;
}

#endif
