#ifndef KORCanonicProfileSweepScene_h
#define KORCanonicProfileSweepScene_h

#include "KORCanonicProfileSweepMk2.h"
#include "KORConstantLaw.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

// A rigid motion (turn of 0.9 about (2, -1, 2) and a shift) that takes the local scenes off the origin.
class KORCanonSweepPlacement
{
public:
  KORCanonSweepPlacement()
  {
    const double n = 3.0;
    const double axis[3] = {2.0 / n, -1.0 / n, 2.0 / n};
    const double c = std::cos(0.9);
    const double s = std::sin(0.9);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        _r[i][j] = (1 - c) * axis[i] * axis[j] + (i == j ? c : 0.0);
    _r[0][1] -= s * axis[2];
    _r[1][0] += s * axis[2];
    _r[0][2] += s * axis[1];
    _r[2][0] -= s * axis[1];
    _r[1][2] -= s * axis[0];
    _r[2][1] += s * axis[0];
  }
  KORMathVector Direction(double iX, double iY, double iZ) const
  {
    const double local[3] = {iX, iY, iZ};
    double world[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        world[i] += _r[i][j] * local[j];
    return KORMathVector(world[0], world[1], world[2]);
  }
  KORMathPoint Point(double iX, double iY, double iZ) const
  {
    return KORMathPoint(-4.0, 7.0, 3.0) + Direction(iX, iY, iZ);
  }
  // Local coordinates of a world point.
  void Local(const KORMathPoint& iPoint, double oLocal[3]) const
  {
    const KORMathVector offset = iPoint - KORMathPoint(-4.0, 7.0, 3.0);
    const double world[3] = {offset.GetX(), offset.GetY(), offset.GetZ()};
    for (int j = 0; j < 3; ++j)
    {
      oLocal[j] = 0.0;
      for (int i = 0; i < 3; ++i)
        oLocal[j] += _r[i][j] * world[i];
    }
  }

private:
  double _r[3][3];
};

inline const KORCanonSweepPlacement KORCanonSweepPlace;

struct KORCanonSweepDeleter
{
  void operator()(KORCanonicProfileSweep* iSweep) const
  {
    KORCanonicProfileSweep* sweep = iSweep;
    Remove(sweep);
  }
};
using KORCanonSweepHandle = std::unique_ptr<KORCanonicProfileSweep, KORCanonSweepDeleter>;

// Guides made in a test container, removed with the scene (the container closes after them).
class KORCanonSweepScene
{
public:
  ~KORCanonSweepScene()
  {
    for (KORFrFCompositeCurve*& guide : _guides)
      Remove(guide);
  }
  KORCanonSweepScene() = default;
  KORCanonSweepScene(const KORCanonSweepScene&) = delete;
  KORCanonSweepScene& operator=(const KORCanonSweepScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  double Resolution() const { return _container.Resolution(); }
  KORFrFCompositeCurve* Keep(KORFrFCompositeCurve* iGuide)
  {
    _guides.push_back(iGuide);
    return iGuide;
  }
  // A straight guide between two local points.
  KORFrFCompositeCurve* Line(double iX0, double iY0, double iZ0, double iX1, double iY1, double iZ1)
  {
    return Keep(CreateCompositeCurve(
      _container.Segment(KORCanonSweepPlace.Point(iX0, iY0, iZ0), KORCanonSweepPlace.Point(iX1, iY1, iZ1))));
  }
  // An arc of radius iRadius about the local origin in the local xy plane, between two angles.
  KORFrFCompositeCurve* Arc(double iRadius, double iStart, double iEnd)
  {
    const KORMathPlane plane(KORCanonSweepPlace.Point(0, 0, 0), KORCanonSweepPlace.Direction(1, 0, 0),
                             KORCanonSweepPlace.Direction(0, 1, 0));
    return Keep(CreateCompositeCurve(Factory()->CreateCircle(iRadius, plane, iStart, iEnd)));
  }
  KORLaw* Constant(double iValue) const { return Factory()->CreateConstantLaw(0.0, 1.0, iValue); }

private:
  KORFrFTestContainer _container;
  std::vector<KORFrFCompositeCurve*> _guides;
};

// Every surface of the sweep's pieces.
inline std::vector<KORSurface*> KORCanonSweepSurfaces(KORCanonicProfileSweep& iSweep)
{
  std::vector<KORSurface*> surfaces;
  iSweep.BeginningExtrudedSweep();
  while (iSweep.NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** pieces = iSweep.GetExtrudedSurfaces();
    for (long j = 0; j < iSweep.GetNumberOfExtrudedSurfaces(); ++j)
      surfaces.push_back(pieces[j] ? pieces[j]->GetSurface() : nullptr);
  }
  return surfaces;
}

// The largest of iError over an n x n grid of the surface's domain, borders included.
inline double KORCanonSweepGridMax(const KORSurface& iSurface, int iCount,
                                   const std::function<double(const KORMathPoint&)>& iError)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  double worst = 0.0;
  for (int i = 0; i < iCount; ++i)
  {
    for (int j = 0; j < iCount; ++j)
    {
      const double u = u0 + (u1 - u0) * i / (iCount - 1);
      const double v = v0 + (v1 - v0) * j / (iCount - 1);
      KORSurParam param;
      iSurface.CreateParam(u, v, param);
      KORMathPoint point;
      iSurface.EvalPoint(param, point);
      const double error = iError(point);
      // A not-a-number error counts as the worst.
      worst = std::isnan(error) ? HUGE_VAL : std::max(worst, error);
    }
  }
  return worst;
}

#endif
