#include "Clouds/KORClayTransformation.h"

#include "KORMathBox.h"
#include "KORMathTransformation.h"

#include <cmath>

KORClayTransformation::KORClayTransformation(const KORMathTransformation& iTransformation)
{
  iTransformation.GetCoef(_c);
  const double r = _c[0];
  const double tolerance = 1e-12 * (std::fabs(r) + 1.0);
  bool multiple = r != 0.0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
    {
      const double expected = row == column ? r : 0.0;
      if (std::fabs(_c[3 * column + row] - expected) > tolerance)
        multiple = false;
    }
  _translation = multiple && std::fabs(r - 1.0) <= tolerance;
  _scaling = multiple && !_translation;
  _ratio = multiple ? std::fabs(r) : 1.0;
}

void KORClayTransformation::MapBox(KORMathBox& ioBox) const
{
  if (ioBox.IsEmpty())
    return;
  double v[6];
  ioBox.GetExtremities(v[0], v[1], v[2], v[3], v[4], v[5]);
  double low[3];
  double high[3];
  for (int k = 0; k < 3; ++k)
  {
    const double a = _c[k] * v[0] + _c[k + 3] * v[1] + _c[k + 6] * v[2] + _c[k + 9];
    const double b = _c[k] * v[3] + _c[k + 3] * v[4] + _c[k + 6] * v[5] + _c[k + 9];
    low[k] = a < b ? a : b;
    high[k] = a < b ? b : a;
  }
  ioBox.SetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
}
