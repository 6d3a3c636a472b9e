#include "KORMathNurbsMultiForm.h"

#include "FreeFormNurbs/KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KnotVectors/KORNurbsKnotSequence.h"
#include "KORNurbsPoleRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The knot vector of a sequence once the knots are given their multiplicities; null when nothing changes.
std::unique_ptr<KORKnotVector> InsertedInto(const KORNurbsKnotSequence& sequence, const double* iKnots,
                                            const long* iMultiplicities, long iCount)
{
  const long degree = sequence.Degree();
  const bool periodic = sequence.IsPeriodic();
  // Room for every new knot up front: an insertion never reallocates.
  std::vector<double> knots;
  std::vector<long> multiplicities;
  knots.reserve(sequence.Knots().size() + static_cast<size_t>(iCount));
  multiplicities.reserve(knots.capacity());
  knots = sequence.Knots();
  multiplicities = sequence.Multiplicities();
  const double first = knots.front();
  const double period = knots.back() - first;
  bool changed = false;
  for (long k = 0; k < iCount; ++k)
  {
    double value = iKnots[k];
    const long target = iMultiplicities[k];
    // A periodic form repeats every period: a value is placed in the first.
    if (periodic && (value < first || value > knots.back()))
      value -= std::floor((value - first) / period) * period;
    const long changedKnot = KORFrFFormTools::RaiseOrInsertKnot(knots, multiplicities, value, target);
    if (changedKnot < 0)
      continue;
    // A value of a periodic form is placed inside the period: only an end knot raised reaches 0 or the last.
    if (periodic && (changedKnot == 0 || changedKnot + 1 == static_cast<long>(knots.size())))
      multiplicities.front() = multiplicities.back() = target;
    changed = true;
  }
  if (!changed)
    return nullptr;
  // A periodic vector whose ends reach multiplicity d + 1 is the clamped one.
  const long isPeriodic = periodic && multiplicities.front() != degree + 1 ? 1 : 0;
  // The knot vector validates the request (order, range, multiplicities) before anything changes.
  return std::make_unique<KORKnotVector>(degree, isPeriodic, static_cast<long>(knots.size()), knots.data(),
                                         multiplicities.data(), 0);
}
} // namespace

std::unique_ptr<KORKnotVector> KORMathNurbsMultiForm::InsertedKnotVector(const double* iKnots,
                                                                         const long* iMultiplicities,
                                                                         long iCount) const
{
  return InsertedInto(KORNurbsKnotSequence(*_knotVector), iKnots, iMultiplicities, iCount);
}

void KORMathNurbsMultiForm::MultipleKnotInsertion(const double* iKnots, const long* iMultiplicities,
                                                  const long& iCount)
{
  if (!_knotVector || iCount < 1 || !iKnots || !iMultiplicities)
    return;
  std::vector<double> rows;
  std::unique_ptr<KORKnotVector> target =
    InsertKnotsIntoRows(*_knotVector, iKnots, iMultiplicities, iCount, Rows().data(), RowWidth(), rows);
  if (target)
    Commit(std::move(target), rows, _isRational);
}

std::unique_ptr<KORKnotVector> KORMathNurbsMultiForm::InsertKnotsIntoRows(const KORKnotVector& iCurrent,
                                                                          const double* iKnots,
                                                                          const long* iMultiplicities, long iCount,
                                                                          const double* iRows, long iWidth,
                                                                          std::vector<double>& oRows)
{
  if (iCount < 1 || !iKnots || !iMultiplicities)
    return nullptr;
  // One sequence of the current knots serves the new knot vector and the poles.
  const KORNurbsKnotSequence current(iCurrent);
  std::unique_ptr<KORKnotVector> target = InsertedInto(current, iKnots, iMultiplicities, iCount);
  if (!target)
    return nullptr;
  oRows = current.RefinedRows(iRows, iWidth, KORNurbsKnotSequence(*target), false);
  return target;
}

bool KORMathNurbsMultiForm::InsertionMakes(const KORKnotVector& iArc, const KORKnotVector& iTarget)
{
  const long count = iTarget.GetNumberOfKnots();
  if (iArc.GetNumberOfKnots() != 2 || count < 3 || iArc.IsPeriodic() || iTarget.IsPeriodic() ||
      iArc.GetDegree() != iTarget.GetDegree())
    return false;
  const double* ends = nullptr;
  const double* knots = nullptr;
  iArc.GetKnots(ends);
  iTarget.GetKnots(knots);
  // The insertion keeps the arc's own end values.
  if (std::memcmp(ends, knots, sizeof(double)) != 0 || std::memcmp(ends + 1, knots + count - 1, sizeof(double)) != 0)
    return false;
  // Each inner knot, taken in order, must be a new knot: none within the insertion's tolerance of the
  // knots already there, of which the one before it and the last one are the nearest.
  for (long k = 1; k + 1 < count; ++k)
  {
    const double tolerance = KORFrFFormTools::RelativeKnotTolerance(knots[k]);
    if (std::fabs(knots[k - 1] - knots[k]) <= tolerance || std::fabs(knots[count - 1] - knots[k]) <= tolerance)
      return false;
  }
  return true;
}

std::unique_ptr<KORKnotVector> KORMathNurbsMultiForm::InsertKnotsOfIntoRows(const KORKnotVector& iArc,
                                                                            const KORKnotVector& iTarget,
                                                                            const double* iRows, long iWidth,
                                                                            std::vector<double>& oRows)
{
  auto target = std::make_unique<KORKnotVector>();
  target->AssignKnotsOf(iTarget);
  oRows = KORNurbsKnotSequence(iArc).RefinedRows(iRows, iWidth, iTarget.GetKnotSequence(), false);
  return target;
}

void KORMathNurbsMultiForm::KnotInsertion(const double& iKnot, const long& iMultiplicity)
{
  MultipleKnotInsertion(&iKnot, &iMultiplicity, 1);
}

KORMathNurbsMultiForm* KORMathNurbsMultiForm::Piece(const KORNurbsKnotSequence& iSequence, long iStartKnot,
                                                    long iEndKnot) const
{
  const long degree = iSequence.Degree();
  const std::vector<long>& multiplicities = iSequence.Multiplicities();
  const long firstPole = KORFrFFormTools::FirstOccurrence(multiplicities, iStartKnot + 1) - 1 - degree;
  const long lastPole = KORFrFFormTools::FirstOccurrence(multiplicities, iEndKnot) - 1;
  std::vector<double> knots(iSequence.Knots().begin() + iStartKnot, iSequence.Knots().begin() + iEndKnot + 1);
  std::vector<long> pieceMultiplicities(multiplicities.begin() + iStartKnot, multiplicities.begin() + iEndKnot + 1);
  pieceMultiplicities.front() = pieceMultiplicities.back() = degree + 1;
  const KORKnotVector knotVector(degree, 0, static_cast<long>(knots.size()), knots.data(), pieceMultiplicities.data(),
                                 0);
  const size_t begin = static_cast<size_t>(firstPole) * static_cast<size_t>(_nbForms);
  const size_t end = static_cast<size_t>(lastPole + 1) * static_cast<size_t>(_nbForms);
  const std::vector<KORMathPoint> poles(_poles.begin() + static_cast<std::ptrdiff_t>(begin),
                                        _poles.begin() + static_cast<std::ptrdiff_t>(end));
  std::vector<double> weights;
  if (_isRational)
    weights.assign(_weights.begin() + static_cast<std::ptrdiff_t>(begin),
                   _weights.begin() + static_cast<std::ptrdiff_t>(end));
  auto piece = std::make_unique<KORMathNurbsMultiForm>();
  piece->Fill(poles.data(), _isRational, knotVector, _dimension, _nbForms, _isRational ? weights.data() : nullptr);
  return piece.release();
}

void KORMathNurbsMultiForm::ActiveSplit(const double* iDomain)
{
  if (!_knotVector || !iDomain)
    return;
  const double start = std::min(iDomain[0], iDomain[1]);
  const double end = std::max(iDomain[0], iDomain[1]);
  const double* knots = nullptr;
  _knotVector->GetKnots(knots);
  const double firstKnot = knots[0];
  const double lastKnot = knots[_knotVector->GetNumberOfKnots() - 1];
  const double startTolerance = KORFrFFormTools::RelativeKnotTolerance(start);
  const double endTolerance = KORFrFFormTools::RelativeKnotTolerance(end);
  if (std::fabs(start - firstKnot) <= startTolerance && std::fabs(end - lastKnot) <= endTolerance)
    return;
  if (start < firstKnot - startTolerance || end > lastKnot + endTolerance)
    Refuse(__FILE__, __LINE__);
  // A domain narrower than the knot tolerance has no arc to keep.
  if (end - start <= std::max(startTolerance, endTolerance))
    Refuse(__FILE__, __LINE__);

  // Worked on a copy, so that the multi-form changes only once the piece exists.
  KORMathNurbsMultiForm work(*this);
  const long degree = _knotVector->GetDegree();
  if (KORNurbsKnotSequence(*_knotVector).IsPeriodic())
    work.KnotInsertion(firstKnot, degree + 1);
  const double domain[2] = {std::max(start, firstKnot), std::min(end, lastKnot)};
  const long targets[2] = {degree, degree};
  work.MultipleKnotInsertion(domain, targets, 2);

  const KORNurbsKnotSequence sequence(*work._knotVector);
  const long startKnot = KORFrFFormTools::FindKnot(sequence.Knots(), domain[0]);
  const long endKnot = KORFrFFormTools::FindKnot(sequence.Knots(), domain[1]);
  std::unique_ptr<KORMathNurbsMultiForm> piece(work.Piece(sequence, startKnot, endKnot));
  _knotVector = std::move(piece->_knotVector);
  _poles = std::move(piece->_poles);
  _weights = std::move(piece->_weights);
}

KORMathNurbsMultiForm** KORMathNurbsMultiForm::Explode(const double* iParameters, const long& iCount)
{
  if (!_knotVector || iCount <= 0 || !iParameters)
    Refuse(__FILE__, __LINE__);
  const double* knots = nullptr;
  _knotVector->GetKnots(knots);
  const double firstKnot = knots[0];
  const double lastKnot = knots[_knotVector->GetNumberOfKnots() - 1];
  for (long k = 0; k < iCount; ++k)
  {
    const double parameter = iParameters[k];
    if (parameter < firstKnot || parameter > lastKnot || (k > 0 && parameter - iParameters[k - 1] <= KOREpsg))
      Refuse(__FILE__, __LINE__);
  }

  const long degree = _knotVector->GetDegree();
  if (KORNurbsKnotSequence(*_knotVector).IsPeriodic())
    KnotInsertion(firstKnot, degree + 1);
  std::vector<double> splits(iParameters, iParameters + iCount);
  if (std::fabs(splits.front() - firstKnot) < KORSqrtEpsg)
    splits.erase(splits.begin());
  if (!splits.empty() && std::fabs(splits.back() - lastKnot) < KORSqrtEpsg)
    splits.pop_back();
  if (!splits.empty())
    MultipleKnotInsertion(splits.data(), std::vector<long>(splits.size(), degree).data(),
                          static_cast<long>(splits.size()));

  const KORNurbsKnotSequence sequence(*_knotVector);
  const std::vector<double>& newKnots = sequence.Knots();
  const long nbKnots = static_cast<long>(newKnots.size());
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> pieces;
  long pieceStart = 0;
  for (long k = 1; k < nbKnots; ++k)
  {
    const double knot = newKnots[static_cast<size_t>(k)];
    const bool isSplit = std::any_of(splits.begin(), splits.end(), [knot](double iSplit) {
      return std::fabs(iSplit - knot) <= KORFrFFormTools::RelativeKnotTolerance(iSplit);
    });
    if (!isSplit && k + 1 < nbKnots)
      continue;
    pieces.emplace_back(Piece(sequence, pieceStart, k));
    const double pieceEnd = knot;
    const double pieceBegin = newKnots[static_cast<size_t>(pieceStart)];
    pieceStart = k;
    if (_isLimited != 1)
      continue;
    // Each piece keeps the part of the source's limits that it holds.
    KORMathNurbsMultiForm& piece = *pieces.back();
    const double low = _limitStart;
    const double high = _limitEnd;
    if (pieceEnd < low || pieceBegin > high)
      piece._isLimited = 2;
    else if (pieceBegin < low && pieceEnd > high)
    {
      if (std::fabs(low - pieceEnd) > KORSqrtEpsg && std::fabs(high - pieceBegin) > KORSqrtEpsg)
        piece.SetLimits(low, high);
      else
        piece._isLimited = 2;
    }
    else if (pieceBegin < low && low < pieceEnd)
    {
      if (std::fabs(low - pieceEnd) > KORSqrtEpsg)
        piece.SetLimits(low, pieceEnd);
      else
        piece._isLimited = 2;
    }
    else if (pieceBegin < high && high < pieceEnd)
    {
      if (std::fabs(high - pieceBegin) > KORSqrtEpsg)
        piece.SetLimits(pieceBegin, high);
      else
        piece._isLimited = 2;
    }
  }

  // At most iCount + 1 pieces, and always a null entry after the last one.
  auto result = new KORMathNurbsMultiForm*[static_cast<size_t>(iCount) + 2]();
  for (size_t k = 0; k < pieces.size() && k <= static_cast<size_t>(iCount); ++k)
    result[k] = pieces[k].release();
  return result;
}

void KORMathNurbsMultiForm::NaturalKnotRemoval(const double& iKnot, const long& iCount)
{
  NaturalKnotRemoval(&iKnot, 1, iCount);
}

void KORMathNurbsMultiForm::NaturalKnotRemoval(const double* iKnots, long iNbKnots, long iCount)
{
  if (!_knotVector || iCount < 1 || iNbKnots < 1)
    return;
  KORNurbsPoleRows rows(*_knotVector, RowWidth(), Rows());
  const long removed = rows.RemoveKnots(iKnots, iNbKnots, iCount);
  if (removed < 0)
    Refuse(__FILE__, __LINE__);
  if (removed > 0)
    Commit(rows.TakeKnotVector(), rows.GetRows(), _isRational);
}
