#include "KORProjPtSurInDir.h"

#include "../Distances/KORDistanceTestGeometry.h"
#include "Frame/KOROperatorMaker.h"
#include "Projections/KORProjectionInDirectionPtSurMk2.h"
#include "Support/KOROperatorErrorCheck.h"
#include "../PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCreateProjection.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{
struct DirFoot
{
  KORMathPoint foot;
  double distance;
  long signature;
};

// Every point solution of the engine, checked to lie on the surface at its distance and on the line
// through iPoint along iDirection.
std::vector<DirFoot> FeetAlong(KORPtSur& ioEngine, const KORSurface* iSurface, const KORMathPoint& iPoint,
                               const KORMathVector& iDirection, double iTolerance = 1e-9)
{
  std::vector<DirFoot> feet;
  KORForEachFoot(ioEngine, iSurface, [&](const KORSurParam&, const KORMathPoint& foot) {
    const KORMathVector along = foot - iPoint;
    EXPECT_NEAR((along ^ iDirection).Norm() / iDirection.Norm(), 0., iTolerance);
    EXPECT_NEAR(ioEngine.GetDistance(), along.Norm(), 1e-10);
    feet.push_back({foot, ioEngine.GetDistance(), ioEngine.GetSignature()});
  });
  return feet;
}
} // namespace

TEST(KORProjPtSurInDirTest, PlaneInClosedForm)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  struct Case
  {
    KORMathPoint point;
    KORMathVector direction;
    long points;
    long curves;
    long signature;
  };
  const Case cases[] = {
    {{1, 2, 3}, {0, 0, 1}, 1, 0, 1},
    {{1, 2, -2}, {1, 1, 2}, 1, 0, -1},
    {{4, -1, 5}, {0, 2, -1}, 1, 0, 1},
    {{1, 1, 0}, {0.3, 0, 1}, 1, 0, 0}, // On the plane
    {{0, 0, 0}, {1, 0, 0}, 0, 1, 0},   // Parallel, in the plane: the line itself
    {{0, 0, 1}, {1, 1, 0}, 0, 0, 0},   // Parallel, off the plane
  };
  for (const Case& c : cases)
  {
    KORMathDirection direction(c.direction);
    KORProjPtSurInDir engine(container.Factory(), c.point, plane, &direction);
    for (int run = 0; run < 2; ++run) // A second run starts empty
    {
      engine.Run();
      ASSERT_EQ(engine.GetNumberOfPoints(), c.points) << c.point.GetZ();
      EXPECT_EQ(engine.GetNumberOfCurves(), c.curves);
      for (const DirFoot& foot : FeetAlong(engine, plane, c.point, direction))
      {
        EXPECT_NEAR(foot.foot.GetZ(), 0., 1e-12);
        EXPECT_NEAR(foot.distance, std::fabs(c.point.GetZ() / direction.GetZ()), 1e-12);
        EXPECT_EQ(foot.signature, c.signature);
      }
    }
  }
}

TEST(KORProjPtSurInDirTest, PlaneFootOutsideTheLimitsIsNoSolution)
{
  const KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  KORMathDirection direction(0, 0, 1);
  KORProjPtSurInDir engine(container.Factory(), KORMathPoint(5, 5, 2), plane, &direction);
  const KORSurLimits small(plane->CreateParam(-1., -1.), plane->CreateParam(1., 1.), KORNoVerification);
  engine.SetLimits(small);
  engine.Run();
  EXPECT_EQ(engine.GetNumberOfPoints(), 0);
  engine.SetPoint(KORMathPoint(0.5, -0.5, 2));
  engine.Run();
  EXPECT_EQ(engine.GetNumberOfPoints(), 1);
}

TEST(KORProjPtSurInDirTest, NurbsSurfacePatchByPatch)
{
  const KOROperatorTestContainer container;
  KORNurbsSurface* surface = KORWavySurface(container.Factory(), 4);
  // A point above a known surface point along the direction finds that point among its feet.
  for (const KORMathVector& along : {KORMathVector(0.3, -0.2, 1.0), KORMathVector(0, 0, 1), KORMathVector(1, 0.5, -0.4)})
  {
    KORMathDirection direction(along);
    for (const auto& [u, v] : {std::pair{1.3, 2.6}, std::pair{3.85, 0.1}, std::pair{2.0, 2.0}})
    {
      const KORMathPoint on = surface->EvalPoint(surface->CreateParam(u, v));
      const KORMathPoint point = on + 0.4 * KORMathVector(direction);
      KORProjPtSurInDir engine(container.Factory(), point, surface, &direction);
      engine.Run();
      const std::vector<DirFoot> feet = FeetAlong(engine, surface, point, direction);
      bool found = false;
      for (const DirFoot& foot : feet)
        found = found || (foot.foot.DistanceTo(on) < 1e-9 && std::fabs(foot.distance - 0.4) < 1e-9);
      EXPECT_TRUE(found) << u << " " << v;
    }
  }
  // A vertical line over a graph surface meets it once; one beside it never.
  KORMathDirection up(0, 0, 1);
  KORProjPtSurInDir above(container.Factory(), KORMathPoint(2.5, 2.5, 10), surface, &up);
  above.Run();
  EXPECT_EQ(above.GetNumberOfPoints(), 1);
  EXPECT_EQ(FeetAlong(above, surface, KORMathPoint(2.5, 2.5, 10), up).at(0).signature, 1);
  KORProjPtSurInDir beside(container.Factory(), KORMathPoint(50, 2.5, 10), surface, &up);
  beside.Run();
  EXPECT_EQ(beside.GetNumberOfPoints(), 0);
}

TEST(KORProjPtSurInDirTest, OtherSurfacesThroughTheLineIntersection)
{
  const KOROperatorTestContainer container;
  const KORMathPoint centre(1, -1, 2);
  const double radius = 2.;
  KORSphere* sphere = container.Sphere(centre, radius);
  struct Case
  {
    KORMathPoint point;
    KORMathVector direction;
    std::vector<double> distances;
    std::vector<long> signatures;
  };
  const Case cases[] = {
    // Clear of the sphere's seam, where the intersection gives each foot once more on the other side.
    {{2, 0, 7}, {0, 0, -1}, {5. - std::sqrt(2.), 5. + std::sqrt(2.)}, {1, -1}}, // In and out
    {{1, -1, 2}, {0, 1, 0}, {2., 2.}, {-1, -1}},   // From the centre
    {{1, 5, 2}, {1, 0, 0}, {}, {}},                // Misses
  };
  for (const Case& c : cases)
  {
    KORMathDirection direction(c.direction);
    KORProjPtSurInDir engine(container.Factory(), c.point, sphere, &direction, &KOROperatorMaker::Standard());
    engine.Run();
    std::vector<DirFoot> feet = FeetAlong(engine, sphere, c.point, direction, 1e-5);
    ASSERT_EQ(feet.size(), c.distances.size());
    std::sort(feet.begin(), feet.end(), [](const DirFoot& a, const DirFoot& b) { return a.distance < b.distance; });
    for (size_t k = 0; k < feet.size(); ++k)
    {
      EXPECT_NEAR(feet[k].foot.DistanceTo(centre), radius, 1e-10);
      EXPECT_NEAR(feet[k].distance, c.distances[k], 1e-5);
      EXPECT_EQ(feet[k].signature, c.signatures[k]);
    }
  }
}

namespace
{
// Every (u, v, w) of every point gives back the point on the surface at w along the unit direction, and
// the first solution of each point is the nearest along the line. Returns the counts.
std::vector<long> CheckedCounts(const KORProjectionInDirectionPtSur& iProjection, const KORSurface* iSurface,
                                const std::vector<KORMathPoint>& iPoints, const KORMathVector& iDirection,
                                double iTolerance = 1e-9)
{
  const KORMathDirection unit(iDirection);
  std::vector<long> counts;
  for (long i = 0; i < static_cast<long>(iPoints.size()); ++i)
  {
    counts.push_back(iProjection.GetNumberOfPoints(i));
    double nearest = 0.;
    for (long k = 0; k < counts.back(); ++k)
    {
      double uvw[3];
      iProjection.GetPointOnLocalAxis(uvw, i, k);
      const KORMathPoint foot = iSurface->EvalPoint(iSurface->CreateParam(uvw[0], uvw[1]));
      EXPECT_NEAR(foot.DistanceTo(iPoints[static_cast<size_t>(i)] + uvw[2] * KORMathVector(unit)), 0., iTolerance);
      if (k == 0)
        nearest = std::fabs(uvw[2]);
      EXPECT_GE(std::fabs(uvw[2]), nearest);
    }
  }
  return counts;
}
} // namespace

TEST(KORProjectionInDirectionPtSurTest, PlaneNurbsAndSphere)
{
  const KOROperatorTestContainer container;
  const std::vector<KORMathPoint> points = {{1, 2, 3}, {2.5, 2.5, -4}, {50, 2, 1}, {2, 1.5, 0.5}};
  const KORMathSetOfPoints set(static_cast<long>(points.size()), points.data());
  KORMathVector down(0, 0, -2);
  KORPlane* plane = container.PlaneZ0();
  KORProjectionInDirectionPtSur* onPlane = CreateProjectionInDirectionPtSur(container.Factory(), &down,
                                                                          const_cast<KORMathSetOfPoints*>(&set), plane);
  EXPECT_EQ(CheckedCounts(*onPlane, plane, points, down), (std::vector<long>{1, 1, 1, 1}));
  double uvw[3];
  onPlane->GetPointOnLocalAxis(uvw, 1, 0);
  EXPECT_NEAR(uvw[2], -4., 1e-12); // Below the plane, the foot lies against the direction
  // A second run replaces the results; a new direction drops them.
  onPlane->Run();
  EXPECT_EQ(CheckedCounts(*onPlane, plane, points, down), (std::vector<long>{1, 1, 1, 1}));
  const KORMathVector sideways(1, 0, 0);
  onPlane->SetDirection(&sideways);
  EXPECT_EQ(onPlane->GetNumberOfPoints(0), 0);
  onPlane->Run();
  EXPECT_EQ(CheckedCounts(*onPlane, plane, points, sideways), (std::vector<long>{0, 0, 0, 0}));
  Remove(onPlane);

  KORNurbsSurface* wavy = KORWavySurface(container.Factory(), 4);
  KORProjectionInDirectionPtSur* onWavy = CreateProjectionInDirectionPtSur(container.Factory(), &down,
                                                                         const_cast<KORMathSetOfPoints*>(&set), wavy);
  EXPECT_EQ(CheckedCounts(*onWavy, wavy, points, down), (std::vector<long>{1, 1, 0, 1}));
  Remove(onWavy);

  // A line through a sphere: two solutions, the nearer along the line first whatever its side.
  const KORMathPoint centre(0, 0, 0);
  KORSphere* sphere = container.Sphere(centre, 2.);
  const std::vector<KORMathPoint> inside = {{0.5, 0, 1}, {1, 0, 5}};
  const KORMathSetOfPoints insideSet(2, inside.data());
  KORProjectionInDirectionPtSurMk2 onSphere(container.Factory(), &down, &insideSet, sphere,
                                            &KOROperatorMaker::Standard());
  onSphere.Run();
  EXPECT_EQ(CheckedCounts(onSphere, sphere, inside, down, 1e-5), (std::vector<long>{2, 2}));
  onSphere.GetPointOnLocalAxis(uvw, 0, 0);
  EXPECT_NEAR(uvw[2], 1. - std::sqrt(3.75), 1e-5);
  onSphere.GetPointOnLocalAxis(uvw, 1, 1);
  EXPECT_NEAR(uvw[2], 5. + std::sqrt(3.), 1e-5);
}

namespace
{
// A sheet on uneven knots that no binary fraction holds, smooth, tangent-continuous and creased across
// them, tilted and off the origin; rational or not.
KORNurbsSurface* KORInDirKnottedSheet(KORGeoFactory* iFactory, long iRational)
{
  const double knotValues[5] = {0.1, 0.37, 1.1, 1.93, 3.3};
  const long multiplicities[5] = {4, 1, 2, 3, 4};
  const KORKnotVector knots(3, 0, 5, knotValues, multiplicities);
  const long poles = 10;
  KORMathGridOfPoints grid(poles, poles);
  std::vector<double> weights;
  for (long i = 0; i < poles; ++i)
    for (long j = 0; j < poles; ++j)
    {
      grid.SetPoint(KORMathPoint(5.0 + 0.5 * i + 0.1 * j, -3.0 + 0.45 * j - 0.05 * i,
                                 2.0 + 0.3 * std::sin(0.7 * i) * std::cos(0.4 * j)),
                    i, j);
      weights.push_back(1.0 + 0.2 * std::sin(double(i + 2 * j)));
    }
  return iFactory->CreateNurbsSurface(knots, knots, iRational, grid, iRational ? weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}
} // namespace

// Lines that meet a NURBS surface on an inner knot line or within a rounding of it, on either side, are
// found once, whichever patch holds the foot; corners of four patches too. The polynomial sheet is
// solved patch by patch, the rational one through the line intersection.
TEST(KORProjectionInDirectionPtSurTest, FeetOnAndBesideInnerKnotsAreFoundOnce)
{
  const KOROperatorTestContainer container;
  KORMathVector along(0.3, -0.4, 1.1);
  const KORMathDirection unit(along);
  for (const long rational : {0L, 1L})
  {
    SCOPED_TRACE(rational ? "rational" : "polynomial");
    KORNurbsSurface* sheet = KORInDirKnottedSheet(container.Factory(), rational);
    std::vector<KORMathPoint> points;
    std::vector<KORMathPoint> feet;
    for (const double knot : {0.37, 1.1, 1.93})
      for (const double offset : {0.0, 1e-13, -1e-12, 4e-12})
        for (const auto& [u, v] : {std::pair{knot + offset, 1.57}, std::pair{2.61, knot + offset},
                                   std::pair{knot + offset, knot - offset}})
        {
          feet.push_back(sheet->EvalPoint(sheet->CreateParam(u, v)));
          points.push_back(feet.back() + 0.7 * KORMathVector(unit));
        }
    const KORMathSetOfPoints set(static_cast<long>(points.size()), points.data());
    KORProjectionInDirectionPtSur* projection =
      CreateProjectionInDirectionPtSur(container.Factory(), &along, const_cast<KORMathSetOfPoints*>(&set), sheet);
    const std::vector<long> counts = CheckedCounts(*projection, sheet, points, along);
    for (size_t i = 0; i < points.size(); ++i)
    {
      long found = 0;
      for (long k = 0; k < counts[i]; ++k)
      {
        double uvw[3];
        projection->GetPointOnLocalAxis(uvw, static_cast<long>(i), k);
        const KORMathPoint foot = sheet->EvalPoint(sheet->CreateParam(uvw[0], uvw[1]));
        if (foot.DistanceTo(feet[i]) < 1e-9 && std::fabs(uvw[2] + 0.7) < 1e-9)
          ++found;
      }
      EXPECT_EQ(found, 1) << "point " << i;
    }
    Remove(projection);
  }
}

TEST(KORProjectionInDirectionPtSurTest, IndicesOutOfRangeAreRefused)
{
  const KOROperatorTestContainer container;
  const std::vector<KORMathPoint> points = {{1, 2, 3}, {50, 0, 1}};
  const KORMathSetOfPoints set(2, points.data());
  KORMathVector down(0, 0, -1);
  KORProjectionInDirectionPtSurMk2 projection(container.Factory(), &down, &set, container.PlaneZ0());
  projection.Run();
  double uvw[3];
  const std::function<void()> calls[] = {
    [&] { projection.GetNumberOfPoints(2); },        [&] { projection.GetNumberOfPoints(-1); },
    [&] { projection.GetPointOnLocalAxis(uvw, 0, 1); }, [&] { projection.GetPointOnLocalAxis(uvw, 1, 1); },
    [&] { projection.GetPointOnLocalAxis(uvw, 2, 0); },
  };
  for (const auto& call : calls)
    EXPECT_EQ(KORRaisedBy(call).id, 0x20003u);
  // Reading backwards works as well as forwards.
  const std::vector<KORMathPoint> more = {{1, 2, 3}, {50, 0, 1}, {-3, 4, 2}};
  const KORMathSetOfPoints moreSet(3, more.data());
  projection.SetSetOfPoints(&moreSet);
  projection.Run();
  projection.GetPointOnLocalAxis(uvw, 2, 0);
  EXPECT_NEAR(uvw[0] * uvw[0] + uvw[1] * uvw[1], 25., 1e-9);
  projection.GetPointOnLocalAxis(uvw, 0, 0);
  EXPECT_NEAR(uvw[0] * uvw[0] + uvw[1] * uvw[1], 5., 1e-9);
}
