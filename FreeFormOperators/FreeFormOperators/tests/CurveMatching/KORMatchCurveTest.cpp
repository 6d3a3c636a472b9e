#include "CurveMatching/KORMatchTestSupport.h"
#include "KORMatchCurve.h"
#include "KORMathPlane.h"
#include "KORPointOnCurve.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVMode.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <sstream>

namespace
{
struct MatchCurveDeleter
{
  void operator()(KORMatchCurve* iOperator) const { Remove(iOperator); }
};
using MatchCurvePtr = std::unique_ptr<KORMatchCurve, MatchCurveDeleter>;

const KORMatchFrame kMcFrame;

// A cubic of 8 poles on uneven knots, so that the end spans differ from one another.
KORNurbsCurve* McCurve(KORGeoFactory* iFactory)
{
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < 8; ++i)
    poles.push_back(kMcFrame.At(1.0 + i, 0.8 * std::sin(1.1 * i), 0.1 * i * i));
  return KORMatchNurbs(iFactory, 3, {0.0, 0.7, 1.1, 2.0, 3.4, 4.0}, {4, 1, 1, 1, 1, 4}, poles);
}

// The circle of radius 3 the curves are matched to, in a plane tilted against the frame.
KORCurve* McCircle(KORGeoFactory* iFactory)
{
  const KORMathVector u = std::cos(0.6) * kMcFrame.y + std::sin(0.6) * kMcFrame.z;
  return iFactory->CreateCircle(3.0, KORMathPlane(kMcFrame.At(-4.0, 2.0, 1.0), kMcFrame.x, u), 0.0,
                                std::numbers::pi * 1.5);
}

KORPointOnCurve* McLimit(KORGeoFactory* iFactory, KORCurve* iCurve, bool iAtStart)
{
  return iFactory->CreatePointOnCurve(iAtStart ? iCurve->GetStartLimit() : iCurve->GetEndLimit(), iCurve);
}

KORCrvParam McParam(const KORCurve* iCurve, double iValue)
{
  KORCrvParam param;
  iCurve->CreateParam(iValue, param);
  return param;
}
} // namespace

// Position only: the end pole lands on the point and no other pole moves; the curve keeps its tag.
TEST(KORMatchCurve, PositionMovesOnlyTheEndPole)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (bool atStart : {true, false})
  {
    KORNurbsCurve* curve = McCurve(factory);
    const unsigned long tag = curve->GetPersistentTag();
    const std::vector<KORMathPoint> before = KORMatchPoles(*curve);
    const KORMathPoint target = kMcFrame.At(atStart ? 0.5 : 8.5, 0.3, -0.4);
    MatchCurvePtr match(
      CreateMatchCurve(factory, McLimit(factory, curve, atStart), curve, factory->CreateCartesianPoint(target), BASIC));
    const std::vector<KORMathPoint> after = KORMatchPoles(*curve);
    ASSERT_EQ(after.size(), before.size());
    const size_t moved = atStart ? 0 : after.size() - 1;
    for (size_t i = 0; i < after.size(); ++i)
    {
      EXPECT_EQ(after[i], i == moved ? target : before[i]) << i;
    }
    EXPECT_EQ(curve->GetPersistentTag(), tag);
    EXPECT_LT(KORPointAt(*curve, atStart ? KORMatchStart(*curve) : KORMatchEndParam(*curve)).DistanceTo(target), 1e-12);
  }
}

// Tangent and curvature continuity to a circle, at either end, from either half of the circle (which
// sets the default orientation), on uneven knots; the poles past the matched ones stay.
TEST(KORMatchCurve, TangentAndCurvatureMatchACircleOnUnevenKnots)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = McCircle(factory);
  const KORMathPoint centre = kMcFrame.At(-4.0, 2.0, 1.0);
  for (long continuity : {2L, 3L})
  {
    for (bool atStart : {true, false})
    {
      for (double angle : {0.9, 3.8})
      {
        SCOPED_TRACE(testing::Message() << continuity << " " << atStart << " " << angle);
        KORNurbsCurve* curve = McCurve(factory);
        const std::vector<KORMathPoint> before = KORMatchPoles(*curve);
        const KORCrvParam param = McParam(circle, 3.0 * angle);
        KORPointOnCurve* limit = McLimit(factory, curve, atStart);
        MatchCurvePtr match(CreateMatchCurve(factory, limit, curve, circle, param, ADVANCED));
        match->SetTransitionContinuity(continuity);
        match->Run();
        // Second half: +1, first half: -1.
        const long orientation = angle > 0.75 * std::numbers::pi ? 1 : -1;
        EXPECT_EQ(match->GetTangentOrientation(), orientation);
        const KORCrvOpJet ref = KORCrvOpJetAt(*circle, param);
        const KORCrvOpJet end = KORCrvOpJetAt(*curve, atStart ? KORMatchStart(*curve) : KORMatchEndParam(*curve));
        EXPECT_LT(end.point.DistanceTo(ref.point), 1e-12);
        const double sign = (atStart ? 1.0 : -1.0) * static_cast<double>(orientation);
        EXPECT_LT(KORCrvOpAngle(end.d1, sign * ref.d1), 1e-10);
        if (continuity == 3)
        {
          const KORMathVector expected = (1.0 / 9.0) * (centre - ref.point);
          EXPECT_LT((end.Curvature() - expected).Norm(), 1e-9 / 3.0);
        }
        const std::vector<KORMathPoint> after = KORMatchPoles(*curve);
        for (size_t k = static_cast<size_t>(continuity); k < after.size(); ++k)
        {
          const size_t i = atStart ? k : after.size() - 1 - k;
          EXPECT_EQ(after[i], before[i]) << i;
        }
        for (int i = 0; i <= 200; ++i)
        {
          const double t = KORMatchStart(*curve) + (KORMatchEndParam(*curve) - KORMatchStart(*curve)) * i / 200.0;
          EXPECT_TRUE(std::isfinite(KORPointAt(*curve, t).GetX()));
        }
      }
    }
  }
}

// A cubic of 4 poles matched in curvature while holding 2 poles is raised to degree 4 first.
TEST(KORMatchCurve, TooFewPolesRaiseTheDegree)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = McCircle(factory);
  KORNurbsCurve* curve = KORMatchNurbs(factory, 3, {0.0, 1.0}, {4, 4},
                                       {kMcFrame.At(1, 0, 0), kMcFrame.At(2, 1, 0), kMcFrame.At(3, 1, 1),
                                        kMcFrame.At(4, 0, 2)});
  const KORMathPoint last = curve->GetOneControlPoint(4);
  const KORCrvParam param = McParam(circle, 3.0 * 4.0);
  MatchCurvePtr match(CreateMatchCurve(factory, McLimit(factory, curve, true), curve, circle, param, ADVANCED));
  match->SetTransitionContinuity(3);
  match->SetOppositeConstraint(2);
  match->Run();
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 4);
  EXPECT_EQ(curve->GetKnotVector()->GetNumberOfControlPoints(), 5);
  EXPECT_LT(curve->GetOneControlPoint(5).DistanceTo(last), 1e-12);
  const KORCrvOpJet ref = KORCrvOpJetAt(*circle, param);
  const KORCrvOpJet end = KORCrvOpJetAt(*curve, KORMatchStart(*curve));
  EXPECT_LT(end.point.DistanceTo(ref.point), 1e-12);
  EXPECT_NEAR(end.Curvature().Norm() * 3.0, 1.0, 1e-9);
}

// Propagation relaxes the free poles and holds the matched ones and those at the far end.
TEST(KORMatchCurve, PropagationHoldsBothEnds)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = McCircle(factory);
  KORNurbsCurve* plain = McCurve(factory);
  KORNurbsCurve* spread = McCurve(factory);
  const std::vector<KORMathPoint> before = KORMatchPoles(*spread);
  const KORCrvParam param = McParam(circle, 3.0 * 1.0);
  MatchCurvePtr a(CreateMatchCurve(factory, McLimit(factory, plain, true), plain, circle, param, ADVANCED));
  MatchCurvePtr b(CreateMatchCurve(factory, McLimit(factory, spread, true), spread, circle, param, ADVANCED));
  for (KORMatchCurve* m : {a.get(), b.get()})
  {
    m->SetTransitionContinuity(2);
    m->SetOppositeConstraint(2);
  }
  b->SetPropagation(1);
  a->Run();
  b->Run();
  const std::vector<KORMathPoint> p = KORMatchPoles(*plain), s = KORMatchPoles(*spread);
  EXPECT_LT(s[0].DistanceTo(p[0]), 1e-12);
  EXPECT_LT(s[1].DistanceTo(p[1]), 1e-12);
  EXPECT_LT(s[6].DistanceTo(before[6]), 1e-12);
  EXPECT_LT(s[7].DistanceTo(before[7]), 1e-12);
  double moved = 0.0;
  for (size_t i = 2; i < 6; ++i)
    moved = std::max(moved, s[i].DistanceTo(before[i]));
  EXPECT_GT(moved, 1e-6);
}

// The modified curve keeps its tag and survives save and load.
TEST(KORMatchCurve, ResultSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = McCircle(factory);
  KORNurbsCurve* curve = McCurve(factory);
  MatchCurvePtr match(CreateMatchCurve(factory, McLimit(factory, curve, false), curve,
                                       factory->CreatePointOnCurve(McParam(circle, 6.0), circle), ADVANCED));
  match->SetTransitionContinuity(3);
  match->Run();
  curve->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* read = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(curve->GetPersistentTag()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORMatchPoles(*read), KORMatchPoles(*curve));
  KORCloseTOVContainer(reloaded);
}

// Null arguments in the documented order, wrong types and bad values raise before the curve changes.
TEST(KORMatchCurve, BadInputRaisesAndLeavesTheCurve)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = McCircle(factory);
  KORNurbsCurve* curve = McCurve(factory);
  KORPointOnCurve* limit = McLimit(factory, curve, true);
  KORPoint* point = factory->CreateCartesianPoint(kMcFrame.At(0, 1, 1));
  struct NullCase
  {
    const char* missing;
    std::function<void()> call;
  };
  const NullCase nulls[] = {
    {"KORPointOnCurve", [&] { CreateMatchCurve(nullptr, nullptr, nullptr, nullptr, BASIC); }},
    {"KORGeoFactory", [&] { CreateMatchCurve(nullptr, limit, nullptr, nullptr, BASIC); }},
    {"KORPoint", [&] { CreateMatchCurve(factory, limit, nullptr, nullptr, BASIC); }},
    {"KORCurve", [&] { CreateMatchCurve(factory, limit, nullptr, point, BASIC); }},
    {"KORCurve", [&] { CreateMatchCurve(factory, limit, curve, nullptr, KORCrvParam(), BASIC); }},
  };
  for (const NullCase& c : nulls)
  {
    const KORCrvOpRaised raised = KORCrvOpRaise(c.call);
    EXPECT_EQ(raised.id, 0x20003u);
    EXPECT_EQ(raised.first, "KORMatchCurve");
    EXPECT_EQ(raised.second, c.missing);
  }
  EXPECT_EQ(KORCrvOpRaise([&] { CreateMatchCurve(factory, limit, circle, point, BASIC); }).id, 0x2000cu);

  const std::vector<KORMathPoint> before = KORMatchPoles(*curve);
  MatchCurvePtr bare(CreateMatchCurve(factory, limit, curve, point, ADVANCED));
  bare->SetTransitionContinuity(2);
  EXPECT_EQ(KORCrvOpRaise([&] { bare->Run(); }).id, 0x2000cu);
  EXPECT_EQ(KORCrvOpRaise([&] { bare->SetReferenceCurveParam(KORCrvParam()); }).id, 0x2000cu);
  bare->SetTransitionContinuity(4);
  EXPECT_EQ(KORCrvOpRaise([&] { bare->Run(); }).id, 0x20008u);

  MatchCurvePtr nan(CreateMatchCurve(factory, limit, curve, circle,
                                     KORCrvParam(std::nan(""), circle->GetParamReference()), ADVANCED));
  nan->SetTransitionContinuity(2);
  EXPECT_EQ(KORCrvOpRaise([&] { nan->Run(); }).id, 0x20008u);
  EXPECT_EQ(KORMatchPoles(*curve), before);

  // No first leg to scale the tangent from.
  KORNurbsCurve* flat = KORMatchNurbs(factory, 3, {0.0, 1.0, 2.0}, {4, 1, 4},
                                      {kMcFrame.At(1, 0, 0), kMcFrame.At(1, 0, 0), kMcFrame.At(2, 1, 0),
                                       kMcFrame.At(3, 1, 1), kMcFrame.At(4, 0, 2)});
  const std::vector<KORMathPoint> flatBefore = KORMatchPoles(*flat);
  MatchCurvePtr leg(CreateMatchCurve(factory, McLimit(factory, flat, true), flat, circle, McParam(circle, 2.0),
                                     ADVANCED));
  leg->SetTransitionContinuity(2);
  EXPECT_EQ(KORCrvOpRaise([&] { leg->Run(); }).id, 0x20008u);
  EXPECT_EQ(KORMatchPoles(*flat), flatBefore);
  KORMatchCurve* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// A limit point on another curve moves the match to that curve; one on a curve that is not NURBS is
// refused and the match stays on its curve.
TEST(KORMatchCurve, LimitPointChoosesTheCurve)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* circle = McCircle(factory);
  KORNurbsCurve* first = McCurve(factory);
  KORNurbsCurve* second = McCurve(factory);
  const std::vector<KORMathPoint> firstBefore = KORMatchPoles(*first);
  const KORMathPoint target = kMcFrame.At(0.0, 1.0, 2.0);
  MatchCurvePtr match(CreateMatchCurve(factory, McLimit(factory, first, false), first,
                                       factory->CreateCartesianPoint(target), ADVANCED));
  EXPECT_EQ(KORCrvOpRaise([&] { match->SetLimitPoint(McLimit(factory, circle, true)); }).id, 0x2000cu);
  match->SetLimitPoint(McLimit(factory, second, true));
  match->Run();
  EXPECT_EQ(KORMatchPoles(*first), firstBefore);
  EXPECT_EQ(second->GetOneControlPoint(1), target);
  EXPECT_EQ(second->GetOneControlPoint(8), firstBefore[7]);
  // A point on the circle as reference brings its curve: tangency can then be asked for.
  match->SetReferencePoint(factory->CreatePointOnCurve(McParam(circle, 2.0), circle));
  match->SetTransitionContinuity(2);
  match->Run();
  const KORCrvOpJet ref = KORCrvOpJetAt(*circle, McParam(circle, 2.0));
  const KORCrvOpJet end = KORCrvOpJetAt(*second, KORMatchStart(*second));
  EXPECT_LT(end.point.DistanceTo(ref.point), 1e-12);
  EXPECT_LT(std::min(KORCrvOpAngle(end.d1, ref.d1), KORCrvOpAngle(end.d1, -1.0 * ref.d1)), 1e-10);
}
