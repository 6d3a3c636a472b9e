#include "KORMathCombinationX.h"
#include "KORMathLinearX.h"
#include "KORMathProdXDel.h"
#include "KORMathSharedAngleCombinationX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
bool SameBits(double iA, double iB) { return std::memcmp(&iA, &iB, sizeof(double)) == 0; }

// A helix's coordinate as its curve builds it: the axial line plus the radius times the turning wave.
struct HelixCoordinate
{
  HelixCoordinate(double iCentre, double iAxis, double iX, double iY, double iRadius, double iFrequency)
    : axial(iCentre, iAxis), turning(iX, iY, 0.0, iFrequency), parts{&axial, &turning},
      coefficients{1.0, iRadius}, combination(2, parts, coefficients, 0.0)
  {
  }
  KORMathLinearX axial;
  KORMathTrigonometricX turning;
  const KORMathFunctionX* parts[2];
  double coefficients[2];
  KORMathCombinationX combination;
};
} // namespace

// The coordinates of helices in tilted frames off the origin, from one cosine and sine: every value is
// bit for bit what each combination gives alone, over many turns and negative parameters.
TEST(KORMathSharedAngleCombination, HelixCoordinatesAreTheCombinationsValues)
{
  struct Case
  {
    const char* name;
    double frequency;
    double radius;
    double frame[3][5]; // centre, axis, X and Y of each coordinate
  };
  const Case cases[] = {
    {"upright at the origin", 1.0, 10.0, {{0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 5.0 / (2 * M_PI), 0, 0, 0}}},
    {"tilted, off the origin", 1.0, 3.7,
     {{3.2, 0.21, 0.62, -0.75, 0.0}, {-2.9, -0.34, 0.78, 0.6, 0.1}, {7.4, 0.91, 0.05, 0.28, -0.96}}},
    {"fast and reversed", -2.5, 0.4,
     {{-11.0, 0.5, 0.0, 0.8, 0.6}, {4.0, -0.5, 1.0, 0.0, 0.0}, {2.5, 0.7, 0.0, -0.6, 0.8}}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    const HelixCoordinate coordinates[3] = {
      {test.frame[0][0], test.frame[0][1], test.frame[0][2], test.frame[0][3], test.radius, test.frequency},
      {test.frame[1][0], test.frame[1][1], test.frame[1][2], test.frame[1][3], test.radius, test.frequency},
      {test.frame[2][0], test.frame[2][1], test.frame[2][2], test.frame[2][3], test.radius, test.frequency}};
    const KORMathFunctionX* functions[3] = {&coordinates[0].combination, &coordinates[1].combination,
                                            &coordinates[2].combination};
    const KORMathSharedAngleCombinationX shared(functions, 3);
    ASSERT_TRUE(shared.IsShared());
    for (double t = -20.0; t <= 40.0; t += 0.0137)
    {
      double values[3];
      ASSERT_TRUE(shared.Eval(t, values));
      for (int c = 0; c < 3; ++c)
        ASSERT_TRUE(SameBits(values[c], functions[c]->Eval(t))) << t << " " << c;
    }
  }
}

// Anything else is left to the functions: frequencies that differ, a product (a helix whose radius
// grows), a term of another kind; nothing is written then.
TEST(KORMathSharedAngleCombination, OtherCoordinatesAreNotShared)
{
  const HelixCoordinate x(1.0, 0.0, 1.0, 0.0, 2.0, 1.0);
  const HelixCoordinate y(0.0, 0.0, 0.0, 1.0, 2.0, 1.0);
  const HelixCoordinate faster(0.0, 0.3, 0.0, 1.0, 2.0, 1.5);
  const KORMathLinearX line(1.0, 2.0);
  const KORMathTrigonometricX wave(1.0, 0.0, 0.0, 1.0);
  const KORMathFunctionX* productParts[2] = {new KORMathLinearX(2.0, 0.1), new KORMathTrigonometricX(1.0, 0.0)};
  const KORMathProdXDel product(productParts[0], productParts[1]);
  const KORMathFunctionX* growingParts[2] = {&line, &product};
  const double ones[2] = {1.0, 1.0};
  const KORMathCombinationX growing(2, growingParts, ones, 0.0);
  const KORMathFunctionX* lineOnly[1] = {&line};
  const KORMathCombinationX noWave(1, lineOnly, ones, 0.5);

  struct Case
  {
    const char* name;
    const KORMathFunctionX* functions[3];
    std::size_t count;
  };
  const Case cases[] = {
    {"different frequencies", {&x.combination, &faster.combination}, 2},
    {"growing radius", {&x.combination, &growing}, 2},
    {"a bare wave", {&x.combination, &wave}, 2},
    {"no wave at all", {&noWave}, 1},
    {"a missing function", {&x.combination, nullptr}, 2},
    {"none", {}, 0},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    const KORMathSharedAngleCombinationX shared(test.functions, test.count);
    EXPECT_FALSE(shared.IsShared());
    double values[3] = {7.0, 7.0, 7.0};
    EXPECT_FALSE(shared.Eval(0.3, values));
    EXPECT_EQ(values[0], 7.0);
  }
  // Two coordinates of one frequency are shared.
  const KORMathFunctionX* pair[2] = {&x.combination, &y.combination};
  EXPECT_TRUE(KORMathSharedAngleCombinationX(pair, 2).IsShared());
}
