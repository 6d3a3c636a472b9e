#ifndef KORProjectionTestEquations_h
#define KORProjectionTestEquations_h

#include "KORMathFunctionXY.h"
#include "KORMathLinearXY.h"
#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"

#include <cmath>

// Coordinate functions of surfaces and curves whose projections are known in closed form.

// g(u) of a function of u alone, as a function of (u, v): the circular coordinates of a cylinder.
class KORTestFunctionOfU : public KORMathFunctionXY
{
public:
  explicit KORTestFunctionOfU(const KORMathTrigonometricX& iG) : _g(iG) {}
  using KORMathFunctionXY::Eval;
  double Eval(const double& iU, const double&) const override { return _g.Eval(iU); }
  double EvalFirstDerivX(const double& iU, const double&) const override { return _g.EvalFirstDeriv(iU); }
  double EvalFirstDerivY(const double&, const double&) const override { return 0.0; }
  double EvalSecondDerivX2(const double& iU, const double&) const override { return _g.EvalSecondDeriv(iU); }
  double EvalSecondDerivXY(const double&, const double&) const override { return 0.0; }
  double EvalSecondDerivY2(const double&, const double&) const override { return 0.0; }
  KORMathFunctionXY* Duplicate() const override { return new KORTestFunctionOfU(_g); }

private:
  KORMathTrigonometricX _g;
};

// The plane z = 0 as (a u, b v, 0) and a circle of radius 2 about (1, -1, 3) tilted 0.6 rad about x: the
// normal projection of its point t is (1 + 2 cos t, -1 + 2 cos 0.6 sin t, 0), at FootU(t), FootV(t).
struct KORTestCircleOverPlane
{
  explicit KORTestCircleOverPlane(double iScaleU = 1.0, double iScaleV = 1.0)
    : x{iScaleU, 0, 0}, y{0, iScaleV, 0}, scaleU(iScaleU), scaleV(iScaleV)
  {
  }
  double FootU(double iT) const { return cx.Eval(iT) / scaleU; }
  double FootV(double iT) const { return cy.Eval(iT) / scaleV; }

  KORMathLinearXY x, y, z{0, 0, 0};
  double scaleU, scaleV;
  KORMathTrigonometricX cx{2, 0, 1}, cy{0, 2 * std::cos(0.6), -1}, cz{0, 2 * std::sin(0.6), 3};
  const KORMathFunctionXY* surface[3] = {&x, &y, &z};
  const KORMathFunctionX* curve[3] = {&cx, &cy, &cz};
};

// The cylinder of radius 1 about z as (cos u, sin u, v) and the line (2, t - 1, 0.5 t + 0.3): the foot of
// the line's point t is at u = atan2(t - 1, 2), v = 0.5 t + 0.3.
struct KORTestLineAroundCylinder
{
  KORTestFunctionOfU x{KORMathTrigonometricX(1, 0, 0)}, y{KORMathTrigonometricX(0, 1, 0)};
  KORMathLinearXY z{0, 1, 0};
  const double xs[2] = {2, 0}, ys[2] = {-1, 1}, zs[2] = {0.3, 0.5};
  KORMathPolynomX cx{1, xs}, cy{1, ys}, cz{1, zs};
  const KORMathFunctionXY* surface[3] = {&x, &y, &z};
  const KORMathFunctionX* curve[3] = {&cx, &cy, &cz};
};

#endif
