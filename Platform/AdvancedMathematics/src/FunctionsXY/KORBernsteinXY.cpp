#include "FunctionsXY/KORBernsteinXY.h"

#include "Functions/KORBernstein.h"
#include "Functions/KORIntervalFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace
{
// One direction in place: the iDegree + 1 values at iValues[i x iStride] become the Bernstein
// coefficients over [iLow, iLow + iWidth]; the magnitudes follow the same steps on absolute values,
// so that they bound the values and the rounding errors of every step.
// Degrees up to this one take their weights from a table made once per conversion: the divisions
// were most of a bicubic conversion's cost.
constexpr int kTabulatedDegree = 15;
using WeightTable = std::array<double, (kTabulatedDegree + 1) * (kTabulatedDegree + 1)>;

// C(k, j) / C(d, j), the weight of power coefficient j in Bernstein coefficient k, at [k (d + 1) + j],
// by the same running product as an untabulated conversion: the results are bit for bit the same.
void FillWeights(int iDegree, WeightTable& oWeights)
{
  for (int k = 0; k <= iDegree; ++k)
  {
    double weight = 1.0;
    for (int j = 0; j <= k; ++j)
    {
      oWeights[static_cast<std::size_t>(k * (iDegree + 1) + j)] = weight;
      if (j < k)
        weight *= static_cast<double>(k - j) / static_cast<double>(iDegree - j);
    }
  }
}

// One direction over a point: every Bernstein coefficient is the value there, which the first pass of
// the Taylor shift (Horner's scheme) gives. Scaling by a zero width would only add subnormal noise,
// at the cost of slow subnormal arithmetic.
void ToBernsteinAtPoint(double* iValues, double* iMagnitudes, std::ptrdiff_t iStride, int iDegree, double iAt)
{
  const auto at = [iStride](double* iArray, int iIndex) -> double& { return iArray[iIndex * iStride]; };
  for (int j = iDegree - 1; j >= 0; --j)
  {
    at(iValues, j) += iAt * at(iValues, j + 1);
    at(iMagnitudes, j) += std::fabs(iAt) * at(iMagnitudes, j + 1);
  }
  for (int j = 1; j <= iDegree; ++j)
  {
    at(iValues, j) = at(iValues, 0);
    at(iMagnitudes, j) = at(iMagnitudes, 0);
  }
}

void ToBernstein(double* iValues, double* iMagnitudes, std::ptrdiff_t iStride, int iDegree, double iLow,
                 double iWidth, const WeightTable* iWeights)
{
  const auto at = [iStride](double* iArray, int iIndex) -> double& { return iArray[iIndex * iStride]; };
  // Taylor shift to the low end, then scaling to [0, 1].
  for (int k = 0; k < iDegree; ++k)
    for (int j = iDegree - 1; j >= k; --j)
    {
      at(iValues, j) += iLow * at(iValues, j + 1);
      at(iMagnitudes, j) += std::fabs(iLow) * at(iMagnitudes, j + 1);
    }
  double power = 1.0;
  for (int j = 1; j <= iDegree; ++j)
  {
    power *= iWidth;
    at(iValues, j) *= power;
    at(iMagnitudes, j) *= power;
  }
  // Coefficient k reads the scaled ones up to k only: converted in place from the top.
  for (int k = iDegree; k >= 0; --k)
  {
    double value = 0.0;
    double magnitude = 0.0;
    double weight = 1.0;
    for (int j = 0; j <= k; ++j)
    {
      if (iWeights)
        weight = (*iWeights)[static_cast<std::size_t>(k * (iDegree + 1) + j)];
      value += weight * at(iValues, j);
      magnitude += weight * at(iMagnitudes, j);
      // C(k, j) / C(d, j), the weight of power coefficient j in Bernstein coefficient k.
      if (!iWeights && j < k)
        weight *= static_cast<double>(k - j) / static_cast<double>(iDegree - j);
    }
    at(iValues, k) = value;
    at(iMagnitudes, k) = magnitude;
  }
}

// One direction in place: the iDegree + 1 coefficients at iValues[i x iStride] over [0, 1] become
// those over [iLow, iHigh] of it: the part left of iHigh, then the part of that right of iLow.
void RestrictBernstein(double* iValues, std::ptrdiff_t iStride, int iDegree, double iLow, double iHigh)
{
  const auto at = [iStride](double* iArray, int iIndex) -> double& { return iArray[iIndex * iStride]; };
  if (iHigh < 1.0)
    for (int r = 1; r <= iDegree; ++r)
      for (int j = iDegree; j >= r; --j)
        at(iValues, j) = (1.0 - iHigh) * at(iValues, j - 1) + iHigh * at(iValues, j);
  // On [0, iHigh] iLow sits at iLow / iHigh; a point box keeps the left end.
  const double low = iHigh > 0.0 ? std::min(1.0, iLow / iHigh) : 0.0;
  if (low > 0.0)
    for (int r = 1; r <= iDegree; ++r)
      for (int j = 0; j <= iDegree - r; ++j)
        at(iValues, j) = (1.0 - low) * at(iValues, j) + low * at(iValues, j + 1);
}

// The width rounded up, so that the scaled polynomial covers the whole side.
double CoveringWidth(const KORMathInterval& iSide)
{
  return KORNextUp(iSide.GetHigh() - iSide.GetLow());
}

KORMathInterval HornerEnclosureXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                  const KORMathInterval& iY)
{
  const auto row = [&](int iK)
  {
    const double* c = iCoefficients + static_cast<std::ptrdiff_t>(iK) * (iDegreeY + 1);
    KORMathInterval value(c[iDegreeY]);
    for (int l = iDegreeY - 1; l >= 0; --l)
      value = value * iY + KORMathInterval(c[l]);
    return value;
  };
  KORMathInterval value = row(iDegreeX);
  for (int k = iDegreeX - 1; k >= 0; --k)
    value = value * iX + row(k);
  return value;
}
} // namespace

bool KORBernsteinCoefficientsXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                const KORMathInterval& iY, double* oBernstein, double* oScratch, double& oError)
{
  if (!KORIsBounded(iX) || !KORIsBounded(iY) || iX.IsEmpty() || iY.IsEmpty())
    return false;
  const std::ptrdiff_t rowLength = iDegreeY + 1;
  const std::ptrdiff_t size = (iDegreeX + 1) * rowLength;
  std::copy(iCoefficients, iCoefficients + size, oBernstein);
  double* magnitudes = oScratch;
  std::transform(oBernstein, oBernstein + size, magnitudes, [](double c) { return std::fabs(c); });
  const double widthX = CoveringWidth(iX);
  const double widthY = CoveringWidth(iY);
  WeightTable weightsX;
  WeightTable weightsY;
  const WeightTable* tableX = nullptr;
  const WeightTable* tableY = nullptr;
  if (iDegreeX <= kTabulatedDegree)
  {
    FillWeights(iDegreeX, weightsX);
    tableX = &weightsX;
  }
  if (iDegreeY == iDegreeX)
    tableY = tableX;
  else if (iDegreeY <= kTabulatedDegree)
  {
    FillWeights(iDegreeY, weightsY);
    tableY = &weightsY;
  }
  const bool pointX = iX.GetLow() == iX.GetHigh();
  for (std::ptrdiff_t l = 0; l < rowLength; ++l)
  {
    if (pointX)
      ToBernsteinAtPoint(oBernstein + l, magnitudes + l, rowLength, iDegreeX, iX.GetLow());
    else
      ToBernstein(oBernstein + l, magnitudes + l, rowLength, iDegreeX, iX.GetLow(), widthX, tableX);
  }
  // Over a point in x the rows are equal: one is converted and copied.
  const int convertedRows = pointX ? 0 : iDegreeX;
  for (int k = 0; k <= convertedRows; ++k)
  {
    double* values = oBernstein + k * rowLength;
    double* rowMagnitudes = magnitudes + k * rowLength;
    if (iY.GetLow() == iY.GetHigh())
      ToBernsteinAtPoint(values, rowMagnitudes, 1, iDegreeY, iY.GetLow());
    else
      ToBernstein(values, rowMagnitudes, 1, iDegreeY, iY.GetLow(), widthY, tableY);
  }
  for (int k = convertedRows + 1; k <= iDegreeX; ++k)
  {
    std::copy(oBernstein, oBernstein + rowLength, oBernstein + k * rowLength);
    std::copy(magnitudes, magnitudes + rowLength, magnitudes + k * rowLength);
  }
  // Each direction adds at most a few roundings per degree on top of what it receives, and the
  // magnitudes bound what it receives: the constant is generous.
  const double largest = *std::max_element(magnitudes, magnitudes + size);
  oError = (8.0 * (iDegreeX + iDegreeY) + 48.0) * KORUnitRoundoff * largest;
  return true;
}

double KORBernsteinRestrictXY(const double* iBernstein, int iDegreeX, int iDegreeY, double iError, double iU0,
                              double iU1, double iV0, double iV1, double* oBernstein)
{
  const std::ptrdiff_t rowLength = iDegreeY + 1;
  const std::ptrdiff_t size = (iDegreeX + 1) * rowLength;
  // The rounded split points move the box by ulps: the input's magnitude bounds what that changes.
  double largest = 0.0;
  for (std::ptrdiff_t i = 0; i < size; ++i)
    largest = std::max(largest, std::fabs(iBernstein[i]));
  if (oBernstein != iBernstein)
    std::copy(iBernstein, iBernstein + size, oBernstein);
  for (std::ptrdiff_t l = 0; l < rowLength; ++l)
    RestrictBernstein(oBernstein + l, rowLength, iDegreeX, iU0, iU1);
  for (int k = 0; k <= iDegreeX; ++k)
    RestrictBernstein(oBernstein + k * rowLength, 1, iDegreeY, iV0, iV1);
  // Convex combinations carry the incoming error unchanged; each of the at most 2 (dx + dy) levels
  // adds a few roundings of the largest magnitude, and the split points their own rounding.
  return iError + (8.0 * (iDegreeX + iDegreeY) + 16.0) * KORUnitRoundoff * (largest + iError);
}

bool KORBernsteinCoefficientsXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                const KORMathInterval& iY, std::vector<double>& oBernstein, double& oError)
{
  const auto size = static_cast<std::size_t>((iDegreeX + 1) * (iDegreeY + 1));
  oBernstein.resize(size);
  std::vector<double> scratch(size);
  return KORBernsteinCoefficientsXY(iCoefficients, iDegreeX, iDegreeY, iX, iY, oBernstein.data(), scratch.data(),
                                    oError);
}

KORMathInterval KORBernsteinHullXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                   const KORMathInterval& iY)
{
  if (iX.IsEmpty() || iY.IsEmpty())
    return KORMathInterval::Empty();
  if (iDegreeX <= 0 && iDegreeY <= 0)
    return KORMathInterval(iCoefficients[0]);
  const auto size = static_cast<std::size_t>((iDegreeX + 1) * (iDegreeY + 1));
  // Patches of low degree stay on the stack.
  constexpr std::size_t kSmallSize = 64;
  std::array<double, 2 * kSmallSize> small;
  std::vector<double> large;
  double* work = small.data();
  if (size > kSmallSize)
  {
    large.resize(2 * size);
    work = large.data();
  }
  double error = 0.0;
  if (!KORBernsteinCoefficientsXY(iCoefficients, iDegreeX, iDegreeY, iX, iY, work, work + size, error))
    return HornerEnclosureXY(iCoefficients, iDegreeX, iDegreeY, iX, iY);
  const auto [lowest, highest] = std::minmax_element(work, work + size);
  return KORIntervalOutwards(*lowest, *highest, error);
}

KORMathInterval KORRationalHullXY(const double* iNumerator, const double* iDenominator, int iDegreeX, int iDegreeY,
                                  const KORMathInterval& iX, const KORMathInterval& iY)
{
  std::vector<double> numerator;
  std::vector<double> denominator;
  double numeratorError = 0.0;
  double denominatorError = 0.0;
  if (!KORBernsteinCoefficientsXY(iNumerator, iDegreeX, iDegreeY, iX, iY, numerator, numeratorError) ||
      !KORBernsteinCoefficientsXY(iDenominator, iDegreeX, iDegreeY, iX, iY, denominator, denominatorError))
    return KORMathInterval::WholeLine();
  const bool positive = std::all_of(denominator.begin(), denominator.end(),
                                    [denominatorError](double d) { return d - denominatorError > 0.0; });
  const bool negative = std::all_of(denominator.begin(), denominator.end(),
                                    [denominatorError](double d) { return d + denominatorError < 0.0; });
  if (!positive && !negative)
    return KORMathInterval::WholeLine();
  KORMathInterval hull = KORMathInterval::Empty();
  for (std::size_t i = 0; i < numerator.size(); ++i)
  {
    const KORMathInterval quotient = KORIntervalOutwards(numerator[i], numerator[i], numeratorError) /
                                     KORIntervalOutwards(denominator[i], denominator[i], denominatorError);
    hull = hull.IsEmpty() ? quotient : hull.Hull(quotient);
  }
  return hull;
}
