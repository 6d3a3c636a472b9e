#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCouplingGeometry.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFImposedPointsCoupling.h"
#include "KORMathInterval.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kFrFSweep = 1.5 * std::numbers::pi;

// Guide 0: a segment of length 10; guide 1: three quarters of a circle of radius 4 (length 6π); both in
// a tilted frame off the origin, coupled by the imposed-points coupling over their whole extents.
class FrFImposedGuides
{
public:
  explicit FrFImposedGuides(KORFrFCCvLimits* iLimits = nullptr)
  {
    KORGeoFactory* factory = _container.Factory();
    _curves[0] = factory->CreateLine(_frame.At(0, 0), _frame.At(10, 0));
    _curves[1] = _frame.Arc(factory, 0, 8, 4, 0.0, kFrFSweep);
    for (int i = 0; i < 2; ++i)
    {
      _guides[i].reset(CreateCompositeCurve(_curves[i]));
      _raw[i] = _guides[i].get();
    }
    _coupling.reset(static_cast<KORFrFImposedPointsCoupling*>(
      CreateImposedPointsCoupling(factory, 2, _raw, iLimits, nullptr)));
  }
  ~FrFImposedGuides()
  {
    KORFrFCoupling* coupling = _coupling.release();
    Remove(coupling);
  }
  FrFImposedGuides(const FrFImposedGuides&) = delete;
  FrFImposedGuides& operator=(const FrFImposedGuides&) = delete;

  KORFrFImposedPointsCoupling& Coupling() const { return *_coupling; }
  KORFrFCompositeCurve* Guide(int iIndex) const { return _raw[iIndex]; }
  KORGeoFactory* Factory() const { return _container.Factory(); }
  // The guide parameter at a fraction of the guide's length (both guides run at constant speed).
  KORFrFCCvParam At(int iGuide, double iFraction) const
  {
    double lo = 0, hi = 0;
    KORFrFLimitsOf(_curves[iGuide]).GetExtremities(lo, hi);
    KORCrvParam param;
    _curves[iGuide]->CreateParam(lo + iFraction * (hi - lo), param);
    return KORFrFCCvParam(0, param, 0.0);
  }
  // The fraction of guide i's length at which the coupling puts x (from the point, not the parameter).
  double FractionAt(int iGuide, double iX) const
  {
    long arc = -1;
    KORCrvParam param;
    _coupling->EvalCouplingParameters(iX, iGuide, arc, param);
    const KORMathPoint point = KORFrFPointOf(_raw[iGuide], arc, param);
    if (iGuide == 0)
      return (point - _frame.At(0, 0)) * _frame.u / 10.0;
    const KORMathVector radial = point - _frame.At(0, 8);
    EXPECT_NEAR(radial.Norm(), 4.0, 1e-9);
    double angle = std::atan2(radial * _frame.v, radial * _frame.u);
    if (angle < -0.25 * std::numbers::pi)
      angle += 2.0 * std::numbers::pi;
    return angle / kFrFSweep;
  }
  void Impose(std::initializer_list<std::pair<double, double>> iTuples) const
  {
    std::vector<std::vector<KORFrFCCvParam>> tuples;
    std::vector<const KORFrFCCvParam*> rows;
    for (const auto& [first, second] : iTuples)
      tuples.push_back({At(0, first), At(1, second)});
    for (const auto& tuple : tuples)
      rows.push_back(tuple.data());
    _coupling->AddImposedPoints(static_cast<long>(rows.size()), rows.data());
  }

private:
  KORFrFTestContainer _container;
  KORFrFCouplingFrame _frame;
  KORCurve* _curves[2] = {};
  std::unique_ptr<KORFrFCompositeCurve> _guides[2];
  KORFrFCompositeCurve* _raw[2] = {};
  std::unique_ptr<KORFrFImposedPointsCoupling> _coupling;
};

// What a caller can see of the coupling, to tell that a refused change left it as it was.
std::vector<double> FrFStateOf(const FrFImposedGuides& iGuides)
{
  const KORFrFImposedPointsCoupling& coupling = iGuides.Coupling();
  std::vector<double> state = {static_cast<double>(coupling.GetNumberOfCouplingPoints()),
                               coupling.GetCouplingDomain()->GetLow(), coupling.GetCouplingDomain()->GetHigh()};
  for (long k = 0; k < coupling.GetNumberOfCouplingPoints(); ++k)
    for (int i = 0; i < 2; ++i)
      state.push_back(coupling.GetOneCouplingPoint(k)[i].GetCrvParam().GetParam());
  for (double x : {0.1, 0.35, 0.7})
    for (int i = 0; i < 2; ++i)
      state.push_back(iGuides.FractionAt(i, x));
  return state;
}
} // namespace

TEST(KORFrFImposedPointsCoupling, WithoutImposedPointsTheGuidesRunByArcLength)
{
  FrFImposedGuides guides;
  KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  KORCouplingType type;
  coupling.GetType(type);
  EXPECT_EQ(type, KORImposedPointsCoupling);
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetLow(), 0.0, 1e-12);
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetHigh(), 1.0, 1e-12);
  EXPECT_EQ(coupling.GetWorkingDomain(), coupling.GetCouplingDomain());
  EXPECT_NEAR(coupling.GetTotalLength(), 0.5 * (10.0 + 6.0 * std::numbers::pi), 1e-6);
  EXPECT_EQ(coupling.GetLimits()[1].GetCCv(), guides.Guide(1));
  EXPECT_EQ(coupling.GetNumberOfCouplingPoints(), 0);
  EXPECT_EQ(coupling.GetCouplingPoints(), nullptr);
  for (int k = 0; k <= 200; ++k)
  {
    const double x = k / 200.0;
    EXPECT_NEAR(guides.FractionAt(0, x), x, 1e-7) << x;
    EXPECT_NEAR(guides.FractionAt(1, x), x, 1e-7) << x;
  }
}

TEST(KORFrFImposedPointsCoupling, ImposedTupleMovesTheSection)
{
  FrFImposedGuides guides;
  KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  const KORFrFCCvParam tuple[2] = {guides.At(0, 0.2), guides.At(1, 0.6)};
  coupling.AddOneImposedPoint(tuple);
  ASSERT_EQ(coupling.GetNumberOfCouplingPoints(), 1);
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetLow(), 0.0, 1e-12);
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetHigh(), 1.0, 1e-12);
  EXPECT_NEAR(guides.FractionAt(0, 0.4), 0.2, 1e-7);
  EXPECT_NEAR(guides.FractionAt(1, 0.4), 0.6, 1e-7);
  // The imposed parameters lead back to x1 = 0.4 on either guide.
  for (long i = 0; i < 2; ++i)
  {
    KORFrFCCvParam param = tuple[i];
    EXPECT_EQ(coupling.InvEvalCouplingParameters(i, param), 1);
    EXPECT_NEAR(param.GetParameter(), 0.4, 1e-7) << i;
  }
  // Each guide moves forwards, and every evaluation inverts to its x.
  double previous[2] = {-1.0, -1.0};
  for (int k = 0; k <= 200; ++k)
  {
    const double x = k / 200.0;
    KORFrFCCvParam params[2];
    coupling.EvalCouplingParameters(x, params);
    for (long i = 0; i < 2; ++i)
    {
      const double fraction = guides.FractionAt(static_cast<int>(i), x);
      EXPECT_GT(fraction, previous[i] - 1e-12) << x;
      previous[i] = fraction;
      double back = -1.0;
      const KORCrvParam param = params[i].GetCrvParam();
      EXPECT_EQ(coupling.InvEvalCouplingParameters(i, params[i].GetCrvIndex(), &param, back), 1);
      EXPECT_NEAR(back, x, 1e-7) << x << " guide " << i;
    }
  }
  // The arc-and-parameter form of the same tuple gives the same laws.
  FrFImposedGuides again;
  const long arcs[2] = {0, 0};
  const KORCrvParam params[2] = {again.At(0, 0.2).GetCrvParam(), again.At(1, 0.6).GetCrvParam()};
  const long* arcRows[1] = {arcs};
  const KORCrvParam* paramRows[1] = {params};
  again.Coupling().AddImposedPoints(1, arcRows, paramRows);
  EXPECT_EQ(FrFStateOf(again), FrFStateOf(guides));
}

TEST(KORFrFImposedPointsCoupling, EvaluationFormsAgree)
{
  FrFImposedGuides guides;
  guides.Impose({{0.3, 0.1}, {0.5, 0.8}});
  const KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  for (double x : {0.0, 0.2, 0.55, 0.9, 1.0})
  {
    long arcs[2] = {-1, -1};
    KORCrvParam params[2];
    coupling.EvalCouplingParameters(x, arcs, params);
    long fastArcs[2] = {-1, -1};
    double values[2] = {};
    coupling.FastEvalCouplingParameters(x, fastArcs, values);
    KORCrvParam sub[2];
    long given[2] = {arcs[0], arcs[1]};
    coupling.SubEvalCouplingParameters(x, given, sub);
    KORFrFCCvParam onArcs[2] = {KORFrFCCvParam(arcs[0], KORCrvParam(), 0.0), KORFrFCCvParam(arcs[1], KORCrvParam(), 0.0)};
    coupling.FastSubEvalCouplingParameters(x, onArcs);
    for (int i = 0; i < 2; ++i)
    {
      EXPECT_EQ(fastArcs[i], arcs[i]);
      EXPECT_NEAR(values[i], params[i].GetParam(), 1e-12) << x;
      EXPECT_NEAR(sub[i].GetParam(), params[i].GetParam(), 1e-12) << x;
      EXPECT_NEAR(onArcs[i].GetParameter(), params[i].GetParam(), 1e-12) << x;
    }
  }
}

TEST(KORFrFImposedPointsCoupling, TurnedGuideRunsFromItsEndAndItsTuplesDecrease)
{
  FrFImposedGuides guides;
  KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  coupling.SetCurveOrientation(1, -1);
  coupling.RemoveCouplingPoints();
  EXPECT_NEAR(guides.FractionAt(1, 0.0), 1.0, 1e-7);
  EXPECT_NEAR(guides.FractionAt(1, 1.0), 0.0, 1e-7);
  guides.Impose({{0.2, 0.6}});
  // Guide 1 counts from its end: x1 is the mean of 0.2 and 1 - 0.6.
  EXPECT_NEAR(guides.FractionAt(0, 0.3), 0.2, 1e-7);
  EXPECT_NEAR(guides.FractionAt(1, 0.3), 0.6, 1e-7);
  // Turning a guide that already has imposed values mirrors them again.
  FrFImposedGuides later;
  later.Impose({{0.2, 0.6}});
  later.Coupling().SetCurveOrientation(1, -1);
  EXPECT_NEAR(later.FractionAt(0, 0.3), 0.2, 1e-7);
  EXPECT_NEAR(later.FractionAt(1, 0.3), 0.6, 1e-7);
  EXPECT_NEAR(later.FractionAt(1, 0.0), 1.0, 1e-7);
  EXPECT_EQ(KORRaisedId([&] { guides.Impose({{0.2, 0.6}, {0.5, 0.7}}); }), 0x20012u);
  guides.Impose({{0.2, 0.6}, {0.5, 0.3}});
  EXPECT_EQ(coupling.GetNumberOfCouplingPoints(), 2);
  EXPECT_NEAR(guides.FractionAt(1, 0.5 * (0.5 + 0.7)), 0.3, 1e-7);
}

// A refused set of tuples leaves tuples, count, laws and domain as they were.
TEST(KORFrFImposedPointsCoupling, RefusedImposedPointsLeaveTheCouplingAsItWas)
{
  FrFImposedGuides whole;
  KORFrFCCvLimits limits[2] = {KORFrFCCvLimits(whole.At(0, 0.1), whole.At(0, 1.0), whole.Guide(0), 0, 0.0),
                               KORFrFCCvLimits(whole.Guide(1))};
  FrFImposedGuides guides(limits);
  guides.Impose({{0.3, 0.2}, {0.6, 0.7}});
  const std::vector<double> before = FrFStateOf(guides);
  KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  struct Case
  {
    const char* what;
    std::function<void()> call;
    unsigned int id;
  };
  const KORFrFCCvParam crossing[2] = {guides.At(0, 0.7), guides.At(1, 0.1)};
  const KORFrFCCvParam* nullRows[1] = {nullptr};
  const Case cases[] = {
    {"crossed", [&] { guides.Impose({{0.3, 0.4}, {0.5, 0.3}}); }, 0x20012u},
    {"first before the start limit", [&] { guides.Impose({{0.05, 0.4}, {0.5, 0.6}}); }, 0x20013u},
    {"last before the start limit", [&] { guides.Impose({{0.05, 0.1}}); }, 0x20013u},
    {"at the start limits", [&] { guides.Impose({{0.1, 0.0}}); }, 0x20012u},
    {"twice the same", [&] { guides.Impose({{0.4, 0.5}, {0.4, 0.5}}); }, 0x20012u},
    {"crossing one", [&] { coupling.AddOneImposedPoint(crossing); }, 0x20012u},
    {"crossing replacement", [&] { coupling.ReplaceCouplingPoint(0, crossing); }, 0x20012u},
    {"null tuple", [&] { coupling.AddImposedPoints(1, nullRows); }, 0x20003u},
    {"negative count", [&] { coupling.AddImposedPoints(-1, nullRows); }, 0x20008u},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(KORRaisedId(c.call), c.id) << c.what;
    EXPECT_EQ(FrFStateOf(guides), before) << c.what;
  }
  // An inner tuple is not held to the limits by itself, only through the order.
  guides.Impose({{0.3, 0.2}, {0.6, 0.7}});
  EXPECT_EQ(FrFStateOf(guides), before);
}

TEST(KORFrFImposedPointsCoupling, TuplesAreKeptInOrderOnceEach)
{
  FrFImposedGuides guides;
  KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  const KORFrFCCvParam late[2] = {guides.At(0, 0.6), guides.At(1, 0.7)};
  const KORFrFCCvParam early[2] = {guides.At(0, 0.2), guides.At(1, 0.3)};
  const KORFrFCCvParam start[2] = {guides.At(0, 0.0), guides.At(1, 0.0)};
  const KORFrFCCvParam end[2] = {guides.At(0, 1.0), guides.At(1, 1.0)};
  coupling.AddOneImposedPoint(late);
  coupling.AddOneImposedPoint(early);
  const std::vector<double> two = FrFStateOf(guides);
  for (const KORFrFCCvParam* same : {late, early, start, end})
  {
    coupling.AddOneImposedPoint(same);
    EXPECT_EQ(FrFStateOf(guides), two);
  }
  ASSERT_EQ(coupling.GetNumberOfCouplingPoints(), 2);
  EXPECT_NEAR(coupling.GetCouplingPoints()[0][0].GetCrvParam().GetParam(), early[0].GetCrvParam().GetParam(), 1e-15);
  coupling.RemoveOneCouplingPoint(5);
  EXPECT_EQ(FrFStateOf(guides), two);
  EXPECT_EQ(coupling.GetOneCouplingPoint(2), nullptr);
  coupling.ReplaceCouplingPoint(0, early);
  EXPECT_EQ(FrFStateOf(guides), two);
  coupling.RemoveOneCouplingPoint(0);
  ASSERT_EQ(coupling.GetNumberOfCouplingPoints(), 1);
  EXPECT_NEAR(guides.FractionAt(1, 0.65), 0.7, 1e-7);
  coupling.RemoveCouplingPoints();
  EXPECT_EQ(coupling.GetNumberOfCouplingPoints(), 0);
  EXPECT_NEAR(guides.FractionAt(1, 0.65), 0.65, 1e-7);
}

TEST(KORFrFImposedPointsCoupling, ChangedLimitsReachTheNextEvaluation)
{
  FrFImposedGuides guides;
  KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  coupling.SetOneLimit(0, 0, guides.At(0, 0.5));
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetLow(), 0.25, 1e-9);
  EXPECT_NEAR(guides.FractionAt(0, 0.25), 0.5, 1e-7);
  EXPECT_NEAR(guides.FractionAt(1, 0.25), 0.0, 1e-7);
  EXPECT_NEAR(guides.FractionAt(0, 1.0), 1.0, 1e-7);
  // A parameter before the new start is outside the limits: 0, and x untouched.
  double x = -7.0;
  const KORCrvParam early = guides.At(0, 0.3).GetCrvParam();
  EXPECT_EQ(coupling.InvEvalCouplingParameters(0, 0, &early, x), 0);
  EXPECT_EQ(x, -7.0);
  KORFrFCCvLimits limits[2] = {KORFrFCCvLimits(guides.Guide(0)),
                               KORFrFCCvLimits(guides.At(1, 0.0), guides.At(1, 0.5), guides.Guide(1), 0, 0.0)};
  coupling.SetLimits(limits);
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetHigh(), 0.75, 1e-9);
  EXPECT_NEAR(guides.FractionAt(1, 0.75), 0.5, 1e-7);
  EXPECT_NEAR(guides.FractionAt(0, 0.375), 0.5, 1e-7);
}

TEST(KORFrFImposedPointsCoupling, CreationChecksItsArguments)
{
  FrFImposedGuides guides;
  KORFrFCompositeCurve* raw[2] = {guides.Guide(0), nullptr};
  EXPECT_NE(KORFrFDiagnosticOf([] { CreateImposedPointsCoupling(nullptr, 1, nullptr, nullptr, nullptr); })
              .find("KORFrFCompositeCurve"),
            std::string::npos);
  EXPECT_NE(KORFrFDiagnosticOf([&] { CreateImposedPointsCoupling(nullptr, 1, raw, nullptr, nullptr); })
              .find("KORGeoFactory"),
            std::string::npos);
  EXPECT_EQ(KORRaisedId([&] { CreateImposedPointsCoupling(guides.Factory(), 2, raw, nullptr, nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateImposedPointsCoupling(guides.Factory(), 0, raw, nullptr, nullptr); }), 0x20008u);
  // A coupling made empty has no factory for laws: a clear error, no crash.
  KORFrFImposedPointsCoupling empty;
  EXPECT_EQ(KORRaisedId([&] { empty.AddImposedPoints(0, static_cast<const KORFrFCCvParam**>(nullptr)); }), 0x20003u);
  long arc = 0;
  KORCrvParam param;
  EXPECT_EQ(KORRaisedId([&] { empty.EvalCouplingParameters(0.5, 0, arc, param); }), 0x20008u);
  EXPECT_EQ(empty.GetNumberOfCurve(), 0);
  // Given mappings stay the caller's.
  std::unique_ptr<KORFrFCompositeCurveMapping> mapping(CreateCompositeCurveMapping(raw[0]));
  KORFrFCompositeCurveMapping* mappings[1] = {mapping.get()};
  KORFrFCoupling* coupling = CreateImposedPointsCoupling(guides.Factory(), 1, raw, nullptr, mappings);
  EXPECT_EQ(coupling->GetMappings()[0], mapping.get());
  Remove(coupling);
  EXPECT_EQ(coupling, nullptr);
  EXPECT_NEAR(mapping->GetTotalLength(), 10.0, 1e-9);
}

// Limits that run guide 0 backwards give it a falling law, which no interval brackets from below: the
// inversion then says it found nothing rather than claim an x it never wrote.
TEST(KORFrFImposedPointsCoupling, InversionWithoutABracketingIntervalAnswersZero)
{
  FrFImposedGuides whole;
  KORFrFCCvLimits limits[2] = {KORFrFCCvLimits(whole.At(0, 1.0), whole.At(0, 0.5), whole.Guide(0), 0, 0.0),
                               KORFrFCCvLimits(whole.Guide(1))};
  FrFImposedGuides guides(limits);
  const KORFrFImposedPointsCoupling& coupling = guides.Coupling();
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetLow(), 0.5, 1e-9);
  EXPECT_NEAR(coupling.GetCouplingDomain()->GetHigh(), 0.75, 1e-9);
  EXPECT_NEAR(guides.FractionAt(0, 0.5), 1.0, 1e-7);
  EXPECT_NEAR(guides.FractionAt(0, 0.75), 0.5, 1e-7);
  const KORCrvParam start = guides.At(0, 1.0).GetCrvParam();
  double x = -7.0;
  EXPECT_EQ(coupling.InvEvalCouplingParameters(0, 0, &start, x), 0);
  EXPECT_EQ(x, -7.0);
  KORFrFCCvParam atStart = guides.At(0, 1.0);
  atStart.SetParameter(-7.0);
  EXPECT_EQ(coupling.InvEvalCouplingParameters(0, atStart), 0);
  EXPECT_EQ(atStart.GetParameter(), -7.0);
  const KORCrvParam end = guides.At(0, 0.5).GetCrvParam();
  EXPECT_EQ(coupling.InvEvalCouplingParameters(0, 0, &end, x), 1);
  EXPECT_NEAR(x, 0.75, 1e-9);
}
