#include "KORNurbsPoleRows.h"

#include "FreeFormNurbs/KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KnotVectors/KORNurbsKnotSequence.h"

#include <algorithm>
#include <utility>

KORNurbsPoleRows::KORNurbsPoleRows(const KORKnotVector& iKnotVector, long iWidth, std::vector<double> iRows)
    : _knotVector(std::make_unique<KORKnotVector>(iKnotVector)), _width(iWidth), _rows(std::move(iRows))
{
}

KORNurbsPoleRows::KORNurbsPoleRows(KORNurbsPoleRows&&) noexcept = default;

KORNurbsPoleRows& KORNurbsPoleRows::operator=(KORNurbsPoleRows&&) noexcept = default;

KORNurbsPoleRows::~KORNurbsPoleRows() = default;

long KORNurbsPoleRows::GetNumberOfRows() const
{
  return _width > 0 ? static_cast<long>(_rows.size()) / _width : 0;
}

std::unique_ptr<KORKnotVector> KORNurbsPoleRows::TakeKnotVector()
{
  return std::move(_knotVector);
}

void KORNurbsPoleRows::IncreaseDegree(long iIncrement)
{
  if (!_knotVector || iIncrement < 1)
    return;
  auto raised = std::make_unique<KORKnotVector>(*_knotVector);
  raised->SetDegree(_knotVector->GetDegree() + iIncrement);
  std::vector<double> elevated;
  if (KORNurbsKnotSequence(*_knotVector).ElevatedRows(_rows.data(), _width, iIncrement, elevated) &&
      static_cast<size_t>(raised->GetNumberOfControlPoints() * _width) == elevated.size())
  {
    _knotVector = std::move(raised);
    _rows = std::move(elevated);
    return;
  }
  // Periodic or discontinuous: one degree at a time through blossoms.
  for (long step = 0; step < iIncrement; ++step)
  {
    auto next = std::make_unique<KORKnotVector>(*_knotVector);
    next->SetDegree(_knotVector->GetDegree() + 1);
    _rows = KORNurbsKnotSequence(*_knotVector).RefinedRows(_rows.data(), _width, KORNurbsKnotSequence(*next), true);
    _knotVector = std::move(next);
  }
}

KORKnotVector KORNurbsPoleRows::AppendRaisedRows(long iIncrement, std::vector<double>& ioBuffer) const
{
  if (!_knotVector)
    return KORKnotVector(1);
  if (iIncrement >= 1)
  {
    KORKnotVector raised(*_knotVector);
    raised.SetDegree(_knotVector->GetDegree() + iIncrement);
    const size_t before = ioBuffer.size();
    if (KORNurbsKnotSequence(*_knotVector).ElevatedRows(_rows.data(), _width, iIncrement, ioBuffer) &&
        static_cast<size_t>(raised.GetNumberOfControlPoints() * _width) == ioBuffer.size() - before)
      return raised;
    ioBuffer.resize(before);
  }
  KORNurbsPoleRows copy(*_knotVector, _width, _rows);
  copy.IncreaseDegree(iIncrement);
  ioBuffer.insert(ioBuffer.end(), copy._rows.begin(), copy._rows.end());
  return *copy._knotVector;
}

long KORNurbsPoleRows::RemoveKnots(const double* iKnots, long iNbKnots, long iCount)
{
  if (!_knotVector)
    return 0;
  const KORNurbsKnotSequence sequence(*_knotVector);
  // The recurrence reads a clamped sequence; a periodic one has no numbering for it.
  if (sequence.IsPeriodic())
    return -1;
  if (!iKnots || iNbKnots < 1 || iCount < 1)
    return 0;
  std::vector<double> knots = sequence.Knots();
  std::vector<long> multiplicities = sequence.Multiplicities();
  const long degree = sequence.Degree();
  const long rowCount = GetNumberOfRows();
  const size_t width = static_cast<size_t>(_width);
  auto row = [&](long iRow) { return _rows.data() + static_cast<size_t>(iRow) * width; };
  // Rows below `settled` are in their final place; a row at or above it still lies `dropped` rows
  // further: each row moves once, however many are removed.
  long settled = 0;
  long dropped = 0;
  auto settle = [&](long iEnd) {
    if (settled >= iEnd)
      return;
    if (dropped)
      std::copy(row(settled + dropped), row(iEnd + dropped), row(settled));
    settled = iEnd;
  };
  std::vector<double> flat;
  for (long k = 0; k < iNbKnots; ++k)
  {
    const long knot = KORFrFFormTools::FindKnot(knots, iKnots[k]);
    // End knots hold the clamping: removing one of their occurrences would read before the first pole.
    if (knot <= 0 || knot + 1 >= static_cast<long>(knots.size()))
      continue;
    long multiplicity = multiplicities[static_cast<size_t>(knot)];
    if (multiplicity < iCount)
      continue;
    if (flat.empty())
      for (long j = 0; j <= sequence.PoleCount() + degree; ++j)
        flat.push_back(sequence.At(j));
    const double value = knots[static_cast<size_t>(knot)];
    for (long removal = 0; removal < iCount; ++removal)
    {
      const long lastOccurrence = KORFrFFormTools::FirstOccurrence(multiplicities, knot + 1) - 1;
      const long last = lastOccurrence - 1;
      const long first = last - multiplicity + 1;
      const long start = last - degree;
      // The knots once the occurrence is gone.
      flat.erase(flat.begin() + lastOccurrence);
      settle(first + 2);
      for (long position = start + 1; position <= first; ++position)
      {
        const double high = flat[static_cast<size_t>(position + degree)];
        const double low = flat[static_cast<size_t>(position)];
        const double alpha = (high - value) / (high - low);
        double* current = row(position);
        const double* previous = current - width;
        for (size_t c = 0; c < width; ++c)
          current[c] = (current[c] - alpha * previous[c]) / (1.0 - alpha);
      }
      // Row first + 1 goes: the settled rows above it move down one.
      std::copy(row(first + 2), row(settled), row(first + 1));
      --settled;
      ++dropped;
      --multiplicity;
      multiplicities[static_cast<size_t>(knot)] = multiplicity;
    }
    if (multiplicity == 0)
    {
      knots.erase(knots.begin() + knot);
      multiplicities.erase(multiplicities.begin() + knot);
    }
  }
  if (!dropped)
    return 0;
  settle(rowCount - dropped);
  _rows.resize(static_cast<size_t>(rowCount - dropped) * width);
  _knotVector = std::make_unique<KORKnotVector>(degree, 0, static_cast<long>(knots.size()), knots.data(),
                                                multiplicities.data(), _knotVector->GetIndexOffset());
  return dropped;
}
