#include "Frame/KORSurfaceEvaluation.h"
#include "KORGeoFactory.h"
#include "KORIntersectionSurSurGen.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurSurResultCurve.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"
#include "SurfaceIntersections/KORSurSurTestTwinCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Each component of an intersection comes out as one curve: open curves end on a border, loops close,
// and no stretch of the intersection is covered twice.
namespace
{
// A bicubic sheet of 4 x 4 arcs over [-3, 3]^2 whose poles rise to z = -0.05 + 0.3 sin x cos y.
KORSurface* WavySheet(KORGeoFactory* iFactory)
{
  const long arcs = 4;
  const long count = arcs + 3;
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  KORMathGridOfPoints poles(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
    {
      const double x = -3. + 6. * double(i) / double(count - 1);
      const double y = -3. + 6. * double(j) / double(count - 1);
      poles.SetPoint(KORMathPoint(x, y, -0.05 + 0.3 * std::sin(x) * std::cos(y)), i, j);
    }
  return iFactory->CreateNurbsSurface(knots, knots, 0, poles, nullptr, KORParameterizationAsGiven);
}

KORMathPoint PointOnOperand(const KORSurface* iSurface, double iU, double iV)
{
  return KORSurfacePointAt(*iSurface, KORSurParamAt(*iSurface, iU, iV));
}

// The 3D points of a curve's definition points on the first surface.
std::vector<KORMathPoint> DefinitionPoints3D(const KORIntersectionSurSurGen& iOperator, long iCurve)
{
  std::vector<KORMathPoint> points;
  const KORMathSetOfPointsND* set = iOperator.GetCurveSolution(iCurve)->GetDefinitionPoints();
  for (long k = 0; k < set->GetNumberOfPoints(); ++k)
    points.push_back(PointOnOperand(iOperator.GetSurface(0), set->GetPoint(k)[0], set->GetPoint(k)[1]));
  return points;
}

double DistanceToPolyline(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iPolyline)
{
  double nearest = 1e20;
  for (size_t k = 0; k + 1 < iPolyline.size(); ++k)
  {
    const KORMathVector ab = iPolyline[k + 1] - iPolyline[k];
    const double length = ab.SquareNorm();
    const double s = length > 0. ? std::clamp(((iPoint - iPolyline[k]) * ab) / length, 0., 1.) : 0.;
    nearest = std::min(nearest, (iPoint - (iPolyline[k] + s * ab)).Norm());
  }
  return nearest;
}

// Every definition point lies on both surfaces within r.
void ExpectOnBothSurfaces(const KORIntersectionSurSurGen& iOperator, double iResolution)
{
  for (long c = 0; c < iOperator.GetNumberOfCurves(); ++c)
  {
    const KORMathSetOfPointsND* set = iOperator.GetCurveSolution(c)->GetDefinitionPoints();
    for (long k = 0; k < set->GetNumberOfPoints(); ++k)
    {
      const double* x = set->GetPoint(k);
      const KORMathPoint first = PointOnOperand(iOperator.GetSurface(0), x[0], x[1]);
      EXPECT_LE((first - PointOnOperand(iOperator.GetSurface(1), x[2], x[3])).Norm(), iResolution * (1. + 1e-9))
        << "curve " << c << " point " << k;
    }
  }
}

// No two curves cover one stretch: about 200 inner points of each curve (away from its ends and from the
// points iShared where curves may meet) keep 10 r away from every other curve.
void ExpectNoOverlap(const KORIntersectionSurSurGen& iOperator, double iResolution,
                     const std::vector<KORMathPoint>& iShared)
{
  const long count = iOperator.GetNumberOfCurves();
  std::vector<std::vector<KORMathPoint>> curves;
  for (long c = 0; c < count; ++c)
    curves.push_back(DefinitionPoints3D(iOperator, c));
  const double margin = 50. * iResolution;
  for (long c = 0; c < count; ++c)
    for (size_t k = 0; k < curves[c].size(); k += 1 + curves[c].size() / 200)
    {
      const KORMathPoint& p = curves[c][k];
      bool inner = (p - curves[c].front()).Norm() > margin && (p - curves[c].back()).Norm() > margin;
      for (const KORMathPoint& shared : iShared)
        inner = inner && (p - shared).Norm() > margin;
      for (long other = 0; inner && other < count; ++other)
      {
        if (other == c)
          continue;
        EXPECT_GT(DistanceToPolyline(p, curves[other]), 10. * iResolution) << "curve " << c << " on " << other;
      }
    }
}

// The 3D distance from x to the nearest border of either working domain.
double DistanceToBorder(const KORIntersectionSurSurGen& iOperator, const double* iX)
{
  double nearest = 1e20;
  for (int s = 0; s < 2; ++s)
  {
    const KORSurface* surface = iOperator.GetSurface(s);
    const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(iOperator.GetWorkingDomain(s));
    const double u = iX[2 * s];
    const double v = iX[2 * s + 1];
    const KORMathPoint at = PointOnOperand(surface, u, v);
    for (const double bound : {uMin, uMax})
      nearest = std::min(nearest, (PointOnOperand(surface, bound, v) - at).Norm());
    for (const double bound : {vMin, vMax})
      nearest = std::min(nearest, (PointOnOperand(surface, u, bound) - at).Norm());
  }
  return nearest;
}
} // namespace

// Two open curves across the sheet and one loop inside it. Starts inside the domain (returning points)
// used to give each open curve as two pieces meeting at the start.
TEST(KORIntersectionSurSurGenComponents, WavySheetAgainstAPlane)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORIntersectionSurSurGen intersection(container.Factory(), WavySheet(container.Factory()), container.PlaneZ0());
  intersection.Run();
  ASSERT_EQ(intersection.GetNumberOfCurves(), 3);
  long loops = 0;
  for (long c = 0; c < 3; ++c)
  {
    SCOPED_TRACE(c);
    double ends[2][4];
    intersection.GetCurveSolution(c)->GetExtremities(ends[0], ends[1]);
    const std::vector<KORMathPoint> points = DefinitionPoints3D(intersection, c);
    for (const KORMathPoint& p : points)
      EXPECT_LT(std::fabs(p.GetZ()), r);
    if ((points.front() - points.back()).Norm() < r)
    {
      ++loops;
      EXPECT_GT(DistanceToBorder(intersection, ends[0]), 0.5);
      continue;
    }
    EXPECT_LT(DistanceToBorder(intersection, ends[0]), r);
    EXPECT_LT(DistanceToBorder(intersection, ends[1]), r);
  }
  EXPECT_EQ(loops, 1);
  ExpectOnBothSurfaces(intersection, r);
  ExpectNoOverlap(intersection, r, {});
}

// The two ellipses of equal perpendicular cylinders cross where the surfaces touch: the arcs between
// those points and the seams are each covered once.
TEST(KORIntersectionSurSurGenComponents, EqualCylindersCoverEachArcOnce)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* alongZ =
    container.Cylinder(KORSurSurTestAxis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), 1.);
  KORSurface* alongX =
    container.Cylinder(KORSurSurTestAxis(KORMathPoint(), KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.)), 1.);
  const std::vector<KORMathPoint> touching = {KORMathPoint(0., 1., 0.), KORMathPoint(0., -1., 0.)};
  KORSurSurTestPolylines runs[2];
  for (const bool swapped : {false, true})
  {
    SCOPED_TRACE(swapped);
    KORIntersectionSurSurGen intersection(container.Factory(), swapped ? alongX : alongZ, swapped ? alongZ : alongX);
    intersection.Run();
    EXPECT_GE(intersection.GetNumberOfCurves(), 4);
    ExpectOnBothSurfaces(intersection, r);
    ExpectNoOverlap(intersection, r, touching);
    runs[swapped] = KORSurSurTestEdgeCurveSamples(intersection, 400);
  }
  KORSurSurTestExpectTwinRuns(runs, r);
}
