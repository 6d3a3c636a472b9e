#include "Distances/KOREquationDistancePtSur.h"

#include "Distances/KORMinimizePtSur.h"
#include "KORClassNameMacros.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"

#include <cstring>
#include <new>

namespace
{
// The coordinate options that a request reads: second derivatives use the first, and the value is
// always needed for D = S - P.
long PointOptionFor(long iMask)
{
  if (iMask & KORMathFunctionXY::OptionSecondDeriv)
    return KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv | KORMathFunctionXY::OptionSecondDeriv;
  if (iMask & KORMathFunctionXY::OptionFirstDeriv)
    return KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv;
  return KORMathFunctionXY::OptionValue;
}

// The partial derivatives of one coordinate at a point: value, u, v, uu, uv, vv.
struct CoordinateJet
{
  double c[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

struct IntervalJet
{
  KORMathInterval c[6];
};
} // namespace

KOREquationDistancePtSur::KOREquationDistancePtSur(const KORMathPoint& iPoint, const KORMathFunctionXY* iX,
                                                   const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ)
  : _point{iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}, _coordinates{iX, iY, iZ}
{
}

KOREquationDistancePtSur::KOREquationDistancePtSur(const KOREquationDistancePtSur& iOther)
  : KORMathFunctionXY(iOther), _point{iOther._point[0], iOther._point[1], iOther._point[2]},
    _coordinates{iOther._coordinates[0], iOther._coordinates[1], iOther._coordinates[2]}
{
}

int KOREquationDistancePtSur::IsOption(long iMask) const
{
  if (iMask & ~0x77L)
    return 0;
  long widened = iMask;
  if (widened & OptionSecondDeriv)
    widened |= OptionFirstDeriv;
  if (widened & OptionIntervalSecondDeriv)
    widened |= OptionIntervalValue | OptionIntervalFirstDeriv;
  else if (widened & OptionIntervalFirstDeriv)
    widened |= OptionIntervalValue;
  for (const KORMathFunctionXY* coordinate : _coordinates)
    if (!coordinate->IsOption(widened))
      return 0;
  return 1;
}

KORImplementIsA(KOREquationDistancePtSur, KORMathFunctionXY)

KORMathFunctionXY* KOREquationDistancePtSur::Duplicate() const
{
  return new (std::nothrow) KOREquationDistancePtSur(*this);
}

void KOREquationDistancePtSur::SetPoint(const KORMathPoint& iPoint) { iPoint.GetCoord(_point); }

void KOREquationDistancePtSur::Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu,
                                    double* oFv, double* oFuu, double* oFuv, double* oFvv) const
{
  const long option = PointOptionFor(iMask);
  double f = 0.0, fu = 0.0, fv = 0.0, fuu = 0.0, fuv = 0.0, fvv = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    CoordinateJet j;
    _coordinates[i]->Eval(iU, iV, option, &j.c[0], &j.c[1], &j.c[2], &j.c[3], &j.c[4], &j.c[5]);
    const double d = j.c[0] - _point[i];
    f += d * d;
    fu += d * j.c[1];
    fv += d * j.c[2];
    fuu += d * j.c[3] + j.c[1] * j.c[1];
    fuv += d * j.c[4] + j.c[1] * j.c[2];
    fvv += d * j.c[5] + j.c[2] * j.c[2];
  }
  if ((iMask & OptionValue) && oF)
    *oF = f;
  if (iMask & OptionFirstDeriv)
  {
    if (oFu)
      *oFu = 2.0 * fu;
    if (oFv)
      *oFv = 2.0 * fv;
  }
  if (iMask & OptionSecondDeriv)
  {
    if (oFuu)
      *oFuu = 2.0 * fuu;
    if (oFuv)
      *oFuv = 2.0 * fuv;
    if (oFvv)
      *oFvv = 2.0 * fvv;
  }
}

void KOREquationDistancePtSur::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                    double* oFu, double* oFv, double* oFuu, double* oFuv, double* oFvv) const
{
  const long count = iCounts[0] * iCounts[1];
  if (count <= 0)
    return;
  const long option = PointOptionFor(iMask);
  const auto size = static_cast<std::size_t>(count);
  if (_grid.size() < 18 * size)
    _grid.resize(18 * size);
  // Coordinate i, quantity q (value, u, v, uu, uv, vv) at _grid[(6 i + q) size + node].
  auto at = [&](int iCoordinate, int iQuantity) { return _grid.data() + (6 * iCoordinate + iQuantity) * size; };
  for (int i = 0; i < 3; ++i)
    _coordinates[i]->Eval(iBox, iCounts, option, at(i, 0), at(i, 1), at(i, 2), at(i, 3), at(i, 4), at(i, 5));
  for (std::size_t n = 0; n < size; ++n)
  {
    double f = 0.0, fu = 0.0, fv = 0.0, fuu = 0.0, fuv = 0.0, fvv = 0.0;
    for (int i = 0; i < 3; ++i)
    {
      const double d = at(i, 0)[n] - _point[i];
      f += d * d;
      if (option & OptionFirstDeriv)
      {
        const double su = at(i, 1)[n], sv = at(i, 2)[n];
        fu += d * su;
        fv += d * sv;
        if (option & OptionSecondDeriv)
        {
          fuu += d * at(i, 3)[n] + su * su;
          fuv += d * at(i, 4)[n] + su * sv;
          fvv += d * at(i, 5)[n] + sv * sv;
        }
      }
    }
    if ((iMask & OptionValue) && oF)
      oF[n] = f;
    if ((iMask & OptionFirstDeriv) && oFu && oFv)
    {
      oFu[n] = 2.0 * fu;
      oFv[n] = 2.0 * fv;
    }
    if ((iMask & OptionSecondDeriv) && oFuu && oFuv && oFvv)
    {
      oFuu[n] = 2.0 * fuu;
      oFuv[n] = 2.0 * fuv;
      oFvv[n] = 2.0 * fvv;
    }
  }
}

double KOREquationDistancePtSur::Eval(const double& iU, const double& iV) const
{
  double f = 0.0;
  Eval(iU, iV, OptionValue, &f, nullptr, nullptr, nullptr, nullptr, nullptr);
  return f;
}

double KOREquationDistancePtSur::EvalFirstDerivX(const double& iU, const double& iV) const
{
  double fu = 0.0, fv = 0.0;
  Eval(iU, iV, OptionFirstDeriv, nullptr, &fu, &fv, nullptr, nullptr, nullptr);
  return fu;
}

double KOREquationDistancePtSur::EvalFirstDerivY(const double& iU, const double& iV) const
{
  double fu = 0.0, fv = 0.0;
  Eval(iU, iV, OptionFirstDeriv, nullptr, &fu, &fv, nullptr, nullptr, nullptr);
  return fv;
}

double KOREquationDistancePtSur::EvalSecondDerivX2(const double& iU, const double& iV) const
{
  double fuu = 0.0, fuv = 0.0, fvv = 0.0;
  Eval(iU, iV, OptionSecondDeriv, nullptr, nullptr, nullptr, &fuu, &fuv, &fvv);
  return fuu;
}

double KOREquationDistancePtSur::EvalSecondDerivXY(const double& iU, const double& iV) const
{
  double fuu = 0.0, fuv = 0.0, fvv = 0.0;
  Eval(iU, iV, OptionSecondDeriv, nullptr, nullptr, nullptr, &fuu, &fuv, &fvv);
  return fuv;
}

double KOREquationDistancePtSur::EvalSecondDerivY2(const double& iU, const double& iV) const
{
  double fuu = 0.0, fuv = 0.0, fvv = 0.0;
  Eval(iU, iV, OptionSecondDeriv, nullptr, nullptr, nullptr, &fuu, &fuv, &fvv);
  return fvv;
}

void KOREquationDistancePtSur::Eval(const KORMathInterval& iU, const KORMathInterval& iV, long iMask,
                                    KORMathInterval* oF, KORMathInterval* oFu, KORMathInterval* oFv,
                                    KORMathInterval* oFuu, KORMathInterval* oFuv, KORMathInterval* oFvv) const
{
  const bool value = iMask & (OptionValue | OptionIntervalValue);
  const bool first = iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv);
  const bool second = iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv);
  const long option = OptionIntervalValue | (first || second ? OptionIntervalFirstDeriv : 0) |
                      (second ? OptionIntervalSecondDeriv : 0);
  KORMathInterval f(0.0), fu(0.0), fv(0.0), fuu(0.0), fuv(0.0), fvv(0.0);
  for (int i = 0; i < 3; ++i)
  {
    IntervalJet j;
    _coordinates[i]->Eval(iU, iV, option, &j.c[0], &j.c[1], &j.c[2], &j.c[3], &j.c[4], &j.c[5]);
    const KORMathInterval d = j.c[0] - _point[i];
    f += d.Square();
    if (first || second)
    {
      fu += d * j.c[1];
      fv += d * j.c[2];
    }
    if (second)
    {
      fuu += d * j.c[3] + j.c[1].Square();
      fuv += d * j.c[4] + j.c[1] * j.c[2];
      fvv += d * j.c[5] + j.c[2].Square();
    }
  }
  if (value && oF)
    *oF = f;
  if (first)
  {
    if (oFu)
      *oFu = 2.0 * fu;
    if (oFv)
      *oFv = 2.0 * fv;
  }
  if (second)
  {
    if (oFuu)
      *oFuu = 2.0 * fuu;
    if (oFuv)
      *oFuv = 2.0 * fuv;
    if (oFvv)
      *oFvv = 2.0 * fvv;
  }
}

KORMathInterval KOREquationDistancePtSur::Eval(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  KORMathInterval f;
  Eval(iU, iV, OptionIntervalValue, &f, nullptr, nullptr, nullptr, nullptr, nullptr);
  return f;
}

KORMathInterval KOREquationDistancePtSur::EvalFirstDerivX(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  KORMathInterval fu, fv;
  Eval(iU, iV, OptionIntervalFirstDeriv, nullptr, &fu, &fv, nullptr, nullptr, nullptr);
  return fu;
}

KORMathInterval KOREquationDistancePtSur::EvalFirstDerivY(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  KORMathInterval fu, fv;
  Eval(iU, iV, OptionIntervalFirstDeriv, nullptr, &fu, &fv, nullptr, nullptr, nullptr);
  return fv;
}

KORMathInterval KOREquationDistancePtSur::EvalSecondDerivX2(const KORMathInterval& iU,
                                                            const KORMathInterval& iV) const
{
  KORMathInterval fuu, fuv, fvv;
  Eval(iU, iV, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &fuu, &fuv, &fvv);
  return fuu;
}

KORMathInterval KOREquationDistancePtSur::EvalSecondDerivXY(const KORMathInterval& iU,
                                                            const KORMathInterval& iV) const
{
  KORMathInterval fuu, fuv, fvv;
  Eval(iU, iV, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &fuu, &fuv, &fvv);
  return fuv;
}

KORMathInterval KOREquationDistancePtSur::EvalSecondDerivY2(const KORMathInterval& iU,
                                                            const KORMathInterval& iV) const
{
  KORMathInterval fuu, fuv, fvv;
  Eval(iU, iV, OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &fuu, &fuv, &fvv);
  return fvv;
}

KORMathFunctionXY* CreateEquationDistancePtSur(const KORMathPoint& iPoint, const KORMathFunctionXY* iX,
                                               const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ)
{
  return new (std::nothrow) KOREquationDistancePtSur(iPoint, iX, iY, iZ);
}

KORMathDiagnostic KOREquationDistancePtSur::Minimize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioMinima,
                                                     const KORMathAttrList* iOptions) const
{
  KORMinimizePtSur minimizer(this, _point[0], _point[1], _point[2], _coordinates[0], _coordinates[1],
                             _coordinates[2]);
  return minimizer.Minimize(iDomain, ioMinima, iOptions);
}
