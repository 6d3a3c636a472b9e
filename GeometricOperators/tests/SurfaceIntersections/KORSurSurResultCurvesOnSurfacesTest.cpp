#include "CurveIntersections/KORGraphSurface.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCone.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSur.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KORGridComponents.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORCrossingPatchesGeometry.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
  // The number of curves known without the operator (unchecked when absent).
  std::function<long()> curves = {};
  // Where every curve ends, when known: each end of a curve lies at one of them.
  std::vector<KORMathPoint> ends = {};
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

// A bicubic graph z = g(x, y) over [0, iArcs]^2 (u = x, v = y) and a plane through iOrigin of normal
// iNormal (unit), unlimited, given to CreateIntersection, which takes the generic operator for a graph.
// The truth is the graph's own heights, the spline being close to but not g.
KORResultCurveCase GraphAndPlane(const std::string& iName, long iArcs, const std::function<double(double, double)>& iHeight,
                                 const KORMathPoint& iOrigin, const KORMathVector& iNormal)
{
  auto graph = std::make_shared<KORSurface*>(nullptr);
  const auto graphZ = [graph](double x, double y) {
    return KORSurfacePointAt(**graph, KORSurParamAt(**graph, x, y)).GetZ();
  };
  const auto planeZ = [iOrigin, iNormal](double x, double y) {
    return iOrigin.GetZ() - (iNormal.GetX() * (x - iOrigin.GetX()) + iNormal.GetY() * (y - iOrigin.GetY())) / iNormal.GetZ();
  };
  return {iName,
          false,
          [graph, iArcs, iHeight](const auto& c) { return *graph = KORGraphSurface(c.Factory(), iArcs, iHeight); },
          [iOrigin, iNormal](const auto& c) { return c.Plane(iOrigin, iNormal); },
          [graph, graphZ](const KORMathPoint& p) {
            const KORSurParam param = KORSurParamAt(**graph, p.GetX(), p.GetY());
            return std::fabs((p.GetZ() - graphZ(p.GetX(), p.GetY())) * KORSurfaceNormalAt(**graph, param).GetZ());
          },
          [iOrigin, iNormal](const KORMathPoint& p) { return std::fabs((p - iOrigin) * iNormal); },
          [graphZ, planeZ, iArcs] {
            return KORComponentsOnGrid([&](double x, double y) { return graphZ(x, y) - planeZ(x, y); }, double(iArcs));
          }};
}

// The plane's benchmark graph cut at a level.
KORResultCurveCase WavesAt(double iLevel)
{
  return GraphAndPlane("waves of 20 arcs cut at z = " + std::to_string(iLevel), 20,
                       [](double x, double y) { return std::sin(0.7 * x) * std::cos(0.4 * y); },
                       KORMathPoint(0., 0., iLevel), KORMathVector(0., 0., 1.));
}

// The plane y = 0 through the poles of a sphere of radius 2 (limited to [-3, 3]^2 when iHalf is 3,
// else unlimited), given first or second to the generic operator: two half meridians, each once, from
// pole to pole.
KORResultCurveCase PlaneThroughPoles(const std::string& iName, bool iPlaneFirst, double iHalf)
{
  const KORMakeSurface sphere = [](const auto& c) { return c.Sphere(KORMathPoint(), 2.); };
  const KORMakeSurface plane = [iHalf](const auto& c) -> KORSurface* {
    if (iHalf > 0.)
      return ResultCasePlane(c, KORMathVector(0., 1., 0.), iHalf);
    return c.Plane(KORMathPoint(), KORMathVector(0., 1., 0.));
  };
  const KORDistanceToSurface toSphere = SphereDistance(2.);
  const KORDistanceToSurface toPlane = [](const KORMathPoint& p) { return std::fabs(p.GetY()); };
  return {iName,
          true,
          iPlaneFirst ? plane : sphere,
          iPlaneFirst ? sphere : plane,
          iPlaneFirst ? toPlane : toSphere,
          iPlaneFirst ? toSphere : toPlane,
          [] { return 2L; },
          {KORMathPoint(0., 0., -2.), KORMathPoint(0., 0., 2.)}};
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
     [](const KORMathPoint& p) { return std::fabs(p.GetY()); }, [] { return 2L; }},
    PlaneThroughPoles("the same, by the generic operator", false, 3.),
    PlaneThroughPoles("the same, the plane given first", true, 3.),
    PlaneThroughPoles("the same, the plane unlimited", false, 0.),
    PlaneThroughPoles("the same, the plane unlimited and given first", true, 0.),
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
    WavesAt(0.10),
    WavesAt(0.12),
    WavesAt(0.15),
    GraphAndPlane("bicubic dome of 4 arcs and an unlimited tilted plane", 4,
                  [](double x, double y) { return 2. - ((x - 2.) * (x - 2.) + (y - 2.) * (y - 2.)) / 4.; },
                  KORMathPoint(2., 2., 1.5), KORMathVector(0.3, 0.1, 1.) / std::sqrt(1.1)),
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
  constexpr long kMaxMarchedPoints = 500;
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
    if (known.curves)
    {
      EXPECT_EQ(intersection->GetNumberOfCurves(), known.curves());
    }
    std::map<long, long> indexAtPlace;
    intersection->BeginningCurve();
    for (long index = 0; intersection->NextCurve(); ++index)
    {
      // Tracks of thousands of points, marched in needlessly short steps, outgrew the knot vectors of the
      // p-curves made from them.
      KORMathSetOfPointsNDTwoTangents marched(4);
      intersection->GetDefinitionPoints(marched);
      EXPECT_LT(marched.GetNumberOfPoints(), kMaxMarchedPoints) << "curve " << index;
      std::vector<std::pair<std::string, std::vector<KORMathPoint>>> sampled;
      const KORCurve* curve = intersection->GetCurve();
      ASSERT_NE(curve, nullptr);
      sampled.emplace_back("curve",
                           DenseSamples(*curve, [curve](const KORCrvParam& t) { return KORPointAt(curve, t); }, kPerArc));
      // Curves ending at one place share the index of that end.
      long endIndexes[2] = {0, 0};
      intersection->GetStartingPointsIndex(endIndexes[0], endIndexes[1]);
      const KORMathPoint ends[2] = {sampled.back().second.front(), sampled.back().second.back()};
      for (int e = 0; e < 2 && !known.ends.empty(); ++e)
      {
        const auto place = std::find_if(known.ends.begin(), known.ends.end(),
                                        [&](const KORMathPoint& iPlace) { return iPlace.DistanceTo(ends[e]) <= r; });
        if (place == known.ends.end())
        {
          ADD_FAILURE() << "curve " << index << " ends at " << ends[e].GetX() << " " << ends[e].GetY() << " "
                        << ends[e].GetZ();
          continue;
        }
        const auto [entry, added] = indexAtPlace.emplace(place - known.ends.begin(), endIndexes[e]);
        EXPECT_EQ(entry->second, endIndexes[e]) << "curve " << index << ", end " << e;
      }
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
