#include "KORSurSurResultCurve.h"
#include "KORSurSurResultCurveOnBorder.h"
#include "KORSurSurResultLoop.h"
#include "SurSurResults/KORSurSurTestCylinders.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORTOVTypeCodes.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The record with its segment setter within reach.
class KORSurSurResultCurveProbe : public KORSurSurResultCurve
{
public:
  using KORSurSurResultCurve::KORSurSurResultCurve;
  using KORSurSurResultCurve::ComputeConstructionData;
  using KORSurSurResultCurve::SetSegment;
};

// The largest distance from either cylinder of the points of a curve sampled at iCount parameters.
double LargestDeviation(const KORCurve* iCurve, long iCount)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  const double low = limits.GetLowParam();
  const double high = limits.GetHighParam();
  double largest = 0.;
  for (long k = 0; k <= iCount; ++k)
  {
    KORCrvParam param;
    iCurve->CreateParam(low + (high - low) * double(k) / double(iCount), param);
    KORMathPoint point;
    point = iCurve->EvalPoint(param);
    largest = std::max({largest, KORSurSurTestCylinders::OffBig(point), KORSurSurTestCylinders::OffSmall(point)});
  }
  return largest;
}

// The same for the points of a p-curve's surface at its parameters.
double LargestDeviationOnSurface(const KORPCurve* iPCurve, long iCount)
{
  KORCrvLimits limits;
  iPCurve->GetLimits(limits);
  const double low = limits.GetLowParam();
  const double high = limits.GetHighParam();
  double largest = 0.;
  for (long k = 0; k <= iCount; ++k)
  {
    KORCrvParam param;
    iPCurve->CreateParam(low + (high - low) * double(k) / double(iCount), param);
    KORMathPoint point;
    iPCurve->GetSurface()->EvalPoint(iPCurve->EvalPointUV(param), point);
    largest = std::max({largest, KORSurSurTestCylinders::OffBig(point), KORSurSurTestCylinders::OffSmall(point)});
  }
  return largest;
}
} // namespace

TEST(KORSurSurResultCurve, MarchedPointsOfTwoCylindersGiveCurvesOnBothWithinResolution)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  const double resolution = factory->GetResolution();
  KORSurSurResultCurve curve(factory, cylinders.big, cylinders.small, cylinders.March(), 1, cylinders.system.get(),
                             cylinders.domain.get());
  ASSERT_GT(curve.GetDefinitionPoints()->GetNumberOfPoints(), 10);

  KORPCurve* onBig = curve.GetPCurve(cylinders.big, 1);
  KORPCurve* onSmall = curve.GetPCurve(cylinders.small, 1);
  ASSERT_NE(onBig, nullptr);
  ASSERT_NE(onSmall, nullptr);
  EXPECT_EQ(onBig->GetSurface(), cylinders.big);
  EXPECT_EQ(onSmall->GetSurface(), cylinders.small);
  EXPECT_FALSE(curve.IsLine(0) || curve.IsLine(1));
  EXPECT_LT(LargestDeviationOnSurface(onBig, 200), resolution);
  EXPECT_LT(LargestDeviationOnSurface(onSmall, 200), resolution);

  KOREdgeCurve* edge = curve.GetEdgeCurve(1);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(curve.GetEdgeCurve(1), edge) << "made once";
  EXPECT_LT(LargestDeviation(edge, 200), resolution);

  KORCurve* spatial = curve.GetCurve(1);
  ASSERT_NE(spatial, nullptr);
  EXPECT_NE(curve.GetCurve(1), spatial) << "a new curve per call";
  EXPECT_LT(LargestDeviation(spatial, 2000), resolution);

  // The ends in 3D are the middles of both surfaces' points there.
  KORMathPoint first;
  KORMathPoint last;
  curve.GetExtremities(first, last);
  EXPECT_LT(std::max(KORSurSurTestCylinders::OffBig(first), KORSurSurTestCylinders::OffSmall(first)), resolution);
  KORSurParam ends[2][2];
  curve.GetExtremities(ends[0], ends[1]);
  KORMathPoint onSurface;
  cylinders.small->EvalPoint(ends[1][1], onSurface);
  EXPECT_LT(onSurface.DistanceTo(last), resolution);

  // At ratio 1 (and beyond) the last point; kept p-curves are evaluated at their own ends.
  KORSurParam atEnd[2];
  KORSurParam beyond[2];
  curve.EvalPoint(1., atEnd);
  curve.EvalPoint(1.5, beyond);
  for (int s = 0; s < 2; ++s)
  {
    EXPECT_DOUBLE_EQ(atEnd[s].GetParamU(), beyond[s].GetParamU());
    EXPECT_DOUBLE_EQ(atEnd[s].GetParamV(), beyond[s].GetParamV());
  }
  EXPECT_NEAR(atEnd[0].GetParamU(), ends[1][0].GetParamU(), 1e-9);
  EXPECT_NEAR(atEnd[0].GetParamV(), ends[1][0].GetParamV(), 1e-9);
}

TEST(KORSurSurResultCurve, GeometryGoesWithTheRecordUnlessACallerKeptIt)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORPCurve* kept = nullptr;
  unsigned long unkeptTag = 0;
  KOREdgeCurve* edge = nullptr;
  {
    KORSurSurResultCurve curve(factory, cylinders.big, cylinders.small, cylinders.March(), 1,
                               cylinders.system.get(), cylinders.domain.get());
    // First asked for internal use, then kept: the same curve.
    KORPCurve* internal = curve.GetPCurve(cylinders.small, 0);
    EXPECT_EQ(curve.GetKeep(1), 0);
    kept = curve.GetPCurve(cylinders.small, 1);
    EXPECT_EQ(kept, internal);
    EXPECT_EQ(curve.GetKeep(1), 1);
    unkeptTag = curve.GetPCurve(cylinders.big, 0)->GetPersistentTag();
  }
  EXPECT_EQ(factory->FindObjectFromTag(unkeptTag), nullptr) << "the p-curve nobody kept went";
  EXPECT_EQ(factory->FindObjectFromTag(kept->GetPersistentTag()), kept);

  {
    KORSurSurResultCurve curve(factory, cylinders.big, cylinders.small, cylinders.March(), 1,
                               cylinders.system.get(), cylinders.domain.get());
    edge = curve.GetEdgeCurve(1);
    EXPECT_EQ(curve.GetEdgeCurve(0), edge) << "asked again for internal use: still the caller's";
    // New points: the geometry nobody kept goes, what the caller kept stays.
    curve.SetDefinitionPoints(cylinders.March());
    EXPECT_FALSE(curve.HasConstructionData());
  }
  KORReloadedContainer reloaded(factory);
  const auto* keptBack = reloaded.Find<KORPCurve>(kept);
  const auto* edgeBack = reloaded.Find<KOREdgeCurve>(edge);
  ASSERT_NE(keptBack, nullptr);
  ASSERT_NE(edgeBack, nullptr);
  EXPECT_LT(LargestDeviationOnSurface(keptBack, 50), factory->GetResolution());
  EXPECT_LT(LargestDeviation(edgeBack, 50), factory->GetResolution());
}

TEST(KORSurSurResultCurve, SegmentsOnBothSurfacesNeedNoPointsAndGiveLines)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORSurSurResultCurveProbe curve(factory, cylinders.big, cylinders.small, 0);
  // A ruling of each cylinder.
  curve.SetSegment(0, cylinders.big->CreateParam(1., -1.), cylinders.big->CreateParam(1., 1.));
  curve.SetSegment(1, cylinders.small->CreateParam(2., -1.), cylinders.small->CreateParam(2., 1.));
  curve.ComputeConstructionData();
  EXPECT_FALSE(curve.HasConstructionData());
  for (KORSurface* surface : {static_cast<KORSurface*>(cylinders.big), static_cast<KORSurface*>(cylinders.small)})
  {
    KORPCurve* pcurve = curve.GetPCurve(surface, 1);
    ASSERT_NE(pcurve, nullptr);
    EXPECT_NE(dynamic_cast<KORPLine*>(pcurve), nullptr);
  }
  // No marching points: the 3D curve is the p-curve on the first surface.
  EXPECT_EQ(curve.GetCurve(1), curve.GetPCurve(cylinders.big, 1));
  KORSurParam untouched[2] = {cylinders.big->CreateParam(0.5, 0.5), cylinders.small->CreateParam(0.5, 0.5)};
  KORSurSurResultCurveProbe empty(factory, cylinders.big, cylinders.small, 1);
  empty.EvalPoint(0.5, untouched);
  EXPECT_EQ(untouched[0].GetParamU(), 0.5) << "nothing to evaluate: nothing written";
}

TEST(KORSurSurResultCurve, WithoutTheSystemOrThePointsToInterpolateNoCurveIsMadeAndAnInternalErrorRaised)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  const KORRaised invalid{"KORGeoOpeInternError", 0x20006, {"KORSurSurResultCurve::ComputeConstructionData"}};
  const long pcurvesBefore = KORTestCountOf(factory, KORPCurveType);
  // Marching points without their system, and a record without points nor segments.
  KORSurSurResultCurve unsystematic(factory, cylinders.big, cylinders.small, cylinders.March(), 1, nullptr, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { unsystematic.GetPCurve(cylinders.big, 1); }), invalid);
  EXPECT_EQ(KORRaisedBy([&] { unsystematic.GetEdgeCurve(1); }), invalid);
  KORSurSurResultCurve empty(factory, cylinders.big, cylinders.small, 1);
  EXPECT_EQ(KORRaisedBy([&] { empty.GetCurve(1); }), invalid);
  EXPECT_EQ(KORTestCountOf(factory, KORPCurveType), pcurvesBefore);
}

// Records without the system to refine against: the 3D curve is the image of the construction data a
// creator gave, else the spline through the marching points with end tangents of unit length, both on
// the two cylinders within the resolution.
TEST(KORSurSurResultCurve, WithoutTheSystemTheCurveInSpaceStillLiesOnBothSurfaces)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  const double resolution = factory->GetResolution();
  KORSurSurResultCurveProbe marched(factory, cylinders.big, cylinders.small, cylinders.March(), 1,
                                    cylinders.system.get(), cylinders.domain.get());
  marched.ComputeConstructionData();
  ASSERT_TRUE(marched.HasConstructionData());
  // A creator's points may be fewer than the nodes of its construction data: every fourth here.
  const auto& track = static_cast<const KORMathSetOfPointsNDWithVectors&>(*marched.GetDefinitionPoints());
  auto* sparse = new KORMathSetOfPointsNDWithVectors(4);
  for (long k = 0; k < track.GetNumberOfPoints(); k += 4)
    sparse->AddPointWithVector(track.GetPoint(k), track.GetVector(k));
  KORSurSurResultCurveOnBorder given(factory, cylinders.big, cylinders.small, sparse);
  given.SetConstructionData(new KORMathSetOfPointsND(*marched.GetConstructionData(0)),
                            new KORMathSetOfPointsND(*marched.GetConstructionData(1)),
                            new KORMathSetOfPointsND(*marched.GetConstructionData(2)),
                            new KORMathSetOfPointsND(*marched.GetConstructionData(3)));
  KORSurSurResultCurve pointsOnly(factory, cylinders.big, cylinders.small, cylinders.March(), 1, nullptr, nullptr);
  for (KORSurSurResultCurve* curve : {static_cast<KORSurSurResultCurve*>(&given), &pointsOnly})
  {
    KORCurve* spatial = curve->GetCurve(1);
    ASSERT_NE(spatial, nullptr);
    EXPECT_LT(LargestDeviation(spatial, 2000), resolution) << (curve == &given ? "construction data" : "points");
  }
}

TEST(KORSurSurResultCurve, TwoPointsOnStraightTracksMakeALine)
{
  // Two planes crossing along a line: a marching of two points with equal tangents.
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* lower = container.PlaneZ0();
  KORSurface* upright = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurSurTestSystem pair(lower, upright);
  double x[2][4];
  for (int k = 0; k < 2; ++k)
  {
    const KORMathPoint point(0., k ? 3. : -2., 0.);
    KORSurParam onLower;
    KORSurParam onUpright;
    lower->GetParam(point, onLower);
    upright->GetParam(point, onUpright);
    x[k][0] = onLower.GetParamU();
    x[k][1] = onLower.GetParamV();
    x[k][2] = onUpright.GetParamU();
    x[k][3] = onUpright.GetParamV();
  }
  auto* points = new KORMathSetOfPointsNDWithVectors(4);
  double tangent[4];
  for (int c = 0; c < 4; ++c)
    tangent[c] = x[1][c] - x[0][c];
  points->AddPointWithVector(x[0], tangent);
  points->AddPointWithVector(x[1], tangent);
  KORSurSurResultCurve curve(factory, lower, upright, points, 1, pair.system.get(), &pair.domain);
  KORPCurve* pcurve = curve.GetPCurve(upright, 1);
  EXPECT_TRUE(curve.IsLine(0));
  EXPECT_TRUE(curve.IsLine(1));
  EXPECT_NE(dynamic_cast<KORPLine*>(pcurve), nullptr);
  KORMathPoint end;
  KORCrvLimits limits;
  pcurve->GetLimits(limits);
  upright->EvalPoint(pcurve->EvalPointUV(limits.GetEndParam()), end);
  EXPECT_LT(end.DistanceTo(KORMathPoint(0., 3., 0.)), 1e-9);
}

TEST(KORSurSurResultLoop, OwnsItsCurvesAndGivesTheirGeometryInOrderWithOrientations)
{
  KORSurSurTestCylinders cylinders;
  KORGeoFactory* factory = cylinders.container.Factory();
  KORSurSurResultCurveProbe* curves[2];
  for (int k = 0; k < 2; ++k)
  {
    curves[k] = new KORSurSurResultCurveProbe(factory, cylinders.big, cylinders.small, 0);
    curves[k]->SetSegment(0, cylinders.big->CreateParam(1. + k, -1.), cylinders.big->CreateParam(1. + k, 1.));
    curves[k]->SetSegment(1, cylinders.small->CreateParam(2. + k, -1.), cylinders.small->CreateParam(2. + k, 1.));
  }
  KORSurSurResultCurve* asCurves[2] = {curves[0], curves[1]};
  KORSurSurResultLoop loop(factory, cylinders.big, cylinders.small, asCurves, 2);
  ASSERT_EQ(loop.GetNumberOfCurves(), 2);
  loop.SetPCurveOrientation(cylinders.big, 1, -1);
  loop.SetPCurveOrientation(cylinders.small, 0, 1);
  loop.SetLoopOrientation(cylinders.small, -1);
  short orientations[2];
  loop.GetOrientation(1, orientations);
  EXPECT_EQ(orientations[0], -1);
  EXPECT_EQ(orientations[1], 0);

  short* onSmall = nullptr;
  short loopOnSmall = 0;
  KORListPtrKORPCurve pcurves = loop.GetLoopOnSurface(cylinders.small, &onSmall, &loopOnSmall);
  ASSERT_EQ(pcurves.Size(), 2);
  // The list counts from 1.
  EXPECT_EQ(pcurves[1], curves[0]->GetPCurve(cylinders.small, 1));
  EXPECT_EQ(pcurves[2], curves[1]->GetPCurve(cylinders.small, 1));
  EXPECT_EQ(onSmall[0], 1);
  EXPECT_EQ(loopOnSmall, -1);

  short* onBig = nullptr;
  short loop1 = 5;
  short loop2 = 5;
  KORListPtrKOREdgeCurve edges = loop.GetLoop(&onBig, &loop1, &loop2);
  ASSERT_EQ(edges.Size(), 2);
  EXPECT_EQ(edges[2], curves[1]->GetEdgeCurve(1));
  EXPECT_EQ(onBig[1], -1);
  EXPECT_EQ(loop1, 0);
  EXPECT_EQ(loop2, -1);
}

TEST(KORSurSurResultCurve, AnEndAtASurfacePoleTakesItsNeighboursDegenerateCoordinateAndTheChordAsTangent)
{
  // The meridian x = 0 of the unit sphere, from the equator up to the pole, where one coordinate of the
  // sphere says nothing.
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORSurface* plane = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORSurSurTestSystem pair(sphere, plane);
  auto* points = new KORMathSetOfPointsNDTwoTangents(4);
  const int count = 6;
  for (int k = 0; k < count; ++k)
  {
    const double angle = 0.5 * M_PI * k / (count - 1);
    const KORMathPoint p(0., std::cos(angle), std::sin(angle));
    KORSurParam onSphere;
    KORSurParam onPlane;
    sphere->GetParam(p, onSphere);
    plane->GetParam(p, onPlane);
    const double x[4] = {onSphere.GetParamU(), onSphere.GetParamV(), onPlane.GetParamU(), onPlane.GetParamV()};
    points->AddPoint(x);
  }
  double pole[4];
  double neighbour[4];
  points->GetPoint(count - 1, pole);
  points->GetPoint(count - 2, neighbour);
  KORMathVector du;
  KORMathVector dv;
  KORSurParam atPole;
  sphere->CreateParam(pole[0], pole[1], atPole);
  sphere->EvalFirstDeriv(atPole, du, dv);
  const int degenerate = du.SquareNorm() < dv.SquareNorm() ? 0 : 1;
  pole[degenerate] += 0.7;
  points->SetPoint(count - 1, pole);
  const double anyTangent[4] = {1., 0., 0., 0.};
  points->SetLastTangent(anyTangent);

  KORSurSurResultCurve curve(factory, sphere, plane, points, 1, pair.system.get(), &pair.domain);
  curve.MarchingPointsPostTreatment();
  const double* repaired = points->GetPoint(count - 1);
  EXPECT_EQ(repaired[degenerate], neighbour[degenerate]);
  EXPECT_EQ(repaired[1 - degenerate], pole[1 - degenerate]);
  double chord[4];
  double length = 0.;
  for (int c = 0; c < 4; ++c)
  {
    chord[c] = repaired[c] - neighbour[c];
    length += chord[c] * chord[c];
  }
  for (int c = 0; c < 4; ++c)
    EXPECT_NEAR(points->GetLastTangent()[c], chord[c] / std::sqrt(length), 1e-12);
  // The first end, on the equator, is regular: untouched.
  EXPECT_EQ(points->GetFirstTangent(), nullptr);
}
