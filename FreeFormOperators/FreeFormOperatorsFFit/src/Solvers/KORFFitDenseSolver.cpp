#include "Solvers/KORFFitDenseSolver.h"

#include "Numerics/KORFFitConventions.h"

#include <algorithm>
#include <cmath>
#include <utility>

int FRFWLGAUS(long iN, const double* iMatrix, const double* iRightHandSide, double* oSolution, int& oError)
{
  oError = 0;
  if (iN < 1)
    return KORFFitFail(oError, KORFFitInputTooSmall, 1, "FRFWLGAUS ;");
  if (iN > 20)
    return KORFFitFail(oError, KORFFitSystemTooLarge, 1, "FRFWLGAUS ;");
  double a[20][20];
  double b[20];
  long column[20];
  for (long i = 0; i < iN; ++i)
  {
    for (long j = 0; j < iN; ++j)
      a[i][j] = iMatrix[j * iN + i];
    b[i] = iRightHandSide[i];
    column[i] = i;
  }
  for (long j = 0; j < iN - 1; ++j)
  {
    double largest = 0.;
    long row = j;
    long col = j;
    for (long r = j; r < iN; ++r)
      for (long c = j; c < iN; ++c)
        if (std::fabs(a[r][c]) > largest)
        {
          largest = std::fabs(a[r][c]);
          row = r;
          col = c;
        }
    if (!(largest > KORFFitDensePivot))
      return KORFFitFail(oError, KORFFitSingularSystem, 3, "FRFWLGAUS ;");
    if (col != j)
    {
      for (long r = 0; r < iN; ++r)
        std::swap(a[r][j], a[r][col]);
      std::swap(column[j], column[col]);
    }
    if (row != j)
    {
      for (long c = 0; c < iN; ++c)
        std::swap(a[j][c], a[row][c]);
      std::swap(b[j], b[row]);
    }
    for (long r = j + 1; r < iN; ++r)
    {
      const double factor = a[r][j] / a[j][j];
      for (long c = j; c < iN; ++c)
        a[r][c] -= factor * a[j][c];
      b[r] -= factor * b[j];
    }
  }
  if (!(std::fabs(a[iN - 1][iN - 1]) > KORFFitDensePivot))
    return KORFFitFail(oError, KORFFitSingularSystem, 4, "FRFWLGAUS ;");
  double x[20];
  for (long i = iN - 1; i >= 0; --i)
  {
    double value = b[i];
    for (long c = i + 1; c < iN; ++c)
      value -= a[i][c] * x[c];
    x[i] = value / a[i][i];
  }
  for (long i = 0; i < iN; ++i)
    oSolution[column[i]] = x[i];
  return 0;
}

namespace
{
// The derivative at t of the polynomial of coefficients c (b of them).
double KORFFitDerivativeAt(const double* iCoefficients, long iPoints, double iT)
{
  double value = iPoints > 1 ? iCoefficients[1] : 0.;
  double factor = 2.;
  for (long l = 1; l <= iPoints - 2; ++l)
  {
    value += factor * iCoefficients[l + 1] * std::pow(iT, static_cast<int>(l));
    factor += 1.;
  }
  return value;
}
} // namespace

int FRFWSTGNP(long iCoordinates, long iPoints, const double* iValues, const double* iParameters, long iMode,
              double* oStartTangent, double* oEndTangent, int& oError)
{
  oError = 0;
  if (iPoints > 6)
    return KORFFitFail(oError, KORFFitTooManyTangentPoints, KORFFitTooManyTangentPoints, "FRFWSTGNP  ");
  if (iPoints < 1 || !(std::fabs(iParameters[iPoints - 1] - iParameters[0]) > KORFFitEqualReals))
    return KORFFitFail(oError, KORFFitEqualEndParameters, KORFFitEqualEndParameters, "FRFWSTGNP  ");
  double vandermonde[36];
  for (long k = 0; k < iPoints; ++k)
  {
    double power = 1.;
    for (long j = 0; j < iPoints; ++j)
    {
      vandermonde[j * iPoints + k] = power;
      power *= iParameters[k];
    }
  }
  for (long i = 0; i < iCoordinates; ++i)
  {
    double values[6];
    double coefficients[6];
    for (long k = 0; k < iPoints; ++k)
      values[k] = iValues[k * iCoordinates + i];
    int error = 0;
    if (FRFWLGAUS(iPoints, vandermonde, values, coefficients, error) != 0)
      return KORFFitFail(oError, error, error, "FRFWSTGNP  ");
    if (iMode == 1 || iMode == 3)
      oStartTangent[i] = KORFFitDerivativeAt(coefficients, iPoints, iParameters[0]);
    if (iMode == 2 || iMode == 3)
      oEndTangent[i] = KORFFitDerivativeAt(coefficients, iPoints, iParameters[iPoints - 1]);
  }
  return 0;
}
