#ifndef EdtTiltedPatch_h
#define EdtTiltedPatch_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

// A root container for one test.
struct EdtTestContainer
{
  EdtTestContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~EdtTestContainer() { KORCloseTOVContainer(factory); }
  EdtTestContainer(const EdtTestContainer&) = delete;
  EdtTestContainer& operator=(const EdtTestContainer&) = delete;
  KORGeoFactory* factory;
};

// An orthonormal frame turned off the world axes, away from the origin.
struct EdtTiltedFrame
{
  KORMathPoint origin{2.5, -1.25, 3.75};
  KORMathVector u{0.8, 0.36, 0.48};
  KORMathVector v{-0.6, 0.48, 0.64};
  KORMathVector w{0.0, -0.8, 0.6};

  KORMathPoint At(double x, double y, double z) const { return origin + (x * u + y * v + z * w); }
  // Height of a point above the frame's (u, v) plane.
  double Height(const KORMathPoint& point) const { return (point - origin) * w; }
};

// A flat B-spline patch of nu x nv poles in the frame's (u, v) plane, size x size, uniform clamped knots
// (parameters from 0 to the arc count in each direction).
inline KORNurbsSurface* edtFlatPatch(KORGeoFactory* factory, const EdtTiltedFrame& frame, int nu, int nv, int degree_u,
                                     int degree_v, double size)
{
  const KORKnotVector knotsU(degree_u, 0, nu - degree_u, 0.0, 1.0);
  const KORKnotVector knotsV(degree_v, 0, nv - degree_v, 0.0, 1.0);
  KORMathGridOfPoints grid(nu, nv);
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
      grid.SetPoint(frame.At(size * i / (nu - 1), size * j / (nv - 1), 0.0), i, j);
  return factory->CreateNurbsSurface(knotsU, knotsV, 0, grid, nullptr, KORParameterizationAsGiven);
}

#endif
