#include "KORSquareSolver.h"

#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORSquareSolverTools.h"
#include "KORSquareSystemModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace KORSquareSolverTools;

namespace
{
bool IsOptionSet(const KORMathAttrList& iOptions, const char* iName)
{
  if (!iOptions.IsActive(iName))
    return false;
  long value = 1;
  iOptions.GetIntegerValue(iName, value);
  return value != 0;
}
} // namespace

KORSquareSolver::KORSquareSolver(KORSquareSystemModel& iModel)
  : _model(iModel)
  , _n(iModel.Dimension())
{
  const std::size_t n = static_cast<std::size_t>(_n);
  _samples.assign(n, 2);
  _domain.assign(n, KORMathInterval());
  _scale.assign(n, 1.0);
  _minimal.assign(n, 0.0);
  _merge.assign(n, 0.0);
  _singularRadius.assign(n, 0.0);
  for (Workspace<double>* vector : {&_f, &_fTrial, &_xTrial, &_step, &_rowScale, &_vector, &_middle, &_newtonScale,
                                    &_stored, &_certPoint, &_referenceRows})
    vector->assign(n, 0.0);
  for (Workspace<double>* matrix : {&_jac, &_jacTrial, &_matrix, &_precond, &_certJacobian})
    matrix->assign(n * n, 0.0);
  _work.assign(2 * n * n + n, 0.0);
  _pivots.assign(n, 0);
  for (Workspace<KORMathInterval>* vector : {&_box, &_boxF, &_pointBox, &_pointF, &_krawczyk, &_certBox, &_certF})
    vector->assign(n, KORMathInterval());
  for (Workspace<KORMathInterval>* matrix : {&_boxJ, &_contraction, &_certJ})
    matrix->assign(n * n, KORMathInterval());
  _stack.reserve((40 * n + 8) * n);
  _gridStride.assign(n, 1);
  _gridIndex.assign(n, 0);
  for (Workspace<double>* vector : {&_gridSteps, &_gridPoint, &_gridReach})
    vector->assign(n, 0.0);
  _gridCell.assign(n, KORMathInterval());
}

void KORSquareSolver::Start(const KORMathInterval* iDomain, long iDefaultSamples)
{
  _domain.assign(iDomain, iDomain + _n);
  for (long j = 0; j < _n; ++j)
  {
    const double width = _domain[j].Width();
    _scale[j] = width > 0.0 ? width : 1.0;
    _minimal[j] = kMinimalWidth * (width + 1.0);
    _merge[j] = kMergeTolerance * (width + 1.0);
    _singularRadius[j] = kSingularRadius * (width + 1.0);
  }
  _samples.assign(static_cast<std::size_t>(_n), std::max(2L, iDefaultSamples));
  _alwaysSample = false;
  _treatment = Treatment::Full;
  _roots.clear();
  _rootSingular.clear();
  _exclusions.clear();
  _stack.clear();
  _boxes = 0;
  _stopped = false;
  _continuum = false;
  _continuationTried = false;
  _probing = false;
  _referenceState = 0;
}

void KORSquareSolver::ReadOptions(const KORMathAttrList* iOptions, const char* const* iSampleNames, long iNameCount)
{
  if (!iOptions)
    return;
  long value = 0;
  if (iNameCount == 1 && iOptions->GetIntegerValue(iSampleNames[0], value))
    _samples.assign(static_cast<std::size_t>(_n), std::clamp(value, 2L, kMaxSamplesPerAxis));
  else
    for (long j = 0; j < std::min(iNameCount, _n); ++j)
      if (iOptions->GetIntegerValue(iSampleNames[j], value))
        _samples[j] = std::clamp(value, 2L, kMaxSamplesPerAxis);
  _alwaysSample = IsOptionSet(*iOptions, AttrDiscretizationMethod);
  if (IsOptionSet(*iOptions, AttrNoSingularityTreatment))
    _treatment = Treatment::None;
  else if (IsOptionSet(*iOptions, AttrSystemLightSingularityTreatment))
    _treatment = Treatment::Light;
}

KORMathDiagnostic KORSquareSolver::Run()
{
  const bool enclosures = _model.HasEnclosures();
  const bool sampled = _alwaysSample || !enclosures;
  if (sampled)
    Sample();
  if (!_stopped && enclosures)
    Subdivide();
  if (!sampled)
    SampleAfterBudget();
  return _continuum ? 10 : 0;
}

void KORSquareSolver::SampleAfterBudget()
{
  if (!_stopped || _continuum || _boxes <= kBoxBudget)
    return;
  _stopped = false;
  Sample();
}

// ---------------------------------------------------------------------------------------------------
// Interval steps.

KORSquareSolver::BoxOutcome KORSquareSolver::IntervalStep(KORMathInterval* ioBox, const KORMathInterval* iJacobian)
{
  const long n = _n;
  for (long k = 0; k < n * n; ++k)
  {
    const double middle = iJacobian[k].Middle();
    if (iJacobian[k].IsEmpty() || !std::isfinite(iJacobian[k].GetLow()) || !std::isfinite(iJacobian[k].GetHigh()))
      return BoxOutcome::Undecided;
    _matrix[k] = middle;
  }
  if (!Invert(n, _matrix.data(), _work.data(), _pivots.data(), _vector.data(), _precond.data()))
    return BoxOutcome::Undecided;
  Middle(n, ioBox, _middle.data());
  for (long j = 0; j < n; ++j)
    _pointBox[j] = KORMathInterval(_middle[j]);
  _model.EvalOnBox(_pointBox.data(), _pointF.data(), nullptr);
  const double norm = Contraction(n, _precond.data(), iJacobian, _contraction.data());
  bool inside = true;
  for (long i = 0; i < n; ++i)
  {
    KORMathInterval image(_middle[i]);
    for (long j = 0; j < n; ++j)
    {
      image -= _precond[i * n + j] * _pointF[j];
      image += _contraction[i * n + j] * (ioBox[j] - _middle[j]);
    }
    _krawczyk[i] = image;
    const KORMathInterval meet = image.Intersection(ioBox[i]);
    if (meet.IsEmpty())
      return BoxOutcome::Empty;
    inside = inside && image.IsIncludedIn(ioBox[i]);
  }
  if (norm < 1.0 && inside)
    return BoxOutcome::Unique;
  for (long i = 0; i < n; ++i)
    ioBox[i] = _krawczyk[i].Intersection(ioBox[i]);
  return norm < 1.0 ? BoxOutcome::AtMostOne : BoxOutcome::Undecided;
}

int KORSquareSolver::IntervalNewton(KORMathInterval* ioBox)
{
  const long n = _n;
  for (long pass = 0; pass < kIntervalPasses; ++pass)
  {
    _model.EvalOnBox(ioBox, _boxF.data(), _boxJ.data());
    for (long i = 0; i < n; ++i)
      if (_boxF[i].DistanceTo(0.0) > 0.0)
        return 0;
    double before = 0.0;
    for (long j = 0; j < n; ++j)
      before = std::max(before, ioBox[j].Width() / _scale[j]);
    const BoxOutcome outcome = IntervalStep(ioBox, _boxJ.data());
    if (outcome == BoxOutcome::Empty)
      return 0;
    if (outcome == BoxOutcome::Unique)
    {
      Middle(n, ioBox, _stored.data());
      if (!_model.Newton(*this, _domain.data(), _stored.data(), 0, nullptr))
        return 2;
      return Store(_stored.data(), ioBox) < 0 ? -1 : 1;
    }
    double after = 0.0;
    for (long j = 0; j < n; ++j)
      after = std::max(after, ioBox[j].Width() / _scale[j]);
    if (after > kPoorContraction * before)
    {
      if (outcome != BoxOutcome::AtMostOne)
        return 2;
      // At most one root: Newton's iteration tells whether it is there.
      Middle(n, ioBox, _stored.data());
      if (!_model.Newton(*this, _domain.data(), _stored.data(), 0, nullptr))
        return 2;
      bool inBox = true;
      for (long j = 0; j < n; ++j)
        inBox = inBox && ioBox[j].DistanceTo(_stored[j]) <= _merge[j];
      const int stored = Store(_stored.data(), inBox ? ioBox : nullptr);
      if (stored < 0)
        return -1;
      return inBox ? 1 : 2;
    }
    if (IsTiny(ioBox))
      return 2;
  }
  return 2;
}

// ---------------------------------------------------------------------------------------------------
// The searches.

void KORSquareSolver::EvalSampleGrid(long iCount)
{
  const long n = _n;
  const std::size_t count = static_cast<std::size_t>(iCount);
  _gridValues.resize(count * static_cast<std::size_t>(n));
  _gridJacobians.resize(count * static_cast<std::size_t>(n * n));
  if (_model.EvalGrid(_domain.data(), _samples.data(), _gridValues.data(), _gridJacobians.data()))
    return;
  for (long node = 0; node < iCount; ++node)
  {
    for (long j = 0; j < n; ++j)
      _gridPoint[j] = SampleCoordinate(j, (node / _gridStride[j]) % _samples[j]);
    _model.Eval(_gridPoint.data(), _gridValues.data() + node * n, _gridJacobians.data() + node * n * n);
  }
}

double KORSquareSolver::SampleCoordinate(long iAxis, long iIndex) const
{
  return iIndex == _samples[iAxis] - 1 ? _domain[iAxis].GetHigh()
                                       : _domain[iAxis].GetLow() + static_cast<double>(iIndex) * _gridSteps[iAxis];
}

long KORSquareSolver::CornerNode(long iBase, long iCorner) const
{
  long node = iBase;
  for (long j = 0; j < _n; ++j)
    node += ((iCorner >> j) & 1) * _gridStride[j];
  return node;
}

// With Y the inverse Jacobian at iX and B the bound of |I - Y J| over the cell's corners (the
// samples' stand-in for an enclosure of the Jacobian, widened by a safety factor), the Krawczyk
// image of the cell around iX; oContracts tells whether B contracts, with unknowns in cell widths.
bool KORSquareSolver::SampledKrawczyk(const double* iX, const double* iF, const double* iJacobian,
                                      const KORMathInterval* iCell, long iBase, bool& oContracts)
{
  const long n = _n;
  if (!Invert(n, iJacobian, _work.data(), _pivots.data(), _vector.data(), _precond.data()))
    return false;
  const long corners = 1L << n;
  std::fill(_matrix.begin(), _matrix.end(), 0.0);
  for (long corner = 0; corner < corners; ++corner)
  {
    const double* jacobian = _gridJacobians.data() + CornerNode(iBase, corner) * n * n;
    for (long i = 0; i < n; ++i)
      for (long j = 0; j < n; ++j)
      {
        double entry = i == j ? 1.0 : 0.0;
        for (long k = 0; k < n; ++k)
          entry -= _precond[i * n + k] * jacobian[k * n + j];
        _matrix[i * n + j] = std::max(_matrix[i * n + j], kSampledSafety * std::fabs(entry));
      }
  }
  oContracts = true;
  for (long i = 0; i < n; ++i)
  {
    double step = 0.0;
    double radius = 0.0;
    double row = 0.0;
    for (long j = 0; j < n; ++j)
    {
      step += _precond[i * n + j] * iF[j];
      const double reach = std::max(std::fabs(iCell[j].GetLow() - iX[j]), std::fabs(iCell[j].GetHigh() - iX[j]));
      radius += _matrix[i * n + j] * reach;
      row += _matrix[i * n + j] * iCell[j].Width();
    }
    _krawczyk[i] = KORMathInterval(iX[i] - step - radius, iX[i] - step + radius);
    oContracts = oContracts && row < kSampledContraction * iCell[i].Width();
  }
  return AllFinite(n, _precond.data());
}

KORSquareSolver::BoxOutcome KORSquareSolver::SampledCellOutcome(const KORMathInterval* iCell, long iBase, long iBest)
{
  const long n = _n;
  for (long j = 0; j < n; ++j)
  {
    _middle[j] = SampleCoordinate(j, (iBest / _gridStride[j]) % _samples[j]);
    if (!(iCell[j].Width() > 0.0))
      return BoxOutcome::Undecided;
  }
  bool contracts = false;
  if (!SampledKrawczyk(_middle.data(), _gridValues.data() + iBest * n, _gridJacobians.data() + iBest * n * n, iCell,
                       iBase, contracts))
    return BoxOutcome::Undecided;
  bool inside = true;
  for (long i = 0; i < n; ++i)
  {
    if (_krawczyk[i].GetHigh() < iCell[i].GetLow() - _merge[i] || _krawczyk[i].GetLow() > iCell[i].GetHigh() + _merge[i])
      return BoxOutcome::Empty;
    inside = inside && _krawczyk[i].IsIncludedIn(iCell[i]);
  }
  return contracts && inside ? BoxOutcome::AtMostOne : BoxOutcome::Undecided;
}

bool KORSquareSolver::IsAloneInCell(const double* iRoot, const KORMathInterval* iCell, long iBase)
{
  const long n = _n;
  for (long j = 0; j < n; ++j)
    if (iCell[j].DistanceTo(iRoot[j]) > _merge[j] || !(iCell[j].Width() > 0.0))
      return false;
  _model.Eval(iRoot, _f.data(), _certJacobian.data());
  bool contracts = false;
  return SampledKrawczyk(iRoot, _f.data(), _certJacobian.data(), iCell, iBase, contracts) && contracts;
}

void KORSquareSolver::Sample()
{
  const long n = _n;
  double nodes = 1.0;
  for (long j = 0; j < n; ++j)
    nodes *= static_cast<double>(_samples[j]);
  if (nodes > kMaxNodes)
  {
    const long reduced = std::max(2L, static_cast<long>(std::pow(kMaxNodes, 1.0 / static_cast<double>(n))));
    for (long& samples : _samples)
      samples = std::min(samples, reduced);
  }
  _gridStride[n - 1] = 1;
  for (long j = n - 2; j >= 0; --j)
    _gridStride[j] = _gridStride[j + 1] * _samples[j + 1];
  const long count = _gridStride[0] * _samples[0];
  for (long j = 0; j < n; ++j)
    _gridSteps[j] = _domain[j].Width() / static_cast<double>(_samples[j] - 1);
  EvalSampleGrid(count);
  const double* values = _gridValues.data();
  const double* jacobians = _gridJacobians.data();

  if (_referenceState == 0)
  {
    std::fill(_referenceRows.begin(), _referenceRows.end(), 0.0);
    for (long node = 0; node < count; ++node)
      for (long i = 0; i < n; ++i)
      {
        double row = 0.0;
        for (long j = 0; j < n; ++j)
          row += std::fabs(jacobians[(node * n + i) * n + j]) * _scale[j];
        _referenceRows[i] = std::max(_referenceRows[i], row);
      }
    _referenceState = 1;
  }

  // Each cell of the grid whose corners let every equation reach zero is searched.
  const long corners = 1L << n;
  KORMathInterval* cell = _gridCell.data();
  double* reach = _gridReach.data();
  double* point = _gridPoint.data();
  std::fill(_gridIndex.begin(), _gridIndex.end(), 0);
  for (bool more = true; more && !_stopped;)
  {
    long base = 0;
    for (long j = 0; j < n; ++j)
    {
      base += _gridIndex[j] * _gridStride[j];
      cell[j] = KORMathInterval(SampleCoordinate(j, _gridIndex[j]), SampleCoordinate(j, _gridIndex[j] + 1));
    }
    bool candidate = true;
    long best = base;
    double bestQuality = HUGE_VAL;
    for (long i = 0; i < n && candidate; ++i)
    {
      bool positive = false;
      bool negative = false;
      double smallest = HUGE_VAL;
      reach[i] = 0.0;
      for (long corner = 0; corner < corners; ++corner)
      {
        const long node = CornerNode(base, corner);
        const double value = values[node * n + i];
        positive = positive || value > 0.0;
        negative = negative || value < 0.0;
        smallest = std::min(smallest, std::fabs(value));
        double slope = 0.0;
        for (long j = 0; j < n; ++j)
          slope += std::fabs(jacobians[(node * n + i) * n + j]) * cell[j].Width();
        reach[i] = std::max(reach[i], slope);
      }
      candidate = (positive && negative) || smallest <= reach[i];
    }
    if (candidate && !_model.DiscardBox(cell))
    {
      for (long corner = 0; corner < corners; ++corner)
      {
        const long node = CornerNode(base, corner);
        double quality = 0.0;
        for (long i = 0; i < n; ++i)
          quality = std::max(quality, std::fabs(values[node * n + i]) / (reach[i] + DBL_MIN));
        if (quality < bestQuality)
        {
          bestQuality = quality;
          best = node;
        }
      }
      // Newton's iteration from the best corner, from the centre, then from the other corners: a
      // cell may hold several roots, unless the cell holds at most one or one found is alone in it.
      const BoxOutcome outcome = SampledCellOutcome(cell, base, best);
      const long last = outcome == BoxOutcome::Empty ? -2 : outcome == BoxOutcome::AtMostOne ? -1 : corners;
      for (long start = -2; start < last && !_stopped; ++start)
      {
        long node = best;
        if (start >= 0)
        {
          node = CornerNode(base, start);
          if (node == best)
            continue;
        }
        if (start == -1)
          Middle(n, cell, point);
        else
          for (long j = 0; j < n; ++j)
            point[j] = SampleCoordinate(j, (node / _gridStride[j]) % _samples[j]);
        if (!_model.Newton(*this, _domain.data(), point, 0, nullptr))
        {
          _model.Eval(point, _f.data(), _jac.data());
          if (!_model.IsNull(point, _f.data(), _jac.data()))
            continue;
        }
        Store(point, nullptr);
        if (outcome == BoxOutcome::Undecided && IsAloneInCell(point, cell, base))
          break;
      }
    }
    more = false;
    for (long j = n - 1; j >= 0 && !more; --j)
    {
      if (++_gridIndex[j] < _samples[j] - 1)
        more = true;
      else
        _gridIndex[j] = 0;
    }
  }
  if (count > kKeptGridNodes)
  {
    // A rare dense grid does not stay in memory with the solver.
    std::vector<double>().swap(_gridValues);
    std::vector<double>().swap(_gridJacobians);
  }
}

void KORSquareSolver::Subdivide()
{
  const std::size_t n = static_cast<std::size_t>(_n);
  _stack.clear();
  _stack.insert(_stack.end(), _domain.begin(), _domain.end());
  while (!_stack.empty() && !_stopped)
  {
    std::copy(_stack.end() - static_cast<std::ptrdiff_t>(n), _stack.end(), _box.begin());
    _stack.resize(_stack.size() - n);
    if (!CountBox())
      break;
    ProcessBox(_box.data());
  }
}

void KORSquareSolver::ProcessBox(KORMathInterval* ioBox)
{
  if (_model.DiscardBox(ioBox) || IsExcluded(ioBox))
    return;
  if (IntervalNewton(ioBox) != 2)
    return;
  if (IsTiny(ioBox))
  {
    _model.ResolveTinyBox(*this, ioBox);
    return;
  }
  Split(ioBox);
}

void KORSquareSolver::Split(const KORMathInterval* iBox)
{
  long axis = -1;
  double widest = 0.0;
  for (long j = 0; j < _n; ++j)
  {
    const double relative = iBox[j].Width() / _scale[j];
    if (iBox[j].Width() > _minimal[j] && relative > widest)
    {
      widest = relative;
      axis = j;
    }
  }
  if (axis < 0)
    return;
  // The halves overlap a little, so that a root on the cut lies inside both.
  const double middle = iBox[axis].Middle();
  const double overlap = (iBox[axis].Norm() + 1.0) * KOREpsilon;
  const std::size_t first = _stack.size();
  _stack.insert(_stack.end(), iBox, iBox + _n);
  _stack[first + static_cast<std::size_t>(axis)].SetLow(std::max(iBox[axis].GetLow(), middle - overlap));
  const std::size_t second = _stack.size();
  _stack.insert(_stack.end(), iBox, iBox + _n);
  _stack[second + static_cast<std::size_t>(axis)].SetHigh(std::min(iBox[axis].GetHigh(), middle + overlap));
}

int KORSquareSolver::NewtonAndStore(const double* iStart)
{
  std::copy(iStart, iStart + _n, _stored.begin());
  if (!_model.Newton(*this, _domain.data(), _stored.data(), 0, nullptr))
    return 0;
  return Store(_stored.data(), nullptr) < 0 ? -1 : 1;
}

int KORSquareSolver::TinyBox(const KORMathInterval* iBox, const long* iCounts)
{
  const long n = _n;
  if (_treatment == Treatment::None)
  {
    Middle(n, iBox, _stored.data());
    if (!_model.Newton(*this, iBox, _stored.data(), 0, nullptr))
      return 0;
    return Store(_stored.data(), nullptr) < 0 ? -1 : 1;
  }
  // The best node of the box starts Newton's iteration in the domain.
  long nodes = 1;
  for (long j = 0; j < n; ++j)
    nodes *= iCounts ? std::max(1L, iCounts[j]) : 2;
  double best = HUGE_VAL;
  for (long node = 0; node < nodes; ++node)
  {
    long rest = node;
    for (long j = n - 1; j >= 0; --j)
    {
      const long count = iCounts ? std::max(1L, iCounts[j]) : 2;
      const long k = rest % count;
      rest /= count;
      _xTrial[j] = count == 1 ? iBox[j].Middle()
                              : iBox[j].GetLow() + iBox[j].Width() * static_cast<double>(k) / static_cast<double>(count - 1);
    }
    _model.Eval(_xTrial.data(), _f.data(), _jac.data());
    const double residual = KORScaledResidual(n, _xTrial.data(), _f.data(), _jac.data());
    if (residual < best)
    {
      best = residual;
      std::copy(_xTrial.begin(), _xTrial.end(), _stored.begin());
    }
  }
  if (!(best < HUGE_VAL))
    return 0;
  if (!_model.Newton(*this, _domain.data(), _stored.data(), 0, nullptr))
  {
    _model.Eval(_stored.data(), _f.data(), _jac.data());
    if (!_model.IsNull(_stored.data(), _f.data(), _jac.data()))
      return 0;
  }
  return Store(_stored.data(), nullptr) < 0 ? -1 : 1;
}

bool KORSquareSolver::CountBox()
{
  if (++_boxes <= kBoxBudget)
    return true;
  _stopped = true;
  return false;
}

bool KORSquareSolver::IsTiny(const KORMathInterval* iBox) const
{
  for (long j = 0; j < _n; ++j)
    if (iBox[j].Width() > _minimal[j])
      return false;
  return true;
}

bool KORSquareSolver::IsExcluded(const KORMathInterval* iBox) const
{
  const std::size_t n = static_cast<std::size_t>(_n);
  for (std::size_t first = 0; first < _exclusions.size(); first += n)
  {
    bool inside = true;
    for (std::size_t j = 0; j < n && inside; ++j)
      inside = iBox[j].IsIncludedIn(_exclusions[first + j]);
    if (inside)
      return true;
  }
  return false;
}
