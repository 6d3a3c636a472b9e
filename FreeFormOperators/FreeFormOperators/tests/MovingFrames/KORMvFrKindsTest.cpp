#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCoupling.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrameMk2.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMovingFrameStruct.h"
#include "KORMvFrPseudoOrthoFunctionX.h"
#include "KORRaisedId.h"
#include "MovingFrames/KORMvFrTestGuides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
struct KORMvFrKindsDeleter
{
  void operator()(KORFrFMovingFrame* iFrame) const
  {
    KORFrFMovingFrame* frame = iFrame;
    Remove(frame);
  }
};
using KORMvFrKindsFrame = std::unique_ptr<KORFrFMovingFrame, KORMvFrKindsDeleter>;

struct KORMvFrAxes
{
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
};

KORMvFrAxes KORMvFrAxesAt(KORFrFMovingFrame& iFrame, double iT)
{
  KORMvFrAxes axes;
  iFrame.GetAxisSystem(iT, axes.origin, axes.d1, axes.d2, axes.d3);
  return axes;
}

double KORMvFrGap(const KORMathVector& iA, const KORMathVector& iB) { return (iA - iB).Norm(); }
} // namespace

// Each kind on its reference guide: the directions the kind's rule gives in closed form, a right-handed
// orthonormal frame at every parameter, and the type the frame reports.
TEST(KORMvFrKinds, EachKindGivesItsDirectionsOnItsReferenceGuide)
{
  KORFrFTestContainer container;
  auto alongX = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  auto rising = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(5, 0, 5))});
  auto railY1 = KORMvFrChain({container.Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0))});
  KORMvFrRatioCoupling rails({alongX.get(), railY1.get()});
  const KORMathDirection upward = KORMathK;
  const double r = std::sqrt(0.5);
  const struct
  {
    const char* name;
    std::function<KORFrFMovingFrame*()> make;
    KORMovingFrameType type;
    KORMathDirection d1, d2, d3;
  } cases[] = {
    {"plane", [&] { return CreateParallelToPlaneMovingFrame(rising.get(), &upward); }, KORMovingFrameParallelToPlane,
     KORMathI, KORMathJ, KORMathK},
    {"ortho", [&] { return CreateOrthoMovingFrame(alongX.get()); }, KORMovingFrameOrthogonal, KORMathJ, KORMathK,
     KORMathI},
    {"pseudo", [&] { return CreatePseudoOrthoMovingFrame(rising.get()); }, KORMovingFramePseudoOrthogonal, KORMathJ,
     KORMathK, KORMathI},
    {"ortho rising", [&] { return CreateOrthoMovingFrame(rising.get()); }, KORMovingFrameOrthogonal, KORMathJ,
     KORMathDirection(-r, 0, r), KORMathDirection(r, 0, r)},
    {"ortho 2 curves", [&] { return CreateOrthoCrvCrvMovingFrame(alongX.get(), &rails); },
     KORMovingFrameOrthogonalTwoCurves, KORMathJ, KORMathK, KORMathI},
    {"pseudo 2 curves", [&] { return CreatePseudoOrthoCrvCrvMovingFrame(alongX.get(), &rails); },
     KORMovingFramePseudoOrthogonalTwoCurves, KORMathJ, KORMathK, KORMathI},
  };
  for (const auto& c : cases)
  {
    KORMvFrKindsFrame frame(c.make());
    if (c.type != KORMovingFramePseudoOrthogonalTwoCurves && c.type != KORMovingFrameParallelToPlane)
      frame->SetViewingDirection(KORMathK);
    if (c.type == KORMovingFrameParallelToPlane)
      frame->SetViewingDirection(KORMathJ);
    for (KORMovingFrameType other : {KORMovingFrameNone, KORMovingFrameParallelToPlane, KORMovingFrameOrthogonal,
                                     KORMovingFramePseudoOrthogonal, KORMovingFrameOrthogonalTwoCurves,
                                     KORMovingFramePseudoOrthogonalTwoCurves})
      EXPECT_EQ(frame->IsATypeOf(other), other == c.type ? 1 : 0) << c.name;
    for (int k = 0; k <= 20; ++k)
    {
      const double t = k / 20.0;
      const KORMvFrAxes axes = KORMvFrAxesAt(*frame, t);
      EXPECT_NEAR(KORMvFrGap(axes.d1, c.d1), 0.0, 1e-12) << c.name << " " << t;
      EXPECT_NEAR(KORMvFrGap(axes.d2, c.d2), 0.0, 1e-12) << c.name << " " << t;
      EXPECT_NEAR(KORMvFrGap(axes.d3, c.d3), 0.0, 1e-12) << c.name << " " << t;
      EXPECT_NEAR(KORMvFrGap(axes.d1 ^ axes.d2, axes.d3), 0.0, 1e-12) << c.name << " " << t;
      // Operations 20 and 19 give the same frame.
      KORMathAxis byT, byParam;
      frame->GetAxisSystem(t, byT);
      KORFrFCCvParam param;
      static_cast<KORFrFMovingFrameMk2*>(frame.get())->Eval(t, param);
      frame->GetAxisSystem(param, byParam);
      EXPECT_NEAR(byT.GetOrigin().DistanceTo(axes.origin), 0.0, 1e-12) << c.name;
      EXPECT_NEAR(byParam.GetOrigin().DistanceTo(axes.origin), 0.0, 1e-9) << c.name;
      EXPECT_NEAR(KORMvFrGap(byParam.GetThirdDirection(), axes.d3), 0.0, 1e-9) << c.name;
    }
    // A duplicate is the same kind and answers the same.
    KORMvFrKindsFrame copy(CreateMovingFrame(frame.get(), 1));
    EXPECT_TRUE(copy->IsATypeOf(c.type)) << c.name;
    EXPECT_NEAR(KORMvFrGap(KORMvFrAxesAt(*copy, 0.4).d1, c.d1), 0.0, 1e-12) << c.name;
  }
}

TEST(KORMvFrKinds, RightHandedFramesOnATiltedHelixForEveryKind)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  auto helix = KORMvFrChain({KORMvFrHelix(container, tilt)});
  // A second helix one unit further out along the radius, coupled at the same ratio.
  std::vector<KORMathPoint> poles;
  for (int k = 0; k < 48; ++k)
  {
    const double angle = 2.0 * std::numbers::pi * 3.85 * k / 47;
    poles.push_back(KORMvFrPlace(tilt, 5.0 * std::cos(angle), 5.0 * std::sin(angle), 6.0 * 3.85 * k / 47));
  }
  auto outer = KORMvFrChain({container.Nurbs(3, poles)});
  KORMvFrRatioCoupling rails({helix.get(), outer.get()});
  const KORMathDirection normal = tilt.GetSecondDirection();
  std::vector<KORMvFrKindsFrame> frames;
  frames.emplace_back(CreateParallelToPlaneMovingFrame(helix.get(), &normal));
  frames.emplace_back(CreateOrthoMovingFrame(helix.get()));
  frames.emplace_back(CreatePseudoOrthoMovingFrame(helix.get()));
  frames.emplace_back(CreateOrthoCrvCrvMovingFrame(helix.get(), &rails));
  frames.emplace_back(CreatePseudoOrthoCrvCrvMovingFrame(helix.get(), &rails));
  for (auto& frame : frames)
    for (int k = 0; k <= 200; ++k)
    {
      const double t = k / 200.0;
      const KORMvFrAxes axes = KORMvFrAxesAt(*frame, t);
      EXPECT_NEAR(axes.d1.Norm(), 1.0, 1e-12) << t;
      EXPECT_NEAR(axes.d2.Norm(), 1.0, 1e-12) << t;
      EXPECT_NEAR(axes.d1 * axes.d2, 0.0, 1e-12) << t;
      EXPECT_NEAR(KORMvFrGap(axes.d1 ^ axes.d2, axes.d3), 0.0, 1e-12) << t;
      EXPECT_NEAR(axes.origin.DistanceTo(frame->GetMapping()->EvalPoint(t)), 0.0, 1e-9) << t;
    }
}

TEST(KORMvFrKinds, PseudoOrthogonalSectionPlaneContainsTheViewingDirection)
{
  KORFrFTestContainer container;
  const KORMathAxis tilt = KORMvFrTilted();
  auto helix = KORMvFrChain({KORMvFrHelix(container, tilt)});
  KORMvFrKindsFrame frame(CreatePseudoOrthoMovingFrame(helix.get()));
  frame->SetViewingDirection(tilt.GetThirdDirection());
  const KORMathDirection v = tilt.GetThirdDirection();
  for (int k = 0; k <= 200; ++k)
  {
    const double t = k / 200.0;
    const KORMvFrAxes axes = KORMvFrAxesAt(*frame, t);
    EXPECT_NEAR(KORMvFrGap(axes.d2, v), 0.0, 1e-12) << t;
    double p[3], n[3];
    ASSERT_EQ(frame->EvalNormal(t, p, n, nullptr, nullptr, nullptr, nullptr), 1);
    const KORMathVector normal(n[0], n[1], n[2]);
    EXPECT_NEAR(normal * v, 0.0, 1e-9 * normal.Norm()) << t;
    EXPECT_NEAR(KORMvFrGap(KORMathDirection(normal), axes.d3), 0.0, 1e-9) << t;
    EXPECT_NEAR(KORMathPoint(p[0], p[1], p[2]).DistanceTo(axes.origin), 0.0, 1e-12) << t;
  }
  double values[12];
  EXPECT_EQ(frame->EvalAxis(0.5, values, nullptr, nullptr), 0);
}

TEST(KORMvFrKinds, PlaneKindKeepsItsNormalAndTheTwoCurveKindsHaveNoDerivatives)
{
  KORFrFTestContainer container;
  auto helix = KORMvFrChain({KORMvFrHelix(container, KORMvFrTilted())});
  const KORMathDirection up = KORMathK;
  KORMvFrKindsFrame frame(CreateParallelToPlaneMovingFrame(helix.get(), &up));
  const double h = 1e-5;
  for (int k = 1; k < 20; ++k)
  {
    const double t = k / 20.0;
    double p[3], n[3], p1[3], n1[3], p2[3], n2[3];
    ASSERT_EQ(frame->EvalNormal(t, p, n, p1, n1, p2, n2), 1);
    EXPECT_NEAR(KORMvFrGap(KORMathVector(n[0], n[1], n[2]), KORMathK), 0.0, 0.0);
    EXPECT_EQ(KORMathVector(n1[0], n1[1], n1[2]).Norm() + KORMathVector(n2[0], n2[1], n2[2]).Norm(), 0.0);
    double values[12], d1[12], d2[12], plus[12], minus[12];
    ASSERT_EQ(frame->EvalAxis(t, values, d1, d2), 1);
    frame->EvalAxis(t + h, plus, nullptr, nullptr);
    frame->EvalAxis(t - h, minus, nullptr, nullptr);
    EXPECT_NEAR(KORMvFrGap(KORMathVector(values[9], values[10], values[11]), KORMathK), 0.0, 0.0);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR((plus[i] - minus[i]) / (2 * h), d1[i], 1e-6 * std::max(1.0, std::fabs(d1[i]))) << t;
    for (int i = 3; i < 12; ++i)
      EXPECT_EQ(d1[i] + d2[i], 0.0);
  }
  auto alongX = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  auto railY1 = KORMvFrChain({container.Segment(KORMathPoint(0, 1, 0), KORMathPoint(10, 1, 0))});
  KORMvFrRatioCoupling rails({alongX.get(), railY1.get()});
  std::vector<KORMvFrKindsFrame> twoCurveFrames;
  twoCurveFrames.emplace_back(CreateOrthoCrvCrvMovingFrame(alongX.get(), &rails));
  twoCurveFrames.emplace_back(CreatePseudoOrthoCrvCrvMovingFrame(alongX.get(), &rails));
  for (auto& twoCurves : twoCurveFrames)
  {
    double values[12];
    EXPECT_EQ(twoCurves->EvalNormal(0.5, values, values + 3, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(twoCurves->EvalAxis(0.5, values, nullptr, nullptr), 0);
    long n = 7;
    double* params = nullptr;
    twoCurves->Project(container.Factory(), KORMathPoint(3, 5, 0), n, params);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(params, nullptr);
  }
}

TEST(KORMvFrKinds, TwoCurveKindsFollowTheChordOfACurvilinearCoupling)
{
  KORFrFTestContainer container;
  // At normalised arc length x the guides are at (10x, 0, 0) and (20x, 1, 0): chord (10x, 1, 0).
  auto guide = KORMvFrChain({container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0))});
  auto rail = KORMvFrChain({container.Segment(KORMathPoint(0, 1, 0), KORMathPoint(20, 1, 0))});
  KORFrFCompositeCurve* guides[2] = {guide.get(), rail.get()};
  KORFrFCoupling* coupling = CreateCurvilinearCoupling(2, guides);
  {
    std::vector<KORMvFrKindsFrame> frames;
    frames.emplace_back(CreateOrthoCrvCrvMovingFrame(guide.get(), coupling));
    frames.emplace_back(CreatePseudoOrthoCrvCrvMovingFrame(guide.get(), coupling));
    for (auto& frame : frames)
      for (int k = 0; k <= 200; ++k)
      {
        const double x = k / 200.0;
        const double n = std::sqrt(100 * x * x + 1);
        const KORMvFrAxes axes = KORMvFrAxesAt(*frame, x);
        EXPECT_NEAR(KORMvFrGap(axes.d1, KORMathVector(10 * x / n, 1 / n, 0)), 0.0, 1e-9) << x;
        EXPECT_NEAR(KORMvFrGap(axes.d2, KORMathK), 0.0, 1e-9) << x;
        EXPECT_NEAR(KORMvFrGap(axes.d3, KORMathVector(1 / n, -10 * x / n, 0)), 0.0, 1e-9) << x;
        EXPECT_NEAR(axes.origin.DistanceTo(KORMathPoint(10 * x, 0, 0)), 0.0, 1e-9) << x;
      }
  }
  Remove(coupling);
}
