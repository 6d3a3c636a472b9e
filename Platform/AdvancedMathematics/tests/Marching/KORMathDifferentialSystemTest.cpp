#include "KORMathDifferentialSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
// Two oscillators x'' = -x and y'' = -9 y as the state (x, x', y, y'); f turns NaN beyond iFailAfter.
class KORDiffTwoOscillators : public KORMathDifferentialSystem
{
public:
  explicit KORDiffTwoOscillators(double iFailAfter = 1e300) : KORMathDifferentialSystem(4), _failAfter(iFailAfter) {}
  void Eval(double iS, const double* iY, double* oDY) override
  {
    oDY[0] = iY[1];
    oDY[1] = -iY[0];
    oDY[2] = iY[3];
    oDY[3] = -9.0 * iY[2];
    if (iS > _failAfter)
      oDY[1] = std::numeric_limits<double>::quiet_NaN();
  }
  void InitializeSolverConstants() override { SetAccuracy(1e-7); }

private:
  double _failAfter;
};

// y' = y in every component.
class KORDiffExponential : public KORMathDifferentialSystem
{
public:
  KORDiffExponential() : KORMathDifferentialSystem(4) {}
  void Eval(double, const double* iY, double* oDY) override
  {
    for (int i = 0; i < 4; ++i)
      oDY[i] = iY[i];
  }
};

// The closed form of the oscillators from (1, 0, 0.5, 0.3) at s = 0.
void DiffOscillatorsExact(double iS, double* oY)
{
  oY[0] = std::cos(iS);
  oY[1] = -std::sin(iS);
  oY[2] = 0.5 * std::cos(3.0 * iS) + 0.1 * std::sin(3.0 * iS);
  oY[3] = -1.5 * std::sin(3.0 * iS) + 0.3 * std::cos(3.0 * iS);
}

const double kDiffOscillatorStart[4] = {1.0, 0.0, 0.5, 0.3};
} // namespace

TEST(KORMathDifferentialSystem, OscillatorsFollowTheirClosedFormBothWays)
{
  KORDiffTwoOscillators system;
  KORMathIntervalND noBox(0);
  KORMathSetOfPointsND states(4), variables(1);
  for (double end : {12.0, -7.0})
  {
    long endCode = -1;
    ASSERT_EQ(system.Solve(kDiffOscillatorStart, 0.0, end, noBox, states, variables, endCode), 0);
    EXPECT_EQ(system.GetAccuracy(), 1e-7);
    EXPECT_EQ(endCode, 0);
    const long count = states.GetNumberOfPoints();
    ASSERT_GE(count, 50);
    ASSERT_EQ(variables.GetNumberOfPoints(), count);
    EXPECT_EQ(variables.GetPoint(0)[0], 0.0);
    EXPECT_EQ(variables.GetPoint(count - 1)[0], end);
    for (long i = 0; i < count; ++i)
    {
      const double s = variables.GetPoint(i)[0];
      if (i > 0)
      {
        EXPECT_GT((s - variables.GetPoint(i - 1)[0]) * end, 0.0);
      }
      double exact[4];
      DiffOscillatorsExact(s, exact);
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(states.GetPoint(i)[k], exact[k], 2e-6) << s;
    }
  }
}

TEST(KORMathDifferentialSystem, ExponentialKeepsItsRelativeAccuracy)
{
  KORDiffExponential system;
  const double start[4] = {1.0, -2.0, 1e-3, 0.0};
  KORMathIntervalND noBox(0);
  KORMathSetOfPointsND states(4), variables(1);
  long endCode = -1;
  ASSERT_EQ(system.Solve(start, 1.0, 4.0, noBox, states, variables, endCode), 0);
  EXPECT_EQ(endCode, 0);
  for (long i = 0; i < states.GetNumberOfPoints(); ++i)
  {
    const double growth = std::exp(variables.GetPoint(i)[0] - 1.0);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(states.GetPoint(i)[k] / (start[k] * growth), 1.0, 1e-6);
    EXPECT_EQ(states.GetPoint(i)[3], 0.0);
  }
}

TEST(KORMathDifferentialSystem, StopsOnTheBoxFaceItMeetsFirst)
{
  // x = cos s meets -0.5 at s = 2 pi / 3 (and y stays inside its wide axis); backwards, x' = -sin s
  // meets 0.8 at s = -asin(0.8); a tilted width of 40 sets the location tolerance.
  struct Case
  {
    double end;
    double mins[2];
    double maxs[2];
    long axis;
    double face;
    double s;
  };
  const Case cases[] = {
    {10.0, {-0.5, -20.0}, {2.0, 20.0}, 0, -0.5, 2.0 * std::numbers::pi / 3.0},
    {-10.0, {-2.0, -0.8}, {2.0, 0.8}, 1, 0.8, -std::asin(0.8)},
  };
  KORDiffTwoOscillators system;
  for (const Case& c : cases)
  {
    const KORMathIntervalND box(2, c.mins, c.maxs);
    KORMathSetOfPointsND states(4), variables(1);
    long endCode = -1;
    ASSERT_EQ(system.Solve(kDiffOscillatorStart, 0.0, c.end, box, states, variables, endCode), 0);
    EXPECT_EQ(endCode, 1);
    const long last = states.GetNumberOfPoints() - 1;
    const double* y = states.GetPoint(last);
    EXPECT_EQ(y[c.axis], c.face);
    const double s = variables.GetPoint(last)[0];
    double exact[4];
    DiffOscillatorsExact(s, exact);
    // Located to 1e-9 of the width (40) on top of the integration error.
    EXPECT_NEAR(exact[c.axis], c.face, 4e-8 + 2e-6);
    EXPECT_NEAR(s, c.s, 3e-6);
    for (long i = 0; i < last; ++i)
      EXPECT_TRUE(box.ContainsPoint(states.GetPoint(i)));
  }

  // Starting on a face and heading out: the start alone.
  const double mins[1] = {1.0};
  const double maxs[1] = {2.0};
  KORMathSetOfPointsND states(4), variables(1);
  long endCode = -1;
  ASSERT_EQ(system.Solve(kDiffOscillatorStart, 0.0, 3.0, KORMathIntervalND(1, mins, maxs), states, variables,
                         endCode), 0);
  EXPECT_EQ(endCode, 1);
  EXPECT_EQ(states.GetNumberOfPoints(), 1);
}

TEST(KORMathDifferentialSystem, BadStartsAndFailingStepsAreReported)
{
  KORDiffTwoOscillators system;
  KORMathIntervalND noBox(0);
  KORMathSetOfPointsND states(4), variables(1), wrong(2);
  long endCode = -1;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double bad[4] = {1.0, nan, 0.0, 0.0};
  EXPECT_EQ(system.Solve(bad, 0.0, 1.0, noBox, states, variables, endCode), 128);
  EXPECT_EQ(system.Solve(nullptr, 0.0, 1.0, noBox, states, variables, endCode), 128);
  EXPECT_EQ(system.Solve(kDiffOscillatorStart, 0.0, nan, noBox, states, variables, endCode), 128);
  EXPECT_EQ(system.Solve(kDiffOscillatorStart, 0.0, 1.0, noBox, wrong, variables, endCode), 128);
  const double mins[2] = {2.0, -1.0};
  const double maxs[2] = {3.0, 1.0};
  EXPECT_EQ(system.Solve(kDiffOscillatorStart, 0.0, 1.0, KORMathIntervalND(2, mins, maxs), states, variables,
                         endCode), 128);
  EXPECT_EQ(states.GetNumberOfPoints(), 0);

  // f turns NaN past s = 1: the states before it stay, all finite.
  KORDiffTwoOscillators failing(1.0);
  EXPECT_EQ(failing.Solve(kDiffOscillatorStart, 0.0, 5.0, noBox, states, variables, endCode), 4);
  ASSERT_GE(states.GetNumberOfPoints(), 2);
  for (long i = 0; i < states.GetNumberOfPoints(); ++i)
  {
    EXPECT_LE(variables.GetPoint(i)[0], 1.0);
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(std::isfinite(states.GetPoint(i)[k]));
  }
}
