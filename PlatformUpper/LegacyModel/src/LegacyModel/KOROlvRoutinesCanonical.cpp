#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"

#include <algorithm>
#include <cmath>

void ynqccm(const double* iBlock, const int& iCount, double* oOrigin, double* oDirections, double* oValues,
            double* oAngles, int& oCode)
{
  if (KOROlvInjected("ynqccm", oCode))
    return;
  if (!iBlock || iCount < 12 || !oOrigin || !oDirections || !oValues || !oAngles)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  const bool withAngles = iCount >= 16;
  if (!KOROlvFinite(iBlock, withAngles ? 16 : 12))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (iBlock[0] != 11.0)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  const double* axis = iBlock + 4;
  const double* reference = iBlock + 9;
  const double axisNorm = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  if (!(axisNorm > 0.0) || iBlock[7] < 0.0 || iBlock[8] < 0.0)
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  double a[3] = {axis[0] / axisNorm, axis[1] / axisNorm, axis[2] / axisNorm};
  const double along = reference[0] * a[0] + reference[1] * a[1] + reference[2] * a[2];
  double d[3] = {reference[0] - along * a[0], reference[1] - along * a[1], reference[2] - along * a[2]};
  const double dNorm = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(dNorm > 0.0))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  for (double& c : d)
    c /= dNorm;
  const double e[3] = {a[1] * d[2] - a[2] * d[1], a[2] * d[0] - a[0] * d[2], a[0] * d[1] - a[1] * d[0]};
  std::copy_n(iBlock + 1, 3, oOrigin);
  std::copy_n(d, 3, oDirections);
  std::copy_n(e, 3, oDirections + 3);
  std::copy_n(a, 3, oDirections + 6);
  oValues[0] = iBlock[0], oValues[1] = iBlock[7], oValues[2] = iBlock[8];
  if (withAngles)
    std::copy_n(iBlock + 12, 4, oAngles);
}

void wnmnm4(const int& iSize, const double* iMatrix, double& oValue, int& oCode)
{
  oValue = 0.0;
  if (KOROlvInjected("wnmnm4", oCode))
    return;
  if (iSize != 3 || !iMatrix || !KOROlvFinite(iMatrix, 12))
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  // Columns of the linear part; a singular one flattens the space.
  const double* a = iMatrix;
  const double det = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[3] * (a[1] * a[8] - a[2] * a[7]) +
                     a[6] * (a[1] * a[5] - a[2] * a[4]);
  double scale = 1.0;
  for (int column = 0; column < 3; ++column)
    scale *= std::sqrt(a[3 * column] * a[3 * column] + a[3 * column + 1] * a[3 * column + 1] +
                       a[3 * column + 2] * a[3 * column + 2]);
  oValue = det;
  oCode = std::abs(det) > 1e-12 * scale ? 0 : KOROlvCode::BadBlock;
}
