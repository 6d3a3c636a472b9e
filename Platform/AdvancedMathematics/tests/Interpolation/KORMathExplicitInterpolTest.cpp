#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathAttrRepartition.h"
#include "KORMathExplicitInterpol.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVectorialFunctionX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
// The helix (cos t, sin t, t / 4) with its exact derivatives; a diagnostic of 5 beyond iFailAfter.
class KORInterpolHelix : public KORMathVectorialFunctionX
{
public:
  explicit KORInterpolHelix(double iFailAfter = 1e300) : KORMathVectorialFunctionX(3), _failAfter(iFailAfter) {}
  void Eval(const double& iT, double* oValue) const override
  {
    if (iT > _failAfter)
      const_cast<KORInterpolHelix*>(this)->SetDiagnostic(5);
    oValue[0] = std::cos(iT);
    oValue[1] = std::sin(iT);
    oValue[2] = 0.25 * iT;
    ++evaluations;
  }
  void Eval(const double& iT, double* oValue, double* oFirst) const override
  {
    Eval(iT, oValue);
    EvalFirstDeriv(iT, oFirst);
  }
  void EvalFirstDeriv(const double& iT, double* oFirst) const override
  {
    oFirst[0] = -std::sin(iT);
    oFirst[1] = std::cos(iT);
    oFirst[2] = 0.25;
  }
  void EvalSecondDeriv(const double& iT, double* oSecond) const override
  {
    oSecond[0] = -std::cos(iT);
    oSecond[1] = -std::sin(iT);
    oSecond[2] = 0.0;
  }
  mutable long evaluations = 0;

private:
  double _failAfter;
};

// A quintic in each coordinate, with only its values: the default derivatives are differences.
class KORInterpolQuintic : public KORMathVectorialFunctionX
{
public:
  KORInterpolQuintic() : KORMathVectorialFunctionX(2) {}
  void Eval(const double& iT, double* oValue) const override
  {
    oValue[0] = 1.0 + iT - 2.0 * std::pow(iT, 5);
    oValue[1] = 0.5 * iT * iT * iT;
  }
};

KORMathSetOfPointsND InterpolParameters(std::initializer_list<double> iValues)
{
  KORMathSetOfPointsND parameters(1);
  for (double value : iValues)
    parameters.AddPoint(&value);
  return parameters;
}

// The largest distance between the helix and the quintic Hermite of the nodes, sampled densely.
double InterpolHelixGap(const KORMathSetOfPointsND& iParameters, const KORMathSetOfPointsND& iPoints,
                        const KORMathSetOfPointsND& iFirst, const KORMathSetOfPointsND& iSecond)
{
  const KORInterpolHelix helix;
  double worst = 0.0;
  for (long i = 0; i + 1 < iParameters.GetNumberOfPoints(); ++i)
  {
    const double t0 = iParameters.GetPoint(i)[0];
    const double h = iParameters.GetPoint(i + 1)[0] - t0;
    for (int j = 1; j < 20; ++j)
    {
      double exact[3];
      helix.Eval(t0 + h * j / 20.0, exact);
      double square = 0.0;
      for (int k = 0; k < 3; ++k)
      {
        double c[6];
        KORMathHermiteQuintic(iPoints.GetPoint(i)[k], iFirst.GetPoint(i)[k], iSecond.GetPoint(i)[k],
                              iPoints.GetPoint(i + 1)[k], iFirst.GetPoint(i + 1)[k], iSecond.GetPoint(i + 1)[k], h, c);
        const double s = h * j / 20.0;
        const double value = ((((c[5] * s + c[4]) * s + c[3]) * s + c[2]) * s + c[1]) * s + c[0];
        square += (value - exact[k]) * (value - exact[k]);
      }
      worst = std::max(worst, std::sqrt(square));
    }
  }
  return worst;
}

TEST(KORMathExplicitInterpol, NodesKeepTheGivenParametersAndReachTheTolerance)
{
  for (double tolerance : {1e-4, 1e-8})
  {
    KORInterpolHelix helix;
    KORMathExplicitInterpol interpolation(3, &helix, tolerance);
    KORMathSetOfLongs exact;
    exact.AddLong(1);
    exact.AddLong(2);
    interpolation.SetExactPoints(exact);
    const KORMathSetOfPointsND given = InterpolParameters({0.0, 1.7, 4.0, 6.0});
    KORMathSetOfPointsND parameters(1), points(3), first(3), second(3), sources(1);
    ASSERT_EQ(interpolation.Run(given, parameters, points, first, second, &sources), 0);
    const long count = parameters.GetNumberOfPoints();
    ASSERT_GT(count, 4);
    ASSERT_EQ(sources.GetNumberOfPoints(), count);
    for (long i = 0; i < count; ++i)
    {
      EXPECT_EQ(sources.GetPoint(i)[0], parameters.GetPoint(i)[0]);
      if (i > 0)
      {
        EXPECT_GT(parameters.GetPoint(i)[0], parameters.GetPoint(i - 1)[0]);
      }
    }
    // The exact points now name their nodes.
    EXPECT_EQ(parameters.GetPoint(interpolation.GetExactPoints()[0])[0], 1.7);
    EXPECT_EQ(parameters.GetPoint(interpolation.GetExactPoints()[1])[0], 4.0);
    EXPECT_EQ(parameters.GetPoint(count - 1)[0], 6.0);
    EXPECT_LT(InterpolHelixGap(parameters, points, first, second), 2.0 * tolerance) << tolerance;
  }
}

// A quintic is its own interpolation: no node is added (the default derivatives are differences).
TEST(KORMathExplicitInterpol, AQuinticNeedsNoFurtherNode)
{
  KORInterpolQuintic quintic;
  KORMathExplicitInterpol interpolation(2, &quintic, 1e-6);
  KORMathSetOfPointsND parameters(1), points(2), first(2), second(2);
  ASSERT_EQ(interpolation.Run(InterpolParameters({-1.0, 1.0}), parameters, points, first, second), 0);
  EXPECT_EQ(parameters.GetNumberOfPoints(), 2);
  EXPECT_NEAR(first.GetPoint(1)[0], 1.0 - 10.0, 1e-6);
  EXPECT_NEAR(second.GetPoint(0)[1], -3.0, 1e-4);
}

TEST(KORMathExplicitInterpol, BadInputAndDiagnosticsAreReported)
{
  KORInterpolHelix helix;
  KORMathExplicitInterpol interpolation(3, &helix, 1e-8);
  KORMathSetOfPointsND parameters(1), points(3), first(3), second(3), wrong(2);
  EXPECT_EQ(interpolation.Run(InterpolParameters({0.0}), parameters, points, first, second), 1);
  EXPECT_EQ(interpolation.Run(InterpolParameters({0.0, 1.0, 1.0}), parameters, points, first, second), 1);
  EXPECT_EQ(interpolation.Run(InterpolParameters({0.0, 1.0}), parameters, wrong, first, second), 1);
  KORMathExplicitInterpol wrongDimension(2, &helix, 1e-8);
  EXPECT_EQ(wrongDimension.Run(InterpolParameters({0.0, 1.0}), parameters, wrong, wrong, wrong), 1);
  KORInterpolHelix failing(2.0);
  KORMathExplicitInterpol stopped(3, &failing, 1e-8);
  EXPECT_EQ(stopped.Run(InterpolParameters({0.0, 1.0, 3.0}), parameters, points, first, second), 5);
}

// An error measure of a subclass: the squared distance to the helix after Newton's method moved the
// position to the quintic's point closest to the helix's, which on a line is the foot of the point.
class KORInterpolFootError : public KORMathExplicitInterpol
{
public:
  using KORMathExplicitInterpol::KORMathExplicitInterpol;
  double Error(double iX, double iLow, double iHigh, double iLength) override
  {
    ++calls;
    double target[3];
    GetFunction()->Eval(iLow + (iHigh - iLow) * iX, target);
    double position = iX * iLength;
    if (!NewtonOnQuintic(target, position) || position < 0.0 || position > iLength)
      position = iX * iLength;
    double value[3];
    EvalQuintic(position, value);
    double square = 0.0;
    for (int k = 0; k < 3; ++k)
      square += (value[k] - target[k]) * (value[k] - target[k]);
    return square;
  }
  bool Foot(const double* iTarget, double& ioPosition) const { return NewtonOnQuintic(iTarget, ioPosition); }
  long calls = 0;
};

// The line (t, 2t, -t) sampled on [0, 3]: its quintic is the line, and the point p's closest position
// is (p . (1, 2, -1)) / 6.
class KORInterpolLine : public KORMathVectorialFunctionX
{
public:
  KORInterpolLine() : KORMathVectorialFunctionX(3) {}
  void Eval(const double& iT, double* oValue) const override
  {
    oValue[0] = iT;
    oValue[1] = 2.0 * iT;
    oValue[2] = -iT;
  }
};

TEST(KORMathExplicitInterpol, ASubclassErrorUsesNewtonOnTheQuintic)
{
  KORInterpolLine line;
  KORInterpolFootError interpolation(3, &line, 1e-8);
  KORMathSetOfPointsND parameters(1), points(3), first(3), second(3);
  ASSERT_EQ(interpolation.Run(InterpolParameters({0.0, 3.0}), parameters, points, first, second), 0);
  EXPECT_EQ(interpolation.calls, 5);
  EXPECT_EQ(parameters.GetNumberOfPoints(), 2);
  const double target[3] = {1.0, 0.5, 2.0};
  double position = 2.5;
  ASSERT_TRUE(interpolation.Foot(target, position));
  EXPECT_NEAR(position, (1.0 + 1.0 - 2.0) / 6.0, 1e-12);
}

TEST(KORMathVectorialFunctionX, SampleHitsStopsAndHoldsTheSteps)
{
  KORInterpolHelix helix;
  KORMathSetOfPointsND stops(1);
  for (double stop : {2.0, 0.5, 9.0, 0.5 + 1e-15})
    stops.AddPoint(&stop);
  const KORMathAttrPointerValue stopAttribute(AttrStopParam, &stops);
  const KORMathAttrRepartition repartition(1e-3, 1e-4, 0.3);
  KORMathAttrList options(stopAttribute);
  options.AddAttribute(repartition);
  KORMathSetOfPointsND values(3), parameters(1);
  ASSERT_EQ(helix.Sample(KORMathInterval(0.0, 3.0), values, parameters, &options), 0);
  const long count = parameters.GetNumberOfPoints();
  ASSERT_EQ(values.GetNumberOfPoints(), count);
  EXPECT_EQ(parameters.GetPoint(0)[0], 0.0);
  EXPECT_EQ(parameters.GetPoint(count - 1)[0], 3.0);
  int hits = 0;
  for (long i = 0; i < count; ++i)
  {
    const double t = parameters.GetPoint(i)[0];
    hits += t == 0.5 || t == 2.0;
    double exact[3];
    helix.Eval(t, exact);
    EXPECT_EQ(values.GetPoint(i)[0], exact[0]);
    if (i == 0)
      continue;
    const double step = t - parameters.GetPoint(i - 1)[0];
    EXPECT_GT(step, 0.0);
    EXPECT_LE(step, 0.3 + 1e-12);
    // A step's middle lies within the deflection of its chord: on the helix, 2 sin^2(h / 4) radially.
    EXPECT_LE(1.0 - std::cos(step / 2.0), 1e-3);
  }
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(helix.GetSamplingDomain().GetHigh(), 3.0);

  // Without options: a tenth of the width at most.
  ASSERT_EQ(helix.Sample(KORMathInterval(1.0, 2.0), values, parameters), 0);
  EXPECT_GE(parameters.GetNumberOfPoints(), 11);
  // Failures are reported.
  KORMathSetOfPointsND wrong(2);
  EXPECT_EQ(helix.Sample(KORMathInterval(0.0, 1.0), wrong, parameters), 1);
  EXPECT_EQ(helix.Sample(KORMathInterval(1.0, 1.0), values, parameters), 1);
  EXPECT_EQ(helix.Sample(KORMathInterval(0.0, std::nan("")), values, parameters), 1);
  KORInterpolHelix failing(1.5);
  EXPECT_EQ(failing.Sample(KORMathInterval(0.0, 3.0), values, parameters), 5);
}

TEST(KORMathVectorialFunctionX, SampleHonoursTheLengthToleranceAndTheBindingMinimumStep)
{
  KORInterpolHelix helix;
  KORMathSetOfPointsND values(3), parameters(1);
  // A deflection no step can meet: only the length tolerance stops the halving, so every chord is at
  // most 0.05 and, being half of a longer one, not much below 0.025.
  const KORMathAttrRepartition byLength(1e-14, 1e-9, 0.5, 0.05);
  const KORMathAttrList lengthOptions(byLength);
  ASSERT_EQ(helix.Sample(KORMathInterval(0.0, 3.0), values, parameters, &lengthOptions), 0);
  const long count = values.GetNumberOfPoints();
  ASSERT_GT(count, 60);
  for (long i = 1; i < count; ++i)
  {
    const double* a = values.GetPoint(i - 1);
    const double* b = values.GetPoint(i);
    const double chord = std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                   (b[2] - a[2]) * (b[2] - a[2]));
    EXPECT_LE(chord, 0.05);
    EXPECT_GE(chord, 0.02);
  }

  // Stops closer than the minimum step to the previous sample or to the end are left out only when the
  // minimum step binds.
  KORMathSetOfPointsND stops(1);
  for (double stop : {1.0, 1.0 + 4e-3, 3.0 - 4e-3})
    stops.AddPoint(&stop);
  const KORMathAttrPointerValue stopAttribute(AttrStopParam, &stops);
  auto hits = [&](long iEnforce) {
    const KORMathAttrRepartition repartition(0.1, 0.01, 0.5, 0.0, iEnforce);
    KORMathAttrList options(stopAttribute);
    options.AddAttribute(repartition);
    EXPECT_EQ(helix.Sample(KORMathInterval(0.0, 3.0), values, parameters, &options), 0);
    double shortest = 1.0;
    int found = 0;
    for (long i = 0; i < parameters.GetNumberOfPoints(); ++i)
    {
      const double t = parameters.GetPoint(i)[0];
      found += t == 1.0 || t == 1.0 + 4e-3 || t == 3.0 - 4e-3;
      if (i > 0)
        shortest = std::min(shortest, t - parameters.GetPoint(i - 1)[0]);
    }
    EXPECT_EQ(parameters.GetPoint(parameters.GetNumberOfPoints() - 1)[0], 3.0);
    return std::make_pair(found, shortest);
  };
  EXPECT_EQ(hits(0).first, 3);
  const auto bound = hits(1);
  EXPECT_EQ(bound.first, 1);
  EXPECT_GE(bound.second, 0.01);
}

// Matches go forward: a wanted parameter never takes a sampled one an earlier match took, and one
// without a sampled parameter within the tolerance is left out.
TEST(KORMathExplicitInterpol, MatchParametersSearchesForwardFromThePreviousMatch)
{
  const KORMathSetOfPointsND sampled = InterpolParameters({0.0, 0.5, 0.5 + 1e-9, 1.0, 2.0});
  struct Case
  {
    std::initializer_list<double> wanted;
    std::vector<long> indices;
  };
  const Case cases[] = {{{0.5, 2.0}, {1, 4}},
                        {{0.5, 0.5}, {1, 2}},
                        {{1.0, 0.5}, {3}},
                        {{0.7, 1.0 + 1e-8}, {3}},
                        {{}, {}}};
  for (const Case& c : cases)
  {
    const KORMathSetOfLongs found =
        KORMathExplicitInterpol::MatchParameters(InterpolParameters(c.wanted), sampled, 1e-7);
    ASSERT_EQ(found.GetNumberOfLongs(), static_cast<long>(c.indices.size()));
    for (std::size_t i = 0; i < c.indices.size(); ++i)
      EXPECT_EQ(found[static_cast<long>(i)], c.indices[i]);
  }
}
} // namespace
