#include "Analysis/KOREquationExtractSameTangent.h"

#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationExtractSameTangent::KOREquationExtractSameTangent(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                             const KORMathFunctionX* iZ, const KORMathVector& iW)
  : _curve{iX, iY, iZ}
{
  iW.GetCoord(_w);
}

KORImplementIsA(KOREquationExtractSameTangent, KORMathFunctionX)

int KOREquationExtractSameTangent::IsOption(long iMask) const { return (iMask & 0x77) == 0x77 ? 1 : 0; }

KORMathFunctionX* KOREquationExtractSameTangent::Duplicate() const
{
  return new (std::nothrow) KOREquationExtractSameTangent(*this);
}

void KOREquationExtractSameTangent::SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                             const KORMathFunctionX* iZ)
{
  _curve[0] = iX;
  _curve[1] = iY;
  _curve[2] = iZ;
}

double KOREquationExtractSameTangent::Along(const double& iT, int iOrder) const
{
  double sum = 0.0;
  for (int i = 0; i < 3; ++i)
    sum += _w[i] * (iOrder == 0   ? _curve[i]->EvalFirstDeriv(iT)
                    : iOrder == 1 ? _curve[i]->EvalSecondDeriv(iT)
                                  : _curve[i]->EvalThirdDeriv(iT));
  return sum;
}

KORMathInterval KOREquationExtractSameTangent::Along(const KORMathInterval& iT, int iOrder) const
{
  KORMathInterval sum(0.0);
  for (int i = 0; i < 3; ++i)
    sum += _w[i] * (iOrder == 0   ? _curve[i]->EvalFirstDeriv(iT)
                    : iOrder == 1 ? _curve[i]->EvalSecondDeriv(iT)
                                  : _curve[i]->EvalThirdDeriv(iT));
  return sum;
}

double KOREquationExtractSameTangent::Eval(const double& iT) const { return Along(iT, 0); }

double KOREquationExtractSameTangent::EvalFirstDeriv(const double& iT) const { return Along(iT, 1); }

double KOREquationExtractSameTangent::EvalSecondDeriv(const double& iT) const { return Along(iT, 2); }

void KOREquationExtractSameTangent::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if ((iMask & 0x7) != 0x3)
  {
    KORMathFunctionX::Eval(iT, iMask, oF, oD1, oD2);
    return;
  }
  double f = 0.0;
  double df = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    double d1 = 0.0;
    double d2 = 0.0;
    _curve[i]->Eval(iT, 0x6, nullptr, &d1, &d2);
    f += _w[i] * d1;
    df += _w[i] * d2;
  }
  if (oF)
    *oF = f;
  if (oD1)
    *oD1 = df;
}

KORMathInterval KOREquationExtractSameTangent::Eval(const KORMathInterval& iT) const { return Along(iT, 0); }

KORMathInterval KOREquationExtractSameTangent::EvalFirstDeriv(const KORMathInterval& iT) const
{
  return Along(iT, 1);
}

KORMathInterval KOREquationExtractSameTangent::EvalSecondDeriv(const KORMathInterval& iT) const
{
  return Along(iT, 2);
}
