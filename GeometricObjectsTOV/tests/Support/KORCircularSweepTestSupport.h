#ifndef KORCircularSweepTestSupport_h
#define KORCircularSweepTestSupport_h

#include "KORSurfaceTestSupport.h"
#include "Support/KORLawTestSupport.h"
#include "Support/KORSurfaceTestSupport.h"

#include "KORCircularSweep.h"
#include "KORCircularSweepTOV.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"

#include <cmath>
#include <vector>

// A family of circular arcs along a parameter u: centre C(u), radius r(u), and
// the two end angles a(u) < b(u) in the orthonormal frame (e1(u), e2(u)). The
// arc runs counterclockwise from P1 = C + r (cos a e1 + sin a e2) to P2 = C + r
// (cos b e1 + sin b e2).
struct KORCircularSweepFamily
{
  KORMathPoint (*centre)(double);
  double (*radius)(double);
  double (*start)(double);
  double (*end)(double);
  KORMathVector (*e1)(double);
  KORMathVector (*e2)(double);

  // The arc point at the fraction s of the opening (0 at P1, 1 at P2).
  KORMathPoint At(double iU, double iS) const
  {
    const double angle = start(iU) + iS * (end(iU) - start(iU));
    return centre(iU) + radius(iU) * (std::cos(angle) * e1(iU) + std::sin(angle) * e2(iU));
  }
  // The sample at u: (C, P1, P2), and its derivative in u by central
  // differences.
  void Sample(double iU, double* oPoint, double* oVector) const
  {
    const double h = 1e-5;
    const KORMathPoint points[3] = {centre(iU), At(iU, 0.0), At(iU, 1.0)};
    const KORMathPoint after[3] = {centre(iU + h), At(iU + h, 0.0), At(iU + h, 1.0)};
    const KORMathPoint before[3] = {centre(iU - h), At(iU - h, 0.0), At(iU - h, 1.0)};
    for (int k = 0; k < 3; ++k)
    {
      points[k].GetCoord(oPoint[3 * k], oPoint[3 * k + 1], oPoint[3 * k + 2]);
      const KORMathVector d = (after[k] - before[k]) / (2.0 * h);
      d.GetCoord(oVector[3 * k], oVector[3 * k + 1], oVector[3 * k + 2]);
    }
  }
  KORMathSetOfPointsNDWithVectors Samples(const std::vector<double>& iParameters) const
  {
    KORMathSetOfPointsNDWithVectors set(9);
    for (double u : iParameters)
    {
      double point[9];
      double vector[9];
      Sample(u, point, vector);
      set.AddPointWithVector(point, vector);
    }
    return set;
  }
};

// A quarter of a cylinder of radius 2 around the z axis, from the angle 0.2
// to 1.9, z = u.
inline KORCircularSweepFamily KORCircularSweepCylinder()
{
  return {[](double iU) { return KORMathPoint(0.0, 0.0, iU); },
          [](double) { return 2.0; },
          [](double) { return 0.2; },
          [](double) { return 1.9; },
          [](double) { return KORMathVector(1.0, 0.0, 0.0); },
          [](double) { return KORMathVector(0.0, 1.0, 0.0); }};
}

// A bent centre line, a growing radius, a turning plane and an opening that
// grows past a half turn (sigma above pi / 4 beyond u = 2.3).
inline KORCircularSweepFamily KORCircularSweepTwisted()
{
  return {[](double iU) { return KORMathPoint(iU, 0.3 * iU * iU, 0.1 * iU); },
          [](double iU) { return 1.0 + 0.2 * iU; },
          [](double iU) { return 0.1 + 0.3 * iU; },
          [](double iU) { return 0.9 + 0.5 * iU; },
          [](double iU) { return KORMathVector(0.0, std::cos(0.2 * iU), std::sin(0.2 * iU)); },
          [](double iU) { return KORMathVector(0.0, -std::sin(0.2 * iU), std::cos(0.2 * iU)); }};
}

class KORCircularSweepTest : public KORLawTest
{
protected:
  KORCircularSweep* NewSweep(const KORCircularSweepFamily& iFamily, const std::vector<double>& iParameters,
                             KORGeoFactory* iFactory = nullptr) const
  {
    const KORMathSetOfPointsNDWithVectors samples = iFamily.Samples(iParameters);
    return (iFactory ? iFactory : Factory())->CreateCircularSweep(&samples, iParameters.data());
  }
  static KORCircularSweepTOV* Impl(const KORSurface* iSweep) { return KORImplOf<KORCircularSweepTOV>(iSweep); }
};

#endif
