#ifndef KORPlnSurPlaneFrame_h
#define KORPlnSurPlaneFrame_h

#include "KORCylinder.h"
#include "KORIntersectionPlnSurMk2.h"
#include "KORMathTransformation1D.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// A plane parameter as an affine function of the space point: base + gradient . (Q - origin).
struct KORPlnSurPlaneCoordinate
{
  double base = 0.0;
  KORMathVector gradient;
};

// The plane's frame, normal and both parameters as affine functions of the space point.
struct KORIntersectionPlnSurMk2::KORPlnSurPlaneFrame
{
  KORMathPoint origin;
  KORMathDirection normal;
  KORPlnSurPlaneCoordinate coordinates[2];
  // The parameters' scale: a length in space times k is a length in the plane's parameters.
  double k = 1.0;
};

// A cylinder's frame, radius and parameter scales: its point at (u, v) is
// origin + radius (cos(scaleU u) x + sin(scaleU u) y) + scaleV v z.
struct KORPlnSurCylinderData
{
  KORMathPoint origin;
  KORMathVector x;
  KORMathVector y;
  KORMathVector z;
  double radius = 0.0;
  double scaleU = 1.0;
  double scaleV = 1.0;
};

inline KORPlnSurCylinderData KORPlnSurCylinderOf(const KORSurface& iCylinder)
{
  KORPlnSurCylinderData data;
  const auto& cylinder = static_cast<const KORCylinder&>(iCylinder);
  cylinder.GetAxis(data.origin, data.x, data.y, data.z);
  data.radius = cylinder.GetRadius();
  KORMathTransformation1D mapU;
  KORMathTransformation1D mapV;
  iCylinder.GetMappingU(mapU);
  iCylinder.GetMappingV(mapV);
  data.scaleU = mapU.GetMatrix1D();
  data.scaleV = mapV.GetMatrix1D();
  return data;
}

#endif
