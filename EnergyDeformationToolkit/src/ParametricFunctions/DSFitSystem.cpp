#include "DSFitSystem.h"

#include "DSArrays.h"
#include "DSDenseMatrixRoutines.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// One element of the target: its quadrature clipped to the fit box, and its share of the error.
struct DSFitSystem::Element
{
  bool used = false;
  bool fromTable = false;  // basis values from the shape's table (not clipped)
  bool direct = false;     // the target's values at the points from evalBasis, as its evaluation sums them
  bool errorKnown = false; // sum.. defMaxSq hold for the current poles
  bool errorFailed = false;
  bool changed = false;    // made again, or weighted anew, by this fit
  double lo[2] = {0.0, 0.0};
  double hi[2] = {0.0, 0.0};
  double fraction = 1.0;
  double measure = 0.0; // the target's weights measure the weights were scaled to
  int npts = 0;
  int minDof = 0;
  int maxDof = -1;
  std::vector<int> dofs;
  std::vector<double> pts;       // coordinate-major
  std::vector<double> weights;
  std::vector<double> basis;     // values only, [point][element dof]
  std::vector<double> evalBasis; // as the target's evaluation finds them at the points
  std::vector<double> source;    // shape values, then default-shape values
  double sum = 0.0, defSum = 0.0, maxSq = 0.0, defMaxSq = 0.0;
};

namespace
{
bool AllFinite(const double* iValues, std::size_t iCount)
{
  return std::all_of(iValues, iValues + iCount, [](double v) { return std::isfinite(v); });
}

void ShiftDofs(std::vector<int>& ioDofs, int& ioMin, int& ioMax, int iShift)
{
  for (int& d : ioDofs)
    d += iShift;
  ioMin += iShift;
  ioMax += iShift;
}
} // namespace

DSFitSystem::DSFitSystem() = default;
DSFitSystem::~DSFitSystem() = default;

void DSFitSystem::Forget()
{
  _elems.clear();
  _ldl.Clear();
  _target = nullptr;
  _split = -1;
}

bool DSFitSystem::CanReuse(const DS_pfunc& iTarget, const DS_pfunc* iSource, const DS_pfunc* iHost,
                           const double* iBoxMin, const double* iBoxMax) const
{
  return _target == &iTarget && _source == iSource && _host == iHost && !iBoxMin && !iBoxMax &&
         iTarget.domain_dim() == 1 && _split >= 0 && _split < static_cast<int>(_elems.size()) &&
         iTarget.elem_count() == static_cast<int>(_elems.size()) + 1 && iTarget.elem_dof_count() == _elemDofs &&
         iTarget.image_dim() == _imageDim && iTarget.dof_count() >= _n;
}

int DSFitSystem::Fit(DS_pfunc& ioTarget, DS_pfunc* iSource, DS_pfunc* iHost, const double* iBoxMin,
                     const double* iBoxMax, Errors& oErrors)
{
  const int dim = ioTarget.domain_dim();
  const int imageDim = ioTarget.image_dim();
  const int n = ioTarget.dof_count();
  if (!iSource || n <= 0 || imageDim <= 0 || dim < 1 || dim > 2)
  {
    Forget();
    return -1;
  }
  const bool reuse = CanReuse(ioTarget, iSource, iHost, iBoxMin, iBoxMax);
  if (!reuse)
    Forget();
  _imageDim = imageDim;
  _elemDofs = ioTarget.elem_dof_count();
  Rows rows;
  if (UpdateElements(ioTarget, iSource, iHost, iBoxMin, iBoxMax, reuse, rows) != 0)
  {
    Forget();
    return -1;
  }
  const int columns = 2 * imageDim;
  if (!reuse || _columns != columns)
    rows.all = true;
  _columns = columns;
  _n = n;
  Assemble(rows);
  int first = 0;
  int last = n - 1;
  if (!Solve(rows, first, last))
  {
    Forget();
    return -1;
  }
  const double* x = _ldl.Solution();
  if (!_packedX.empty())
    x = _packedX.data();
  double* dofVec = ioTarget.dof_vec();
  double* dofDef = ioTarget.dof_def();
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < imageDim; ++c)
    {
      dofVec[i * imageDim + c] = x[static_cast<std::size_t>(i) * columns + c];
      dofDef[i * imageDim + c] = x[static_cast<std::size_t>(i) * columns + imageDim + c];
    }
  MeasureErrors(ioTarget, first, last, oErrors);
  if (ioTarget.default_state() == 0)
    DS_zero_doubles(dofDef, imageDim * n);
  _target = &ioTarget;
  _source = iSource;
  _host = iHost;
  _split = -1;
  return 0;
}

int DSFitSystem::UpdateElements(DS_pfunc& ioTarget, DS_pfunc* iSource, DS_pfunc* iHost, const double* iBoxMin,
                                const double* iBoxMax, bool iReuse, Rows& oRows)
{
  const int count = ioTarget.elem_count();
  const int n = ioTarget.dof_count();
  // Without a split to follow every element is made; after one, the elements whose basis reads the new knot
  // (an order on either side, as the shape's tables are refilled).
  int makeLo = 0;
  int makeHi = count - 1;
  int shift = 0;
  if (iReuse)
  {
    const int w = _split;
    shift = n - _n;
    _elems.insert(_elems.begin() + w + 1, std::make_unique<Element>());
    makeLo = std::max(0, w - _elemDofs);
    makeHi = std::min(count - 1, w + 1 + _elemDofs);
    for (int e = makeHi + 1; e < count; ++e)
    {
      Element& elem = *_elems[static_cast<std::size_t>(e)];
      ShiftDofs(elem.dofs, elem.minDof, elem.maxDof, shift);
    }
  }
  else
  {
    _elems.clear();
    _elems.reserve(static_cast<std::size_t>(count));
    for (int e = 0; e < count; ++e)
      _elems.push_back(std::make_unique<Element>());
  }
  // The old rows the changed elements reached (in the old numbering).
  int oldLo = n;
  int oldHi = -1;
  int changedLo = count;
  int changedHi = -1;
  for (int e = 0; e < count; ++e)
  {
    Element& elem = *_elems[static_cast<std::size_t>(e)];
    elem.changed = false;
    if (e >= makeLo && e <= makeHi)
    {
      if (elem.maxDof >= elem.minDof)
      {
        oldLo = std::min(oldLo, elem.minDof);
        oldHi = std::max(oldHi, elem.maxDof);
      }
      if (MakeElement(ioTarget, e, iSource, iHost, iBoxMin, iBoxMax, elem) != 0)
        return -1;
      elem.changed = true;
    }
    else if (elem.used)
    {
      // The target scales its weights per run of equal measures: an element far from the split may start a
      // run of its own now.
      const double* scaled = ioTarget.elem_weights(e);
      if (ioTarget.weights_measure() != elem.measure)
      {
        for (int k = 0; k < elem.npts; ++k)
          elem.weights[static_cast<std::size_t>(k)] = elem.fraction * scaled[k];
        elem.measure = ioTarget.weights_measure();
        elem.changed = true;
        const int moved = e > makeHi ? shift : 0;
        oldLo = std::min(oldLo, elem.minDof - moved);
        oldHi = std::max(oldHi, elem.maxDof - moved);
      }
    }
    if (elem.changed)
    {
      elem.errorKnown = false;
      changedLo = std::min(changedLo, e);
      changedHi = std::max(changedHi, e);
    }
  }
  int band = 0;
  for (const auto& elem : _elems)
    if (!elem->dofs.empty())
      band = std::max(band, elem->maxDof - elem->minDof);
  band = std::min(band, std::max(n - 1, 0));
  oRows.all = !iReuse || band != _band || !RowsOfChange(changedLo, changedHi, shift, oRows) ||
              oldLo < oRows.first || oldHi > oRows.last - shift;
  _band = band;
  return 0;
}

int DSFitSystem::MakeElement(DS_pfunc& ioTarget, int e, DS_pfunc* iSource, DS_pfunc* iHost,
                             const double* iBoxMin, const double* iBoxMax, Element& ioElem)
{
  const int dim = ioTarget.domain_dim();
  const int imageDim = ioTarget.image_dim();
  const int edc = ioTarget.elem_dof_count();
  const double small = DS_tolerance / 1000.0;
  const double oldLo[2] = {ioElem.lo[0], ioElem.lo[1]};
  const double oldHi[2] = {ioElem.hi[0], ioElem.hi[1]};
  int dofCount = 0;
  const int* dofs = ioTarget.elem_dofs(e, &dofCount);
  ioElem.dofs.assign(dofs, dofs + std::max(dofCount, 0));
  ioElem.minDof = ioElem.dofs.empty() ? 0 : *std::min_element(ioElem.dofs.begin(), ioElem.dofs.end());
  ioElem.maxDof = ioElem.dofs.empty() ? -1 : *std::max_element(ioElem.dofs.begin(), ioElem.dofs.end());
  ioElem.used = false;
  ioElem.direct = false;
  ioElem.errorKnown = false;
  double lo[2] = {0.0, 0.0};
  double hi[2] = {0.0, 0.0};
  ioTarget.elem_min(e, lo);
  ioTarget.elem_max(e, hi);
  double fraction = 1.0;
  bool skip = false;
  for (int d = 0; d < dim; ++d)
  {
    const double length = hi[d] - lo[d];
    if (iBoxMin && iBoxMax)
    {
      lo[d] = std::max(lo[d], iBoxMin[d]);
      hi[d] = std::min(hi[d], iBoxMax[d]);
    }
    if (!(hi[d] - lo[d] >= small))
      skip = true;
    else
      fraction *= (hi[d] - lo[d]) / length;
  }
  const bool sameBounds = oldLo[0] == lo[0] && oldLo[1] == lo[1] && oldHi[0] == hi[0] && oldHi[1] == hi[1];
  std::copy(lo, lo + 2, ioElem.lo);
  std::copy(hi, hi + 2, ioElem.hi);
  if (skip)
    return 0;
  const int perDirection = DS_gauss_count(ioTarget.ntgrl_degree());
  const int npts = dim == 2 ? perDirection * perDirection : perDirection;
  if (perDirection > DS_GAUSS_MAX_POINTS || npts != ioTarget.gauss_count())
    return -1;
  const bool keepSource = sameBounds && ioElem.npts == npts &&
                          ioElem.source.size() == static_cast<std::size_t>(2 * npts * imageDim);
  ioElem.npts = npts;
  ioElem.fraction = fraction;
  ioElem.pts.assign(static_cast<std::size_t>(dim * npts), 0.0);
  DS_gauss_points(dim, ioTarget.ntgrl_degree(), lo, hi, ioElem.pts.data());
  const double* scaled = ioTarget.elem_weights(e);
  ioElem.weights.resize(static_cast<std::size_t>(npts));
  for (int k = 0; k < npts; ++k)
    ioElem.weights[static_cast<std::size_t>(k)] = fraction * scaled[k];
  ioElem.measure = ioTarget.weights_measure();
  ioElem.basis.assign(static_cast<std::size_t>(npts * edc), 0.0);
  const int dsize = std::max(ioTarget.eval_scratch_doubles(npts), 1);
  const int isize = std::max(ioTarget.eval_scratch_ints(), 1);
  _dscratch.resize(static_cast<std::size_t>(dsize));
  _iscratch.resize(static_cast<std::size_t>(isize));
  ioElem.fromTable = std::fabs(fraction - 1.0) < small;
  if (ioElem.fromTable)
  {
    const double* table = ioTarget.elem_basis_table(e, 1);
    std::copy(table, table + ioElem.basis.size(), ioElem.basis.begin());
  }
  else if (ioTarget.eval_elem_basis(e, npts, 1, npts, ioElem.pts.data(), static_cast<int>(ioElem.basis.size()),
                                    ioElem.basis.data(), dsize, _dscratch.data(), isize, _iscratch.data()) != 0)
    return -1;
  ioElem.used = true;
  if (!keepSource)
  {
    // The source (seen through host) at the points: shape values, then default-shape values.
    ioElem.source.assign(static_cast<std::size_t>(2 * npts * imageDim), 0.0);
    const int size = static_cast<int>(ioElem.source.size());
    const int rc = iHost ? iHost->eval_along_curve(npts, ioElem.pts.data(), iSource, 4, size, ioElem.source.data())
                         : iSource->eval(npts, ioElem.pts.data(), 4, size, ioElem.source.data());
    if (rc != 0 || !AllFinite(ioElem.source.data(), ioElem.source.size()))
    {
      ioElem.source.clear();
      return -1;
    }
  }
  // The target's evaluation finds the element of each point and sums its basis values there: where every point
  // lies in this element, those values are kept (its later elements and knots move, its own do not).
  for (int k = 0; k < npts; ++k)
  {
    const double pt[2] = {ioElem.pts[static_cast<std::size_t>(k)],
                          dim == 2 ? ioElem.pts[static_cast<std::size_t>(npts + k)] : 0.0};
    if (ioTarget.find_elem(pt, -1) != e)
      return 0;
  }
  ioElem.evalBasis.assign(static_cast<std::size_t>(npts * edc), 0.0);
  ioElem.direct = ioTarget.eval_elem_basis(e, npts, 1, npts, ioElem.pts.data(),
                                           static_cast<int>(ioElem.evalBasis.size()), ioElem.evalBasis.data(), dsize,
                                           _dscratch.data(), isize, _iscratch.data()) == 0;
  return 0;
}

bool DSFitSystem::RowsOfChange(int iLo, int iHi, int iShift, Rows& oRows) const
{
  const int count = static_cast<int>(_elems.size());
  if (iLo > iHi)
    return false;
  auto at = [&](int e) -> const Element& { return *_elems[static_cast<std::size_t>(e)]; };
  // The dofs of a curve's elements rise with the elements: the rows of the changed elements are one run, the
  // rows before it are reached by the same elements as before and the rows after it by the same ones moved.
  const int from = std::max(iLo - 1, 0);
  const int to = std::min(iHi + 1, count - 1);
  for (int e = from; e <= to; ++e)
    if (at(e).dofs.empty() || (e > from && (at(e).minDof < at(e - 1).minDof || at(e).maxDof < at(e - 1).maxDof)))
      return false;
  int a = at(iLo).minDof;
  int b = at(iLo).maxDof;
  for (int e = iLo; e <= iHi; ++e)
  {
    a = std::min(a, at(e).minDof);
    b = std::max(b, at(e).maxDof);
  }
  if (iLo > 0 && at(iLo - 1).maxDof > b - std::max(iShift, 0))
    return false;
  if (iHi + 1 < count && at(iHi + 1).minDof - std::max(iShift, 0) < a)
    return false;
  oRows.first = a;
  oRows.last = b;
  oRows.shift = iShift;
  oRows.all = false;
  return true;
}

void DSFitSystem::Assemble(const Rows& iRows)
{
  const int n = _n;
  const int w = _band + 1;
  const int cols = _columns;
  const int imageDim = _imageDim;
  int first = 0;
  int last = n - 1;
  int eFirst = 0;
  int eLast = static_cast<int>(_elems.size()) - 1;
  if (iRows.all)
  {
    _stiffness.assign(static_cast<std::size_t>(n) * w, 0.0);
    _load.assign(static_cast<std::size_t>(n) * cols, 0.0);
  }
  else
  {
    first = iRows.first;
    last = iRows.last;
    DSBandLdl::ShiftRows(_stiffness, n, w, last, iRows.shift);
    DSBandLdl::ShiftRows(_load, n, cols, last, iRows.shift);
    std::fill(_stiffness.begin() + static_cast<std::ptrdiff_t>(first) * w,
              _stiffness.begin() + static_cast<std::ptrdiff_t>(last + 1) * w, 0.0);
    std::fill(_load.begin() + static_cast<std::ptrdiff_t>(first) * cols,
              _load.begin() + static_cast<std::ptrdiff_t>(last + 1) * cols, 0.0);
    // The elements reaching those rows, in their order.
    while (eFirst < eLast && _elems[static_cast<std::size_t>(eFirst)]->maxDof < first)
      ++eFirst;
    while (eLast > eFirst && _elems[static_cast<std::size_t>(eLast)]->minDof > last)
      --eLast;
  }
  // Each entry sums its terms element by element, point by point, as the elements are visited in order.
  for (int e = eFirst; e <= eLast; ++e)
  {
    const Element& elem = *_elems[static_cast<std::size_t>(e)];
    if (!elem.used)
      continue;
    const int dofCount = static_cast<int>(elem.dofs.size());
    const int* dofs = elem.dofs.data();
    const double* sourceValues = elem.source.data();
    for (int k = 0; k < elem.npts; ++k)
    {
      const double* row = elem.basis.data() + k * _elemDofs;
      const double wk = elem.weights[static_cast<std::size_t>(k)];
      for (int i = 0; i < dofCount; ++i)
      {
        const int di = dofs[i];
        if (di < first || di > last)
          continue;
        for (int j = 0; j < dofCount; ++j)
          if (dofs[j] >= di)
            _stiffness[static_cast<std::size_t>(di) * w + (dofs[j] - di)] += wk * row[i] * row[j];
        double* load = _load.data() + static_cast<std::size_t>(di) * cols;
        for (int c = 0; c < imageDim; ++c)
        {
          load[c] += wk * row[i] * sourceValues[k * imageDim + c];
          load[imageDim + c] += wk * row[i] * sourceValues[(elem.npts + k) * imageDim + c];
        }
      }
    }
  }
}

bool DSFitSystem::Solve(const Rows& iRows, int& oFirst, int& oLast)
{
  const int n = _n;
  const int w = _band + 1;
  const int cols = _columns;
  _packedX.clear();
  // By the band; a dof no element reaches leaves it singular, and the packed factor with its pivot search
  // takes it then.
  double largest = 0.0;
  for (int i = 0; i < n; ++i)
    largest = std::max(largest, std::fabs(_stiffness[static_cast<std::size_t>(i) * w]));
  const double pivotTol = largest * 1e-14;
  const bool banded = iRows.all ? _ldl.Solve(n, _band, cols, pivotTol, _stiffness.data(), _load.data())
                                : _ldl.Resolve(n, _band, cols, pivotTol, _stiffness.data(), _load.data(),
                                               iRows.first, iRows.last, iRows.shift);
  if (banded)
  {
    oFirst = _ldl.FirstChanged();
    oLast = _ldl.LastChanged();
    return AllFinite(_ldl.Solution(), static_cast<std::size_t>(n) * cols);
  }
  std::vector<double> packed(static_cast<std::size_t>(n) * (n + 1) / 2, 0.0);
  for (int i = 0; i < n; ++i)
    for (int b = 0; b < w && i + b < n; ++b)
      packed[DS_packed_index(i, i + b, n)] = _stiffness[static_cast<std::size_t>(i) * w + b];
  std::vector<int> order(static_cast<std::size_t>(n));
  std::vector<double> load(static_cast<std::size_t>(n) * cols);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < cols; ++c)
      load[static_cast<std::size_t>(c) * n + i] = _load[static_cast<std::size_t>(i) * cols + c];
  int rank = 0;
  DS_packed_ldl_factor(n, pivotTol, packed.data(), order.data(), &rank);
  DS_packed_ldl_solve(n, cols, pivotTol, packed.data(), order.data(), rank, load.data());
  _packedX.resize(load.size());
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < cols; ++c)
      _packedX[static_cast<std::size_t>(i) * cols + c] = load[static_cast<std::size_t>(c) * n + i];
  oFirst = 0;
  oLast = n - 1;
  return AllFinite(_packedX.data(), _packedX.size());
}

void DSFitSystem::MeasureErrors(DS_pfunc& ioTarget, int iFirst, int iLast, Errors& oErrors)
{
  const int imageDim = _imageDim;
  const double* dofVec = ioTarget.dof_vec();
  const double* dofDef = ioTarget.dof_def();
  double sum = 0.0, defSum = 0.0, maxSq = 0.0, defMaxSq = 0.0, worst = -1.0, defWorst = -1.0;
  int worstIndex = -1, defWorstIndex = -1;
  int lastUsed = -1;
  int lastTable = -1;
  const int count = static_cast<int>(_elems.size());
  for (int e = 0; e < count; ++e)
  {
    Element& elem = *_elems[static_cast<std::size_t>(e)];
    if (!elem.used)
      continue;
    lastUsed = e;
    if (elem.fromTable)
      lastTable = e;
    const bool polesMoved = elem.maxDof >= iFirst && elem.minDof <= iLast;
    if (!elem.errorKnown || elem.changed || polesMoved)
    {
      const int npts = elem.npts;
      const std::size_t block = static_cast<std::size_t>(npts * imageDim);
      _values.assign(2 * block, 0.0);
      elem.errorFailed = false;
      if (elem.direct)
      {
        const int dofCount = static_cast<int>(elem.dofs.size());
        for (int k = 0; k < npts; ++k)
        {
          const double* row = elem.evalBasis.data() + k * _elemDofs;
          for (int c = 0; c < imageDim; ++c)
          {
            double value = 0.0;
            double defValue = 0.0;
            for (int j = 0; j < dofCount; ++j)
            {
              value += row[j] * dofVec[elem.dofs[static_cast<std::size_t>(j)] * imageDim + c];
              defValue += row[j] * dofDef[elem.dofs[static_cast<std::size_t>(j)] * imageDim + c];
            }
            _values[static_cast<std::size_t>(k * imageDim + c)] = value;
            _values[block + static_cast<std::size_t>(k * imageDim + c)] = defValue;
          }
        }
      }
      else
        elem.errorFailed =
            ioTarget.eval(npts, elem.pts.data(), 4, static_cast<int>(_values.size()), _values.data()) != 0;
      elem.sum = elem.defSum = elem.maxSq = elem.defMaxSq = 0.0;
      for (int k = 0; k < npts && !elem.errorFailed; ++k)
      {
        const double ek = DS_dist_sq(_values.data() + k * imageDim, elem.source.data() + k * imageDim, imageDim);
        const double dk = DS_dist_sq(_values.data() + block + k * imageDim,
                                     elem.source.data() + (npts + k) * imageDim, imageDim);
        elem.maxSq = std::max(elem.maxSq, ek);
        elem.defMaxSq = std::max(elem.defMaxSq, dk);
        elem.sum += elem.weights[static_cast<std::size_t>(k)] * ek;
        elem.defSum += elem.weights[static_cast<std::size_t>(k)] * dk;
      }
      elem.errorKnown = true;
    }
    if (elem.errorFailed)
      continue;
    maxSq = std::max(maxSq, elem.maxSq);
    defMaxSq = std::max(defMaxSq, elem.defMaxSq);
    sum += elem.sum;
    defSum += elem.defSum;
    if (elem.sum >= worst)
    {
      worst = elem.sum;
      worstIndex = e;
    }
    if (elem.defSum >= defWorst)
    {
      defWorst = elem.defSum;
      defWorstIndex = e;
    }
  }
  // The shape's element buffers end on the last element, as after a pass over every element.
  if (lastTable >= 0)
    ioTarget.elem_basis_table(lastTable, 1);
  int dofCount = 0;
  if (lastUsed >= 0)
    ioTarget.elem_dofs(lastUsed, &dofCount);
  oErrors.sum = sum;
  oErrors.defSum = defSum;
  oErrors.max = std::sqrt(maxSq);
  oErrors.defMax = std::sqrt(defMaxSq);
  oErrors.worst = worstIndex;
  oErrors.defWorst = defWorstIndex;
}
