#ifndef KORSurfacesOfEveryKind_h
#define KORSurfacesOfEveryKind_h

#include "Distances/KORDistanceTestGeometry.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCircle.h"
#include "KORCone.h"
#include "KORLine.h"
#include "KORRevolutionSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <numbers>
#include <utility>
#include <vector>

// One surface of every kind that a point/surface engine serves, placed off the origin.
inline std::vector<std::pair<const char*, KORSurface*>> KORSurfacesOfEveryKind(KOROperatorTestContainer& ioContainer)
{
  KORGeoFactory* factory = ioContainer.Factory();
  const double pi = std::numbers::pi;
  const KORMathAxis tilted = KOROperatorTestContainer::TiltedAxis(KORMathPoint(1., -2., 3.), 0.4);
  KORLine* segment = factory->CreateLine(KORMathPoint(5., 0., -3.), KORMathPoint(6., 0., 3.));
  KORCircle* circle = factory->CreateCircle(
    2., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0., 2. * pi);
  return {
    {"plane", ioContainer.Plane(KORMathPoint(1., 2., 3.), KORMathVector(0., 0.6, 0.8))},
    {"cylinder", ioContainer.Cylinder(tilted, 2.)},
    {"sphere", ioContainer.Sphere(KORMathPoint(1., 2., 3.), 2.)},
    {"cone", factory->CreateCone(tilted, 1., pi / 3., 0., 2. * pi, 0., 4.)},
    {"torus", factory->CreateTorus(tilted, 5., 0., 2. * pi, 1., 0., 2. * pi)},
    {"revolution", factory->CreateRevolutionSurface(segment, tilted, 0., 2. * pi)},
    {"tabulated cylinder", factory->CreateTabulatedCylinder(circle, KORMathDirection(0., 0.6, 0.8), -5., 5.)},
    {"NURBS", KORWavySurface(factory, 6)},
  };
}

// The surface's limits, an infinite plane's cut to [-10, 10]^2.
inline KORSurLimits KORBoundedLimits(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double umin, vmin, umax, vmax;
  limits.GetExtremities(umin, vmin, umax, vmax);
  if (umax - umin > 1e6)
    limits.SetExtremities(-10., -10., 10., 10., iSurface->GetParamReference());
  return limits;
}

#endif
