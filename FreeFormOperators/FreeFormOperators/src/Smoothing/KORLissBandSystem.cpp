#include "KORLissBandSystem.h"

#include "KORLissBandDeterminant.h"
#include "KORLissQuinticRows.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPolynomX.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cmath>

namespace
{
// The general solver refuses longer domains after its C1 reparametrisation.
constexpr double kLissBandMaxLength = 1e13;

// The basis functions of an arc at a local parameter, by Horner's scheme on every function at once from
// the knot vector's coefficient block: the sums of KORMathPolynomX::Eval.
void LissBasisValues(const double* iBlock, size_t iWidth, double iLocal, double* oValues)
{
  std::fill(oValues, oValues + iWidth, 0.0);
  for (size_t k = 0; k < iWidth; ++k)
    for (size_t r = 0; r < iWidth; ++r)
      oValues[r] = oValues[r] * iLocal + iBlock[k * iWidth + r];
}

bool LissBandDomainAccepted(const KORFrFNurbsMultiForm& iForm)
{
  KORFrFNurbsMultiForm normal(iForm);
  normal.NormalReparametrisationForC1(1);
  const KORKnotVector* knots = normal.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  return values[knots->GetNumberOfKnots() - 1] - values[0] <= kLissBandMaxLength;
}
} // namespace

bool KORLissBandSystem::Solve(KORFrFNurbsMultiForm& ioForm, const long* iFixed, const double* iPoints,
                              const double* iParams, long iCount)
{
  const KORKnotVector* knots = ioForm.GetKnotVector();
  // A periodic basis wraps around the poles, out of the band.
  if (!knots || knots->IsPeriodic() || ioForm.GetNumberOfForms() != 1 || iCount <= 0 || !iFixed)
    return false;
  const long poles = ioForm.GetNumberOfCPsByForm();
  if (iFixed[0] < 0 || iFixed[1] < 0 || poles - iFixed[0] - iFixed[1] <= 0 || !LissBandDomainAccepted(ioForm))
    return false;
  if (!Accumulate(ioForm, iPoints, iParams, iCount) || IsSingular())
    return false;

  _mask.assign(static_cast<size_t>(poles), 0);
  std::fill(_mask.begin() + iFixed[0], _mask.end() - iFixed[1], 1);
  _solution.assign(3 * static_cast<size_t>(poles), 0.0);
  // Free poles start from their right-hand sides, fixed ones keep their value.
  for (long i = 0; i < poles; ++i)
  {
    double xyz[3];
    const bool free = _mask[static_cast<size_t>(i)] != 0;
    if (!free)
      ioForm.GetOneControlPoint(i + 1, 1).GetCoord(xyz);
    for (long c = 0; c < 3; ++c)
      _solution[static_cast<size_t>(c * poles + i)] = free ? _right[static_cast<size_t>(c * poles + i)] : xyz[c];
  }
  if (_normal.Cholesky(_mask.data()) != 0)
    return false;
  for (long c = 0; c < 3; ++c)
    if (_normal.SolveCholesky(_solution.data() + c * poles) != 0)
      return false;
  for (long i = 0; i < poles; ++i)
  {
    const double* s = _solution.data() + i;
    ioForm.SetOneControlPoint(i + 1, 1, KORMathPoint(s[0], s[poles], s[2 * poles]));
  }
  return true;
}

bool KORLissBandSystem::Accumulate(const KORFrFNurbsMultiForm& iForm, const double* iPoints, const double* iParams,
                                   long iCount)
{
  const KORKnotVector* knots = iForm.GetKnotVector();
  const long degree = knots->GetDegree();
  const long poles = iForm.GetNumberOfCPsByForm();
  _poles = poles;
  _width = degree + 1;
  _band.assign(static_cast<size_t>(poles * _width), 0.0);
  _right.assign(3 * static_cast<size_t>(poles), 0.0);
  _hits.assign(static_cast<size_t>(poles), 0);
  _rowValues.resize(static_cast<size_t>(_width));
  AssignArcs(*knots, iParams, iCount);
  const double* values = nullptr;
  knots->GetKnots(values);
  // Rows of one arc follow each other when the parameters increase: each run of them is summed at once.
  for (long j = 0; j < iCount;)
  {
    const long arc = _rowArcs[static_cast<size_t>(j)];
    long end = j + 1;
    while (end < iCount && _rowArcs[static_cast<size_t>(end)] == arc)
      ++end;
    if (arc >= 0)
      AddArcRows(knots->GetBasisCoefficients(arc), values[arc], _arcPoles[static_cast<size_t>(arc)], iPoints, iParams,
                 j, end);
    j = end;
  }
  // A weak column makes the general solver report its arcs.
  if (poles > degree + 1)
    for (long i = 0; i < poles; ++i)
      if (_hits[static_cast<size_t>(i)] <= degree - 1)
        return false;
  if (_normal.GetDimension() != poles || _normal.GetHalfBandWidth() != _width)
    _normal = KORMathNxNBandSymMatrix(poles, _width);
  _normal.SetUpperBand(_band.data(), _width);
  return true;
}

void KORLissBandSystem::AddArcRows(const double* iBlock, double iKnot, long iFirstPole, const double* iPoints,
                                   const double* iParams, long iFirst, long iLast)
{
  // The usual quintic: the arc's rows summed at once into its poles' band, in the widest registers.
  if (_width == 6)
  {
    const size_t pole = static_cast<size_t>(iFirstPole);
    const KORLissQuinticRows::Arc arc = {iBlock, iKnot, _band.data() + pole * 6, _right.data() + pole,
                                         static_cast<size_t>(_poles), _hits.data() + pole};
    KORLissQuinticRows::Add(arc, iPoints, iParams, iFirst, iLast);
    return;
  }
  double* row = _rowValues.data();
  for (long j = iFirst; j < iLast; ++j)
  {
    LissBasisValues(iBlock, static_cast<size_t>(_width), iParams[j] - iKnot, row);
    AddRow(row, iFirstPole, iPoints + 3 * j);
  }
}

void KORLissBandSystem::AssignArcs(const KORKnotVector& iKnots, const double* iParams, long iCount)
{
  const long arcs = iKnots.GetNumberOfArcs();
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  _arcPoles.assign(static_cast<size_t>(arcs), 0);
  for (long arc = 1; arc < arcs; ++arc)
    _arcPoles[static_cast<size_t>(arc)] = _arcPoles[static_cast<size_t>(arc - 1)] + iKnots.GetKnotMultiplicity(arc + 1);
  _rowArcs.resize(static_cast<size_t>(iCount));
  // Each row goes to the first arc that holds its parameter within KOREpsg (an inner knot belongs to
  // the arc that ends there), arc after arc from the rows not yet given, as the collocation matrix
  // does. The arcs that hold a parameter are one run: each row's first one is walked from the row
  // before's, with the arc's bounds kept. While those arcs do not step back, every row keeps its first
  // arc; otherwise a row may have fallen behind the rows already given (see DropRowsBehind).
  long* rowArcs = _rowArcs.data();
  long walked = 0, lastHeld = -1;
  bool stepsBack = false;
  double lower = knots[0] - KOREpsg, upper = knots[1] + KOREpsg, previous = iCount > 0 ? iParams[0] : 0.0;
  for (long row = 0; row < iCount; ++row)
  {
    const double t = iParams[row];
    // On from the row before within the arc that held the last row: the row takes that arc and nothing
    // else changes (no walk, no step back).
    if (walked == lastHeld && t >= previous && t >= lower && t < upper)
    {
      rowArcs[row] = walked;
      previous = t;
      continue;
    }
    // Written so that a row after an unordered (NaN) one walks back too.
    const bool back = !(t >= previous);
    previous = t;
    if (back && walked > 0 && t < knots[walked] + KOREpsg)
    {
      while (walked > 0 && t < knots[walked] + KOREpsg)
        --walked;
      lower = knots[walked] - KOREpsg;
      upper = knots[walked + 1] + KOREpsg;
    }
    while (walked + 1 < arcs && !(t < upper))
    {
      ++walked;
      lower = knots[walked] - KOREpsg;
      upper = knots[walked + 1] + KOREpsg;
    }
    const bool held = t >= lower && t < upper;
    rowArcs[row] = held ? walked : -1;
    stepsBack |= held && walked < lastHeld;
    lastHeld = held ? walked : lastHeld;
  }
  if (stepsBack)
    DropRowsBehind(arcs, iCount);
}

void KORLissBandSystem::DropRowsBehind(long iArcs, long iCount)
{
  // Arc after arc, the rows from the count already given on are given: a row goes to its first arc when
  // its index has not fallen behind the count at that arc, to none otherwise (the count only grows).
  long* rowArcs = _rowArcs.data();
  const size_t arcs = static_cast<size_t>(iArcs);
  _arcRows.assign(3 * arcs, 0);
  long* held = _arcRows.data();
  long* starts = held + arcs;
  long* behind = starts + arcs;
  for (long row = 0; row < iCount; ++row)
    if (rowArcs[row] >= 0)
      ++held[rowArcs[row]];
  long start = 0, passed = 0;
  for (size_t a = 0; a < arcs; ++a)
  {
    for (; passed < start; ++passed)
      if (rowArcs[passed] >= 0)
        ++behind[rowArcs[passed]];
    starts[a] = start;
    start += held[a] - behind[a];
  }
  for (long row = 0; row < iCount; ++row)
    if (rowArcs[row] >= 0 && row < starts[rowArcs[row]])
      rowArcs[row] = -1;
}

void KORLissBandSystem::AddRow(const double* iValues, long iFirstPole, const double* iPoint)
{
  long first = -1, last = -1;
  for (long i = 0; i < _width; ++i)
    if (iValues[i] != 0.0)
    {
      first = first < 0 ? i : first;
      last = i;
      ++_hits[static_cast<size_t>(iFirstPole + i)];
    }
  if (first < 0)
    return;
  // The same sums, in the same order, as the general solver's normal matrix: one term per row and entry.
  const size_t width = static_cast<size_t>(_width), poles = static_cast<size_t>(_poles);
  double* right = _right.data() + iFirstPole;
  const double x = iPoint[0], y = iPoint[1], z = iPoint[2];
  for (long a = first; a <= last; ++a)
  {
    const double value = iValues[a];
    double* band = _band.data() + static_cast<size_t>(iFirstPole + a) * width - static_cast<size_t>(a);
    for (long b = a; b <= last; ++b)
      band[b] += value * iValues[b];
    right[a] += value * x;
    right[poles + static_cast<size_t>(a)] += value * y;
    right[2 * poles + static_cast<size_t>(a)] += value * z;
  }
}

bool KORLissBandSystem::IsSingular() const
{
  double smallest = 0.99;
  for (long i = 1; i < _poles; ++i)
    smallest = std::min(smallest, std::fabs(_band[static_cast<size_t>(i * _width)]));
  const double power = std::pow(smallest, static_cast<double>(_poles));
  // The determinant as the general solver takes it, so that both agree on which systems are singular.
  return power == 0.0 || std::fabs(LissBandDeterminant(_band.data(), _poles, _width, _dense, _rowScale)) < 0.01 * power;
}
