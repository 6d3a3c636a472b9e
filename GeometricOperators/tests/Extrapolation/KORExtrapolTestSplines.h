#ifndef KORExtrapolTestSplines_h
#define KORExtrapolTestSplines_h

#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPSpline.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// The straight p-spline on iSurface from iFrom to iTo over the parameters [0, iLast], quintic when it
// carries (null) second derivatives, cubic otherwise.
inline KORPSpline* PSplineBetween(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurParam& iFrom,
                           const KORSurParam& iTo, bool iQuintic, double iLast = 1.)
{
  const double du = iTo.GetParamU() - iFrom.GetParamU();
  const double dv = iTo.GetParamV() - iFrom.GetParamV();
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(2);
  KORMathSetOfPointsND first(2);
  KORMathSetOfPointsND second(2);
  KORMathSetOfPointsNDWithVectors withTangents(2);
  const double values[3] = {0., 0.5 * iLast, iLast};
  for (const double t : values)
  {
    const double point[2] = {iFrom.GetParamU() + t / iLast * du, iFrom.GetParamV() + t / iLast * dv};
    const double tangent[2] = {du / iLast, dv / iLast};
    const double none[2] = {0., 0.};
    parameters.AddPoint(&t);
    points.AddPoint(point);
    first.AddPoint(tangent);
    second.AddPoint(none);
    withTangents.AddPointWithVector(point, tangent);
  }
  if (!iQuintic)
    return iFactory->CreatePSpline(&withTangents, values, iSurface);
  return iFactory->CreatePSpline(&parameters, &points, &first, &second, 0, 1, iSurface);
}

// The p-spline on iSurface of the x axis from x = 0 to x = 1 over the parameters [0, iLast] (the
// supports are planes, so the line is straight in their parameters).
inline KORPSpline* XAxisOn(KORGeoFactory* iFactory, KORSurface* iSurface, bool iQuintic, double iLast = 1.)
{
  KORSurParam at0;
  KORSurParam at1;
  iSurface->GetParam(KORMathPoint(0., 0., 0.), at0);
  iSurface->GetParam(KORMathPoint(1., 0., 0.), at1);
  return PSplineBetween(iFactory, iSurface, at0, at1, iQuintic, iLast);
}

#endif
