#ifndef KORCrvCrvSweepTestScene_h
#define KORCrvCrvSweepTestScene_h

#include "KORCrvCrvSweep.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

// Lofts in a frame tilted off every canonical direction and moved off the origin: local (x, y, z) with z
// the sweep direction. Guides run straight along z from 0 to 10 (one cubic Bezier each, parametrised
// linearly), profiles are cubic Beziers in the planes z = constant, ending on the guides.
inline KORMathAxis CrvCrvSweepTTilted()
{
  const KORMathDirection first(2. / 3., 1. / 3., -2. / 3.);
  const KORMathDirection second(1. / 3., 2. / 3., 2. / 3.);
  return KORMathAxis(KORMathPoint(4., -3., 7.), first, second, first ^ second);
}

struct CrvCrvSweepTRemover
{
  void operator()(KORCrvCrvSweep* iSweep) const
  {
    KORCrvCrvSweep* sweep = iSweep;
    Remove(sweep);
  }
};
using CrvCrvSweepTOperator = std::unique_ptr<KORCrvCrvSweep, CrvCrvSweepTRemover>;

class CrvCrvSweepTScene
{
public:
  CrvCrvSweepTScene() = default;
  ~CrvCrvSweepTScene()
  {
    for (KORFrFCompositeCurve*& ccv : _owned)
      Remove(ccv);
  }
  CrvCrvSweepTScene(const CrvCrvSweepTScene&) = delete;
  CrvCrvSweepTScene& operator=(const CrvCrvSweepTScene&) = delete;

  KORGeoFactory* Factory() const { return _container.Factory(); }
  double Resolution() const { return _container.Resolution(); }
  KORMathPoint At(double iX, double iY, double iZ) const { return _axis.EvalPoint(iX, iY, iZ); }
  const KORMathAxis& Axis() const { return _axis; }
  std::array<double, 3> Local(const KORMathPoint& iPoint) const
  {
    const KORMathVector d = iPoint - _axis.GetOrigin();
    return {d * KORMathVector(_axis.GetFirstDirection()), d * KORMathVector(_axis.GetSecondDirection()),
            d * KORMathVector(_axis.GetThirdDirection())};
  }

  // A straight guide at (x, y) from z = 0 to z = 10.
  KORFrFCompositeCurve* Guide(double iX, double iY)
  {
    std::vector<KORMathPoint> poles;
    for (int k = 0; k < 4; ++k)
      poles.push_back(At(iX, iY, 10. * k / 3.));
    return Keep(CreateCompositeCurve(_container.Nurbs(3, poles)));
  }
  // Pieces of a profile in the plane z, each a cubic Bezier between consecutive (x, y) points, bulging by
  // iBulge across the chord.
  KORFrFCompositeCurve* Profile(double iZ, const std::vector<std::array<double, 2>>& iPoints, double iBulge)
  {
    std::vector<KORCurve*> curves;
    for (size_t k = 0; k + 1 < iPoints.size(); ++k)
      curves.push_back(Bezier(iZ, iPoints[k], iPoints[k + 1], iBulge));
    return Keep(CreateCompositeCurve(static_cast<long>(curves.size()), curves.data()));
  }
  // The one-piece profile between the guides at x = -1 and x = 1.
  KORFrFCompositeCurve* Arch(double iZ, double iBulge) { return Profile(iZ, {{{-1., 0.}, {1., 0.}}}, iBulge); }

  KORFrFCompositeCurve* Keep(KORFrFCompositeCurve* iCcv)
  {
    _owned.push_back(iCcv);
    return iCcv;
  }

private:
  KORCurve* Bezier(double iZ, const std::array<double, 2>& iA, const std::array<double, 2>& iB, double iBulge) const
  {
    const double dx = iB[0] - iA[0];
    const double dy = iB[1] - iA[1];
    std::vector<KORMathPoint> poles;
    for (int k = 0; k < 4; ++k)
    {
      const double s = k / 3.;
      const double lift = (k == 1 || k == 2) ? iBulge : 0.;
      poles.push_back(At(iA[0] + s * dx - lift * dy, iA[1] + s * dy + lift * dx, iZ));
    }
    return _container.Nurbs(3, poles);
  }

  KORFrFTestContainer _container;
  KORMathAxis _axis = CrvCrvSweepTTilted();
  std::vector<KORFrFCompositeCurve*> _owned;
};

// Every piece of every extruded sweep, row after row.
inline std::vector<KORExtrudedSweepSurface*> CrvCrvSweepTPieces(KORCrvCrvSweep& ioSweep)
{
  std::vector<KORExtrudedSweepSurface*> pieces;
  ioSweep.BeginningExtrudedSweep();
  while (ioSweep.NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** row = ioSweep.GetExtrudedSurfaces();
    for (long i = 0; row && i < ioSweep.GetNumberOfExtrudedSurfaces(); ++i)
      pieces.push_back(row[i]);
  }
  return pieces;
}

inline KORSurParam CrvCrvSweepTParam(const KORSurface& iSurface, double iU, double iV)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam param;
  iSurface.CreateParam(u0 + iU * (u1 - u0), v0 + iV * (v1 - v0), param);
  return param;
}

inline KORMathPoint CrvCrvSweepTSurfacePoint(const KORSurface& iSurface, double iU, double iV)
{
  KORMathPoint point;
  iSurface.EvalPoint(CrvCrvSweepTParam(iSurface, iU, iV), point);
  return point;
}

// The normalised u of the surface's iso curve in the section plane z (sections are normal to z), by
// bisection along the border v = 0.
inline double CrvCrvSweepTIsoAt(const CrvCrvSweepTScene& iScene, const KORSurface& iSurface, double iZ)
{
  double low = 0.;
  double high = 1.;
  const bool rising = iScene.Local(CrvCrvSweepTSurfacePoint(iSurface, 1., 0.))[2] >
                      iScene.Local(CrvCrvSweepTSurfacePoint(iSurface, 0., 0.))[2];
  for (int k = 0; k < 60; ++k)
  {
    const double middle = 0.5 * (low + high);
    const double z = iScene.Local(CrvCrvSweepTSurfacePoint(iSurface, middle, 0.))[2];
    ((z < iZ) == rising ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

inline KORMathPoint CrvCrvSweepTCurvePoint(const KORFrFCompositeCurve& iCcv, double iRatio)
{
  const long n = iCcv.GetNumberOfCurves();
  const double scaled = iRatio * n;
  const long index = std::min<long>(n - 1, static_cast<long>(scaled));
  const KORCrvLimits limits = iCcv.GetOneCrvLimits(index);
  KORMathPoint point;
  iCcv.GetOneCurve(index)->Eval(KORCrvParam(scaled - index, limits), KORCrvEvalCommand::EvalPoint, &point,
                                nullptr, nullptr, nullptr);
  return point;
}

inline double CrvCrvSweepTDistance(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, const KORMathPoint& iPoint)
{
  KORFrFDistanceMinPtCcv distance(iFactory, iCcv, iPoint);
  distance.Run();
  return distance.GetDistance();
}

#endif
