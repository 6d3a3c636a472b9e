#include "KORFrFCouplingMk2.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSweepDomainOpe.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathInterval.h"
#include "SweepShapes/KORFrFSweepScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// "catalog:key" of the sweep error a call raises, prefixed "In " or "Int " after its class; empty when none.
std::string KORSwDomKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpIntError& error)
  {
    return std::string("Int ") + error.GetMsgCatalog() + ":" + error.GetMsgId();
  }
  catch (const KORGeoOpInError& error)
  {
    return std::string("In ") + error.GetMsgCatalog() + ":" + error.GetMsgId();
  }
  return "";
}

const std::string KORSwDomInvalid = "Int KORGeometricOperators:GeoOpIntSweepInvalidError_ERR_3500";
const std::string KORSwDomNoCrossing = "In KORGeometricOperators:GeoOpInSweepNoIntersectionWithGuides_ERR_3002";

// The curve of a chain cut at the abscissae iXs (in the order given) that holds abscissa iX.
long KORSwDomCurveAt(const std::vector<double>& iXs, double iX)
{
  for (std::size_t k = 0; k + 1 < iXs.size(); ++k)
  {
    const double low = std::min(iXs[k], iXs[k + 1]), high = std::max(iXs[k], iXs[k + 1]);
    if (low <= iX && iX <= high)
      return static_cast<long>(k);
  }
  return -1;
}

struct KORSwDomResult
{
  KORMathInterval* domains = nullptr;
  long count = 0;
  long* starts = nullptr;
  long* ends = nullptr;
  explicit KORSwDomResult(const KORFrFSweepDomainOpe& iOpe) { iOpe.GetResult(domains, count, starts, ends); }
};

// A coupling that answers from the ends of its curves and records the memorisation of previous points.
struct KORSwDomRecordingCoupling : KORFrFCouplingMk2
{
  std::vector<const KORFrFCompositeCurve*> curves;
  bool failLate = false;
  unsigned char memorization = 1;
  int switchedOff = 0;

  void GetType(KORCouplingType& oType) const override { oType = KORImposedPointsCoupling; }
  const KORMathInterval* GetCouplingDomain() const override { return nullptr; }
  long GetNumberOfCurve() const override { return static_cast<long>(curves.size()); }
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override { return curves[iIndex]; }
  using KORFrFCouplingMk2::EvalCouplingParameters;
  unsigned char EvalCouplingParameters(double iX, long iIndex, long& oArc, KORCrvParam& oParam) const override
  {
    if (failLate && iX > 0.5)
      return 0;
    oArc = iX < 0.5 ? 0 : curves[iIndex]->GetNumberOfCurves() - 1;
    curves[iIndex]->GetOneCrvLimit(oArc, iX < 0.5 ? 0 : 1, oParam);
    return 1;
  }
  void SetPreviousPointMemorization(unsigned char iMemorize) override
  {
    memorization = iMemorize;
    switchedOff += iMemorize ? 0 : 1;
  }
};

const std::vector<double> KORSwDomCuts{0.0, 2.0, 5.0, 9.0};
const std::vector<double> KORSwDomBackCuts{9.0, 5.0, 2.0, 0.0};
} // namespace

TEST(KORFrFSweepDomainOpe, OneCurveMasterGivesOneDomainAndCurveZeroEverywhere)
{
  KORFrFSweepScene scene;
  auto master = scene.Line({0.0, 9.0}, 0.0);
  auto guide = scene.Line({0.0, 9.0}, 1.0);
  KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
  KORListPtrKORFrFCompositeCurve list;
  list.Append(master.get());
  list.Append(guide.get());
  KORFrFCoupling* coupling = CreateIntersectCoupling(scene.Factory(), &list, frame, 1);
  {
    KORFrFSweepDomainOpe ope(frame, coupling, 0, 0);
    ope.Run();
    const KORSwDomResult r(ope);
    ASSERT_EQ(r.count, 1);
    EXPECT_NEAR(r.domains[0].GetLow(), 0.0, 1e-12);
    EXPECT_NEAR(r.domains[0].GetHigh(), 1.0, 1e-12);
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_EQ(r.starts[i], 0) << i;
      EXPECT_EQ(r.ends[i], 0) << i;
    }
  }
  Remove(coupling);
  Remove(frame);
}

TEST(KORFrFSweepDomainOpe, WithoutCouplingTheDomainsFollowTheMasterCurves)
{
  KORFrFSweepScene scene;
  auto master = scene.Line(KORSwDomCuts, 0.0);
  KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
  KORFrFSweepDomainOpe ope(frame, nullptr, 0, 0);
  ope.Run();
  ope.Extrapol(scene.Factory());
  const KORSwDomResult r(ope);
  ASSERT_EQ(r.count, 3);
  for (long j = 0; j < 3; ++j)
  {
    EXPECT_NEAR(r.domains[j].GetLow(), KORSwDomCuts[j] / 9.0, 1e-9) << j;
    EXPECT_NEAR(r.domains[j].GetHigh(), KORSwDomCuts[j + 1] / 9.0, 1e-9) << j;
    EXPECT_EQ(r.starts[j], j);
    EXPECT_EQ(r.ends[j], j);
  }
  Remove(frame);
}

// Each domain, read at its middle in the master's arc length, meets on every guide the curve the indices
// name; guides running either way, the master guide itself running with or against the coupling.
TEST(KORFrFSweepDomainOpe, IndicesNameTheCurvesEachDomainCrosses)
{
  struct Case
  {
    const char* name;
    std::vector<std::vector<double>> guides;
    long master;
  };
  const std::vector<Case> cases{
    {"master and a guide running alike", {KORSwDomCuts, KORSwDomCuts}, 0},
    {"a guide running against the master", {KORSwDomCuts, KORSwDomBackCuts}, 0},
    {"master guide against the coupling", {KORSwDomBackCuts, KORSwDomCuts}, 0},
    {"master guide second, against the first", {KORSwDomBackCuts, KORSwDomCuts, KORSwDomCuts}, 1},
  };
  for (const Case& c : cases)
  {
    KORFrFSweepScene scene;
    auto master = scene.Line(KORSwDomCuts, 0.0);
    KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
    std::vector<std::unique_ptr<KORFrFCompositeCurve>> guides;
    KORListPtrKORFrFCompositeCurve list;
    for (std::size_t k = 0; k < c.guides.size(); ++k)
    {
      guides.push_back(scene.Line(c.guides[k], 1.0 + static_cast<double>(k)));
      list.Append(guides.back().get());
    }
    KORFrFCoupling* coupling = CreateIntersectCoupling(scene.Factory(), &list, frame, 1);
    {
      KORFrFSweepDomainOpe ope(frame, coupling, c.master, 0);
      ope.Run();
      const KORSwDomResult r(ope);
      ASSERT_EQ(r.count, 3) << c.name;
      const long n = r.count, curves = static_cast<long>(c.guides.size());
      const bool reversed = c.guides[c.master] == KORSwDomBackCuts;
      for (long j = 0; j < n; ++j)
      {
        const double middle = 0.5 * (r.domains[j].GetLow() + r.domains[j].GetHigh());
        const double x = 9.0 * middle;
        EXPECT_EQ(r.starts[j], KORSwDomCurveAt(KORSwDomCuts, x)) << c.name << " domain " << j;
        EXPECT_EQ(r.ends[j], r.starts[j]);
        // The master's curve j covers exactly domain j.
        EXPECT_NEAR(r.domains[j].GetLow(), KORSwDomCuts[r.starts[j]] / 9.0, 1e-9) << c.name;
        if (j > 0)
        {
          EXPECT_EQ(r.domains[j].GetLow() < r.domains[j - 1].GetLow(), reversed) << c.name;
        }
        for (long k = 0; k < curves; ++k)
        {
          EXPECT_EQ(r.starts[n + j * curves + k], KORSwDomCurveAt(c.guides[k], x)) << c.name << " " << j << " " << k;
          EXPECT_EQ(r.ends[n + j * curves + k], r.starts[n + j * curves + k]);
        }
      }
    }
    Remove(coupling);
    Remove(frame);
  }
}

// Every failure names its key; previous points are remembered again whatever ended the run, and a master
// guide index the coupling does not have is refused before the coupling is touched.
TEST(KORFrFSweepDomainOpe, FailuresRaiseTheirKeyAndRestoreTheMemorization)
{
  KORFrFSweepScene scene;
  auto master = scene.Line(KORSwDomCuts, 0.0);
  auto shorter = scene.Line({0.0, 4.0, 9.0}, 1.0);
  KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
  struct Case
  {
    const char* name;
    std::vector<const KORFrFCompositeCurve*> curves;
    bool failLate;
    long master;
    std::string key;
    int switchedOff;
  };
  const std::vector<Case> cases{
    {"a guide with fewer curves", {master.get(), shorter.get()}, false, 0, KORSwDomInvalid, 1},
    {"no crossing at the end", {master.get(), master.get()}, true, 0, KORSwDomNoCrossing, 1},
    {"master index of a curve the coupling lacks", {master.get(), master.get()}, false, 2, KORSwDomInvalid, 0},
    {"negative master index", {master.get()}, false, -1, KORSwDomInvalid, 0},
  };
  for (const Case& c : cases)
  {
    KORSwDomRecordingCoupling coupling;
    coupling.curves = c.curves;
    coupling.failLate = c.failLate;
    KORFrFSweepDomainOpe ope(frame, &coupling, c.master, 0);
    EXPECT_EQ(KORSwDomKeyOf([&] { ope.Run(); }), c.key) << c.name;
    EXPECT_EQ(coupling.memorization, 1) << c.name;
    EXPECT_EQ(coupling.switchedOff, c.switchedOff) << c.name;
  }
  KORSwDomRecordingCoupling fine;
  fine.curves = {master.get(), master.get()};
  KORFrFSweepDomainOpe ope(frame, &fine, 1, 0);
  ope.Run();
  EXPECT_EQ(fine.memorization, 1);
  EXPECT_EQ(KORSwDomResult(ope).count, 3);
  EXPECT_EQ(KORSwDomKeyOf([&] { KORFrFSweepDomainOpe none(nullptr, &fine, 0, 0); }), KORSwDomInvalid);
  Remove(frame);
}
