#include "KORSectionDeformationLaws.h"

#include "KORBreakInfo.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORSectionDeformSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const char* const SectionLawsName = "KORSectionDeformEngine";
// Polygon length at or below which a piece counts as collapsed.
constexpr double SectionDegenerateLength = 1e-8;
// Squared distance of a junction to its tangent line at or below which the junction is tangent.
constexpr double SectionTangentSquareDistance = 1e-8;
} // namespace

KORSectionKeySections::KORSectionKeySections(int iSectionCount, const double* iParams, int iPieceCount,
                                             KORFrFNurbsMultiForm*** iSections, unsigned char iClosed)
  : _closed(iClosed ? 1 : 0)
{
  if (!iParams || !iSections)
    KORFrFRaise(0x20003, __FILE__, __LINE__, SectionLawsName, iParams ? "KORFrFNurbsMultiForm" : "double");
  if (iSectionCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iSectionCount");
  if (iPieceCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iPieceCount");
  for (int i = 0; i < iSectionCount; ++i)
  {
    if (!iSections[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, SectionLawsName, "KORFrFNurbsMultiForm");
    for (int k = 0; k < iPieceCount; ++k)
      if (!iSections[i][k])
        KORFrFRaise(0x20003, __FILE__, __LINE__, SectionLawsName, "KORFrFNurbsMultiForm");
  }
  ReadCounts(iSections[0], iPieceCount);
  ReadParameters(iSectionCount, iParams);
  const bool reversed = iSectionCount >= 2 && iParams[0] > iParams[1];
  for (int r = 0; r < iSectionCount; ++r)
    _rows.push_back(ReadRow(iSections[reversed ? iSectionCount - 1 - r : r]));
  // A single section stands at both ends of its law.
  if (iSectionCount == 1)
    _rows.push_back(_rows.front());
}

void KORSectionKeySections::ReadCounts(KORFrFNurbsMultiForm** iFirst, int iPieceCount)
{
  _piecePoles.resize(iPieceCount);
  _firstPoles.resize(iPieceCount);
  int running = 0;
  for (int k = 0; k < iPieceCount; ++k)
  {
    const long count = iFirst[k]->GetNumberOfCPsByForm();
    if (count < 2)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
    _firstPoles[k] = running;
    _piecePoles[k] = static_cast<int>(count);
    running += static_cast<int>(count);
  }
  _poleCount = running;
}

KORSectionKeySections::Row KORSectionKeySections::ReadRow(KORFrFNurbsMultiForm** iSection) const
{
  Row row;
  row.poles.reserve(_poleCount);
  row.degenerate.resize(_piecePoles.size());
  for (size_t k = 0; k < _piecePoles.size(); ++k)
  {
    const KORFrFNurbsMultiForm* piece = iSection[k];
    if (piece->GetNumberOfCPsByForm() != _piecePoles[k])
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
    for (long j = 1; j <= _piecePoles[k]; ++j)
    {
      row.poles.push_back(piece->GetOneControlPoint(j, 1));
      if (!KORSectionPoleIsFinite(row.poles.back()))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
    }
    row.degenerate[k] = piece->GetPolygonLength() <= SectionDegenerateLength ? 1 : 0;
  }
  return row;
}

void KORSectionKeySections::ReadParameters(int iSectionCount, const double* iParams)
{
  for (int i = 0; i < iSectionCount; ++i)
    if (!std::isfinite(iParams[i]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "iParams");
  if (iSectionCount == 1)
  {
    _lawParameters = {0., 1.};
    return;
  }
  const bool reversed = iParams[0] > iParams[1];
  for (int r = 0; r < iSectionCount; ++r)
    _lawParameters.push_back(iParams[reversed ? iSectionCount - 1 - r : r]);
  // A law needs its parameters strictly increasing.
  for (int r = 1; r < iSectionCount; ++r)
    if (!(_lawParameters[r - 1] < _lawParameters[r]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "iParams");
}

namespace
{
// Value of one break in one key section; NaN when both pieces of the break collapse there.
class SectionBreakValue
{
public:
  SectionBreakValue(const KORSectionKeySections& iKeys, int iRow) : _keys(iKeys), _row(iRow) {}

  double Of(int iBreak) const
  {
    const int n = _keys.PieceCount();
    const int before = iBreak;
    const int after = (iBreak + 1) % n;
    const bool beforeGone = _keys.IsDegenerate(_row, before);
    const bool afterGone = _keys.IsDegenerate(_row, after);
    if (beforeGone && afterGone)
      return std::numeric_limits<double>::quiet_NaN();
    const int previousPiece = beforeGone ? Search(before, -1) : before;
    const int nextPiece = afterGone ? Search(after, 1) : after;
    if (previousPiece < 0 || nextPiece < 0)
      return 1.;
    const KORMathPoint& junction = _keys.Pole(_row, _keys.LastPole(before));
    const KORMathPoint& last = _keys.Pole(_row, _keys.LastPole(previousPiece) - 1);
    const KORMathPoint& next = _keys.Pole(_row, _keys.FirstPole(nextPiece) + 1);
    int degenerate = 0;
    const KORMathPoint foot = KORSectionFootOnLine(junction, last, next - last, degenerate, KOREpsg);
    return junction.SquareDistanceTo(foot) <= SectionTangentSquareDistance ? 1. : 0.;
  }

private:
  // The nearest piece that does not collapse, from iPiece in the step's direction (wrapping on a
  // closed section); -1 past an end of an open one.
  int Search(int iPiece, int iStep) const
  {
    const int n = _keys.PieceCount();
    for (int i = 1; i < n; ++i)
    {
      int k = iPiece + i * iStep;
      if (!_keys.Closed() && (k < 0 || k >= n))
        return -1;
      k = ((k % n) + n) % n;
      if (!_keys.IsDegenerate(_row, k))
        return k;
    }
    return -1;
  }

  const KORSectionKeySections& _keys;
  int _row;
};

// Sections where both pieces collapse take the value of the section before them; the first ones,
// having none, take that of the first section after them where a piece remains.
void SectionFillCollapsed(std::vector<double>& ioValues)
{
  const auto known = std::find_if(ioValues.begin(), ioValues.end(), [](double iValue) { return !std::isnan(iValue); });
  const double lead = known == ioValues.end() ? 0. : *known;
  double previous = lead;
  for (double& value : ioValues)
  {
    if (std::isnan(value))
      value = previous;
    previous = value;
  }
}
} // namespace

std::vector<std::vector<double>> KORSectionLawValues(const KORSectionKeySections& iKeys, const KORBreakInfo* iBreaks)
{
  const int n = iKeys.PieceCount();
  std::vector<std::vector<double>> values(iKeys.BreakCount(), std::vector<double>(iKeys.RowCount(), 0.));
  for (int h = 0; h < iKeys.BreakCount(); ++h)
  {
    const int d = (h + 1) % n;
    // Two straight pieces from a constrained vertex stay a corner.
    if (iKeys.PiecePoles(h) == 2 && iKeys.PiecePoles(d) == 2 && iBreaks[h]._isConstrained)
      continue;
    for (int r = 0; r < iKeys.RowCount(); ++r)
      values[h][r] = SectionBreakValue(iKeys, r).Of(h);
    SectionFillCollapsed(values[h]);
  }
  return values;
}
