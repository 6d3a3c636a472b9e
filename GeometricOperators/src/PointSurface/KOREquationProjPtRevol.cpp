#include "PointSurface/KOREquationProjPtRevol.h"

#include "KORClassNameMacros.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORGeoOpeThrow.h"
#include "KORIsClassName.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"

#include <cmath>

namespace
{
constexpr const char* kProjectionPtRevol = "KOREquationProjectionPtRevol";

// The profile in the axis frame and its derivatives up to iOrder: oLocal[k][d] is derivative d of
// coordinate k.
void LocalDerivatives(const KOREquationProjPtRevol::Profile& iProfile, double iT, int iOrder, double oLocal[3][4])
{
  double global[3][4] = {};
  for (int k = 0; k < 3; ++k)
  {
    iProfile.global[k]->Eval(iT, iOrder >= 2 ? 7 : 3, &global[k][0], &global[k][1], &global[k][2]);
    if (iOrder >= 3)
      global[k][3] = iProfile.global[k]->EvalThirdDeriv(iT);
  }
  for (int k = 0; k < 3; ++k)
    for (int d = 0; d < 4; ++d)
    {
      double sum = d == 0 ? iProfile.shift[k] : 0.;
      for (int j = 0; j < 3; ++j)
        sum += iProfile.matrix[k][j] * global[j][d];
      oLocal[k][d] = sum;
    }
}
} // namespace

KOREquationProjPtRevol::KOREquationProjPtRevol(const Profile& iProfile, double iPointRadius, double iPointHeight)
  : _profile(iProfile), _pointRadius(iPointRadius), _pointHeight(iPointHeight)
{
}

KORImplementIsA(KOREquationProjPtRevol, KORMathFunctionX)

int KOREquationProjPtRevol::IsOption(long iMask) const { return (iMask & 7) == 7; }

// g, g' and g'' up to iOrder, with k = side rhoP, r the profile's radius and A = X X' + Y Y':
// g = (1 - k / r) A + (Z - h) Z'
// g' = k A^2 / r^3 + (1 - k / r) A' + Z'^2 + (Z - h) Z''
// g'' = 3 k A (A' / r^3 - A^2 / r^5) + (1 - k / r) A'' + 3 Z' Z'' + (Z - h) Z'''.
void KOREquationProjPtRevol::Values(double iT, int iOrder, double oValues[3]) const
{
  double local[3][4];
  LocalDerivatives(_profile, iT, iOrder + 1, local);
  const double* x = local[0];
  const double* y = local[1];
  const double* z = local[2];
  const double r2 = x[0] * x[0] + y[0] * y[0];
  if (r2 == 0.)
    KORGeoThrow(KORResourceError(0x20001u));
  const double r = std::sqrt(r2);
  const double k = static_cast<double>(_side) * _pointRadius;
  const double ratio = 1. - k / r;
  const double a = x[0] * x[1] + y[0] * y[1];
  const double dz = z[0] - _pointHeight;
  oValues[0] = ratio * a + dz * z[1];
  if (iOrder < 1)
    return;
  const double a1 = x[1] * x[1] + y[1] * y[1] + x[0] * x[2] + y[0] * y[2];
  const double r3 = r2 * r;
  oValues[1] = k * a * a / r3 + ratio * a1 + z[1] * z[1] + dz * z[2];
  if (iOrder < 2)
    return;
  const double a2 = 3. * (x[1] * x[2] + y[1] * y[2]) + x[0] * x[3] + y[0] * y[3];
  oValues[2] = 3. * k * a * (a1 / r3 - a * a / (r3 * r2)) + ratio * a2 + 3. * z[1] * z[2] + dz * z[3];
}

double KOREquationProjPtRevol::Eval(const double& iT) const
{
  double values[3];
  Values(iT, 0, values);
  return values[0];
}

void KOREquationProjPtRevol::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if (iMask != 1 && iMask != 3)
    return KORMathFunctionX::Eval(iT, iMask, oF, oD1, oD2);
  double values[3];
  Values(iT, iMask == 3 ? 1 : 0, values);
  if (oF)
    *oF = values[0];
  if (iMask == 3 && oD1)
    *oD1 = values[1];
}

double KOREquationProjPtRevol::EvalFirstDeriv(const double& iT) const
{
  double values[3];
  Values(iT, 1, values);
  return values[1];
}

double KOREquationProjPtRevol::EvalSecondDeriv(const double& iT) const
{
  double values[3];
  Values(iT, 2, values);
  return values[2];
}

KORMathFunctionX* KOREquationProjPtRevol::Duplicate() const { return new KOREquationProjPtRevol(*this); }

const char* KOREquationProjectionPtRevol::IsA() const { return kProjectionPtRevol; }

int KOREquationProjectionPtRevol::IsAKindOf(const char* iClassName) const
{
  return KORIsClassName(iClassName, kProjectionPtRevol) || KORMathFunctionX::IsAKindOf(iClassName);
}

KORMathFunctionX* KOREquationProjectionPtRevol::Duplicate() const { return new KOREquationProjectionPtRevol(*this); }

KORRevolFrame KORProfileInAxisFrame(const KORMathPoint& iPoint, KORCurve* iProfile, const KORMathAxis& iAxis,
                                    const char* iCaller)
{
  KORRevolFrame frame{};
  iProfile->GetGlobalEquation(frame.profile.global[0], frame.profile.global[1], frame.profile.global[2]);
  KORMathTransformation inverse;
  if (!KORMathTransformation(KORMathOIJK, iAxis).Inverse(inverse))
    KORGeoOpeThrowInputError(0x20005, iCaller);
  const KORMath3x3Matrix matrix = inverse.GetMatrix();
  inverse.GetVector().GetCoord(frame.profile.shift);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      frame.profile.matrix[row][column] = matrix.GetCoef(row, column);
  const KORMathPoint point = inverse * iPoint;
  frame.pointRadius = std::hypot(point.GetX(), point.GetY());
  frame.pointHeight = point.GetZ();
  return frame;
}

KOREquationProjPtRevol* CreateEquationProjPtRevol(const KORMathPoint& iPoint, KORCurve* iProfile, KORMathAxis iAxis)
{
  KORRevolFrame frame = KORProfileInAxisFrame(iPoint, iProfile, iAxis, "CreateEquationProjPtRevol");
  return new KOREquationProjPtRevol(frame.profile, frame.pointRadius, frame.pointHeight);
}

KOREquationProjectionPtRevol* CreateEquationProjectionPtRevol(const KORMathPoint& iPoint, KORCurve* iProfile,
                                                              const KORMathAxis& iAxis)
{
  KORRevolFrame frame = KORProfileInAxisFrame(iPoint, iProfile, iAxis, "CreateEquationProjectionPtRevol");
  return new KOREquationProjectionPtRevol(frame.profile, frame.pointRadius, frame.pointHeight);
}
