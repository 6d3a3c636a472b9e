#include "KORNurbsBasisMatrices.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Rows of the reduction at one knot of full multiplicity d between arcs of lengths iBefore and iAfter:
// the iOrder poles after the joint follow from the joint and the poles before it. iRow is the first
// pole after the joint, iColumn the column of the joint pole.
void ImposeContinuity(KORMathMxNFullMatrix& ioMatrix, long iOrder, long iRow, long iColumn, double iBefore,
                      double iAfter)
{
  const double rho = iAfter / iBefore;
  if (iOrder == 1)
  {
    ioMatrix.SetCoef(iRow, iColumn - 1, -rho);
    ioMatrix.SetCoef(iRow, iColumn, 1.0 + rho);
  }
  else if (iOrder == 2)
  {
    ioMatrix.SetCoef(iRow, iColumn - 1, -rho);
    ioMatrix.SetCoef(iRow, iColumn, 1.0 + rho);
    ioMatrix.SetCoef(iRow + 1, iColumn - 2, rho * rho);
    ioMatrix.SetCoef(iRow + 1, iColumn - 1, -2.0 * rho * (1.0 + rho));
    ioMatrix.SetCoef(iRow + 1, iColumn, (1.0 + rho) * (1.0 + rho));
  }
}

// The reduction at the knots flagged in iImposed (one flag per knot index, from 0).
KORMathMxNFullMatrix* Reduction(const KORKnotVector& iKnotVector, long iOrder, const std::vector<char>& iImposed)
{
  const long degree = iKnotVector.GetDegree();
  const long nbPoles = iKnotVector.GetNumberOfControlPoints();
  const long nbKnots = iKnotVector.GetNumberOfKnots();
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  long nbImposed = 0;
  for (const char imposed : iImposed)
    nbImposed += imposed ? 1 : 0;

  auto matrix = std::make_unique<KORMathMxNFullMatrix>(nbPoles, nbPoles - iOrder * nbImposed);
  for (long row = 0; row <= degree; ++row)
    matrix->SetCoef(row, row, 1.0);
  long row = degree + 1;
  long shift = 0;
  for (long knot = 1; knot + 1 < nbKnots; ++knot)
  {
    const long multiplicity = iKnotVector.GetKnotMultiplicity(knot + 1);
    if (!iImposed[static_cast<size_t>(knot)])
    {
      for (long k = 0; k < multiplicity; ++k, ++row)
        matrix->SetCoef(row, row - shift, 1.0);
      continue;
    }
    ImposeContinuity(*matrix, iOrder, row, row - 1 - shift, knots[knot] - knots[knot - 1],
                     knots[knot + 1] - knots[knot]);
    shift += iOrder;
    for (long k = iOrder; k < degree; ++k)
      matrix->SetCoef(row + k, row + k - shift, 1.0);
    row += degree;
  }
  return matrix.release();
}

// Whether the order suits the knot vector: below the degree, on clamped ends (the rows walk from the
// first d + 1 poles).
bool Reducible(const KORKnotVector* iKnotVector, long iOrder)
{
  return iKnotVector && iOrder >= 0 && iOrder < iKnotVector->GetDegree() && !iKnotVector->IsPeriodic();
}

bool IsNear(double iValue, double iTarget) { return std::fabs(iValue - iTarget) <= KOREpsilon; }
} // namespace

KORMathMxNFullMatrix* ReductionMatrixForCrv(const KORKnotVector* iKnotVector, long iOrder)
{
  if (!Reducible(iKnotVector, iOrder))
    return nullptr;
  const long nbKnots = iKnotVector->GetNumberOfKnots();
  std::vector<char> imposed(static_cast<size_t>(nbKnots), 0);
  for (long knot = 1; knot + 1 < nbKnots; ++knot)
    imposed[static_cast<size_t>(knot)] = iKnotVector->GetKnotMultiplicity(knot + 1) == iKnotVector->GetDegree();
  return Reduction(*iKnotVector, iOrder, imposed);
}

KORMathMxNFullMatrix* ReductionMatrixForCrv(const KORKnotVector* iKnotVector, long iOrder, long iCount,
                                            const long* iKnotIndices)
{
  if (!Reducible(iKnotVector, iOrder) || iCount < 0 || (iCount > 0 && !iKnotIndices))
    return nullptr;
  const long nbKnots = iKnotVector->GetNumberOfKnots();
  std::vector<char> imposed(static_cast<size_t>(nbKnots), 0);
  long previous = 0;
  for (long i = 0; i < iCount; ++i)
  {
    const long knot = iKnotIndices[i];
    // Listed knots are inner, increasing and of full multiplicity: the rows of any other would overlap.
    if (knot <= previous || knot >= nbKnots - 1 ||
        iKnotVector->GetKnotMultiplicity(knot + 1) != iKnotVector->GetDegree())
      return nullptr;
    imposed[static_cast<size_t>(knot)] = 1;
    previous = knot;
  }
  return Reduction(*iKnotVector, iOrder, imposed);
}

KORMathMxNFullMatrix* ReductionMatrixForSur(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV,
                                            long iOrder, long iCountU, const long* iIndicesU, long iCountV,
                                            const long* iIndicesV)
{
  const std::unique_ptr<KORMathMxNFullMatrix> reductionU(
    iIndicesU ? ReductionMatrixForCrv(iKnotVectorU, iOrder, iCountU, iIndicesU)
              : ReductionMatrixForCrv(iKnotVectorU, iOrder));
  const std::unique_ptr<KORMathMxNFullMatrix> reductionV(
    iIndicesV ? ReductionMatrixForCrv(iKnotVectorV, iOrder, iCountV, iIndicesV)
              : ReductionMatrixForCrv(iKnotVectorV, iOrder));
  return ReductionMatrixForSur(reductionU.get(), reductionV.get());
}

KORMathMxNFullMatrix* ReductionMatrixForSur(const KORMathMxNFullMatrix* iReductionU,
                                            const KORMathMxNFullMatrix* iReductionV)
{
  if (!iReductionU || !iReductionV)
    return nullptr;
  const long rowsU = iReductionU->GetNumberOfRows();
  const long columnsU = iReductionU->GetNumberOfColumns();
  auto result = std::make_unique<KORMathMxNFullMatrix>(iReductionV->GetNumberOfRows() * rowsU,
                                                       iReductionV->GetNumberOfColumns() * columnsU);
  for (long i = 0; i < iReductionV->GetNumberOfRows(); ++i)
    for (long j = 0; j < iReductionV->GetNumberOfColumns(); ++j)
    {
      const double coefficient = iReductionV->GetCoef(i, j);
      if (IsNear(coefficient, 0.0))
        continue;
      if (IsNear(coefficient, 1.0))
        result->SetSubMatrix(i * rowsU, j * columnsU, *iReductionU);
      else
        result->SetSubMatrix(i * rowsU, j * columnsU, coefficient * *iReductionU);
    }
  return result.release();
}
