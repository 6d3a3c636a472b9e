#include "KORTransfoPCrvEquationX.h"

#include "KORClassNameMacros.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORPCurve.h"

#include <cstring>

KORTransfoPCrvEquationX::KORTransfoPCrvEquationX(bool iCoordinate, double iShift, KORPCurve* iSource, long iArc,
                                                 KORMathNonLinearTransformation2D* iTransformation)
  : _coordinate(iCoordinate), _shift(iShift), _source(nullptr), _transformation(iTransformation), _u(nullptr),
    _v(nullptr)
{
  _source = iSource;
  _source->GetEquationUV(iArc, _u, _v);
}

KORTransfoPCrvEquationX::KORTransfoPCrvEquationX(const KORTransfoPCrvEquationX& iOther) = default;

KORTransfoPCrvEquationX::~KORTransfoPCrvEquationX()
{
  _source = nullptr;
  _transformation = nullptr;
  _u = nullptr;
  _v = nullptr;
}

KORImplementIsA(KORTransfoPCrvEquationX, KORMathFunctionX)

int KORTransfoPCrvEquationX::IsOption(long iMask) const
{
  if (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionThirdDeriv | OptionIntervalValue))
    return 0;
  return !(iMask & OptionIntervalValue) || (_u->IsOption(OptionIntervalValue) && _v->IsOption(OptionIntervalValue));
}

double KORTransfoPCrvEquationX::Eval(const double& iT) const
{
  return _transformation->Eval(TransformationCoordinate(), _u->Eval(iT), _v->Eval(iT)) + _shift;
}

KORMathInterval KORTransfoPCrvEquationX::Eval(const KORMathInterval& iDomain) const
{
  return _transformation->Eval(TransformationCoordinate(), _u->Eval(iDomain), _v->Eval(iDomain)) + _shift;
}

double KORTransfoPCrvEquationX::EvalFirstDeriv(const double& iT) const
{
  double d1 = 0.0;
  Eval(iT, 2, nullptr, &d1, nullptr);
  return d1;
}

double KORTransfoPCrvEquationX::EvalSecondDeriv(const double& iT) const
{
  double d2 = 0.0;
  Eval(iT, 4, nullptr, nullptr, &d2);
  return d2;
}

void KORTransfoPCrvEquationX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if (!(iMask & 7))
    return;
  // The value always places (u, v); the first derivatives enter the second.
  const long request = iMask | 1 | ((iMask & 4) ? 2 : 0);
  double u[3] = {0.0, 0.0, 0.0};
  double v[3] = {0.0, 0.0, 0.0};
  _u->Eval(iT, request, &u[0], &u[1], &u[2]);
  _v->Eval(iT, request, &v[0], &v[1], &v[2]);
  // T, Tu, Tv, Tuu, Tuv, Tvv.
  double t[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  _transformation->Eval(TransformationCoordinate(), u[0], v[0], request, t);
  if ((iMask & 1) && oF)
    *oF = _shift + t[0];
  if ((iMask & 2) && oD1)
    *oD1 = t[1] * u[1] + t[2] * v[1];
  if ((iMask & 4) && oD2)
    *oD2 = t[3] * u[1] * u[1] + 2.0 * t[4] * u[1] * v[1] + t[5] * v[1] * v[1] + t[1] * u[2] + t[2] * v[2];
}

KORMathFunctionX* KORTransfoPCrvEquationX::Duplicate() const { return new KORTransfoPCrvEquationX(*this); }

KORMathFunctionX* KORTransfoPCrvEquationX::DeepDuplicate() const { return new KORTransfoPCrvEquationX(*this); }
