#include "KORCouplingEdgeCrvSur.h"

#include "Support/KOREdgeCurveOfCopies.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KORTestOperatorMaker.h"

#include "KORCurvePointAt.h"
#include "KORCrvLimits.h"
#include "KORCylinder.h"
#include "KORMathSetOfPointsND.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORSphere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// Up through z = 0, then down through it again.
const std::vector<KORMathPoint> kArchPoles{{0., 0., -1.}, {1., 1., 1.}, {2., -0.5, 1.}, {3., 0.8, 1.}, {4., 0.2, -1.}};
// A straight segment in z = 0 run at constant speed.
const std::vector<KORMathPoint> kStraightPoles{
  {0., 0., 0.}, {1., 0.5, 0.}, {2., 1., 0.}, {3., 1.5, 0.}, {4., 2., 0.}};

// An edge curve of two copies against the plane z = 0.
struct EdgeOnPlane : KOREdgeCurveOfCopies
{
  explicit EdgeOnPlane(const std::vector<KORMathPoint>& iPoles)
    : KOREdgeCurveOfCopies(iPoles), plane(container.PlaneZ0())
  {
  }
  KORSurParam OnPlane(double iT) const
  {
    KORSurParam param;
    plane->GetParam(KORPointAt(*curve, iT), param);
    return param;
  }
  KORCouplingEdgeCrvSur Coupling(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd) const
  {
    return KORCouplingEdgeCrvSur(container.Factory(), edge, iStart, iEnd, curve, copy, plane);
  }
  KORPlane* plane;
};
} // namespace

// One crossing seen on both working curves is one contact, but its two points are confused: no merged curve.
TEST(KORCouplingEdgeCrvSur, OneCrossingSeenOnBothCurvesIsCoupledWithoutMergedCurve)
{
  EdgeOnPlane g(KORTestRisingPoles);
  const double t = KORTestZeroOfZ(*g.curve, 0., 2.);
  const KORPointOnEdgeCurve* point = g.PointAt(t);
  KORCouplingEdgeCrvSur coupling = g.Coupling(g.StartPoint(), g.EndPoint());
  coupling.SetInputData(point, g.curve, g.OnPlane(t), point, g.copy, g.OnPlane(t));
  coupling.Run();
  EXPECT_EQ(coupling.GetCoupling(), 1);
  KORPCurve* line = nullptr;
  EXPECT_EQ(coupling.GetMergedCurve(line), nullptr);
  EXPECT_EQ(line, nullptr);
  EXPECT_EQ(coupling.GetCorrespondingPOEC(point), nullptr);
}

// Two crossings of one working curve, up then down, are two contacts.
TEST(KORCouplingEdgeCrvSur, TwoCrossingsOfOneCurveAreNotCoupled)
{
  EdgeOnPlane g(kArchPoles);
  const double t1 = KORTestZeroOfZ(*g.curve, 0., 1.);
  const double t2 = KORTestZeroOfZ(*g.curve, 1., 2.);
  KORCouplingEdgeCrvSur coupling = g.Coupling(g.StartPoint(), g.EndPoint());
  for (KORCurve* curve : {g.curve, g.copy})
  {
    coupling.SetInputData(g.PointAt(t1), curve, g.OnPlane(t1), g.PointAt(t2), curve, g.OnPlane(t2));
    coupling.Run();
    EXPECT_EQ(coupling.GetCoupling(), 0);
  }
}

// Points on the two working curves: near one tangency they are one contact, which Newton from the point
// off the contact finds again at the other point; at crossings of opposite senses they are two.
TEST(KORCouplingEdgeCrvSur, PointsOnTheTwoCurves)
{
  // The line z = 1 touches the unit sphere at t = 1 (x = 0), by symmetry of its poles.
  KOREdgeCurveOfCopies line({{-2., 0., 1.}, {-1., 0., 1.}, {0., 0., 1.}, {1., 0., 1.}, {2., 0., 1.}});
  KORSphere* sphere = line.container.Sphere(KORMathPoint(0., 0., 0.), 1.);
  KORSurParam onSphere1;
  KORSurParam onSphere2;
  sphere->GetParam(KORPointAt(*line.curve, 1.), onSphere1);
  sphere->GetParam(KORPointAt(*line.curve, 1.02), onSphere2);
  const KORPointOnEdgeCurve* contact = line.PointAt(1.);
  const KORPointOnEdgeCurve* near = line.PointAt(1.02);
  KORCouplingEdgeCrvSur touching(line.container.Factory(), line.edge, line.StartPoint(), line.EndPoint(), line.curve,
                                 line.copy, sphere);
  touching.SetInputData(contact, line.curve, onSphere1, near, line.copy, onSphere2);
  touching.Run();
  EXPECT_EQ(touching.GetCoupling(), 1);

  EdgeOnPlane arch(kArchPoles);
  const double t1 = KORTestZeroOfZ(*arch.curve, 0., 1.);
  const double t2 = KORTestZeroOfZ(*arch.curve, 1., 2.);
  KORCouplingEdgeCrvSur crossings = arch.Coupling(arch.StartPoint(), arch.EndPoint());
  crossings.SetInputData(arch.PointAt(t1), arch.curve, arch.OnPlane(t1), arch.PointAt(t2), arch.copy,
                         arch.OnPlane(t2));
  crossings.Run();
  EXPECT_EQ(crossings.GetCoupling(), 0);
}

// A stretch lying in the plane is coupled; its merged curve runs along it between the two points, which
// it carries as its own points once it is built.
TEST(KORCouplingEdgeCrvSur, StretchInThePlaneGivesTheMergedCurve)
{
  EdgeOnPlane g(kStraightPoles);
  const KORPointOnEdgeCurve* p1 = g.PointAt(0.4);
  const KORPointOnEdgeCurve* p2 = g.PointAt(1.6);
  KORCouplingEdgeCrvSur coupling = g.Coupling(g.StartPoint(), g.EndPoint());
  coupling.SetInputData(p1, g.curve, g.OnPlane(0.4), p2, g.curve, g.OnPlane(1.6));
  coupling.Run();
  ASSERT_EQ(coupling.GetCoupling(), 1);
  EXPECT_EQ(KORRaisedBy([&] { coupling.GetCorrespondingPOEC(p1); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"GetMergedCurve", "GetCorrespondingPOEC"}}));

  KORPCurve* line = nullptr;
  KOREdgeCurve* merged = coupling.GetMergedCurve(line);
  ASSERT_NE(merged, nullptr);
  ASSERT_NE(line, nullptr);
  KORPCurve* again = nullptr;
  EXPECT_EQ(coupling.GetMergedCurve(again), merged);
  EXPECT_EQ(again, line);
  for (const KORMathPoint& sample : KORTestPointsAlong(*merged, 8))
  {
    EXPECT_NEAR(sample.GetZ(), 0., 1e-9);
    EXPECT_NEAR(sample.GetY(), 0.5 * sample.GetX(), 1e-6); // on the segment
  }
  KORPointOnEdgeCurve* q1 = coupling.GetCorrespondingPOEC(p1);
  KORPointOnEdgeCurve* q2 = coupling.GetCorrespondingPOEC(p2);
  ASSERT_NE(q1, nullptr);
  ASSERT_NE(q2, nullptr);
  EXPECT_LT(g.SpaceOf(q1).DistanceTo(KORPointAt(*g.curve, 0.4)), 1e-6);
  EXPECT_LT(g.SpaceOf(q2).DistanceTo(KORPointAt(*g.curve, 1.6)), 1e-6);
  EXPECT_EQ(coupling.GetCorrespondingPOEC(p1), q1);
  EXPECT_EQ(coupling.GetCorrespondingPOEC(g.PointAt(1.)), nullptr);
}

// On the generator u = 0 of a cylinder, the two points given on either side of the seam (u = 0 and
// u = 2 pi) are one stretch: the merged curve runs along the generator, not once round the cylinder.
TEST(KORCouplingEdgeCrvSur, PointsAcrossTheSeamAreComparedAcrossIt)
{
  KOREdgeCurveOfCopies g({{1., 0., -2.}, {1., 0., -1.}, {1., 0., 0.}, {1., 0., 1.}, {1., 0., 2.}});
  KORCylinder* cylinder = g.container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  ASSERT_TRUE(cylinder->IsClosedU());
  const KORPointOnEdgeCurve* p1 = g.PointAt(0.4);
  const KORPointOnEdgeCurve* p2 = g.PointAt(1.6);
  KORSurParam s1;
  KORSurParam s2;
  cylinder->GetParam(KORPointAt(*g.curve, 0.4), s1);
  cylinder->GetParam(KORPointAt(*g.curve, 1.6), s2);
  cylinder->CreateParam(0., s1.GetParamV(), s1);
  cylinder->CreateParam(2. * M_PI, s2.GetParamV(), s2);
  KORCouplingEdgeCrvSur coupling(g.container.Factory(), g.edge, g.StartPoint(), g.EndPoint(), g.curve, g.copy,
                                 cylinder);
  coupling.SetInputData(p1, g.curve, s1, p2, g.curve, s2);
  coupling.Run();
  ASSERT_EQ(coupling.GetCoupling(), 1);
  KORPCurve* line = nullptr;
  KOREdgeCurve* merged = coupling.GetMergedCurve(line);
  ASSERT_NE(merged, nullptr);
  for (const KORMathPoint& sample : KORTestPointsAlong(*merged, 8))
  {
    EXPECT_NEAR(sample.GetX(), 1., 1e-6);
    EXPECT_NEAR(sample.GetY(), 0., 1e-6);
  }
}

// With one point only, a tangency gives the point itself; a crossing gives the limit point the Newton
// step leaves by, or nothing inside the limits. No point at all is no coupling.
TEST(KORCouplingEdgeCrvSur, OnePointTest)
{
  EdgeOnPlane flat(kStraightPoles);
  EdgeOnPlane rising(KORTestRisingPoles);
  const double t = KORTestZeroOfZ(*rising.curve, 0., 2.);
  struct Case
  {
    const EdgeOnPlane* g;
    double at;
    double from;
    double to;
    bool second; // given as point 2, point 1 missing
    int expected; // 0 none, 1 the point, 2 the start limit, 3 the end limit
  };
  const Case cases[] = {
    {&flat, 0.8, 0., 2., false, 1},       {&flat, 0.8, 0., 2., true, 1},
    {&rising, t, 0., 2., false, 0},       {&rising, t, 0., t - 0.3, false, 3},
    {&rising, t, t + 0.3, 2., false, 2},  {&rising, t, 2., t + 0.3, true, 3},
  };
  for (const Case& c : cases)
  {
    const KORPointOnEdgeCurve* start = c.g->PointAt(c.from);
    const KORPointOnEdgeCurve* end = c.g->PointAt(c.to);
    const KORPointOnEdgeCurve* point = c.g->PointAt(c.at);
    KORCouplingEdgeCrvSur coupling = c.g->Coupling(start, end);
    if (c.second)
      coupling.SetInputData(nullptr, c.g->curve, KORSurParam(), point, c.g->curve, c.g->OnPlane(c.at));
    else
      coupling.SetInputData(point, c.g->curve, c.g->OnPlane(c.at), nullptr, c.g->copy, KORSurParam());
    coupling.Run();
    const KORPointOnEdgeCurve* expected[] = {nullptr, point, start, end};
    EXPECT_EQ(coupling.GetOutputPOEC(), expected[c.expected]) << c.at << " " << c.from << " " << c.to;
    EXPECT_EQ(coupling.GetCoupling(), c.expected ? 1 : 0) << c.at << " " << c.from << " " << c.to;
  }

  KORCouplingEdgeCrvSur none = flat.Coupling(flat.StartPoint(), flat.EndPoint());
  none.SetInputData(nullptr, flat.curve, KORSurParam(), nullptr, flat.copy, KORSurParam());
  none.Run();
  EXPECT_EQ(none.GetCoupling(), 0);
  EXPECT_EQ(none.GetOutputPOEC(), nullptr);
}

namespace
{
// The straight p-spline of z = 0 from iFrom to iTo over [0, 1], five samples.
KORPSpline* StraightPSpline(KORGeoFactory* iFactory, KORPlane* iPlane, const KORMathPoint& iFrom,
                            const KORMathPoint& iTo)
{
  KORSurParam from;
  KORSurParam to;
  iPlane->GetParam(iFrom, from);
  iPlane->GetParam(iTo, to);
  const double d[2] = {to.GetParamU() - from.GetParamU(), to.GetParamV() - from.GetParamV()};
  const double zero[2] = {0., 0.};
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(2);
  KORMathSetOfPointsND firsts(2);
  KORMathSetOfPointsND seconds(2);
  for (int k = 0; k <= 4; ++k)
  {
    const double t = 0.25 * k;
    const double point[2] = {from.GetParamU() + t * d[0], from.GetParamV() + t * d[1]};
    parameters.AddPoint(&t);
    points.AddPoint(point);
    firsts.AddPoint(d);
    seconds.AddPoint(zero);
  }
  return iFactory->CreatePSpline(&parameters, &points, &firsts, &seconds, 0, 1, iPlane);
}

// An edge curve of z = 0 made of two straight p-splines, with points of both at 0 and 1.
struct PSplineTrack
{
  PSplineTrack(KORGeoFactory* iFactory, KORPlane* iPlane, const KORMathPoint& iFrom, const KORMathPoint& iTo)
    : first(StraightPSpline(iFactory, iPlane, iFrom, iTo)), second(StraightPSpline(iFactory, iPlane, iFrom, iTo))
  {
    KORCrvLimits limits1;
    KORCrvLimits limits2;
    first->GetLimits(limits1);
    second->GetLimits(limits2);
    edge = iFactory->CreateMergedCurve(first, limits1, second, limits2);
    for (int k = 0; k < 2; ++k)
    {
      KORCrvParam on1;
      KORCrvParam on2;
      first->CreateParam(k, on1);
      second->CreateParam(k, on2);
      ends[k] = iFactory->CreatePointOnEdgeCurve(first, on1, second, on2, edge);
    }
  }
  KORPSpline* first;
  KORPSpline* second;
  KOREdgeCurve* edge;
  KORPointOnEdgeCurve* ends[2];
};

// A coupled stretch along the x axis on working p-splines, and two tracks ending near it at x = 0.9 and
// x = 3.1 (their far ends at 1.4 and 1.6 from them) to be deformed onto one common point of the stretch.
struct DeformationScene
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  PSplineTrack working{factory, plane, KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.)};
  PSplineTrack trackA{factory, plane, KORMathPoint(0.9, 1.7, 0.), KORMathPoint(0.9, 0.3, 0.)};
  PSplineTrack trackB{factory, plane, KORMathPoint(3.1, -1.8, 0.), KORMathPoint(3.1, -0.2, 0.)};
  KORPointOnEdgeCurve* p1 = PointOnWorking(0.25);
  KORPointOnEdgeCurve* p2 = PointOnWorking(0.75);

  KORPointOnEdgeCurve* PointOnWorking(double iT) const
  {
    KORCrvParam on1;
    KORCrvParam on2;
    working.first->CreateParam(iT, on1);
    working.second->CreateParam(iT, on2);
    return factory->CreatePointOnEdgeCurve(working.first, on1, working.second, on2, working.edge);
  }
  KORSurParam OnPlane(double iX) const
  {
    KORSurParam param;
    plane->GetParam(KORMathPoint(iX, 0., 0.), param);
    return param;
  }
  // The stretch from x = 1 to x = 3 given on the first working curve, with the tracks to deform.
  void Prepare(KORCouplingEdgeCrvSur& ioCoupling, KORPCurve* iTrackCurve, long iMask) const
  {
    ioCoupling.SetInputData(p1, working.first, OnPlane(1.), p2, working.first, OnPlane(3.));
    ioCoupling.SetInputDataForDeformation(iTrackCurve ? iTrackCurve : trackA.first, trackB.first, trackA.second,
                                          trackB.second, trackA.edge, trackB.edge, trackA.ends[1], trackB.ends[1],
                                          trackA.ends[0], trackB.ends[0], nullptr, nullptr, nullptr, nullptr, 0, 0,
                                          iMask);
  }
};

KORMathPoint PointOfEdgeAt(const KOREdgeCurve* iEdge, bool iEnd)
{
  KORCrvParam param;
  if (iEnd)
    iEdge->GetEndLimit(param);
  else
    iEdge->GetStartLimit(param);
  return KORPointAt(iEdge, param);
}
} // namespace

// The tracks of a coupled stretch are deformed onto one point of it, weighted by their lengths: each
// rebuilt edge curve ends there on both its p-splines and keeps its far end; one bit moves one track
// onto the other's point. No merged curve is given then.
TEST(KORCouplingEdgeCrvSur, DeformationBringsTheTracksToOneCommonPoint)
{
  const double w = 1.6 / (1.4 + 1.6);
  struct Case
  {
    long mask;
    double commonX; // on the stretch
  };
  const Case cases[] = {{3, 4. * ((1. - w) * 0.75 + w * 0.25)}, {1, 3.}, {2, 1.}};
  for (const Case& c : cases)
  {
    DeformationScene scene;
    KORTestOperatorMaker maker;
    KORCouplingEdgeCrvSur coupling(scene.factory, scene.working.edge, scene.working.ends[0], scene.working.ends[1],
                                   scene.working.first, scene.working.second, scene.plane, &maker);
    scene.Prepare(coupling, nullptr, c.mask);
    coupling.Run();
    EXPECT_EQ(coupling.GetCoupling(), 1);
    KORPCurve* line = nullptr;
    EXPECT_EQ(coupling.GetMergedCurve(line), nullptr) << c.mask;

    KORPCurve* pcurves[4] = {};
    KOREdgeCurve* edges[2] = {};
    coupling.GetDeformedEdgeCurve(pcurves[0], pcurves[1], pcurves[2], pcurves[3], edges[0], edges[1]);
    const PSplineTrack* tracks[2] = {&scene.trackA, &scene.trackB};
    const KORMathPoint common(c.commonX, 0., 0.);
    for (int k = 0; k < 2; ++k)
    {
      ASSERT_NE(edges[k], nullptr);
      const KORMathPoint oldEnd = PointOfEdgeAt(tracks[k]->edge, true);
      const KORMathPoint end = c.mask & (1L << k) ? common : oldEnd;
      EXPECT_EQ(edges[k] != tracks[k]->edge, (c.mask & (1L << k)) != 0) << c.mask;
      EXPECT_LT(PointOfEdgeAt(edges[k], true).DistanceTo(end), 1e-9) << c.mask << " " << k;
      EXPECT_LT(PointOfEdgeAt(edges[k], false).DistanceTo(PointOfEdgeAt(tracks[k]->edge, false)), 1e-9);
      for (KORPCurve* pcurve : {pcurves[k], pcurves[k + 2]})
      {
        EXPECT_LT(KORPointAt(*pcurve, 1.).DistanceTo(end), 1e-9) << c.mask << " " << k;
        // Kept as it was up to 30 % of the way from the far end.
        EXPECT_LT(KORPointAt(*pcurve, 0.5).DistanceTo(KORPointAt(*tracks[k]->first, 0.5)), 1e-9) << c.mask;
      }
    }
    EXPECT_EQ(std::count(maker.asked.begin(), maker.asked.end(), "KnotInsertion"), c.mask == 3 ? 4 : 2);
  }
}

// Deformation that cannot be done leaves the coupling with its merged curve and the outputs unchanged:
// tracks that are not p-splines, working curves that are not p-curves.
TEST(KORCouplingEdgeCrvSur, DeformationRefused)
{
  DeformationScene scene;
  KORTestOperatorMaker maker;
  KORPLine* notSpline = scene.factory->CreatePLine(scene.OnPlane(0.), scene.OnPlane(1.), scene.plane);
  KORCouplingEdgeCrvSur notSplines(scene.factory, scene.working.edge, scene.working.ends[0], scene.working.ends[1],
                                   scene.working.first, scene.working.second, scene.plane, &maker);
  scene.Prepare(notSplines, notSpline, 1);

  EdgeOnPlane nurbs(kStraightPoles);
  KORCouplingEdgeCrvSur notPCurves(nurbs.container.Factory(), nurbs.edge, nurbs.StartPoint(), nurbs.EndPoint(),
                                   nurbs.curve, nurbs.copy, nurbs.plane, &maker);
  notPCurves.SetInputData(nurbs.PointAt(0.4), nurbs.curve, nurbs.OnPlane(0.4), nurbs.PointAt(1.6), nurbs.curve,
                          nurbs.OnPlane(1.6));
  DeformationScene tracks;
  notPCurves.SetInputDataForDeformation(tracks.trackA.first, tracks.trackB.first, tracks.trackA.second,
                                        tracks.trackB.second, tracks.trackA.edge, tracks.trackB.edge,
                                        tracks.trackA.ends[1], tracks.trackB.ends[1], tracks.trackA.ends[0],
                                        tracks.trackB.ends[0], nullptr, nullptr, nullptr, nullptr, 0, 0, 3);
  for (KORCouplingEdgeCrvSur* coupling : {&notSplines, &notPCurves})
  {
    coupling->Run();
    EXPECT_EQ(coupling->GetCoupling(), 1);
    KORPCurve* line = nullptr;
    EXPECT_NE(coupling->GetMergedCurve(line), nullptr);
    KORPCurve* pcurves[4] = {};
    KOREdgeCurve* edges[2] = {};
    coupling->GetDeformedEdgeCurve(pcurves[0], pcurves[1], pcurves[2], pcurves[3], edges[0], edges[1]);
    EXPECT_EQ(edges[0], nullptr);
    EXPECT_EQ(pcurves[0], nullptr);
  }
  EXPECT_EQ(maker.asked, std::vector<std::string>{});
}

// Through the standard maker the library's spline matching deforms both tracks onto the common point.
TEST(KORCouplingEdgeCrvSur, DeformationThroughTheStandardMaker)
{
  DeformationScene scene;
  KORCouplingEdgeCrvSur standard(scene.factory, scene.working.edge, scene.working.ends[0], scene.working.ends[1],
                                 scene.working.first, scene.working.second, scene.plane);
  scene.Prepare(standard, nullptr, 3);
  standard.Run();
  KORPCurve* pcurves[4] = {};
  KOREdgeCurve* edges[2] = {};
  standard.GetDeformedEdgeCurve(pcurves[0], pcurves[1], pcurves[2], pcurves[3], edges[0], edges[1]);
  const double w = 1.6 / (1.4 + 1.6);
  const KORMathPoint common(4. * ((1. - w) * 0.75 + w * 0.25), 0., 0.);
  for (int k = 0; k < 2; ++k)
  {
    ASSERT_NE(edges[k], nullptr);
    EXPECT_LT(PointOfEdgeAt(edges[k], true).DistanceTo(common), 1e-9) << k;
    const KORPCurve* old = (k ? scene.trackB : scene.trackA).first;
    EXPECT_LT(KORPointAt(*pcurves[k], 0.5).DistanceTo(KORPointAt(*old, 0.5)), 1e-9);
  }
}
