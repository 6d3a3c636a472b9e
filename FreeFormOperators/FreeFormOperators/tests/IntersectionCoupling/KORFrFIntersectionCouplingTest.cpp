#include "KORCrvEvalCommand.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCouplingMapping.h"
#include "KORFrFCouplingMappingIso.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFIntersectionCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORGeometryKind.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathInterval.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "Couplings/KORFrFCouplingGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// Every case is built in local coordinates and placed by the couplings' tilted frame, off the origin.
KORMathPoint KORInterCoupPlace(double iX, double iY, double iZ)
{
  static const KORFrFCouplingFrame frame;
  return frame.At(iX, iY, iZ);
}

// The point of a guide at a crossing.
KORMathPoint KORInterCoupPoint(const KORFrFCompositeCurve* iGuide, const KORFrFCCvParam& iParam)
{
  KORMathPoint point;
  iGuide->EvalPoint(iParam, &point);
  return point;
}

// The U of the tests: a quadratic Bezier arc in z = 0 with its tip at x = 3 opening towards +x. The plane
// x = X (3 < X <= 9) crosses it on branch A (u < 1/2) and branch B (u > 1/2); A is nearer to the x axis
// close to the tip, B far from it.
KORMathPoint KORInterCoupU(double iU)
{
  const double a = (1 - iU) * (1 - iU);
  const double b = 2 * iU * (1 - iU);
  const double c = iU * iU;
  return KORInterCoupPlace(9 * a - 3 * b + 9 * c, -6 * a + 4 * b + 2 * c, 0.0);
}

// Branch 0 (A) or 1 (B) at x = X.
KORMathPoint KORInterCoupUCrossing(double iX, int iBranch)
{
  const double d = std::sqrt(96.0 * (iX - 3.0)) / 48.0;
  return KORInterCoupU(iBranch == 0 ? 0.5 - d : 0.5 + d);
}

// The branch whose crossing at x = X is nearer to the frame origin (X, 0, 0).
int KORInterCoupNearestBranch(double iX)
{
  const KORMathPoint origin = KORInterCoupPlace(iX, 0, 0);
  return origin.DistanceTo(KORInterCoupUCrossing(iX, 0)) <= origin.DistanceTo(KORInterCoupUCrossing(iX, 1)) ? 0 : 1;
}

int KORInterCoupBranchOf(const KORMathPoint& iPoint, double iX)
{
  const double toA = iPoint.DistanceTo(KORInterCoupUCrossing(iX, 0));
  const double toB = iPoint.DistanceTo(KORInterCoupUCrossing(iX, 1));
  if (std::fmin(toA, toB) > 1e-7)
    return -1;
  return toA < toB ? 0 : 1;
}

// A straight master along local x from 0 to 10, so that frame parameter t puts the plane at x = 10 t, and
// further guides; the frame is the real orthogonal one on the master.
class KORInterCoupScene
{
public:
  // Each further guide is one curve, or a chain of curves given one after the other.
  explicit KORInterCoupScene(const std::function<std::vector<KORCurve*>(KORFrFTestContainer&)>& iOthers,
                             long iChained = 1)
  {
    _guides.push_back(CreateCompositeCurve(_container.Segment(KORInterCoupPlace(0, 0, 0), KORInterCoupPlace(10, 0, 0))));
    std::vector<KORCurve*> others = iOthers(_container);
    for (std::size_t k = 0; k + iChained <= others.size(); k += iChained)
      _guides.push_back(iChained == 1 ? CreateCompositeCurve(others[k]) : CreateCompositeCurve(iChained, &others[k]));
    for (KORFrFCompositeCurve* guide : _guides)
      _list.Append(guide);
    _frame.reset(CreateOrthoMovingFrame(_guides[0]));
  }
  ~KORInterCoupScene()
  {
    for (KORFrFCompositeCurve*& guide : _guides)
      Remove(guide);
  }
  KORInterCoupScene(const KORInterCoupScene&) = delete;
  KORInterCoupScene& operator=(const KORInterCoupScene&) = delete;

  KORFrFTestContainer& Container() { return _container; }
  KORGeoFactory* Factory() { return _container.Factory(); }
  KORListPtrKORFrFCompositeCurve* Guides() { return &_list; }
  KORFrFCompositeCurve* Guide(long i) { return _guides[i]; }
  KORFrFMovingFrame* Frame() { return _frame.get(); }
  std::unique_ptr<KORFrFIntersectionCoupling> Couple(unsigned char iMemorize)
  {
    std::unique_ptr<KORFrFCoupling> coupling(CreateIntersectCoupling(Factory(), &_list, _frame.get(), iMemorize));
    return std::unique_ptr<KORFrFIntersectionCoupling>(static_cast<KORFrFIntersectionCoupling*>(coupling.release()));
  }
  // One working domain [iLow, iHigh] of the frame, on all the arcs of every guide.
  void SetDomain(KORFrFIntersectionCoupling& ioCoupling, double iLow, double iHigh)
  {
    KORMathInterval domain(iLow, iHigh);
    long starts[1] = {0};
    long ends[1] = {0};
    _frame->SetDomains(&domain, 1, starts, ends);
    _frame->SetWorkingDomain(0);
    std::vector<long> first(_guides.size(), 0);
    std::vector<long> last;
    for (KORFrFCompositeCurve* guide : _guides)
      last.push_back(guide->GetNumberOfCurves() - 1);
    ioCoupling.SetWorkingDomain(first.data(), last.data());
  }

private:
  KORFrFTestContainer _container;
  std::vector<KORFrFCompositeCurve*> _guides;
  KORListPtrKORFrFCompositeCurve _list;
  std::unique_ptr<KORFrFMovingFrame> _frame;
};
} // namespace


namespace
{
// The two lines of the line cases: x = X crosses P + u (Q - P) at u = (X - Px) / (Qx - Px).
const double KORInterCoupLines[2][6] = {{-1, 1, 0.5, 12, 3, 1.5}, {11, -2, 1, -0.5, -4, -1}};

KORMathPoint KORInterCoupLineCrossing(int iLine, double iX)
{
  const double* e = KORInterCoupLines[iLine];
  const double u = (iX - e[0]) / (e[3] - e[0]);
  return KORInterCoupPlace(e[0] + u * (e[3] - e[0]), e[1] + u * (e[4] - e[1]), e[2] + u * (e[5] - e[2]));
}

std::vector<KORCurve*> KORInterCoupLineCurves(KORFrFTestContainer& ioContainer)
{
  std::vector<KORCurve*> curves;
  for (const double* e : KORInterCoupLines)
    curves.push_back(ioContainer.Segment(KORInterCoupPlace(e[0], e[1], e[2]), KORInterCoupPlace(e[3], e[4], e[5])));
  return curves;
}

std::vector<KORCurve*> KORInterCoupUCurve(KORFrFTestContainer& ioContainer)
{
  return {ioContainer.Nurbs(2, {KORInterCoupPlace(9, -6, 0), KORInterCoupPlace(-3, 4, 0), KORInterCoupPlace(9, 2, 0)})};
}

// The closed-form crossing of guide i at x (the master crosses at its own point).
KORMathPoint KORInterCoupLinesTruth(long iGuide, double iX)
{
  return iGuide == 0 ? KORInterCoupPlace(10 * iX, 0, 0) : KORInterCoupLineCrossing(static_cast<int>(iGuide) - 1, 10 * iX);
}
} // namespace

TEST(KORFrFIntersectionCoupling, LinesGiveTheClosedFormCrossingsThroughEveryOperation)
{
  KORInterCoupScene scene(KORInterCoupLineCurves);
  for (unsigned char memorize : {0, 1})
  {
    auto coupling = scene.Couple(memorize);
    KORCouplingType type;
    coupling->GetType(type);
    EXPECT_EQ(type, KORIntersectionCoupling);
    ASSERT_EQ(coupling->GetNumberOfCurve(), 3);
    EXPECT_EQ(coupling->GetCouplingDomain()->GetLow(), 0.0);
    EXPECT_EQ(coupling->GetCouplingDomain()->GetHigh(), 1.0);
    EXPECT_EQ(coupling->GetTotalLength(), 1.0);
    for (int k = 0; k <= 40; ++k)
    {
      const double x = k / 40.0;
      KORFrFCCvParam params[3];
      for (KORFrFCCvParam& param : params)
        param.SetParameter(-7.0);
      coupling->EvalCouplingParameters(x, params);
      long arcs[3] = {-5, -5, -5};
      KORCrvParam crvParams[3];
      coupling->EvalCouplingParameters(x, arcs, crvParams);
      KORFrFCCvParam byMaster[3];
      EXPECT_EQ(coupling->EvalCouplingParameters(params[0], byMaster), 1);
      for (long i = 0; i < 3; ++i)
      {
        const KORMathPoint truth = KORInterCoupLinesTruth(i, x);
        const KORFrFCompositeCurve* guide = coupling->GetOneCompositeCurve(i);
        EXPECT_LT(KORInterCoupPoint(guide, params[i]).DistanceTo(truth), 1e-9) << x << " " << i;
        EXPECT_EQ(params[i].GetParameter(), -7.0); // the global parameter is not the coupling's to write
        ASSERT_EQ(arcs[i], 0);
        EXPECT_LT(KORInterCoupPoint(guide, KORFrFCCvParam(0, crvParams[i], 0)).DistanceTo(truth), 1e-9);
        EXPECT_LT(KORInterCoupPoint(guide, byMaster[i]).DistanceTo(truth), 1e-9);
        KORFrFCCvParam one;
        EXPECT_EQ(coupling->EvalCouplingParameters(params[0], i, one), 1);
        EXPECT_LT(KORInterCoupPoint(guide, one).DistanceTo(truth), 1e-9);
        KORFrFCCvParam nearPoint;
        KORMathPoint hint = truth;
        EXPECT_EQ(coupling->EvalCouplingParameters(x, i, nearPoint, &hint), 1);
        EXPECT_LT(KORInterCoupPoint(guide, nearPoint).DistanceTo(truth), 1e-9);
        double back = -1;
        const KORCrvParam crossing = params[i].GetCrvParam();
        ASSERT_EQ(coupling->InvEvalCouplingParameters(i, 0, &crossing, back), 1);
        EXPECT_NEAR(back, x, 1e-9);
      }
    }
  }
}

TEST(KORFrFIntersectionCoupling, PreviousCrossingsHoldTheBranchOfAUGuideOnlyWhenMemorised)
{
  KORInterCoupScene scene(KORInterCoupUCurve);
  // The walk starts by the tip, where branch A is the nearer; B is the nearer beyond x = 0.5, where both are
  // as near.
  ASSERT_EQ(KORInterCoupNearestBranch(3.1), 0);
  ASSERT_EQ(KORInterCoupNearestBranch(8.5), 1);
  struct Case
  {
    unsigned char memorize;
    std::vector<double> walk;
    bool followsFirst; // else each step takes the crossing nearest to the frame origin
  };
  const Case cases[] = {
    {1, {0.31, 0.35, 0.4, 0.45, 0.52, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85}, true},
    {0, {0.31, 0.35, 0.4, 0.45, 0.52, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85}, false},
    // A step of half the working length or more goes back to the origin.
    {1, {0.31, 0.85}, false},
  };
  for (const Case& c : cases)
  {
    auto coupling = scene.Couple(c.memorize);
    int first = -1;
    for (double x : c.walk)
    {
      long arc = -1;
      KORCrvParam param;
      ASSERT_EQ(coupling->EvalCouplingParameters(x, 1, arc, param), 1) << x;
      const int branch = KORInterCoupBranchOf(KORInterCoupPoint(scene.Guide(1), KORFrFCCvParam(arc, param, 0)), 10 * x);
      ASSERT_NE(branch, -1) << x;
      if (first < 0)
        first = branch;
      EXPECT_EQ(branch, c.followsFirst ? first : KORInterCoupNearestBranch(10 * x)) << int(c.memorize) << " " << x;
    }
  }
}

TEST(KORFrFIntersectionCoupling, AMissedPlaneAnswersNoAndLeavesNoStaleCrossingBehind)
{
  KORInterCoupScene scene(KORInterCoupUCurve);
  auto coupling = scene.Couple(1);
  // x = 0.29 passes before the tip of the U.
  long arc = -1;
  KORCrvParam param;
  EXPECT_EQ(coupling->EvalCouplingParameters(0.29, 1, arc, param), 0);
  KORFrFCCvParam one;
  EXPECT_EQ(coupling->EvalCouplingParameters(0.29, 1, one, static_cast<KORMathVector*>(nullptr), nullptr), 0);
  KORMathPoint hint = KORInterCoupPlace(2.9, 0, 0);
  EXPECT_EQ(coupling->EvalCouplingParameters(0.29, 1, one, &hint), 0);
  KORFrFCCvParam master;
  ASSERT_EQ(coupling->EvalCouplingParameters(0.29, 0, master, static_cast<KORMathPoint*>(nullptr)), 1);
  KORFrFCCvParam params[2];
  EXPECT_EQ(coupling->EvalCouplingParameters(master, params), 0);
  EXPECT_EQ(coupling->EvalCouplingParameters(master, 1, one), 0);
  coupling->EvalCouplingParameters(0.29, params);
  EXPECT_EQ(coupling->IsCrossingFound(0), 1);
  EXPECT_EQ(coupling->IsCrossingFound(1), 0);
  long arcs[2] = {7, 7};
  KORCrvParam crvParams[2];
  coupling->EvalCouplingParameters(0.29, arcs, crvParams);
  EXPECT_EQ(arcs[0], 0);
  EXPECT_EQ(arcs[1], -1);
  KORMathVector d1[2];
  EXPECT_EQ(coupling->EvalCouplingParameters(0.29, params, d1, static_cast<KORMathVector*>(nullptr)), 0);

  // Far from the tip B is taken and remembered; a step across the tip that misses must not let that
  // crossing seed the next search by the tip, where A is the nearer to the origin.
  struct Case
  {
    std::vector<double> walk;
    int lastBranch;
  };
  const Case cases[] = {{{0.7, 0.31}, 1}, {{0.7, 0.29, 0.31}, 0}};
  for (const Case& c : cases)
  {
    auto fresh = scene.Couple(1);
    for (double x : c.walk)
      fresh->EvalCouplingParameters(x, 1, arc, param);
    EXPECT_EQ(KORInterCoupBranchOf(KORInterCoupPoint(scene.Guide(1), KORFrFCCvParam(arc, param, 0)), 3.1), c.lastBranch);
  }
}

namespace
{
// A guide kinked at local x = 5: two segments, the second turning up and out of z = 0.
std::vector<KORCurve*> KORInterCoupKinkedCurves(KORFrFTestContainer& ioContainer)
{
  return {ioContainer.Segment(KORInterCoupPlace(-1, 2, 0), KORInterCoupPlace(5, 2, 0)),
          ioContainer.Segment(KORInterCoupPlace(5, 2, 0), KORInterCoupPlace(12, 5, 3))};
}

KORMathPoint KORInterCoupKinkedTruth(long iGuide, double iX)
{
  const double X = 10 * iX;
  if (iGuide == 0)
    return KORInterCoupPlace(X, 0, 0);
  if (X <= 5)
    return KORInterCoupPlace(X, 2, 0);
  const double u = (X - 5) / 7;
  return KORInterCoupPlace(X, 2 + 3 * u, 3 * u);
}
} // namespace

TEST(KORFrFIntersectionCoupling, TheMappedWayAgreesWithTheClosedFormAndKeepsItsBranch)
{
  struct Case
  {
    const char* name;
    std::function<std::vector<KORCurve*>(KORFrFTestContainer&)> curves;
    long chained;
    std::function<KORMathPoint(long, double)> truth; // null: the branch A of the U
    double low;
    double high;
  };
  const Case cases[] = {
    {"lines", KORInterCoupLineCurves, 1, KORInterCoupLinesTruth, 0.1, 0.9},
    // The branch is traced on the first arc only; past the kink the direct way answers.
    {"kinked", KORInterCoupKinkedCurves, 2, KORInterCoupKinkedTruth, 0.1, 0.9},
    {"U", KORInterCoupUCurve, 1, nullptr, 0.31, 0.9},
  };
  for (const Case& c : cases)
  {
    KORInterCoupScene scene(c.curves, c.chained);
    auto mapped = scene.Couple(1);
    scene.SetDomain(*mapped, c.low, c.high);
    ASSERT_EQ(mapped->IsMappedWayReady(), 1) << c.name;
    const long count = mapped->GetNumberOfCurve();
    for (int pass = 0; pass < 2; ++pass)
    {
      // The first pass walks; the second jumps from end to end, beyond any use of previous crossings.
      for (int k = 0; k <= 200; ++k)
      {
        const int step = pass == 0 ? k : (k % 2 == 0 ? k / 2 : 200 - k / 2);
        const double x = c.low + (c.high - c.low) * step / 200.0;
        std::vector<KORFrFCCvParam> params(count);
        mapped->EvalCouplingParameters(x, params.data());
        for (long i = 0; i < count; ++i)
        {
          ASSERT_EQ(mapped->IsCrossingFound(i), 1) << c.name << " " << x;
          const KORMathPoint point = KORInterCoupPoint(scene.Guide(i), params[i]);
          if (!c.truth && i == 1)
            EXPECT_EQ(KORInterCoupBranchOf(point, 10 * x), 0) << x; // A from the domain's start, nearer or not
          else
            EXPECT_LT(point.DistanceTo(c.truth ? c.truth(i, x) : KORInterCoupPlace(10 * x, 0, 0)), 1e-7)
              << c.name << " " << x << " " << i;
        }
      }
    }
    // Dropping the mapped way gives the direct way back: at the far end of the U, B is the nearer.
    mapped->SetActiveMapping(0);
    EXPECT_EQ(mapped->IsMappedWayReady(), 0);
    if (!c.truth)
    {
      long first[2] = {0, 0};
      long last[2] = {0, 0};
      mapped->SetPreviousPointMemorization(0);
      mapped->SetWorkingDomain(first, last);
      long arc = -1;
      KORCrvParam param;
      ASSERT_EQ(mapped->EvalCouplingParameters(0.9, 1, arc, param), 1);
      EXPECT_EQ(KORInterCoupBranchOf(KORInterCoupPoint(scene.Guide(1), KORFrFCCvParam(arc, param, 0)), 9.0), 1);
    }
  }
}

TEST(KORFrFIntersectionCoupling, ABranchIsTracedOnlyForTheDomainItServes)
{
  {
    // Before any working domain, the branch starts on the first arc of each guide over the whole frame.
    KORInterCoupScene lines(KORInterCoupLineCurves);
    auto early = lines.Couple(1);
    early->SetActiveMapping(1);
    ASSERT_EQ(early->IsMappedWayReady(), 1);
    for (double x : {0.0, 0.37, 1.0, 0.5})
    {
      KORFrFCCvParam params[3];
      early->EvalCouplingParameters(x, params);
      for (long i = 0; i < 3; ++i)
        EXPECT_LT(KORInterCoupPoint(lines.Guide(i), params[i]).DistanceTo(KORInterCoupLinesTruth(i, x)), 1e-7) << x;
    }
  }
  KORInterCoupScene scene(KORInterCoupUCurve);
  auto coupling = scene.Couple(1);
  // A domain set while crossings are not memorised gets no branch of an earlier domain.
  scene.SetDomain(*coupling, 0.31, 0.9);
  ASSERT_EQ(coupling->IsMappedWayReady(), 1);
  coupling->SetPreviousPointMemorization(0);
  EXPECT_EQ(coupling->IsMappedWayReady(), 0);
  scene.SetDomain(*coupling, 0.5, 0.9);
  coupling->SetPreviousPointMemorization(1);
  EXPECT_EQ(coupling->IsMappedWayReady(), 0);
  // At the domain's start B is the nearer: the direct way takes it and the A of the old branch is gone.
  long arc = -1;
  KORCrvParam param;
  ASSERT_EQ(coupling->EvalCouplingParameters(0.9, 1, arc, param), 1);
  EXPECT_EQ(KORInterCoupBranchOf(KORInterCoupPoint(scene.Guide(1), KORFrFCCvParam(arc, param, 0)), 9.0), 1);
}

namespace
{
// What a caller can see of a coupling: the crossings of the plane in place, then a walk and a jump.
std::vector<double> KORInterCoupSeen(const KORFrFIntersectionCoupling& iCoupling)
{
  std::vector<double> seen{static_cast<double>(iCoupling.IsMappedWayReady())};
  const long count = iCoupling.GetNumberOfCurve();
  const auto add = [&](const KORFrFCCvParam& iParam, long iIndex)
  {
    const unsigned char found = iCoupling.IsCrossingFound(iIndex);
    seen.push_back(found);
    if (found)
      seen.insert(seen.end(), {static_cast<double>(iParam.GetCrvIndex()), iParam.GetCrvParam().GetParam()});
  };
  for (long i = 0; i < count; ++i)
  {
    KORFrFCCvParam param;
    seen.push_back(iCoupling.EvalCouplingParameters(static_cast<unsigned char>(1), i, &param));
    add(param, i);
  }
  for (double x : {0.0, 0.35, 0.4, 0.62, 1.0, 0.9, 0.33, 0.75})
  {
    std::vector<KORFrFCCvParam> params(count);
    iCoupling.EvalCouplingParameters(x, params.data());
    for (long i = 0; i < count; ++i)
      add(params[i], i);
  }
  return seen;
}

bool KORInterCoupSameBits(const std::vector<double>& iA, const std::vector<double>& iB)
{
  return iA.size() == iB.size() && std::equal(iA.begin(), iA.end(), iB.begin(), [](double a, double b)
                                              { return std::memcmp(&a, &b, sizeof(double)) == 0; });
}
} // namespace

// The sweeps set the same working domain several times per run; within the run's scope each setting must
// leave the coupling as a first setting on a fresh coupling does, whatever was evaluated in between, and a
// changed domain must trace its own branch.
TEST(KORFrFIntersectionCoupling, SettingADomainAgainLeavesWhatAFirstSettingLeaves)
{
  struct Case
  {
    const char* name;
    std::function<std::vector<KORCurve*>(KORFrFTestContainer&)> curves;
    long chained;
    double low;
    double high;
  };
  const Case cases[] = {
    {"lines", KORInterCoupLineCurves, 1, 0.1, 0.9},
    {"kinked", KORInterCoupKinkedCurves, 2, 0.1, 0.9},
    {"U", KORInterCoupUCurve, 1, 0.31, 0.9},
  };
  for (const Case& c : cases)
  {
    KORInterCoupScene scene(c.curves, c.chained);
    auto fresh = scene.Couple(1);
    scene.SetDomain(*fresh, c.low, c.high);
    ASSERT_EQ(fresh->IsMappedWayReady(), 1) << c.name;
    const std::vector<double> expected = KORInterCoupSeen(*fresh);
    auto again = scene.Couple(1);
    again->OpenRunScope();
    for (int round = 0; round < 3; ++round)
    {
      scene.SetDomain(*again, c.low, c.high);
      EXPECT_TRUE(KORInterCoupSameBits(KORInterCoupSeen(*again), expected)) << c.name << " round " << round;
    }
    // Dropped and asked back, the way is traced again.
    again->SetActiveMapping(0);
    scene.SetDomain(*again, c.low, c.high);
    EXPECT_TRUE(KORInterCoupSameBits(KORInterCoupSeen(*again), expected)) << c.name << " after a drop";
  }
  // On the U, a later start makes B the nearer crossing: the new domain follows B, not the branch A of the old.
  KORInterCoupScene scene(KORInterCoupUCurve);
  auto coupling = scene.Couple(1);
  coupling->OpenRunScope();
  scene.SetDomain(*coupling, 0.31, 0.9);
  scene.SetDomain(*coupling, 0.6, 0.9);
  ASSERT_EQ(coupling->IsMappedWayReady(), 1);
  KORFrFCCvParam params[2];
  coupling->EvalCouplingParameters(0.9, params);
  EXPECT_EQ(KORInterCoupBranchOf(KORInterCoupPoint(scene.Guide(1), params[1]), 9.0), 1);
  scene.SetDomain(*coupling, 0.31, 0.9);
  coupling->EvalCouplingParameters(0.9, params);
  EXPECT_EQ(KORInterCoupBranchOf(KORInterCoupPoint(scene.Guide(1), params[1]), 9.0), 0);
}

// Outside a run's scope nothing proves the guides unchanged: a guide edited in place, here so that its
// pointers, limits and middle point stay as they were, is traced again on the next setting, also after a
// scope that kept its branches has closed.
TEST(KORFrFIntersectionCoupling, BranchesAreKeptOnlyWithinARunScope)
{
  KORCurve* u = nullptr;
  KORInterCoupScene scene(
    [&u](KORFrFTestContainer& ioContainer)
    {
      std::vector<KORCurve*> curves = KORInterCoupUCurve(ioContainer);
      u = curves[0];
      return curves;
    });
  auto* nurbs = const_cast<KORNurbsCurve*>(KORKindCast<KORNurbsCurve>(u));
  ASSERT_NE(nurbs, nullptr);
  const auto middleOf = [u]
  {
    KORCrvParam half;
    u->CreateParam(0.5, 1, half);
    KORMathPoint point;
    u->Eval(half, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    return point;
  };
  const KORMathPoint middle = middleOf();
  // The ends move along local x in opposite senses: the crossings move along the U, its middle stays.
  const auto edit = [&](double iShift)
  {
    nurbs->SetOneControlPoint(1, KORInterCoupPlace(9 + iShift, -6, 0));
    nurbs->SetOneControlPoint(3, KORInterCoupPlace(9 - iShift, 2, 0));
    EXPECT_LT(middleOf().DistanceTo(middle), 1e-12);
  };
  const auto freshSeen = [&]
  {
    auto fresh = scene.Couple(1);
    scene.SetDomain(*fresh, 0.31, 0.9);
    return KORInterCoupSeen(*fresh);
  };
  const std::vector<double> before = freshSeen();
  for (const bool scoped : {false, true})
  {
    auto coupling = scene.Couple(1);
    if (scoped)
      coupling->OpenRunScope();
    scene.SetDomain(*coupling, 0.31, 0.9);
    EXPECT_TRUE(KORInterCoupSameBits(KORInterCoupSeen(*coupling), before)) << scoped;
    if (scoped)
      coupling->CloseRunScope();
    edit(1.0);
    const std::vector<double> after = freshSeen();
    ASSERT_FALSE(KORInterCoupSameBits(after, before));
    scene.SetDomain(*coupling, 0.31, 0.9);
    EXPECT_TRUE(KORInterCoupSameBits(KORInterCoupSeen(*coupling), after)) << scoped;
    edit(0.0);
  }
}

// Within a run's scope a plane placed at a frame parameter serves the other guides at that parameter;
// the answers are those of a coupling without a scope, bit for bit, through repeated and changed
// parameters and a working domain set again between them.
TEST(KORFrFIntersectionCoupling, AScopedRunAnswersAsAnUnscopedOne)
{
  struct Case
  {
    const char* name;
    std::function<std::vector<KORCurve*>(KORFrFTestContainer&)> curves;
    long chained;
  };
  const Case cases[] = {{"lines", KORInterCoupLineCurves, 1}, {"kinked", KORInterCoupKinkedCurves, 2}};
  const double xs[] = {0.2, 0.2, 0.45, 0.2, 0.9, 0.9, 0.1, 0.45};
  for (const Case& c : cases)
  {
    KORInterCoupScene scene(c.curves, c.chained);
    const auto answers = [&](bool iScoped)
    {
      auto coupling = scene.Couple(1);
      if (iScoped)
        coupling->OpenRunScope();
      std::vector<double> seen;
      for (int round = 0; round < 2; ++round)
      {
        scene.SetDomain(*coupling, 0.05, 0.95);
        for (const double x : xs)
          for (long i = 0; i < coupling->GetNumberOfCurve(); ++i)
          {
            long arc = -1;
            KORCrvParam param;
            seen.push_back(coupling->EvalCouplingParameters(x, i, arc, param));
            seen.insert(seen.end(), {static_cast<double>(arc), param.GetParam()});
          }
      }
      if (iScoped)
        coupling->CloseRunScope();
      return seen;
    };
    const std::vector<double> unscoped = answers(false);
    EXPECT_TRUE(KORInterCoupSameBits(answers(true), unscoped)) << c.name;
  }
}

// With its cut reuse open, a coupling answers as one without: a plane placed again at the same bits within
// the same limits of its guides gives the crossing of the first cut, and any other plane or limits cut again
// (the U's nearest branch changes with the plane; the domains narrow the chain's limits to its start arc).
TEST(KORFrFIntersectionCoupling, ACutReuseAnswersAsACouplingWithout)
{
  struct Case
  {
    const char* name;
    std::function<std::vector<KORCurve*>(KORFrFTestContainer&)> curves;
    long chained;
  };
  const Case cases[] = {{"U", KORInterCoupUCurve, 1}, {"kinked", KORInterCoupKinkedCurves, 2}};
  const double xs[] = {0.0, 0.35, 0.0, 0.85, 0.35, 0.6, 0.0, 0.85};
  for (const Case& c : cases)
    for (unsigned char memorize : {0, 1})
    {
      KORInterCoupScene scene(c.curves, c.chained);
      const auto answers = [&](bool iReuse)
      {
        auto coupling = scene.Couple(memorize);
        if (iReuse)
          coupling->OpenCutReuse();
        std::vector<double> seen;
        for (int round = 0; round < 3; ++round)
        {
          if (round > 0)
            scene.SetDomain(*coupling, round == 1 ? 0.0 : 0.3, 0.95);
          for (const double x : xs)
            for (long i = 0; i < coupling->GetNumberOfCurve(); ++i)
            {
              long arc = -1;
              KORCrvParam param;
              const unsigned char found = coupling->EvalCouplingParameters(x, i, arc, param);
              seen.insert(seen.end(), {static_cast<double>(found), static_cast<double>(arc)});
              if (found)
                seen.push_back(param.GetParam());
            }
        }
        if (iReuse)
          coupling->CloseCutReuse();
        return seen;
      };
      const std::vector<double> without = answers(false);
      EXPECT_TRUE(KORInterCoupSameBits(answers(true), without)) << c.name << " " << int(memorize);
    }
}

TEST(KORFrFIntersectionCoupling, DerivativesMatchCentralDifferencesOnCurvedGuides)
{
  // A curved master and a curved guide beside it, so that the plane turns and the crossing speeds up.
  KORFrFTestContainer container;
  KORCurve* masterCurve = container.Nurbs(3, {KORInterCoupPlace(0, 0, 0), KORInterCoupPlace(4, 1, 0.5),
                                             KORInterCoupPlace(8, -1, 1), KORInterCoupPlace(12, 0.5, 0)});
  KORCurve* otherCurve = container.Nurbs(3, {KORInterCoupPlace(0, 3, 0), KORInterCoupPlace(5, 5, 1),
                                            KORInterCoupPlace(9, 2, -1), KORInterCoupPlace(13, 4, 0.5)});
  KORFrFCompositeCurve* master = CreateCompositeCurve(masterCurve);
  KORFrFCompositeCurve* other = CreateCompositeCurve(otherCurve);
  KORListPtrKORFrFCompositeCurve guides;
  guides.Append(master);
  guides.Append(other);
  // Without a frame the coupling makes the orthogonal one on the first guide.
  std::unique_ptr<KORFrFCoupling> base(CreateIntersectCoupling(container.Factory(), &guides, nullptr, 1));
  auto* coupling = static_cast<KORFrFIntersectionCoupling*>(base.get());
  const double h = 1e-4;
  for (int k = 1; k <= 19; ++k)
  {
    const double x = k / 20.0;
    for (long i = 0; i < 2; ++i)
    {
      KORFrFCCvParam param;
      KORMathVector d1;
      KORMathVector d2;
      ASSERT_EQ(coupling->EvalCouplingParameters(x, i, param, &d1, &d2), 1) << x;
      const KORFrFCompositeCurve* guide = coupling->GetOneCompositeCurve(i);
      KORMathPoint around[4];
      const double steps[4] = {-2 * h, -h, h, 2 * h};
      for (int j = 0; j < 4; ++j)
      {
        KORFrFCCvParam p;
        ASSERT_EQ(coupling->EvalCouplingParameters(x + steps[j], i, p, static_cast<KORMathPoint*>(nullptr)), 1);
        around[j] = KORInterCoupPoint(guide, p);
      }
      const KORMathPoint here = KORInterCoupPoint(guide, param);
      // Fourth-order central differences of the crossing point in x.
      const KORMathVector first = (8.0 * (around[2] - around[1]) - (around[3] - around[0])) / (12 * h);
      const KORMathVector second =
        (16.0 * (around[2] - here + (around[1] - here)) - (around[3] - here + (around[0] - here))) / (12 * h * h);
      EXPECT_LT((d1 - first).Norm(), 1e-6 * (1 + first.Norm())) << x << " " << i;
      EXPECT_LT((d2 - second).Norm(), 1e-4 * (1 + second.Norm())) << x << " " << i;
    }
    KORFrFCCvParam params[2];
    KORMathVector d1s[2];
    KORMathVector d2s[2];
    // The array form gives the same.
    ASSERT_EQ(coupling->EvalCouplingParameters(x, params, d1s, d2s), 1);
    for (long i = 0; i < 2; ++i)
    {
      KORFrFCCvParam param;
      KORMathVector d1;
      KORMathVector d2;
      coupling->EvalCouplingParameters(x, i, param, &d1, &d2);
      EXPECT_LT((d1 - d1s[i]).Norm(), 1e-9 * (1 + d1.Norm()));
      EXPECT_LT((d2 - d2s[i]).Norm(), 1e-9 * (1 + d2.Norm()));
    }
  }
  base.reset();
  Remove(master);
  Remove(other);
}

TEST(KORFrFIntersectionCoupling, BadInputRaisesBeforeAnythingChanges)
{
  KORInterCoupScene scene(KORInterCoupLineCurves);
  KORCurve* curve = scene.Container().Segment(KORInterCoupPlace(0, 0, 0), KORInterCoupPlace(1, 0, 0));
  KORListPtrKORCurve curves;
  curves.Append(curve);
  KORCrvLimits limits[1] = {KORFrFLimitsOf(curve)};
  KORListPtrKORFrFCompositeCurve empty;
  KORListPtrKORFrFCompositeCurve withNull;
  withNull.Append(nullptr);
  struct Case
  {
    const char* name;
    std::function<void()> call;
    unsigned int id;
    const char* mentions;
  };
  auto coupling = scene.Couple(1);
  KORFrFCCvParam params[3];
  long arcs[3];
  KORCrvParam crvParam;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
    {"null guides", [&] { delete CreateIntersectCoupling(scene.Factory(), nullptr, scene.Frame(), 1); }, 0x20003,
     "KORFrFCompositeCurve"},
    {"null limits first", [&] { delete CreateIntersectCoupling(nullptr, nullptr, nullptr, nullptr, 1); }, 0x20003,
     "KORCrvLimits"},
    {"null curves", [&] { delete CreateIntersectCoupling(nullptr, limits, scene.Factory(), scene.Frame(), 1); },
     0x20003, "KORLISTP(KORCurve)"},
    {"null factory", [&] { delete CreateIntersectCoupling(&curves, limits, nullptr, scene.Frame(), 1); }, 0x20003,
     "KORGeoFactory"},
    {"null frame", [&] { delete CreateIntersectCoupling(&curves, limits, scene.Factory(), nullptr, 1); }, 0x20003,
     "KORFrFMovingFrame"},
    {"no guide", [&] { delete CreateIntersectCoupling(scene.Factory(), &empty, scene.Frame(), 1); }, 0x20008, ""},
    {"null guide", [&] { delete CreateIntersectCoupling(scene.Factory(), &withNull, scene.Frame(), 1); }, 0x20003,
     "KORFrFCompositeCurve"},
    {"NaN x", [&] { coupling->EvalCouplingParameters(nan, params); }, 0x20008, ""},
    {"NaN x on one guide", [&] { coupling->EvalCouplingParameters(nan, 1, arcs[0], crvParam); },
     0x20008, ""},
    {"guide index", [&] { coupling->EvalCouplingParameters(0.5, 3, params[0], static_cast<KORMathPoint*>(nullptr)); },
     0x20008, ""},
    {"negative guide index", [&] { coupling->EvalCouplingParameters(params[0], -1, params[1]); }, 0x20008, ""},
    {"null output", [&] { coupling->EvalCouplingParameters(0.5, static_cast<KORFrFCCvParam*>(nullptr)); }, 0x20003, ""},
    {"null arcs", [&] { coupling->EvalCouplingParameters(0.5, static_cast<long*>(nullptr), nullptr); }, 0x20003, ""},
    {"null inverse parameter", [&] {
       double x = 0;
       coupling->InvEvalCouplingParameters(1, 0, nullptr, x);
     }, 0x20003, ""},
    {"working domain beyond the arcs", [&] {
       long first[3] = {0, 0, 0};
       long last[3] = {0, 1, 0};
       coupling->SetWorkingDomain(first, last);
     }, 0x20008, ""},
  };
  for (const Case& c : cases)
  {
    std::string diagnostic;
    const unsigned int id = KORRaisedId<KORFrFOpeInputError>([&] {
      try
      {
        c.call();
      }
      catch (const KORFrFOpeInputError& error)
      {
        diagnostic = error.GetNLSDiagnostic();
        throw;
      }
    });
    EXPECT_EQ(id, c.id) << c.name;
    EXPECT_NE(diagnostic.find(c.mentions), std::string::npos) << c.name << ": " << diagnostic;
  }
  // The refusals changed nothing: the coupling still answers the closed form.
  coupling->EvalCouplingParameters(0.5, params);
  for (long i = 0; i < 3; ++i)
    EXPECT_LT(KORInterCoupPoint(scene.Guide(i), params[i]).DistanceTo(KORInterCoupLinesTruth(i, 0.5)), 1e-9);
}

TEST(KORFrFIntersectionCoupling, PlainCurvesWithinTheirLimitsBecomeOwnedGuides)
{
  KORFrFTestContainer container;
  KORCurve* master = container.Segment(KORInterCoupPlace(-5, 0, 0), KORInterCoupPlace(15, 0, 0));
  const double* e = KORInterCoupLines[0];
  KORCurve* other = container.Segment(KORInterCoupPlace(e[0], e[1], e[2]), KORInterCoupPlace(e[3], e[4], e[5]));
  // The master is taken from local x = 0 to 10 only, so that the frame's t runs as in the other cases.
  KORCrvLimits limits[2] = {KORFrFLimitsOf(master), KORFrFLimitsOf(other)};
  KORCrvParam low;
  KORCrvParam high;
  limits[0].GetExtremities(low, high);
  limits[0] = KORCrvLimits(KORCrvParam(0.25, low, high), KORCrvParam(0.75, low, high), KORVerifyOrder);
  KORListPtrKORCurve curves;
  curves.Append(master);
  curves.Append(other);
  KORFrFCompositeCurve* masterChain = CreateCompositeCurve(master, limits[0]);
  std::unique_ptr<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(masterChain));
  std::unique_ptr<KORFrFCoupling> coupling(CreateIntersectCoupling(&curves, limits, container.Factory(), frame.get(), 1));
  ASSERT_EQ(coupling->GetNumberOfCurve(), 2);
  for (double x : {0.0, 0.3, 0.65, 1.0})
  {
    long arc = -1;
    KORCrvParam param;
    ASSERT_EQ(coupling->EvalCouplingParameters(x, 1, arc, param), 1);
    EXPECT_LT(KORInterCoupPoint(coupling->GetOneCompositeCurve(1), KORFrFCCvParam(arc, param, 0))
                .DistanceTo(KORInterCoupLineCrossing(0, 10 * x)),
              1e-9)
      << x;
  }
  coupling.reset();
  frame.reset();
  Remove(masterChain);
}

namespace
{
// The speed of a crossing read at a given plane and its derivatives, whatever the frame.
class KORInterCoupDerivProbe : public KORFrFIntersectionCoupling
{
public:
  using KORFrFIntersectionCoupling::KORFrFIntersectionCoupling;
  using KORFrFIntersectionCoupling::EvalDeriv;
};

KORMathVector KORInterCoupUnit(const KORMathVector& iV) { return (1.0 / iV.Norm()) * iV; }
} // namespace

// A straight guide lying in the plane at x0 through the one point where the plane turns without leaving
// it (first order: C1.N = 0 and m = 0): the speed comes from the second order, lambda = m' / (2 C1.N1).
// The truth: the crossing of the line with the plane family s(x) = (P(x) - C0).N(x) / (e.N(x)), whose
// central differences about x0 (where it is 0 / 0) give its speed. Planes and guides tilted, off the origin.
TEST(KORFrFIntersectionCoupling, AGuideTouchingThePlaneWhereItTurnsGetsTheSecondOrderSpeed)
{
  KORInterCoupScene scene([](KORFrFTestContainer& ioContainer) {
    return std::vector<KORCurve*>{ioContainer.Segment(KORInterCoupPlace(2, 3, 1), KORInterCoupPlace(6, 5, 4))};
  });
  KORInterCoupDerivProbe probe(scene.Factory(), scene.Guides(), scene.Frame(), 0);
  KORFrFCompositeCurve* guide = scene.Guide(1);
  const KORFrFCCvParam middle(0, KORCrvParam(0.5, guide->GetOneCrvLimit(0, 0), guide->GetOneCrvLimit(0, 1)), 0);
  KORMathPoint c0;
  KORMathVector e;
  guide->Eval(middle, KORCrvEvalCommand::EvalUpToFirstDerivative, &c0, &e, nullptr, nullptr);
  struct Case
  {
    KORMathVector q, p1, n1, p2, n2;
  };
  const Case cases[] = {
    {{0.3, 1, -0.2}, {1, 0.5, 2}, {0.4, -0.3, 0.7}, {0.2, -1, 0.5}, {-0.6, 0.1, 0.3}},
    {{1, -0.4, 0.6}, {-2, 1, 0.3}, {-0.5, 0.9, 0.2}, {1.5, 0.4, -0.7}, {0.3, 0.8, -0.2}},
    {{-0.7, 0.2, 1}, {0.4, -1.2, 0.9}, {1.1, 0.3, -0.6}, {-0.3, 0.6, 1.2}, {0.9, -0.5, 0.4}},
    {{0.5, 0.5, -1}, {3, 0.2, -0.4}, {0.2, 0.2, 1.3}, {0.7, 0.7, 0.1}, {-0.2, -0.9, 0.6}},
  };
  const double x0 = 0.4;
  for (const Case& c : cases)
  {
    // N0 across the guide; P0 in the plane through C0, where m = (P0 - C0).N1 + P1.N0 vanishes.
    const KORMathVector n0 = KORInterCoupUnit(e ^ c.q);
    const KORMathVector u = KORInterCoupUnit(n0 ^ (c.n1 ^ n0));
    const KORMathPoint p0 = c0 - ((c.p1 * n0) / (u * c.n1)) * u;
    const auto plane = [&](double iX, KORMathPoint& oP, KORMathVector& oN) {
      const double dx = iX - x0;
      oP = p0 + dx * c.p1 + (0.5 * dx * dx) * c.p2;
      oN = n0 + dx * c.n1 + (0.5 * dx * dx) * c.n2;
    };
    const auto crossing = [&](double iX) {
      KORMathPoint p;
      KORMathVector n;
      plane(iX, p, n);
      return c0 + (((p - c0) * n) / (e * n)) * e;
    };
    const double h = 1e-4;
    const KORMathVector truth = (1.0 / (2.0 * h)) * (crossing(x0 + h) - crossing(x0 - h));
    double P[3], N[3], P1[3], N1[3], P2[3], N2[3];
    p0.GetCoord(P);
    n0.GetCoord(N);
    c.p1.GetCoord(P1);
    c.n1.GetCoord(N1);
    c.p2.GetCoord(P2);
    c.n2.GetCoord(N2);
    KORMathVector d1(7, 7, 7);
    ASSERT_EQ(probe.EvalDeriv(1, middle, &d1, nullptr, P, N, P1, N1, P2, N2), 0);
    EXPECT_LT((d1 - truth).Norm(), 1e-6 * (1.0 + truth.Norm())) << d1.Norm() << " against " << truth.Norm();
    // Without the frame's second derivatives the speed waits for them.
    EXPECT_EQ(probe.EvalDeriv(1, middle, &d1, nullptr, P, N, P1, N1, nullptr, nullptr), 1);
  }
}

TEST(KORFrFCouplingMapping, PartialDerivativesMatchCentralDifferencesAndTheIsoFreezesThePlane)
{
  KORFrFTestContainer container;
  KORCurve* masterCurve = container.Nurbs(3, {KORInterCoupPlace(0, 0, 0), KORInterCoupPlace(4, 1, 0.5),
                                             KORInterCoupPlace(8, -1, 1), KORInterCoupPlace(12, 0.5, 0)});
  // The guide is a two-arc chain whose second arc runs backwards, so that s grows against its curve.
  KORCurve* first = container.Nurbs(2, {KORInterCoupPlace(0, 3, 0), KORInterCoupPlace(3, 5, 1), KORInterCoupPlace(6, 3, 0)});
  KORCurve* second =
    container.Nurbs(2, {KORInterCoupPlace(13, 4, 0.5), KORInterCoupPlace(9, 2, -1), KORInterCoupPlace(6, 3, 0)});
  KORCurve* chain[2] = {first, second};
  KORFrFCompositeCurve* master = CreateCompositeCurve(masterCurve);
  KORFrFCompositeCurve* guide = CreateCompositeCurve(2, chain);
  ASSERT_EQ(guide->GetOneCrvOrientation(1), -1);
  std::unique_ptr<KORFrFMovingFrame> frame(CreateOrthoMovingFrame(master));
  for (long arc : {0L, 1L})
  {
    const KORFrFCouplingMapping mapping(frame.get(), guide, arc);
    EXPECT_STREQ(mapping.IsA(), "KORMathFunctionXYUtil1");
    EXPECT_TRUE(mapping.IsAKindOf("KORMathFunctionXY"));
    const double h = 1e-4;
    for (double t : {0.1, 0.45, 0.8})
    {
      for (double s : {0.1, 0.5, 0.9})
      {
        double f = 0, ft = 0, fs = 0, ftt = 0, fts = 0, fss = 0;
        mapping.Eval(t, s, 7, &f, &ft, &fs, &ftt, &fts, &fss);
        const auto F = [&](double a, double b) { return mapping.Eval(a, b); };
        // The value: the guide point's signed distance, scaled by |N|, from the frame's section plane.
        double P[3], N[3];
        ASSERT_EQ(frame->EvalNormal(t, P, N, nullptr, nullptr, nullptr, nullptr), 1);
        KORMathPoint C;
        guide->EvalPoint(KORFrFCCvParam(arc, KORCrvParam(arc == 0 ? s : 1 - s, guide->GetOneCrvLimit(arc, 0)), 0), &C);
        const double distance =
          (C.GetX() - P[0]) * N[0] + (C.GetY() - P[1]) * N[1] + (C.GetZ() - P[2]) * N[2];
        EXPECT_NEAR(f, distance, 1e-10 * (1 + std::fabs(distance)));
        EXPECT_NEAR(ft, (F(t + h, s) - F(t - h, s)) / (2 * h), 1e-5 * (1 + std::fabs(ft)));
        EXPECT_NEAR(fs, (F(t, s + h) - F(t, s - h)) / (2 * h), 1e-5 * (1 + std::fabs(fs)));
        EXPECT_NEAR(ftt, (F(t + h, s) - 2 * f + F(t - h, s)) / (h * h), 1e-3 * (1 + std::fabs(ftt)));
        EXPECT_NEAR(fss, (F(t, s + h) - 2 * f + F(t, s - h)) / (h * h), 1e-3 * (1 + std::fabs(fss)));
        EXPECT_NEAR(fts, (F(t + h, s + h) - F(t + h, s - h) - F(t - h, s + h) + F(t - h, s - h)) / (4 * h * h),
                    1e-3 * (1 + std::fabs(fts)));
        const std::unique_ptr<KORFrFCouplingMappingIso> iso(mapping.GetIso(t));
        double g = 0, g1 = 0, g2 = 0;
        iso->Eval(s, 7, &g, &g1, &g2);
        EXPECT_NEAR(g, f, 1e-12 * (1 + std::fabs(f)));
        EXPECT_NEAR(g1, fs, 1e-12 * (1 + std::fabs(fs)));
        EXPECT_NEAR(g2, fss, 1e-12 * (1 + std::fabs(fss)));
        EXPECT_EQ(iso->EvalFirstDeriv(s), g1);
        const std::unique_ptr<KORMathFunctionX> copy(iso->Duplicate());
        EXPECT_EQ(copy->Eval(s), g);
        EXPECT_STREQ(copy->IsA(), "KORFrFCouplingMappingIso");
      }
    }
  }
  EXPECT_EQ(KORRaisedId([&] { KORFrFCouplingMapping(frame.get(), guide, 2); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { KORFrFCouplingMapping(nullptr, guide, 0); }), 0x20003u);
  frame.reset();
  Remove(master);
  Remove(guide);
}

TEST(KORFrFIntersectionCoupling, AGuideTouchingThePlaneAsItLeavesHasNoSpeed)
{
  KORInterCoupScene scene(KORInterCoupUCurve);
  auto coupling = scene.Couple(0);
  // x = 0.3 touches the tip of the U, which the plane then leaves: the crossings beyond run as the square
  // root of x - 0.3 (KORInterCoupUCrossing), with no derivative at the tip. So no speed is answered.
  KORFrFCCvParam param;
  KORMathVector d1(7, 7, 7);
  KORMathVector d2(7, 7, 7);
  const KORMathPoint tip = KORInterCoupU(0.5);
  const KORMathPoint beyond = KORInterCoupUCrossing(3.0 + 1e-6, 0);
  ASSERT_GT(tip.DistanceTo(beyond) / 1e-7, 1e3) << "the crossing has no finite speed at the tip";
  for (KORMathVector* second : {&d2, static_cast<KORMathVector*>(nullptr)})
    EXPECT_EQ(coupling->EvalCouplingParameters(0.3, 1, param, &d1, second), 0);
  // A segment lying in the plane at x = 0.3 is met there only: no speed either.
  {
    KORInterCoupScene flat([](KORFrFTestContainer& ioContainer) {
      return std::vector<KORCurve*>{ioContainer.Segment(KORInterCoupPlace(3, 1, 0), KORInterCoupPlace(3, 2, 0))};
    });
    auto lying = flat.Couple(0);
    KORFrFCCvParam onSegment;
    KORMathVector s1(7, 7, 7);
    EXPECT_EQ(lying->EvalCouplingParameters(0.3, 1, onSegment, &s1, nullptr), 0);
  }
  // The master itself is never tangent to its own section plane.
  ASSERT_EQ(coupling->EvalCouplingParameters(0.3, 0, param, &d1, &d2), 1);
  EXPECT_LT((d1 - (KORInterCoupPlace(10, 0, 0) - KORInterCoupPlace(0, 0, 0))).Norm(), 1e-9);
  EXPECT_LT(d2.Norm(), 1e-9);
}
