#include "KORNurbsBasisMatrices.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPolynomX.h"
#include "KORNurbsPolynomials.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
using KORNurbsPolynomials::Coefficients;
constexpr long kOrders = 4;

[[noreturn]] void Refuse(const char* iFunction, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20002), __FILE__, iLine, iFunction);
}

// The basis as the arcs see it: the pole of the k-th polynomial of each arc (wrapped on a periodic
// vector, where the arcs' first poles run past the pole count).
class ArcPoles
{
public:
  explicit ArcPoles(const KORKnotVector& iKnotVector)
    : _degree(iKnotVector.GetDegree()), _nbPoles(iKnotVector.GetNumberOfControlPoints()),
      _periodic(iKnotVector.IsPeriodic() != 0)
  {
    long first = 0;
    for (long arc = 0; arc < iKnotVector.GetNumberOfArcs(); ++arc)
    {
      _firstPoles.push_back(first);
      first += iKnotVector.GetKnotMultiplicity(arc + 2);
    }
  }

  long Pole(long iArc, long iK) const
  {
    const long pole = _firstPoles[static_cast<size_t>(iArc)] + iK;
    return _periodic ? pole % _nbPoles : pole;
  }
  long Degree() const { return _degree; }
  long NbPoles() const { return _nbPoles; }

private:
  long _degree;
  long _nbPoles;
  bool _periodic;
  std::vector<long> _firstPoles;
};

// The polynomial of basis function k of an arc (from 0) in the cached table.
const KORMathPolynomX& Basis(const KORMathPolynomX* const* iTable, long iDegree, long iArc, long iK)
{
  return *iTable[static_cast<size_t>(iArc * (iDegree + 1) + iK)];
}

void CheckCollocation(const KORMathMxNFullMatrix* iMatrix, long iRows, long iColumns, const char* iFunction)
{
  if (iMatrix && (iMatrix->GetNumberOfRows() < iRows || iMatrix->GetNumberOfColumns() < iColumns))
    Refuse(iFunction, __LINE__);
}

// Derivative iOrder of a polynomial at a local parameter.
double EvalDerivative(const KORMathPolynomX& iPolynomial, long iOrder, double iLocal)
{
  switch (iOrder)
  {
  case 0:
    return iPolynomial.Eval(iLocal);
  case 1:
    return iPolynomial.EvalFirstDeriv(iLocal);
  case 2:
    return iPolynomial.EvalSecondDeriv(iLocal);
  default:
    return iPolynomial.EvalThirdDeriv(iLocal);
  }
}

void CurveCollocation(const KORKnotVector& iKnotVector, const double* iParameters,
                      const std::array<KORMathMxNFullMatrix*, kOrders>& ioMatrices, long iRows)
{
  const ArcPoles poles(iKnotVector);
  const long degree = poles.Degree();
  const long nbArcs = iKnotVector.GetNumberOfArcs();
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  const KORMathPolynomX* const* table = iKnotVector.GetPolynomialBasisForAllArcs();
  // A row is given to one arc only, even when a parameter out of order would match a later one.
  std::vector<char> taken(static_cast<size_t>(iRows), 0);
  long start = 0;
  for (long arc = 0; arc < nbArcs; ++arc)
    for (long row = start; row < iRows; ++row)
    {
      const double parameter = iParameters[row];
      if (taken[static_cast<size_t>(row)] || parameter < knots[arc] - KOREpsg || parameter >= knots[arc + 1] + KOREpsg)
        continue;
      taken[static_cast<size_t>(row)] = 1;
      ++start;
      const double local = parameter - knots[arc];
      for (long order = 0; order < kOrders && order <= degree; ++order)
      {
        KORMathMxNFullMatrix* matrix = ioMatrices[static_cast<size_t>(order)];
        if (!matrix)
          continue;
        for (long k = 0; k <= degree; ++k)
          matrix->SetCoef(row, poles.Pole(arc, k), EvalDerivative(Basis(table, degree, arc, k), order, local));
      }
    }
}

// The Gram matrices of one knot vector into symmetric results of either storage.
template <class SymMatrix>
void CurveGram(const KORKnotVector& iKnotVector, const std::array<SymMatrix*, kOrders>& ioGram)
{
  const ArcPoles poles(iKnotVector);
  const long degree = poles.Degree();
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  const KORMathPolynomX* const* table = iKnotVector.GetPolynomialBasisForAllArcs();
  for (long arc = 0; arc < iKnotVector.GetNumberOfArcs(); ++arc)
  {
    const double length = knots[arc + 1] - knots[arc];
    for (long order = 0; order < kOrders && order <= degree; ++order)
    {
      SymMatrix* gram = ioGram[static_cast<size_t>(order)];
      if (!gram)
        continue;
      // Derivatives in the local parameter, rewritten on [-1, 1] where odd powers integrate to 0.
      std::vector<Coefficients> symmetric;
      for (long k = 0; k <= degree; ++k)
      {
        const KORMathPolynomX& polynomial = Basis(table, degree, arc, k);
        const Coefficients coefficients(polynomial.GetCoefficients(),
                                        polynomial.GetCoefficients() + polynomial.GetDegree() + 1);
        symmetric.push_back(
          KORNurbsPolynomials::OnSymmetricInterval(KORNurbsPolynomials::Derivative(coefficients, order), length));
      }
      for (long a = 0; a <= degree; ++a)
        for (long b = a; b <= degree; ++b)
        {
          const long row = poles.Pole(arc, a);
          const long column = poles.Pole(arc, b);
          double value = KORNurbsPolynomials::ProductIntegral(symmetric[static_cast<size_t>(a)],
                                                              symmetric[static_cast<size_t>(b)], length);
          // Two functions wrapped onto one pole meet on the diagonal from both sides.
          if (a != b && row == column)
            value *= 2.0;
          gram->SetCoef(row, column, gram->GetCoef(row, column) + value);
        }
    }
  }
}

bool IsLargeEnough(const KORMathNxNFullSymMatrix& iMatrix, long iOrder, long)
{
  return iMatrix.GetDimension() >= iOrder;
}

bool IsLargeEnough(const KORMathNxNBandSymMatrix& iMatrix, long iOrder, long iHalfBand)
{
  return iMatrix.GetDimension() >= iOrder && iMatrix.GetHalfBandWidth() >= std::min(iHalfBand, iOrder);
}

template <class SymMatrix>
void CheckGram(const std::array<SymMatrix*, kOrders>& iGram, long iOrder, long iHalfBand, const char* iFunction)
{
  for (SymMatrix* gram : iGram)
    if (gram && !IsLargeEnough(*gram, iOrder, iHalfBand))
      Refuse(iFunction, __LINE__);
}

template <class SymMatrix>
void ResetAll(const std::array<SymMatrix*, kOrders>& ioMatrices)
{
  for (SymMatrix* matrix : ioMatrices)
    if (matrix)
      matrix->Reset();
}

template <class SymMatrix>
void L2NormForCrvImpl(const KORKnotVector* iKnotVector, const std::array<SymMatrix*, kOrders>& ioGram)
{
  if (!iKnotVector)
    Refuse("L2NormForCrv", __LINE__);
  CheckGram(ioGram, iKnotVector->GetNumberOfControlPoints(), iKnotVector->GetDegree() + 1, "L2NormForCrv");
  ResetAll(ioGram);
  CurveGram(*iKnotVector, ioGram);
}

KORMathNxNFullSymMatrix MakeWork(const KORMathNxNFullSymMatrix*, long iOrder, long)
{
  return KORMathNxNFullSymMatrix(iOrder);
}

KORMathNxNBandSymMatrix MakeWork(const KORMathNxNBandSymMatrix*, long iOrder, long iHalfBand)
{
  return KORMathNxNBandSymMatrix(iOrder, iHalfBand);
}

template <class SymMatrix>
void L2NormForSurImpl(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV,
                      const std::array<SymMatrix*, kOrders>& ioGram)
{
  if (!iKnotVectorU || !iKnotVectorV)
    Refuse("L2NormForSur", __LINE__);
  const long nbU = iKnotVectorU->GetNumberOfControlPoints();
  const long nbV = iKnotVectorV->GetNumberOfControlPoints();
  CheckGram(ioGram, nbU * nbV, 1, "L2NormForSur");
  ResetAll(ioGram);

  const long bandU = iKnotVectorU->GetDegree() + 1;
  const long bandV = iKnotVectorV->GetDegree() + 1;
  std::vector<SymMatrix> workU;
  std::vector<SymMatrix> workV;
  std::array<SymMatrix*, kOrders> gramU = {};
  std::array<SymMatrix*, kOrders> gramV = {};
  for (const SymMatrix* result : ioGram)
  {
    workU.push_back(MakeWork(result, result ? nbU : 0, bandU));
    workV.push_back(MakeWork(result, result ? nbV : 0, bandV));
  }
  for (size_t order = 0; order < kOrders; ++order)
    if (ioGram[order])
    {
      gramU[order] = &workU[order];
      gramV[order] = &workV[order];
    }
  CurveGram(*iKnotVectorU, gramU);
  CurveGram(*iKnotVectorV, gramV);

  for (size_t order = 0; order < kOrders; ++order)
  {
    SymMatrix* result = ioGram[order];
    if (!result)
      continue;
    for (long j = 0; j < nbV; ++j)
      for (long k = 0; k < nbU; ++k)
      {
        const long row = j * nbU + k;
        for (long jj = j; jj < nbV; ++jj)
        {
          const double valueV = workV[order].GetCoef(j, jj);
          if (valueV == 0.0)
            continue;
          for (long kk = 0; kk < nbU; ++kk)
          {
            const long column = jj * nbU + kk;
            const double value = valueV * workU[order].GetCoef(k, kk);
            if (column >= row && value != 0.0)
              result->SetCoef(row, column, value);
          }
        }
      }
  }
}
} // namespace

void BasisValuesForAllArcs(const KORKnotVector* iKnotVector, const double* iParameters, KORMathMxNFullMatrix* oValues,
                           KORMathMxNFullMatrix* oFirstDerivs, KORMathMxNFullMatrix* oSecondDerivs,
                           KORMathMxNFullMatrix* oThirdDerivs)
{
  const std::array<KORMathMxNFullMatrix*, kOrders> matrices = {oValues, oFirstDerivs, oSecondDerivs, oThirdDerivs};
  const auto first = std::find_if(matrices.begin(), matrices.end(), [](const auto* iMatrix) { return iMatrix; });
  if (first == matrices.end())
    return;
  const long rows = (*first)->GetNumberOfRows();
  if (!iKnotVector || (rows > 0 && !iParameters))
    Refuse("BasisValuesForAllArcs", __LINE__);
  for (const KORMathMxNFullMatrix* matrix : matrices)
    CheckCollocation(matrix, rows, iKnotVector->GetNumberOfControlPoints(), "BasisValuesForAllArcs");
  for (KORMathMxNFullMatrix* matrix : matrices)
    if (matrix)
      matrix->Reset();
  CurveCollocation(*iKnotVector, iParameters, matrices, rows);
}

void BasisValuesForAllArcs(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV, long iCount,
                           const double* iParametersU, const double* iParametersV, KORMathMxNFullMatrix* oValues,
                           KORMathMxNFullMatrix* oMixed1, KORMathMxNFullMatrix* oMixed2, KORMathMxNFullMatrix* oMixed3)
{
  if (!oValues)
    return;
  if (!iKnotVectorU || !iKnotVectorV || iCount < 0 || (iCount > 0 && (!iParametersU || !iParametersV)))
    Refuse("BasisValuesForAllArcs", __LINE__);
  const long nbU = iKnotVectorU->GetNumberOfControlPoints();
  const long nbV = iKnotVectorV->GetNumberOfControlPoints();
  const std::array<KORMathMxNFullMatrix*, kOrders> results = {oValues, oMixed1, oMixed2, oMixed3};
  for (const KORMathMxNFullMatrix* result : results)
    CheckCollocation(result, iCount, nbU * nbV, "BasisValuesForAllArcs");
  for (KORMathMxNFullMatrix* result : results)
    if (result)
      result->Reset();

  std::vector<KORMathMxNFullMatrix> workU;
  std::vector<KORMathMxNFullMatrix> workV;
  std::array<KORMathMxNFullMatrix*, kOrders> valuesU = {};
  std::array<KORMathMxNFullMatrix*, kOrders> valuesV = {};
  for (size_t order = 0; order < kOrders; ++order)
  {
    workU.emplace_back(results[order] ? iCount : 0, results[order] ? nbU : 0);
    workV.emplace_back(results[order] ? iCount : 0, results[order] ? nbV : 0);
  }
  for (size_t order = 0; order < kOrders; ++order)
    if (results[order])
    {
      valuesU[order] = &workU[order];
      valuesV[order] = &workV[order];
    }
  CurveCollocation(*iKnotVectorU, iParametersU, valuesU, iCount);
  CurveCollocation(*iKnotVectorV, iParametersV, valuesV, iCount);

  for (size_t order = 0; order < kOrders; ++order)
  {
    if (!results[order])
      continue;
    for (long i = 0; i < iCount; ++i)
      for (long j = 0; j < nbV; ++j)
      {
        const double valueV = workV[order].GetCoef(i, j);
        if (valueV == 0.0)
          continue;
        for (long k = 0; k < nbU; ++k)
          results[order]->SetCoef(i, j * nbU + k, valueV * workU[order].GetCoef(i, k));
      }
  }
}

void L2NormForCrv(const KORKnotVector* iKnotVector, KORMathNxNFullSymMatrix* oG0, KORMathNxNFullSymMatrix* oG1,
                  KORMathNxNFullSymMatrix* oG2, KORMathNxNFullSymMatrix* oG3)
{
  L2NormForCrvImpl<KORMathNxNFullSymMatrix>(iKnotVector, {oG0, oG1, oG2, oG3});
}

void L2NormForCrv(const KORKnotVector* iKnotVector, KORMathNxNBandSymMatrix* oG0, KORMathNxNBandSymMatrix* oG1,
                  KORMathNxNBandSymMatrix* oG2, KORMathNxNBandSymMatrix* oG3)
{
  L2NormForCrvImpl<KORMathNxNBandSymMatrix>(iKnotVector, {oG0, oG1, oG2, oG3});
}

void L2NormForSur(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV, KORMathNxNFullSymMatrix* oG0,
                  KORMathNxNFullSymMatrix* oG1, KORMathNxNFullSymMatrix* oG2, KORMathNxNFullSymMatrix* oG3)
{
  L2NormForSurImpl<KORMathNxNFullSymMatrix>(iKnotVectorU, iKnotVectorV, {oG0, oG1, oG2, oG3});
}

void L2NormForSur(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV, KORMathNxNBandSymMatrix* oG0,
                  KORMathNxNBandSymMatrix* oG1, KORMathNxNBandSymMatrix* oG2, KORMathNxNBandSymMatrix* oG3)
{
  L2NormForSurImpl<KORMathNxNBandSymMatrix>(iKnotVectorU, iKnotVectorV, {oG0, oG1, oG2, oG3});
}
