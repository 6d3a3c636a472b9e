#ifndef KORCurveSurfaceGap_h
#define KORCurveSurfaceGap_h

#include "Distances/KORDistanceJets.h"
#include "KORMathCoordinateTriple.h"
#include "KORMathSharedAngleX.h"

// A curve's and a surface's coordinate functions, borrowed, with what their evaluations share (a
// circle's angle, a cylinder's, a sphere's or a torus' angles), recognised once by the system that
// holds them: the jets read through them are bit for bit those read coordinate by coordinate.
struct KORCurveSurfaceCoordinates
{
  KORCurveSurfaceCoordinates(const KORMathFunctionX* const iCurve[3], const KORMathFunctionXY* const iSurface[3])
    : angle(iCurve, 3), triple(iSurface)
  {
    for (int k = 0; k < 3; ++k)
    {
      curve[k] = iCurve[k];
      surface[k] = iSurface[k];
    }
  }

  void ReadCurve(double iT, long iMask, KORCurveJet& oJet) const
  {
    if (!angle.Eval(iT, static_cast<unsigned>(KORDistanceCoordinateMask(iMask)), oJet.p, oJet.d1, oJet.d2))
      oJet.Read(curve, iT, iMask);
  }
  void ReadSurface(double iU, double iV, long iMask, KORSurfacePointJet& oJet) const
  {
    triple.Eval(iU, iV, KORDistanceCoordinateMask(iMask), oJet.p, oJet.u, oJet.v, oJet.uu, oJet.uv, oJet.vv);
  }

  const KORMathFunctionX* curve[3];
  const KORMathFunctionXY* surface[3];
  KORMathSharedAngleX angle;
  KORMathCoordinateTriple triple;
};

// A curve point C(t) and a surface point S(u, v) read together with their derivatives to the orders
// the masks ask, and the gap C - S between them, which the curve/surface systems are written on.
struct KORCurveSurfaceGap
{
  KORCurveJet curve;
  KORSurfacePointJet surface;
  double gap[3] = {0.0, 0.0, 0.0};

  void Read(const KORCurveSurfaceCoordinates& iCoordinates, double iT, long iCurveMask, double iU, double iV,
            long iSurfaceMask)
  {
    iCoordinates.ReadCurve(iT, iCurveMask, curve);
    iCoordinates.ReadSurface(iU, iV, iSurfaceMask, surface);
    for (int k = 0; k < 3; ++k)
      gap[k] = curve.p[k] - surface.p[k];
  }

  void Read(const KORMathFunctionX* const (&iCurve)[3], double iT, long iCurveMask,
            const KORMathFunctionXY* const (&iSurface)[3], double iU, double iV, long iSurfaceMask)
  {
    curve.Read(iCurve, iT, iCurveMask);
    surface.Read(iSurface, iU, iV, iSurfaceMask);
    for (int k = 0; k < 3; ++k)
      gap[k] = curve.p[k] - surface.p[k];
  }
};

#endif
