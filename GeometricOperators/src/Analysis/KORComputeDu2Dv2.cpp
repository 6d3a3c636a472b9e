#include "KORComputeDu2Dv2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathFractionXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathSingleMemoryXY.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"

namespace
{
constexpr double kStep = 1e-4;

// The function an evaluation cache wraps, at every level: the exact rules see through it.
const KORMathFunctionXY* Unwrapped(const KORMathFunctionXY* iFunction)
{
  while (iFunction->IsAKindOf("KORMathSingleMemoryXY"))
    iFunction = static_cast<const KORMathSingleMemoryXY*>(iFunction)->GetFunction();
  return iFunction;
}

// sum over i, j >= 2 of i(i-1) j(j-1) c_ij u^(i-2) v^(j-2), by nested Horner schemes.
double PolynomialDu2Dv2(const KORMathPolynomXY& iPolynomial, double iU, double iV)
{
  const long degreeU = iPolynomial.GetDegreeX();
  const long degreeV = iPolynomial.GetDegreeY();
  if (degreeU < 2 || degreeV < 2)
    return 0.0;
  double sum = 0.0;
  for (long i = degreeU; i >= 2; --i)
  {
    double row = 0.0;
    for (long j = degreeV; j >= 2; --j)
      row = row * iV + static_cast<double>(j * (j - 1)) * iPolynomial.GetCoefficient(i, j);
    sum = sum * iU + static_cast<double>(i * (i - 1)) * row;
  }
  return sum;
}

double FunctionDu2Dv2(const KORMathFunctionXY* iFunction, double iU, double iV, long iShiftU, long iShiftV);

// The partial derivatives d(i+j)/du^i dv^j, i and j up to 2, of a function at a point.
struct MixedPartials
{
  double d[3][3] = {};

  MixedPartials(const KORMathFunctionXY* iFunction, double iU, double iV)
  {
    iFunction->Eval(iU, iV, 7, &d[0][0], &d[1][0], &d[0][1], &d[2][0], &d[1][1], &d[0][2]);
    d[2][1] = iFunction->EvalThirdDerivX2Y(iU, iV);
    d[1][2] = iFunction->EvalThirdDerivXY2(iU, iV);
    d[2][2] = FunctionDu2Dv2(iFunction, iU, iV, 0, 0);
  }
};

// q = N / D by Leibniz's rule on N = q D: each q_ab from N_ab and the q_ij of lower orders.
double FractionDu2Dv2(const KORMathFractionXY& iFraction, double iU, double iV)
{
  constexpr double binomial[3][3] = {{1.0, 0.0, 0.0}, {1.0, 1.0, 0.0}, {1.0, 2.0, 1.0}};
  const MixedPartials numerator(iFraction.GetNumerator(), iU, iV);
  const MixedPartials denominator(iFraction.GetDenominator(), iU, iV);
  const double d00 = denominator.d[0][0];
  double q[3][3] = {};
  for (int a = 0; a <= 2; ++a)
    for (int b = 0; b <= 2; ++b)
    {
      double rest = numerator.d[a][b];
      for (int i = 0; i <= a; ++i)
        for (int j = 0; j <= b; ++j)
          if (i != a || j != b)
            rest -= binomial[a][i] * binomial[b][j] * q[i][j] * denominator.d[a - i][b - j];
      q[a][b] = rest / d00;
    }
  return q[2][2];
}

// Second difference in v of f_uu, centred iShiftV steps away; f_uu itself taken at the centre moved
// iShiftU steps in u (a fourth difference of values at this step would be lost in rounding).
double NumericDu2Dv2(const KORMathFunctionXY* iFunction, double iU, double iV, long iShiftU, long iShiftV)
{
  const double u = iU + static_cast<double>(iShiftU) * kStep;
  const double centre = iV + static_cast<double>(iShiftV) * kStep;
  const double above = iFunction->EvalSecondDerivX2(u, centre + kStep);
  const double below = iFunction->EvalSecondDerivX2(u, centre - kStep);
  const double middle = iFunction->EvalSecondDerivX2(u, centre);
  return (above + below - 2.0 * middle) / (kStep * kStep);
}

double FunctionDu2Dv2(const KORMathFunctionXY* iFunction, double iU, double iV, long iShiftU, long iShiftV)
{
  const KORMathFunctionXY* function = Unwrapped(iFunction);
  if (function->IsAKindOf("KORMathPolynomXY"))
    return PolynomialDu2Dv2(*static_cast<const KORMathPolynomXY*>(function), iU, iV);
  if (function->IsAKindOf("KORMathFractionXY"))
    return FractionDu2Dv2(*static_cast<const KORMathFractionXY*>(function), iU, iV);
  return NumericDu2Dv2(function, iU, iV, iShiftU, iShiftV);
}

bool HasNoMixedFourthDerivative(const KORSurface& iSurface)
{
  return iSurface.IsATypeOf(KORSurfaceTypeCode::Plane) || iSurface.IsATypeOf(KORSurfaceTypeCode::Cylinder) ||
         iSurface.IsATypeOf(KORSurfaceTypeCode::Cone) || iSurface.IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder);
}

} // namespace

void KORComputeDu2Dv2(const KORSurface* iSurface, const KORSurParam* iParam, KORMathVector& oResult, long iShiftU,
                      long iShiftV)
{
  oResult = KORMathVector();
  if (HasNoMixedFourthDerivative(*iSurface))
    return;
  const KOREquationUse<KORSurface> use(iSurface);
  const KORMathFunctionXY* coordinates[3] = {nullptr, nullptr, nullptr};
  iSurface->GetEquation(iParam->GetPatchNumberU(), iParam->GetPatchNumberV(), coordinates[0], coordinates[1],
                        coordinates[2]);
  const double u = iParam->GetLocalParamU();
  const double v = iParam->GetLocalParamV();
  oResult.SetCoord(FunctionDu2Dv2(coordinates[0], u, v, iShiftU, iShiftV),
                   FunctionDu2Dv2(coordinates[1], u, v, iShiftU, iShiftV),
                   FunctionDu2Dv2(coordinates[2], u, v, iShiftU, iShiftV));
}
