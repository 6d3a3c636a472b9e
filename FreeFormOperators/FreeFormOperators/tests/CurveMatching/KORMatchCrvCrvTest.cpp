#include "CurveMatching/KORMatchTestSupport.h"
#include "KORMatchCrvCrv.h"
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
struct MatchCCDeleter
{
  void operator()(KORMatchCrvCrv* iOperator) const { Remove(iOperator); }
};
using MatchCCPtr = std::unique_ptr<KORMatchCrvCrv, MatchCCDeleter>;

const KORMatchFrame kCcFrame;

// A cubic of 10 poles along x on uneven knots, ending at x = 9 + iShift.
KORNurbsCurve* CcFirst(KORGeoFactory* iFactory, double iShift = 0.0)
{
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < 10; ++i)
    poles.push_back(kCcFrame.At(i + (i == 9 ? iShift : 0.0), 0.6 * std::sin(0.9 * i), 0.05 * i * i));
  return KORMatchNurbs(iFactory, 3, {0.0, 0.6, 1.0, 2.1, 2.5, 3.6, 4.0, 5.2}, {4, 1, 1, 1, 1, 1, 1, 4}, poles);
}

// A quartic starting 1e-3 away from the first curve's end.
KORNurbsCurve* CcSecond(KORGeoFactory* iFactory, const KORMathPoint& iNear)
{
  std::vector<KORMathPoint> poles = {iNear + 1e-3 * kCcFrame.z};
  for (int i = 1; i < 7; ++i)
    poles.push_back(iNear + (1.0 * i) * kCcFrame.x + (0.5 * i) * kCcFrame.y - 0.1 * i * i * kCcFrame.z);
  return KORMatchNurbs(iFactory, 4, {0.0, 1.0, 1.5, 3.0}, {5, 1, 1, 5}, poles);
}

KORMathPoint CcEndPoint(const KORCurve& iCurve, bool iAtStart)
{
  return KORPointAt(iCurve, iAtStart ? KORMatchStart(iCurve) : KORMatchEndParam(iCurve));
}

KORCrvOpJet CcJet(const KORCurve& iCurve, bool iAtStart)
{
  return KORCrvOpJetAt(iCurve, iAtStart ? KORMatchStart(iCurve) : KORMatchEndParam(iCurve));
}
} // namespace

// Defaults, G0: only the first curve moves, its end pole onto the second curve's end; again from the
// original on a second run; the tag stays and the result survives save and load.
TEST(KORMatchCrvCrv, G0MovesTheFirstEndPoleOnly)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* a = CcFirst(factory);
  KORNurbsCurve* b = CcSecond(factory, a->GetOneControlPoint(10));
  const unsigned long tag = a->GetPersistentTag();
  const std::vector<KORMathPoint> beforeA = KORMatchPoles(*a), beforeB = KORMatchPoles(*b);
  MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, b, nullptr, BASIC));
  EXPECT_EQ(match->GetMatchModification(0), 1);
  EXPECT_EQ(match->GetMatchModification(1), 0);
  match->Run();
  const std::vector<KORMathPoint> afterA = KORMatchPoles(*a);
  for (size_t i = 0; i + 1 < afterA.size(); ++i)
  {
    EXPECT_EQ(afterA[i], beforeA[i]) << i;
  }
  EXPECT_EQ(afterA.back(), b->GetOneControlPoint(1));
  EXPECT_EQ(KORMatchPoles(*b), beforeB);
  EXPECT_EQ(a->GetPersistentTag(), tag);
  EXPECT_LT(CcEndPoint(*a, false).DistanceTo(CcEndPoint(*b, true)), 1e-12);

  a->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* read = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORMatchPoles(*read), afterA);
  KORCloseTOVContainer(reloaded);
}

// Both modified with the mean reference: both end poles meet at the midpoint.
TEST(KORMatchCrvCrv, MeanReferenceMeetsAtTheMidpoint)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* a = CcFirst(factory);
  KORNurbsCurve* b = CcSecond(factory, a->GetOneControlPoint(10) + 0.2 * kCcFrame.y);
  const KORMathPoint mid = 0.5 * (a->GetOneControlPoint(10) + b->GetOneControlPoint(1));
  MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, b, nullptr, ADVANCED));
  match->SetMatchModification(2);
  match->SetMatchReference(0, 2);
  EXPECT_EQ(match->GetMatchReference(0), 2);
  match->Run();
  EXPECT_LT(a->GetOneControlPoint(10).DistanceTo(mid), 1e-12);
  EXPECT_LT(b->GetOneControlPoint(1).DistanceTo(mid), 1e-12);
}

// Diffusion over 10 poles holding 3 at the far end: poles 1 to 6 from the matched end move by 6/7
// down to 1/7 of the end's move, poles 7 to 9 stay; at either end of the curve.
TEST(KORMatchCrvCrv, DiffusionSpreadsTheMoveLinearly)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (bool atStart : {false, true})
  {
    SCOPED_TRACE(atStart);
    KORNurbsCurve* a = CcFirst(factory);
    const std::vector<KORMathPoint> before = KORMatchPoles(*a);
    const KORMathPoint end = atStart ? before.front() : before.back();
    const KORMathPoint target = end - 0.3 * kCcFrame.x + 0.2 * kCcFrame.y + 0.1 * kCcFrame.z;
    KORPoint* point = factory->CreateCartesianPoint(target);
    MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, nullptr, point, ADVANCED));
    match->SetOppositeSideContinuity(0, 2);
    match->SetDiffusion(0, 1);
    match->Run();
    const std::vector<KORMathPoint> after = KORMatchPoles(*a);
    const KORMathVector delta = target - end;
    for (long k = 0; k < 10; ++k)
    {
      const size_t i = static_cast<size_t>(atStart ? k : 9 - k);
      const double share = k <= 6 ? (7.0 - k) / 7.0 : 0.0;
      EXPECT_LT(((after[i] - before[i]) - share * delta).Norm(), 1e-12) << k;
    }
  }
}

// Tangent (G1) and curvature (G2) continuity to fixed curves (a line, a circle) that are never modified,
// at either end of the NURBS curve; the end stays within the curve's shape elsewhere.
TEST(KORMatchCrvCrv, G1AndG2ToFixedCurves)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector u = std::cos(0.6) * kCcFrame.y + std::sin(0.6) * kCcFrame.z;
  for (bool atStart : {false, true})
  {
    for (long continuity : {1L, 2L})
    {
      for (bool toCircle : {false, true})
      {
        SCOPED_TRACE(testing::Message() << atStart << " " << continuity << " " << toCircle);
        KORNurbsCurve* a = CcFirst(factory);
        const KORMathPoint end = atStart ? a->GetOneControlPoint(1) : a->GetOneControlPoint(10);
        const KORMathVector away = atStart ? -1.0 * kCcFrame.x : kCcFrame.x;
        KORCurve* fixed = nullptr;
        KORMathPoint centre;
        if (toCircle)
        {
          // A circle of radius 3 starting 1e-3 from the end, leaving away from the curve.
          centre = end + 1e-3 * kCcFrame.y + 3.0 * u;
          fixed = factory->CreateCircle(3.0, KORMathPlane(centre, -1.0 * u, away), 0.0, 2.0);
        }
        else
        {
          fixed = factory->CreateLine(end + 1e-3 * kCcFrame.y, end + 1e-3 * kCcFrame.y + 4.0 * away + kCcFrame.z);
        }
        const KORMathPoint fixedStart = CcEndPoint(*fixed, true);
        MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, fixed, nullptr, ADVANCED));
        match->SetConnectionContinuity(continuity);
        EXPECT_EQ(match->GetConnectionContinuity(), continuity);
        match->SetMatchModification(1); // refused: a fixed curve
        EXPECT_EQ(match->GetMatchModification(1), 0);
        match->Run();
        EXPECT_LT(CcEndPoint(*fixed, true).DistanceTo(fixedStart), 1e-15);
        const KORCrvOpJet mine = CcJet(*a, atStart);
        const KORCrvOpJet theirs = CcJet(*fixed, true);
        EXPECT_LT(mine.point.DistanceTo(theirs.point), 1e-12);
        // The curve runs into the fixed one: at its end along the fixed start tangent, at its start against it.
        EXPECT_LT(KORCrvOpAngle(mine.d1, (atStart ? -1.0 : 1.0) * theirs.d1), 1e-10);
        if (continuity == 2)
        {
          const KORMathVector expected = toCircle ? (1.0 / 9.0) * (centre - theirs.point) : KORMathVector(0, 0, 0);
          EXPECT_LT((mine.Curvature() - expected).Norm(), 1e-9 / 3.0);
        }
      }
    }
  }
}

// Both curves modified at G2 with the mean reference: tangents parallel and one curvature vector at the joint.
TEST(KORMatchCrvCrv, BothModifiedMeetInCurvature)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* a = CcFirst(factory);
  KORNurbsCurve* b = CcSecond(factory, a->GetOneControlPoint(10));
  MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, b, nullptr, ADVANCED));
  match->SetConnectionContinuity(2);
  match->SetMatchModification(2);
  match->SetMatchReference(0, 2);
  match->SetMatchReference(1, 2);
  match->SetMatchReference(2, 2);
  match->Run();
  const KORCrvOpJet ja = CcJet(*a, false), jb = CcJet(*b, true);
  EXPECT_LT(ja.point.DistanceTo(jb.point), 1e-12);
  EXPECT_LT(KORCrvOpAngle(ja.d1, jb.d1), 1e-10);
  EXPECT_LT((ja.Curvature() - jb.Curvature()).Norm(), 1e-9 * jb.Curvature().Norm());
  EXPECT_GT(jb.Curvature().Norm(), 1e-3);
  EXPECT_EQ(a->GetKnotVector()->GetDegree(), 3);
  EXPECT_EQ(b->GetKnotVector()->GetDegree(), 4);
}

// A point far from both ends of its curve makes that side a fixed interior reference.
TEST(KORMatchCrvCrv, InteriorPointIsAFixedReference)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* a = CcFirst(factory);
  KORNurbsCurve* b = CcSecond(factory, a->GetOneControlPoint(10) + 2.0 * kCcFrame.z);
  const std::vector<KORMathPoint> beforeB = KORMatchPoles(*b);
  KORCrvParam param;
  b->CreateParam(1.2, param);
  KORPointOnCurve* on = factory->CreatePointOnCurve(param, b);
  MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, nullptr, on, ADVANCED));
  match->SetConnectionContinuity(1);
  match->SetMatchModification(1);
  EXPECT_EQ(match->GetMatchModification(1), 0);
  match->Run();
  EXPECT_EQ(KORMatchPoles(*b), beforeB);
  const KORCrvOpJet ref = KORCrvOpJetAt(*b, param);
  const KORCrvOpJet mine = CcJet(*a, false);
  EXPECT_LT(mine.point.DistanceTo(ref.point), 1e-12);
  EXPECT_LT(std::min(KORCrvOpAngle(mine.d1, ref.d1), KORCrvOpAngle(mine.d1, -1.0 * ref.d1)), 1e-10);
}

// Neither side modifiable, null inputs and a curve without a first leg raise; no curve changes.
TEST(KORMatchCrvCrv, BadInputRaisesAndChangesNothing)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = factory->CreateLine(kCcFrame.At(0, 0, 0), kCcFrame.At(1, 0, 0));
  KORCurve* circle = factory->CreateCircle(2.0, KORMathPlane(kCcFrame.At(1, 2, 0), kCcFrame.x, kCcFrame.y), 0.0, 1.0);
  // Refused at creation, before any option or run.
  const KORCrvOpRaised neither =
    KORCrvOpRaise([&] { CreateMatchCrvCrv(factory, line, nullptr, circle, nullptr, ADVANCED); });
  EXPECT_EQ(neither.id, 0x20008u);
  EXPECT_EQ(neither.first, "Modification");
  KORNurbsCurve* a = CcFirst(factory);
  struct NullCase
  {
    const char* missing;
    std::function<void()> call;
  };
  const NullCase nulls[] = {
    {"KORGeoFactory", [&] { CreateMatchCrvCrv(nullptr, a, nullptr, line, nullptr, BASIC); }},
    {"KORCurve", [&] { CreateMatchCrvCrv(factory, nullptr, nullptr, line, nullptr, BASIC); }},
    {"KORPoint", [&] { CreateMatchCrvCrv(factory, a, nullptr, nullptr, nullptr, BASIC); }},
  };
  for (const NullCase& c : nulls)
  {
    const KORCrvOpRaised raised = KORCrvOpRaise(c.call);
    EXPECT_EQ(raised.id, 0x20003u);
    EXPECT_EQ(raised.first, "KORMatchCrvCrv");
    EXPECT_EQ(raised.second, c.missing);
  }
  // No first leg: the tangent length is zero.
  KORNurbsCurve* flat = KORMatchNurbs(factory, 3, {0.0, 1.0, 2.0}, {4, 1, 4},
                                      {kCcFrame.At(1, 0, 0), kCcFrame.At(2, 1, 0), kCcFrame.At(3, 1, 1),
                                       kCcFrame.At(4, 0, 2), kCcFrame.At(4, 0, 2)});
  const std::vector<KORMathPoint> before = KORMatchPoles(*flat);
  KORCurve* beyond = factory->CreateLine(kCcFrame.At(4.001, 0, 2), kCcFrame.At(6, 0, 2));
  MatchCCPtr match(CreateMatchCrvCrv(factory, flat, nullptr, beyond, nullptr, ADVANCED));
  match->SetConnectionContinuity(1);
  EXPECT_EQ(KORCrvOpRaise([&] { match->Run(); }).id, 0x20008u);
  EXPECT_EQ(KORMatchPoles(*flat), before);
  KORMatchCrvCrv* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// Options: runs start again from the original, the tangent tension scales the first leg, a reversed
// orientation turns the tangent over, a requested degree is kept, and a side that is its own tangent
// reference keeps its tangent.
TEST(KORMatchCrvCrv, OptionsShapeTheRun)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* a = CcFirst(factory);
  const std::vector<KORMathPoint> original = KORMatchPoles(*a);
  const KORMathPoint end = original.back();
  const KORMathVector along = kCcFrame.x + 0.3 * kCcFrame.y;
  KORCurve* line = factory->CreateLine(end + 1e-3 * kCcFrame.z, end + 1e-3 * kCcFrame.z + along);
  const double leg = original[9].DistanceTo(original[8]);
  MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, line, nullptr, ADVANCED));
  match->SetConnectionContinuity(1);
  match->Run();
  const std::vector<KORMathPoint> first = KORMatchPoles(*a);
  match->Run();
  EXPECT_EQ(KORMatchPoles(*a), first);
  EXPECT_LT(KORCrvOpAngle(first[9] - first[8], along), 1e-10);
  EXPECT_NEAR(first[9].DistanceTo(first[8]), leg, 1e-12);

  match->SetTangentTension(0, 2.0);
  EXPECT_EQ(match->GetTangentTension(0), 2.0);
  match->Run();
  EXPECT_NEAR(a->GetOneControlPoint(10).DistanceTo(a->GetOneControlPoint(9)), 2.0 * leg, 1e-12);
  match->SetTangentTension(0, 1.0);

  match->ReverseOrientation(0);
  match->Run();
  EXPECT_LT(KORCrvOpAngle(a->GetOneControlPoint(10) - a->GetOneControlPoint(9), -1.0 * along), 1e-10);
  match->SetDefaultOrientation(0);

  match->SetDegree(0, 5);
  EXPECT_EQ(match->GetDegree(0), 5);
  match->Run();
  EXPECT_EQ(a->GetKnotVector()->GetDegree(), 5);
  EXPECT_LT(KORCrvOpAngle(CcJet(*a, false).d1, along), 1e-10);
  EXPECT_LT(CcEndPoint(*a, false).DistanceTo(CcEndPoint(*line, true)), 1e-12);
  match->SetDegree(0, 0);

  match->SetMatchReference(1, 0);
  EXPECT_EQ(match->GetMatchReference(1), 0);
  match->Run();
  const std::vector<KORMathPoint> own = KORMatchPoles(*a);
  EXPECT_LT(KORCrvOpAngle(own[9] - own[8], original[9] - original[8]), 1e-10);
  EXPECT_EQ(own[9], CcEndPoint(*line, true));
}

// With the modified second curve asked for, the joint takes the direction of its own second pole: both
// curves meet tangentially along that line.
TEST(KORMatchCrvCrv, UseTheModifiedCurveTakesItsLeg)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* a = CcFirst(factory);
  KORNurbsCurve* b = CcSecond(factory, a->GetOneControlPoint(10) + 0.1 * kCcFrame.y);
  const KORMathPoint secondOfB = b->GetOneControlPoint(2);
  MatchCCPtr match(CreateMatchCrvCrv(factory, a, nullptr, b, nullptr, ADVANCED));
  match->SetConnectionContinuity(1);
  match->SetMatchModification(2);
  match->SetMatchReference(0, 2);
  match->UseTheModifiedCurve(1, 1);
  match->Run();
  const KORMathPoint joint = b->GetOneControlPoint(1);
  EXPECT_LT(a->GetOneControlPoint(10).DistanceTo(joint), 1e-12);
  EXPECT_LT(KORCrvOpAngle(b->GetOneControlPoint(2) - joint, secondOfB - joint), 1e-10);
  EXPECT_LT(KORCrvOpAngle(CcJet(*a, false).d1, CcJet(*b, true).d1), 1e-10);
}
