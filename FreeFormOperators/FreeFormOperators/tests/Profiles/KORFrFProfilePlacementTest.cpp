#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORHelix.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "Profiles/KORFrFProfileTestGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
struct FrFPlacementDeleter
{
  void operator()(KORFrFProfile* iProfile) const { Remove(iProfile); }
  void operator()(KORFrFMovingFrame* iFrame) const { Remove(iFrame); }
};
using FrFPlacementProfile = std::unique_ptr<KORFrFProfile, FrFPlacementDeleter>;
using FrFPlacementFrame = std::unique_ptr<KORFrFMovingFrame, FrFPlacementDeleter>;

// The master guide: the tilted frame's z axis from z = -5 to z = 5 (length 10, so t = (z + 5) / 10).
struct FrFPlacementScene
{
  explicit FrFPlacementScene(const KORFrFTestContainer& iContainer)
    : guide(CreateCompositeCurve(iContainer.Segment(FrFProfileAt(0, 0, -5), FrFProfileAt(0, 0, 5)))),
      frame(CreateOrthoMovingFrame(guide.get()))
  {
  }
  std::unique_ptr<KORFrFCompositeCurve> guide;
  FrFPlacementFrame frame;
};

std::unique_ptr<KORFrFCompositeCurve> FrFPlacementChain(const KORFrFTestContainer& iContainer,
                                                        const std::vector<KORMathPoint>& iPoles)
{
  KORCurve* curve = iContainer.Nurbs(static_cast<long>(iPoles.size()) - 1, iPoles);
  return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(curve));
}

void FrFPlacementExpectAxis(const KORMathAxis& iAxis, const KORMathPoint& iOrigin, const char* iName)
{
  EXPECT_LT(iAxis.GetOrigin().DistanceTo(iOrigin), 1e-9) << iName;
  EXPECT_LT(FrFProfileSine(iAxis.GetThirdDirection(), FrFProfileTiltedAxis().GetThirdDirection()), 1e-9) << iName;
  EXPECT_LT(std::fabs(iAxis.GetFirstDirection() * iAxis.GetThirdDirection()), 1e-9) << iName;
}
} // namespace

TEST(KORFrFProfilePlacement, ProfilePlacedOnTheGuidePointItMeetsOrOnThePlaneCrossing)
{
  KORFrFTestContainer container;
  FrFPlacementScene scene(container);
  // A profile across the guide in the section plane z = -2 (t = 0.3).
  auto across = FrFPlacementChain(container, {FrFProfileAt(-1, -1, -2), FrFProfileAt(1, -1, -2),
                                              FrFProfileAt(1, 1, -2), FrFProfileAt(2, 2, -2)});
  // A profile in a plane through (0, 0, 1) (t = 0.6) leaning on the guide, whose curve stays away from it.
  const double h = 1. / std::numbers::sqrt2;
  auto inLeaning = [&](double iU, double iV) { return FrFProfileAt(iV * h, iU, 1. - iV * h); };
  auto leaning = FrFPlacementChain(container, {inLeaning(2., 1.), inLeaning(3., 0.), inLeaning(2.5, -1.)});
  struct Case
  {
    const char* name;
    KORFrFCompositeCurve* profile;
    bool minDistance;
    unsigned char result;
    double w;
    KORMathPoint origin;
  };
  const Case cases[] = {
    {"across, nearest", across.get(), false, 1, 0.3, FrFProfileAt(0, 0, -2)},
    {"across, min distance", across.get(), true, 1, 0.3, FrFProfileAt(0, 0, -2)},
    {"leaning, min distance crosses the plane", leaning.get(), true, 1, 0.6, FrFProfileAt(0, 0, 1)},
  };
  for (const Case& c : cases)
  {
    FrFPlacementProfile profile(CreateProfile(container.Factory(), c.profile));
    double w = -1.;
    const unsigned char result =
      c.minDistance ? profile->ComputeMinDistanceAxis(container.Factory(), scene.guide.get(), scene.frame.get(), w)
                    : profile->ComputeIntersectAxis(container.Factory(), scene.guide.get(), scene.frame.get(), w);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_NEAR(w, c.w, 1e-9) << c.name;
    FrFPlacementExpectAxis(*profile->GetAxis(), c.origin, c.name);
  }
  // Without the crossing the leaning profile's nearest guide point is off its plane: placed, but not found.
  FrFPlacementProfile profile(CreateProfile(container.Factory(), leaning.get()));
  double w = -1.;
  EXPECT_EQ(profile->ComputeIntersectAxis(container.Factory(), scene.guide.get(), scene.frame.get(), w), 0);
  const KORMathPoint origin = profile->GetAxis()->GetOrigin();
  EXPECT_GT(profile->GetPlane()->Distance(origin), container.Resolution());
  EXPECT_NEAR(w, (FrFProfileTiltedAxis().GetThirdDirection() * (origin - FrFProfileAt(0, 0, -5))) / 10., 1e-9);
}

// A guide point off the profile's plane is not found on whichever side of the plane it lies: profiles
// leaning either way on the guide, drawn in both directions, so that the planes' normals point both ways.
TEST(KORFrFProfilePlacement, GuidePointOffThePlaneOnEitherSideIsNotFound)
{
  KORFrFTestContainer container;
  FrFPlacementScene scene(container);
  const double h = 1. / std::numbers::sqrt2;
  bool sides[2] = {false, false};
  for (double lean : {1., -1.})
    for (bool reversed : {false, true})
    {
      // In the plane through (0, 0, 1) with normal (1, 0, lean) / sqrt 2, away from the guide.
      auto in = [&](double iU, double iV) { return FrFProfileAt(iV * h, iU, 1. - lean * iV * h); };
      std::vector<KORMathPoint> poles = {in(2., 1.), in(3., 0.), in(2.5, -1.)};
      if (reversed)
        std::reverse(poles.begin(), poles.end());
      auto chain = FrFPlacementChain(container, poles);
      FrFPlacementProfile profile(CreateProfile(container.Factory(), chain.get()));
      double w = -1.;
      EXPECT_EQ(profile->ComputeIntersectAxis(container.Factory(), scene.guide.get(), scene.frame.get(), w), 0)
        << lean << (reversed ? " reversed" : "");
      const double distance = profile->GetPlane()->Distance(profile->GetAxis()->GetOrigin());
      EXPECT_GT(std::fabs(distance), container.Resolution());
      sides[distance > 0. ? 1 : 0] = true;
    }
  EXPECT_TRUE(sides[0] && sides[1]) << "both sides of the plane are tried";
}

TEST(KORFrFProfilePlacement, GuidePointBeyondTheFrameClampsTheParameterAndReportsIt)
{
  KORFrFTestContainer container;
  FrFPlacementScene scene(container);
  // A second guide beside the master that runs on past its end; the profile starts on it at z = 7.
  std::unique_ptr<KORFrFCompositeCurve> beside(
    CreateCompositeCurve(container.Segment(FrFProfileAt(1, 0, -5), FrFProfileAt(1, 0, 8))));
  KORNurbsCurve* curve = static_cast<KORNurbsCurve*>(
    container.Nurbs(2, {FrFProfileAt(1, 0, 7), FrFProfileAt(2, 1, 7), FrFProfileAt(3, 0, 7)}));
  FrFPlacementProfile profile(CreateProfile(1, &curve, nullptr));
  double w = -1.;
  EXPECT_EQ(profile->ComputeIntersectAxis(container.Factory(), beside.get(), scene.frame.get(), w), 0);
  EXPECT_EQ(w, 1.);
  EXPECT_LT(profile->GetAxis()->GetOrigin().DistanceTo(FrFProfileAt(1, 0, 7)), 1e-9);
}

TEST(KORFrFProfilePlacement, ProjectionPlacementNeedsAChainAndTheMasterGuide)
{
  KORFrFTestContainer container;
  FrFPlacementScene scene(container);
  auto across = FrFPlacementChain(container, {FrFProfileAt(-1, -1, 2), FrFProfileAt(1, -1, 2),
                                              FrFProfileAt(1, 1, 2), FrFProfileAt(2, 2, 2)});
  FrFPlacementProfile profile(CreateProfile(container.Factory(), across.get()));
  KORFrFCCvParam frameParam, guideParam;
  EXPECT_EQ(profile->ComputeProjectAxis(container.Factory(), scene.guide.get(), scene.frame.get(), frameParam,
                                        guideParam),
            1);
  FrFPlacementExpectAxis(*profile->GetAxis(), FrFProfileAt(0, 0, 2), "projection");
  KORMathPoint onGuide;
  scene.guide->EvalPoint(guideParam, &onGuide);
  EXPECT_LT(onGuide.DistanceTo(FrFProfileAt(0, 0, 2)), 1e-9);

  std::unique_ptr<KORFrFCompositeCurve> other(
    CreateCompositeCurve(container.Segment(FrFProfileAt(0, 0, -5), FrFProfileAt(0, 0, 5))));
  KORNurbsCurve* curve = static_cast<KORNurbsCurve*>(
    container.Nurbs(1, {FrFProfileAt(-1, 0, 0), FrFProfileAt(1, 0, 0)}));
  FrFPlacementProfile fromNurbs(CreateProfile(1, &curve, nullptr));
  struct Case
  {
    const char* name;
    KORFrFProfile* profile;
    KORFrFCompositeCurve* guide;
  };
  const Case cases[] = {{"no chain", fromNurbs.get(), scene.guide.get()},
                        {"not the master", profile.get(), other.get()}};
  for (const Case& c : cases)
  {
    const KORMathPoint before = c.profile->GetAxis()->GetOrigin();
    EXPECT_EQ(KORRaisedId([&] {
                c.profile->ComputeProjectAxis(container.Factory(), c.guide, scene.frame.get(), frameParam, guideParam);
              }),
              0x20018u)
      << c.name;
    EXPECT_EQ(c.profile->GetAxis()->GetOrigin(), before) << c.name;
  }
  double w = 0.;
  EXPECT_EQ(KORRaisedId([&] { profile->ComputeIntersectAxis(container.Factory(), nullptr, scene.frame.get(), w); }),
            0x20003u);
  EXPECT_EQ(KORRaisedId([&] { profile->ComputeMinDistanceAxis(container.Factory(), other.get(), nullptr, w); }),
            0x20003u);
}

TEST(KORFrFProfilePlacement, ProfileOfAnyCurvesTakesTheirParametersAndFailsWithoutTouchingItsInputs)
{
  KORFrFTestContainer container;
  // A quarter circle of radius 2 then a segment, in the tilted plane.
  const KORMathAxis tilted = FrFProfileTiltedAxis();
  const KORMathPlane plane(tilted.GetOrigin(), tilted.GetFirstDirection(), tilted.GetSecondDirection());
  KORCurve* curves[2] = {container.Factory()->CreateCircle(2., plane, 0., std::numbers::pi / 2.),
                         container.Segment(FrFProfileAt(0, 2), FrFProfileAt(-3, 2))};
  FrFPlacementProfile profile(CreateProfile(container.Factory(), 2, curves, nullptr));
  ASSERT_EQ(profile->GetNumberOfSegments(), 2);
  for (long i = 0; i < 2; ++i)
  {
    EXPECT_EQ(profile->GetOneCurve(i), curves[i]);
    KORNurbsCurve* segment = profile->GetOneSegment(i)->ConvertToNurbsCurve(container.Factory());
    const KORCrvLimits range = KORFrFLimitsOf(segment);
    const KORCrvLimits limits = KORFrFLimitsOf(curves[i]);
    EXPECT_NEAR(range.GetLowParam(), limits.GetLowParam(), 1e-12) << i;
    EXPECT_NEAR(range.GetHighParam(), limits.GetHighParam(), 1e-12) << i;
    container.Factory()->Remove(segment, KORITOVContainer::KORRemoveObjectOnly);
  }
  // The arc's segment is the circle itself: 200 points of its NURBS form at radius 2 from the centre.
  KORNurbsCurve* arc = profile->GetOneSegment(0)->ConvertToNurbsCurve(container.Factory());
  const KORCrvLimits arcLimits = KORFrFLimitsOf(arc);
  for (int k = 0; k <= 200; ++k)
  {
    KORMathPoint point;
    arc->Eval(KORCrvParam(k / 200., arcLimits), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    EXPECT_NEAR(point.DistanceTo(tilted.GetOrigin()), 2., 1e-12) << k;
    EXPECT_LT(plane.Distance(point), 1e-12) << k;
  }
  EXPECT_LT(profile->GetPlane()->Distance(FrFProfileAt(-3, 2)), 1e-12);

  // A helix has no exact NURBS form: the creation fails.
  KORCurve* helix = container.Factory()->CreateHelix(KORMathLine(tilted.GetOrigin(), tilted.GetThirdDirection()),
                                                     FrFProfileAt(3, 0), 0., 4. * std::numbers::pi, 1., 1, 0.);
  // A NURBS input comes back from its conversion as itself: the failed creation leaves it in place.
  KORCurve* nurbs = container.Nurbs(2, {FrFProfileAt(0, 0), FrFProfileAt(1, 1), FrFProfileAt(2, 0)});
  KORCurve* mixed[3] = {nurbs, curves[0], helix};
  EXPECT_EQ(KORRaisedId([&] { CreateProfile(container.Factory(), 3, mixed, nullptr); }), 0x2000au);
  KORMathPoint middle;
  nurbs->Eval(KORCrvParam(0.5, KORFrFLimitsOf(nurbs)), KORCrvEvalCommand::EvalPoint, &middle, nullptr, nullptr,
              nullptr);
  EXPECT_LT(middle.DistanceTo(FrFProfileAt(1, 0.5)), 1e-12);
  // Bad arrays are refused before any conversion.
  KORCurve* holes[2] = {curves[0], nullptr};
  KORCurve** noCurves = nullptr;
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateProfile(container.Factory(), 2, noCurves, nullptr); }),
            "Can not create a CreateFrFProfile with a NULL KORCurve.");
  EXPECT_EQ(KORRaisedId([&] { CreateProfile(container.Factory(), 2, holes, nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateProfile(container.Factory(), 0, curves, nullptr); }), 0x20008u);
}
