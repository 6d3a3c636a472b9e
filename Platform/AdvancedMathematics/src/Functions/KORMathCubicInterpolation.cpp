#include "KORMathFunctionX.h"

#include "KORMathByPartsXDel.h"
#include "KORMathPointsToCubic.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <vector>

KORMathFunctionX* KORMathFunctionX::CreateCubicInterpolation(long iCount, const double* iX, const double* iY)
{
  if (iCount < 2 || !iX || !iY)
    return nullptr;
  // Decreasing abscissae are taken in reverse order: the spline is the same.
  std::vector<double> x(iX, iX + iCount);
  std::vector<double> y(iY, iY + iCount);
  if (x.back() < x.front())
  {
    std::reverse(x.begin(), x.end());
    std::reverse(y.begin(), y.end());
  }
  KORMathSetOfPointsND values(1, iCount);
  for (double value : y)
    values.AddPoint(&value);
  std::vector<double> slopes(static_cast<std::size_t>(iCount));
  if (values.ComputeTangents(x.data(), slopes.data()) != 0)
    return nullptr;
  std::vector<const KORMathFunctionX*> cubics;
  for (std::size_t i = 0; i + 1 < x.size(); ++i)
    cubics.push_back(
        new KORMathPolynomX(KORMathPointsToCubic(y[i], slopes[i], y[i + 1], slopes[i + 1], x[i + 1] - x[i])));
  return new KORMathPiecewiseXDel(iCount - 1, x.data(), cubics.data());
}
