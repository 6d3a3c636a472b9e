#include "KOREquationDistanceSurSur.h"

#include "Distances/KORDistanceJets.h"
#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationDistanceSurSur::KOREquationDistanceSurSur(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                     const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                     const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2)
  : KORMathFunctionRN(4)
  , _first{iX1, iY1, iZ1}
  , _second{iX2, iY2, iZ2}
{
}

KORImplementIsA(KOREquationDistanceSurSur, KORMathFunctionRN)

int KOREquationDistanceSurSur::IsOption(long iMask) const
{
  if (iMask & 0x70)
    return 0;
  const long widened = KORDistanceWidenedOptions(iMask);
  return KORDistanceServes(_first, widened) && KORDistanceServes(_second, widened);
}

KORMathFunctionRN* KOREquationDistanceSurSur::Duplicate() const
{
  return new (std::nothrow) KOREquationDistanceSurSur(*this);
}

void KOREquationDistanceSurSur::SetSurface(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                           const KORMathFunctionXY* iZ)
{
  _first[0] = iX;
  _first[1] = iY;
  _first[2] = iZ;
}

void KOREquationDistanceSurSur::Eval(const double* iX, long iMask, double* oF, double* oGradient,
                                     double* oHessian) const
{
  KORSurfacePointJet a;
  KORSurfacePointJet b;
  a.Read(_first, iX[0], iX[1], iMask);
  b.Read(_second, iX[2], iX[3], iMask);
  const double d[3] = {a.p[0] - b.p[0], a.p[1] - b.p[1], a.p[2] - b.p[2]};
  if ((iMask & 0x1) && oF)
    *oF = KORDot3(d, d);
  if ((iMask & 0x2) && oGradient)
  {
    oGradient[0] = 2.0 * KORDot3(d, a.u);
    oGradient[1] = 2.0 * KORDot3(d, a.v);
    oGradient[2] = -2.0 * KORDot3(d, b.u);
    oGradient[3] = -2.0 * KORDot3(d, b.v);
  }
  if ((iMask & 0x4) && oHessian)
  {
    const double* firsts[4] = {a.u, a.v, b.u, b.v};
    // Second partials of D by (i, j): on the first surface +S1ij, on the second -S2ij, across 0.
    const double* seconds[4][4] = {{a.uu, a.uv, nullptr, nullptr},
                                   {a.uv, a.vv, nullptr, nullptr},
                                   {nullptr, nullptr, b.uu, b.uv},
                                   {nullptr, nullptr, b.uv, b.vv}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
      {
        // D's partial by variable i is S1i on the first surface and -S2i on the second.
        const double signI = i < 2 ? 1.0 : -1.0;
        const double signJ = j < 2 ? 1.0 : -1.0;
        double value = signI * signJ * KORDot3(firsts[i], firsts[j]);
        if (seconds[i][j])
          value += signI * KORDot3(d, seconds[i][j]);
        oHessian[4 * i + j] = 2.0 * value;
      }
  }
}

double KOREquationDistanceSurSur::Eval(const double* iX) const
{
  return KORMaskedOutputRN<4>(*this, iX, 0);
}

double KOREquationDistanceSurSur::EvalFirstDeriv(long iI, const double* iX) const
{
  return KORMaskedOutputRN<4>(*this, iX, 1, iI);
}

double KOREquationDistanceSurSur::EvalSecondDeriv(long iI, long iJ, const double* iX) const
{
  return KORMaskedOutputRN<4>(*this, iX, 2, iI, iJ);
}

KORMathFunctionRN* CreateEquationDistanceSurSur(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1,
                                                const KORMathFunctionXY* iZ1, const KORMathFunctionXY* iX2,
                                                const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2)
{
  return new (std::nothrow) KOREquationDistanceSurSur(iX1, iY1, iZ1, iX2, iY2, iZ2);
}
