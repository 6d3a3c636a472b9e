#include "KORLissBandSystem.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMathPoint.h"
#include "KORNurbsBasisMatrices.h"

#include <algorithm>
#include <cmath>

namespace
{
// The general solver refuses longer domains after its C1 reparametrisation.
constexpr double kLissBandMaxLength = 1e13;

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
  if (!knots || ioForm.GetNumberOfForms() != 1 || iCount <= 0 || !iFixed)
    return false;
  const long poles = ioForm.GetNumberOfCPsByForm();
  if (iFixed[0] < 0 || iFixed[1] < 0 || poles - iFixed[0] - iFixed[1] <= 0 || !LissBandDomainAccepted(ioForm))
    return false;
  if (!Accumulate(ioForm, iPoints, iParams, iCount) || IsSingular())
    return false;

  _mask.assign(static_cast<size_t>(poles), 0);
  std::fill(_mask.begin() + iFixed[0], _mask.end() - iFixed[1], 1);
  _solution.assign(3 * static_cast<size_t>(poles), 0.0);
  for (long i = 0; i < poles; ++i)
  {
    double xyz[3];
    ioForm.GetOneControlPoint(i + 1, 1).GetCoord(xyz);
    for (long c = 0; c < 3; ++c)
      _solution[static_cast<size_t>(c * poles + i)] =
        _mask[static_cast<size_t>(i)] ? _right[static_cast<size_t>(c * poles + i)] : xyz[c];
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
  const long width = degree + 1;
  if (_basis.GetNumberOfRows() != iCount || _basis.GetNumberOfColumns() != poles)
    _basis = KORMathMxNFullMatrix(iCount, poles);
  BasisValuesForAllArcs(knots, iParams, &_basis, nullptr, nullptr, nullptr);
  _poles = poles;
  _width = width;
  _band.assign(static_cast<size_t>(poles * width), 0.0);
  _right.assign(3 * static_cast<size_t>(poles), 0.0);
  _hits.assign(static_cast<size_t>(poles), 0);
  const double* basis = _basis.GetCoefs();
  for (long j = 0; j < iCount; ++j)
  {
    const double* row = basis + j * poles;
    long first = -1, last = -1;
    for (long i = 0; i < poles; ++i)
      if (row[i] != 0.0)
      {
        first = first < 0 ? i : first;
        last = i;
        ++_hits[static_cast<size_t>(i)];
      }
    if (first < 0)
      continue;
    if (last - first >= width)
      return false;
    // The same sums, in the same order, as the general solver's normal matrix.
    for (long a = first; a <= last; ++a)
    {
      const double value = row[a];
      for (long b = a; b <= last; ++b)
        _band[static_cast<size_t>(a * width + b - a)] += value * row[b];
      for (long c = 0; c < 3; ++c)
        _right[static_cast<size_t>(c * poles + a)] += value * iPoints[3 * j + c];
    }
  }
  // A weak column makes the general solver report its arcs.
  if (poles > degree + 1)
    for (long i = 0; i < poles; ++i)
      if (_hits[static_cast<size_t>(i)] <= degree - 1)
        return false;
  if (_normal.GetDimension() != poles || _normal.GetHalfBandWidth() != width)
    _normal = KORMathNxNBandSymMatrix(poles, width);
  for (long a = 0; a < poles; ++a)
    for (long b = a; b < std::min(poles, a + width); ++b)
      _normal.SetCoef(a, b, _band[static_cast<size_t>(a * width + b - a)]);
  return true;
}

bool KORLissBandSystem::IsSingular() const
{
  double smallest = 0.99;
  for (long i = 1; i < _poles; ++i)
    smallest = std::min(smallest, std::fabs(_band[static_cast<size_t>(i * _width)]));
  const double power = std::pow(smallest, static_cast<double>(_poles));
  // The determinant as the general solver takes it, so that both agree on which systems are singular.
  return power == 0.0 || std::fabs(KORMathNxNFullSymMatrix(_normal).Determinant()) < 0.01 * power;
}
