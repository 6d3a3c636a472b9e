#include "KOROlvPlacement.h"

#include "KORCSGTrace.h"
#include "KORMath3x3Matrix.h"

#include <cmath>

namespace
{
bool IsFinite(const KORMathTransformation& iTransformation)
{
  double coefficients[12];
  iTransformation.GetCoef(coefficients);
  for (double value : coefficients)
    if (!std::isfinite(value))
      return false;
  return true;
}
} // namespace

KOROlvPlacement KOROlvSplitPlacement(const KORMathTransformation& iTransformation)
{
  KOROlvPlacement placement;
  double ratio = 0.;
  if (!IsFinite(iTransformation) || !iTransformation.IsSimilitude(ratio) || !std::isfinite(ratio) || ratio == 0.)
  {
    CSGTrace.traput("::ApplyTransfo  Aie, la Transfo n'est pas une similitude! \n");
    placement.status = KOROlvNuvTransactionStatus::Partial;
    return placement;
  }
  if (iTransformation.IsIsometry())
  {
    placement.move = iTransformation;
    return placement;
  }
  KORMath3x3Matrix matrix = iTransformation.GetMatrix();
  matrix *= 1. / ratio;
  const KORMathVector translation = iTransformation.GetVector();
  placement.move = KORMathTransformation(matrix, translation);
  placement.scaled = true;
  placement.ratio = ratio;
  placement.centre = KORMathPoint(translation.GetX(), translation.GetY(), translation.GetZ());
  return placement;
}
