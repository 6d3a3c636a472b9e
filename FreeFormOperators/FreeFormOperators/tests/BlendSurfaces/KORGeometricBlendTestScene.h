#ifndef KORGeometricBlendTestScene_h
#define KORGeometricBlendTestScene_h

#include "KORFrFCompositeCurveMk2.h"
#include "KORGeometricBlendSurface.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <memory>
#include <vector>

// A container and a frame (u, v, w) tilted against the axes and moved off the origin.
struct KORGeoBlendFrame
{
  KORFrFTestContainer container;
  KORMathPoint origin{1.5, -2.0, 4.0};
  KORMathVector u{2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0};
  KORMathVector v{-2.0 / 3.0, 1.0 / 3.0, 2.0 / 3.0};
  KORMathVector w{1.0 / 3.0, -2.0 / 3.0, 2.0 / 3.0};

  KORGeoFactory* Factory() const { return container.Factory(); }
  KORMathPoint At(double iX, double iY, double iZ) const { return origin + (iX * u + iY * v + iZ * w); }
  // The distance of a point to the line through iOn along u.
  double DistanceToLineAlongU(const KORMathPoint& iOn, const KORMathPoint& iPoint) const
  {
    const KORMathVector off = iPoint - iOn;
    return (off - (off * u) * u).Norm();
  }
};

// A floor and a wall at right angles in the frame: the floor (normal w) ends along u at v = 0, the wall
// (normal v) stands at v = d and ends at w = h, so that a blend from the floor's border to the wall's
// turns a convex corner.
struct KORGeoBlendCorner : KORGeoBlendFrame
{
  double length = 4.0;
  double d = 2.0;
  double h = 1.5;
  KORSurface* floor = nullptr;
  KORSurface* wall = nullptr;
  std::unique_ptr<KORFrFCompositeCurve> first;
  std::unique_ptr<KORFrFCompositeCurve> second;

  KORGeoBlendCorner()
  {
    floor = Factory()->CreatePlane(KORMathPlane(origin, u, v));
    wall = Factory()->CreatePlane(KORMathPlane(At(0.0, d, h), u, w));
    first = std::make_unique<KORFrFCompositeCurveMk2>(KORFrFPLineOn(Factory(), floor, 0.0, 0.0, length, 0.0));
    second = std::make_unique<KORFrFCompositeCurveMk2>(KORFrFPLineOn(Factory(), wall, 0.0, 0.0, length, 0.0));
  }
  double DistanceToBorder(long iSide, const KORMathPoint& iPoint) const
  {
    return DistanceToLineAlongU(iSide == 1 ? origin : At(0.0, d, h), iPoint);
  }
  // A blend, or the styling fillet, between the two borders with the continuity on both sides.
  KORGeometricBlendSurface* Blend(long iContinuity, bool iFillet = false) const
  {
    KORGeometricBlendSurface* blend =
      iFillet ? CreateGeometricFilletBlendSurface(Factory(), first.get(), second.get(), ADVANCED)
              : CreateGeometricBlendSurface(Factory(), first.get(), second.get(), ADVANCED);
    long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
    blend->SetDefaultConfiguration(o1, o2, t1, t2);
    blend->SetTransitionContinuity(1, iContinuity);
    blend->SetTransitionContinuity(2, iContinuity);
    return blend;
  }
};

// A roof in the frame: two rulings of cylinders of radius r along u, c apart along v, each
// cylinder leaving its ruling towards the other at the angle a above the chord and bending down, so
// that its normal curvature across the ruling is 1/r (towards -up).
struct KORGeoBlendRoof : KORGeoBlendFrame
{
  double length = 4.0;
  double chord = 3.0;
  double radius = 4.0;
  KORMathVector up[2];
  std::unique_ptr<KORFrFCompositeCurve> curves[2];

  explicit KORGeoBlendRoof(double iAngle)
  {
    const double c = std::cos(iAngle), s = std::sin(iAngle);
    up[0] = c * w - s * v;
    up[1] = c * w + s * v;
    for (long i = 0; i < 2; ++i)
    {
      const KORFrFRulingOnCylinder ruling = KORFrFCylinderAlong(Factory(), At(0.0, i ? chord : 0.0, 0.0), up[i], u,
                                                              radius, length);
      curves[i] = std::make_unique<KORFrFCompositeCurveMk2>(ruling.ruling);
    }
  }
  double DistanceToBorder(long iIndex, const KORMathPoint& iPoint) const
  {
    return DistanceToLineAlongU(At(0.0, iIndex ? chord : 0.0, 0.0), iPoint);
  }
};

// Surface values at ratios of its domain.
struct KORGeoBlendLocal
{
  KORMathPoint point;
  KORMathVector su, sv, suu, suv, svv;
  KORMathVector Normal() const
  {
    const KORMathVector n = su ^ sv;
    return (1.0 / n.Norm()) * n;
  }
  // The normal curvature across an iso-u border: in the tangent direction orthogonal to su.
  double CrossCurvature() const
  {
    const double a = -(su * sv) / (su * su);
    const KORMathVector across = a * su + sv;
    const KORMathVector n = Normal();
    const double second = a * a * (suu * n) + 2.0 * a * (suv * n) + svv * n;
    return second / (across * across);
  }
};

inline KORGeoBlendLocal KORGeoBlendAt(const KORSurface* iSurface, double iRatioU, double iRatioV)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  const KORSurParam at(iRatioU, iRatioV, limits);
  KORGeoBlendLocal local;
  iSurface->EvalPoint(at, local.point);
  iSurface->EvalFirstDeriv(at, local.su, local.sv);
  iSurface->EvalSecondDeriv(at, local.suu, local.suv, local.svv);
  return local;
}

// The angle between two lines (directions taken up to sign), in radians.
inline double KORGeoBlendLineAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  const double cross = (iA ^ iB).Norm();
  const double dot = std::fabs(iA * iB);
  return std::atan2(cross, dot);
}

// The blend's surfaces in result order.
inline std::vector<KORNurbsSurface*> KORGeoBlendSurfaces(KORGeometricBlendSurface& ioBlend)
{
  std::vector<KORNurbsSurface*> surfaces;
  ioBlend.BeginningBlend();
  while (ioBlend.NextBlend())
    surfaces.push_back(static_cast<KORNurbsSurface*>(ioBlend.GetSurface()));
  return surfaces;
}

#endif
