#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCompositeCurveMappingMk2.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
std::unique_ptr<KORFrFCompositeCurveMappingMk2> FrFMappingOf(const KORFrFCompositeCurve* iCcv)
{
  return std::unique_ptr<KORFrFCompositeCurveMappingMk2>(
    static_cast<KORFrFCompositeCurveMappingMk2*>(CreateCompositeCurveMapping(iCcv)));
}
} // namespace

TEST(KORFrFCompositeCurveMapping, SegmentsOfLengthsOneAndThreeGiveConstantSpeed)
{
  KORFrFTestContainer container;
  for (bool reversed : {false, true})
  {
    KORCurve* curves[2] = {container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)),
                           reversed ? container.Segment(KORMathPoint(4, 0, 0), KORMathPoint(1, 0, 0))
                                    : container.Segment(KORMathPoint(1, 0, 0), KORMathPoint(4, 0, 0))};
    std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
    ASSERT_EQ(ccv->GetOneCrvOrientation(1), reversed ? -1 : 1);
    const auto mapping = FrFMappingOf(ccv.get());
    long count = 0;
    std::unique_ptr<double[]> borders(mapping->GetBorders(count));
    ASSERT_EQ(count, 3);
    EXPECT_NEAR(borders[1], 0.25, 1e-14);
    EXPECT_DOUBLE_EQ(borders[2], 1.0);
    EXPECT_NEAR(mapping->GetTotalLength(), 4.0, 1e-12);
    long index = -1;
    double t = 0.0;
    mapping->Eval(0.25, index, t);
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(t, ccv->GetOneCrvLimit(1, 0).GetParam(), 1e-12);
    for (int k = 0; k <= 40; ++k)
    {
      const double s = k / 40.0;
      EXPECT_NEAR(mapping->EvalFirstDeriv(s).Norm(), 4.0, 1e-9) << s;
      EXPECT_NEAR(mapping->EvalPoint(s).DistanceTo(KORMathPoint(4.0 * s, 0, 0)), 0.0, 1e-12) << s;
    }
    double dt = 0.0;
    mapping->EvalFirstDeriv(0.6, index, dt);
    EXPECT_EQ(dt < 0.0, reversed);
    EXPECT_NEAR(mapping->InvEval(0, ccv->GetOneCrvLimit(0, 1).GetParam()), 0.25, 1e-14);
    // At the joint the restricted evaluations give each curve's own end.
    mapping->SubEval(0.25, 0, t);
    EXPECT_NEAR(t, ccv->GetOneCrvLimit(0, 1).GetParam(), 1e-12);
    // Vector inversion: dS/dt is the inverse of dt/dS.
    const long indices[2] = {1, 1};
    const double ts[2] = {ccv->GetOneCrvLimit(1, 0).GetParam() * 0.3 + ccv->GetOneCrvLimit(1, 1).GetParam() * 0.7,
                          ccv->GetOneCrvLimit(1, 1).GetParam()};
    double s[2], ds[2], d2s[2], d3s[2];
    mapping->InvEval(indices, ts, 2, 15, s, ds, d2s, d3s);
    mapping->SubEvalFirstDeriv(s[0], 1, dt);
    EXPECT_NEAR(ds[0] * dt, 1.0, 1e-12);
    EXPECT_NEAR(s[1], 1.0, 1e-14);
  }
}

TEST(KORFrFCompositeCurveMapping, ArcsAndSplinesAreParameterisedByNormalisedArcLength)
{
  KORFrFTestContainer container;
  KORCurve* curves[3] = {container.Arc(KORMathPoint(0, 0, 0), 2.0, 0.0, std::numbers::pi / 2),
                         container.Nurbs(3, {{0, 2, 0}, {-1, 2, 0}, {-2, 3, 1}, {-3, 2, 2}, {-4, 4, 2}}),
                         container.Arc(KORMathPoint(-4, 6, 2), 2.0, -std::numbers::pi / 2, 0.0)};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(3, curves));
  const auto mapping = FrFMappingOf(ccv.get());
  const double total = mapping->GetTotalLength();
  long count = 0;
  std::unique_ptr<double[]> borders(mapping->GetBorders(count));
  // The arcs' lengths are closed forms: pi each.
  EXPECT_NEAR(borders[mapping->GetSamplesPerCurve() - 1] * total, std::numbers::pi, 1e-9);
  EXPECT_NEAR((1.0 - borders[count - mapping->GetSamplesPerCurve()]) * total, std::numbers::pi, 1e-9);
  // At every node the chain moves at the total length per unit of S.
  for (long k = 0; k < count; ++k)
  {
    EXPECT_NEAR(mapping->EvalFirstDeriv(borders[k]).Norm(), total, 1e-9 * total) << k;
    // The second derivative is normal to the first there: the speed is stationary.
    const KORMathVector d1 = mapping->EvalFirstDeriv(borders[k]);
    const KORMathVector d2 = mapping->EvalSecondDeriv(borders[k]);
    EXPECT_NEAR(d1 * d2 / (total * total * total), 0.0, 1e-8) << k;
  }
  // Round trips S -> (curve, t) -> S over the whole chain.
  std::vector<double> s(401), t(401);
  std::vector<long> indices(401);
  for (int k = 0; k <= 400; ++k)
    s[k] = k / 400.0;
  mapping->Eval(s.data(), 401, 1, indices.data(), t.data(), nullptr, nullptr, nullptr);
  for (int k = 0; k <= 400; ++k)
    EXPECT_NEAR(mapping->InvEval(indices[k], t[k]), s[k], 1e-10) << k;
  // A vector evaluation of every order fills every output.
  std::vector<double> dt(401, 7.0), d2t(401, 7.0), d3t(401, 7.0);
  mapping->Eval(s.data(), 401, 15, indices.data(), t.data(), dt.data(), d2t.data(), d3t.data());
  long index = 0;
  double value = 0.0;
  mapping->EvalThirdDeriv(s[123], index, value);
  EXPECT_DOUBLE_EQ(d3t[123], value);
}

TEST(KORFrFCompositeCurveMapping, StronglyVaryingSpeedIsSampledMoreFinely)
{
  KORFrFTestContainer container;
  // Speed from about 0.03 at the start to about 30 at the end.
  KORCurve* curves[1] = {container.Nurbs(3, {{0, 0, 0}, {0.01, 0, 0}, {0.02, 0.01, 0}, {10, 0, 0}})};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(1, curves));
  const auto mapping = FrFMappingOf(ccv.get());
  EXPECT_TRUE(mapping->GetSamplesPerCurve() > 2 || mapping->IsLinear());
  double previous = -1.0;
  for (int k = 0; k <= 1000; ++k)
  {
    long index = 0;
    double t = 0.0;
    mapping->Eval(k / 1000.0, index, t);
    EXPECT_GE(t, previous) << k;
    previous = t;
    EXPECT_NEAR(mapping->InvEval(0, t), k / 1000.0, 1e-10) << k;
  }
}

TEST(KORFrFCompositeCurveMapping, InvalidChainsAndParametersRaise)
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  const KORCrvParam middle(0.5, KORFrFLimitsOf(line));
  std::unique_ptr<KORFrFCompositeCurve> point(
    CreateCompositeCurve(line, KORCrvLimits(middle, middle, KORVerificationMode(1))));
  EXPECT_EQ(KORRaisedId([&] { FrFMappingOf(point.get()); }), 0x20008u);
  EXPECT_EQ(CreateCompositeCurveMapping(nullptr), nullptr);

  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(line));
  const auto mapping = FrFMappingOf(ccv.get());
  EXPECT_EQ(KORRaisedId([&] { mapping->LocateCurve(1.5); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { mapping->LocateCurve(std::nan("")); }), 0x20008u);
  long index = 0;
  double t = 0.0;
  EXPECT_EQ(KORRaisedId([&] { mapping->Eval(std::nan(""), index, t); }), 0x20008u);
  EXPECT_EQ(KORRaisedId([&] { mapping->InvEval(3, 0.5); }), 0x20008u);
  KORFrFCompositeCurveMapping* removable = CreateCompositeCurveMapping(ccv.get());
  Remove(removable);
  EXPECT_EQ(removable, nullptr);
}
