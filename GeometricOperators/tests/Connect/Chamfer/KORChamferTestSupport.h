#ifndef KORChamferTestSupport_h
#define KORChamferTestSupport_h

#include "Connect/Chamfer/KORChamferPieceSurSurMk2.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORConnect.h"
#include "KORConnectPiece.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <functional>
#include <memory>
#include <vector>

// Geometry and helpers of the chamfer tests.

struct KORTestConnectDeleter
{
  void operator()(KORConnect* iConnect) const { Remove(iConnect); }
};
using KORTestConnectPtr = std::unique_ptr<KORConnect, KORTestConnectDeleter>;

// The plane through the origin spanned by iFirst and iSecond, (u, v) -> u iFirst + v iSecond, over
// [uMin, uMax] x [vMin, vMax].
inline KORPlane* KORTestChamferPlane(KORGeoFactory* iFactory, const KORMathVector& iFirst, const KORMathVector& iSecond,
                                     double iUMin, double iVMin, double iUMax, double iVMax)
{
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), iFirst, iSecond));
  KORSurLimits limits;
  limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}

// The floor z = 0 as (u, v, 0), normal +z, and the wall x = 0 as (0, u, v), normal +x, both along y in
// [-1, 3]; with iSide -1 the floor covers x in [-2, 0] and the wall z in [-2, 0] (a block below the
// floor behind the wall), with +1 x and z in [0, 2].
struct KORTestChamferCorner
{
  KORTestChamferCorner(KORGeoFactory* iFactory, double iSide)
    : floor(KORTestChamferPlane(iFactory, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                                std::min(0., 2. * iSide), -1., std::max(0., 2. * iSide), 3.)),
      wall(KORTestChamferPlane(iFactory, KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.), -1.,
                               std::min(0., 2. * iSide), 3., std::max(0., 2. * iSide)))
  {
  }
  KORPlane* floor;
  KORPlane* wall;
};

// The floor z = 0 over [-3, 3]^2 and a drum of radius 1 about z standing on it, up to z = 5: (cos u,
// sin u, v), outward normal.
struct KORTestChamferDrum
{
  explicit KORTestChamferDrum(KORGeoFactory* iFactory)
    : floor(KORTestChamferPlane(iFactory, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), -3., -3., 3., 3.)),
      drum(iFactory->CreateCylinder(KORMathAxis(), 1., 0., 5., 0., 2. * KORPI))
  {
  }
  KORPlane* floor;
  KORCylinder* drum;
};

// The pieces of the last run, as chamfer pieces.
inline std::vector<KORChamferPieceSurSurMk2*> KORTestChamferPieces(KORConnect& iConnect)
{
  std::vector<KORChamferPieceSurSurMk2*> pieces;
  iConnect.BeginningPiece();
  while (iConnect.NextPiece())
    pieces.push_back(dynamic_cast<KORChamferPieceSurSurMk2*>(iConnect.GetPiece()));
  return pieces;
}

// A piece's chamfer surface over its whole track on support 0, with the borders iFlags asks for.
struct KORTestChamferSurface
{
  KORTestChamferSurface(KORConnectPiece& iPiece, long iFlags)
  {
    KORCrvParam start;
    KORCrvParam end;
    long orientation = 0;
    iPiece.GetSupportCurveLimits(start, end, orientation, 0);
    iPiece.CreateSurface(surface, status, start, end, 0, iFlags, borders, limits);
  }
  KORSurface* surface = nullptr;
  long status = 0;
  KORGeometry* borders[4] = {};
  KORCrvLimits limits[4];
};

// The ends of a curve's limits.
inline void KORTestCurveEnds(const KORCurve& iCurve, KORCrvParam& oLow, KORCrvParam& oHigh)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  limits.GetExtremities(oLow, oHigh);
}

// The (u, v) ranges of surface limits.
struct KORTestRanges
{
  explicit KORTestRanges(const KORSurLimits& iLimits) { iLimits.GetExtremities(uMin, vMin, uMax, vMax); }
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
};

inline KORTestRanges KORTestLimitsOf(const KORSurface& iSurface)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  return KORTestRanges(limits);
}

// The points of a surface on an iCount x iCount grid over its limits.
inline std::vector<KORMathPoint> KORTestSurfaceGrid(const KORSurface& iSurface, int iCount)
{
  const KORTestRanges r = KORTestLimitsOf(iSurface);
  std::vector<KORMathPoint> points;
  for (int i = 0; i < iCount; ++i)
    for (int j = 0; j < iCount; ++j)
    {
      const double u = r.uMin + (r.uMax - r.uMin) * i / (iCount - 1);
      const double v = r.vMin + (r.vMax - r.vMin) * j / (iCount - 1);
      points.push_back(KORSurfacePointAt(iSurface, KORSurParamAt(iSurface, u, v)));
    }
  return points;
}

#endif
