#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParamUtilities.h"
#include "KORKnotVector.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

TEST(KORFrFParamUtilities, ReframeFillsEveryArc)
{
  const double values[] = {0.0, 1.0, 3.0};
  const long multiplicities[] = {4, 1, 4};
  const KORKnotVector knots(3, 0, 3, values, multiplicities);
  std::vector<double> params = {0.1, 0.5, 0.9, 1.2, 2.0, 2.8};
  long count = 6;
  ReframeParams(&knots, count, params.data());
  const double expected[] = {0.0, 0.5, 1.0, 1.0, 2.0, 3.0};
  for (size_t i = 0; i < params.size(); ++i)
    EXPECT_NEAR(params[i], expected[i], 1e-14) << i;

  // One arc whose parameters all coincide, and an arc without parameters: refused, nothing written.
  for (std::vector<double> bad : {std::vector<double>{0.1, 0.5, 2.0, 2.0}, std::vector<double>{0.1, 0.5, 0.9}})
  {
    const std::vector<double> kept = bad;
    long n = static_cast<long>(bad.size());
    std::string text;
    try
    {
      ReframeParams(&knots, n, bad.data());
    }
    catch (const KORFrFOpeInputError& error)
    {
      EXPECT_EQ(error.GetId(), 0x20003u);
      text = "raised";
    }
    EXPECT_EQ(text, "raised");
    EXPECT_EQ(bad, kept);
  }
}

TEST(KORFrFParamUtilities, SpeedAndCurvatureOfAParabola)
{
  // C(t) = (2t, t^2): speed 2 sqrt(1 + t^2), curvature 1 / (2 (1 + t^2)^1.5); in space and in a plane.
  const KORKnotVector bezier(2);
  const KORMathPoint poles[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}};
  KORMathSetOfPoints set(3, poles);
  for (long dimension : {3L, 2L})
  {
    KORFrFNurbsMultiForm form(&set, 0, &bezier, dimension, 1, nullptr);
    std::vector<double> params = {0.0, 0.25, 0.5, 1.0}, speeds(4, -1.0), curvatures(4, -1.0);
    EvalParams(form, 4, params.data(), speeds.data(), curvatures.data());
    for (size_t i = 0; i < params.size(); ++i)
    {
      const double s = 1.0 + params[i] * params[i];
      EXPECT_NEAR(speeds[i], 2.0 * std::sqrt(s), 1e-13) << dimension << " " << i;
      EXPECT_NEAR(curvatures[i], 0.5 / std::pow(s, 1.5), 1e-13) << dimension << " " << i;
    }
  }
  // A stationary point: speed 0 and curvature 0, no NaN.
  const KORMathPoint cusp[] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
  KORMathSetOfPoints cuspSet(3, cusp);
  KORFrFNurbsMultiForm stationary(&cuspSet, 0, &bezier, 3, 1, nullptr);
  double t = 0.0, speed = -1.0, curvature = -1.0;
  EvalParams(stationary, 1, &t, &speed, &curvature);
  EXPECT_EQ(speed, 0.0);
  EXPECT_EQ(curvature, 0.0);
  KORFrFNurbsMultiForm empty;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { EvalParams(empty, 1, &t, &speed, &curvature); }), 0x20008u);
}

TEST(KORFrFParamUtilities, EvalParamsAgreesWithTheArcEquations)
{
  // Speeds and curvatures read from the coefficient blocks equal, bit for bit, those of the first
  // form's polynomials: two forms and weights (the first form's homogeneous poles), a periodic and two
  // clamped vectors, parameters jumping between arcs.
  const double values[] = {0.0, 0.7, 1.5, 3.1};
  const long multiplicities[] = {5, 2, 1, 5};
  const KORKnotVector clamped(4, 0, 4, values, multiplicities);
  const KORKnotVector periodic(3, 1, 5, -1.0, 0.8);
  // The quintic interpolation's kind of vector, whose evaluation is unrolled.
  const double quinticValues[] = {-0.4, 0.1, 0.35, 1.2, 1.3};
  const long quinticMultiplicities[] = {6, 2, 3, 2, 6};
  const KORKnotVector quintic(5, 0, 5, quinticValues, quinticMultiplicities);
  for (const KORKnotVector* knots : {&clamped, &periodic, &quintic})
    for (long dimension : {3L, 2L})
    {
      const long count = knots->GetNumberOfControlPoints();
      std::vector<KORMathPoint> poles;
      std::vector<double> weights;
      for (long k = 0; k < 2 * count; ++k)
      {
        const double t = 0.9 * static_cast<double>(k);
        poles.emplace_back(3.0 + std::cos(t) * (1.0 + 0.1 * t), -2.0 + std::sin(1.3 * t), dimension == 3 ? 0.4 * t : 0.0);
        weights.push_back(0.6 + 0.1 * static_cast<double>(k % 5));
      }
      KORMathSetOfPoints set(2 * count, poles.data());
      KORFrFNurbsMultiForm form(&set, 1, knots, dimension, 2, weights.data());
      const double* bounds = nullptr;
      knots->GetKnots(bounds);
      const double low = bounds[0], high = bounds[knots->GetNumberOfKnots() - 1];
      std::vector<double> params;
      for (double f : {0.0, 0.93, 0.11, 0.52, 0.5, 0.27, 0.77, 1.0, 0.34})
        params.push_back(low + f * (high - low));
      // At the inner knots, where the smoothing measures its interpolation.
      for (long k = 1; k + 1 < knots->GetNumberOfKnots(); ++k)
        params.push_back(bounds[k]);
      const long n = static_cast<long>(params.size());
      std::vector<double> speeds(params.size()), curvatures(params.size());
      EvalParams(form, n, params.data(), speeds.data(), curvatures.data());

      const long arcs = knots->GetNumberOfArcs();
      std::vector<KORMathPolynomX*> equations[3];
      for (auto& list : equations)
        list.assign(static_cast<size_t>(arcs), nullptr);
      form.GetEquations(0, equations[0].data(), equations[1].data(), dimension == 3 ? equations[2].data() : nullptr,
                        nullptr);
      std::vector<std::unique_ptr<KORMathPolynomX>> owned;
      for (auto& list : equations)
        for (KORMathPolynomX* p : list)
          owned.emplace_back(p);
      for (size_t i = 0; i < params.size(); ++i)
      {
        double local = 0.0;
        long arc = 0;
        knots->ConvertGlobalToLocalParameter(params[i], local, arc);
        double d1[3] = {0.0, 0.0, 0.0}, d2[3] = {0.0, 0.0, 0.0};
        for (int c = 0; c < dimension; ++c)
        {
          const KORMathPolynomX& p = *equations[c][static_cast<size_t>(arc - 1)];
          d1[c] = p.EvalFirstDeriv(local);
          d2[c] = p.EvalSecondDeriv(local);
        }
        const KORMathVector first(d1), second(d2);
        EXPECT_EQ(speeds[i], first.Norm()) << dimension << " " << i;
        EXPECT_GT(speeds[i], 0.0);
        EXPECT_EQ(curvatures[i], Curvature(first, second)) << dimension << " " << i;
      }
    }
}

// The smoothing measures its interpolation in parts, as far as it needs: each part goes on from the
// arc of the part before, so the parts give the values of one measure, even at the knots, which two
// arcs share.
TEST(KORFrFParamUtilities, EvalParamsInPartsGivesTheValuesOfOneMeasure)
{
  const double values[] = {-0.4, 0.1, 0.35, 0.6, 1.2, 1.3, 2.0};
  const long multiplicities[] = {6, 2, 2, 3, 2, 2, 6};
  const KORKnotVector quintic(5, 0, 7, values, multiplicities);
  const long count = quintic.GetNumberOfControlPoints();
  std::vector<KORMathPoint> poles;
  for (long k = 0; k < count; ++k)
  {
    const double t = 0.8 * static_cast<double>(k);
    poles.emplace_back(7.0 + 3.0 * std::cos(t), -5.0 + 3.0 * std::sin(t), 2.0 + 0.5 * t * t);
  }
  const KORMathSetOfPoints set(count, poles.data());
  // The knots themselves, as the smoothing measures them, with points between.
  std::vector<double> params;
  for (size_t k = 0; k + 1 < std::size(values); ++k)
    params.insert(params.end(), {values[k], 0.5 * (values[k] + values[k + 1])});
  params.push_back(values[std::size(values) - 1]);
  const long n = static_cast<long>(params.size());
  std::vector<double> speeds(params.size()), curvatures(params.size());
  {
    KORFrFNurbsMultiForm form(&set, 0, &quintic, 3, 1, nullptr);
    EvalParams(form, n, params.data(), speeds.data(), curvatures.data());
  }
  for (long split = 1; split < n; ++split)
  {
    KORFrFNurbsMultiForm form(&set, 0, &quintic, 3, 1, nullptr);
    std::vector<double> partSpeeds(params.size()), partCurvatures(params.size());
    EvalParams(form, split, params.data(), partSpeeds.data(), partCurvatures.data());
    // The last point alone after the first part, then the rest in order on a new form.
    EvalParams(form, 1, params.data() + n - 1, partSpeeds.data() + n - 1, partCurvatures.data() + n - 1);
    EXPECT_EQ(partSpeeds.back(), speeds.back()) << split;
    EXPECT_EQ(partCurvatures.back(), curvatures.back()) << split;
    KORFrFNurbsMultiForm again(&set, 0, &quintic, 3, 1, nullptr);
    EvalParams(again, split, params.data(), partSpeeds.data(), partCurvatures.data());
    EvalParams(again, n - split, params.data() + split, partSpeeds.data() + split, partCurvatures.data() + split);
    for (long i = 0; i < n; ++i)
    {
      EXPECT_EQ(partSpeeds[static_cast<size_t>(i)], speeds[static_cast<size_t>(i)]) << split << " " << i;
      EXPECT_EQ(partCurvatures[static_cast<size_t>(i)], curvatures[static_cast<size_t>(i)]) << split << " " << i;
    }
  }
}

TEST(KORFrFParamUtilities, ParabolaThroughThreeSamples)
{
  struct Case
  {
    double y0, y1, y2;
    long keep;
    double s0; // the touching point in s when the parabola is lifted, else -1
  };
  // Lifted: (1 - 2s)^2 touching 0 at s = 1/2. Plain: negative values allowed, or no dip at all.
  const Case cases[] = {{1, 0, 1, 1, 0.5}, {1, 0, 1, 0, -1}, {1, 2, 3, 1, -1}, {4, 0, 1, 1, 2.0 / 3.0}};
  const double x0 = 2.0, x2 = 4.0;
  for (const Case& c : cases)
  {
    double p0[] = {x0, c.y0}, p1[] = {99.0, c.y1}, p2[] = {x2, c.y2}, k[3];
    long keep = c.keep;
    CreateParabola(p0, p1, p2, k, keep);
    auto at = [&](double s) {
      const double x = x0 + s * (x2 - x0);
      return k[0] * x * x + k[1] * x + k[2];
    };
    EXPECT_NEAR(at(0.0), c.y0, 1e-12);
    EXPECT_NEAR(at(1.0), c.y2, 1e-12);
    if (c.s0 < 0.0)
      EXPECT_NEAR(at(0.5), c.y1, 1e-12) << c.y0 << c.y1 << c.y2;
    else
    {
      // The lifted parabola touches 0 at its minimum: (sqrt(y0) (1 - s) - sqrt(y2) s)^2.
      EXPECT_NEAR(at(c.s0), 0.0, 1e-12);
      for (double s = 0.0; s <= 1.0; s += 0.125)
      {
        const double root = std::sqrt(c.y0) * (1.0 - s) - std::sqrt(c.y2) * s;
        EXPECT_NEAR(at(s), root * root, 1e-12) << s;
      }
    }
  }
  // Samples without width give no parabola.
  double p0[] = {1.0, 1.0}, p1[] = {1.0, 0.0}, p2[] = {1.0, 2.0}, k[3];
  long keep = 0;
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { CreateParabola(p0, p1, p2, k, keep); }), 0x20008u);
}

TEST(KORFrFParamUtilities, KnotsDistributedBetweenBreaks)
{
  const KORKnotVector knots(3, 0, 5, 0.0, 1.0); // knots 0, 1, ..., 5
  struct Case
  {
    std::vector<double> breaks;
    std::vector<std::vector<double>> lists;
  };
  // A break on a knot takes it; otherwise the nearer knot is replaced, the lower one on a tie.
  const Case cases[] = {
      {{2.0, 3.4}, {{0, 1, 2}, {2, 3.4}, {3.4, 4, 5}}},
      {{2.0, 3.6}, {{0, 1, 2}, {2, 3, 3.6}, {3.6, 5}}},
      {{2.5}, {{0, 1, 2.5}, {2.5, 3, 4, 5}}},
      {{}, {{0, 1, 2, 3, 4, 5}}},
  };
  for (const Case& c : cases)
  {
    std::vector<double> breaks = c.breaks;
    long m = static_cast<long>(breaks.size()), n = -1;
    std::vector<long> arcs(breaks.size() + 1, -1);
    std::vector<double> lists((breaks.size() + 1) * 12, -1.0);
    GetNumberOfSegmentsForBreakPointInterval(const_cast<KORKnotVector*>(&knots), breaks.data(), m, arcs.data(), n,
                                             lists.data());
    ASSERT_EQ(n, 5);
    long total = 0;
    for (size_t j = 0; j < c.lists.size(); ++j)
    {
      ASSERT_EQ(arcs[j] + 1, static_cast<long>(c.lists[j].size())) << j;
      for (size_t i = 0; i < c.lists[j].size(); ++i)
        EXPECT_EQ(lists[j * 12 + i], c.lists[j][i]) << j << " " << i;
      total += arcs[j];
    }
    EXPECT_EQ(total, 5); // no arc lost
  }
}

TEST(KORFrFParamUtilities, KnotSpacingRegularisation)
{
  // Uniform knots: constant densities, total n, nothing moves.
  std::vector<double> uniform = {0, 1, 2, 3, 4};
  const std::vector<double> kept = uniform;
  double ratio = 2.0, total = -1.0;
  long n = 4;
  OneStepQB(ratio, total, n, uniform.data());
  EXPECT_EQ(total, 4.0);
  EXPECT_EQ(uniform, kept);

  // Knots 0, 1, 11 with ratio 2: the first arc keeps the constant density, the second takes the
  // decreasing hyperbola 1 / (ln 2 (1 + x)) carried over from the first; its integral is log2(6) and
  // the middle knot goes where the cumulated density reaches half the total: sqrt(12) - 1.
  std::vector<double> jump = {0, 1, 11};
  n = 2;
  OneStepQB(ratio, total, n, jump.data());
  EXPECT_NEAR(total, 1.0 + std::log2(6.0), 1e-13);
  EXPECT_EQ(jump[0], 0.0);
  EXPECT_EQ(jump[2], 11.0);
  EXPECT_NEAR(jump[1], std::sqrt(12.0) - 1.0, 1e-12);

  // A large jump inside: the knots stay increasing, the ends stay and the worst neighbouring ratio
  // shrinks step after step.
  std::vector<double> knots = {0, 1, 2, 3, 13, 23, 33};
  auto worst = [](const std::vector<double>& k) {
    double r = 1.0;
    for (size_t i = 1; i + 1 < k.size(); ++i)
    {
      const double a = k[i] - k[i - 1], b = k[i + 1] - k[i];
      r = std::max(r, std::max(a / b, b / a));
    }
    return r;
  };
  n = 6;
  double previous = worst(knots);
  for (int step = 0; step < 3; ++step)
  {
    OneStepQB(ratio, total, n, knots.data());
    EXPECT_NE(total, 6.0);
    for (size_t i = 1; i < knots.size(); ++i)
      EXPECT_LT(knots[i - 1], knots[i]);
    EXPECT_LT(worst(knots), previous);
    previous = worst(knots);
  }
  EXPECT_EQ(knots.front(), 0.0);
  EXPECT_EQ(knots.back(), 33.0);

  // A ratio of 1 or less, or an empty arc, leaves the knots (no density, no NaN).
  std::vector<double> same = {0, 1, 11};
  double flat = 1.0;
  n = 2;
  OneStepQB(flat, total, n, same.data());
  EXPECT_EQ(same, (std::vector<double>{0, 1, 11}));
  std::vector<double> repeated = {0, 1, 1, 11};
  n = 3;
  OneStepQB(ratio, total, n, repeated.data());
  EXPECT_EQ(repeated, (std::vector<double>{0, 1, 1, 11}));
  EXPECT_EQ(total, 3.0);
}
