#ifndef KOROperatorTestSupport_h
#define KOROperatorTestSupport_h

#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORSphere.h"
#include "KORTOVEntryPoints.h"

#include <algorithm>
#include <cmath>

// A root container made through the container entry points, closed at the end of the test; the
// operator tests build their geometry in its factory.
class KOROperatorTestContainer
{
public:
  KOROperatorTestContainer() : _factory(KORCreateTOVContainer(0.001)) {}
  ~KOROperatorTestContainer() { KORCloseTOVContainer(_factory); }
  KOROperatorTestContainer(const KOROperatorTestContainer&) = delete;
  KOROperatorTestContainer& operator=(const KOROperatorTestContainer&) = delete;

  KORGeoFactory* Factory() const { return _factory; }
  double Resolution() const { return _factory->GetResolution(KORResolutionC0); }

  // The plane through iOrigin with the normal iNormal (unit).
  KORPlane* Plane(const KORMathPoint& iOrigin, const KORMathVector& iNormal) const
  {
    return _factory->CreatePlane(KORMathPlane(iOrigin, iNormal));
  }
  KORPlane* PlaneZ0() const { return Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)); }

  // An axis system whose third direction is iThird turned from z towards x by the angle iTilt.
  static KORMathAxis TiltedAxis(const KORMathPoint& iOrigin, double iTilt)
  {
    const double c = std::cos(iTilt);
    const double s = std::sin(iTilt);
    return KORMathAxis(iOrigin, KORMathVector(c, 0., -s), KORMathVector(0., 1., 0.), KORMathVector(s, 0., c));
  }

  KORSphere* Sphere(const KORMathPoint& iCentre, double iRadius) const
  {
    return _factory->CreateSphere(TiltedAxis(iCentre, 0.), iRadius);
  }

  KORCylinder* Cylinder(const KORMathAxis& iAxis, double iRadius) const
  {
    return _factory->CreateCylinder(iAxis, iRadius, -5., 5., 0., 2. * M_PI);
  }

private:
  KORGeoFactory* _factory;
};

// How many objects of a type the factory holds.
inline long KORTestCountOf(KORGeoFactory* iFactory, unsigned int iTypeCode)
{
  long count = 0;
  for (KORGeometry* object = iFactory->Next(nullptr, iTypeCode); object; object = iFactory->Next(object, iTypeCode))
    ++count;
  return count;
}

// The parameter of a surface at global (iU, iV).
inline KORSurParam KORTestSurParamAt(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

// The place of a point on an edge curve.
inline KORMathPoint KORTestPlaceOf(const KORPointOnEdgeCurve* iPoint)
{
  KORMathPoint place;
  iPoint->GetMathPoint(place);
  return place;
}

// The plane z = 0 with the x and y axes as its directions.
inline const KORMathPlane kKORTestPlaneXY(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                          KORMathVector(0., 1., 0.));

// The distance from a point to the segment [iA, iB] (to iA when the segment is a point).
inline double KORTestDistanceToSegment(const KORMathPoint& iPoint, const KORMathPoint& iA, const KORMathPoint& iB)
{
  const KORMathVector ab = iB - iA;
  const double length = ab.SquareNorm();
  const double s = length > 0. ? std::clamp(((iPoint - iA) * ab) / length, 0., 1.) : 0.;
  return (iPoint - (iA + s * ab)).Norm();
}

#endif
