#include "KORSquareSolver.h"

#include "KORMathMxNMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORSquareSolverTools.h"
#include "KORSquareSystemModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

using namespace KORSquareSolverTools;

bool KORSquareSolver::SameRoot(const double* iA, const double* iB, bool iSingular) const
{
  const Workspace<double>& tolerance = iSingular ? _singularRadius : _merge;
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
  Workspace<double>& point = _certPoint;
  std::copy(iX, iX + n, point.begin());
  for (long j = 0; j < n; ++j)
  {
    if (_domain[j].DistanceTo(point[j]) > _merge[j])
      return 0;
    point[j] = std::clamp(point[j], _domain[j].GetLow(), _domain[j].GetHigh());
  }
  // A touching root is one with every root near it; a regular root only with a root at the same
  // place, and it shadows the touching ones near it (the touching point of two curves that cross
  // twice, closer than the residual tolerance can tell).
  const KORMathInterval* unique = iUniqueBox;
  if (!unique && _model.HasEnclosures() && Certify(point.data(), _certBox.data()))
    unique = _certBox.data();
  const bool singular = !unique && IsSingularAt(point.data());
  const long known = static_cast<long>(_rootSingular.size());
  for (long k = 0; k < known; ++k)
    if (SameRoot(point.data(), _roots.data() + k * n, singular))
    {
      if (unique)
        _exclusions.insert(_exclusions.end(), unique, unique + n);
      return 0;
    }
  if (!singular)
    for (long k = 0; k < known; ++k)
      if (_rootSingular[k] == kSingular && SameRoot(point.data(), _roots.data() + k * n, true))
        _rootSingular[k] = kShadowed;
  _roots.insert(_roots.end(), point.begin(), point.end());
  _rootSingular.push_back(singular ? kSingular : kRegular);
  _model.AppendRoot(_roots.data() + known * n);
  if (!singular)
  {
    if (unique)
      _exclusions.insert(_exclusions.end(), unique, unique + n);
    return 1;
  }
  if (_treatment == Treatment::Full || !_continuationTried)
  {
    _continuationTried = true;
    _continuum = ContinuationTest(_roots.data() + known * n);
  }
  _continuum = _continuum || ChainOfSingularRoots(known);
  if (_continuum)
  {
    _stopped = true;
    return -1;
  }
  ExcludeAroundSingular(known);
  return _stopped ? -1 : 1;
}

void KORSquareSolver::ExcludeAroundSingular(long iRoot)
{
  const long n = _n;
  const std::vector<double> root(_roots.begin() + iRoot * n, _roots.begin() + (iRoot + 1) * n);
  std::vector<KORMathInterval> box(static_cast<std::size_t>(n));
  for (long j = 0; j < n; ++j)
    box[j] = KORMathInterval(root[j] - _singularRadius[j], root[j] + _singularRadius[j]).Intersection(_domain[j]);
  _exclusions.insert(_exclusions.end(), box.begin(), box.end());
  if (_probing)
    return;
  // The box is no longer searched: regular roots in it are looked for from its corners (from the
  // centres of its faces beyond four unknowns).
  _probing = true;
  const long starts = n <= 4 ? 1L << n : 2 * n;
  std::vector<double> start(static_cast<std::size_t>(n));
  for (long k = 0; k < starts && !_stopped; ++k)
  {
    for (long j = 0; j < n; ++j)
    {
      if (n <= 4)
        start[j] = (k >> j) & 1 ? box[j].GetHigh() : box[j].GetLow();
      else
        start[j] = j == k / 2 ? (k % 2 ? box[j].GetHigh() : box[j].GetLow()) : root[j];
    }
    NewtonAndStore(start.data());
  }
  _probing = false;
}

bool KORSquareSolver::Certify(const double* iX, KORMathInterval* oBox)
{
  // With q the norm of I - Y J over the box, Y the inverse Jacobian at the point, and the step Y F of
  // the point within (1 - q) / 2 of the box's radius, the iteration x - Y F(x) from the point is a
  // contraction that stays in the box: the point is near a root, the only one of the box.
  const long n = _n;
  _model.Eval(iX, _f.data(), _certJacobian.data());
  if (!Invert(n, _certJacobian.data(), _work.data(), _pivots.data(), _vector.data(), _precond.data()))
    return false;
  // The step is bounded with the enclosure of F at the point: where rounding makes F vanish over a
  // stretch (a touching root), the bound stays large.
  for (long j = 0; j < n; ++j)
    _pointBox[j] = KORMathInterval(iX[j]);
  _model.EvalOnBox(_pointBox.data(), _pointF.data(), nullptr);
  double step = 0.0;
  for (long i = 0; i < n; ++i)
  {
    double component = 0.0;
    for (long j = 0; j < n; ++j)
      component += std::fabs(_precond[i * n + j]) * _pointF[j].Norm();
    step = std::max(step, component / _scale[i]);
  }
  for (double radius : kCertificateRadii)
  {
    for (long j = 0; j < n; ++j)
      oBox[j] = KORMathInterval(iX[j] - radius * _scale[j], iX[j] + radius * _scale[j]).Intersection(_domain[j]);
    _model.EvalOnBox(oBox, _certF.data(), _certJ.data());
    const double contraction = Contraction(n, _precond.data(), _certJ.data(), _contraction.data());
    if (contraction <= 0.5 && step <= 0.5 * (1.0 - contraction) * radius)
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
      if (visited[k] || _rootSingular[k] != kSingular)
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

void KORSquareSolver::SortPoints(std::vector<std::vector<double>>::iterator iBegin,
                                 std::vector<std::vector<double>>::iterator iEnd, long iAxis) const
{
  // By one coordinate, then the points equal in it within the merge tolerance by the next ones.
  if (iAxis >= _n || iEnd - iBegin < 2)
    return;
  const auto axis = static_cast<std::size_t>(iAxis);
  std::stable_sort(iBegin, iEnd, [axis](const std::vector<double>& iA, const std::vector<double>& iB) {
    return iA[axis] < iB[axis];
  });
  for (auto first = iBegin; first != iEnd;)
  {
    auto last = first + 1;
    while (last != iEnd && (*last)[axis] - (*(last - 1))[axis] <= _merge[axis])
      ++last;
    SortPoints(first, last, iAxis + 1);
    first = last;
  }
}

void KORSquareSolver::Finish(KORMathSetOfPointsND& ioSet, long iFirst) const
{
  const long n = _n;
  const long total = ioSet.GetNumberOfPoints();
  if (total - iFirst <= 0)
    return;
  // The kind of the root a point of the set is (regular when the solver does not know it).
  auto kind = [&](const double* iPoint) {
    for (std::size_t k = 0; k < _rootSingular.size(); ++k)
      if (SameRoot(iPoint, _roots.data() + k * static_cast<std::size_t>(n), false))
        return _rootSingular[k];
    return kRegular;
  };
  std::vector<std::vector<double>> kept;
  std::vector<char> keptSingular;
  for (long k = iFirst; k < total; ++k)
  {
    const double* point = ioSet.GetPoint(k);
    const char rootKind = kind(point);
    if (rootKind == kShadowed)
      continue;
    const bool singular = rootKind == kSingular;
    bool duplicate = false;
    for (std::size_t m = 0; m < kept.size() && !duplicate; ++m)
      duplicate = SameRoot(point, kept[m].data(), singular || keptSingular[m]);
    if (duplicate)
      continue;
    kept.emplace_back(point, point + n);
    keptSingular.push_back(singular ? 1 : 0);
  }
  SortPoints(kept.begin(), kept.end(), 0);
  std::vector<long> appended(static_cast<std::size_t>(total - iFirst));
  std::iota(appended.begin(), appended.end(), iFirst);
  ioSet.RemovePoints(static_cast<long>(appended.size()), appended.data());
  for (const std::vector<double>& point : kept)
    ioSet.AddPoint(point.data());
}
