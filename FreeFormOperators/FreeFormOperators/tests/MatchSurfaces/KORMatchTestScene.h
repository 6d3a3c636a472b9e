#ifndef KORMatchTestScene_h
#define KORMatchTestScene_h

#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>

// A bicubic patch (two arcs along its v-minimum border, one across) standing above a plane, its
// border a little off a line of the plane and bent away from it; all drawn in a frame tilted off every
// canonical direction and moved off the origin. The reference is the line of the plane's parameter
// plane under the border.
struct KORMatchScene
{
  KORFrFTestContainer container;
  KORMathAxis frame;
  KORPlane* plane = nullptr;
  KORNurbsSurface* surface = nullptr;
  KORPLine* border = nullptr;
  KORPLine* line = nullptr;
  KORFrFCompositeCurve* reference = nullptr;

  static constexpr long kAlong = 5; // poles along the border (two cubic arcs)
  static constexpr long kAcross = 4;

  KORMatchScene()
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    frame = KORMathAxis(KORMathPoint(-6., 5., 11.), first, second, first ^ second);
    KORGeoFactory* factory = container.Factory();
    plane = factory->CreatePlane(KORMathPlane(frame.GetOrigin(), first, second));
    KORMathGridOfPoints grid(kAlong, kAcross);
    for (long i = 0; i < kAlong; ++i)
      for (long j = 0; j < kAcross; ++j)
      {
        // The border row hovers 0.05 to 0.1 off the plane; the rows across climb and lean.
        const double x = 1.0 * i + 0.1 * j;
        const double y = 0.05 * std::sin(1.3 * i) + 1.0 * j + 0.05 * i * j;
        const double z = 0.05 + 0.01 * i + 0.4 * j + 0.1 * j * j + 0.03 * i * j;
        grid.SetPoint(frame.EvalPoint(x, y, z), i, j);
      }
    const double knots[] = {0.0, 1.0, 2.0};
    const long multiplicities[] = {4, 1, 4};
    const KORKnotVector along(3, 0, 3, knots, multiplicities);
    const KORKnotVector across(3);
    surface = factory->CreateNurbsSurface(along, across, 0, grid, nullptr, KORParameterizationAsGiven);
    KORSurLimits limits;
    surface->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    KORSurParam start, end;
    surface->CreateParam(u0, v0, start);
    surface->CreateParam(u1, v0, end);
    border = factory->CreatePLine(start, end, surface);
    // The plane's parameters are its frame's coordinates: the line y = 0 from x = -0.2 to x = 4.3.
    KORSurParam a, b;
    plane->CreateParam(-0.2, 0.0, a);
    plane->CreateParam(4.3, 0.0, b);
    line = factory->CreatePLine(a, b, plane);
    reference = CreateCompositeCurve(line);
  }
  ~KORMatchScene() { Remove(reference); }
  KORMatchScene(const KORMatchScene&) = delete;
  KORMatchScene& operator=(const KORMatchScene&) = delete;

  // Frame coordinates of a point.
  KORMathVector Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - frame.GetOrigin();
    return KORMathVector(d * frame.GetFirstDirection(), d * frame.GetSecondDirection(), d * frame.GetThirdDirection());
  }
};

#endif
