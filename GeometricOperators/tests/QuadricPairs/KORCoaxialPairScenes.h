#ifndef KORCoaxialPairScenes_h
#define KORCoaxialPairScenes_h

#include "KORCone.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathVector.h"
#include "KORSphere.h"
#include "KORTorus.h"

#include <cmath>
#include <functional>

// Surfaces of revolution about one axis in tilted frames, for the tables of the coaxial closed forms.
namespace KORCoaxialPairScenes
{
// An axis system: its origin, first direction and third direction (unit and orthogonal).
struct Frame
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector third;

  KORMathAxis Axis(double iShift) const { return KORMathAxis(origin + iShift * third, first, third ^ first, third); }
};

// The frame at iOrigin whose third direction is z turned by iTilt towards x, then turned by iSpin about it.
inline Frame TiltedFrame(const KORMathPoint& iOrigin, double iTilt, double iSpin)
{
  const KORMathVector third(std::sin(iTilt), 0., std::cos(iTilt));
  const KORMathVector x(std::cos(iTilt), 0., -std::sin(iTilt));
  const KORMathVector y(0., 1., 0.);
  return {iOrigin, std::cos(iSpin) * x + std::sin(iSpin) * y, third};
}

// A surface of revolution about the frame's third direction, moved by iShift along it.
using Revolution = std::function<KORSurface*(KORGeoFactory*, const Frame&)>;

inline Revolution Sphere(double iRadius, double iShift = 0.)
{
  return [=](KORGeoFactory* iFactory, const Frame& iFrame)
  { return iFactory->CreateSphere(iFrame.Axis(iShift), iRadius); };
}

// A cylinder over the lengths [-4, 4] about the axis.
inline Revolution Cylinder(double iRadius, double iShift = 0.)
{
  return [=](KORGeoFactory* iFactory, const Frame& iFrame)
  { return iFactory->CreateCylinder(iFrame.Axis(iShift), iRadius, -4., 4., 0., 2. * M_PI); };
}

// A cone of angle iAngle from the plane across the axis, radius iRadius at its origin, over the rule lengths [-1, 3].
inline Revolution Cone(double iRadius, double iAngle, double iShift = 0.)
{
  return [=](KORGeoFactory* iFactory, const Frame& iFrame)
  { return iFactory->CreateCone(iFrame.Axis(iShift), iRadius, iAngle, 0., 2. * M_PI, -1., 3.); };
}

inline Revolution Torus(double iMajor, double iMinor, double iShift = 0.)
{
  return [=](KORGeoFactory* iFactory, const Frame& iFrame)
  { return iFactory->CreateTorus(iFrame.Axis(iShift), iMajor, 0., 2. * M_PI, iMinor, 0., 2. * M_PI); };
}
} // namespace KORCoaxialPairScenes

#endif
