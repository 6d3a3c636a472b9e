#ifndef KORSurfaceEvaluation_h
#define KORSurfaceEvaluation_h

#include "KORMathDirection.h"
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

// The unit normal of a surface at a parameter.
inline KORMathDirection KORSurfaceNormalAt(const KORSurface& iSurface, const KORSurParam& iParam)
{
  KORMathDirection normal;
  iSurface.EvalNormal(iParam, normal);
  return normal;
}

// The parameter of a surface at global values.
inline KORSurParam KORSurParamAt(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  return param;
}

// The parameter of a surface at local values on a patch.
inline KORSurParam KORSurParamAt(const KORSurface& iSurface, double iLocalU, long iPatchU, double iLocalV, long iPatchV)
{
  KORSurParam param;
  iSurface.CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

#endif
