#include "KORCrvEvalCommand.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrameMk2.h"
#include "KORKnotVector.h"
#include "KORMathInterval.h"
#include "KORMovingFrameStruct.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "MovingFrames/KORMvFrTestGuides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
struct KORMvFrBaseDeleter
{
  void operator()(KORFrFMovingFrame* iFrame) const
  {
    KORFrFMovingFrame* frame = iFrame;
    Remove(frame);
  }
};
using KORMvFrBaseFrame = std::unique_ptr<KORFrFMovingFrame, KORMvFrBaseDeleter>;

// A line of the parameter plane of the plane z = 5.
KORCurve* KORMvFrPLineOf(KORGeoFactory* iFactory, KORPlane* iPlane, double iU0, double iV0, double iU1, double iV1)
{
  return iFactory->CreatePLine(iPlane->CreateParam(iU0, iV0), iPlane->CreateParam(iU1, iV1), iPlane);
}
} // namespace

TEST(KORFrFMovingFrameMk2, ViewingDirectionOfParameterPlaneGuides)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(0, 0, 5), KORMathI, KORMathJ));
  // A line then a parabola of the plane: its normal, without sampling.
  KORKnotVector knots(2, 0, 1, 0.0, 1.0);
  const double poles[6] = {2, 0, 3, 0, 3, 1};
  KORCurve* parabola = factory->CreatePNurbs(knots, 0, poles, nullptr, plane, KORParameterizationAsGiven);
  auto bent = KORMvFrChain({KORMvFrPLineOf(factory, plane, 0, 0, 2, 0), parabola});
  ASSERT_EQ(bent->GetNumberOfCurves(), 2);
  KORMvFrBaseFrame frame(CreateOrthoMovingFrame(bent.get()));
  EXPECT_NEAR(std::fabs(*frame->GetViewingDirection() * KORMathK), 1.0, 1e-15);
  // Two collinear lines of the plane: sampled, collinear, the axis least aligned with x (J before K).
  auto straight = KORMvFrChain({KORMvFrPLineOf(factory, plane, 0, 0, 2, 0), KORMvFrPLineOf(factory, plane, 2, 0, 5, 0)});
  KORMvFrBaseFrame sampled(CreateOrthoMovingFrame(straight.get()));
  EXPECT_NEAR((*sampled->GetViewingDirection() - KORMathJ).Norm(), 0.0, 1e-12);
  // A new guide forgets a computed direction and keeps an imposed one.
  sampled->SetCcvMasterGuide(bent.get());
  EXPECT_NEAR(std::fabs(*sampled->GetViewingDirection() * KORMathK), 1.0, 1e-15);
  sampled->SetViewingDirection(KORMathI);
  sampled->SetCcvMasterGuide(straight.get());
  EXPECT_NEAR((*sampled->GetViewingDirection() - KORMathI).Norm(), 0.0, 0.0);
  // A helix spans space: the axis least aligned with its start tangent.
  auto helix = KORMvFrChain({KORMvFrHelix(container, KORMvFrTilted())});
  KORMvFrBaseFrame spatial(CreateOrthoMovingFrame(helix.get()));
  const KORMathDirection start(spatial->GetMapping()->EvalFirstDeriv(0.0));
  const double least = std::min({std::fabs(start * KORMathI), std::fabs(start * KORMathJ), std::fabs(start * KORMathK)});
  EXPECT_NEAR(std::fabs(*spatial->GetViewingDirection() * start), least, 1e-15);
}

TEST(KORFrFMovingFrameMk2, ParametricModeFollowsTheCouplingOnABackwardsArc)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  KORCurve* spline = container.Nurbs(3, {KORMvFrPlace(tilt, 9, 4, 1), KORMvFrPlace(tilt, 7, 5, 0),
                                         KORMvFrPlace(tilt, 6.5, 2, -1), KORMvFrPlace(tilt, 4, 0, 0)});
  auto guide = KORMvFrChain({container.Segment(KORMvFrPlace(tilt, 0, 0, 0), KORMvFrPlace(tilt, 4, 0, 0)), spline});
  ASSERT_EQ(guide->GetOneCrvOrientation(1), -1);
  KORMvFrRatioCoupling coupling({guide.get()}, 1);
  KORMvFrBaseFrame frame(CreateOrthoMovingFrame(guide.get()));
  frame->IsParametric();
  frame->SetCoupling(&coupling);
  frame->SetINumDom(1);
  for (double x : {0.0, 0.3, 0.77, 1.0})
  {
    KORMathPoint point;
    KORMathVector c1, c2, c3;
    spline->Eval(KORCrvParam(x, KORFrFLimitsOf(spline)), KORCrvEvalCommand::EvalUpToThirdDerivative, &point, &c1, &c2,
                 &c3);
    double p[3], n[3], p1[3], n1[3], p2[3], n2[3];
    frame->EvalNormal(x, p, n, p1, n1, p2, n2);
    EXPECT_NEAR(KORMathPoint(p[0], p[1], p[2]).DistanceTo(point), 0.0, 1e-12) << x;
    EXPECT_NEAR((KORMathVector(p1[0], p1[1], p1[2]) + c1).Norm(), 0.0, 1e-12) << x;
    EXPECT_NEAR((KORMathVector(p2[0], p2[1], p2[2]) - c2).Norm(), 0.0, 1e-12) << x;
    EXPECT_NEAR((KORMathVector(n2[0], n2[1], n2[2]) + c3).Norm(), 0.0, 1e-12) << x;
  }
  // A duplicate is parametric without the coupling: a clear error, not a crash.
  KORMvFrBaseFrame copy(CreateMovingFrame(frame.get(), 1));
  KORMathAxis axis;
  EXPECT_EQ(KORRaisedId([&] { copy->GetAxisSystem(0.5, axis); }), 0x20003u);
  copy->SetCoupling(&coupling);
  copy->SetINumDom(1);
  copy->GetAxisSystem(0.5, axis);
  frame->GetAxisSystem(0.5, axis);
}

TEST(KORFrFMovingFrameMk2, DescriptionsAndBadInputs)
{
  KORFrFTestContainer container;
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  auto rail = KORMvFrChain({container.Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0))});
  KORMvFrRatioCoupling coupling({guide.get(), rail.get()});
  const KORMathDirection n0 = KORMathK;
  // The description gives back the orthogonal and pseudo-orthogonal kinds with an imposed direction.
  for (KORMovingFrameType type : {KORMovingFrameNone, KORMovingFrameParallelToPlane, KORMovingFrameOrthogonal,
                                  KORMovingFramePseudoOrthogonal, KORMovingFrameOrthogonalTwoCurves,
                                  KORMovingFramePseudoOrthogonalTwoCurves})
  {
    KORMovingFrameStruct description;
    description._type = type;
    description._viewingDirection = &n0;
    KORMvFrBaseFrame frame(CreateMovingFrame(guide.get(), description));
    const bool made = type == KORMovingFrameOrthogonal || type == KORMovingFramePseudoOrthogonal;
    ASSERT_EQ(frame != nullptr, made) << type;
    if (!made)
      continue;
    EXPECT_TRUE(frame->IsATypeOf(type));
    const KORMovingFrameStruct back = frame->GetMFStruct();
    EXPECT_EQ(back._type, type);
    ASSERT_NE(back._viewingDirection, nullptr);
    EXPECT_NEAR((*back._viewingDirection - n0).Norm(), 0.0, 0.0);
  }
  KORMvFrBaseFrame plane(CreateParallelToPlaneMovingFrame(guide.get(), &n0));
  EXPECT_EQ(plane->GetMFStruct()._type, KORMovingFrameParallelToPlane);
  EXPECT_EQ(plane->GetMFStruct()._viewingDirection, nullptr);

  const struct
  {
    const char* name;
    std::function<KORFrFMovingFrame*()> make;
    unsigned int id;
  } bad[] = {
    {"plane without guide", [&] { return CreateParallelToPlaneMovingFrame(nullptr, &n0); }, 0x20003},
    {"plane without normal", [&] { return CreateParallelToPlaneMovingFrame(guide.get(), nullptr); }, 0x20003},
    {"ortho without guide", [] { return CreateOrthoMovingFrame(nullptr); }, 0x20003},
    {"pseudo without guide", [] { return CreatePseudoOrthoMovingFrame(nullptr); }, 0x20003},
    {"2 curves without coupling", [&] { return CreateOrthoCrvCrvMovingFrame(guide.get(), nullptr); }, 0x20003},
    {"2 curves without guide", [&] { return CreateOrthoCrvCrvMovingFrame(nullptr, &coupling); }, 0x20003},
    {"pseudo 2 curves without coupling", [&] { return CreatePseudoOrthoCrvCrvMovingFrame(guide.get(), nullptr); },
     0x20003},
    {"copy of nothing", [] { return CreateMovingFrame(nullptr, 1); }, 0x20003},
  };
  for (const auto& c : bad)
  {
    EXPECT_EQ(KORRaisedId([&] { KORMvFrBaseFrame frame(c.make()); }), c.id) << c.name;
  }
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreatePseudoOrthoCrvCrvMovingFrame(guide.get(), nullptr); }).empty(), false);

  // Collinear first and last guides span no plane: 0x20002, the direction left at x.
  auto sameLine = KORMvFrChain({container.Segment(KORMathPoint(12, 0, 0), KORMathPoint(20, 0, 0))});
  KORMvFrRatioCoupling collinear({guide.get(), sameLine.get()});
  KORMvFrBaseFrame flat(CreatePseudoOrthoCrvCrvMovingFrame(guide.get(), &collinear));
  EXPECT_EQ(KORRaisedId([&] { flat->GetViewingDirection(); }), 0x20002u);
  // Domains given without their arcs are refused and the frame keeps its own.
  KORMvFrBaseFrame frame(CreateOrthoMovingFrame(guide.get()));
  KORMathInterval domains[1] = {KORMathInterval(0.0, 1.0)};
  long arcs[1] = {0};
  frame->SetDomains(domains, 1, arcs, arcs);
  EXPECT_EQ(KORRaisedId([&] { frame->SetDomains(domains, 1, nullptr, arcs); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { frame->SetDomains(domains, 1, arcs, nullptr); }), 0x20003u);
  long beyond[1] = {1}, negative[1] = {-1};
  EXPECT_EQ(KORRaisedId([&] { frame->SetDomains(domains, 1, arcs, beyond); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { frame->SetDomains(domains, 1, negative, arcs); }), 0x20008u);
  EXPECT_EQ(frame->GetNumberOfDomains(), 1);
  frame->SetDomains(nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(frame->GetNumberOfDomains(), 0);
  // A moving domain from no interval leaves it unset.
  frame->SetMovingDomain(nullptr);
  EXPECT_EQ(frame->GetMovingDomain(), nullptr);
}

// The frame keeps its last point: a new guide or new domains give the point a fresh frame gives.
TEST(KORFrFMovingFrameMk2, KeptPointFollowsANewGuideAndNewDomains)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(1, -2, 5), KORMathI, KORMathJ));
  auto first = KORMvFrChain({KORMvFrPLineOf(factory, plane, 0, 0, 2, 0), KORMvFrPLineOf(factory, plane, 2, 0, 5, 1)});
  auto second = KORMvFrChain({KORMvFrPLineOf(factory, plane, 0, 1, 3, 2), KORMvFrPLineOf(factory, plane, 3, 2, 5, 4)});
  const KORMathDirection normal(KORMathI);
  KORMvFrBaseFrame frame(CreateParallelToPlaneMovingFrame(first.get(), &normal));
  KORMvFrBaseFrame fresh(CreateParallelToPlaneMovingFrame(second.get(), &normal));
  const auto pointAt = [](KORFrFMovingFrame& ioFrame, double iT)
  {
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    ioFrame.GetAxisSystem(iT, origin, d1, d2, d3);
    return origin;
  };
  for (const double t : {0.3, 0.8})
  {
    SCOPED_TRACE(t);
    const KORMathPoint before = pointAt(*frame, t);
    frame->SetCcvMasterGuide(second.get());
    const KORMathPoint after = pointAt(*frame, t);
    EXPECT_EQ(after.DistanceTo(pointAt(*fresh, t)), 0.0);
    EXPECT_GT(after.DistanceTo(before), 0.5);
    frame->SetCcvMasterGuide(first.get());
  }
  // A window that ends before t: the point of the end arc continued, as a fresh frame with those domains.
  frame->SetCcvMasterGuide(second.get());
  const KORMathPoint unwindowed = pointAt(*frame, 0.8);
  KORMathInterval domains[1] = {KORMathInterval(0.0, 0.5)};
  long starts[1] = {0};
  long ends[1] = {0};
  for (KORFrFMovingFrame* each : {frame.get(), fresh.get()})
  {
    each->SetDomains(domains, 1, starts, ends);
    each->SetWorkingDomain(0);
  }
  const KORMathPoint windowed = pointAt(*frame, 0.8);
  EXPECT_EQ(windowed.DistanceTo(pointAt(*fresh, 0.8)), 0.0);
  EXPECT_GT(windowed.DistanceTo(unwindowed), 1e-6);
}

// The frame keeps its last evaluation of each order: asked again at one parameter, in any order of the
// orders and across its working domains (whose windows change the arc evaluated), every value equals a
// fresh frame's bit for bit.
TEST(KORFrFMovingFrameMk2, KeptEvaluationsEqualAFreshFramesAtEveryOrder)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  KORCurve* spline = container.Nurbs(3, {KORMvFrPlace(tilt, 4, 0, 0), KORMvFrPlace(tilt, 6, 2, 1),
                                         KORMvFrPlace(tilt, 7, 5, -1), KORMvFrPlace(tilt, 9, 4, 2)});
  auto guide = KORMvFrChain({container.Segment(KORMvFrPlace(tilt, 0, 0, 0), KORMvFrPlace(tilt, 4, 0, 0)), spline});
  KORMathInterval domains[2] = {KORMathInterval(0.0, 0.4), KORMathInterval(0.4, 1.0)};
  long starts[2] = {0, 1};
  long ends[2] = {0, 1};
  const auto make = [&](long iDomain)
  {
    KORMvFrBaseFrame frame(CreateOrthoMovingFrame(guide.get()));
    frame->SetDomains(domains, 2, starts, ends);
    frame->SetWorkingDomain(iDomain);
    return frame;
  };
  // Point, normal and their derivatives up to iOrder (1 to 3), as the frame gives them.
  const auto values = [](KORFrFMovingFrame& ioFrame, double iT, int iOrder)
  {
    std::vector<double> out(18, 0.0);
    double* d = out.data();
    ioFrame.EvalNormal(iT, d, d + 3, iOrder >= 2 ? d + 6 : nullptr, iOrder >= 2 ? d + 9 : nullptr,
                       iOrder >= 2 ? d + 12 : nullptr, iOrder >= 3 ? d + 15 : nullptr);
    return out;
  };
  KORMvFrBaseFrame kept = make(0);
  struct Step
  {
    long domain;
    double t;
    int order;
  };
  // The same parameters again at other orders, then in the other domain (0.39 and 0.41 lie outside
  // one domain's window and inside the other's).
  const Step steps[] = {{0, 0.39, 1}, {0, 0.39, 2}, {0, 0.39, 1}, {0, 0.39, 3}, {0, 0.2, 2},  {0, 0.39, 2},
                        {1, 0.39, 2}, {1, 0.39, 1}, {1, 0.41, 3}, {0, 0.41, 3}, {0, 0.41, 1}, {1, 0.41, 1}};
  for (const Step& step : steps)
  {
    SCOPED_TRACE(testing::Message() << step.domain << " " << step.t << " " << step.order);
    kept->SetWorkingDomain(step.domain);
    KORMvFrBaseFrame fresh = make(step.domain);
    EXPECT_EQ(values(*kept, step.t, step.order), values(*fresh, step.t, step.order));
    KORMathPoint origin, freshOrigin;
    KORMathDirection d1, d2, d3, f1, f2, f3;
    kept->GetAxisSystem(step.t, origin, d1, d2, d3);
    fresh->GetAxisSystem(step.t, freshOrigin, f1, f2, f3);
    EXPECT_EQ(origin.DistanceTo(freshOrigin), 0.0);
    EXPECT_EQ((d3 - f3).Norm(), 0.0);
  }
}
