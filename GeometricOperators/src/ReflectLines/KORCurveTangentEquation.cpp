#include "KORCurveTangentEquation.h"

#include "KORClassNameMacros.h"


namespace
{
template <class Number>
void CombineTangentTerms(const Number* iU, const Number* iV, long iMask, Number* oF, Number* oD1, Number* oD2)
{
  if ((iMask & 0x11) && oF)
    *oF = iU[0] * iU[0] + iV[0] * iV[0];
  if ((iMask & 0x22) && oD1)
    *oD1 = 2.0 * (iU[0] * iU[1] + iV[0] * iV[1]);
  if ((iMask & 0x44) && oD2)
    *oD2 = 2.0 * (iU[1] * iU[1] + iU[0] * iU[2] + iV[1] * iV[1] + iV[0] * iV[2]);
}

// The order of derivative the mask needs from the curve: the value needs C', each derivative one more.
int CurveOrderFor(long iMask)
{
  return (iMask & 0x44) ? 3 : (iMask & 0x22) ? 2 : 1;
}
} // namespace

KORCurveTangentEquation::KORCurveTangentEquation(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                 const KORMathFunctionX* iZ, const double iU[3], const double iV[3])
  : _coordinates{iX, iY, iZ}, _u{iU[0], iU[1], iU[2]}, _v{iV[0], iV[1], iV[2]}
{
}

KORImplementIsA(KORCurveTangentEquation, KORMathFunctionX)

int KORCurveTangentEquation::IsOption(long iMask) const
{
  if (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionIntervalValue |
                OptionIntervalFirstDeriv | OptionIntervalSecondDeriv))
    return 0;
  // An enclosure of f needs those of C', of f' those of C'' as well.
  long needed = 0;
  if (iMask & OptionIntervalValue)
    needed |= OptionIntervalFirstDeriv;
  if (iMask & (OptionIntervalFirstDeriv | OptionIntervalSecondDeriv))
    needed |= OptionIntervalFirstDeriv | OptionIntervalSecondDeriv;
  for (const KORMathFunctionX* coordinate : _coordinates)
    if (needed && !coordinate->IsOption(needed))
      return 0;
  return 1;
}

template <class Number>
void KORCurveTangentEquation::Project(const Number* iDerivs, Number* oU, Number* oV) const
{
  oU[0] = iDerivs[0] * _u[0] + iDerivs[1] * _u[1] + iDerivs[2] * _u[2];
  oV[0] = iDerivs[0] * _v[0] + iDerivs[1] * _v[1] + iDerivs[2] * _v[2];
}

void KORCurveTangentEquation::Derivatives(const double& iT, int iOrder, double* oU, double* oV) const
{
  double derivs[3][3] = {};
  for (int i = 0; i < 3; ++i)
  {
    _coordinates[i]->Eval(iT, iOrder >= 2 ? 0x6 : 0x2, nullptr, &derivs[0][i], &derivs[1][i]);
    if (iOrder >= 3)
      derivs[2][i] = _coordinates[i]->EvalThirdDeriv(iT);
  }
  for (int k = 0; k < iOrder; ++k)
    Project(derivs[k], oU + k, oV + k);
}

void KORCurveTangentEquation::Derivatives(const KORMathInterval& iT, int iOrder, KORMathInterval* oU,
                                          KORMathInterval* oV) const
{
  KORMathInterval derivs[3][3];
  for (int i = 0; i < 3; ++i)
  {
    derivs[0][i] = _coordinates[i]->EvalFirstDeriv(iT);
    if (iOrder >= 2)
      derivs[1][i] = _coordinates[i]->EvalSecondDeriv(iT);
    if (iOrder >= 3)
      derivs[2][i] = _coordinates[i]->EvalThirdDeriv(iT);
  }
  for (int k = 0; k < iOrder; ++k)
    Project(derivs[k], oU + k, oV + k);
}

void KORCurveTangentEquation::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  double u[3] = {}, v[3] = {};
  Derivatives(iT, CurveOrderFor(iMask), u, v);
  CombineTangentTerms(u, v, iMask & 0x7, oF, oD1, oD2);
}

double KORCurveTangentEquation::Eval(const double& iT) const
{
  double f = 0.0;
  Eval(iT, OptionValue, &f, nullptr, nullptr);
  return f;
}

double KORCurveTangentEquation::EvalFirstDeriv(const double& iT) const
{
  double d1 = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &d1, nullptr);
  return d1;
}

double KORCurveTangentEquation::EvalSecondDeriv(const double& iT) const
{
  double d2 = 0.0;
  Eval(iT, OptionSecondDeriv, nullptr, nullptr, &d2);
  return d2;
}

void KORCurveTangentEquation::Eval(const KORMathInterval& iDomain, long iMask, KORMathInterval* oF,
                                   KORMathInterval* oD1, KORMathInterval* oD2) const
{
  KORMathInterval u[3], v[3];
  Derivatives(iDomain, CurveOrderFor(iMask), u, v);
  if ((iMask & 0x11) && oF)
    *oF = u[0].Square() + v[0].Square();
  CombineTangentTerms(u, v, iMask & 0x66, oF, oD1, oD2);
}

KORMathInterval KORCurveTangentEquation::Eval(const KORMathInterval& iDomain) const
{
  KORMathInterval f;
  Eval(iDomain, OptionIntervalValue, &f, nullptr, nullptr);
  return f;
}

KORMathInterval KORCurveTangentEquation::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  KORMathInterval d1;
  Eval(iDomain, OptionIntervalFirstDeriv, nullptr, &d1, nullptr);
  return d1;
}

KORMathInterval KORCurveTangentEquation::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  KORMathInterval d2;
  Eval(iDomain, OptionIntervalSecondDeriv, nullptr, nullptr, &d2);
  return d2;
}

KORMathFunctionX* KORCurveTangentEquation::Duplicate() const { return new KORCurveTangentEquation(*this); }

double KORCurveTangentEquation::SquareSpeed(double iT) const
{
  double square = 0.0;
  for (const KORMathFunctionX* coordinate : _coordinates)
  {
    const double first = coordinate->EvalFirstDeriv(iT);
    square += first * first;
  }
  return square;
}
