#ifndef KORCanonicProfileSweepScene_h
#define KORCanonicProfileSweepScene_h

#include "ImplicitProfiles/KORFrFImplicitProfileTestScene.h"
#include "SweepOperators/KORCanonicProfileSweepMk2.h"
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

// The tilted placement off the origin of the implicit profile tests, with the way back to local coordinates.
class KORCanonSweepPlacement
{
public:
  KORMathVector Direction(double iX, double iY, double iZ) const { return KORImplProfPlace.Direction(iX, iY, iZ); }
  KORMathPoint Point(double iX, double iY, double iZ) const { return KORImplProfPlace(iX, iY, iZ); }
  // Local coordinates of a world point (the turn is orthonormal: its inverse is its transpose).
  void Local(const KORMathPoint& iPoint, double oLocal[3]) const
  {
    const KORMathVector offset = iPoint - Point(0.0, 0.0, 0.0);
    oLocal[0] = offset * Direction(1.0, 0.0, 0.0);
    oLocal[1] = offset * Direction(0.0, 1.0, 0.0);
    oLocal[2] = offset * Direction(0.0, 0.0, 1.0);
  }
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
