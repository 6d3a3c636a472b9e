#ifndef KORFrFCombGeometry_h
#define KORFrFCombGeometry_h

#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathFunctionX.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>
#include <memory>
#include <numbers>

// A bicubic Bezier patch over [0, 3] x [0, 3], curved in both directions.
inline KORNurbsSurface* KORFrFCurvedBicubic(KORGeoFactory* iFactory)
{
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(i, j, 0.2 * (i - 1.5) * (j - 1.5) + 0.1 * i * i), i, j);
  return iFactory->CreateNurbsSurface(KORKnotVector(3), KORKnotVector(3), 0, grid, nullptr,
                                      KORParameterizationAsGiven);
}

// The plane z = iHeight with u along x and v along y.
inline KORPlane* KORFrFFlatPlane(KORGeoFactory* iFactory, double iHeight = 0.0)
{
  return iFactory->CreatePlane(
    KORMathPlane(KORMathPoint(0, 0, iHeight), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
}

// The p-line of a surface between two parameter points.
inline KORPLine* KORFrFPLineOn(KORGeoFactory* iFactory, KORSurface* iSurface, double iU0, double iV0, double iU1,
                               double iV1)
{
  KORSurParam start, end;
  iSurface->CreateParam(iU0, iV0, start);
  iSurface->CreateParam(iU1, iV1, end);
  return iFactory->CreatePLine(start, end, iSurface);
}

// A cylinder of radius iRadius tangent along a ruling to the plane through iStart normal to iUp, bending
// away from iUp, over the heights -1 to iLength + 1 along iAlong and the angles -pi/2 to pi/2; and the
// p-line of that ruling (angle 0) from iStart to the height iLength.
struct KORFrFRulingOnCylinder
{
  KORSurface* cylinder = nullptr;
  KORPLine* ruling = nullptr;
};

inline KORFrFRulingOnCylinder KORFrFCylinderAlong(KORGeoFactory* iFactory, const KORMathPoint& iStart,
                                                  const KORMathVector& iUp, const KORMathVector& iAlong,
                                                  double iRadius, double iLength)
{
  KORSurface* cylinder =
    iFactory->CreateCylinder(KORMathAxis(iStart - iRadius * iUp, iUp, iAlong ^ iUp, iAlong), iRadius, -1.0,
                             iLength + 1.0, -0.5 * std::numbers::pi, 0.5 * std::numbers::pi);
  // The height is the parameter that runs over the length of the cylinder, iLength + 2.
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  const double from = 1.0 / (iLength + 2.0), to = (iLength + 1.0) / (iLength + 2.0);
  if (std::fabs(v1 - v0 - (iLength + 2.0)) < 1e-9)
    return {cylinder, KORFrFPLineOn(iFactory, cylinder, 0.5 * (u0 + u1), v0 + from * (v1 - v0), 0.5 * (u0 + u1),
                                    v0 + to * (v1 - v0))};
  return {cylinder, KORFrFPLineOn(iFactory, cylinder, u0 + from * (u1 - u0), 0.5 * (v0 + v1), u0 + to * (u1 - u0),
                                  0.5 * (v0 + v1))};
}

// A form of a multiform evaluated at global parameters.
class KORFrFFormEvaluator
{
public:
  KORFrFFormEvaluator(const KORMathNurbsMultiForm& iForms, long iForm)
  {
    KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
    iForms.GetGlobalEquation(iForm, x, y, z);
    _xyz[0].reset(x);
    _xyz[1].reset(y);
    _xyz[2].reset(z);
  }
  KORMathPoint operator()(double iT) const
  {
    return KORMathPoint(_xyz[0]->Eval(iT), _xyz[1]->Eval(iT), _xyz[2] ? _xyz[2]->Eval(iT) : 0.0);
  }

private:
  std::unique_ptr<KORMathFunctionX> _xyz[3];
};

#endif
