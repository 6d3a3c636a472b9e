#include "KOREquationDistanceCrvPln.h"

#include "Distances/KORDistanceJets.h"
#include "KORClassNameMacros.h"
#include "KORMathConstants.h"

#include <cmath>
#include <cstring>
#include <new>

namespace
{
// The coordinate that N lies along (1 x, 2 y, 3 z; 3 also for a null N), 0 when none.
int AxisModeOf(const double (&iNormal)[3])
{
  const bool x = std::fabs(iNormal[0]) < KOREpsg;
  const bool y = std::fabs(iNormal[1]) < KOREpsg;
  const bool z = std::fabs(iNormal[2]) < KOREpsg;
  if (x && y)
    return 3;
  if (x && z)
    return 2;
  if (y && z)
    return 1;
  return 0;
}
} // namespace

KOREquationDistanceCrvPln::KOREquationDistanceCrvPln(const KORMathPoint& iPoint, const KORMathVector& iNormal,
                                                     const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                                     const KORMathFunctionX* iZ)
  : _normal{iNormal.GetX(), iNormal.GetY(), iNormal.GetZ()}
  , _curve{iX, iY, iZ}
  , _mode(AxisModeOf(_normal))
{
  iPoint.GetCoord(_point);
}

KORImplementIsA(KOREquationDistanceCrvPln, KORMathFunctionX)

int KOREquationDistanceCrvPln::IsOption(long iMask) const
{
  // The interval forms are kept for callers that bound the function themselves; the minimisers are
  // not offered them, since splitting on these loose enclosures costs far more than sampling a
  // distance of low degree per arc.
  if (iMask & 0x70)
    return 0;
  return KORDistanceServes(_curve, KORDistanceWidenedOptions(iMask));
}

KORMathFunctionX* KOREquationDistanceCrvPln::Duplicate() const { return new (std::nothrow) KOREquationDistanceCrvPln(*this); }

void KOREquationDistanceCrvPln::SetCurve(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                         const KORMathFunctionX* iZ)
{
  _curve[0] = iX;
  _curve[1] = iY;
  _curve[2] = iZ;
}

void KOREquationDistanceCrvPln::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const long mask = KORDistanceCoordinateMask(iMask);
  double s = 0.0;
  double a = 0.0;
  double b = 0.0;
  for (int i = First(); i < Last(); ++i)
  {
    double c = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
    _curve[i]->Eval(iT, mask, &c, &c1, &c2);
    s += _normal[i] * (c - _point[i]);
    a += _normal[i] * c1;
    b += _normal[i] * c2;
  }
  if ((iMask & 0x1) && oF)
    *oF = s * s;
  if ((iMask & 0x2) && oD1)
    *oD1 = 2.0 * s * a;
  if ((iMask & 0x4) && oD2)
    *oD2 = 2.0 * (a * a + s * b);
}

double KOREquationDistanceCrvPln::Eval(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x1); }

double KOREquationDistanceCrvPln::EvalFirstDeriv(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x2); }

double KOREquationDistanceCrvPln::EvalSecondDeriv(const double& iT) const { return KORMaskedOutputX(*this, iT, 0x4); }

KORMathInterval KOREquationDistanceCrvPln::Eval(const KORMathInterval& iT) const
{
  KORMathInterval s(0.0);
  for (int i = First(); i < Last(); ++i)
    s += _normal[i] * (_curve[i]->Eval(iT) - _point[i]);
  return s.Square();
}

KORMathInterval KOREquationDistanceCrvPln::EvalFirstDeriv(const KORMathInterval& iT) const
{
  KORMathInterval s(0.0);
  KORMathInterval q(0.0);
  for (int i = First(); i < Last(); ++i)
  {
    s += _normal[i] * (_curve[i]->Eval(iT) - _point[i]);
    q += _normal[i] * _curve[i]->EvalFirstDeriv(iT);
  }
  return 2.0 * (s * q);
}

KORMathInterval KOREquationDistanceCrvPln::EvalSecondDeriv(const KORMathInterval& iT) const
{
  KORMathInterval s(0.0);
  KORMathInterval q(0.0);
  KORMathInterval r(0.0);
  for (int i = First(); i < Last(); ++i)
  {
    s += _normal[i] * (_curve[i]->Eval(iT) - _point[i]);
    q += _normal[i] * _curve[i]->EvalFirstDeriv(iT);
    r += _normal[i] * _curve[i]->EvalSecondDeriv(iT);
  }
  return 2.0 * (s * r + q.Square());
}

KORMathFunctionX* CreateEquationDistanceCrvPln(const KORMathPoint& iPoint, const KORMathVector& iNormal,
                                               const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                               const KORMathFunctionX* iZ)
{
  return new (std::nothrow) KOREquationDistanceCrvPln(iPoint, iNormal, iX, iY, iZ);
}
