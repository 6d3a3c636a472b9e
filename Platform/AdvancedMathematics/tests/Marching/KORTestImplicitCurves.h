#ifndef KORTestImplicitCurves_h
#define KORTestImplicitCurves_h

#include "KORMathImplicitSystem.h"
#include "KORMathMxNFullMatrix.h"

#include <cmath>

// Implicit curves with known shapes, for the tests and benchmarks of the marching.

// |F(x)|: the norm of the residual of a system's equations at x.
inline double KORTestResidualNorm(const KORMathImplicitSystem& iSystem, const double* iX)
{
  double f[8] = {};
  iSystem.Eval(iX, f);
  double sum = 0.0;
  for (long i = 0; i < iSystem.GetNumberOfEquations(); ++i)
    sum += f[i] * f[i];
  return std::sqrt(sum);
}

inline double KORTestDistance(long iDimension, const double* iA, const double* iB)
{
  double sum = 0.0;
  for (long j = 0; j < iDimension; ++j)
    sum += (iA[j] - iB[j]) * (iA[j] - iB[j]);
  return std::sqrt(sum);
}

// The sphere |x| = R cut by the plane z = H: a circle of radius sqrt(R^2 - H^2). Without the
// analytic Jacobian the base's numerical one serves.
class KORTestSpherePlane : public KORMathImplicitSystem
{
public:
  KORTestSpherePlane(double iRadius, double iHeight, bool iAnalytic = true)
    : KORMathImplicitSystem(3)
    , _radius(iRadius)
    , _height(iHeight)
    , _analytic(iAnalytic)
  {
  }

  double CircleRadius() const { return std::sqrt(_radius * _radius - _height * _height); }

  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] + x[1] * x[1] + x[2] * x[2] - _radius * _radius;
    f[1] = x[2] - _height;
  }
  void EvalJacobian(const double* x, KORMathMxNFullMatrix* j) const override
  {
    if (!_analytic)
    {
      KORMathImplicitSystem::EvalJacobian(x, j);
      return;
    }
    j->SetCoef(0, 0, 2.0 * x[0]);
    j->SetCoef(0, 1, 2.0 * x[1]);
    j->SetCoef(0, 2, 2.0 * x[2]);
    j->SetCoef(1, 0, 0.0);
    j->SetCoef(1, 1, 0.0);
    j->SetCoef(1, 2, 1.0);
  }

private:
  double _radius;
  double _height;
  bool _analytic;
};

// The cylinders x^2 + y^2 = R1^2 (point (R1 cos u1, R1 sin u1, v1)) and y^2 + z^2 = R2^2 (point
// (v2, R2 cos u2, R2 sin u2)) meeting in parameters: S1(u1, v1) - S2(u2, v2) = 0, unknowns (u1, v1,
// u2, v2).
class KORTestCylinders : public KORMathImplicitSystem
{
public:
  KORTestCylinders(double iFirst, double iSecond)
    : KORMathImplicitSystem(4)
    , _first(iFirst)
    , _second(iSecond)
  {
  }

  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = _first * std::cos(x[0]) - x[3];
    f[1] = _first * std::sin(x[0]) - _second * std::cos(x[2]);
    f[2] = x[1] - _second * std::sin(x[2]);
  }
  void EvalJacobian(const double* x, KORMathMxNFullMatrix* j) const override
  {
    const double rows[] = {-_first * std::sin(x[0]), 0.0, 0.0, -1.0,
                           _first * std::cos(x[0]), 0.0, _second * std::sin(x[2]), 0.0,
                           0.0, 1.0, -_second * std::cos(x[2]), 0.0};
    for (long k = 0; k < 12; ++k)
      j->SetCoef(k / 4, k % 4, rows[k]);
  }

private:
  double _first;
  double _second;
};

// The circle x0^2 + x1^2 = H in 2 unknowns (one equation), or in 4 with x2 = x0, x3 = x1 (three
// equations, as the parameters of two surfaces meeting on it). With iCrossing the circle of the same
// radius about (sqrt(H), 0) is a second branch, crossing the first at (sqrt(H) / 2, +-sqrt(3 H) / 2).
// With iUndefinedLeft nothing is defined where x0 < -sqrt(H) / 2. The constraint is x1 + sqrt(H) / 2.
class KORTestCircleFamily : public KORMathImplicitSystem
{
public:
  KORTestCircleFamily(long iDimension, double iSquareRadius, bool iCrossing = false, bool iUndefinedLeft = false)
    : KORMathImplicitSystem(iDimension)
    , _square(iSquareRadius)
    , _crossing(iCrossing)
    , _undefinedLeft(iUndefinedLeft)
  {
  }

  double Radius() const { return std::sqrt(_square); }

  using KORMathImplicitSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    double value = x[0] * x[0] + x[1] * x[1] - _square;
    if (_crossing)
      value *= (x[0] - Radius()) * (x[0] - Radius()) + x[1] * x[1] - _square;
    if (_undefinedLeft && x[0] < -0.5 * Radius())
      value = std::nan("");
    f[0] = value;
    // Every further unknown repeats x0 and x1 in turn.
    for (long j = 2; j < GetDimension(); ++j)
      f[j - 1] = x[j] - x[j % 2];
  }
  using KORMathImplicitSystem::EvalConstraint;
  void EvalConstraint(const double* x, double& c) const override { c = x[1] + 0.5 * Radius(); }

private:
  double _square;
  bool _crossing;
  bool _undefinedLeft;
};

#endif
