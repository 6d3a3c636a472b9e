#include "KORSectionDeformation.h"

#include "KORBreakInfo.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoThrow.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMathConstants.h"
#include "KORMathNxNMatrix.h"
#include "KORMathPlane.h"
#include "KORSectionDeformSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
const char* const SectionDeformationName = "KORSectionDeformation";

// The share of tangency of a record: a law between key sections may overshoot [0, 1], and a share
// beyond it would bend the section past tangency.
double SectionRatioOf(const KORBreakInfo& iRecord)
{
  const double ratio = iRecord._g1Ratio;
  if (!(ratio > 0.))
    return 0.;
  return std::min(ratio, 1.);
}
} // namespace

KORSectionDeformation::KORSectionDeformation(long iPieceCount) : _pieceCount(iPieceCount)
{
  if (iPieceCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iPieceCount");
}

KORSectionDeformation::~KORSectionDeformation() = default;

void KORSectionDeformation::SetClosure(unsigned char iClosed)
{
  const unsigned char closed = iClosed ? 1 : 0;
  if (closed != _closed)
    _sized = false;
  _closed = closed;
}

void KORSectionDeformation::DeformSection(KORFrFNurbsMultiForm** ioPieces, KORBreakInfo* iBreaks)
{
  DeformSection(ioPieces, ioPieces, iBreaks);
}

void KORSectionDeformation::DeformSection(KORFrFNurbsMultiForm** iIn, KORFrFNurbsMultiForm** oOut,
                                          KORBreakInfo* iBreaks)
{
  if (!_sized)
    Size(iIn);
  Check(iIn, oOut, iBreaks);
  for (int k = 0; k < _breakCount; ++k)
    _ratios[k] = SectionRatioOf(iBreaks[k + 1]);
  ReadPoles(iIn);
  DeformToExtConstraints(iBreaks);
  DeformToG1();
  WritePoles(oOut);
}

void KORSectionDeformation::Size(KORFrFNurbsMultiForm** iIn)
{
  if (!iIn)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformationName, "KORFrFNurbsMultiForm");
  const int n = static_cast<int>(_pieceCount);
  std::vector<int> counts(n);
  for (int k = 0; k < n; ++k)
  {
    if (!iIn[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformationName, "KORFrFNurbsMultiForm");
    counts[k] = static_cast<int>(iIn[k]->GetNumberOfCPsByForm());
    // A piece needs both its ends.
    if (counts[k] < 2)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
  }
  _breakCount = _closed ? n : n - 1;
  _piecePoleCounts = std::move(counts);
  _firstPoles.assign(n, 0);
  _lastPoles.assign(n, 0);
  int running = 0;
  for (int k = 0; k < n; ++k)
  {
    _firstPoles[k] = running;
    running += _piecePoleCounts[k];
    _lastPoles[k] = running - 1;
  }
  _poleCount = running;
  _poles.assign(_poleCount, KORMathPoint());
  _ratios.assign(_breakCount, 0.);
  _startDeltas.assign(n, KORMathVector());
  _endDeltas.assign(n, KORMathVector());
  _deltasKnown.assign(n, 0);
  _sized = true;
}

// Every check comes before anything is read or written, so that a refused section stays as it was.
void KORSectionDeformation::Check(KORFrFNurbsMultiForm** iIn, KORFrFNurbsMultiForm** oOut,
                                  const KORBreakInfo* iBreaks) const
{
  if (!iIn || !oOut)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformationName, "KORFrFNurbsMultiForm");
  if (!iBreaks)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformationName, "KORBreakInfo");
  for (int k = 0; k < _pieceCount; ++k)
  {
    if (!iIn[k] || !oOut[k])
      KORFrFRaise(0x20003, __FILE__, __LINE__, SectionDeformationName, "KORFrFNurbsMultiForm");
    if (iIn[k]->GetNumberOfCPsByForm() != _piecePoleCounts[k] || oOut[k]->GetNumberOfCPsByForm() != _piecePoleCounts[k])
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
    for (long j = 1; j <= _piecePoleCounts[k]; ++j)
      if (!KORSectionPoleIsFinite(iIn[k]->GetOneControlPoint(j, 1)))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
  }
}

void KORSectionDeformation::ReadPoles(KORFrFNurbsMultiForm** iIn)
{
  for (int k = 0; k < _pieceCount; ++k)
    for (int j = 0; j < _piecePoleCounts[k]; ++j)
      _poles[_firstPoles[k] + j] = iIn[k]->GetOneControlPoint(j + 1, 1);
}

void KORSectionDeformation::WritePoles(KORFrFNurbsMultiForm** oOut) const
{
  for (int k = 0; k < _pieceCount; ++k)
    for (int j = 0; j < _piecePoleCounts[k]; ++j)
      oOut[k]->SetOneControlPoint(j + 1, 1, _poles[_firstPoles[k] + j]);
}

int KORSectionDeformation::Wrap(int iIndex) const
{
  const int wrapped = iIndex % _poleCount;
  return wrapped < 0 ? wrapped + _poleCount : wrapped;
}

int KORSectionDeformation::HasBreakAtBothEnds(int iPiece) const
{
  return _closed || (iPiece > 0 && iPiece < _pieceCount - 1);
}

double KORSectionDeformation::PieceLength(int iPiece) const
{
  return _poles[_firstPoles[iPiece]].DistanceTo(_poles[_lastPoles[iPiece]]);
}

// ---- External constraints ----

// The pieces whose tangent pole the record would move keep their two end conditions only with four
// poles or more.
int KORSectionDeformation::HasRoomForTangent(int iRecord) const
{
  const int n = static_cast<int>(_pieceCount);
  auto roomy = [this](int iPiece) { return _piecePoleCounts[iPiece] >= 4; };
  if (iRecord > 0 && iRecord < n)
    return roomy(iRecord - 1) && roomy(iRecord);
  const int own = iRecord == 0 ? 0 : n - 1;
  const int other = iRecord == 0 ? n - 1 : 0;
  return roomy(own) && (!_closed || roomy(other));
}

void KORSectionDeformation::DeformToExtConstraints(const KORBreakInfo* iBreaks)
{
  const int n = static_cast<int>(_pieceCount);
  for (int i = 0; i <= n; ++i)
  {
    const KORBreakInfo& record = iBreaks[i];
    if (!record._isConstrained || !record._hasExternalConstraint)
      continue;
    KORMathPlane* made = nullptr;
    record.EvalExternalConstraint(made);
    const std::unique_ptr<KORMathPlane> plane(made);
    if (!plane || !HasRoomForTangent(i))
      continue;
    const int vertex = i == 0 ? -1 : (i == n ? _poleCount - 1 : _lastPoles[i - 1]);
    if (i > 0)
      _poles[vertex - 1] = plane->Project(_poles[vertex - 1]);
    if (i < n)
      _poles[vertex + 2] = plane->Project(_poles[vertex + 2]);
  }
}

// ---- G1 ----

void KORSectionDeformation::DeformToG1()
{
  FlatZones();
  Breaks();
}

// Runs of at least two straight pieces, each deformed once over the breaks inside it; on a closed
// section a run may cross the closing break, its breaks then numbered on past the break count.
void KORSectionDeformation::FlatZones()
{
  const int n = static_cast<int>(_pieceCount);
  if (n < 2)
    return;
  int curved = -1;
  for (int k = 0; k < n && curved < 0; ++k)
    if (!IsStraight(k))
      curved = k;
  if (curved < 0 && _closed)
  {
    FlatZoneDeformation(0, n);
    return;
  }
  // Start after a curved piece so that no run is cut in two by the closing break.
  const int start = _closed ? curved + 1 : 0;
  const int end = _closed ? curved + n : n - 1;
  int run = 0;
  for (int k = start; k <= end + 1; ++k)
  {
    if (k <= end && IsStraight(k % n))
    {
      ++run;
      continue;
    }
    if (run >= 2)
    {
      const int first = (k - run) % n;
      FlatZoneDeformation(first, first + run - 2);
    }
    run = 0;
  }
}

void KORSectionDeformation::FlatZoneDeformation(int iFirst, int iLast)
{
  const int n = static_cast<int>(_pieceCount);
  const int rows = iLast - iFirst + 1;
  KORMathNxNMatrix matrix(rows);
  std::vector<double> values(3 * static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i)
  {
    const int k = (iFirst + i) % _breakCount;
    const double ratio = _ratios[k];
    const double before = PieceLength(k);
    const double after = PieceLength((k + 1) % n);
    const double share = before / (before + after + 1e-100);
    matrix.SetCoef(i, i, 1.);
    if (i > 0)
      matrix.SetCoef(i, i - 1, (share - 1.) * ratio);
    if (i < rows - 1)
      matrix.SetCoef(i, i + 1, -ratio * share);
    auto add = [&values, rows, i](double iWeight, const KORMathPoint& iPoint) {
      values[i] += iWeight * iPoint.GetX();
      values[rows + i] += iWeight * iPoint.GetY();
      values[2 * rows + i] += iWeight * iPoint.GetZ();
    };
    add(1. - ratio, _poles[_lastPoles[k]]);
    if (i == 0)
      add(ratio * (1. - share), _poles[_firstPoles[k]]);
    if (i == rows - 1)
      add(ratio * share, _poles[_firstPoles[(k + 1) % n] + 1]);
  }
  if (matrix.Solve(values.data(), 3) != 0)
    KORGeoThrowInternalError(0x20002, "KORFrFSweepCrvCrvMk2");
  for (int i = 0; i < rows; ++i)
  {
    const int k = (iFirst + i) % _breakCount;
    const KORMathPoint junction(values[i], values[rows + i], values[2 * rows + i]);
    _poles[_lastPoles[k]] = junction;
    _poles[Wrap(_lastPoles[k] + 1)] = junction;
  }
}

void KORSectionDeformation::MovePole(int iPole, int iStep, int iPiecePoleCount, const KORMathVector& iDelta)
{
  _poles[Wrap(iPole)] += iDelta;
  if (iPiecePoleCount > 4)
    _poles[Wrap(iPole + iStep)] += 0.5 * iDelta;
  if (iPiecePoleCount > 6)
    _poles[Wrap(iPole + 2 * iStep)] += 0.25 * iDelta;
}

// A quadratic between two breaks has one free pole for both: it waits for the two deltas and is
// placed once at the crossing of the two tangents they ask for.
void KORSectionDeformation::RecordQuadraticDelta(int iPiece, int iAtStart, const KORMathVector& iDelta)
{
  (iAtStart ? _startDeltas : _endDeltas)[iPiece] = iDelta;
  _deltasKnown[iPiece] |= iAtStart ? 1 : 2;
  if (_deltasKnown[iPiece] != 3)
    return;
  _deltasKnown[iPiece] = 0;
  QuadraticZoneDeformation(_firstPoles[iPiece] + 1, _endDeltas[iPiece], _startDeltas[iPiece]);
}

void KORSectionDeformation::Breaks()
{
  const int n = static_cast<int>(_pieceCount);
  std::fill(_deltasKnown.begin(), _deltasKnown.end(), 0);
  for (int j = 0; j < _breakCount; ++j)
  {
    const int next = (j + 1) % n;
    const int a = _piecePoleCounts[j];
    const int b = _piecePoleCounts[next];
    const int m = _lastPoles[j];
    const double ratio = _ratios[j];
    KORMathVector before, after;
    int moveBefore = 0, moveAfter = 0;
    if (ratio >= KOREpsilon)
    {
      const KORMathPoint& previous = _poles[Wrap(m - 1)];
      const KORMathPoint& junction = _poles[m];
      const KORMathPoint& other = _poles[Wrap(m + 1)];
      const KORMathPoint& following = _poles[Wrap(m + 2)];
      int degenerate = 0;
      if (a == 2 && b > 2)
      {
        const KORMathPoint foot = KORSectionFootOnLine(following, other, other - previous, degenerate, KOREpsg);
        after = degenerate ? KORMathVector() : ratio * (foot - following);
        moveAfter = 1;
      }
      else if (a > 2 && b == 2)
      {
        const KORMathPoint foot = KORSectionFootOnLine(previous, junction, junction - following, degenerate, KOREpsg);
        before = degenerate ? KORMathVector() : ratio * (foot - previous);
        moveBefore = 1;
      }
      else if (a > 2 && b > 2)
      {
        const KORMathPoint foot = KORSectionFootOnLine(junction, previous, following - previous, degenerate, KOREpsg);
        before = after = ratio * (junction - foot);
        moveBefore = moveAfter = 1;
      }
    }
    const int quadraticBefore = a == 3 && HasBreakAtBothEnds(j);
    const int quadraticAfter = b == 3 && HasBreakAtBothEnds(next);
    if (quadraticBefore)
      RecordQuadraticDelta(j, 0, before);
    else if (moveBefore)
      MovePole(m - 1, -1, a, before);
    if (quadraticAfter)
      RecordQuadraticDelta(next, 1, after);
    else if (moveAfter)
      MovePole(m + 2, 1, b, after);
  }
}

void KORSectionDeformation::QuadraticZoneDeformation(int iPole, const KORMathVector& iEndDelta,
                                                     const KORMathVector& iStartDelta)
{
  const KORMathPoint a = _poles[Wrap(iPole - 1)];
  const KORMathPoint middle = _poles[Wrap(iPole)];
  const KORMathPoint b = _poles[Wrap(iPole + 1)];
  const KORMathVector u = (middle + iStartDelta) - a;
  const KORMathVector v = (middle + iEndDelta) - b;
  const KORMathVector chord = b - a;
  const double d = u * chord, j = v * chord, i = u * v, k = v * v, e = u * u;
  const double determinant = k * e - i * i;
  double s = 0., t = 0.;
  if (std::fabs(i) >= KOREpsg && std::fabs(determinant) >= 1e-6)
  {
    s = (k * d - i * j) / determinant;
    t = (i * d - e * j) / determinant;
  }
  else if (std::fabs(i) >= KOREpsg)
  {
    s = j / i;
    t = -d / i;
  }
  else
  {
    // A tangent of no length is its own end point.
    s = e >= KOREpsg ? d / e : 0.;
    t = k >= KOREpsg ? -j / k : 0.;
  }
  const KORMathPoint onFirst = a + s * u;
  const KORMathPoint onSecond = b + t * v;
  _poles[Wrap(iPole)] = onFirst + 0.5 * (onSecond - onFirst);
}
