#include "KOREquationDistanceCrvSur.h"

#include "Distances/KORDistanceJets.h"
#include "KORClassNameMacros.h"

#include <cstring>
#include <new>

KOREquationDistanceCrvSur::KOREquationDistanceCrvSur(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                     const KORMathFunctionX* iZ, const KORMathFunctionXY* iSx,
                                                     const KORMathFunctionXY* iSy, const KORMathFunctionXY* iSz)
  : KORMathFunctionRN(3)
  , _curve{iX, iY, iZ}
  , _surface{iSx, iSy, iSz}
{
}

KORImplementIsA(KOREquationDistanceCrvSur, KORMathFunctionRN)

int KOREquationDistanceCrvSur::IsOption(long iMask) const
{
  if (iMask & 0x70)
    return 0;
  const long widened = KORDistanceWidenedOptions(iMask);
  return KORDistanceServes(_curve, widened) && KORDistanceServes(_surface, widened);
}

KORMathFunctionRN* KOREquationDistanceCrvSur::Duplicate() const
{
  return new (std::nothrow) KOREquationDistanceCrvSur(*this);
}

void KOREquationDistanceCrvSur::SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                         const KORMathFunctionX* iZ)
{
  _curve[0] = iX;
  _curve[1] = iY;
  _curve[2] = iZ;
}

void KOREquationDistanceCrvSur::Eval(const double* iX, long iMask, double* oF, double* oGradient,
                                     double* oHessian) const
{
  KORCurveJet c;
  KORSurfacePointJet s;
  c.Read(_curve, iX[0], iMask);
  s.Read(_surface, iX[1], iX[2], iMask);
  const double d[3] = {c.p[0] - s.p[0], c.p[1] - s.p[1], c.p[2] - s.p[2]};
  if ((iMask & 0x1) && oF)
    *oF = KORDot3(d, d);
  if ((iMask & 0x2) && oGradient)
  {
    oGradient[0] = 2.0 * KORDot3(d, c.d1);
    oGradient[1] = -2.0 * KORDot3(d, s.u);
    oGradient[2] = -2.0 * KORDot3(d, s.v);
  }
  if ((iMask & 0x4) && oHessian)
  {
    oHessian[0] = 2.0 * (KORDot3(d, c.d2) + KORDot3(c.d1, c.d1));
    oHessian[4] = 2.0 * (KORDot3(s.u, s.u) - KORDot3(d, s.uu));
    oHessian[8] = 2.0 * (KORDot3(s.v, s.v) - KORDot3(d, s.vv));
    oHessian[1] = oHessian[3] = -2.0 * KORDot3(c.d1, s.u);
    oHessian[2] = oHessian[6] = -2.0 * KORDot3(c.d1, s.v);
    oHessian[5] = oHessian[7] = 2.0 * (KORDot3(s.u, s.v) - KORDot3(d, s.uv));
  }
}

double KOREquationDistanceCrvSur::Eval(const double* iX) const
{
  return KORMaskedOutputRN<3>(*this, iX, 0);
}

double KOREquationDistanceCrvSur::EvalFirstDeriv(long iI, const double* iX) const
{
  return KORMaskedOutputRN<3>(*this, iX, 1, iI);
}

double KOREquationDistanceCrvSur::EvalSecondDeriv(long iI, long iJ, const double* iX) const
{
  return KORMaskedOutputRN<3>(*this, iX, 2, iI, iJ);
}

KORMathFunctionRN* CreateEquationDistanceCrvSur(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                const KORMathFunctionX* iZ, const KORMathFunctionXY* iSx,
                                                const KORMathFunctionXY* iSy, const KORMathFunctionXY* iSz)
{
  return new (std::nothrow) KOREquationDistanceCrvSur(iX, iY, iZ, iSx, iSy, iSz);
}
