#ifndef KORSurSurTestScene_h
#define KORSurSurTestScene_h

#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMatchTestSampling.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <vector>

// Two bicubic patches facing each other across a gap, in a frame tilted off every canonical direction
// and moved off the origin. In frame coordinates each is an extrusion along x (0 to 3, two cubic arcs)
// of a parabola z = m s + c s^2 across, s the distance (0 to 2) from its border: the first lies at
// y <= -gap with its border on its v maximum, the second at y >= gap, lifted by kLift, its border on its
// v minimum. Normal curvature across the borders is then known in closed form.
struct KORSurSurScene
{
  static constexpr double kGap = 0.2;
  static constexpr double kLift = 0.3;
  static constexpr double kWidth = 2.0;
  static constexpr double kSlope[2] = {0.3, -0.2};
  static constexpr double kBend[2] = {0.2, -0.1};

  KORFrFTestContainer container;
  KORMathAxis frame;
  KORNurbsSurface* surfaces[2] = {nullptr, nullptr};
  KORPLine* borders[2] = {nullptr, nullptr};

  KORSurSurScene()
  {
    const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
    const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
    frame = KORMathAxis(KORMathPoint(-6., 5., 11.), first, second, first ^ second);
    for (int k = 0; k < 2; ++k)
      Build(k);
  }
  KORSurSurScene(const KORSurSurScene&) = delete;
  KORSurSurScene& operator=(const KORSurSurScene&) = delete;

  // The frame point of surface k at distance s from its border, at x.
  KORMathPoint At(int k, double x, double s) const
  {
    const double z = kSlope[k] * s + kBend[k] * s * s + (k == 1 ? kLift : 0.0);
    const double y = k == 0 ? -kGap - s : kGap + s;
    return frame.EvalPoint(x, y, z);
  }
  // Signed curvature of surface k's cross section at its border, against the frame's z.
  static double CurvatureUp(int k)
  {
    return 2.0 * kBend[k] / std::pow(1.0 + kSlope[k] * kSlope[k], 1.5);
  }
  KORMathVector Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - frame.GetOrigin();
    return KORMathVector(d * frame.GetFirstDirection(), d * frame.GetSecondDirection(), d * frame.GetThirdDirection());
  }
  // 50 parameters of a surface along its border row (v minimum or maximum), ends included.
  static std::vector<KORSurParam> BorderParams(const KORNurbsSurface& iSurface, bool iVMax)
  {
    return KORMatchIsoV(iSurface, iVMax ? 1.0 : 0.0);
  }

private:
  void Build(int k)
  {
    KORGeoFactory* factory = container.Factory();
    KORMathGridOfPoints grid(5, 4);
    // The parabola as a cubic Bezier across: poles at s = jW/3, heights of the degree-raised quadratic.
    const double w = kWidth, m = kSlope[k], c = kBend[k];
    const double heights[4] = {0.0, m * w / 3.0, 2.0 * m * w / 3.0 + c * w * w / 3.0, m * w + c * w * w};
    for (long i = 0; i < 5; ++i)
      for (long j = 0; j < 4; ++j)
      {
        const long row = k == 0 ? 3 - j : j; // distance rank from the border
        const double x = 0.75 * i;
        const double y = k == 0 ? -kGap - row * w / 3.0 : kGap + row * w / 3.0;
        grid.SetPoint(frame.EvalPoint(x, y, heights[row] + (k == 1 ? kLift : 0.0)), i, j);
      }
    const double knots[] = {0.0, 1.0, 2.0};
    const long multiplicities[] = {4, 1, 4};
    const KORKnotVector along(3, 0, 3, knots, multiplicities);
    const KORKnotVector across(3);
    surfaces[k] = factory->CreateNurbsSurface(along, across, 0, grid, nullptr, KORParameterizationAsGiven);
    KORSurLimits limits;
    surfaces[k]->GetLimits(limits);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    limits.GetExtremities(u0, v0, u1, v1);
    const double v = k == 0 ? v1 : v0;
    KORSurParam start, end;
    surfaces[k]->CreateParam(u0, v, start);
    surfaces[k]->CreateParam(u1, v, end);
    borders[k] = factory->CreatePLine(start, end, surfaces[k]);
  }
};

#endif
