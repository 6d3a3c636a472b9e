#include "KORCrvEvalCommand.h"
#include "KORFrFCouplingMk2.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFShapeConstraintMk2.h"
#include "KORFrFSweepDomainOpe.h"
#include "KORFrFSweepShapeMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"
#include "SweepShapes/KORFrFSweepScene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{
struct KORSwBaseLog
{
  int destroyed = 0;
};

// The least shape the base can be instantiated with: its section is two segments whose place follows w
// and the working domain, and its local frame is the moving frame's; it records what it was asked.
class KORSwBaseProbe : public KORFrFSweepShapeMk2
{
public:
  KORSwBaseProbe(const KORFrFSweepScene& iScene, KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                 KORFrFSweepShape* iPrevious, KORSwBaseLog* iLog = nullptr,
                 KORFrFShapeConstraint** iConstraints = nullptr, long iCount = 0, unsigned char iOwns = 0)
    : KORFrFSweepShapeMk2(iCoupling, nullptr, iFrame, iConstraints, iCount, iPrevious, iOwns), _scene(iScene),
      _log(iLog)
  {
  }
  ~KORSwBaseProbe() override
  {
    if (_log)
      ++_log->destroyed;
  }

  long GetNumberOfSurfaces() const override { return 2; }
  KORFrFShapeResult* GetSection(KORMathSetOfPointsND**) override { return nullptr; }
  KORFrFShapeResult* GetSection(const KORMathSetOfPointsND*) const override { return nullptr; }
  long GetNumberOfPoints() const override { return 4; }
  void Eval(double, double*) const override {}
  void Eval(double, KORMathSetOfPoints*) const override {}
  KORFrFProfile* GetProfile() const override { return nullptr; }
  KORFrFNurbsMultiForm** GetProfile(double iW) const override
  {
    seenDomain = GetWorkingDomain();
    auto** forms = new KORFrFNurbsMultiForm*[2];
    for (int i = 0; i < 2; ++i)
    {
      const KORMathPoint ends[2] = {Start(iW, i), _scene.frame.At(iW, i + 2.0, 1.0)};
      const KORMathSetOfPoints poles(2, ends);
      forms[i] = new KORFrFNurbsMultiForm(&poles, 2L, 1L);
    }
    return forms;
  }
  using KORFrFSweepShapeMk2::GetLocalFrame;
  void GetLocalFrame(double iW, KORMathAxis& oAxis) const override
  {
    seenDomain = GetWorkingDomain();
    seenBy = this;
    GetMovingFrame()->GetAxisSystem(iW, oAxis);
  }

  KORMathPoint Start(double iW, int iCurve) const
  {
    return _scene.frame.At(iW + 10.0 * GetWorkingDomain(), iCurve + 2.0, 0.0);
  }

  mutable long seenDomain = -1;
  mutable const KORFrFSweepShape* seenBy = nullptr;

private:
  const KORFrFSweepScene& _scene;
  KORSwBaseLog* _log;
};

struct KORSwBaseConstraint : KORFrFShapeConstraintMk2
{
  explicit KORSwBaseConstraint(KORSwBaseLog& iLog) : log(iLog) {}
  ~KORSwBaseConstraint() override { ++log.destroyed; }
  KORSwBaseLog& log;
};

// A coupling of another kind than the intersection one, followed by room that a wrong narrowing would write
// into.
struct KORSwBaseOtherCoupling : KORFrFCouplingMk2
{
  void GetType(KORCouplingType& oType) const override { oType = KORCurvilinearCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return nullptr; }
  long GetNumberOfCurve() const override { return 2; }
  unsigned char room[4096] = {};
  bool RoomUntouched() const
  {
    static const unsigned char zeros[sizeof(room)] = {};
    return std::memcmp(room, zeros, sizeof(room)) == 0;
  }
};

KORMathPoint KORSwBaseStartOf(const KORCurve* iCurve)
{
  KORMathPoint start;
  iCurve->Eval(iCurve->GetStartLimit(), KORCrvEvalCommand::EvalPoint, &start, nullptr, nullptr, nullptr);
  return start;
}

// A master guide of three arcs (lengths 2, 3, 4) with its orthogonal frame.
struct KORSwBaseGuide
{
  KORFrFSweepScene scene;
  std::unique_ptr<KORFrFCompositeCurve> master = scene.Line({0.0, 2.0, 5.0, 9.0}, 0.0);
  KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
  ~KORSwBaseGuide() { Remove(frame); }
};
} // namespace

TEST(KORFrFSweepShapeMk2, ChainOfThreeIsReportedByEachAndRemovedWhole)
{
  KORSwBaseGuide g;
  KORSwBaseLog log;
  auto* a = new KORSwBaseProbe(g.scene, g.frame, nullptr, nullptr, &log);
  auto* b = new KORSwBaseProbe(g.scene, g.frame, nullptr, a, &log);
  auto* c = new KORSwBaseProbe(g.scene, g.frame, nullptr, b, &log);
  const KORFrFSweepShape* expected[3] = {a, b, c};
  for (const KORFrFSweepShape* shape : expected)
  {
    EXPECT_EQ(shape->GetNumberOfShapes(), 3);
    long count = 0;
    std::unique_ptr<KORFrFSweepShape*[]> all(shape->GetAllShapes(count));
    ASSERT_EQ(count, 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(all[i], expected[i]) << i;
  }
  KORFrFSweepShape* middle = b;
  Remove(middle);
  EXPECT_EQ(middle, nullptr);
  EXPECT_EQ(log.destroyed, 3);
  KORFrFSweepShape* none = nullptr;
  Remove(none);
}

// A shape deleted on its own leaves the rest of its chain consistent; a shape that already has a next one
// cannot start a second branch.
TEST(KORFrFSweepShapeMk2, ChainStaysConsistentWhenOneShapeGoesAndRefusesAFork)
{
  KORSwBaseGuide g;
  KORSwBaseLog log;
  auto* a = new KORSwBaseProbe(g.scene, g.frame, nullptr, nullptr, &log);
  auto* b = new KORSwBaseProbe(g.scene, g.frame, nullptr, a, &log);
  auto* c = new KORSwBaseProbe(g.scene, g.frame, nullptr, b, &log);
  EXPECT_EQ(KORRaisedId([&] { KORSwBaseProbe fork(g.scene, g.frame, nullptr, a, &log); }), 0x20008u);
  EXPECT_EQ(log.destroyed, 0);
  EXPECT_EQ(c->GetNumberOfShapes(), 3);

  delete b;
  for (const KORFrFSweepShape* shape : {static_cast<KORFrFSweepShape*>(a), static_cast<KORFrFSweepShape*>(c)})
  {
    EXPECT_EQ(shape->GetNumberOfShapes(), 2);
    long count = 0;
    std::unique_ptr<KORFrFSweepShape*[]> all(shape->GetAllShapes(count));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], c);
  }
  auto* d = new KORSwBaseProbe(g.scene, g.frame, nullptr, c, &log);
  EXPECT_EQ(a->GetNumberOfShapes(), 3);
  KORFrFSweepShape* first = a;
  Remove(first);
  EXPECT_EQ(log.destroyed, 4);
  (void)d;
}

TEST(KORFrFSweepShapeMk2, NewShapeHasOneUnitDomainAndLeavesFrameAndCouplingAlone)
{
  KORSwBaseGuide g;
  KORSwBaseOtherCoupling coupling;
  KORMathInterval thirds[3] = {{0.0, 0.2}, {0.2, 0.6}, {0.6, 1.0}};
  long arcs[3] = {0, 1, 2};
  g.frame->SetDomains(thirds, 3, arcs, arcs);
  g.frame->SetWorkingDomain(2);
  KORSwBaseProbe shape(g.scene, g.frame, &coupling, nullptr);
  ASSERT_EQ(shape.GetNumberOfDomains(), 1);
  EXPECT_EQ(shape.GetOneDomain(0)->GetLow(), 0.0);
  EXPECT_EQ(shape.GetOneDomain(0)->GetHigh(), 1.0);
  EXPECT_EQ(shape.GetOneDomain(1), nullptr);
  EXPECT_EQ(shape.GetNumberOfShapes(), 1);
  shape.SetWorkingDomain(0);
  EXPECT_EQ(shape.GetWorkingDomain(), 0);
  EXPECT_EQ(g.frame->GetWorkingDomain(), 2);
  EXPECT_TRUE(coupling.RoomUntouched());
  // The total length is the master guide's, through the frame's mapping.
  EXPECT_NEAR(shape.GetTotalLength(), 9.0, 1e-9);
}

// The domain arrays narrow the frame; a coupling that is not the intersection one is left as it is.
TEST(KORFrFSweepShapeMk2, WorkingDomainNarrowsOnlyTheIntersectionCoupling)
{
  KORSwBaseGuide g;
  KORSwBaseOtherCoupling coupling;
  KORSwBaseProbe shape(g.scene, g.frame, &coupling, nullptr);
  KORMathInterval domains[2] = {{0.0, 2.0 / 9.0}, {2.0 / 9.0, 5.0 / 9.0}};
  // Two domains, master curves 0 and 1, then two coupled curves per domain.
  long starts[6] = {0, 1, 0, 0, 1, 1};
  long ends[6] = {0, 1, 0, 0, 1, 1};
  shape.SetDomains(domains, 2, starts, ends);
  ASSERT_EQ(g.frame->GetNumberOfDomains(), 2);
  shape.SetWorkingDomain(1);
  EXPECT_EQ(shape.GetWorkingDomain(), 1);
  EXPECT_EQ(g.frame->GetWorkingDomain(), 1);
  EXPECT_TRUE(coupling.RoomUntouched());
  // An index outside the domains changes nothing.
  shape.SetWorkingDomain(2);
  EXPECT_EQ(shape.GetWorkingDomain(), 1);
  // Plain domains drop the curve indices: the frame is neither told nor narrowed any more.
  shape.SetDomains(domains, 2);
  shape.SetWorkingDomain(0);
  EXPECT_EQ(shape.GetWorkingDomain(), 0);
  EXPECT_EQ(g.frame->GetWorkingDomain(), 1);
  EXPECT_EQ(g.frame->GetNumberOfDomains(), 2);
}

TEST(KORFrFSweepShapeMk2, OwnedConstraintsAreReplacedAndRemovedAtTheEnd)
{
  KORSwBaseGuide g;
  KORSwBaseLog oldLog, newLog, borrowedLog;
  KORFrFShapeConstraint* old[2] = {new KORSwBaseConstraint(oldLog), new KORSwBaseConstraint(oldLog)};
  KORFrFShapeConstraint* kept = new KORSwBaseConstraint(newLog);
  KORFrFShapeConstraint* fresh[2] = {kept, new KORSwBaseConstraint(newLog)};
  {
    auto* shape = new KORSwBaseProbe(g.scene, nullptr, nullptr, nullptr, nullptr, old, 2, 1);
    shape->SetShapeConstraints(2, fresh);
    EXPECT_EQ(oldLog.destroyed, 2);
    EXPECT_EQ(old[0], nullptr);
    EXPECT_EQ(shape->GetNumberOfShapeConstraints(), 2);
    EXPECT_EQ(shape->GetShapeConstraints(0), kept);
    EXPECT_EQ(shape->GetShapeConstraints(2), nullptr);
    EXPECT_EQ(shape->GetShapeConstraints(-1), nullptr);
    // Handing the same constraints again must not remove them.
    shape->SetShapeConstraints(1, fresh);
    EXPECT_EQ(newLog.destroyed, 0);
    shape->SetShapeConstraints(2, fresh);
    KORFrFSweepShape* s = shape;
    Remove(s);
  }
  EXPECT_EQ(newLog.destroyed, 2);
  // A shape without ownership never removes them.
  KORFrFShapeConstraint* borrowed[1] = {new KORSwBaseConstraint(borrowedLog)};
  {
    KORSwBaseProbe shape(g.scene, nullptr, nullptr, nullptr, nullptr, borrowed, 1, 0);
    shape.SetShapeConstraints(0, nullptr);
  }
  EXPECT_EQ(borrowedLog.destroyed, 0);
  Remove(borrowed[0]);
}

TEST(KORFrFSweepShapeMk2, ProfilesAtAChainParameterFollowTheDomainAndRestoreIt)
{
  KORSwBaseGuide g;
  KORSwBaseProbe shape(g.scene, g.frame, nullptr, nullptr);
  // Domains on the first two curves only.
  KORMathInterval domains[2] = {{0.0, 2.0 / 9.0}, {2.0 / 9.0, 5.0 / 9.0}};
  long arcs[2] = {0, 1};
  shape.SetDomains(domains, 2, arcs, arcs);
  shape.SetWorkingDomain(0);

  const KORFrFCCvParam onThird = KORFrFSweepScene::ParamAt(g.master.get(), 0.8);
  ASSERT_EQ(onThird.GetCrvIndex(), 2);
  EXPECT_EQ(shape.GetAllProfiles(onThird, g.scene.Factory()), nullptr);
  EXPECT_EQ(shape.seenDomain, -1);
  EXPECT_EQ(shape.GetWorkingDomain(), 0);

  for (const double s : {0.25, 0.4, 0.55})
  {
    const KORFrFCCvParam onSecond = KORFrFSweepScene::ParamAt(g.master.get(), s);
    ASSERT_EQ(onSecond.GetCrvIndex(), 1);
    std::unique_ptr<KORCurve*[]> curves(shape.GetAllProfiles(onSecond, g.scene.Factory()));
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(shape.seenDomain, 1);
    EXPECT_EQ(shape.GetWorkingDomain(), 0);
    EXPECT_EQ(g.frame->GetWorkingDomain(), 0);
    // The section was evaluated at the global parameter of the point, in domain 1.
    for (int i = 0; i < 2; ++i)
    {
      ASSERT_NE(curves[i], nullptr);
      const KORMathPoint start = KORSwBaseStartOf(curves[i]);
      EXPECT_LT(start.DistanceTo(g.scene.frame.At(s + 10.0, i + 2.0, 0.0)), 1e-9) << s << " " << i;
    }
  }
  std::unique_ptr<KORCurve*[]> atW(shape.GetAllProfiles(0.3, g.scene.Factory()));
  EXPECT_LT(KORSwBaseStartOf(atW[1]).DistanceTo(shape.Start(0.3, 1)), 1e-9);
  KORCurve* one = shape.GetOneProfile(1, 0.3, g.scene.Factory());
  ASSERT_NE(one, nullptr);
  EXPECT_LT(KORSwBaseStartOf(one).DistanceTo(shape.Start(0.3, 1)), 1e-9);
  EXPECT_EQ(KORRaisedId([&] { shape.GetOneProfile(2, 0.3, g.scene.Factory()); }), 0x20008u);
}

// A lone shape with one domain per master curve and a chain of one-domain shapes find the same place.
TEST(KORFrFSweepShapeMk2, LocalFrameAtAChainParameterOnALoneShapeAndOnAChain)
{
  KORSwBaseGuide g;
  KORFrFSweepDomainOpe domains(g.frame, nullptr, 0, 0);
  domains.Run();
  KORMathInterval* intervals = nullptr;
  long count = 0;
  long *starts = nullptr, *ends = nullptr;
  domains.GetResult(intervals, count, starts, ends);
  ASSERT_EQ(count, 3);

  KORSwBaseProbe lone(g.scene, g.frame, nullptr, nullptr);
  lone.SetDomains(intervals, count, starts, ends);

  std::vector<KORFrFMovingFrame*> copies;
  std::vector<KORSwBaseProbe*> chain;
  for (long i = 0; i < count; ++i)
  {
    copies.push_back(CreateMovingFrame(g.frame, 0));
    chain.push_back(new KORSwBaseProbe(g.scene, copies.back(), nullptr, chain.empty() ? nullptr : chain.back()));
    chain.back()->SetDomains(intervals + i, 1, starts + i, ends + i);
  }

  for (const double s : {0.6, 0.75, 0.95})
  {
    const KORFrFCCvParam p = KORFrFSweepScene::ParamAt(g.master.get(), s);
    ASSERT_EQ(p.GetCrvIndex(), 2);
    const KORMathPoint onGuide = KORFrFSweepScene::PointOf(g.master.get(), p);

    KORMathAxis axis;
    lone.GetLocalFrame(p, axis);
    EXPECT_EQ(lone.seenBy, &lone);
    EXPECT_EQ(lone.seenDomain, 2);
    EXPECT_EQ(lone.GetWorkingDomain(), 0);
    EXPECT_LT(axis.GetOrigin().DistanceTo(onGuide), 1e-7) << s;

    KORMathAxis chained;
    chain.front()->GetLocalFrame(p, chained);
    EXPECT_EQ(chain.back()->seenBy, chain.back());
    EXPECT_EQ(chain.back()->seenDomain, 0);
    EXPECT_EQ(chain.front()->seenBy, nullptr);
    EXPECT_LT(chained.GetOrigin().DistanceTo(onGuide), 1e-7) << s;
  }
  KORFrFSweepShape* last = chain.back();
  Remove(last);
  for (KORFrFMovingFrame*& copy : copies)
    Remove(copy);
}

TEST(KORFrFSweepShapeMk2, BadDomainsAndNullFactoryAreRefusedBeforeAnyChange)
{
  KORSwBaseGuide g;
  KORSwBaseProbe shape(g.scene, g.frame, nullptr, nullptr);
  KORMathInterval one[1] = {{0.0, 1.0}};
  long bad[1] = {7};
  EXPECT_EQ(KORRaisedId([&] { shape.SetDomains(nullptr, 2); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { shape.SetDomains(one, -1); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { shape.SetDomains(one, 1, nullptr, bad); }), 0x20003u);
  // The frame refuses a master curve its guide does not have.
  EXPECT_EQ(KORRaisedId([&] { shape.SetDomains(one, 1, bad, bad); }), 0x20008u);
  ASSERT_EQ(shape.GetNumberOfDomains(), 1);
  EXPECT_EQ(shape.GetOneDomain(0)->GetHigh(), 1.0);
  EXPECT_EQ(KORRaisedId([&] { shape.GetAllProfiles(0.5, nullptr); }), 0x20003u);
  KORFrFCCvParam in(1, KORCrvParam(), 0.25), out;
  shape.ComputeNewProfileParameter(in, out);
  EXPECT_EQ(out.GetCrvIndex(), 1);
  EXPECT_EQ(out.GetParameter(), 0.25);
  // Without a frame there is no mapping to measure.
  KORSwBaseProbe frameless(g.scene, nullptr, nullptr, nullptr);
  EXPECT_EQ(frameless.GetTotalLength(), 1.0);
}
