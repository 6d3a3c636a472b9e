#include "KORPCurveIntegr.h"

#include "KORMathInterval.h"
#include "KORMathSingleMemoryX.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <memory>

KORPCurveIntegr::KORPCurveIntegr(KORSurface* iSupport, KORSurParam iOrigin, KORPCurve* iCurve)
  : _support(iSupport), _curve(iCurve), _uRef(iOrigin.GetParamU()), _vRef(iOrigin.GetParamV()), _u(nullptr),
    _v(nullptr), _du(nullptr), _dv(nullptr)
{
  _curve->GetStartLimit(_start);
  _curve->GetEndLimit(_end);
  Open(0.0);
}

KORPCurveIntegr::KORPCurveIntegr(KORSurface* iSupport, KORSurParam iOrigin, KORPCurve* iCurve,
                                 const KORCrvParam& iStart, const KORCrvParam& iEnd)
  : _support(iSupport), _curve(iCurve), _start(iStart), _end(iEnd), _uRef(iOrigin.GetParamU()),
    _vRef(iOrigin.GetParamV()), _u(nullptr), _v(nullptr), _du(nullptr), _dv(nullptr)
{
  Open(iStart.GetParam());
}

// The copy's derivatives are made from its own wrappers, which it keeps after the original is gone.
KORPCurveIntegr::KORPCurveIntegr(const KORPCurveIntegr& iOther)
  : KORMathFunctionX(iOther), _support(iOther._support), _curve(iOther._curve), _start(iOther._start),
    _end(iOther._end), _uRef(iOther._uRef), _vRef(iOther._vRef), _u(new KORMathSingleMemoryX(*iOther._u)),
    _v(new KORMathSingleMemoryX(*iOther._v)), _du(_u->CreateDeriv()), _dv(_v->CreateDeriv())
{
  Lock();
}

KORPCurveIntegr::~KORPCurveIntegr()
{
  delete _du;
  delete _dv;
  delete _u;
  delete _v;
  _curve->Unlock();
  _support->Unlock();
}

void KORPCurveIntegr::Lock() const
{
  _support->Lock();
  _curve->Lock();
}

void KORPCurveIntegr::Open(double iStart)
{
  Lock();
  try
  {
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    _curve->GetGlobalEquationUV(u, v);
    auto wrapperU = std::make_unique<KORMathSingleMemoryX>(u, iStart);
    auto wrapperV = std::make_unique<KORMathSingleMemoryX>(v, iStart);
    std::unique_ptr<KORMathFunctionX> du(wrapperU->CreateDeriv());
    std::unique_ptr<KORMathFunctionX> dv(wrapperV->CreateDeriv());
    _u = wrapperU.release();
    _v = wrapperV.release();
    _du = du.release();
    _dv = dv.release();
  }
  catch (...)
  {
    _curve->Unlock();
    _support->Unlock();
    throw;
  }
}

const char* KORPCurveIntegr::IsA() const { return "KORPCurveIntegr"; }

KORMathFunctionX* KORPCurveIntegr::Duplicate() const { return new KORPCurveIntegr(*this); }

double KORPCurveIntegr::Eval(const double& iT) const
{
  return _du->Eval(iT) * (_v->Eval(iT) - _vRef) - _dv->Eval(iT) * (_u->Eval(iT) - _uRef);
}

double KORPCurveIntegr::Area() const
{
  const double start = _start.GetParam();
  const double end = _end.GetParam();
  const double integral = IntegrateRelative(KORMathInterval(start, end), 0.01);
  return 0.5 * (end < start ? -integral : integral);
}
