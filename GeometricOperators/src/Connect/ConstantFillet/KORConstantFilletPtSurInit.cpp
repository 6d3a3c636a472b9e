#include "KORConstantFilletPtSurInit.h"

#include "KORConstantFilletPtSurEquation.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"

#include <cstring>

// The equation of the point/surface fillet along a p-line u(t), v(t) of the surface.
class KORConstantFilletPtSurInitFunctionX : public KORMathFunctionX
{
public:
  KORConstantFilletPtSurInitFunctionX(const KORConstantFilletPtSurEquation& iEquation, const KORMathFunctionX* iU,
                                      const KORMathFunctionX* iV)
    : _equation(iEquation), _u(iU), _v(iV)
  {
  }

  const char* IsA() const override { return "KORConstantFilletInitFunctionX"; }
  int IsAKindOf(const char* iName) const override
  {
    return std::strcmp(iName, "KORConstantFilletInitFunctionX") == 0 || KORMathFunctionX::IsAKindOf(iName);
  }
  // Values and first derivatives only.
  int IsOption(long iMask) const override { return (iMask & ~OptionFirstDeriv) == 0 ? 1 : 0; }
  KORMathFunctionX* Duplicate() const override { return nullptr; }

  double Eval(const double& iT) const override
  {
    const double x[2] = {_u->Eval(iT), _v->Eval(iT)};
    double f = 0.0;
    _equation.Eval(x, &f);
    return f;
  }
  double EvalFirstDeriv(const double& iT) const override
  {
    const double x[2] = {_u->Eval(iT), _v->Eval(iT)};
    double f = 0.0;
    _equation.Eval(x, &f, &_jacobian);
    return _jacobian.GetCoef(0, 0) * _u->EvalFirstDeriv(iT) + _jacobian.GetCoef(0, 1) * _v->EvalFirstDeriv(iT);
  }

private:
  const KORConstantFilletPtSurEquation& _equation;
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
  mutable KORMathMxNFullMatrix _jacobian{1, 2};
};

KORConstantFilletPtSurInit::KORConstantFilletPtSurInit(const KORConstantFilletPtSurEquation& iEquation)
  : KORConnectInit(1), _equation(iEquation)
{
}

KORConstantFilletPtSurInit::~KORConstantFilletPtSurInit()
{
  _function.reset();
  if (_pcurve)
    _pcurve->Unlock();
}

void KORConstantFilletPtSurInit::SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  iPCurve->Lock();
  if (_pcurve)
    _pcurve->Unlock();
  _pcurve = iPCurve;
  _limits = iLimits;
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _pcurve->GetGlobalEquationUV(u, v);
  _function = std::make_unique<KORConstantFilletPtSurInitFunctionX>(_equation, u, v);
}

long KORConstantFilletPtSurInit::Run()
{
  _inits.Reset();
  if (!_function)
    return 0;
  double low = 0.0;
  double high = 0.0;
  _limits.GetExtremities(low, high);
  _function->Solve(KORMathInterval(low, high), _inits);
  return 0;
}
