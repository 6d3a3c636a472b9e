#include "KORNurbsKnotInsertionMatrix.h"

#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A position in the flattened sequence of a knot vector that moves one step at a time and counts
// the periods crossed, so that the knots of a periodic vector keep increasing.
class FlatCursor
{
public:
  FlatCursor(const KORKnotVector& iKnotVector, long iKnotIndex) : _knotVector(iKnotVector), _knotIndex(iKnotIndex)
  {
    const double* knots = nullptr;
    iKnotVector.GetKnots(knots);
    _knots = knots;
    _period = knots[iKnotVector.GetNumberOfKnots() - 1] - knots[0];
  }

  void Move(long iStep)
  {
    const long before = _knotIndex;
    _knotVector.MoveInExtendedKnotVector(_knotIndex, _position, iStep);
    if (iStep > 0 && _knotIndex < before)
      _shift += _period;
    else if (iStep < 0 && _knotIndex > before)
      _shift -= _period;
  }
  double Knot() const { return _knots[_knotIndex] + _shift; }

private:
  const KORKnotVector& _knotVector;
  const double* _knots = nullptr;
  double _period = 0.0;
  double _shift = 0.0;
  long _knotIndex;
  long _position = 1;
};

// The flattened knots of a knot vector.
std::vector<double> Flatten(const KORKnotVector& iKnotVector)
{
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  std::vector<double> flat;
  for (long rank = 1; rank <= iKnotVector.GetNumberOfKnots(); ++rank)
    flat.insert(flat.end(), static_cast<size_t>(iKnotVector.GetKnotMultiplicity(rank)), knots[rank - 1]);
  return flat;
}
} // namespace

void ComputeSimpleInsertionMatrix(const double* iFlatKnots, const long& iColumns, const long& iDegree,
                                  const double& iKnot, const long& iFirstIndex, const long& iMultiplicity,
                                  double* oAlpha, double* oBeta, KORMathMxNFullMatrix*& oMatrix)
{
  oMatrix = nullptr;
  const long d = iDegree;
  const long k = iFirstIndex;
  const long r = iMultiplicity;
  if (!iFlatKnots || iColumns < 1 || d < 1 || r < 1 || r > d + 1 || k < 0 || k > iColumns)
    return;
  // The coefficients read the d knots on each side of the insertion.
  if (r <= d && (k - d + r - 1 < 0 || k + d - 1 >= iColumns))
    return;

  auto matrix = std::make_unique<KORMathMxNFullMatrix>(iColumns + 1, iColumns);
  const long firstModified = k + r - d - 1;
  for (long row = 0; row < firstModified; ++row)
    matrix->SetCoef(row, row, 1.0);
  for (long j = r; j <= d; ++j)
  {
    const double low = iFlatKnots[k - d + j - 1];
    const double alpha = (iKnot - low) / (iFlatKnots[k + j - 1] - low);
    const long row = firstModified + (j - r);
    if (oAlpha)
      oAlpha[j - r] = alpha;
    if (oBeta)
      oBeta[j - r] = 1.0 - alpha;
    matrix->SetCoef(row, row, alpha);
    if (row > 0)
      matrix->SetCoef(row, row - 1, 1.0 - alpha);
  }
  for (long row = std::max(k, 1L); row < iColumns; ++row)
    matrix->SetCoef(row, row - 1, 1.0);
  oMatrix = matrix.release();
}

void ComputeGlobalInsertionMatrix(const KORKnotVector& iKnotVector, const long& iCount, const double* iValues,
                                  const long* iMultiplicities, KORMathMxNFullMatrix*& oMatrix)
{
  oMatrix = nullptr;
  if (iCount < 1 || !iValues || !iMultiplicities)
    return;
  const long degree = iKnotVector.GetDegree();
  std::vector<double> flat = Flatten(iKnotVector);
  std::unique_ptr<KORMathMxNFullMatrix> product;
  for (long q = 0; q < iCount; ++q)
  {
    const double knot = iValues[q];
    long first = static_cast<long>(std::lower_bound(flat.begin(), flat.end(), knot) - flat.begin());
    while (first > 0 && std::fabs(flat[static_cast<size_t>(first - 1)] - knot) <= KOREpsg)
      --first;
    long present = 0;
    while (first + present < static_cast<long>(flat.size()) &&
           std::fabs(flat[static_cast<size_t>(first + present)] - knot) <= KOREpsg)
      ++present;
    for (; present + 1 <= iMultiplicities[q]; ++present)
    {
      KORMathMxNFullMatrix* one = nullptr;
      const long columns = static_cast<long>(flat.size());
      ComputeSimpleInsertionMatrix(flat.data(), columns, degree, knot, first, present + 1, nullptr, nullptr, one);
      if (!one)
        break;
      std::unique_ptr<KORMathMxNFullMatrix> insertion(one);
      if (product)
      {
        auto next = std::make_unique<KORMathMxNFullMatrix>();
        insertion->Multiply(*product, *next);
        product = std::move(next);
      }
      else
        product = std::move(insertion);
      flat.insert(flat.begin() + first, knot);
    }
  }
  oMatrix = product.release();
}

void ComputeInsertionMatrixCoeff(const KORKnotVector* iKnotVector, const long& iDegree, const double& iKnot,
                                 const long& iKnotIndex, const long& iKnotMultiplicity, double* oAlpha, double* oBeta,
                                 double* oFlat, double& oProduct)
{
  oProduct = 1.0;
  const long d = iDegree;
  const long m = iKnotMultiplicity;
  if (!iKnotVector || !oFlat || d < 1 || m < 1)
    return;
  FlatCursor cursor(*iKnotVector, iKnotIndex);
  cursor.Move(-d);
  for (long i = 0; i < d; ++i)
  {
    oFlat[i] = cursor.Knot();
    cursor.Move(1);
  }
  const double* knots = nullptr;
  iKnotVector->GetKnots(knots);
  // The knot itself with that multiplicity: the sequence it would have with one occurrence less.
  if (iKnot == knots[iKnotIndex] && iKnotVector->GetKnotMultiplicity(iKnotIndex + 1) == m)
    cursor.Move(1);
  for (long i = d; i < 2 * d; ++i)
  {
    oFlat[i] = cursor.Knot();
    if (i + 1 < 2 * d)
      cursor.Move(1);
  }
  for (long i = d - m; i >= 0; --i)
  {
    const double low = oFlat[m + i - 1];
    const double alpha = (iKnot - low) / (oFlat[m + i + d - 1] - low);
    if (oAlpha)
      oAlpha[i] = alpha;
    if (oBeta)
      oBeta[i] = 1.0 - alpha;
    oProduct *= 1.0 - alpha;
  }
}

void AssignKnotWeight(const KORKnotVector* iKnotVector, const KORMathPoint* iPoles, const long& iFormCount,
                      const long& iComponents, const long& iKnotIndex, double* ioWork, double& oWeight, long iLayout)
{
  oWeight = 0.0;
  if (!iKnotVector || !iPoles || iFormCount < 1)
    return;
  const long d = iKnotVector->GetDegree();
  const long m = iKnotVector->GetKnotMultiplicity(iKnotIndex + 1);
  const long q = d + 1 - m;
  std::vector<double> scratch;
  if (!ioWork)
  {
    scratch.assign(static_cast<size_t>(5 * d + 2), 0.0);
    ioWork = scratch.data();
  }
  double* alpha = ioWork;
  double* beta = ioWork + d;
  double* flat = ioWork + 2 * d;
  double* c = ioWork + 4 * d;
  const double* knots = nullptr;
  iKnotVector->GetKnots(knots);
  ComputeInsertionMatrixCoeff(iKnotVector, d, knots[iKnotIndex], iKnotIndex, m, alpha, beta, flat, c[0]);
  if (q >= 1)
  {
    c[1] = c[0] / beta[0];
    for (long i = 2; i <= q; ++i)
      c[i] = alpha[i - 2] * c[i - 1] / beta[i - 1];
    c[q + 1] = alpha[q - 1] * c[q];
  }
  else
    // A knot of multiplicity d + 1 splits the poles: its weight is the gap between the two around it.
    c[1] = c[0];
  double sum = 0.0;
  for (long i = 0; i <= q + 1; ++i)
    sum += c[i];

  long before = 0;
  for (long rank = 1; rank <= iKnotIndex; ++rank)
    before += iKnotVector->GetKnotMultiplicity(rank);
  const long nbPoles = iKnotVector->GetNumberOfControlPoints();
  const long components = std::clamp(iComponents, 0L, 3L);
  double largest = 0.0;
  for (long form = 0; form < iFormCount; ++form)
  {
    double combination[3] = {0.0, 0.0, 0.0};
    for (long i = 0; i <= q + 1; ++i)
    {
      const long pole = iKnotVector->VirtualToRealVertex(before - i);
      if (pole < 0 || pole >= nbPoles)
        return;
      const KORMathPoint& point = iPoles[iLayout == 0 ? pole * iFormCount + form : form * nbPoles + pole];
      double coordinates[3];
      point.GetCoord(coordinates);
      const double factor = (i % 2 == 0 ? 1.0 : -1.0) * c[q + 1 - i];
      for (long k = 0; k < components; ++k)
        combination[k] += factor * coordinates[k];
    }
    double square = 0.0;
    for (long k = 0; k < components; ++k)
      square += combination[k] * combination[k];
    largest = std::max(largest, square);
  }
  oWeight = std::sqrt(largest) / sum;
}

long Calcul_r_pour_jpol(const long& iFallback, const long& iNbKnots, const long* iMultiplicities, const long& iIndex)
{
  long withGaps = 0;
  long flat = 0;
  for (long i = 0; i < iNbKnots; ++i)
  {
    withGaps += iMultiplicities[i] + 1;
    flat += iMultiplicities[i];
    if (withGaps >= iIndex + 1)
      return flat - 1;
  }
  return iFallback;
}

double Knot_etendu(const long&, const long& iNbKnots, const double* iKnots, const long* iMultiplicities,
                   const long& iIndex)
{
  long flat = 0;
  for (long i = 0; i < iNbKnots; ++i)
  {
    flat += iMultiplicities[i];
    if (flat >= iIndex + 1)
      return iKnots[i];
  }
  return iKnots[0];
}

long r_Knot_etendu(const long& iLastKnot, const long* iMultiplicities)
{
  long sum = 0;
  for (long i = 0; i <= iLastKnot; ++i)
    sum += iMultiplicities[i];
  return sum;
}
