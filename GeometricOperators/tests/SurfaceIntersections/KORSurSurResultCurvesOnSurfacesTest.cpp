#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCone.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSur.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORCrossingPatchesGeometry.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using KORDistanceToSurface = std::function<double(const KORMathPoint&)>;
using KORMakeSurface = std::function<KORSurface*(const KOROperatorTestContainer&)>;

struct KORResultCurveCase
{
  std::string name;
  // The generic operator even where the creation function would take the plane/surface one.
  bool generic;
  KORMakeSurface first;
  KORMakeSurface second;
  // Closed forms of the distance of a point to each surface.
  KORDistanceToSurface toFirst;
  KORDistanceToSurface toSecond;
};

KORMathAxis ResultCaseAxis(const KORMathVector& iFirst, const KORMathVector& iAxis)
{
  return KORSurSurTestAxis(KORMathPoint(), iFirst, iAxis);
}

KORMathAxis ResultCaseAxisZ() { return ResultCaseAxis(KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)); }

KORDistanceToSurface SphereDistance(double iRadius)
{
  return [iRadius](const KORMathPoint& p) { return std::fabs((p - KORMathPoint()).Norm() - iRadius); };
}

// The sphere of radius iRadius and the torus about z whose tube meets it in two circles.
KORResultCurveCase SphereAndTorus(const std::string& iName, double iRadius, double iMajor, double iMinor)
{
  return {iName,
          false,
          [iRadius](const auto& c) { return c.Sphere(KORMathPoint(), iRadius); },
          [iMajor, iMinor](const auto& c) {
            return c.Factory()->CreateTorus(ResultCaseAxisZ(), iMajor, 0., 2. * KORPI, iMinor, 0., 2. * KORPI);
          },
          SphereDistance(iRadius),
          [iMajor, iMinor](const KORMathPoint& p) {
            return std::fabs(std::hypot(std::hypot(p.GetX(), p.GetY()) - iMajor, p.GetZ()) - iMinor);
          }};
}

// The plane through the origin with the normal iNormal, limited to [-iHalf, iHalf] in both parameters.
KORSurface* ResultCasePlane(const KOROperatorTestContainer& iContainer, const KORMathVector& iNormal, double iHalf)
{
  KORPlane* plane = iContainer.Plane(KORMathPoint(), iNormal);
  KORSurLimits limits;
  limits.SetExtremities(-iHalf, -iHalf, iHalf, iHalf, plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}

// The bicubic dome is the graph of a height over (x, y), x following u alone and y following v alone:
// the distance of a point to it, to first order, is its height over the dome times the normal's z.
KORDistanceToSurface DomeDistance(const KORSurface* iDome, long iArcs)
{
  const auto along = [iDome, iArcs](double iTarget, bool iAlongU) {
    double low = 0.;
    double high = double(iArcs);
    for (int k = 0; k < 60; ++k)
    {
      const double middle = 0.5 * (low + high);
      const KORMathPoint p = KORCrossingPointAt(iDome, iAlongU ? middle : 0., iAlongU ? 0. : middle);
      ((iAlongU ? p.GetX() : p.GetY()) < iTarget ? low : high) = middle;
    }
    return 0.5 * (low + high);
  };
  return [iDome, along](const KORMathPoint& p) {
    const KORSurParam param = KORSurParamAt(*iDome, along(p.GetX(), true), along(p.GetY(), false));
    const KORMathPoint below = KORSurfacePointAt(*iDome, param);
    return std::fabs((p.GetZ() - below.GetZ()) * KORSurfaceNormalAt(*iDome, param).GetZ());
  };
}

KORResultCurveCase CrossingBicubics()
{
  constexpr long kArcs = 4;
  // The sheet's poles lie on one plane, z = 0.45 + 0.01 i - 0.02 j over x = 0.05 + 0.99 s j and
  // y = -0.03 + 1.01 s i (s the pole spacing), so the sheet is that plane.
  const double spacing = double(kArcs) / double(kArcs + 2);
  const KORMathVector normal(0.02 / (0.99 * spacing), -0.01 / (1.01 * spacing), 1.);
  const KORMathPoint origin(0.05, -0.03, 0.45);
  // Both surfaces come from one call, made with the first.
  auto patches = std::make_shared<KORCrossingPatches>();
  return {"two bicubic patches crossing in a loop",
          false,
          [patches](const auto& c) {
            *patches = KORMakeCrossingPatches(c.Factory(), kArcs);
            return static_cast<KORSurface*>(patches->dome);
          },
          [patches](const auto&) { return static_cast<KORSurface*>(patches->sheet); },
          [patches](const KORMathPoint& p) { return DomeDistance(patches->dome, kArcs)(p); },
          [normal, origin](const KORMathPoint& p) { return std::fabs((p - origin) * normal) / normal.Norm(); }};
}

std::vector<KORResultCurveCase> ResultCurveCases()
{
  const double tilt = KORPI / 18.;
  const double coneAngle = KORPI / 3.;
  return {
    SphereAndTorus("sphere of radius 2.5 and coaxial torus (2, 1)", 2.5, 2., 1.),
    // A model of kilometres: the marched points follow a straight line of the parameters, the circle in
    // space between them is for the curve's own step control.
    SphereAndTorus("sphere of radius 25000 and coaxial torus (20000, 10000)", 25000., 20000., 10000.),
    {"perpendicular cylinders of radius 1 on z and x", false,
     [](const auto& c) { return c.Cylinder(ResultCaseAxisZ(), 1.); },
     [](const auto& c) { return c.Cylinder(ResultCaseAxis(KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.)), 1.); },
     [](const KORMathPoint& p) { return std::fabs(std::hypot(p.GetX(), p.GetY()) - 1.); },
     [](const KORMathPoint& p) { return std::fabs(std::hypot(p.GetY(), p.GetZ()) - 1.); }},
    {"plane y = 0 through the poles of a sphere of radius 2", false,
     [](const auto& c) { return c.Sphere(KORMathPoint(), 2.); },
     [](const auto& c) { return c.Plane(KORMathPoint(), KORMathVector(0., 1., 0.)); }, SphereDistance(2.),
     [](const KORMathPoint& p) { return std::fabs(p.GetY()); }},
    {"the same, by the generic operator", true, [](const auto& c) { return c.Sphere(KORMathPoint(), 2.); },
     [](const auto& c) { return ResultCasePlane(c, KORMathVector(0., 1., 0.), 3.); }, SphereDistance(2.),
     [](const KORMathPoint& p) { return std::fabs(p.GetY()); }},
    {"border circle of a cylinder of radius 10 lying on a plane, by the generic operator", true,
     [](const auto& c) { return c.Factory()->CreateCylinder(ResultCaseAxisZ(), 10., 0., 5., 0., 2. * KORPI); },
     [](const auto& c) { return ResultCasePlane(c, KORMathVector(0., 0., 1.), 30.); },
     [](const KORMathPoint& p) { return std::fabs(std::hypot(p.GetX(), p.GetY()) - 10.); },
     [](const KORMathPoint& p) { return std::fabs(p.GetZ()); }},
    // Rulings at pi / 3 from the plane z = 0, radius 1 there.
    {"tilted plane across a cone", false,
     [coneAngle](const auto& c) {
       return c.Factory()->CreateCone(ResultCaseAxisZ(), 1., coneAngle, 0., 2. * KORPI, 0., 6.);
     },
     [tilt](const auto& c) {
       return c.Plane(KORMathPoint(0., 0., 2.), KORMathVector(std::sin(tilt), 0., std::cos(tilt)));
     },
     [coneAngle](const KORMathPoint& p) {
       return std::fabs((std::hypot(p.GetX(), p.GetY()) - 1.) * std::sin(coneAngle) - p.GetZ() * std::cos(coneAngle));
     },
     [tilt](const KORMathPoint& p) { return std::fabs(std::sin(tilt) * p.GetX() + std::cos(tilt) * (p.GetZ() - 2.)); }},
    CrossingBicubics(),
  };
}

// Points of a curve: iPerArc per arc of its limits, both ends included.
std::vector<KORMathPoint> DenseSamples(const KORCurve& iCurve,
                                       const std::function<KORMathPoint(const KORCrvParam&)>& iPointAt, int iPerArc)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  const long count = std::max(1L, limits.GetHighArcNumber() - limits.GetLowArcNumber() + 1) * iPerArc;
  std::vector<KORMathPoint> samples;
  for (long k = 0; k <= count; ++k)
    samples.push_back(iPointAt(KORCrvParam(double(k) / double(count), limits)));
  return samples;
}
} // namespace

// Every result curve and both its p-curves, sampled densely with their ends, lie on both surfaces
// within the resolution, between the marched points as much as at them.
TEST(KORSurSurResultCurvesOnSurfaces, DenseSamplesOfCurvesAndPCurvesLieOnBothSurfaces)
{
  constexpr int kPerArc = 200;
  for (const KORResultCurveCase& known : ResultCurveCases())
  {
    SCOPED_TRACE(known.name);
    KOROperatorTestContainer container;
    const double r = container.Resolution();
    KORSurface* surfaces[2] = {known.first(container), known.second(container)};
    const KORDistanceToSurface* distances[2] = {&known.toFirst, &known.toSecond};
    KORIntersectionSurSur* intersection = known.generic
                                            ? CreateIntersectionWithInits(container.Factory(), surfaces[0], surfaces[1])
                                            : CreateIntersection(container.Factory(), surfaces[0], surfaces[1]);
    ASSERT_NE(intersection, nullptr);
    EXPECT_GT(intersection->GetNumberOfCurves(), 0);
    intersection->BeginningCurve();
    for (long index = 0; intersection->NextCurve(); ++index)
    {
      std::vector<std::pair<std::string, std::vector<KORMathPoint>>> sampled;
      const KORCurve* curve = intersection->GetCurve();
      ASSERT_NE(curve, nullptr);
      sampled.emplace_back("curve",
                           DenseSamples(*curve, [curve](const KORCrvParam& t) { return KORPointAt(curve, t); }, kPerArc));
      for (long s = 0; s < 2; ++s)
      {
        const KORPCurve* pcurve = intersection->GetPCurve(surfaces[s]);
        ASSERT_NE(pcurve, nullptr);
        const KORSurface* support = surfaces[s];
        const auto onSupport = [pcurve, support](const KORCrvParam& t) {
          return KORSurfacePointAt(*support, KORUVAt(pcurve, t));
        };
        sampled.emplace_back("p-curve on surface " + std::to_string(s), DenseSamples(*pcurve, onSupport, kPerArc));
      }
      for (const auto& [what, points] : sampled)
        for (long s = 0; s < 2; ++s)
        {
          double worst = 0.;
          size_t at = 0;
          for (size_t k = 0; k < points.size(); ++k)
            if (const double d = (*distances[s])(points[k]); !(d <= worst))
            {
              worst = d;
              at = k;
            }
          EXPECT_LE(worst, r) << "curve " << index << ", " << what << ", off surface " << s << " at sample " << at
                              << " of " << points.size();
        }
    }
    Remove(intersection);
  }
}
