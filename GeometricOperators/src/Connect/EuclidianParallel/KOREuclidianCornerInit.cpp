#include "KOREuclidianCornerInit.h"

#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORPCurve.h"
#include "KORSurface.h"

KOREuclidianCornerInit::KOREuclidianCornerInit(const KORMathPoint& iPoint, KORPCurve* iPCurve,
                                               const KORCrvLimits& iLimits, double iRadius)
  : KORConnectInit(1), _point(iPoint), _radius(iRadius)
{
  TakeCurve(iPCurve, iLimits);
}

KOREuclidianCornerInit::~KOREuclidianCornerInit() = default;

void KOREuclidianCornerInit::TakeCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  _function.reset();
  _use.reset();
  _use = std::make_unique<KOREquationUse<KORPCurve>>(iPCurve);
  _limits = iLimits;
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iPCurve->GetGlobalEquationUV(u, v);
  const KORMathFunctionXY* s[3] = {};
  iPCurve->GetSurface()->GetGlobalEquation(s[0], s[1], s[2]);
  _function = std::make_unique<KOREuclidianCornerInitSystem>(_point, s, u, v, _radius);
}

void KOREuclidianCornerInit::SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits)
{
  TakeCurve(iPCurve, iLimits);
}

long KOREuclidianCornerInit::Run()
{
  _inits = KORMathSetOfPointsND(1);
  const KORMathInterval domain(_limits.GetLowParam(), _limits.GetHighParam());
  _function->Solve(domain, _inits);
  return 0;
}

KORBoolean KOREuclidianCornerInit::Reconverge(double* ioPoint)
{
  const double w0 = _limits.GetLowParam();
  const double w1 = _limits.GetHighParam();
  const KORMathInterval ends(_function->Eval(w0), _function->Eval(w1));
  const KORMathInterval domain(w0, w1);
  return _function->SolveNewton(domain, ends, 0, ioPoint[0]) == 0 ? 1 : 0;
}
