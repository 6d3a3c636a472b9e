#include "KORMarchingQuinticReduction.h"

#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMarchingOperatorMk2.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "Marching/KORMarchingTestResult.h"
#include "Marching/KORMarchingSweepScene.h"
#include "Marching/KORMarchingTestShape.h"
#include "Marching/KORMarchingWavyShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
std::unique_ptr<KORMarchingOperatorMk2> QuinticReductionMarching(KORGeoFactory* iFactory,
                                                                 const KORFrFGeneratingShape* iShape)
{
  const KORFrFGeneratingShape* shapes[1] = {iShape};
  return std::unique_ptr<KORMarchingOperatorMk2>(
    static_cast<KORMarchingOperatorMk2*>(CreateMarchingOperator(iFactory, 1, shapes)));
}
} // namespace

// A profile translated along a straight guide lies on one quintic (a line per pole): eleven samples
// reduce to the first and the last, at parameters 0 and the piece's length (the guide's length),
// with unit first derivatives along the guide and no second derivative.
TEST(KORMarchingQuinticReduction, SamplesOnOneQuinticReduceToBothEnds)
{
  KORMarchingSweepScene scene(false);
  auto marching = QuinticReductionMarching(scene.Factory(), scene.Shape());
  marching->SetMinNumberOfSample(11);
  KORMarchingResultHandle result(marching->GetQuinticResult());
  EXPECT_EQ(marching->GetParams()->GetNumberOfPoints(), 11);
  ASSERT_EQ(result->GetNumberOfMultiForm(), 1);
  ASSERT_TRUE(result->HasParameters() && result->HasTangents() && result->HasSecondDerivatives());
  const KORMathSetOfPointsND* parameters = result->GetParam(0);
  ASSERT_EQ(parameters->GetNumberOfPoints(), 2);
  EXPECT_EQ(parameters->GetPoint(0)[0], 0.0);
  EXPECT_NEAR(parameters->GetPoint(1)[0], scene.GuideLength(), 1e-9);
  const KORFrFNurbsMultiForm* form = result->GetNurbsMultiForm(0);
  ASSERT_EQ(form->GetNumberOfForms(), 2);
  const std::vector<double> rows[2] = {scene.Row(0.0), scene.Row(1.0)};
  KORMathVector direction = scene.Row(1.0)[0] == rows[0][0] ? KORMathVector() : KORMathVector();
  direction = KORMathVector(rows[1][0] - rows[0][0], rows[1][1] - rows[0][1], rows[1][2] - rows[0][2]);
  direction.Normalize();
  for (long i = 0; i < 2; ++i)
    for (long c = 0; c < 4; ++c)
    {
      const std::vector<double>& row = rows[i];
      EXPECT_LT(form->GetOneControlPoint(c + 1, i + 1).DistanceTo(
                  KORMathPoint(row[3 * c], row[3 * c + 1], row[3 * c + 2])),
                1e-9);
      const double* first = result->GetTang(0)->GetPoint(i) + 3 * c;
      const double* second = result->GetSecondDeriv(0)->GetPoint(i) + 3 * c;
      EXPECT_LT((KORMathVector(first[0], first[1], first[2]) - direction).Norm(), 1e-6);
      EXPECT_LT(KORMathVector(second[0], second[1], second[2]).Norm(), 1e-3);
    }
}

// Along a curved guide the kept samples are fewer than the samples, and every dropped sample lies
// within the interpolation tolerance of the quintic of its piece (each pole measured to the nearest
// point of its quintic curve).
TEST(KORMarchingQuinticReduction, DroppedSamplesLieWithinToleranceOfTheQuintic)
{
  KORMarchingSweepScene scene(true);
  auto marching = QuinticReductionMarching(scene.Factory(), scene.Shape());
  const KORMathSetOfPointsNDWithVectors samples = KORMarchingReductionSamples(*marching);
  const long d = samples.GetDimension();
  const double tolerance = marching->GetInterpolationTolerance();
  KORMarchingQuinticReduction reduction(d, 1.0, 0.0, marching->GetDomainLength(0), tolerance, 0.1, marching.get());
  KORMathSetOfPointsND parameters(1), points(d), first(d), second(d);
  ASSERT_EQ(reduction.Run(samples, parameters, points, first, second), 0);
  const long kept = parameters.GetNumberOfPoints();
  ASSERT_GE(kept, 2);
  EXPECT_LT(kept, samples.GetNumberOfPoints());
  EXPECT_EQ(parameters.GetPoint(0)[0], 0.0);
  long checked = 0;
  for (long k = 1; k < kept; ++k)
  {
    const double* a = points.GetPoint(k - 1);
    const double* b = points.GetPoint(k);
    const double h = parameters.GetPoint(k)[0] - parameters.GetPoint(k - 1)[0];
    ASSERT_GT(h, 0.0);
    for (long i = 0; i < samples.GetNumberOfPoints(); ++i)
    {
      const double* x = samples.GetPoint(i);
      if (!(x[0] > a[0] && x[0] < b[0]))
        continue;
      ++checked;
      for (long j = 0; j < (d - 1) / 3; ++j)
      {
        double coefficients[3][6];
        for (int c = 0; c < 3; ++c)
        {
          const long v = 1 + 3 * j + c;
          KORMathHermiteQuintic(a[v], first.GetPoint(k - 1)[v], second.GetPoint(k - 1)[v], b[v], first.GetPoint(k)[v],
                                second.GetPoint(k)[v], h, coefficients[c]);
        }
        // The nearest point of the quintic: a coarse grid over the piece, then a fine one about its best node.
        auto distance = [&](double iSigma) {
          double square = 0.0;
          for (int c = 0; c < 3; ++c)
          {
            const double* q = coefficients[c];
            const double value = q[0] + iSigma * (q[1] + iSigma * (q[2] + iSigma * (q[3] + iSigma * (q[4] + iSigma * q[5]))));
            square += (value - x[1 + 3 * j + c]) * (value - x[1 + 3 * j + c]);
          }
          return square;
        };
        double best = 0.0;
        double nearest = HUGE_VAL;
        for (int step = 0; step <= 1000; ++step)
          if (distance(h * step / 1000.0) < nearest)
          {
            nearest = distance(h * step / 1000.0);
            best = h * step / 1000.0;
          }
        for (int step = -1000; step <= 1000; ++step)
          nearest = std::min(nearest, distance(std::clamp(best + h * step / 1e6, 0.0, h)));
        EXPECT_LE(std::sqrt(nearest), 1.05 * tolerance) << "sample " << i << " pole " << j;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// A piece tuned again from the same rows and length gives the first answer to the bit; a piece that
// differs in one derivative value gives the answer of a reduction that never tuned anything.
TEST(KORMarchingQuinticReduction, TuningAgainGivesTheFirstAnswerAndAChangedPieceItsOwn)
{
  KORMarchingSweepScene scene(true);
  auto marching = QuinticReductionMarching(scene.Factory(), scene.Shape());
  const KORMathSetOfPointsNDWithVectors samples = KORMarchingReductionSamples(*marching);
  const long d = samples.GetDimension();
  ASSERT_GE(samples.GetNumberOfPoints(), 4);
  const double tolerance = marching->GetInterpolationTolerance();
  const double length = marching->GetDomainLength(0);
  KORMarchingQuinticReduction tuned(d, 1.0, 0.0, length, tolerance, 0.1, marching.get());
  std::vector<double> rows[6];
  for (int end = 0; end < 2; ++end)
  {
    const double* sample = samples.GetPoint(end == 0 ? 0 : samples.GetNumberOfPoints() / 3);
    rows[3 * end].assign(sample, sample + d);
    rows[3 * end + 1].assign(static_cast<std::size_t>(d), 0.0);
    rows[3 * end + 2].assign(static_cast<std::size_t>(d), 0.0);
    tuned.ComputeDataAtPoint(rows[3 * end].data(), rows[3 * end + 1].data(), rows[3 * end + 2].data());
  }
  const double start = 0.8 * (rows[3][0] - rows[0][0]);
  auto tune = [&](KORMarchingQuinticReduction& ioReduction, double& oLength)
  {
    oLength = start;
    return ioReduction.BestInterpol(rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data(), rows[4].data(),
                                    rows[5].data(), oLength);
  };
  double first = 0.0, again = 0.0;
  const double error = tune(tuned, first);
  EXPECT_NE(first, start);
  EXPECT_EQ(tune(tuned, again), error);
  EXPECT_EQ(again, first);
  rows[4][2] *= 1.0 + 1e-3;
  KORMarchingQuinticReduction fresh(d, 1.0, 0.0, length, tolerance, 0.1, marching.get());
  double changed = 0.0, reference = 0.0;
  const double changedError = tune(tuned, changed);
  EXPECT_EQ(changedError, tune(fresh, reference));
  EXPECT_EQ(changed, reference);
  EXPECT_NE(changed, first);
}

// A reduction keeps what it learnt of a piece (its checks, its quintics) only while the piece's nodes stay
// as they were: run again on other samples and then on the first, it gives a fresh reduction's results to
// the bit each time.
TEST(KORMarchingQuinticReduction, ReusedReductionGivesAFreshOnesResults)
{
  KORMarchingSweepScene scene(true);
  auto marching = QuinticReductionMarching(scene.Factory(), scene.Shape());
  const KORMathSetOfPointsNDWithVectors all = KORMarchingReductionSamples(*marching);
  const long d = all.GetDimension();
  ASSERT_GE(all.GetNumberOfPoints(), 6);
  KORMathSetOfPointsNDWithVectors part(d);
  for (long i = 0; i <= all.GetNumberOfPoints() / 2; ++i)
    part.AddPointWithVector(all.GetPoint(i), all.GetVector(i));
  const double tolerance = marching->GetInterpolationTolerance();
  const double length = marching->GetDomainLength(0);
  auto reduce = [&](KORMarchingQuinticReduction& ioReduction, const KORMathSetOfPointsNDWithVectors& iSamples)
  {
    KORMathSetOfPointsND parameters(1), points(d), first(d), second(d);
    EXPECT_EQ(ioReduction.Run(iSamples, parameters, points, first, second), 0);
    std::vector<double> values(parameters.GetPoints(), parameters.GetPoints() + parameters.GetNumberOfPoints());
    for (const KORMathSetOfPointsND* set : {&points, &first, &second})
      values.insert(values.end(), set->GetPoints(), set->GetPoints() + d * set->GetNumberOfPoints());
    return values;
  };
  auto fresh = [&](const KORMathSetOfPointsNDWithVectors& iSamples)
  {
    KORMarchingQuinticReduction reduction(d, 1.0, 0.0, length, tolerance, 0.1, marching.get());
    return reduce(reduction, iSamples);
  };
  const std::vector<double> wholeResult = fresh(all), partResult = fresh(part);
  ASSERT_GT(wholeResult.size(), partResult.size());
  KORMarchingQuinticReduction reused(d, 1.0, 0.0, length, tolerance, 0.1, marching.get());
  EXPECT_EQ(reduce(reused, all), wholeResult);
  EXPECT_EQ(reduce(reused, part), partResult);
  EXPECT_EQ(reduce(reused, all), wholeResult);
}

// In blend mode a row whose first two and last two poles coincide gets the weight 1 for its inner
// poles (not an infinite one): poles moving along lines at an uneven speed make one even piece.
TEST(KORMarchingQuinticReduction, BlendModeWithCoincidentEndPolesReducesToOnePiece)
{
  KORFrFTestContainer container;
  auto poles = [](double iW, KORMathPoint* oPoles, double*) {
    const double g = iW + 0.6 * iW * iW;
    const KORMathPoint start = KORMathPoint(1.0, 2.0, 3.0) + g * KORMathVector(0.5, -0.2, 0.1);
    const KORMathPoint end = KORMathPoint(2.0, 0.5, 3.5) + g * KORMathVector(0.3, 0.4, -0.2);
    oPoles[0] = oPoles[1] = start;
    oPoles[2] = oPoles[3] = end;
  };
  KORMarchingTestShape shape(poles, {4}, false, {KORMathInterval(0.0, 1.0)});
  auto marching = QuinticReductionMarching(container.Factory(), &shape);
  marching->SetBlendMode();
  marching->SetMinNumberOfSample(9);
  KORMarchingResultHandle result(marching->GetQuinticResult());
  ASSERT_EQ(result->GetNumberOfMultiForm(), 1);
  EXPECT_EQ(marching->GetParams()->GetNumberOfPoints(), 9);
  EXPECT_EQ(result->GetParam(0)->GetNumberOfPoints(), 2);
}

// The kept samples of a winding five-pole shape, in plain, homogeneous and blend rows, pinned as first
// computed: their marching parameters and interpolation parameters, so that a faster reduction keeps
// the same sections. Every kept row is the shape's exact row at its parameter.
TEST(KORMarchingQuinticReduction, KeptSectionsOfAWindingShapeArePinned)
{
  struct PinnedCase
  {
    bool rational, blend;
    long samples;
    std::vector<std::array<double, 2>> kept;
  };
  const PinnedCase cases[] = {
    {false, false, 19,
     {{0, 0}, {0.5, 0.51560312563671395}, {1, 1.043702153419747}, {1.5, 1.5840218358596341}, {2, 2.1272182957201267},
      {2.5, 2.6722326137134624}, {2.75, 2.9436620518070908}, {3, 3.2152203591853765}, {4, 4.2843902707415804},
      {4.5, 4.8036211263154573}, {5, 5.3077215628911762}, {5.5, 5.8016546578799435}, {6, 6.2908192668588718},
      {6.5, 6.7854314143805974}, {7, 7.2922892839676141}, {7.5, 7.8096363420977273}, {8, 8.3440137889973691}}},
    {true, false, 31,
     {{0, 0}, {0.5, 0.56300934267494107}, {1.25, 1.4128203168118212}, {2, 2.2449197891267567},
      {2.75, 3.0723656763306502}, {3.25, 3.6467018219401095}, {3.75, 4.253402361837801}, {4, 4.5665280029630519},
      {4.5, 5.203626803944041}, {5.25, 6.142770426443442}, {5.75, 6.7316148374998379}, {6.25, 7.2969364936919501},
      {6.5, 7.5758855075599776}, {6.75, 7.8569639489463352}, {7, 8.1425340155456514}, {7.5, 8.7407551135475856},
      {8, 9.3896330982660938}}},
    {false, true, 11,
     {{0, 0}, {1, 1.06480655428168}, {2, 2.15652981406586}, {3, 3.2587748355287625}, {4, 4.3262195608432101},
      {5, 5.3381605343520855}, {6, 6.3165794821282359}, {7, 7.3100249421233539}, {8, 8.3527442155877694}}},
  };
  KORFrFTestContainer container;
  for (const PinnedCase& pinned : cases)
  {
    KORMarchingWavyReduction reduction(container.Factory(), pinned.rational, pinned.blend);
    SCOPED_TRACE(pinned.rational ? "rational" : pinned.blend ? "blend" : "plain");
    ASSERT_EQ(reduction.status, 0);
    EXPECT_EQ(reduction.sampleCount, pinned.samples);
    ASSERT_EQ(reduction.parameters.GetNumberOfPoints(), static_cast<long>(pinned.kept.size()));
    const long s = pinned.rational ? 4 : 3;
    for (long i = 0; i < reduction.parameters.GetNumberOfPoints(); ++i)
    {
      const double* row = reduction.points.GetPoint(i);
      EXPECT_NEAR(row[0], pinned.kept[static_cast<size_t>(i)][0], 1e-12) << "kept " << i;
      EXPECT_NEAR(reduction.parameters.GetPoint(i)[0], pinned.kept[static_cast<size_t>(i)][1], 1e-10) << "kept " << i;
      KORMathPoint poles[5];
      double weights[5];
      KORMarchingWavyPoles(row[0] / 8.0, poles, weights);
      for (long c = 0; c < 5; ++c)
      {
        const double w = pinned.rational ? weights[c] : 1.0;
        EXPECT_NEAR(row[1 + s * c], w * poles[c].GetX(), 1e-12);
        EXPECT_NEAR(row[2 + s * c], w * poles[c].GetY(), 1e-12);
        EXPECT_NEAR(row[3 + s * c], w * poles[c].GetZ(), 1e-12);
      }
    }
  }
}
