#ifndef ObjectLayerTestGeometry_h
#define ObjectLayerTestGeometry_h

#include "DMModelInterface.h"
#include "DS_pfunc.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// A tilted frame off the origin: the deformations are checked in it, not along the world axes.
struct ObjectLayerFrame
{
  KORMathPoint origin{3.0, -2.0, 5.0};
  KORMathVector e1{0.8, 0.36, 0.48};
  KORMathVector e2{-0.6, 0.48, 0.64};
  KORMathVector normal{0.0, -0.8, 0.6};
  KORMathPoint At(double x, double y, double z) const { return origin + x * e1 + y * e2 + z * normal; }
};

// A root container for one test, with the geometry the object layer deforms.
struct ObjectLayerScene
{
  ObjectLayerScene() : factory(KORCreateTOVContainer(0.001)) {}
  ~ObjectLayerScene() { KORCloseTOVContainer(factory); }
  ObjectLayerScene(const ObjectLayerScene&) = delete;
  ObjectLayerScene& operator=(const ObjectLayerScene&) = delete;

  // Clamped cubic knots over 0 .. arcs (one per unit), shifted by iShift.
  static KORKnotVector Knots(int arcs, double shift = 0.0)
  {
    std::vector<double> knots;
    std::vector<long> mult;
    for (int k = 0; k <= arcs; ++k)
    {
      knots.push_back(shift + k);
      mult.push_back(k == 0 || k == arcs ? 4 : 1);
    }
    return KORKnotVector(3, 0, arcs + 1, knots.data(), mult.data());
  }

  // Bicubic surface of (arcs + 3)^2 poles over [0, arcs]^2 in the tilted frame, gently waved, starting at x0.
  KORNurbsSurface* Sheet(int arcs, double x0 = 0.0)
  {
    const int n = arcs + 3;
    KORMathGridOfPoints grid(n, n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        grid.SetPoint(frame.At(x0 + arcs * i / (n - 1.0), arcs * j / (n - 1.0), 0.05 * std::sin(1.3 * i + 0.7 * j)),
                      i, j);
    return factory->CreateNurbsSurface(Knots(arcs, x0), Knots(arcs), 0, grid, nullptr, KORParameterizationAsGiven);
  }

  // Cubic 3-D curve of arcs + 3 poles over [0, arcs] in the tilted frame.
  KORNurbsCurve* Curve(int arcs)
  {
    KORMathSetOfPoints poles;
    for (int i = 0; i < arcs + 3; ++i)
      poles.AddPoint(frame.At(1.0 * i, 0.2 * std::cos(1.1 * i), 0.1 * i));
    return factory->CreateNurbsCurve(Knots(arcs), 0, poles, nullptr, KORParameterizationAsGiven);
  }

  // Cubic curve of the surface's parameter plane from (u0, v0) to (u1, v1), poles evenly spaced.
  KORPNurbs* PCurve(KORSurface* support, double u0, double v0, double u1, double v1, int arcs = 1)
  {
    std::vector<double> uv;
    const int n = arcs + 3;
    for (int i = 0; i < n; ++i)
    {
      const double t = i / (n - 1.0);
      uv.push_back(u0 + t * (u1 - u0));
      uv.push_back(v0 + t * (v1 - v0));
    }
    KORKnotVector knots = Knots(arcs);
    return factory->CreatePNurbs(knots, 0, uv.data(), nullptr, support, KORParameterizationAsGiven);
  }

  ObjectLayerFrame frame;
  KORGeoFactory* factory;
};

inline KORSurParam objectLayerParam(KORSurface* surface, double u, double v)
{
  KORSurParam param;
  surface->CreateParam(u, v, param);
  return param;
}

inline KORCrvParam objectLayerParam(KORCurve* curve, double t)
{
  KORCrvParam param;
  curve->CreateParam(t, param);
  return param;
}

inline double objectLayerDistance(const KORMathPoint& a, const KORMathPoint& b)
{
  return std::hypot(a.GetX() - b.GetX(), a.GetY() - b.GetY(), a.GetZ() - b.GetZ());
}

// The largest gap between the surface's poles and the kernel shape's control points.
inline double objectLayerPoleGap(KORNurbsSurface* surface, DS_dmod* dmod)
{
  int rtn = 0;
  DS_pfunc* shape = DM_get_dmod_pfunc(rtn, dmod);
  const long nu = surface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long nv = surface->GetKnotVectorV()->GetNumberOfControlPoints();
  double gap = 0.0;
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      KORMathPoint pole;
      surface->GetOneControlPoint(i, j, pole);
      const double* q = shape->dof_vec() + 3 * ((i - 1) * nv + (j - 1));
      gap = std::max(gap, objectLayerDistance(pole, KORMathPoint(q[0], q[1], q[2])));
    }
  return gap;
}

#endif
