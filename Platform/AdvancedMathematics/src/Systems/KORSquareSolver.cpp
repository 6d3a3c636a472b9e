#include "KORSquareSolver.h"

#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathMxNMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORSmallDense.h"
#include "KORSquareSystemModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace
{
// Tolerances relative to the axis width + 1.
constexpr double kMinimalWidth = 1e-10;
constexpr double kMergeTolerance = 1e-9;
constexpr double kSingularRadius = 1e-6;
constexpr double kChainLink = 4.0; // in singular radii
constexpr long kChainLength = 3;
// Continuation test: the step along the null direction, as a fraction of the box.
constexpr double kContinuationStep = 1e-2;
constexpr long kContinuationIterations = 30;
// Reciprocal conditions of the scaled Jacobian.
constexpr double kSingularCondition = 1e-8;
constexpr double kTroubleCondition = 1e-12;
// Newton's iteration.
constexpr double kStepTolerance = 1e-12;
constexpr long kMaxIterations = 50;
constexpr long kLineSearchHalvings = 12;
constexpr double kSufficientDecrease = 1e-4;
constexpr double kLevenbergShift = 1e-10;
// Subdivision.
constexpr long kBoxBudget = 100000;
constexpr long kIntervalPasses = 8;
constexpr double kPoorContraction = 0.75;
// Radii of the boxes around a regular root tried for its certificate, as fractions of the box.
constexpr double kCertificateRadii[] = {1e-2, 1e-4, 1e-6};
// Samples: at most this many grid nodes.
constexpr double kMaxNodes = 2e6;
constexpr long kMaxSamplesPerAxis = 1000;

bool AllFinite(long iCount, const double* iValues)
{
  for (long k = 0; k < iCount; ++k)
    if (!std::isfinite(iValues[k]))
      return false;
  return true;
}

void ClampInto(long iDimension, const KORMathInterval* iBox, double* ioX)
{
  for (long j = 0; j < iDimension; ++j)
    ioX[j] = std::clamp(ioX[j], iBox[j].GetLow(), iBox[j].GetHigh());
}

void Middle(long iDimension, const KORMathInterval* iBox, double* oX)
{
  for (long j = 0; j < iDimension; ++j)
    oX[j] = iBox[j].Middle();
}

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
  for (std::vector<double>* vector : {&_f, &_fTrial, &_xTrial, &_step, &_rowScale, &_vector, &_middle, &_newtonScale,
                                      &_stored, &_certPoint, &_referenceRows})
    vector->assign(n, 0.0);
  for (std::vector<double>* matrix : {&_jac, &_jacTrial, &_matrix, &_precond, &_certJacobian})
    matrix->assign(n * n, 0.0);
  _work.assign(2 * n * n + n, 0.0);
  _pivots.assign(n, 0);
  for (std::vector<KORMathInterval>* vector : {&_box, &_boxF, &_pointBox, &_pointF, &_krawczyk, &_certBox, &_certF})
    vector->assign(n, KORMathInterval());
  for (std::vector<KORMathInterval>* matrix : {&_boxJ, &_contraction, &_certJ})
    matrix->assign(n * n, KORMathInterval());
  _stack.reserve((40 * n + 8) * n);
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
  if (_alwaysSample || !enclosures)
    Sample();
  if (!_stopped && enclosures)
    Subdivide();
  return _continuum ? 10 : 0;
}

// ---------------------------------------------------------------------------------------------------
// Newton's iteration.

double KORSquareSolver::Merit(const double* iF) const
{
  double merit = 0.0;
  for (long i = 0; i < _n; ++i)
  {
    const double scaled = iF[i] / _rowScale[i];
    merit += scaled * scaled;
  }
  return std::isfinite(merit) ? merit : HUGE_VAL;
}

void KORSquareSolver::NewtonDirection(const double* iF, const double* iJacobian, bool iLevenberg, double* oStep,
                                      double& oCondition)
{
  const long n = _n;
  ScaleForNewton(iJacobian);
  if (!iLevenberg)
  {
    // The factors of the scaled Jacobian stay at the start of the work area.
    oCondition = KORSmallDense::ReciprocalCondition(n, _matrix.data(), _work.data(), _pivots.data());
    if (oCondition < kTroubleCondition)
      return;
    for (long i = 0; i < n; ++i)
      oStep[i] = iF[i] / _rowScale[i];
    KORSmallDense::Solve(n, _work.data(), _pivots.data(), oStep);
  }
  else
  {
    oCondition = 0.0;
    double* normal = _work.data();
    double largest = 0.0;
    for (long a = 0; a < n; ++a)
    {
      double right = 0.0;
      for (long i = 0; i < n; ++i)
        right += _matrix[i * n + a] * iF[i] / _rowScale[i];
      oStep[a] = right;
      for (long b = 0; b < n; ++b)
      {
        double sum = 0.0;
        for (long i = 0; i < n; ++i)
          sum += _matrix[i * n + a] * _matrix[i * n + b];
        normal[a * n + b] = sum;
      }
      largest = std::max(largest, normal[a * n + a]);
    }
    if (!KORSmallDense::SolveSymmetric(n, normal, kLevenbergShift * largest + DBL_MIN, oStep))
      std::fill(oStep, oStep + n, 0.0);
  }
  for (long j = 0; j < n; ++j)
    oStep[j] *= _newtonScale[j];
}

int KORSafeNewtonStep(long iDimension, const KORMathInterval* iBox, const double* iX, double* ioStep)
{
  bool any = false;
  bool dropped = false;
  for (long j = 0; j < iDimension; ++j)
  {
    const double target = iX[j] - ioStep[j];
    if ((target < iBox[j].GetLow() && iX[j] <= iBox[j].GetLow()) ||
        (target > iBox[j].GetHigh() && iX[j] >= iBox[j].GetHigh()) || !std::isfinite(ioStep[j]))
    {
      dropped = dropped || ioStep[j] != 0.0;
      ioStep[j] = 0.0;
    }
    any = any || ioStep[j] != 0.0;
  }
  if (!any)
    return 0;
  double factor = 1.0;
  for (long j = 0; j < iDimension; ++j)
  {
    const double target = iX[j] - ioStep[j];
    if (target < iBox[j].GetLow())
      factor = std::min(factor, (iX[j] - iBox[j].GetLow()) / ioStep[j]);
    else if (target > iBox[j].GetHigh())
      factor = std::min(factor, (iX[j] - iBox[j].GetHigh()) / ioStep[j]);
  }
  if (!(factor > 0.0))
    return 0;
  if (factor >= 1.0)
    return dropped ? 2 : 1;
  for (long j = 0; j < iDimension; ++j)
    ioStep[j] *= factor;
  return 2;
}

bool KORSquareSolver::Newton(const KORMathInterval* iBox, double* ioX, long iMaxIterations, long* oTrouble,
                             const double* iTolerances, bool iDamped)
{
  const long n = _n;
  if (oTrouble)
    *oTrouble = 0;
  const long iterations = iMaxIterations > 0 ? iMaxIterations : kMaxIterations;
  ClampInto(n, iBox, ioX);
  for (long j = 0; j < n; ++j)
  {
    const double width = iBox[j].Width();
    _newtonScale[j] = width > 0.0 ? width : std::fabs(ioX[j]) + 1.0;
  }
  _model.Eval(ioX, _f.data(), _jac.data());
  if (!AllFinite(n, _f.data()) || !AllFinite(n * n, _jac.data()))
    return false;
  for (long i = 0; i < n; ++i)
  {
    double scale = 0.0;
    for (long j = 0; j < n; ++j)
      scale += std::fabs(_jac[i * n + j]) * _newtonScale[j];
    _rowScale[i] = scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
  }
  double merit = Merit(_f.data());
  bool converged = false;
  bool clipped = false;
  for (long iteration = 0; iteration < iterations && !converged; ++iteration)
  {
    double condition = 0.0;
    NewtonDirection(_f.data(), _jac.data(), false, _step.data(), condition);
    bool levenberg = condition < kTroubleCondition;
    if (levenberg)
      NewtonDirection(_f.data(), _jac.data(), true, _step.data(), condition);
    bool accepted = false;
    double fraction = 1.0;
    int kind = 0;
    for (int attempt = 0; attempt < 2 && !accepted; ++attempt)
    {
      if (attempt == 1)
      {
        if (levenberg)
          break;
        levenberg = true;
        NewtonDirection(_f.data(), _jac.data(), true, _step.data(), condition);
      }
      kind = KORSafeNewtonStep(n, iBox, ioX, _step.data());
      if (kind == 0)
        continue;
      fraction = 1.0;
      for (long halving = 0; halving < (iDamped ? kLineSearchHalvings : 1) && !accepted; ++halving)
      {
        for (long j = 0; j < n; ++j)
          _xTrial[j] = ioX[j] - fraction * _step[j];
        ClampInto(n, iBox, _xTrial.data());
        _model.Eval(_xTrial.data(), _fTrial.data(), _jacTrial.data());
        const double trial = AllFinite(n * n, _jacTrial.data()) ? Merit(_fTrial.data()) : HUGE_VAL;
        accepted = trial < HUGE_VAL && (!iDamped || trial <= (1.0 - kSufficientDecrease * fraction) * merit);
        if (accepted)
          merit = trial;
        else
          fraction *= 0.5;
      }
    }
    if (!accepted)
      break;
    bool small = true;
    for (long j = 0; j < n; ++j)
    {
      const double tolerance = iTolerances ? iTolerances[j] : kStepTolerance * (std::fabs(ioX[j]) + _newtonScale[j]);
      small = small && std::fabs(fraction * _step[j]) <= tolerance;
    }
    clipped = kind == 2;
    std::copy(_xTrial.begin(), _xTrial.end(), ioX);
    _f.swap(_fTrial);
    _jac.swap(_jacTrial);
    converged = small && _model.IsRoot(ioX, _f.data(), _jac.data());
  }
  converged = converged || _model.IsRoot(ioX, _f.data(), _jac.data());
  if (oTrouble)
  {
    bool onBoundary = false;
    for (long j = 0; j < n; ++j)
      onBoundary = onBoundary || ioX[j] <= iBox[j].GetLow() || ioX[j] >= iBox[j].GetHigh();
    ScaleForNewton(_jac.data());
    const double condition = KORSmallDense::ReciprocalCondition(n, _matrix.data(), _work.data(), _pivots.data());
    *oTrouble = condition < kTroubleCondition || (!converged && clipped && onBoundary) ? 1 : 0;
  }
  return converged;
}

void KORSquareSolver::ScaleForNewton(const double* iJacobian)
{
  const long n = _n;
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j)
      _matrix[i * n + j] = iJacobian[i * n + j] * _newtonScale[j] / _rowScale[i];
}

void KORSquareSolver::ScaledJacobian(const double* iJacobian, const double* iScales, double* oScaled) const
{
  const long n = _n;
  for (long i = 0; i < n; ++i)
  {
    double row = 0.0;
    for (long j = 0; j < n; ++j)
      row += std::fabs(iJacobian[i * n + j]) * iScales[j];
    for (long j = 0; j < n; ++j)
      oScaled[i * n + j] = row > 0.0 ? iJacobian[i * n + j] * iScales[j] / row : 0.0;
  }
}

// ---------------------------------------------------------------------------------------------------
// Interval steps.

namespace
{
// oInverse := the inverse of the point matrix; false when it is singular.
bool Invert(long iOrder, const double* iMatrix, double* iWork, long* iPivots, double* iColumn, double* oInverse)
{
  std::copy(iMatrix, iMatrix + iOrder * iOrder, iWork);
  if (!KORSmallDense::Factor(iOrder, iWork, iPivots))
    return false;
  for (long j = 0; j < iOrder; ++j)
  {
    std::fill(iColumn, iColumn + iOrder, 0.0);
    iColumn[j] = 1.0;
    KORSmallDense::Solve(iOrder, iWork, iPivots, iColumn);
    for (long i = 0; i < iOrder; ++i)
      oInverse[i * iOrder + j] = iColumn[i];
  }
  return AllFinite(iOrder * iOrder, oInverse);
}

// oContraction := I - Y J (interval matrix); returns its infinity norm.
double Contraction(long iOrder, const double* iPreconditioner, const KORMathInterval* iJacobian,
                   KORMathInterval* oContraction)
{
  double norm = 0.0;
  for (long i = 0; i < iOrder; ++i)
  {
    double row = 0.0;
    for (long j = 0; j < iOrder; ++j)
    {
      KORMathInterval entry(i == j ? 1.0 : 0.0);
      for (long k = 0; k < iOrder; ++k)
        entry -= iPreconditioner[i * iOrder + k] * iJacobian[k * iOrder + j];
      oContraction[i * iOrder + j] = entry;
      row += entry.Norm();
    }
    norm = std::max(norm, row);
  }
  return std::isfinite(norm) ? norm : HUGE_VAL;
}
} // namespace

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
  std::vector<long> stride(static_cast<std::size_t>(n), 1);
  for (long j = n - 2; j >= 0; --j)
    stride[j] = stride[j + 1] * _samples[j + 1];
  const long count = stride[0] * _samples[0];
  std::vector<double> values(static_cast<std::size_t>(count * n));
  std::vector<double> jacobians(static_cast<std::size_t>(count * n * n));
  std::vector<double> steps(static_cast<std::size_t>(n));
  for (long j = 0; j < n; ++j)
    steps[j] = _domain[j].Width() / static_cast<double>(_samples[j] - 1);
  auto coordinate = [&](long iAxis, long iIndex) {
    return iIndex == _samples[iAxis] - 1 ? _domain[iAxis].GetHigh()
                                         : _domain[iAxis].GetLow() + static_cast<double>(iIndex) * steps[iAxis];
  };
  std::vector<long> index(static_cast<std::size_t>(n), 0);
  std::vector<double> point(static_cast<std::size_t>(n));
  if (!_model.EvalGrid(_domain.data(), _samples.data(), values.data(), jacobians.data()))
    for (long node = 0; node < count; ++node)
    {
      for (long j = 0; j < n; ++j)
        point[j] = coordinate(j, (node / stride[j]) % _samples[j]);
      _model.Eval(point.data(), values.data() + node * n, jacobians.data() + node * n * n);
    }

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

  // Each cell of the grid whose corners let every equation reach zero is searched from its best
  // corner, and from its centre when that finds nothing in the cell.
  const long corners = 1L << n;
  std::vector<KORMathInterval> cell(static_cast<std::size_t>(n));
  std::vector<double> reach(static_cast<std::size_t>(n));
  std::fill(index.begin(), index.end(), 0);
  for (bool more = true; more && !_stopped;)
  {
    long base = 0;
    for (long j = 0; j < n; ++j)
    {
      base += index[j] * stride[j];
      cell[j] = KORMathInterval(coordinate(j, index[j]), coordinate(j, index[j] + 1));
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
        long node = base;
        for (long j = 0; j < n; ++j)
          node += ((corner >> j) & 1) * stride[j];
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
    if (candidate && !_model.DiscardBox(cell.data()))
    {
      for (long corner = 0; corner < corners; ++corner)
      {
        long node = base;
        for (long j = 0; j < n; ++j)
          node += ((corner >> j) & 1) * stride[j];
        double quality = 0.0;
        for (long i = 0; i < n; ++i)
          quality = std::max(quality, std::fabs(values[node * n + i]) / (reach[i] + DBL_MIN));
        if (quality < bestQuality)
        {
          bestQuality = quality;
          best = node;
        }
      }
      for (long j = 0; j < n; ++j)
        point[j] = coordinate(j, (best / stride[j]) % _samples[j]);
      bool inCell = false;
      for (int start = 0; start < 2 && !inCell && !_stopped; ++start)
      {
        if (start == 1)
          Middle(n, cell.data(), point.data());
        if (!_model.Newton(*this, _domain.data(), point.data(), 0, nullptr))
        {
          _model.Eval(point.data(), _f.data(), _jac.data());
          if (!_model.IsNull(point.data(), _f.data(), _jac.data()))
            continue;
        }
        Store(point.data(), nullptr);
        inCell = true;
        for (long j = 0; j < n; ++j)
          inCell = inCell && cell[j].DistanceTo(point[j]) <= _merge[j];
      }
    }
    more = false;
    for (long j = n - 1; j >= 0 && !more; --j)
    {
      if (++index[j] < _samples[j] - 1)
        more = true;
      else
        index[j] = 0;
    }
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

// ---------------------------------------------------------------------------------------------------
// Roots.

bool KORSquareSolver::SameRoot(const double* iA, const double* iB, bool iSingular) const
{
  const std::vector<double>& tolerance = iSingular ? _singularRadius : _merge;
  for (long j = 0; j < _n; ++j)
    if (std::fabs(iA[j] - iB[j]) > tolerance[j])
      return false;
  return true;
}

bool KORSquareSolver::IsSingularAt(const double* iX)
{
  const long n = _n;
  _model.Eval(iX, _f.data(), _jac.data());
  ScaledJacobian(_jac.data(), _scale.data(), _matrix.data());
  if (KORSmallDense::ReciprocalCondition(n, _matrix.data(), _work.data(), _pivots.data()) < kSingularCondition)
    return true;
  // An equation whose derivatives all vanish at the root, against their size over the domain, is
  // singular there too although its row alone looks well scaled.
  if (!ReferenceRows())
    return false;
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j)
      _matrix[i * n + j] = _jac[i * n + j] * _scale[j] / _referenceRows[i];
  return KORSmallDense::ReciprocalCondition(n, _matrix.data(), _work.data(), _pivots.data()) < kSingularCondition;
}

bool KORSquareSolver::ReferenceRows()
{
  if (_referenceState == 0 && _model.HasEnclosures())
  {
    _model.EvalOnBox(_domain.data(), _certF.data(), _certJ.data());
    for (long i = 0; i < _n; ++i)
    {
      double row = 0.0;
      for (long j = 0; j < _n; ++j)
        row += _certJ[i * _n + j].Norm() * _scale[j];
      _referenceRows[i] = row;
    }
    _referenceState = 1;
  }
  if (_referenceState == 1)
  {
    _referenceState = 2;
    for (long i = 0; i < _n; ++i)
      if (!(_referenceRows[i] > 0.0) || !std::isfinite(_referenceRows[i]))
        _referenceState = 3;
  }
  return _referenceState == 2;
}

int KORSquareSolver::Store(const double* iX, const KORMathInterval* iUniqueBox)
{
  const long n = _n;
  std::vector<double>& point = _certPoint;
  std::copy(iX, iX + n, point.begin());
  for (long j = 0; j < n; ++j)
  {
    if (_domain[j].DistanceTo(point[j]) > _merge[j])
      return 0;
    point[j] = std::clamp(point[j], _domain[j].GetLow(), _domain[j].GetHigh());
  }
  const bool singular = !iUniqueBox && IsSingularAt(point.data());
  const long known = static_cast<long>(_rootSingular.size());
  for (long k = 0; k < known; ++k)
    if (SameRoot(point.data(), _roots.data() + k * n, singular || _rootSingular[k]))
    {
      if (iUniqueBox)
        _exclusions.insert(_exclusions.end(), iUniqueBox, iUniqueBox + n);
      return 0;
    }
  _roots.insert(_roots.end(), point.begin(), point.end());
  _rootSingular.push_back(singular ? 1 : 0);
  _model.AppendRoot(_roots.data() + known * n);
  Exclude(_roots.data() + known * n, singular, iUniqueBox);
  if (!singular)
    return 1;
  if (_treatment == Treatment::Full || !_continuationTried)
  {
    _continuationTried = true;
    if (ContinuationTest(_roots.data() + known * n))
      _continuum = true;
  }
  _continuum = _continuum || ChainOfSingularRoots(known);
  if (!_continuum)
    return 1;
  _stopped = true;
  return -1;
}

void KORSquareSolver::Exclude(const double* iX, bool iSingular, const KORMathInterval* iUniqueBox)
{
  const long n = _n;
  if (iUniqueBox)
  {
    _exclusions.insert(_exclusions.end(), iUniqueBox, iUniqueBox + n);
    return;
  }
  if (iSingular)
  {
    for (long j = 0; j < n; ++j)
      _certBox[j] = KORMathInterval(iX[j] - _singularRadius[j], iX[j] + _singularRadius[j]).Intersection(_domain[j]);
    _exclusions.insert(_exclusions.end(), _certBox.begin(), _certBox.end());
    return;
  }
  if (_model.HasEnclosures() && Certify(iX, _certBox.data()))
    _exclusions.insert(_exclusions.end(), _certBox.begin(), _certBox.end());
}

bool KORSquareSolver::Certify(const double* iX, KORMathInterval* oBox)
{
  const long n = _n;
  _model.Eval(iX, _f.data(), _certJacobian.data());
  if (!Invert(n, _certJacobian.data(), _work.data(), _pivots.data(), _vector.data(), _precond.data()))
    return false;
  for (double radius : kCertificateRadii)
  {
    for (long j = 0; j < n; ++j)
      oBox[j] = KORMathInterval(iX[j] - radius * _scale[j], iX[j] + radius * _scale[j]).Intersection(_domain[j]);
    _model.EvalOnBox(oBox, _certF.data(), _certJ.data());
    if (Contraction(n, _precond.data(), _certJ.data(), _contraction.data()) < 1.0)
      return true;
  }
  return false;
}

bool KORSquareSolver::ChainOfSingularRoots(long iRoot) const
{
  const long n = _n;
  const long count = static_cast<long>(_rootSingular.size());
  std::vector<long> chain{iRoot};
  std::vector<char> visited(static_cast<std::size_t>(count), 0);
  visited[iRoot] = 1;
  for (std::size_t next = 0; next < chain.size(); ++next)
    for (long k = 0; k < count; ++k)
    {
      if (visited[k] || !_rootSingular[k])
        continue;
      bool linked = true;
      for (long j = 0; j < n && linked; ++j)
        linked = std::fabs(_roots[k * n + j] - _roots[chain[next] * n + j]) <= kChainLink * _singularRadius[j];
      if (linked)
      {
        visited[k] = 1;
        chain.push_back(k);
      }
    }
  return static_cast<long>(chain.size()) >= kChainLength;
}

bool KORSquareSolver::ContinuationTest(const double* iX)
{
  const long n = _n;
  std::vector<double> f(static_cast<std::size_t>(n)), jacobian(static_cast<std::size_t>(n * n));
  std::vector<double> rows(static_cast<std::size_t>(n)), scaled(static_cast<std::size_t>(n * n));
  _model.Eval(iX, f.data(), jacobian.data());
  for (long i = 0; i < n; ++i)
  {
    double row = 0.0;
    for (long j = 0; j < n; ++j)
      row += std::fabs(jacobian[i * n + j]) * _scale[j];
    rows[i] = row > 0.0 && std::isfinite(row) ? row : 1.0;
    for (long j = 0; j < n; ++j)
      scaled[i * n + j] = jacobian[i * n + j] * _scale[j] / rows[i];
  }
  KORMathMxNMatrix matrix(n, n, scaled.data()), left, right;
  std::vector<double> sigma(static_cast<std::size_t>(n));
  if (matrix.SVD(left, sigma.data(), right) != 0)
    return false;
  std::vector<double> direction(static_cast<std::size_t>(n)), start(static_cast<std::size_t>(n)),
      point(static_cast<std::size_t>(n)), residual(static_cast<std::size_t>(n + 1)),
      normal(static_cast<std::size_t>(n * n)), correction(static_cast<std::size_t>(n));
  for (long j = 0; j < n; ++j)
    direction[j] = right.GetCoef(j, n - 1);

  // On each side, the point of the hyperplane across the null direction, one step away, that comes
  // nearest to a root (Gauss-Newton on the equations and the hyperplane): a root there means the
  // roots go on.
  for (double side : {1.0, -1.0})
  {
    bool inside = true;
    for (long j = 0; j < n; ++j)
    {
      start[j] = iX[j] + side * kContinuationStep * _scale[j] * direction[j];
      inside = inside && _domain[j].DistanceTo(start[j]) <= _merge[j];
    }
    if (!inside)
      continue;
    point = start;
    for (long iteration = 0; iteration < kContinuationIterations; ++iteration)
    {
      _model.Eval(point.data(), f.data(), jacobian.data());
      if (!AllFinite(n, f.data()) || !AllFinite(n * n, jacobian.data()))
        break;
      double offset = 0.0;
      for (long j = 0; j < n; ++j)
        offset += direction[j] * (point[j] - start[j]) / _scale[j];
      double largest = 0.0;
      for (long a = 0; a < n; ++a)
      {
        double right = direction[a] * offset;
        for (long i = 0; i < n; ++i)
          right += jacobian[i * n + a] * _scale[a] / rows[i] * f[i] / rows[i];
        correction[a] = right;
        for (long b = 0; b < n; ++b)
        {
          double sum = direction[a] * direction[b];
          for (long i = 0; i < n; ++i)
            sum += (jacobian[i * n + a] * _scale[a] / rows[i]) * (jacobian[i * n + b] * _scale[b] / rows[i]);
          normal[a * n + b] = sum;
        }
        largest = std::max(largest, normal[a * n + a]);
      }
      if (!KORSmallDense::SolveSymmetric(n, normal.data(), 1e-14 * largest + DBL_MIN, correction.data()))
        break;
      double size = 0.0;
      for (long j = 0; j < n; ++j)
      {
        point[j] -= correction[j] * _scale[j];
        size = std::max(size, std::fabs(correction[j]));
      }
      ClampInto(n, _domain.data(), point.data());
      if (size < 1e-13)
        break;
    }
    _model.Eval(point.data(), f.data(), jacobian.data());
    double offset = 0.0;
    for (long j = 0; j < n; ++j)
      offset += direction[j] * (point[j] - start[j]) / _scale[j];
    if (std::fabs(offset) <= 1e-3 * kContinuationStep && _model.IsNull(point.data(), f.data(), jacobian.data()))
      return true;
  }
  return false;
}

void KORSquareSolver::Finish(KORMathSetOfPointsND& ioSet, long iFirst) const
{
  const long n = _n;
  const long total = ioSet.GetNumberOfPoints();
  if (total - iFirst <= 0)
    return;
  auto nearSingular = [&](const double* iPoint) {
    for (std::size_t k = 0; k < _rootSingular.size(); ++k)
      if (_rootSingular[k] && SameRoot(iPoint, _roots.data() + k * static_cast<std::size_t>(n), true))
        return true;
    return false;
  };
  std::vector<std::vector<double>> kept;
  std::vector<char> keptSingular;
  for (long k = iFirst; k < total; ++k)
  {
    const double* point = ioSet.GetPoint(k);
    const bool singular = nearSingular(point);
    bool duplicate = false;
    for (std::size_t m = 0; m < kept.size() && !duplicate; ++m)
      duplicate = SameRoot(point, kept[m].data(), singular || keptSingular[m]);
    if (duplicate)
      continue;
    kept.emplace_back(point, point + n);
    keptSingular.push_back(singular ? 1 : 0);
  }
  std::stable_sort(kept.begin(), kept.end());
  std::vector<long> appended(static_cast<std::size_t>(total - iFirst));
  std::iota(appended.begin(), appended.end(), iFirst);
  ioSet.RemovePoints(static_cast<long>(appended.size()), appended.data());
  for (const std::vector<double>& point : kept)
    ioSet.AddPoint(point.data());
}

// ---------------------------------------------------------------------------------------------------

bool KORSquareSystemModel::EvalGrid(const KORMathInterval*, const long*, double*, double*)
{
  return false;
}

bool KORSquareSystemModel::DiscardBox(const KORMathInterval*)
{
  return false;
}

int KORSquareSystemModel::ResolveTinyBox(KORSquareSolver& ioSolver, const KORMathInterval* iBox)
{
  return ioSolver.TinyBox(iBox, nullptr);
}

bool KORSquareSystemModel::Newton(KORSquareSolver& ioSolver, const KORMathInterval* iBox, double* ioX,
                                  long iMaxIterations, long* oTrouble)
{
  return ioSolver.Newton(iBox, ioX, iMaxIterations, oTrouble);
}

double KORScaledResidual(long iDimension, const double* iX, const double* iF, const double* iJacobian)
{
  double worst = 0.0;
  for (long i = 0; i < iDimension; ++i)
  {
    if (!std::isfinite(iF[i]))
      return HUGE_VAL;
    double scale = 0.0;
    for (long j = 0; j < iDimension; ++j)
      scale += std::fabs(iJacobian[i * iDimension + j]) * (std::fabs(iX[j]) + 1.0);
    if (iF[i] != 0.0)
      worst = std::max(worst, std::fabs(iF[i]) / std::max(scale, DBL_MIN));
  }
  return worst;
}

bool KORIsScaledRoot(long iDimension, const double* iX, const double* iF, const double* iJacobian)
{
  return KORScaledResidual(iDimension, iX, iF, iJacobian) <= 1e-10;
}
