#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSur.h"
#include "KORListPtrKORPCurve.h"
#include "KORMathConstants.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
using KORConfusionDistance = std::function<double(const KORMathPoint&)>;
using KORConfusionMake = std::function<KORSurface*(const KOROperatorTestContainer&)>;

struct KORConfusionCase
{
  std::string name;
  // The generic operator even where the creation function would take the plane/plane one.
  bool generic;
  KORConfusionMake first;
  KORConfusionMake second;
  // The distance of a point to the common geometry, in closed form.
  KORConfusionDistance distance;
  // The area of the common region in each surface's parameters, as a share of its working domain's.
  double shares[2];
};

// Limits of a surface cut to the share iShare of its first parameter's range.
KORSurface* ConfusionFirstParameterShare(KORSurface* ioSurface, double iShare)
{
  KORSurLimits limits;
  ioSurface->GetLimits(limits);
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  limits.SetExtremities(uMin, vMin, uMin + iShare * (uMax - uMin), vMax, ioSurface->GetParamReference());
  ioSurface->SetLimits(limits);
  return ioSurface;
}

KORSurface* ConfusionSquare(KORSurface* ioPlane, double iU0, double iV0, double iU1, double iV1)
{
  KORSurLimits limits;
  limits.SetExtremities(iU0, iV0, iU1, iV1, ioPlane->GetParamReference());
  ioPlane->SetLimits(limits);
  return ioPlane;
}

double ConfusionDomainArea(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  return (uMax - uMin) * (vMax - vMin);
}

std::vector<KORConfusionCase> ConfusionCases()
{
  const auto sphere = [](const KOROperatorTestContainer& c) -> KORSurface* { return c.Sphere(KORMathPoint(), 2.); };
  const KORConfusionDistance toSphere = [](const KORMathPoint& p) { return std::fabs((p - KORMathPoint()).Norm() - 2.); };
  const auto halfSphere = [sphere](const KOROperatorTestContainer& c) {
    return ConfusionFirstParameterShare(sphere(c), 0.5);
  };
  const auto cylinder = [](const KOROperatorTestContainer& c) -> KORSurface* {
    return c.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.);
  };
  const auto torus = [](const KOROperatorTestContainer& c) -> KORSurface* {
    return c.Factory()->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2., 0., 2. * KORPI, 1.,
                                    0., 2. * KORPI);
  };
  const KORConfusionDistance toPlane = [](const KORMathPoint& p) { return std::fabs(p.GetZ()); };
  return {
    {"two identical spheres", false, sphere, sphere, toSphere, {1., 1.}},
    {"a sphere and its half", false, sphere, halfSphere, toSphere, {0.5, 1.}},
    {"a half sphere and the sphere", false, halfSphere, sphere, toSphere, {1., 0.5}},
    {"two identical cylinders", false, cylinder, cylinder,
     [](const KORMathPoint& p) { return std::fabs(std::hypot(p.GetX(), p.GetY()) - 1.); }, {1., 1.}},
    {"two identical tori", false, torus, torus,
     [](const KORMathPoint& p) { return std::fabs(std::hypot(std::hypot(p.GetX(), p.GetY()) - 2., p.GetZ()) - 1.); },
     {1., 1.}},
    // [-1, 1]^2 and [0, 2] x [0, 3] overlap in the unit square.
    {"two coincident planes by the generic operator", true,
     [](const auto& c) { return ConfusionSquare(c.PlaneZ0(), -1., -1., 1., 1.); },
     [](const auto& c) { return ConfusionSquare(c.PlaneZ0(), 0., 0., 2., 3.); }, toPlane, {0.25, 1. / 6.}},
  };
}

// Dense samples of a face's boundary on one surface, each p-curve run the way its orientation says,
// both ends included.
std::vector<KORSurParam> ConfusionLoopSamples(const KORListPtrKORPCurve& iBoundary, const short* iOrientations)
{
  constexpr int kSamples = 400;
  std::vector<KORSurParam> samples;
  for (int k = 1; k <= iBoundary.Size(); ++k)
  {
    KORCrvLimits limits;
    iBoundary[k]->GetLimits(limits);
    for (int i = 0; i <= kSamples; ++i)
    {
      const double ratio = double(i) / kSamples;
      samples.push_back(KORUVAt(iBoundary[k], KORCrvParam(iOrientations[k - 1] > 0 ? ratio : 1. - ratio, limits)));
    }
  }
  return samples;
}

double ConfusionShoelace(const std::vector<KORSurParam>& iLoop)
{
  double area = 0.;
  for (size_t k = 0; k < iLoop.size(); ++k)
  {
    const KORSurParam& a = iLoop[k];
    const KORSurParam& b = iLoop[(k + 1) % iLoop.size()];
    area += 0.5 * (a.GetParamU() * b.GetParamV() - b.GetParamU() * a.GetParamV());
  }
  return area;
}
} // namespace

// Two surfaces of one geometry, wholly or where their limits overlap, meet in one confused face and
// nothing else: its loop encloses the common region in each surface's parameters, turning the way its
// loop orientation says, and lies on the common geometry; no curve or point is left beside it (not
// the seam seen from its other side, nor a pole reached at another parameter).
TEST(KORIntersectionSurSurGenConfusion, OneGeometryMeetsItselfInOneConfusedFace)
{
  for (const KORConfusionCase& known : ConfusionCases())
  {
    SCOPED_TRACE(known.name);
    KOROperatorTestContainer container;
    KORSurface* surfaces[2] = {known.first(container), known.second(container)};
    KORIntersectionSurSur* intersection = known.generic
                                            ? CreateIntersectionWithInits(container.Factory(), surfaces[0], surfaces[1])
                                            : CreateIntersection(container.Factory(), surfaces[0], surfaces[1]);
    ASSERT_NE(intersection, nullptr);
    EXPECT_EQ(intersection->GetNumberOfPoints(), 0);
    EXPECT_EQ(intersection->GetNumberOfCurves(), 0);
    EXPECT_EQ(intersection->GetNumberOfSurfaces(), 1);
    intersection->BeginningSurface();
    if (intersection->GetNumberOfSurfaces() != 1 || !intersection->NextSurface())
    {
      Remove(intersection);
      continue;
    }
    for (long s = 0; s < 2; ++s)
    {
      SCOPED_TRACE("surface " + std::to_string(s));
      short* orientations = nullptr;
      short loopOrientation = 0;
      const KORListPtrKORPCurve boundary =
        intersection->GetSurfaceBoundaries(surfaces[s], &orientations, &loopOrientation);
      const std::vector<KORSurParam> loop = ConfusionLoopSamples(boundary, orientations);
      const double area = ConfusionShoelace(loop);
      EXPECT_NEAR(std::fabs(area), known.shares[s] * ConfusionDomainArea(surfaces[s]), 1e-6);
      EXPECT_EQ(area > 0. ? 1 : -1, loopOrientation);
      double worst = 0.;
      for (const KORSurParam& param : loop)
        worst = std::max(worst, known.distance(KORSurfacePointAt(*surfaces[s], param)));
      EXPECT_LE(worst, container.Resolution());
    }
    Remove(intersection);
  }
}
