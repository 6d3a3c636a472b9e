#include "KORMathHomotopyTwoSystems.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// x^2 + y^2 = r2 and y = a x. Blending (r2, a) = (1, 0) with (4, 1) at the weight w gives the circle
// of r2 = 1 + 3w and the line y = w x: the path through (1, 0) is x = sqrt((1 + 3w) / (1 + w^2)).
class CircleLineSystem : public KORMathSystem
{
public:
  CircleLineSystem(double iSquareRadius, double iSlope)
    : KORMathSystem(2)
    , _squareRadius(iSquareRadius)
    , _slope(iSlope)
  {
  }

  using KORMathSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] + x[1] * x[1] - _squareRadius;
    f[1] = x[1] - _slope * x[0];
  }
  void EvalJacobian(const double* x, KORMathNxNFullMatrix* j) const override
  {
    j->SetCoef(0, 0, 2.0 * x[0]);
    j->SetCoef(0, 1, 2.0 * x[1]);
    j->SetCoef(1, 0, -_slope);
    j->SetCoef(1, 1, 1.0);
  }

private:
  double _squareRadius;
  double _slope;
};

double PathX(double iWeight)
{
  return std::sqrt((1.0 + 3.0 * iWeight) / (1.0 + iWeight * iWeight));
}

KORMathIntervalND Bounds(double iLowX, double iHighX, double iLowY, double iHighY)
{
  const double mins[] = {iLowX, iLowY};
  const double maxs[] = {iHighX, iHighY};
  return KORMathIntervalND(2, mins, maxs);
}

class KORMathHomotopyTwoSystemsTest : public ::testing::Test
{
protected:
  CircleLineSystem _unitCircle{1.0, 0.0};
  CircleLineSystem _diagonal{4.0, 1.0};
  KORMathHomotopyTwoSystems _homotopy{2, &_unitCircle, &_diagonal};
  KORMathSetOfPointsND _weights{1};
  KORMathSetOfPointsND _path{2};

  void ExpectOnPath() const
  {
    ASSERT_EQ(_weights.GetNumberOfPoints(), _path.GetNumberOfPoints());
    for (long k = 0; k < _path.GetNumberOfPoints(); ++k)
    {
      const double w = *_weights.GetPoint(k);
      EXPECT_NEAR(_path.GetPoint(k)[0], PathX(w), 1e-9) << "point " << k;
      EXPECT_NEAR(_path.GetPoint(k)[1], w * PathX(w), 1e-9) << "point " << k;
      if (k > 0)
      {
        EXPECT_GT(w, *_weights.GetPoint(k - 1)) << "point " << k;
      }
    }
  }
};

TEST_F(KORMathHomotopyTwoSystemsTest, FollowsTheRootFromTheFirstSystemToTheSecond)
{
  // The start lies off the curve: it is brought onto it at its weight first.
  const double start[] = {1.1, 0.05};
  EXPECT_EQ(_homotopy.SolveHomotopy(Bounds(-3.0, 3.0, -3.0, 3.0), start, 0.0, _weights, _path), 0);
  ExpectOnPath();
  ASSERT_GE(_path.GetNumberOfPoints(), 3);
  EXPECT_DOUBLE_EQ(*_weights.GetPoint(0), 0.0);
  EXPECT_NEAR(_path.GetPoint(0)[0], 1.0, 1e-12);
  const long last = _path.GetNumberOfPoints() - 1;
  EXPECT_NEAR(*_weights.GetPoint(last), 1.0, 1e-12);
  EXPECT_NEAR(_path.GetPoint(last)[0], std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(_path.GetPoint(last)[1], std::sqrt(2.0), 1e-9);
}

TEST_F(KORMathHomotopyTwoSystemsTest, StopsOnABoundOfTheUnknowns)
{
  // x reaches 1.2 where 1.44 w^2 - 3 w + 0.44 = 0.
  const double start[] = {1.0, 0.0};
  EXPECT_EQ(_homotopy.SolveHomotopy(Bounds(-3.0, 1.2, -3.0, 3.0), start, 0.0, _weights, _path), 0);
  ExpectOnPath();
  const long last = _path.GetNumberOfPoints() - 1;
  EXPECT_NEAR(_path.GetPoint(last)[0], 1.2, 1e-9);
  EXPECT_NEAR(*_weights.GetPoint(last), (3.0 - std::sqrt(9.0 - 4.0 * 1.44 * 0.44)) / (2.0 * 1.44), 1e-9);
}

TEST_F(KORMathHomotopyTwoSystemsTest, AStartThatCannotMoveIsAPointAtTheStart)
{
  // At the weight 1 already, and at a bound that the path would leave by: the path is the start.
  struct Case
  {
    double weight;
    double highX;
  };
  for (const Case& c : {Case{1.0, 3.0}, Case{0.0, 1.0}})
  {
    const double start[] = {PathX(c.weight), c.weight * PathX(c.weight)};
    EXPECT_EQ(_homotopy.SolveHomotopy(Bounds(-3.0, c.highX, -3.0, 3.0), start, c.weight, _weights, _path), 0);
    ASSERT_EQ(_path.GetNumberOfPoints(), 1) << c.weight;
    EXPECT_DOUBLE_EQ(*_weights.GetPoint(0), c.weight);
    EXPECT_NEAR(_path.GetPoint(0)[0], start[0], 1e-12);
    EXPECT_NEAR(_path.GetPoint(0)[1], start[1], 1e-12);
  }
}

TEST_F(KORMathHomotopyTwoSystemsTest, FailuresAreReportedByTheirCodes)
{
  // No root of the blend near the start: nothing to follow, and the sets stay empty.
  CircleLineSystem noRoot(-1.0, 0.0);
  KORMathHomotopyTwoSystems empty(2, &noRoot, &noRoot);
  const double start[] = {1.0, 0.0};
  EXPECT_EQ(empty.SolveHomotopy(Bounds(-3.0, 3.0, -3.0, 3.0), start, 0.0, _weights, _path), 128);
  EXPECT_EQ(_path.GetNumberOfPoints(), 0);
  EXPECT_EQ(_weights.GetNumberOfPoints(), 0);

  // Both systems with a line of roots y = x: the blend has a surface of roots, no path.
  class Doubled : public KORMathSystem
  {
  public:
    Doubled() : KORMathSystem(2) {}
    using KORMathSystem::Eval;
    void Eval(const double* x, double* f) const override
    {
      f[0] = x[1] - x[0];
      f[1] = 2.0 * (x[1] - x[0]);
    }
  } doubled;
  KORMathHomotopyTwoSystems continuum(2, &doubled, &doubled);
  EXPECT_NE(continuum.SolveHomotopy(Bounds(-3.0, 3.0, -3.0, 3.0), start, 0.0, _weights, _path), 0);

  const double box[] = {0.0};
  EXPECT_THROW(_homotopy.SolveHomotopy(KORMathIntervalND(1, box, box), start, 0.0, _weights, _path),
               KORMathInputError);
}
} // namespace
