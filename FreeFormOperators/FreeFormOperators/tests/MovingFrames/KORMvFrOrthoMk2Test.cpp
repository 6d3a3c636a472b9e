#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrameMk2.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORRaisedId.h"
#include "MovingFrames/KORMvFrTestGuides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
struct KORMvFrFrameDeleter
{
  void operator()(KORFrFMovingFrame* iFrame) const
  {
    KORFrFMovingFrame* frame = iFrame;
    Remove(frame);
  }
};
using KORMvFrFrame = std::unique_ptr<KORFrFMovingFrame, KORMvFrFrameDeleter>;

void KORMvFrExpectRightHanded(KORFrFMovingFrame& iFrame, double iT)
{
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  iFrame.GetAxisSystem(iT, origin, d1, d2, d3);
  EXPECT_NEAR(d1.Norm(), 1.0, 1e-12) << iT;
  EXPECT_NEAR(d2.Norm(), 1.0, 1e-12) << iT;
  EXPECT_NEAR(d1 * d2, 0.0, 1e-12) << iT;
  EXPECT_NEAR(((d1 ^ d2) - d3).Norm(), 0.0, 1e-12) << iT;
}
} // namespace

TEST(KORMvFrOrthoMk2, StraightGuideWithVerticalViewGivesTheCanonicalFrameEverywhere)
{
  KORFrFTestContainer container;
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  frame->SetViewingDirection(KORMathK);
  EXPECT_TRUE(frame->IsATypeOf(KORMovingFrameOrthogonal));
  EXPECT_FALSE(frame->IsATypeOf(KORMovingFramePseudoOrthogonal));
  for (double t : {0.0, 0.13, 0.5, 0.97, 1.0})
  {
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    frame->GetAxisSystem(t, origin, d1, d2, d3);
    EXPECT_NEAR(origin.DistanceTo(KORMathPoint(10 * t, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR((d1 - KORMathJ).Norm(), 0.0, 1e-12);
    EXPECT_NEAR((d2 - KORMathK).Norm(), 0.0, 1e-12);
    EXPECT_NEAR((d3 - KORMathI).Norm(), 0.0, 1e-12);
    std::unique_ptr<KORMathPlane> plane(frame->GetSectionPlane(t));
    EXPECT_NEAR(std::fabs(plane->GetNormal() * KORMathI), 1.0, 1e-12);
    EXPECT_NEAR(plane->Distance(KORMathPoint(10 * t, 7, -3)), 0.0, 1e-12);
    // The local frame placed at t carries local (a, b, c) to O + a D1 + b D2 + c D3, and back.
    std::unique_ptr<KORMathTransformation> toGlobal(frame->TransformLocalToGlobal(t));
    std::unique_ptr<KORMathTransformation> toLocal(frame->TransformGlobalToLocal(t));
    const KORMathPoint global = *toGlobal * KORMathPoint(1, 2, 3);
    EXPECT_NEAR(global.DistanceTo(KORMathPoint(10 * t + 3, 1, 2)), 0.0, 1e-12);
    EXPECT_NEAR((*toLocal * global).DistanceTo(KORMathPoint(1, 2, 3)), 0.0, 1e-12);
  }
}

TEST(KORMvFrOrthoMk2, DirectionsAreRightHandedAndNormalToTheTangentAcrossJoins)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  const KORMathPlane tiltedPlane(tilt.GetOrigin(), tilt.GetFirstDirection(), tilt.GetSecondDirection());
  KORGeoFactory* factory = container.Factory();
  // A quarter circle, a segment along its end tangent, another quarter circle the other way round.
  KORCurve* arc1 = factory->CreateCircle(3.0, tiltedPlane, 0.0, std::numbers::pi / 2);
  const KORMathPoint a = KORMvFrPlace(tilt, 0, 3, 0), b = KORMvFrPlace(tilt, -4, 3, 0);
  KORCurve* segment = container.Segment(a, b);
  const KORMathPlane secondPlane(KORMvFrPlace(tilt, -4, 6, 0), tilt.GetFirstDirection(), tilt.GetSecondDirection());
  KORCurve* arc2 = factory->CreateCircle(3.0, secondPlane, 3 * std::numbers::pi / 2, 2 * std::numbers::pi);
  auto guide = KORMvFrChain({arc1, segment, arc2});
  ASSERT_EQ(guide->GetNumberOfCurves(), 3);
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  // A planar guide that is not a curve of a plane's parameter plane: sampled, its plane's normal.
  EXPECT_NEAR(std::fabs(*frame->GetViewingDirection() * tilt.GetThirdDirection()), 1.0, 1e-9);
  auto* mapping = frame->GetMapping();
  for (int k = 0; k <= 200; ++k)
  {
    const double t = k / 200.0;
    KORMvFrExpectRightHanded(*frame, t);
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    frame->GetAxisSystem(t, origin, d1, d2, d3);
    EXPECT_NEAR(origin.DistanceTo(mapping->EvalPoint(t)), 0.0, 1e-9) << t;
    EXPECT_NEAR(std::fabs(d3 * KORMathDirection(mapping->EvalFirstDeriv(t))), 1.0, 1e-9) << t;
    // V is normal to every tangent of a planar guide: D2 is V itself.
    EXPECT_NEAR(d2 * *frame->GetViewingDirection(), 1.0, 1e-9) << t;
  }
}

TEST(KORMvFrOrthoMk2, WorkingDomainWindowForcesTheDomainsEndArcs)
{
  KORFrFTestContainer container;
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(5, 0, 0)),
                             container.Segment(KORMathPoint(5, 0, 0), KORMathPoint(10, 3, 0))});
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  auto* base = static_cast<KORFrFMovingFrameMk2*>(frame.get());
  // Without domains the mapping decides, also outside [0, 1].
  const double half = frame->GetMapping()->InvEval(0, guide->GetOneCrvLimit(0, 1).GetParam());
  KORFrFCCvParam param;
  base->Eval(half + 1e-3, param);
  EXPECT_EQ(param.GetCrvIndex(), 1);
  KORMathInterval domains[2] = {KORMathInterval(0.0, half), KORMathInterval(half, 1.0)};
  long starts[2] = {0, 1}, ends[2] = {0, 1};
  frame->SetDomains(domains, 2, starts, ends);
  frame->SetWorkingDomain(0);
  ASSERT_EQ(frame->GetNumberOfDomains(), 2);
  EXPECT_EQ(frame->GetOneDomain(2), nullptr);
  EXPECT_EQ(frame->GetOneDomain(-1), nullptr);
  // Past the window's high end (0.9 of domain 0) the end arc of domain 0 holds, beyond its end too.
  for (double t : {0.92 * half, half, half + 1e-3, half + 0.05})
  {
    base->Eval(t, param);
    EXPECT_EQ(param.GetCrvIndex(), 0) << t;
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    frame->GetAxisSystem(t, origin, d1, d2, d3);
    EXPECT_NEAR((d3 - KORMathI).Norm(), 0.0, 1e-12) << t;
    EXPECT_NEAR(origin.GetY(), 0.0, 1e-12) << t;
  }
  // Out-of-range working domains, negative ones included, change nothing.
  for (long bad : {2L, -1L, -5L})
  {
    frame->SetWorkingDomain(bad);
    EXPECT_EQ(frame->GetWorkingDomain(), 0) << bad;
    base->Eval(half + 1e-3, param);
    EXPECT_EQ(param.GetCrvIndex(), 0) << bad;
  }
  frame->SetWorkingDomain(1);
  base->Eval(half - 1e-3, param);
  EXPECT_EQ(param.GetCrvIndex(), 1);
}

TEST(KORMvFrOrthoMk2, DomainsOfHalvesGiveTheWindowFromAFifthToNineTwentieths)
{
  KORFrFTestContainer container;
  // Arcs of lengths 10, 37 and 53: joins at 0.1 and 0.47.
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0)),
                             container.Segment(KORMathPoint(10, 0, 0), KORMathPoint(10, 37, 0)),
                             container.Segment(KORMathPoint(10, 37, 0), KORMathPoint(10, 37, 53))});
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  auto* base = static_cast<KORFrFMovingFrameMk2*>(frame.get());
  KORMathInterval halves[2] = {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)};
  long starts[2] = {1, 2}, ends[2] = {1, 2};
  frame->SetDomains(halves, 2, starts, ends);
  frame->SetWorkingDomain(0);
  // Window [0.05, 0.45]: below it arc 1 is forced, inside it the mapping decides, above it arc 1 again.
  const struct
  {
    double t;
    long arc;
  } cases[] = {{0.04, 1}, {0.06, 0}, {0.44, 1}, {0.46, 1}, {0.48, 1}, {0.5, 1}};
  for (const auto& c : cases)
  {
    KORFrFCCvParam param;
    base->Eval(c.t, param);
    EXPECT_EQ(param.GetCrvIndex(), c.arc) << c.t;
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    frame->GetAxisSystem(c.t, origin, d1, d2, d3);
    EXPECT_NEAR((d3 - (c.arc == 0 ? KORMathI : KORMathJ)).Norm(), 0.0, 1e-12) << c.t;
    // On the forced arc the origin runs on along its line.
    if (c.arc == 1)
    {
      EXPECT_NEAR(origin.GetX(), 10.0, 1e-9) << c.t;
    }
  }
}

TEST(KORMvFrOrthoMk2, EvalAxisDerivativesMatchCentralDifferencesOnALongHelix)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  auto guide = KORMvFrChain({KORMvFrHelix(container, tilt)});
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  // Along the helix's axis V keeps its angle with the tangent (|N| about 100, |V x N| never small).
  frame->SetViewingDirection(tilt.GetThirdDirection());
  EXPECT_NEAR(frame->GetMapping()->GetTotalLength(), 100.0, 5.0);
  const double h = 1e-5;
  for (int k = 1; k < 200; ++k)
  {
    const double t = k / 200.0;
    double values[12], d1[12], d2[12], plus[12], minus[12], plus1[12], minus1[12];
    ASSERT_EQ(frame->EvalAxis(t, values, d1, d2), 1);
    frame->EvalAxis(t + h, plus, plus1, nullptr);
    frame->EvalAxis(t - h, minus, minus1, nullptr);
    // The value block is GetAxisSystem's frame.
    KORMathAxis axis;
    frame->GetAxisSystem(t, axis);
    EXPECT_NEAR((axis.GetFirstDirection() - KORMathVector(values[3], values[4], values[5])).Norm(), 0.0, 1e-12);
    EXPECT_NEAR((axis.GetThirdDirection() - KORMathVector(values[9], values[10], values[11])).Norm(), 0.0, 1e-12);
    for (int block = 0; block < 4; ++block)
    {
      const KORMathVector first(d1[3 * block], d1[3 * block + 1], d1[3 * block + 2]);
      const KORMathVector second(d2[3 * block], d2[3 * block + 1], d2[3 * block + 2]);
      KORMathVector fd1, fd2;
      for (int c = 0; c < 3; ++c)
      {
        const int i = 3 * block + c;
        fd1 = fd1 + KORMathVector(c == 0, c == 1, c == 2) * ((plus[i] - minus[i]) / (2 * h));
        fd2 = fd2 + KORMathVector(c == 0, c == 1, c == 2) * ((plus1[i] - minus1[i]) / (2 * h));
      }
      EXPECT_NEAR((fd1 - first).Norm(), 0.0, 1e-6 * std::max(1.0, first.Norm())) << t << " block " << block;
      EXPECT_NEAR((fd2 - second).Norm(), 0.0, 1e-6 * std::max(1.0, second.Norm())) << t << " block " << block;
    }
  }
}

TEST(KORMvFrOrthoMk2, PointsProjectAtTheFeetOfTheirPerpendiculars)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto straight = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  KORMvFrFrame frame(CreateOrthoMovingFrame(straight.get()));
  long n = -1;
  EXPECT_NEAR(frame->Project(factory, KORMathPoint(3, 5, 0), n), 0.3, 1e-9);
  EXPECT_EQ(n, 1);
  KORMathAxis axis;
  long status = -1;
  frame->Project(factory, KORMathPoint(3, 5, 0), axis, status);
  EXPECT_EQ(status, 1);
  EXPECT_NEAR(axis.GetOrigin().DistanceTo(KORMathPoint(3, 0, 0)), 0.0, 1e-9);
  EXPECT_NEAR((axis.GetThirdDirection() - KORMathI).Norm(), 0.0, 1e-12);

  // A quarter circle about a tilted axis followed by its tangent segment: a point on the circle's
  // plane at angle a projects at t = r a / length on the arc, and onto the segment at its own foot.
  const KORMathAxis tilt = KORMvFrTilted();
  const KORMathPlane plane(tilt.GetOrigin(), tilt.GetFirstDirection(), tilt.GetSecondDirection());
  const double r = 2.0, quarter = std::numbers::pi * r / 2, length = quarter + 6.0;
  auto guide = KORMvFrChain({factory->CreateCircle(r, plane, 0.0, std::numbers::pi / 2),
                             container.Segment(KORMvFrPlace(tilt, 0, r, 0), KORMvFrPlace(tilt, -6, r, 0))});
  KORMvFrFrame bent(CreateOrthoMovingFrame(guide.get()));
  const double angle = 0.7;
  const KORMathPoint onArcRay = KORMvFrPlace(tilt, 1.3 * std::cos(angle), 1.3 * std::sin(angle), 0);
  EXPECT_NEAR(bent->Project(factory, onArcRay, n), r * angle / length, 1e-7);
  double* all = nullptr;
  bent->Project(factory, onArcRay, n, all);
  std::unique_ptr<double[]> owned(all);
  ASSERT_GE(n, 1);
  EXPECT_NEAR(all[0], r * angle / length, 1e-7);
  // A point above the segment: one foot on it; along the arc's guide rank 0 only the arc is searched.
  const KORMathPoint aboveSegment = KORMvFrPlace(tilt, -2.5, 4.0, 1.5);
  EXPECT_NEAR(bent->Project(factory, aboveSegment, n), (quarter + 2.5) / length, 1e-7);
  KORFrFCCvParam* params = nullptr;
  bent->Project(factory, aboveSegment, n, params);
  std::unique_ptr<KORFrFCCvParam[]> ownedParams(params);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(params[0].GetCrvIndex(), 1);
  double* onSecond = nullptr;
  bent->Project(factory, aboveSegment, n, onSecond, 1, 1e-6);
  std::unique_ptr<double[]> ownedSecond(onSecond);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(onSecond[0], (quarter + 2.5) / length, 1e-7);
  double* onFirst = nullptr;
  bent->Project(factory, aboveSegment, n, onFirst, 0, 1e-6);
  std::unique_ptr<double[]> ownedFirst(onFirst);
  for (long i = 0; i < n; ++i)
    EXPECT_LE(onFirst[i], quarter / length + 1e-9);
  // An arc the guide does not have: nothing.
  double* none = nullptr;
  bent->Project(factory, aboveSegment, n, none, 2, 1e-6);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(none, nullptr);
}

TEST(KORMvFrOrthoMk2, MovingDomainSpansTheProjectionsInOrder)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  KORMathPoint a(7, 1, 1), b(2, -3, 0);
  frame->ComputeMovingDomain(factory, a, b);
  ASSERT_NE(frame->GetMovingDomain(), nullptr);
  EXPECT_NEAR(frame->GetMovingDomain()->GetLow(), 0.2, 1e-9);
  EXPECT_NEAR(frame->GetMovingDomain()->GetHigh(), 0.7, 1e-9);
  // A point beyond the guide's end has no foot: the error, and the domain stays.
  KORMathPoint beyond(15, 2, 0);
  EXPECT_EQ(KORRaisedId([&] { frame->ComputeMovingDomain(factory, a, beyond); }), 0x20003u);
  EXPECT_NEAR(frame->GetMovingDomain()->GetHigh(), 0.7, 1e-9);
}

TEST(KORMvFrOrthoMk2, DuplicatesShareOrCloneTheMappingAndKeepTheDescription)
{
  KORFrFTestContainer container;
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  auto other = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(0, 0, 4))});
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  auto* base = static_cast<KORFrFMovingFrameMk2*>(frame.get());
  EXPECT_EQ(frame->GetMFStruct()._viewingDirection, nullptr);
  EXPECT_EQ(frame->GetMFStruct()._type, KORMovingFrameOrthogonal);
  // Collinear samples: the canonical axis least aligned with the tangent along x, J before K.
  EXPECT_NEAR((*frame->GetViewingDirection() - KORMathJ).Norm(), 0.0, 1e-12);
  frame->SetViewingDirection(KORMathK);
  ASSERT_NE(frame->GetMFStruct()._viewingDirection, nullptr);
  EXPECT_NEAR((*frame->GetMFStruct()._viewingDirection - KORMathK).Norm(), 0.0, 0.0);
  KORMathInterval moving(0.1, 0.4);
  frame->SetMovingDomain(&moving);
  {
    KORMvFrFrame shared(CreateMovingFrame(frame.get(), 0));
    EXPECT_EQ(base->GetCloneMapping(), 1);
    EXPECT_EQ(shared->GetMapping(), frame->GetMapping());
    EXPECT_TRUE(shared->IsATypeOf(KORMovingFrameOrthogonal));
    EXPECT_NEAR((*shared->GetViewingDirection() - KORMathK).Norm(), 0.0, 0.0);
    EXPECT_NEAR(shared->GetMovingDomain()->GetHigh(), 0.4, 0.0);
    // A new guide on the sharing copy: the source's mapping stays with the source.
    shared->SetCcvMasterGuide(other.get());
    EXPECT_NE(shared->GetMapping(), frame->GetMapping());
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    shared->GetAxisSystem(0.5, origin, d1, d2, d3);
    EXPECT_NEAR(origin.DistanceTo(KORMathPoint(0, 0, 2)), 0.0, 1e-12);
    // The imposed direction stays: it is parallel to the new tangent, and the frame stays orthonormal.
    EXPECT_NEAR(((d1 ^ d2) - d3).Norm(), 0.0, 1e-12);
  }
  EXPECT_EQ(frame->GetMapping()->GetCompositeCurve(), guide.get());
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  frame->GetAxisSystem(0.25, origin, d1, d2, d3);
  EXPECT_NEAR(origin.DistanceTo(KORMathPoint(2.5, 0, 0)), 0.0, 1e-12);
  {
    KORMvFrFrame cloned(CreateMovingFrame(frame.get(), 1));
    EXPECT_NE(cloned->GetMapping(), frame->GetMapping());
    EXPECT_EQ(cloned->GetCcvMasterGuide(), guide.get());
  }
  EXPECT_EQ(KORRaisedId([] { CreateMovingFrame(nullptr, 0); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([] { CreateOrthoMovingFrame(nullptr); }), 0x20003u);
}

TEST(KORMvFrOrthoMk2, GuideDerivativesHoldOnBackwardsArcsOfUnevenSpeed)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  // The spline runs against the chain: its parameter goes down while t goes up, at an uneven speed.
  KORCurve* spline = container.Nurbs(3, {KORMvFrPlace(tilt, 9, 4, 1), KORMvFrPlace(tilt, 7, 5, 0),
                                         KORMvFrPlace(tilt, 6.5, 2, -1), KORMvFrPlace(tilt, 4.5, 1, 0.5),
                                         KORMvFrPlace(tilt, 4, 0, 0)});
  auto guide = KORMvFrChain({container.Segment(KORMvFrPlace(tilt, 0, 0, 0), KORMvFrPlace(tilt, 4, 0, 0)), spline});
  ASSERT_EQ(guide->GetOneCrvOrientation(1), -1);
  KORMvFrFrame frame(CreateOrthoMovingFrame(guide.get()));
  const double h = 1e-5;
  for (int k = 0; k <= 200; ++k)
  {
    const double t = 0.45 + 0.5 * k / 200.0;
    double p[3], n[3], p1[3], n1[3], p2[3], n2[3], plus[2][3], minus[2][3], scratch[3];
    ASSERT_EQ(frame->EvalNormal(t, p, n, p1, n1, p2, n2), 1);
    frame->EvalNormal(t + h, scratch, plus[0], scratch, plus[1], nullptr, nullptr);
    frame->EvalNormal(t - h, scratch, minus[0], scratch, minus[1], nullptr, nullptr);
    for (int c = 0; c < 3; ++c)
    {
      const double scale = std::max(1.0, std::fabs(n1[c]) + std::fabs(n2[c]));
      EXPECT_NEAR((plus[0][c] - minus[0][c]) / (2 * h), n1[c], 1e-6 * scale) << t;
      EXPECT_NEAR((plus[1][c] - minus[1][c]) / (2 * h), n2[c], 1e-6 * scale) << t;
      EXPECT_DOUBLE_EQ(p1[c], n[c]);
      EXPECT_DOUBLE_EQ(p2[c], n1[c]);
    }
  }
}
