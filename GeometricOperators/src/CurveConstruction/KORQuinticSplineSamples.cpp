#include "KORCreateCurveConstruction.h"
#include "KORGeoOpeThrow.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsND.h"

#include <vector>

void EvalQuintic(long iArc, double iOffset, double iLength, const KORMathSetOfPointsND& iPoints,
                 const KORMathSetOfPointsND& iFirstDerivatives, const KORMathSetOfPointsND& iSecondDerivatives,
                 double* oValue, double* oFirst, double* oSecond)
{
  if (iArc < 0 || iArc + 1 >= iPoints.GetNumberOfPoints())
    KORGeoOpeThrowInputError(0x20003, "arc", "EvalQuintic", "KORMatchSplineCurve");
  const double* p[2] = {iPoints.GetPoint(iArc), iPoints.GetPoint(iArc + 1)};
  const double* d[2] = {iFirstDerivatives.GetPoint(iArc), iFirstDerivatives.GetPoint(iArc + 1)};
  const double* s[2] = {iSecondDerivatives.GetPoint(iArc), iSecondDerivatives.GetPoint(iArc + 1)};
  const double x = iOffset;
  for (long c = 0; c < iPoints.GetDimension(); ++c)
  {
    double q[6];
    KORMathHermiteQuintic(p[0][c], d[0][c], s[0][c], p[1][c], d[1][c], s[1][c], iLength, q);
    oValue[c] = ((((q[5] * x + q[4]) * x + q[3]) * x + q[2]) * x + q[1]) * x + q[0];
    if (!oFirst)
      continue;
    oFirst[c] = (((5.0 * q[5] * x + 4.0 * q[4]) * x + 3.0 * q[3]) * x + 2.0 * q[2]) * x + q[1];
    if (oSecond)
      oSecond[c] = ((20.0 * q[5] * x + 12.0 * q[4]) * x + 6.0 * q[3]) * x + 2.0 * q[2];
  }
}

void KnotInsertion(long iIndex, double iParameter, KORMathSetOfPointsND& ioParameters, KORMathSetOfPointsND& ioPoints,
                   KORMathSetOfPointsND& ioFirstDerivatives, KORMathSetOfPointsND& ioSecondDerivatives)
{
  if (iIndex < 1 || iIndex >= ioParameters.GetNumberOfPoints())
    KORGeoOpeThrowInputError(0x20003, "index", "KnotInsertion", "KORMatchSplineCurve");
  const long dimension = ioPoints.GetDimension();
  const double start = ioParameters.GetPoint(iIndex - 1)[0];
  const double length = ioParameters.GetPoint(iIndex)[0] - start;
  std::vector<double> values(static_cast<size_t>(3 * dimension));
  EvalQuintic(iIndex - 1, iParameter - start, length, ioPoints, ioFirstDerivatives, ioSecondDerivatives,
              values.data(), values.data() + dimension, values.data() + 2 * dimension);
  ioParameters.InsertPoint(iIndex, &iParameter);
  ioPoints.InsertPoint(iIndex, values.data());
  ioFirstDerivatives.InsertPoint(iIndex, values.data() + dimension);
  ioSecondDerivatives.InsertPoint(iIndex, values.data() + 2 * dimension);
}
