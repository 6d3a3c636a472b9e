#include "Distances/KOREquationDistPtRevol.h"

#include "KORClassNameMacros.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORMath3x3Matrix.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace
{
// Value, first and second derivative of the three profile coordinates at t.
struct ProfileJet
{
  double p[3];
  double d1[3];
  double d2[3];
};

ProfileJet ProfileJetAt(const KORMathFunctionX* const iCoordinates[3], double iT, long iMask)
{
  ProfileJet jet{};
  for (int i = 0; i < 3; ++i)
    iCoordinates[i]->Eval(iT, iMask, &jet.p[i], &jet.d1[i], &jet.d2[i]);
  return jet;
}

[[noreturn]] void ThrowProfileOnAxis() { KORResourceError(0x20001).Throw(__FILE__, __LINE__); }
} // namespace

KOREquationDistPtRevol::KOREquationDistPtRevol(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                               const KORMathFunctionX* iZ, double iRadius, double iHeight)
  : _coordinates{iX, iY, iZ}, _radius(iRadius), _height(iHeight)
{
}

KOREquationDistPtRevol::KOREquationDistPtRevol(const KOREquationDistPtRevol& iOther)
  : KORMathFunctionX(iOther), _coordinates{nullptr, nullptr, nullptr}, _radius(iOther._radius),
    _height(iOther._height)
{
  for (int i = 0; i < 3; ++i)
    _coordinates[i] = iOther._coordinates[i]->Duplicate();
}

KOREquationDistPtRevol::~KOREquationDistPtRevol()
{
  for (const KORMathFunctionX* coordinate : _coordinates)
    delete coordinate;
}

KORImplementIsA(KOREquationDistPtRevol, KORMathFunctionX)

int KOREquationDistPtRevol::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0;
}

KORMathFunctionX* KOREquationDistPtRevol::Duplicate() const
{
  return new (std::nothrow) KOREquationDistPtRevol(*this);
}

double KOREquationDistPtRevol::Eval(const double& iT) const
{
  const ProfileJet c = ProfileJetAt(_coordinates, iT, OptionValue);
  const double rho = std::sqrt(c.p[0] * c.p[0] + c.p[1] * c.p[1]);
  return (rho - _radius) * (rho - _radius) + (c.p[2] - _height) * (c.p[2] - _height);
}

double KOREquationDistPtRevol::EvalFirstDeriv(const double& iT) const
{
  const ProfileJet c = ProfileJetAt(_coordinates, iT, OptionValue | OptionFirstDeriv);
  const double rho = std::sqrt(c.p[0] * c.p[0] + c.p[1] * c.p[1]);
  if (rho < KOREpsg)
    ThrowProfileOnAxis();
  const double d = c.p[0] * c.d1[0] + c.p[1] * c.d1[1];
  return 2.0 * ((1.0 - _radius / rho) * d + (c.p[2] - _height) * c.d1[2]);
}

double KOREquationDistPtRevol::EvalSecondDeriv(const double& iT) const
{
  const ProfileJet c = ProfileJetAt(_coordinates, iT, OptionValue | OptionFirstDeriv | OptionSecondDeriv);
  const double rho2 = c.p[0] * c.p[0] + c.p[1] * c.p[1];
  if (rho2 < KOREpsg)
    ThrowProfileOnAxis();
  const double rho = std::sqrt(rho2);
  const double d = c.p[0] * c.d1[0] + c.p[1] * c.d1[1];
  const double radial = c.d1[0] * c.d1[0] + c.d1[1] * c.d1[1] + c.p[0] * c.d2[0] + c.p[1] * c.d2[1];
  return 2.0 * ((1.0 - _radius / rho) * radial + _radius * d * d / (rho2 * rho) + c.d1[2] * c.d1[2] +
                (c.p[2] - _height) * c.d2[2]);
}

KORMathFunctionX* CreateEquationDistPtRevol(const KORMathPoint& iPoint, const KORCurve* iProfile,
                                            const KORMathAxis& iAxis)
{
  KORMathTransformation toAxis;
  if (!KORMathTransformation(KORMathOIJK, iAxis).Inverse(toAxis))
    return nullptr;
  const KORMathFunctionX* global[3] = {nullptr, nullptr, nullptr};
  iProfile->GetGlobalEquation(global[0], global[1], global[2]);
  const KORMath3x3Matrix matrix = toAxis.GetMatrix();
  const KORMathVector shift = toAxis.GetVector();
  const double shifts[3] = {shift.GetX(), shift.GetY(), shift.GetZ()};
  std::unique_ptr<const KORMathFunctionX> local[3];
  for (int row = 0; row < 3; ++row)
  {
    const double coefficients[3] = {matrix.GetCoef(row, 0), matrix.GetCoef(row, 1), matrix.GetCoef(row, 2)};
    local[row].reset(CreateCombination(3, global, coefficients, shifts[row]));
    if (!local[row])
      return nullptr;
  }
  const KORMathPoint p = toAxis * iPoint;
  auto* function = new (std::nothrow) KOREquationDistPtRevol(
    local[0].get(), local[1].get(), local[2].get(), std::sqrt(p.GetX() * p.GetX() + p.GetY() * p.GetY()), p.GetZ());
  if (function)
    for (auto& coordinate : local)
      coordinate.release();
  return function;
}
