#include "Spans/KORFFitPolygonAndPolynomials.h"

#include "Numerics/KORFFitConventions.h"
#include "Spans/KORFFitKnotData.h"

#include <algorithm>

int FRFWLLINP(long iForms, const int* iFirstColumns, const int* iLastColumns, const double* iControls,
              long iLeading, long iPole, double* oPieces, int& oError)
{
  oError = 0;
  long piece = 0;
  for (long f = 0; f < iForms; ++f)
    for (long column = iFirstColumns[f]; column <= iLastColumns[f]; ++column, ++piece)
    {
      const double* values = iControls + (column - 1) * iLeading;
      oPieces[2 * piece] = values[iPole - 1];
      oPieces[2 * piece + 1] = values[iPole] - values[iPole - 1];
    }
  return 0;
}

int FRFWLPOLP(const KORFFitKnotData& iData, long iForms, const int* iFirstColumns, const int* iLastColumns,
              long iSize, double* oPieces, int& oError)
{
  oError = 0;
  const long d = iData.degree;
  const long w = iData.spans;
  long needed = 0;
  for (long f = 0; f < iForms; ++f)
    needed += w * (d + 1) * (iLastColumns[f] - iFirstColumns[f] + 1);
  if (needed > iSize)
    return KORFFitFail(oError, KORFFitDegenerate, 1, "FRFWLPOLP ;");
  std::fill(oPieces, oPieces + needed, 0.);
  double* form = oPieces;
  for (long f = 0; f < iForms; ++f)
  {
    const long dimension = iLastColumns[f] - iFirstColumns[f] + 1;
    for (long span = 1; span <= w; ++span)
    {
      double* piece = form + (span - 1) * (d + 1) * dimension;
      for (long column = iData.lastBasis[span - 1] - d; column <= iData.lastBasis[span - 1]; ++column)
      {
        const double* coefficients = iData.Piece(column, span - iData.firstSpan[column - 1] + 1);
        for (long c = 0; c < dimension; ++c)
        {
          const double pole = iData.controls[(iFirstColumns[f] - 1 + c) * iData.poles + column - 1];
          for (long k = 0; k <= d; ++k)
            piece[k * dimension + c] += pole * coefficients[k];
        }
      }
    }
    form += w * (d + 1) * dimension;
  }
  return 0;
}
