#include "KORFrFCCVParametricCoupling.h"
#include "KORFrFCouplingGeometry.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCurvilinearCoupling.h"
#include "KORFrFParametricCoupling.h"
#include "KORListPtrKORCurve.h"
#include "KORMathInterval.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
using FrFCouplingPtr = std::unique_ptr<KORFrFCoupling, void (*)(KORFrFCoupling*)>;

FrFCouplingPtr FrFHold(KORFrFCoupling* iCoupling)
{
  return FrFCouplingPtr(iCoupling, [](KORFrFCoupling* ioCoupling) { Remove(ioCoupling); });
}

// Four arcs chained: two segments, a quarter circle of radius 2 and a segment that runs backwards.
struct FrFFourArcs
{
  explicit FrFFourArcs(const KORFrFTestContainer& iContainer, double iY)
  {
    KORGeoFactory* factory = iContainer.Factory();
    curves[0] = factory->CreateLine(frame.At(0, iY), frame.At(1, iY));
    curves[1] = factory->CreateLine(frame.At(1, iY), frame.At(3, iY));
    curves[2] = frame.Arc(factory, 3, iY + 2, 2, -std::numbers::pi / 2, 0);
    curves[3] = factory->CreateLine(frame.At(5, iY + 6), frame.At(5, iY + 2));
    ccv.reset(CreateCompositeCurve(4, curves));
  }
  // The point at ratio r of arc a, walking the chain forwards.
  KORMathPoint Expected(long iArc, double iRatio, double iY) const
  {
    switch (iArc)
    {
    case 0: return frame.At(iRatio, iY);
    case 1: return frame.At(1 + 2 * iRatio, iY);
    case 2: return frame.OnArc(3, iY + 2, 2, -std::numbers::pi / 2 * (1 - iRatio));
    default: return frame.At(5, iY + 2 + 4 * iRatio);
    }
  }
  KORFrFCouplingFrame frame;
  KORCurve* curves[4] = {};
  std::unique_ptr<KORFrFCompositeCurve> ccv;
};
} // namespace

TEST(KORFrFParametricCoupling, ParametersAreTheBarycentresOfTheLimits)
{
  KORFrFTestContainer container;
  const KORFrFCouplingFrame frame;
  KORCurve* segment = container.Factory()->CreateLine(frame.At(0, 0), frame.At(10, 0));
  KORCurve* arc = frame.Arc(container.Factory(), 0, 5, 3, 0.0, std::numbers::pi);
  KORListPtrKORCurve curves;
  curves.Append(segment);
  curves.Append(arc);
  double lo[2] = {}, hi[2] = {};
  KORFrFLimitsOf(segment).GetExtremities(lo[0], hi[0]);
  KORFrFLimitsOf(arc).GetExtremities(lo[1], hi[1]);
  // The segment is coupled on its middle fifth only.
  lo[0] += 0.4 * (hi[0] - lo[0]);
  hi[0] = lo[0] + 0.5 * (hi[0] - lo[0]) / 3.0;
  KORCrvLimits limits[2] = {KORCrvLimits(lo[0], hi[0], segment->GetParamReference()), KORFrFLimitsOf(arc)};
  FrFCouplingPtr coupling = FrFHold(CreateParametricCoupling(&curves, limits));
  KORCouplingType type;
  coupling->GetType(type);
  EXPECT_EQ(type, KORParametricCoupling);
  EXPECT_EQ(coupling->GetNumberOfCurve(), 2);
  EXPECT_EQ(coupling->GetCouplingDomain()->GetLow(), 0.0);
  EXPECT_EQ(coupling->GetCouplingDomain()->GetHigh(), 1.0);
  EXPECT_EQ(coupling->GetTotalLength(), 1.0);
  coupling->SetCurveOrientation(1, -1);
  for (int k = 0; k <= 200; ++k)
  {
    const double x = k / 200.0;
    KORCrvParam params[2];
    coupling->EvalCouplingParameters(x, params);
    EXPECT_NEAR(params[0].GetParam(), (1 - x) * lo[0] + x * hi[0], 1e-12) << x;
    EXPECT_NEAR(params[1].GetParam(), x * lo[1] + (1 - x) * hi[1], 1e-12) << x;
  }
  KORCrvParam ends[2];
  coupling->EvalCouplingParameters(0.0, ends);
  EXPECT_EQ(ends[0].GetParam(), lo[0]);
  EXPECT_EQ(ends[1].GetParam(), hi[1]);
  coupling->EvalCouplingParameters(1.0, ends);
  EXPECT_EQ(ends[0].GetParam(), hi[0]);
  EXPECT_EQ(ends[1].GetParam(), lo[1]);
  double x = -1.0;
  EXPECT_EQ(coupling->InvEvalCouplingParameters(0, 0, &ends[0], x), 0);
}

TEST(KORFrFParametricCoupling, BadInputsAreRefusedWithNothingChanged)
{
  KORFrFTestContainer container;
  KORCurve* segment = container.Segment(KORMathPoint(1, 2, 3), KORMathPoint(4, 6, 3));
  KORListPtrKORCurve one;
  one.Append(segment);
  KORCrvLimits limits[1] = {KORFrFLimitsOf(segment)};
  EXPECT_EQ(KORFrFDiagnosticOf([] { CreateParametricCoupling(nullptr, nullptr); }),
            KORFrFDiagnosticOf([&] { CreateParametricCoupling(&one, nullptr); }));
  EXPECT_NE(KORFrFDiagnosticOf([] { CreateParametricCoupling(nullptr, nullptr); }),
            KORFrFDiagnosticOf([&] { CreateParametricCoupling(nullptr, limits); }));
  EXPECT_EQ(KORRaisedId([&] { CreateParametricCoupling(nullptr, limits); }), 0x20003u);
  FrFCouplingPtr coupling = FrFHold(CreateParametricCoupling(&one, limits));
  // Limits were given for one curve: a list of two would be read past them.
  KORListPtrKORCurve two(one);
  two.Append(segment);
  EXPECT_EQ(KORRaisedId([&] { coupling->SetCurves(&two); }), 0x20008u);
  EXPECT_EQ(coupling->GetNumberOfCurve(), 1);
  EXPECT_EQ(coupling->GetCurves()->Size(), 1);
  EXPECT_EQ(KORRaisedId([&] { coupling->SetCurves(nullptr); }), 0x20003u);
  coupling->SetCurveOrientation(0, -1);
  coupling->SetCurves(&one);
  EXPECT_EQ(coupling->GetCurveOrientation(0), 1);
}

TEST(KORFrFCCVParametricCoupling, ArcsAndRatiosFollowTheBreaks)
{
  KORFrFTestContainer container;
  FrFFourArcs first(container, 0.0);
  FrFFourArcs second(container, 1.0);
  ASSERT_EQ(first.ccv->GetOneCrvOrientation(3), -1);
  KORFrFCompositeCurve* ccvs[2] = {first.ccv.get(), second.ccv.get()};
  double breaks[5] = {0.0, 2.0, 5.0, 6.0, 10.0};
  struct Case
  {
    const double* breaks;
    double x;
    long arc;
    double ratio;
  };
  const Case cases[] = {{nullptr, 0.6, 2, 0.4},     {nullptr, 1.0, 3, 1.0},   {nullptr, 0.0, 0, 0.0},
                        {nullptr, 0.25, 1, 0.0},    {nullptr, 0.8, 3, 0.2},   {breaks, 2.0, 0, 1.0},
                        {breaks, 2.0001, 1, 0.0001 / 3.0}, {breaks, 0.0, 0, 0.0}, {breaks, 10.0, 3, 1.0},
                        {breaks, 7.0, 3, 0.25}};
  for (const Case& c : cases)
  {
    FrFCouplingPtr coupling = FrFHold(CreateCCVParametricCoupling(ccvs, 2, 4, c.breaks ? breaks : nullptr));
    long arcs[2] = {-1, -1};
    KORCrvParam params[2];
    coupling->EvalCouplingParameters(c.x, arcs, params);
    for (int i = 0; i < 2; ++i)
    {
      const FrFFourArcs& chain = i == 0 ? first : second;
      EXPECT_EQ(arcs[i], c.arc) << c.x;
      EXPECT_NEAR(KORFrFPointOf(chain.ccv.get(), arcs[i], params[i]).DistanceTo(chain.Expected(c.arc, c.ratio, i)),
                  0.0, 1e-9)
        << c.x << " curve " << i;
    }
    long arc = -1;
    KORCrvParam param;
    EXPECT_EQ(coupling->EvalCouplingParameters(c.x, 1, arc, param), 1);
    EXPECT_EQ(arc, c.arc);
    EXPECT_NEAR(param.GetParam(), params[1].GetParam(), 1e-15);
  }
  FrFCouplingPtr coupling = FrFHold(CreateCCVParametricCoupling(ccvs, 2, 4, breaks));
  EXPECT_EQ(coupling->GetCouplingDomain()->GetHigh(), 10.0);
  EXPECT_EQ(coupling->GetTotalLength(), 1.0);
  EXPECT_EQ(coupling->GetOneCompositeCurve(1), second.ccv.get());
  EXPECT_EQ(coupling->GetLimits()[1].GetCCv(), second.ccv.get());
  long arcs[2];
  KORCrvParam params[2];
  for (double x : {-1.0, 10.001, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(KORRaisedId([&] { coupling->EvalCouplingParameters(x, arcs, params); }), 0x20002u) << x;
  coupling->EvalCouplingParameters(3.5, arcs, params);
  double x = -1.0;
  EXPECT_EQ(coupling->InvEvalCouplingParameters(0, arcs[0], &params[0], x), 0);
  EXPECT_EQ(x, params[0].GetParam());
}

// A chain that takes only part of its curve is coupled on that part.
TEST(KORFrFCCVParametricCoupling, ArcsStayWithinTheChainsLimits)
{
  KORFrFTestContainer container;
  const KORFrFCouplingFrame frame;
  KORCurve* line = container.Factory()->CreateLine(frame.At(0, 0), frame.At(10, 0));
  double lo = 0, hi = 0;
  KORFrFLimitsOf(line).GetExtremities(lo, hi);
  const double third = (hi - lo) / 3.0;
  std::unique_ptr<KORFrFCompositeCurve> ccv(
    CreateCompositeCurve(line, KORCrvLimits(lo + third, lo + 2 * third, line->GetParamReference())));
  KORFrFCompositeCurve* ccvs[1] = {ccv.get()};
  FrFCouplingPtr coupling = FrFHold(CreateCCVParametricCoupling(ccvs, 1, 1, nullptr));
  for (double x : {0.0, 0.5, 1.0})
  {
    long arc = -1;
    KORCrvParam param;
    coupling->EvalCouplingParameters(x, 0, arc, param);
    EXPECT_NEAR(KORFrFPointOf(ccv.get(), arc, param).DistanceTo(frame.At(10.0 / 3.0 * (1 + x), 0)), 0.0, 1e-9) << x;
  }
}

TEST(KORFrFCCVParametricCoupling, CountsCurvesAndBreaksAreChecked)
{
  KORFrFTestContainer container;
  FrFFourArcs chain(container, 0.0);
  KORFrFCompositeCurve* ccvs[1] = {chain.ccv.get()};
  double falling[3] = {0.0, 2.0, 1.0};
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCCVParametricCoupling(ccvs, 0, 4, nullptr); }).find("nbCCVs") !=
              std::string::npos,
            true);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCCVParametricCoupling(ccvs, 1, 0, nullptr); }).find("nbOfCurvesOnCCVs") !=
              std::string::npos,
            true);
  EXPECT_EQ(KORRaisedId([&] { CreateCCVParametricCoupling(ccvs, 0, 0, nullptr); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { CreateCCVParametricCoupling(ccvs, 1, 5, nullptr); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { CreateCCVParametricCoupling(ccvs, 1, 2, falling); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { CreateCCVParametricCoupling(nullptr, 1, 4, nullptr); }), 0x20003u);
}

TEST(KORFrFCurvilinearCoupling, ParametersFollowTheNormalisedArcLength)
{
  KORFrFTestContainer container;
  const KORFrFCouplingFrame frame;
  KORGeoFactory* factory = container.Factory();
  // Lengths 10 and 20; the third guide is a half circle of radius 2 then a segment of length 2π.
  KORCurve* ten = factory->CreateLine(frame.At(0, 0), frame.At(10, 0));
  KORCurve* twenty = factory->CreateLine(frame.At(0, 4), frame.At(0, 24));
  KORCurve* bent[2] = {frame.Arc(factory, 0, -4, 2, 0.0, std::numbers::pi),
                       factory->CreateLine(frame.At(-2, -4), frame.At(-2, -4 - 2 * std::numbers::pi))};
  std::unique_ptr<KORFrFCompositeCurve> guides[3] = {std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(ten)),
                                                     std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(twenty)),
                                                     std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(2, bent))};
  KORFrFCompositeCurve* ccvs[3] = {guides[0].get(), guides[1].get(), guides[2].get()};
  FrFCouplingPtr coupling = FrFHold(CreateCurvilinearCoupling(3, ccvs));
  KORCouplingType type;
  coupling->GetType(type);
  EXPECT_EQ(type, KORCurvilinearCoupling);
  EXPECT_EQ(coupling->GetMappings(), nullptr);
  EXPECT_EQ(coupling->GetTotalLength(), 1.0);
  const auto onBent = [&](double iS) {
    const double length = 4.0 * std::numbers::pi * iS;
    return length <= 2.0 * std::numbers::pi ? frame.OnArc(0, -4, 2, length / 2.0)
                                            : frame.At(-2, -4 - (length - 2.0 * std::numbers::pi));
  };
  for (int pass = 0; pass < 2; ++pass)
  {
    const bool turned = pass == 1;
    coupling->SetCurveOrientation(1, turned ? -1 : 1);
    for (int k = 0; k <= 200; ++k)
    {
      const double x = k / 200.0;
      KORFrFCCvParam params[3];
      coupling->EvalCouplingParameters(x, params);
      const double s1 = turned ? 1 - x : x;
      EXPECT_NEAR(KORFrFPointOf(ccvs[0], params[0].GetCrvIndex(), params[0].GetCrvParam()).DistanceTo(frame.At(10 * x, 0)),
                  0.0, 1e-6)
        << x;
      EXPECT_NEAR(
        KORFrFPointOf(ccvs[1], params[1].GetCrvIndex(), params[1].GetCrvParam()).DistanceTo(frame.At(0, 4 + 20 * s1)),
        0.0, 1e-6)
        << x;
      EXPECT_NEAR(KORFrFPointOf(ccvs[2], params[2].GetCrvIndex(), params[2].GetCrvParam()).DistanceTo(onBent(x)), 0.0,
                  1e-6)
        << x;
      EXPECT_EQ(params[1].GetParameter(), x);
      // Back to x on every guide.
      for (long i = 0; i < 3; ++i)
      {
        KORFrFCCvParam back = params[i];
        back.SetParameter(-1.0);
        EXPECT_EQ(coupling->InvEvalCouplingParameters(i, back), 1);
        EXPECT_NEAR(back.GetParameter(), x, 1e-9) << x << " guide " << i;
      }
    }
  }
}

TEST(KORFrFCurvilinearCoupling, NullOrNoCurvesAreRefused)
{
  KORFrFTestContainer container;
  std::unique_ptr<KORFrFCompositeCurve> guide(CreateCompositeCurve(container.Segment(KORMathPoint(), KORMathPoint(1, 0, 0))));
  KORFrFCompositeCurve* ccvs[2] = {guide.get(), nullptr};
  EXPECT_EQ(KORRaisedId([] { CreateCurvilinearCoupling(1, nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateCurvilinearCoupling(2, ccvs); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateCurvilinearCoupling(0, ccvs); }), 0x20008u);
}
