#include "KORLissForArcRepartition.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParamUtilities.h"
#include "KORKnotVector.h"
#include "KORMathFunctionX.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Exposes the curvature cut, which the spacing stage moves afterwards.
class RepartitionProbe : public KORLissForArcRepartition
{
public:
  using KORLissForArcRepartition::GetIsoCurvatureKnots;
  using KORLissForArcRepartition::KORLissForArcRepartition;
};

struct RepartitionSamples
{
  std::vector<double> points; // three per point
  std::vector<double> params;
};

// y = x^2 on [0, 2] in the plane, parameterised by x.
RepartitionSamples ParabolaSamples(long iCount)
{
  RepartitionSamples s;
  for (long i = 0; i < iCount; ++i)
  {
    const double x = 2.0 * static_cast<double>(i) / static_cast<double>(iCount - 1);
    s.points.insert(s.points.end(), {x, x * x, 0.0});
    s.params.push_back(x);
  }
  return s;
}

// The integral of the parabola's curvature from 0 is 2x / sqrt(1 + 4x^2); the x where it is L.
double ParabolaCurvatureLevelAbscissa(double iLevel)
{
  return iLevel / (2.0 * std::sqrt(1.0 - iLevel * iLevel));
}

std::unique_ptr<RepartitionProbe> Prepared(RepartitionSamples& ioSamples, long iDimension, long iParamsGiven)
{
  long n = static_cast<long>(ioSamples.params.size()), d = iDimension, degree = 5, skip = 0;
  double tolerance = 1e-3, endSpeeds[2] = {0, 0};
  auto repartition = std::make_unique<RepartitionProbe>(nullptr, n, d, tolerance);
  repartition->SetIntrinsecData(ioSamples.points.data(), ioSamples.params.data(), endSpeeds, degree, iParamsGiven,
                                skip);
  return repartition;
}

std::vector<double> KnotsOf(const KORKnotVector& iKnots)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  return {values, values + iKnots.GetNumberOfKnots()};
}

// The result's knots: smoothing multiplicities, ends of the interpolation, arcs evened out to 1.5
// between fixed knots, and the result through the sample points.
void ExpectSoundResult(const KORLissForArcRepartition& iRepartition, const RepartitionSamples& iSamples, long iArcs,
                       const std::vector<double>& iFixed)
{
  const std::unique_ptr<KORFrFNurbsMultiForm> result(iRepartition.GetMultiForm());
  ASSERT_TRUE(result);
  const KORKnotVector& knots = *result->GetKnotVector();
  ASSERT_EQ(knots.GetNumberOfKnots(), iArcs + 1);
  const std::vector<double> values = KnotsOf(knots);
  EXPECT_NEAR(values.front(), iSamples.params.front(), 1e-12);
  EXPECT_NEAR(values.back(), iSamples.params.back(), 1e-12);
  for (long k = 2; k <= iArcs; ++k)
    EXPECT_EQ(knots.GetKnotMultiplicity(k), 3);
  for (double fixed : iFixed)
    EXPECT_NE(std::find_if(values.begin(), values.end(), [&](double v) { return std::fabs(v - fixed) < 1e-12; }),
              values.end())
      << fixed;
  for (size_t k = 1; k + 1 < values.size(); ++k)
  {
    const bool fixedKnot =
      std::find_if(iFixed.begin(), iFixed.end(), [&](double f) { return std::fabs(values[k] - f) < 1e-12; }) !=
      iFixed.end();
    if (fixedKnot)
      continue;
    const double before = values[k] - values[k - 1], after = values[k + 1] - values[k];
    EXPECT_LE(std::max(before / after, after / before), 1.5 + 1e-9) << k;
  }
  KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
  result->GetGlobalEquation(0, x, y, z);
  const std::unique_ptr<KORMathFunctionX> ox(x), oy(y), oz(z);
  for (size_t i = 0; i < iSamples.params.size(); ++i)
  {
    EXPECT_NEAR(x->Eval(iSamples.params[i]), iSamples.points[3 * i], 1e-6) << i;
    EXPECT_NEAR(y->Eval(iSamples.params[i]), iSamples.points[3 * i + 1], 1e-6) << i;
  }
}
} // namespace

TEST(KORLissForArcRepartitionTest, KnotsShareTheIntegratedCurvatureThenEvenOut)
{
  for (long n : {41L, 42L})
  {
    SCOPED_TRACE(n);
    RepartitionSamples samples = ParabolaSamples(n);
    const auto repartition = Prepared(samples, 2, 1);
    ASSERT_FALSE(repartition->IsCurvatureDegenerate());
    long arcs = 4;
    repartition->SetSegments(arcs);
    repartition->Run();
    const double total = 4.0 / std::sqrt(17.0);
    const std::vector<double>& cut = repartition->GetIsoCurvatureKnots();
    for (long j = 1; j < arcs; ++j)
      EXPECT_NEAR(cut[static_cast<size_t>(j)], ParabolaCurvatureLevelAbscissa(total * j / arcs), 2e-3) << j;
    ExpectSoundResult(*repartition, samples, arcs, {});
  }
}

TEST(KORLissForArcRepartitionTest, FlatCurvatureGivesUniformKnots)
{
  RepartitionSamples line;
  for (long i = 0; i < 21; ++i)
  {
    line.points.insert(line.points.end(), {1.0 + 0.5 * i, -2.0 + 0.25 * i, 3.0 - 0.1 * i});
    line.params.push_back(0.0);
  }
  const auto repartition = Prepared(line, 3, 0);
  EXPECT_TRUE(repartition->IsCurvatureDegenerate());
  // The interpolation's knots were handed back as the parameters, one per point.
  for (size_t i = 1; i < line.params.size(); ++i)
    EXPECT_GT(line.params[i], line.params[i - 1]);
  long arcs = 5;
  repartition->SetSegments(arcs);
  repartition->Run();
  const std::vector<double>& cut = repartition->GetIsoCurvatureKnots();
  const double first = line.params.front(), last = line.params.back();
  for (long j = 0; j <= arcs; ++j)
    EXPECT_NEAR(cut[static_cast<size_t>(j)], first + (last - first) * j / arcs, 1e-12);
  ExpectSoundResult(*repartition, line, arcs, {});
}

// A helix's curvature is flat once past the interpolation's end effects: the stage stops measuring
// there, yet the end speeds are those of a measure of every point, and the knots are uniform.
TEST(KORLissForArcRepartitionTest, FlatCurvaturePastTheEndsStopsTheMeasureAndKeepsTheEndSpeeds)
{
  for (long n : {81L, 82L})
  {
    SCOPED_TRACE(n);
    RepartitionSamples helix;
    for (long i = 0; i < n; ++i)
    {
      const double t = 4.0 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1);
      // Radius 3, pitch 2, about the axis (1, 2, 2) / 3 through (5, -4, 9).
      const double c = 3.0 * std::cos(t), s = 3.0 * std::sin(t), h = t / M_PI;
      helix.points.insert(helix.points.end(), {5.0 + (2.0 * c + 2.0 * s + h) / 3.0,
                                               -4.0 + (c - 2.0 * s + 2.0 * h) / 3.0,
                                               9.0 + (-2.0 * c + s + 2.0 * h) / 3.0});
      helix.params.push_back(t);
    }
    long count = n, dimension = 3, degree = 5, given = 1, skip = 0;
    double tolerance = 1e-3, endSpeeds[2] = {0.0, 0.0};
    RepartitionProbe repartition(nullptr, count, dimension, tolerance);
    repartition.SetIntrinsecData(helix.points.data(), helix.params.data(), endSpeeds, degree, given, skip);
    ASSERT_TRUE(repartition.IsCurvatureDegenerate());

    const std::unique_ptr<KORFrFNurbsMultiForm> interpolation(repartition.GetInterpolForm());
    std::vector<double> speeds(helix.params.size()), curvatures(helix.params.size());
    EvalParams(*interpolation, n, helix.params.data(), speeds.data(), curvatures.data());
    EXPECT_EQ(endSpeeds[0], std::fabs(speeds.front()));
    EXPECT_EQ(endSpeeds[1], std::fabs(speeds.back()));
    // The speed of a helix of radius 3 and pitch 2 in its angle, but for the free ends' effect.
    EXPECT_NEAR(endSpeeds[1], std::sqrt(9.0 + 1.0 / (M_PI * M_PI)), 0.05);

    long arcs = 6;
    repartition.SetSegments(arcs);
    repartition.Run();
    const std::vector<double>& cut = repartition.GetIsoCurvatureKnots();
    for (long j = 0; j <= arcs; ++j)
      EXPECT_NEAR(cut[static_cast<size_t>(j)], 4.0 * M_PI * j / arcs, 1e-12) << j;
  }
}

TEST(KORLissForArcRepartitionTest, OneArcAndBreaksKeepTheirKnots)
{
  RepartitionSamples samples = ParabolaSamples(41);
  const auto repartition = Prepared(samples, 2, 1);
  long one = 1;
  repartition->SetSegments(one);
  repartition->Run();
  ExpectSoundResult(*repartition, samples, 1, {});

  long breakCount = 1, rank = 9, continuity = 1, arcs = 7;
  repartition->SetSoftContinuity(breakCount, &rank, samples.params.data(), &continuity);
  repartition->SetSegments(arcs);
  repartition->Run();
  ExpectSoundResult(*repartition, samples, arcs, {samples.params[8]});

  // Breaks on the ends or twice on one point add nothing to the fixed ends.
  long ranks[] = {1, 30, 30, 41}, continuities[] = {1, 1, 1, 1}, four = 4;
  repartition->SetSoftContinuity(four, ranks, samples.params.data(), continuities);
  repartition->Run();
  ExpectSoundResult(*repartition, samples, arcs, {samples.params[29]});
}

TEST(KORLissForArcRepartitionTest, RefusesBadInputBeforeAnyChange)
{
  RepartitionSamples samples = ParabolaSamples(11);
  long n = 11, d = 3, four = 4, one = 1, zero = 0, degree = 5, given = 1, skip = 1, rank = 12;
  double tolerance = 1e-3, speeds[2] = {0, 0};
  const std::function<void()> calls[] = {
    [&] { KORLissForArcRepartition(nullptr, n, four, tolerance); },
    [&] { KORLissForArcRepartition(nullptr, one, d, tolerance); },
    [&] {
      KORLissForArcRepartition r(nullptr, n, d, tolerance);
      r.Run();
    },
    [&] {
      KORLissForArcRepartition r(nullptr, n, d, tolerance);
      r.SetIntrinsecData(samples.points.data(), samples.params.data(), speeds, degree, given, skip);
      r.Run();
    },
    [&] {
      KORLissForArcRepartition r(nullptr, n, d, tolerance);
      r.SetSegments(zero);
    },
    [&] {
      KORLissForArcRepartition r(nullptr, n, d, tolerance);
      r.SetSoftContinuity(one, &rank, samples.params.data(), &one);
    },
  };
  for (const auto& call : calls)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(call), 0x20008u);

  // A NaN coordinate is refused by some layer, never run through.
  samples.points[16] = std::nan("");
  EXPECT_NE(KORRaisedId([&] {
              KORLissForArcRepartition r(nullptr, n, d, tolerance);
              long noSkip = 0, arcs = 3;
              r.SetIntrinsecData(samples.points.data(), samples.params.data(), speeds, degree, given, noSkip);
              r.SetSegments(arcs);
              r.Run();
            }),
            0u);
}

// The runs' moves wait until a copy of the result is asked for: the copy is then the interpolation moved
// onto every run's knots in turn, bit for bit, and the end-poles form in between carries the moved form's
// knots and end poles. A copy of the repartition taken between runs keeps the waiting moves.
TEST(KORLissForArcRepartitionTest, WaitingMovesGiveTheFormOfMovesInTurn)
{
  RepartitionSamples samples = ParabolaSamples(61);
  const auto repartition = Prepared(samples, 2, 1);
  const std::unique_ptr<KORFrFNurbsMultiForm> interpolation(repartition->GetInterpolForm());
  ASSERT_TRUE(interpolation);
  KORFrFNurbsMultiForm expected(*interpolation);
  std::unique_ptr<KORLissForArcRepartition> copy;
  for (long arcs : {1L, 2L, 3L, 5L, 4L, 7L})
  {
    SCOPED_TRACE(arcs);
    long segments = arcs;
    repartition->SetSegments(segments);
    repartition->Run();
    const std::unique_ptr<KORFrFNurbsMultiForm> ends(repartition->GetEndPolesForm());
    ASSERT_TRUE(ends);
    expected.ChangeKnotVector(ends->GetKnotVector(), 0, 0);
    ASSERT_EQ(KnotsOf(*ends->GetKnotVector()), KnotsOf(*expected.GetKnotVector()));
    ASSERT_EQ(ends->GetNumberOfCPsByForm(), expected.GetNumberOfCPsByForm());
    for (long pole : {1L, expected.GetNumberOfCPsByForm()})
      EXPECT_EQ(ends->GetOneControlPoint(pole, 1).DistanceTo(expected.GetOneControlPoint(pole, 1)), 0.0) << pole;
    if (arcs == 3)
      copy = std::make_unique<KORLissForArcRepartition>(*repartition);
  }
  const std::unique_ptr<KORFrFNurbsMultiForm> moved(repartition->GetMultiForm());
  ASSERT_EQ(moved->GetNumberOfCPsByForm(), expected.GetNumberOfCPsByForm());
  for (long pole = 1; pole <= expected.GetNumberOfCPsByForm(); ++pole)
    EXPECT_EQ(moved->GetOneControlPoint(pole, 1).DistanceTo(expected.GetOneControlPoint(pole, 1)), 0.0) << pole;
  // Once applied, nothing waits.
  EXPECT_EQ(repartition->GetEndPolesForm(), nullptr);

  // The copy made at three arcs: its form is the interpolation moved onto one, two and three arcs.
  ASSERT_TRUE(copy);
  const std::unique_ptr<KORFrFNurbsMultiForm> copied(copy->GetMultiForm());
  EXPECT_EQ(copied->GetKnotVector()->GetNumberOfArcs(), 3);
  ExpectSoundResult(*copy, samples, 3, {});
}
