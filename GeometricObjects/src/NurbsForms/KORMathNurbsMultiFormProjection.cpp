#include "KORMathNurbsMultiForm.h"

#include "KORKnotVector.h"
#include "KORKnotVectorArcTerms.h"
#include "KORMathConstants.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KnotVectors/KORNurbsKnotSequence.h"
#include "KORNurbsPolynomials.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

namespace
{
// The symmetric Gram matrix of the new basis: a band for a clamped basis, dense when the poles wrap.
class GramMatrix
{
public:
  GramMatrix(long iOrder, long iHalfBand, bool iDense)
    : _halfBand(iDense ? iOrder : iHalfBand),
      _values(static_cast<size_t>(iOrder) * static_cast<size_t>(_halfBand), 0.0)
  {
  }

  void Add(long iRow, long iColumn, double iValue)
  {
    const long low = std::min(iRow, iColumn);
    const long high = std::max(iRow, iColumn);
    _values[static_cast<size_t>(low * _halfBand + (high - low))] += iValue;
  }

  double At(long iRow, long iColumn) const
  {
    const long low = std::min(iRow, iColumn);
    const long high = std::max(iRow, iColumn);
    return high - low < _halfBand ? _values[static_cast<size_t>(low * _halfBand + (high - low))] : 0.0;
  }

  long HalfBand() const { return _halfBand; }

private:
  long _halfBand;
  std::vector<double> _values;
};

// The new basis polynomials of an arc, derived, shifted and rewritten on [-1, 1] into one flat
// buffer held for the whole projection, so that no overlap of arcs allocates.
class OverlapBasis
{
public:
  OverlapBasis(long iCount, size_t iStride)
    : _stride(iStride), _values(static_cast<size_t>(iCount) * iStride, 0.0), _sizes(static_cast<size_t>(iCount), 0)
  {
  }

  // The arc's basis from its coefficient block (KORKnotVector::ComputeArcInto: entry k (degree + 1) + r
  // is the coefficient of t^(degree - k) of polynomial r), derived iOrder times, from local variable
  // iShift on, over iLength.
  void Set(const double* iBlock, long iOrder, double iShift, double iLength)
  {
    // A cubic's basis derived once, the segmentation's and most projections' case, with its sizes known
    // here: the same steps unrolled.
    if (_sizes.size() == 4 && iOrder == 1)
      SetSized(iBlock, 4, 1, iShift, iLength);
    else
      SetSized(iBlock, _sizes.size(), iOrder, iShift, iLength);
  }

  // Integral of polynomial k against iOther (rewritten on [-1, 1]) over iLength.
  double Integral(long iK, const double* iOther, size_t iOtherSize, double iLength) const
  {
    const size_t k = static_cast<size_t>(iK);
    return KORNurbsPolynomials::ProductIntegral(_values.data() + k * _stride, _sizes[k], iOther, iOtherSize, iLength);
  }
  double Integral(long iK, long iL, double iLength) const
  {
    const size_t l = static_cast<size_t>(iL);
    return Integral(iK, _values.data() + l * _stride, _sizes[l], iLength);
  }

private:
  [[gnu::always_inline]] void SetSized(const double* iBlock, size_t iSize, long iOrder, double iShift,
                                       double iLength)
  {
    for (size_t k = 0; k < iSize; ++k)
    {
      double* slot = _values.data() + k * _stride;
      for (size_t power = 0; power < iSize; ++power)
        slot[power] = iBlock[(iSize - 1 - power) * iSize + k];
      _sizes[k] = KORNurbsPolynomials::DeriveInPlace(slot, iSize, iOrder);
      KORNurbsPolynomials::ShiftInPlace(slot, _sizes[k], iShift);
      KORNurbsPolynomials::ToSymmetricIntervalInPlace(slot, _sizes[k], iLength);
    }
  }

  size_t _stride;
  std::vector<double> _values;
  std::vector<size_t> _sizes;
};

// One old arc's coordinate polynomial derived iOrder times, from local variable iShift on, over
// iLength, into ioOld; its new size.
[[gnu::always_inline]] inline size_t RewriteOld(const double* iCoefficients, size_t iSize, long iOrder,
                                                double iShift, double iLength, double* ioOld)
{
  std::copy_n(iCoefficients, iSize, ioOld);
  const size_t size = KORNurbsPolynomials::DeriveInPlace(ioOld, iSize, iOrder);
  KORNurbsPolynomials::ShiftInPlace(ioOld, size, iShift);
  KORNurbsPolynomials::ToSymmetricIntervalInPlace(ioOld, size, iLength);
  return size;
}

// The sequence's ArcOf for parameters that mostly rise, as the new arcs' ends do: a walk from the last
// answer to the same arc (upper bound of the inner knots) instead of a binary search per parameter. A
// periodic sequence or a NaN goes to ArcOf.
class ArcWalk
{
public:
  explicit ArcWalk(const KORNurbsKnotSequence& iSequence) : _sequence(iSequence) {}

  long ArcOf(double iParameter)
  {
    const std::vector<double>& knots = _sequence.Knots();
    const long last = static_cast<long>(knots.size()) - 1;
    if (_sequence.IsPeriodic() || std::isnan(iParameter) || last < 1)
      return _sequence.ArcOf(iParameter);
    long arc = std::clamp(_arc, 1L, last);
    while (arc < last && knots[static_cast<size_t>(arc)] <= iParameter)
      ++arc;
    while (arc > 1 && knots[static_cast<size_t>(arc - 1)] > iParameter)
      --arc;
    return _arc = arc;
  }

private:
  const KORNurbsKnotSequence& _sequence;
  long _arc = 1;
};

// Knot after the second knot when that one is simple, else the second knot itself (from either end).
double SecondDerivativeKnot(const std::vector<double>& iKnots, const std::vector<long>& iMultiplicities, bool iAtEnd)
{
  const size_t n = iKnots.size();
  if (!iAtEnd)
    return iMultiplicities[1] == 1 && n > 2 ? iKnots[2] : iKnots[1];
  return iMultiplicities[n - 2] == 1 && n > 2 ? iKnots[n - 3] : iKnots[n - 2];
}

// End poles of the new form that keep the position, the tangent (order 1) and the second derivative
// (order 2) of the old one at one end: oFixed[k] is the new pole k from that end.
void FixEndPoles(const KORNurbsKnotSequence& iOld, const KORNurbsKnotSequence& iNew, const std::vector<double>& iRows,
                 size_t iWidth, long iOrder, bool iAtEnd, std::vector<std::vector<double>>& oFixed)
{
  oFixed.assign(static_cast<size_t>(iOrder + 1), std::vector<double>(iWidth, 0.0));
  if (iOrder < 0)
    return;
  const long nbOld = iOld.PoleCount();
  auto old = [&](long iFromEnd) {
    const long pole = iAtEnd ? nbOld - 1 - iFromEnd : iFromEnd;
    return iRows.data() + static_cast<size_t>(pole) * iWidth;
  };
  const std::vector<double>& oldKnots = iOld.Knots();
  const std::vector<double>& newKnots = iNew.Knots();
  const double oldEnd = iAtEnd ? oldKnots.back() : oldKnots.front();
  const double newEnd = iAtEnd ? newKnots.back() : newKnots.front();
  const double h = std::fabs(SecondDerivativeKnot(oldKnots, iOld.Multiplicities(), iAtEnd) - oldEnd);
  const double h1 = std::fabs((iAtEnd ? oldKnots[oldKnots.size() - 2] : oldKnots[1]) - oldEnd);
  const double h1New = std::fabs((iAtEnd ? newKnots[newKnots.size() - 2] : newKnots[1]) - newEnd);
  const double hNew = std::fabs(SecondDerivativeKnot(newKnots, iNew.Multiplicities(), iAtEnd) - newEnd);
  const double d = static_cast<double>(iOld.Degree());
  const double dNew = static_cast<double>(iNew.Degree());

  std::copy_n(old(0), iWidth, oFixed[0].begin());
  if (iOrder < 1)
    return;
  const double ratio = (h1New / h1) * (d / dNew);
  for (size_t c = 0; c < iWidth; ++c)
    oFixed[1][c] = (1.0 - ratio) * old(0)[c] + ratio * old(1)[c];
  if (iOrder < 2)
    return;
  const double a = d * (d - 1.0) / (h1 * h1);
  const double u = d * (d - 1.0) / (h1 * h);
  const double aNew = dNew * (dNew - 1.0) / (h1New * h1New);
  const double uNew = dNew * (dNew - 1.0) / (h1New * hNew);
  for (size_t c = 0; c < iWidth; ++c)
  {
    // Old second derivative (zero for a linear form, which has no third pole to read).
    const double second = iOld.Degree() < 2 ? 0.0 : u * old(2)[c] - (u + a) * old(1)[c] + a * old(0)[c];
    oFixed[2][c] = second / uNew + (1.0 + aNew / uNew) * oFixed[1][c] - (aNew / uNew) * oFixed[0][c];
  }
}
} // namespace

std::vector<double> KORMathNurbsMultiForm::ArcPolynomials(const std::vector<double>& iRows, long iWidth) const
{
  const long degree = _knotVector->GetDegree();
  const size_t size = static_cast<size_t>(degree + 1);
  const size_t width = static_cast<size_t>(iWidth);
  const long nbArcs = _knotVector->GetNumberOfArcs();
  std::vector<double> result(static_cast<size_t>(nbArcs) * width * size, 0.0);
  std::vector<long> poles(size);
  for (long arc = 0; arc < nbArcs; ++arc)
  {
    KORArcPoles(*_knotVector, arc, poles.data());
    double* sums = result.data() + static_cast<size_t>(arc) * width * size;
    for (long k = 0; k <= degree; ++k)
    {
      const double* values = iRows.data() + static_cast<size_t>(poles[static_cast<size_t>(k)]) * width;
      KORAddArcTerm(*_knotVector, arc, k, values, width, sums);
    }
  }
  return result;
}

bool KORMathNurbsMultiForm::Project(const KORKnotVector& iTarget, long iMode, long iStartOrder, long iEndOrder,
                                    long iIsRational, std::vector<double>& oRows,
                                    const std::vector<double>* iArcCoefficients) const
{
  // The old forms as rows: homogeneous when rational, the Cartesian poles alone otherwise.
  std::vector<double> oldRows;
  if (iIsRational)
    oldRows = Rows();
  else
    for (const KORMathPoint& pole : _poles)
      oldRows.insert(oldRows.end(), {pole.GetX(), pole.GetY(), pole.GetZ()});
  const long width = _nbForms * (iIsRational ? 4 : 3);
  const size_t columns = static_cast<size_t>(width);

  const KORNurbsKnotSequence oldSequence(*_knotVector);
  const KORNurbsKnotSequence newSequence(iTarget);
  const long oldDegree = oldSequence.Degree();
  const long newDegree = newSequence.Degree();
  const long nbPoles = newSequence.PoleCount();
  const bool periodic = _knotVector->IsPeriodic() || iTarget.IsPeriodic();

  long startOrder = periodic ? -1 : (iIsRational ? 0 : iStartOrder);
  long endOrder = periodic ? -1 : (iIsRational ? 0 : iEndOrder);
  long normOrder = std::max(0L, std::min({std::min(startOrder, endOrder) + 1, newDegree - 1, 2L}));
  if (newDegree > 12 && !periodic)
  {
    normOrder = 2;
    startOrder = endOrder = 1;
  }

  // Gram matrix of the derived new basis, exact per arc.
  GramMatrix gram(nbPoles, newDegree + 1, periodic);
  // The new basis arc by arc in one block, written in place: the target's own polynomial cache would
  // make degree + 1 polynomial objects per arc, each read once here.
  const std::vector<double>& newKnots = newSequence.Knots();
  const long newArcs = newSequence.ArcCount();
  const size_t newSize = static_cast<size_t>(newDegree + 1);
  std::vector<double> newBlock(newSize * newSize, 0.0);
  // The real poles of the new arc's basis functions, read by every Gram term and overlap.
  std::vector<long> newPoles(newSize, 0);
  OverlapBasis basis(newDegree + 1, newSize);

  // Right-hand sides: the derived new basis against the derived old forms, over every overlap of arcs,
  // arc by arc after the arc's Gram terms.
  std::vector<double> rhs(static_cast<size_t>(nbPoles) * columns, 0.0);
  // The caller's block is ArcPolynomials of these very rows (one non-rational form of 3 columns).
  const size_t oldBlock = static_cast<size_t>(_knotVector->GetNumberOfArcs()) * columns *
                          static_cast<size_t>(_knotVector->GetDegree() + 1);
  const bool given = iArcCoefficients && !iIsRational && width == 3 && iArcCoefficients->size() == oldBlock;
  std::vector<double> summed;
  if (!given)
    summed = ArcPolynomials(oldRows, width);
  const std::vector<double>& oldPolynomials = given ? *iArcCoefficients : summed;
  const std::vector<double>& oldKnots = oldSequence.Knots();
  const size_t oldSize = static_cast<size_t>(oldDegree + 1);
  // One old arc's coordinate polynomial, reused for every overlap.
  std::vector<double> old(std::max<size_t>(oldSize, 1), 0.0);
  const bool sameArcs = iMode == 1 && oldSequence.ArcCount() == newArcs;
  ArcWalk oldArcs(oldSequence);
  for (long arc = 0; arc < newArcs; ++arc)
  {
    const double newStart = newKnots[static_cast<size_t>(arc)];
    const double newEnd = newKnots[static_cast<size_t>(arc + 1)];
    const double margin = (newEnd - newStart + 1.0) * KOREpsg;
    const long firstOld = sameArcs ? arc + 1 : oldArcs.ArcOf(newStart + margin);
    const long lastOld = sameArcs ? arc + 1 : oldArcs.ArcOf(newEnd - margin);
    const long first = newSequence.SpanOfArc(arc + 1) - newDegree;
    const double length = newEnd - newStart;
    iTarget.ComputeArcInto(arc, newBlock.data());
    basis.Set(newBlock.data(), normOrder, 0.0, length);
    for (long k = 0; k <= newDegree; ++k)
      newPoles[static_cast<size_t>(k)] = newSequence.RealPole(first + k);
    for (long k = 0; k <= newDegree; ++k)
      for (long l = k; l <= newDegree; ++l)
      {
        const long row = newPoles[static_cast<size_t>(k)];
        const long column = newPoles[static_cast<size_t>(l)];
        const double integral = basis.Integral(k, l, length);
        gram.Add(row, column, row == column && k != l ? 2.0 * integral : integral);
      }
    // An overlap that is the whole new arc reuses the basis just built for the Gram terms.
    bool wholeArc = true;
    for (long oldArc = firstOld; oldArc <= lastOld; ++oldArc)
    {
      const long realArc = oldSequence.RealArc(oldArc);
      const double oldStart = oldSequence.ArcStart(oldArc);
      const double oldEnd =
        oldStart + (oldKnots[static_cast<size_t>(realArc)] - oldKnots[static_cast<size_t>(realArc - 1)]);
      const double low = std::max(oldStart, newStart);
      const double high = std::min(oldEnd, newEnd);
      if (!(high > low))
        continue;
      if (!(wholeArc && low == newStart && high == newEnd))
      {
        basis.Set(newBlock.data(), normOrder, low - newStart, high - low);
        wholeArc = false;
      }
      for (size_t q = 0; q < columns; ++q)
      {
        const double* coefficients =
          oldPolynomials.data() + (static_cast<size_t>(realArc - 1) * columns + q) * oldSize;
        // A cubic form derived once (sizes known here, the steps unrolled), else any.
        const size_t size = oldSize == 4 && normOrder == 1
                              ? RewriteOld(coefficients, 4, 1, low - oldStart, high - low, old.data())
                              : RewriteOld(coefficients, oldSize, normOrder, low - oldStart, high - low, old.data());
        for (long k = 0; k <= newDegree; ++k)
          rhs[static_cast<size_t>(newPoles[static_cast<size_t>(k)]) * columns + q] +=
            basis.Integral(k, old.data(), size, high - low);
      }
    }
  }

  // Fixed end poles, then the others by Cholesky, one right-hand side per coordinate.
  oRows.assign(static_cast<size_t>(nbPoles) * columns, 0.0);
  std::vector<std::vector<double>> fixed;
  FixEndPoles(oldSequence, newSequence, oldRows, columns, startOrder, false, fixed);
  for (long k = 0; k <= startOrder; ++k)
    std::copy(fixed[static_cast<size_t>(k)].begin(), fixed[static_cast<size_t>(k)].end(),
              oRows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(k) * columns));
  FixEndPoles(oldSequence, newSequence, oldRows, columns, endOrder, true, fixed);
  for (long k = 0; k <= endOrder; ++k)
    std::copy(fixed[static_cast<size_t>(k)].begin(), fixed[static_cast<size_t>(k)].end(),
              oRows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(nbPoles - 1 - k) * columns));

  const long firstUnknown = startOrder + 1;
  const long nbUnknowns = nbPoles - startOrder - endOrder - 2;
  if (nbUnknowns > 0)
  {
    const long halfBand = std::min(gram.HalfBand(), nbUnknowns);
    std::unique_ptr<KORMathNxNBandSymMatrix> band;
    std::unique_ptr<KORMathNxNFullSymMatrix> full;
    if (periodic)
      full = std::make_unique<KORMathNxNFullSymMatrix>(nbUnknowns);
    else
      band = std::make_unique<KORMathNxNBandSymMatrix>(nbUnknowns, halfBand);
    for (long i = 0; i < nbUnknowns; ++i)
      for (long j = i; j < std::min(nbUnknowns, i + halfBand); ++j)
      {
        const double value = gram.At(firstUnknown + i, firstUnknown + j);
        if (full)
          full->SetCoef(i, j, value);
        else
          band->SetCoef(i, j, value);
      }
    std::vector<long> fixedPoles;
    for (long k = 0; k < nbPoles; ++k)
      if (k < firstUnknown || k >= firstUnknown + nbUnknowns)
        fixedPoles.push_back(k);
    std::vector<double> unknowns(static_cast<size_t>(nbUnknowns));
    for (size_t q = 0; q < columns; ++q)
    {
      for (long i = 0; i < nbUnknowns; ++i)
      {
        const long pole = firstUnknown + i;
        double value = rhs[static_cast<size_t>(pole) * columns + q];
        for (const long k : fixedPoles)
          value -= gram.At(pole, k) * oRows[static_cast<size_t>(k) * columns + q];
        unknowns[static_cast<size_t>(i)] = value;
      }
      const long diagnostic = full ? full->SolveCholesky(unknowns.data()) : band->SolveCholesky(unknowns.data());
      if (diagnostic != 0)
        Refuse(__FILE__, __LINE__);
      for (long i = 0; i < nbUnknowns; ++i)
        oRows[static_cast<size_t>(firstUnknown + i) * columns + q] = unknowns[static_cast<size_t>(i)];
    }
  }

  if (!iIsRational)
    return true;
  for (size_t k = 3; k < oRows.size(); k += 4)
    if (oRows[k] < KORSqrtEpsg)
      return false;
  return true;
}

void KORMathNurbsMultiForm::ChangeKnotValuesAndMultiplicities(const KORKnotVector* iKnotVector, long iMode,
                                                              long iStartOrder, long iEndOrder,
                                                              const std::vector<double>* iArcCoefficients)
{
  if (!_knotVector || !iKnotVector)
    return;
  long startOrder = iStartOrder < 0 || iStartOrder > 2 ? 0 : iStartOrder;
  long endOrder = iEndOrder < 0 || iEndOrder > 2 ? 0 : iEndOrder;
  if (iKnotVector->GetNumberOfControlPoints() < startOrder + endOrder + 2)
    return;
  // A second derivative kept by a linear form would divide by zero.
  const long newDegree = iKnotVector->GetDegree();
  startOrder = std::min(startOrder, newDegree);
  endOrder = std::min(endOrder, newDegree);

  std::vector<double> rows;
  long isRational = _isRational;
  if (!Project(*iKnotVector, iMode, startOrder, endOrder, isRational, rows, _dimension == 3 ? iArcCoefficients : nullptr))
  {
    // Vanishing weights: the forms are projected again without them.
    isRational = 0;
    Project(*iKnotVector, iMode, startOrder, endOrder, isRational, rows);
  }
  Commit(std::make_unique<KORKnotVector>(*iKnotVector), rows, isRational);
}

namespace
{
// The poles of the C2 form on iTarget (inner multiplicity degree - 2) of C2-joined arcs, each holding three
// columns, read off the arcs in turn: iArc(a) makes arc a (from 1) and gives its poles, pole i of column c at
// i * iColumns + c, valid until the next call.
template <typename TArc>
std::vector<KORMathPoint> C2PolesOfArcs(const TArc& iArc, size_t iColumns, const KORKnotVector& iTarget)
{
  const long degree = iTarget.GetDegree();
  const long nbKnots = iTarget.GetNumberOfKnots();
  const double* knots = nullptr;
  iTarget.GetKnots(knots);
  // As many as the target has: written in turn, with no room check per pole.
  std::vector<KORMathPoint> poles(static_cast<size_t>(iTarget.GetNumberOfControlPoints()) * iColumns / 3);
  KORMathPoint* next = poles.data();
  auto push = [&](auto iValue) {
    for (size_t column = 0; column + 2 < iColumns; column += 3)
      *next++ = KORMathPoint(iValue(column), iValue(column + 1), iValue(column + 2));
  };
  for (long arc = 1; arc < nbKnots; ++arc)
  {
    const double* const arcPoles = iArc(arc);
    auto pole = [&](long iPole, size_t iColumn) {
      return arcPoles[static_cast<size_t>(iPole) * iColumns + iColumn];
    };
    if (arc == 1)
    {
      push([&](size_t c) { return pole(0, c); });
      push([&](size_t c) { return pole(1, c); });
    }
    for (long i = 2; i <= degree - 2; ++i)
      push([&](size_t c) { return pole(i, c); });
    if (arc + 1 == nbKnots)
    {
      push([&](size_t c) { return pole(degree - 1, c); });
      push([&](size_t c) { return pole(degree, c); });
      break;
    }
    // The pole of the inner knot, its blossom continued from the arc's last two inner poles.
    const double ratio = (knots[arc + 1] - knots[arc]) / (knots[arc] - knots[arc - 1]);
    push([&](size_t c) {
      const double last = pole(degree - 1, c);
      return last + ratio * (last - pole(degree - 2, c));
    });
  }
  return poles;
}
} // namespace

KORMathNurbsMultiForm::KORMathNurbsMultiForm(const KORKnotVector* iKnotVector, const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivatives,
                                             const KORMathSetOfPointsND* iSecondDerivatives)
{
  if (!iKnotVector || !iPoints || !iFirstDerivatives || iKnotVector->IsPeriodic())
    Refuse(__FILE__, __LINE__);
  const long nbKnots = iKnotVector->GetNumberOfKnots();
  const long dimensionIn = iPoints->GetDimension();
  auto matches = [&](const KORMathSetOfPointsND* iSet) {
    return !iSet || (iSet->GetDimension() == dimensionIn && iSet->GetNumberOfPoints() == nbKnots);
  };
  if (iPoints->GetNumberOfPoints() != nbKnots || !matches(iFirstDerivatives) || !matches(iSecondDerivatives) ||
      !(dimensionIn == 2 || (dimensionIn >= 3 && dimensionIn % 3 == 0)))
    Refuse(__FILE__, __LINE__);

  const long degree = iKnotVector->GetDegree();
  const double* knots = nullptr;
  iKnotVector->GetKnots(knots);
  // The target refuses a degree below 3 (inner multiplicity d - 2 < 1) before any pole is written.
  std::vector<long> multiplicities(static_cast<size_t>(nbKnots), degree - 2);
  multiplicities.front() = multiplicities.back() = degree + 1;
  KORKnotVector target(degree, 0, nbKnots, knots, multiplicities.data(), 0);

  const long nbForms = dimensionIn <= 3 ? 1 : dimensionIn / 3;
  const size_t columns = static_cast<size_t>(nbForms) * 3;
  const size_t nbPoles = static_cast<size_t>((nbKnots - 1) * degree + 1);
  // Coordinate c of form f in a point's row (a missing third coordinate is 0).
  const size_t dimension = static_cast<size_t>(dimensionIn);
  auto coordinate = [dimension](const double* iRow, size_t iColumn) {
    return iColumn < dimension ? iRow[iColumn] : 0.0;
  };
  const double d = static_cast<double>(degree);
  // Bernstein weights of the degree elevation of a cubic to the degree, the same for every arc.
  auto binomial = &KORNurbsKnotSequence::Binomial;
  std::vector<double> elevation(static_cast<size_t>(degree + 1) * 4, 0.0);
  for (long i = 0; i <= degree; ++i)
    for (long j = std::max(0L, i - (degree - 3)); j <= std::min(3L, i); ++j)
      elevation[static_cast<size_t>(4 * i + j)] = binomial(3, j) * binomial(degree - 3, i - j) / binomial(degree, i);
  // The end poles of each arc (three a side with second derivatives, two without) are set from the
  // derivatives below: only the poles between them come from the raised cubic.
  const long firstElevated = iSecondDerivatives ? 3 : 2;
  const long lastElevated = degree - firstElevated;
  // One arc's poles at a time (neighbouring arcs share the knot's point): pole i of column c at i * columns + c.
  std::vector<double> arcPoles(static_cast<size_t>(degree + 1) * columns);
  // The arc maker for kColumns columns that are all the points' coordinates (3: one form in space, its loops
  // unrolled), or for any columns (0).
  auto arcMaker = [&](auto iFixed) {
    constexpr size_t kColumns = decltype(iFixed)::value;
    return [&](long arc) -> const double* {
      const double h = knots[arc] - knots[arc - 1];
      // The arc's factors and the rows of its two ends' data, the same for every column.
      const double third = h / 3.0;
      const double byDegree = h / d;
      const double square = h * h / (d * (d - 1.0));
      const double* const points[2] = {iPoints->GetPoint(arc - 1), iPoints->GetPoint(arc)};
      const double* const firsts[2] = {iFirstDerivatives->GetPoint(arc - 1), iFirstDerivatives->GetPoint(arc)};
      const double* const seconds[2] = {iSecondDerivatives ? iSecondDerivatives->GetPoint(arc - 1) : nullptr,
                                        iSecondDerivatives ? iSecondDerivatives->GetPoint(arc) : nullptr};
      const size_t count = kColumns > 0 ? kColumns : columns;
      auto value = [&](const double* iRow, size_t iColumn) {
        return kColumns > 0 ? iRow[iColumn] : coordinate(iRow, iColumn);
      };
      auto pole = [&](long iIndex, size_t iColumn) -> double& {
        return arcPoles[static_cast<size_t>(iIndex) * count + iColumn];
      };
      for (size_t column = 0; column < count; ++column)
      {
        const double p0 = value(points[0], column);
        const double p1 = value(points[1], column);
        const double t0 = value(firsts[0], column);
        const double t1 = value(firsts[1], column);
        if (firstElevated <= lastElevated)
        {
          const double cubic[4] = {p0, p0 + third * t0, p1 - third * t1, p1};
          for (long i = firstElevated; i <= lastElevated; ++i)
          {
            double sum = 0.0;
            for (long j = std::max(0L, i - (degree - 3)); j <= std::min(3L, i); ++j)
              sum += elevation[static_cast<size_t>(4 * i + j)] * cubic[j];
            pole(i, column) = sum;
          }
        }
        pole(0, column) = p0;
        pole(1, column) = p0 + byDegree * t0;
        if (iSecondDerivatives)
          pole(2, column) = square * value(seconds[0], column) + 2.0 * pole(1, column) - pole(0, column);
        pole(degree, column) = p1;
        pole(degree - 1, column) = p1 - byDegree * t1;
        if (iSecondDerivatives)
          pole(degree - 2, column) =
            square * value(seconds[1], column) + 2.0 * pole(degree - 1, column) - pole(degree, column);
      }
      return arcPoles.data();
    };
  };
  const auto makeArc = arcMaker(std::integral_constant<size_t, 0>());
  // With second derivatives from degree 5 on the arcs join C2, as the target does: its poles are read
  // straight off each arc as it is made, with no Bezier knot vector (whose pole count outgrows the limit
  // first) and no rows of every arc.
  if (iSecondDerivatives && degree >= 5)
  {
    _poles = dimension == 3 ? C2PolesOfArcs(arcMaker(std::integral_constant<size_t, 3>()), columns, target)
                            : C2PolesOfArcs(makeArc, columns, target);
    // What Fill would leave, without copying the poles or the knot vector once more.
    _knotVector = std::make_unique<KORKnotVector>(std::move(target));
    _indexOffset = _knotVector->GetIndexOffset();
    _knotVector->SetIndexOffset(0);
    _weights.clear();
    _isRational = 0;
    _dimension = dimensionIn <= 3 ? dimensionIn : 3;
    _nbForms = nbForms;
    return;
  }
  std::vector<double> rows(nbPoles * columns, 0.0);
  for (long arcIndex = 1; arcIndex < nbKnots; ++arcIndex)
  {
    const double* const arc = makeArc(arcIndex);
    std::copy(arc, arc + arcPoles.size(), rows.data() + static_cast<size_t>((arcIndex - 1) * degree) * columns);
  }
  std::vector<long> bezierMultiplicities(static_cast<size_t>(nbKnots), degree);
  bezierMultiplicities.front() = bezierMultiplicities.back() = degree + 1;
  const KORKnotVector bezier(degree, 0, nbKnots, knots, bezierMultiplicities.data(), 0);
  std::vector<KORMathPoint> poles(nbPoles * static_cast<size_t>(nbForms));
  for (size_t k = 0; k < poles.size(); ++k)
    poles[k] = KORMathPoint(rows[3 * k], rows[3 * k + 1], rows[3 * k + 2]);
  Fill(poles.data(), 0, bezier, dimensionIn <= 3 ? dimensionIn : 3, nbForms, nullptr);

  ChangeKnotValuesAndMultiplicities(&target, 1, 0, 0);
}
