#include "KORImplicitMarching.h"

#include "KORMarchingTools.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathImplicitSystem.h"
#include "KORMathInputError.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathSystemTangencyPoints.h"
#include "Systems/KORSmallDense.h"
#include "Systems/KORSquareSolverTools.h"
#include "Systems/KORSurfaceContact.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace KORMarchingTools;

KORImplicitAugmentedModel::KORImplicitAugmentedModel(const KORMathImplicitSystem& iSystem)
  : KORSquareSystemModel(iSystem.GetDimension())
  , _system(iSystem)
  , _jacobian(iSystem.GetNumberOfEquations(), iSystem.GetDimension())
  , _normal(static_cast<std::size_t>(iSystem.GetDimension()), 0.0)
  , _lastX(static_cast<std::size_t>(iSystem.GetDimension()), HUGE_VAL)
{
}

void KORImplicitAugmentedModel::SetHyperPlane(const double* iNormal, double iConstant)
{
  std::copy(iNormal, iNormal + Dimension(), _normal.begin());
  _constant = iConstant;
  _onConstraint = false;
}

void KORImplicitAugmentedModel::Eval(const double* iX, double* oF, double* oJacobian)
{
  const long n = Dimension();
  const long m = n - 1;
  _system.Eval(iX, oF, &_jacobian);
  std::copy(iX, iX + n, _lastX.begin());
  double* last = oJacobian ? oJacobian + m * n : nullptr;
  if (oJacobian)
    std::copy(_jacobian.GetCoefs(), _jacobian.GetCoefs() + m * n, oJacobian);
  if (_onConstraint)
  {
    if (last)
      _system.EvalConstraint(iX, oF[m], last);
    else
      _system.EvalConstraint(iX, oF[m]);
    return;
  }
  oF[m] = _constant + DotND(n, _normal.data(), iX);
  if (last)
    std::copy(_normal.begin(), _normal.end(), last);
}

void KORImplicitAugmentedModel::EvalOnBox(const KORMathInterval*, KORMathInterval* oF, KORMathInterval* oJacobian)
{
  const long n = Dimension();
  std::fill(oF, oF + n, KORMathInterval::WholeLine());
  if (oJacobian)
    std::fill(oJacobian, oJacobian + n * n, KORMathInterval::WholeLine());
}

bool KORImplicitAugmentedModel::LastRowNull(const double* iX, const double* iF, const double* iJacobian) const
{
  const long n = Dimension();
  return KORScaledResidual(1, n, iX, iF + n - 1, iJacobian + (n - 1) * n) <= kResidualTolerance;
}

bool KORImplicitAugmentedModel::IsRoot(const double* iX, const double* iF, const double* iJacobian)
{
  double norm = 0.0;
  return LastRowNull(iX, iF, iJacobian) && _system.IsRoot(iX, iF, norm, JacobianAt(iX));
}

bool KORImplicitAugmentedModel::IsNull(const double* iX, const double* iF, const double* iJacobian)
{
  double norm = 0.0;
  return LastRowNull(iX, iF, iJacobian) && _system.IsNull(iX, iF, norm, JacobianAt(iX));
}

const KORMathMxNFullMatrix* KORImplicitAugmentedModel::JacobianAt(const double* iX) const
{
  return std::equal(_lastX.begin(), _lastX.end(), iX) ? &_jacobian : nullptr;
}

// ---------------------------------------------------------------------------------------------------

KORImplicitMarching::KORImplicitMarching(KORMathImplicitSystem& ioSystem)
  : _system(ioSystem)
  , _n(ioSystem.GetDimension())
  , _model(ioSystem)
  , _solver(_model)
  , _jacobian(ioSystem.GetNumberOfEquations(), ioSystem.GetDimension())
{
  const std::size_t n = static_cast<std::size_t>(_n);
  _box.assign(n, KORMathInterval());
  _correctorBox.assign(n, KORMathInterval());
  for (std::vector<double>* vector :
       {&_normal, &_g, &_x, &_y, &_t, &_tNew, &_start, &_startTangent, &_point, &_point2, &_branchTangent, &_f,
        &_predicted, &_foot, &_residual})
    vector->assign(n, 0.0);
  _minor.assign((n - 1) * (n - 1), 0.0);
  _square.assign(n * n, 0.0);
  _hessian.assign((n - 1) * n * n, 0.0);
  _pivots.assign(n, 0);
}

namespace
{
// The groups of a decomposition that splits every unknown of the box; any other is ignored.
void ReadGroups(const KORMathIntervalND& iBox, const KORMathAttribute* iAttribute, KORMarchingOptions& ioOptions)
{
  const auto* decomposition = static_cast<const KORMathAttrDecomposition*>(iAttribute);
  const long groups = decomposition ? decomposition->GetNumberOfGroups() : 0;
  const double width = iBox.Width();
  if (groups < 2 || groups > KORMarchingOptions::kMaxGroups || !(width > 0.0))
    return;
  long first = 0;
  for (long g = 0; g < groups; ++g)
  {
    const long size = decomposition->GetGroupSize(g);
    if (size < 1 || first + size > iBox.GetDimension())
      return;
    double groupWidth = 0.0;
    for (long j = first; j < first + size; ++j)
      groupWidth = std::max(groupWidth, iBox.GetMax(j) - iBox.GetMin(j));
    ioOptions.groupSizes[static_cast<std::size_t>(g)] = size;
    ioOptions.groupShares[static_cast<std::size_t>(g)] = groupWidth / width;
    first += size;
  }
  if (first == iBox.GetDimension())
    ioOptions.groups = groups;
}
} // namespace

KORMarchingOptions KORImplicitMarching::ReadOptions(const KORMathIntervalND& iBox, const KORMathAttrList* iOptions)
{
  KORMarchingOptions options;
  const double width = std::max(iBox.Width(), 0.0);
  options.deflection = kDefaultDeflection * width;
  options.minStep = kDefaultMinStep * width;
  options.maxStep = kDefaultMaxStep * width;
  if (!iOptions)
    return options;
  if (const KORMathAttribute* attribute = iOptions->GetAttribute("KORMathAttrRepartition"))
  {
    const auto* repartition = static_cast<const KORMathAttrRepartition*>(attribute);
    options.deflection = repartition->GetDeflection();
    options.scaledDeflection = false;
    options.minStep = repartition->GetMinStep();
    options.maxStep = std::max(repartition->GetMaxStep(), options.minStep);
  }
  options.stopAtSingular = iOptions->IsActive(AttrSingularity);
  options.notInverse = iOptions->IsActive(AttrNotInverse);
  options.constraint = iOptions->IsActive(AttrConstraintOption);
  if (iOptions->IsActive("KORMathAttrMultipleDomain"))
    options.exitCode = 512;
  ReadGroups(iBox, iOptions->GetAttribute("KORMathAttrDecomposition"), options);
  return options;
}

bool KORImplicitMarching::SolveOnHyperPlane(const KORMathInterval* iBox, const double* iNormal, double iConstant,
                                            double* ioX, long iIterations)
{
  _model.SetHyperPlane(iNormal, iConstant);
  return _solver.Newton(iBox, ioX, iIterations, nullptr);
}

bool KORImplicitMarching::SolveOnConstraint(const KORMathInterval* iBox, double* ioX)
{
  _model.SetConstraint();
  return _solver.Newton(iBox, ioX, kSurfaceIterations, nullptr);
}

double KORImplicitMarching::NullVector(const KORMathMxNFullMatrix& iJacobian, double* oG)
{
  const long n = _n;
  const long m = n - 1;
  const double* rows = iJacobian.GetCoefs();
  std::fill(oG, oG + n, 0.0);
  for (long i = 0; i < m; ++i)
  {
    const double norm = std::sqrt(KORSquareNorm(n, rows + i * n));
    if (!(norm > 0.0) || !std::isfinite(norm))
      return 0.0;
    _f[i] = 1.0 / norm;
  }
  for (long k = 0; k < n; ++k)
  {
    for (long i = 0; i < m; ++i)
      for (long j = 0, column = 0; j < n; ++j)
        if (j != k)
          _minor[i * m + column++] = rows[i * n + j] * _f[i];
    if (!KORSmallDense::Factor(m, _minor.data(), _pivots.data()))
      continue;
    double determinant = k % 2 == 0 ? 1.0 : -1.0;
    for (long i = 0; i < m; ++i)
      determinant *= _pivots[i] == i ? _minor[i * m + i] : -_minor[i * m + i];
    oG[k] = determinant;
  }
  return std::sqrt(KORSquareNorm(n, oG));
}

const KORMathMxNFullMatrix* KORImplicitMarching::JacobianAt(const double* iX)
{
  if (const KORMathMxNFullMatrix* cached = _model.JacobianAt(iX))
    return cached;
  _system.Eval(iX, _f.data(), &_jacobian);
  const bool finite = KORSquareSolverTools::AllFinite(_n - 1, _f.data()) &&
                      KORSquareSolverTools::AllFinite((_n - 1) * _n, _jacobian.GetCoefs());
  return finite ? &_jacobian : nullptr;
}

bool KORImplicitMarching::HasVanishingRow(const double* iX, const KORMathMxNFullMatrix& iJacobian)
{
  const long n = _n;
  _system.EvalHessian(iX, _hessian.data());
  const double scale = 1.0 + std::sqrt(KORSquareNorm(n, iX));
  for (long i = 0; i < n - 1; ++i)
  {
    const double row = std::sqrt(KORSquareNorm(n, iJacobian.GetCoefs() + i * n));
    const double change = std::sqrt(KORSquareNorm(n * n, _hessian.data() + i * n * n));
    if (row <= kVanishingRow * change * scale)
      return true;
  }
  return false;
}

bool KORImplicitMarching::OrientedTangent(const double* iX, const double* iReference, double* oTangent)
{
  const KORMathMxNFullMatrix* jacobian = JacobianAt(iX);
  const double volume = jacobian ? NullVector(*jacobian, _g.data()) : 0.0;
  if (volume <= kSingularVolume)
    return false;
  const double sign = iReference && DotND(_n, _g.data(), iReference) < 0.0 ? -1.0 : 1.0;
  for (long j = 0; j < _n; ++j)
    oTangent[j] = sign * _g[j] / volume;
  return true;
}

int KORImplicitMarching::Orientation(const double* iX, const double* iTangent)
{
  const KORMathMxNFullMatrix* jacobian = JacobianAt(iX);
  if (!jacobian || NullVector(*jacobian, _g.data()) <= kSingularVolume)
    return 0;
  return DotND(_n, _g.data(), iTangent) < 0.0 ? -1 : 1;
}

bool KORImplicitMarching::Correct(const double* iFrom, const double* iTangent, double iStep, double* oPoint)
{
  const long n = _n;
  for (long j = 0; j < n; ++j)
    oPoint[j] = iFrom[j] + iStep * iTangent[j];
  std::copy(oPoint, oPoint + n, _predicted.begin());
  _model.SetHyperPlane(iTangent, -DotND(n, iTangent, oPoint));
  // Plain Newton steps: near a regular point the hyperplane across the tangent cuts the curve
  // transversally; where they do not converge at once the step is shortened instead.
  for (long iteration = 0;; ++iteration)
  {
    _model.Eval(oPoint, _residual.data(), _square.data());
    if (!KORSquareSolverTools::AllFinite(n, _residual.data()) ||
        !KORSquareSolverTools::AllFinite(n * n, _square.data()))
      return false;
    if (_model.IsRoot(oPoint, _residual.data(), _square.data()))
      break;
    if (iteration == kCorrectorIterations || !KORSmallDense::Factor(n, _square.data(), _pivots.data()))
      return false;
    KORSmallDense::Solve(n, _square.data(), _pivots.data(), _residual.data());
    for (long j = 0; j < n; ++j)
      oPoint[j] -= _residual[j];
  }
  return std::sqrt(KORSquareDistanceND(n, oPoint, _predicted.data())) <= kCorrectorRadius * iStep;
}

KORMathDiagnostic KORImplicitMarching::March(const KORMathIntervalND& iBox, const double* iStart,
                                             const double* iTangent, KORMathSetOfPointsNDWithVectors& ioTrack,
                                             const KORMathAttrList* iOptions)
{
  const long n = _n;
  KORMarchingOptions options = ReadOptions(iBox, iOptions);
  KORMathIntervalND work(iBox);
  _system.ExpandDomain(work, iOptions);
  deflection = options.deflection;
  ioTrack.Reset();
  _retraced = -1;
  // No loop start until the loop begins: a march ended before it matches none.
  _loopStart.x.clear();
  std::copy(iStart, iStart + n, _start.begin());
  std::fill(_endPointIsStart.begin(), _endPointIsStart.end(), -1);
  std::fill(_t.begin(), _t.end(), 0.0);
  if (iTangent)
    std::copy(iTangent, iTangent + n, _t.begin());
  if (!KORCopyBox(work, _box) || !work.ContainsPoint(iStart, PointTolerance(n, iStart)))
  {
    ioTrack.AddPointWithVector(iStart, _t.data());
    return 128;
  }
  SetBoxes(work, 2.0 * options.maxStep + PointTolerance(n, iStart));
  if (!JacobianAt(iStart))
    KORRaiseNotFinite("KORMathImplicitSystem::Solve");
  bool singular = _system.IsSingularPoint(iStart) || !OrientedTangent(iStart, iTangent, _startTangent.data());
  if (singular)
  {
    const double norm = std::sqrt(KORSquareNorm(n, _t.data()));
    if (!(norm > 0.0))
    {
      ioTrack.AddPointWithVector(iStart, _t.data());
      return 128;
    }
    for (long j = 0; j < n; ++j)
      _startTangent[j] = _t[j] / norm;
  }
  ioTrack.AddPointWithVector(iStart, _startTangent.data());
  _system._step = std::clamp(0.25 * options.maxStep, options.minStep, options.maxStep);
  return MarchSteps(work, options, ioTrack, singular);
}

KORMathDiagnostic KORImplicitMarching::MarchSteps(const KORMathIntervalND& iWorkBox,
                                                  const KORMarchingOptions& iOptions,
                                                  KORMathSetOfPointsNDWithVectors& ioTrack, bool iSingularStart)
{
  const long n = _n;
  double* x = _x.data();
  double* y = _y.data();
  double* t = _t.data();
  double* tNew = _tNew.data();
  std::copy(_start.begin(), _start.end(), x);
  std::copy(_startTangent.begin(), _startTangent.end(), t);
  int sign = iSingularStart ? 0 : Orientation(x, t);
  double constraintValue = 1.0;
  if (iOptions.constraint)
  {
    _system.EvalConstraint(x, constraintValue);
    if (constraintValue < 0.0)
      return 8;
  }
  bool reversed = false;
  RecordLoopStart(_loopStart, x, t, sign, constraintValue);
  const double minStep = iOptions.minStep * (1.0 - 1e-9);
  // The last step refused: a step hook that does not shrink after a refusal ends the march.
  double refused = HUGE_VAL;
  for (;;)
  {
    const long count = ioTrack.GetNumberOfPoints();
    if (count >= kMaxPoints)
      return 4;
    const double step = _system.EvalStep(x, t);
    if (!(step >= minStep) || step >= refused)
      return count == 1 ? 128 : 4;
    bool accepted = Correct(x, t, step, y);
    double turn = 0.0;
    double groupStep = HUGE_VAL;
    int ySign = 0;
    const KORMathMxNFullMatrix* jacobian = accepted ? JacobianAt(y) : nullptr;
    if (jacobian)
    {
      const double volume = NullVector(*jacobian, _g.data());
      if (volume > kSingularVolume)
      {
        const double orientation = DotND(n, _g.data(), t) < 0.0 ? -1.0 : 1.0;
        for (long j = 0; j < n; ++j)
          tNew[j] = orientation * _g[j] / volume;
        ySign = orientation < 0.0 ? -1 : 1;
      }
      else
        std::copy(t, t + n, tNew);
      turn = std::acos(std::clamp(DotND(n, t, tNew), -1.0, 1.0));
      accepted = turn <= kMaxTurn && (step <= iOptions.minStep || step * turn / 8.0 <= 2.0 * iOptions.deflection);
      accepted = accepted && (step <= iOptions.minStep || GroupsAccept(iOptions, x, y, t, tNew, step, groupStep));
    }
    else
      accepted = false;
    if (!accepted)
    {
      if (step <= iOptions.minStep)
        return count == 1 ? 128 : 4;
      refused = step;
      _system._step = std::max(iOptions.minStep, 0.5 * step);
      continue;
    }
    refused = HUGE_VAL;

    // The orientation changes across a singular point, or where the step landed on a neighbouring branch
    // run the other way (two branches passing close without meeting): that step is too long.
    bool located = false;
    if (sign != 0 && ySign != sign && step > iOptions.minStep &&
        !ChangesOnBranch(x, t, step, sign, _point.data(), located))
    {
      refused = step;
      _system._step = std::max(iOptions.minStep, 0.5 * step);
      continue;
    }
    if (sign != 0 && ySign != sign && iOptions.stopAtSingular)
    {
      double change = 0.0;
      if (step <= iOptions.minStep)
        located = WalkToOrientationChange(x, t, step, sign, _point.data(), change);
      if (located)
        _system.LocateSpecialPoint(_box.data(), _point.data());
      const double* end = located ? _point.data() : y;
      // The track arrives along one branch: its last vector is that branch's tangent, not the
      // tangent of the step before, which is off by the turn of that step.
      double* branch = _branchTangent.data();
      if (_system.FindTangent(end, t, branch) != 0)
        std::copy(located ? t : tNew, (located ? t : tNew) + n, branch);
      ioTrack.AddPointWithVector(end, branch);
      return 32;
    }
    if (iOptions.constraint)
    {
      double value = 1.0;
      _system.EvalConstraint(y, value);
      const bool crossed = value < 0.0 && ConstraintCrossing(x, constraintValue, y, value, _point.data());
      // A crossing beyond a face is never reached: the face ends the step first (below).
      const bool beyondBox = value < 0.0 && !iWorkBox.ContainsPoint(y, PointTolerance(n, y)) &&
                             !(crossed && iWorkBox.ContainsPoint(_point.data(), PointTolerance(n, _point.data())));
      if (value < 0.0 && !beyondBox)
      {
        if (!crossed && step > iOptions.minStep)
        {
          refused = step;
          _system._step = std::max(iOptions.minStep, 0.5 * step);
          continue;
        }
        if (!_system.EqualPoints(_point.data(), x))
          ioTrack.AddPointWithVector(_point.data(), OrientedTangent(_point.data(), t, tNew) ? tNew : t);
        return 8;
      }
      if (value >= 0.0)
        constraintValue = value;
    }
    if (!iWorkBox.ContainsPoint(y, PointTolerance(n, y)))
    {
      double fraction = 1.0;
      long bound = -1;
      iWorkBox.Intersection(x, y, fraction, bound);
      if (count == 1 && !reversed && !iOptions.notInverse && fraction * step <= PointTolerance(n, x))
      {
        reversed = true;
        for (long j = 0; j < n; ++j)
          t[j] = -t[j];
        sign = -sign;
        ioTrack.ReplaceVector(0, t);
        std::copy(t, t + n, _startTangent.begin());
        _loopStart.turned = true;
        if (_watched && (_retraced = RetracedIndex(x, t, sign, constraintValue)) >= 0)
          return 0;
        continue;
      }
      if (BoxExit(iWorkBox, x, y, step, _point.data()))
      {
        if (!_system.EqualPoints(_point.data(), x))
          ioTrack.AddPointWithVector(_point.data(), OrientedTangent(_point.data(), t, tNew) ? tNew : t);
        return iOptions.exitCode;
      }
      if (step > iOptions.minStep)
      {
        refused = step;
        _system._step = std::max(iOptions.minStep, 0.5 * step);
        continue;
      }
      iWorkBox.GetNearestPoint(y, _point.data());
      ioTrack.AddPointWithVector(_point.data(), tNew);
      return iOptions.exitCode;
    }
    const long endPoint = EndPointOnSegment(x, y, 2.0 * iOptions.deflection + PointTolerance(n, y));
    if (endPoint >= 0)
    {
      const double* point = _system._endPoints.data() + endPoint * n;
      ioTrack.AddPointWithVector(point, OrientedTangent(point, t, tNew) ? tNew : t);
      _system._endPointIndex = endPoint;
      return 16;
    }
    const double* start = _start.data();
    if (count >= 2 && DotND(n, t, start) > DotND(n, t, x))
    {
      KORProjectPointOnSegmentND(n, start, x, y, _foot.data());
      const double reach = 2.0 * iOptions.deflection + PointTolerance(n, start);
      if (std::sqrt(KORSquareDistanceND(n, start, _foot.data())) <= reach)
      {
        ioTrack.AddPointWithVector(start, _startTangent.data());
        return 2;
      }
    }
    ioTrack.AddPointWithVector(y, tNew);
    std::copy(y, y + n, x);
    std::copy(tNew, tNew + n, t);
    if (ySign != 0)
      sign = ySign;
    const double curvature = turn / step;
    const double ideal = curvature > 0.0 ? 0.9 * std::sqrt(8.0 * iOptions.deflection / curvature) : iOptions.maxStep;
    _system._step = std::clamp(std::min({ideal, 2.0 * step, groupStep}), iOptions.minStep, iOptions.maxStep);
    if (count + 1 >= 3 && std::sqrt(KORSquareDistanceND(n, start, x)) <= 2.0 * _system._step &&
        DotND(n, t, start) > DotND(n, t, x) && DotND(n, _startTangent.data(), t) > std::cos(kMaxTurn))
    {
      ioTrack.AddPointWithVector(start, _startTangent.data());
      return 2;
    }
  }
}

bool KORImplicitMarching::LoopStart::SameState(const LoopStart& iOther) const
{
  const auto sameBits = [](const std::vector<double>& iA, const std::vector<double>& iB)
  { return iA.size() == iB.size() && std::memcmp(iA.data(), iB.data(), iA.size() * sizeof(double)) == 0; };
  return sign == iOther.sign && std::memcmp(&step, &iOther.step, sizeof step) == 0 &&
         std::memcmp(&constraintValue, &iOther.constraintValue, sizeof constraintValue) == 0 && sameBits(x, iOther.x) &&
         sameBits(t, iOther.t);
}

void KORImplicitMarching::RecordLoopStart(LoopStart& oState, const double* iX, const double* iT, int iSign,
                                          double iConstraintValue) const
{
  oState.x.assign(iX, iX + _n);
  oState.t.assign(iT, iT + _n);
  oState.sign = iSign;
  oState.step = _system._step;
  oState.constraintValue = iConstraintValue;
  oState.turned = false;
}

long KORImplicitMarching::RetracedIndex(const double* iX, const double* iT, int iSign, double iConstraintValue)
{
  RecordLoopStart(_turnedState, iX, iT, iSign, iConstraintValue);
  // Turned already, this march can only follow a march that did not turn.
  for (std::size_t k = 0; k < _watched->size(); ++k)
    if (!(*_watched)[k].turned && (*_watched)[k].SameState(_turnedState))
      return static_cast<long>(k);
  return -1;
}

bool KORImplicitMarching::GroupsAccept(const KORMarchingOptions& iOptions, const double* iFrom, const double* iTo,
                                       const double* iTangent, const double* iNewTangent, double iStep,
                                       double& ioNext) const
{
  for (long g = 0, first = 0; g < iOptions.groups; first += iOptions.groupSizes[static_cast<std::size_t>(g)], ++g)
  {
    const long size = iOptions.groupSizes[static_cast<std::size_t>(g)];
    const double share = iOptions.groupShares[static_cast<std::size_t>(g)];
    const double chord = std::sqrt(KORSquareDistanceND(size, iFrom + first, iTo + first));
    const double along = std::sqrt(KORSquareNorm(size, iTangent + first));
    const double newAlong = std::sqrt(KORSquareNorm(size, iNewTangent + first));
    // A group that hardly moves for its share of the box keeps no direction to turn.
    if (!(chord > kStillGroup * share * iStep) || !(along > kEqualPoints) || !(newAlong > kEqualPoints))
      continue;
    const double cosine = DotND(size, iTangent + first, iNewTangent + first) / (along * newAlong);
    const double turn = std::acos(std::clamp(cosine, -1.0, 1.0));
    const double deflection = iOptions.deflection * (iOptions.scaledDeflection ? share : 1.0);
    const double largest = iOptions.maxStep * share;
    if (turn > kMaxTurn || chord > largest * (1.0 + 1e-9) || chord * turn / 8.0 > 2.0 * deflection)
      return false;
    // The group's own longest chord, as a step along the whole tangent.
    const double longest = turn > 0.0 ? std::min(0.9 * std::sqrt(8.0 * deflection * chord / turn), largest) : largest;
    ioNext = std::min(ioNext, longest * iStep / chord);
  }
  return true;
}

void KORImplicitMarching::SetBoxes(const KORMathIntervalND& iBox, double iMargin)
{
  KORCopyBox(iBox, _box);
  for (long j = 0; j < _n; ++j)
    _correctorBox[j] = KORMathInterval(_box[j].GetLow() - iMargin, _box[j].GetHigh() + iMargin);
}

bool KORImplicitMarching::LocateBifurcation(const KORMathIntervalND& iBox, const double* iFrom,
                                            const double* iTangent, double iStep, double* oPoint)
{
  if (!KORCopyBox(iBox, _box))
    return false;
  SetBoxes(iBox, 2.0 * std::fabs(iStep) + PointTolerance(_n, iFrom));
  const int sign = Orientation(iFrom, iTangent);
  if (sign == 0 || !Correct(iFrom, iTangent, iStep, _y.data()) || Orientation(_y.data(), iTangent) == sign)
    return false;
  return Bifurcation(iFrom, iTangent, iStep, sign, oPoint);
}

bool KORImplicitMarching::Bifurcation(const double* iFrom, const double* iTangent, double iStep, int iSign,
                                      double* oPoint)
{
  double change = 0.0;
  const bool found = WalkToOrientationChange(iFrom, iTangent, iStep, iSign, oPoint, change);
  if (found)
    _system.LocateSpecialPoint(_box.data(), oPoint);
  return found;
}

bool KORImplicitMarching::WalkToOrientationChange(const double* iFrom, const double* iTangent, double iStep,
                                                  int iSign, double* oPoint, double& oChange)
{
  const long n = _n;
  std::copy(iFrom, iFrom + n, oPoint);
  std::copy(iTangent, iTangent + n, _branchTangent.begin());
  bool found = false;
  oChange = 0.0;
  const double tolerance = PointTolerance(n, iFrom);
  // Halving steps from the last point of the marched side along its own tangent: a long step near the
  // singular point lands on the other branch.
  double remaining = iStep;
  for (long k = 0; k < kBisections && remaining > tolerance; ++k)
  {
    remaining *= 0.5;
    if (!Correct(oPoint, _branchTangent.data(), remaining, _point2.data()) ||
        Orientation(_point2.data(), _branchTangent.data()) != iSign)
    {
      oChange = remaining;
      continue;
    }
    std::copy(_point2.begin(), _point2.end(), oPoint);
    OrientedTangent(oPoint, _branchTangent.data(), _branchTangent.data());
    found = true;
  }
  return found;
}

bool KORImplicitMarching::ChangesOnBranch(const double* iFrom, const double* iTangent, double iStep, int iSign,
                                          double* oPoint, bool& oMoved)
{
  double change = 0.0;
  oMoved = WalkToOrientationChange(iFrom, iTangent, iStep, iSign, oPoint, change);
  // Next to a change on the branch even the walk's shortest steps meet it. Steps that met none, or
  // only long ones, crossed no singular point: the changed orientation came from another branch.
  const double shortest = std::max(kBranchChange * iStep, 2.0 * PointTolerance(_n, iFrom));
  return change > 0.0 && change <= shortest;
}

bool KORImplicitMarching::ConstraintCrossing(const double* iFrom, double iFromValue, const double* iTo,
                                             double iToValue, double* oPoint)
{
  const long n = _n;
  const double fraction = iFromValue / (iFromValue - iToValue);
  for (long j = 0; j < n; ++j)
    oPoint[j] = iFrom[j] + fraction * (iTo[j] - iFrom[j]);
  if (!SolveOnConstraint(_correctorBox.data(), oPoint))
    return false;
  const double chord = std::sqrt(KORSquareDistanceND(n, iFrom, iTo));
  return std::sqrt(KORSquareDistanceND(n, iFrom, oPoint)) <= 1.5 * chord + PointTolerance(n, iFrom);
}

bool KORImplicitMarching::BoxExit(const KORMathIntervalND& iBox, const double* iFrom, const double* iTo, double iStep,
                                  double* oPoint)
{
  const long n = _n;
  double fraction = 1.0;
  long bound = -1;
  if (!iBox.Intersection(iFrom, iTo, fraction, bound))
    return false;
  for (long j = 0; j < n; ++j)
    oPoint[j] = iFrom[j] + fraction * (iTo[j] - iFrom[j]);
  const long axis = bound / 2;
  std::fill(_normal.begin(), _normal.end(), 0.0);
  _normal[axis] = 1.0;
  const double limit = bound % 2 == 0 ? iBox.GetMin(axis) : iBox.GetMax(axis);
  if (!SolveOnHyperPlane(_box.data(), _normal.data(), -limit, oPoint, kSurfaceIterations))
    return false;
  return std::sqrt(KORSquareDistanceND(n, iFrom, oPoint)) <= 1.5 * iStep + PointTolerance(n, iFrom);
}

long KORImplicitMarching::EndPointOnSegment(const double* iFrom, const double* iTo, double iTolerance)
{
  const long n = _n;
  const long count = static_cast<long>(_system._endPoints.size()) / n;
  if (static_cast<long>(_endPointIsStart.size()) != count)
    _endPointIsStart.assign(static_cast<std::size_t>(count), -1);
  for (long k = 0; k < count; ++k)
  {
    const double* point = _system._endPoints.data() + k * n;
    signed char& isStart = _endPointIsStart[static_cast<std::size_t>(k)];
    if (isStart < 0)
      isStart = _system.EqualPoints(point, _start.data()) ? 1 : 0;
    if (isStart != 0)
      continue;
    KORProjectPointOnSegmentND(n, point, iFrom, iTo, _foot.data());
    if (KORSquareDistanceND(n, point, _foot.data()) <= iTolerance * iTolerance)
      return k;
  }
  return -1;
}

void KORImplicitMarching::KeepSingularTangents(bool iOn)
{
  _keepSingular = iOn;
  _keptSingular = 0;
  if (iOn && _singularTangents.empty())
    _singularTangents.assign(static_cast<std::size_t>(kKeptSingular * (3 * _n + 1)), 0.0);
}

bool KORImplicitMarching::RecallSingularTangents(const double* iX, long& oCount, double* oTangents) const
{
  const long n = _n;
  for (long k = 0; _keepSingular && k < _keptSingular; ++k)
  {
    const double* entry = _singularTangents.data() + k * (3 * n + 1);
    // The same point bit for bit gives the same branches.
    if (std::memcmp(entry, iX, static_cast<std::size_t>(n) * sizeof(double)) != 0)
      continue;
    oCount = static_cast<long>(entry[n]);
    std::copy(entry + n + 1, entry + n + 1 + oCount * n, oTangents);
    return true;
  }
  return false;
}

void KORImplicitMarching::StoreSingularTangents(const double* iX, long iCount, const double* iTangents)
{
  const long n = _n;
  if (!_keepSingular || _keptSingular >= kKeptSingular || iCount < 0 || iCount > 2)
    return;
  double* entry = _singularTangents.data() + _keptSingular * (3 * n + 1);
  std::copy(iX, iX + n, entry);
  entry[n] = static_cast<double>(iCount);
  std::copy(iTangents, iTangents + iCount * n, entry + n + 1);
  ++_keptSingular;
}

int KORImplicitMarching::ComputeSingularTangents(const double* iX, long& oCount, double* oTangents) const
{
  const long n = _n;
  const long m = n - 1;
  oCount = 0;
  // A point the system calls singular may be regular to the Jacobian (near the special point): the
  // branches are those of the special point.
  double special[4];
  std::copy(iX, iX + std::min(n, 4L), special);
  if (_system._singularSystem && _system.IsSingularPoint(iX) && _system.LocateSpecialPoint(nullptr, special))
  {
    if (_system._singularSystem->EvalTangents(special, oCount, oTangents) == 0)
      return oCount > 0 ? 0 : 1;
    oCount = 0;
  }
  if (_system.EvalTangent(iX, oTangents) == 0)
  {
    oCount = 1;
    return 0;
  }
  KORMathMxNFullMatrix jacobian(m, n);
  _system.EvalJacobian(iX, &jacobian);
  KORMathMxNFullMatrix left;
  KORMathMxNFullMatrix right;
  std::vector<double> sigma(static_cast<std::size_t>(m));
  if (jacobian.SVD(left, sigma.data(), right) != 0)
    return 1;
  std::vector<double> hessians(static_cast<std::size_t>(m * n * n));
  _system.EvalHessian(iX, hessians.data());
  // The branches leave along the null directions e1, e2 of J where the second-order term, seen
  // through the left null vector, vanishes: a quadratic form in (a, b).
  std::vector<double> e1(static_cast<std::size_t>(n)), e2(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k)
  {
    e1[static_cast<std::size_t>(k)] = right.GetCoef(k, n - 1);
    e2[static_cast<std::size_t>(k)] = right.GetCoef(k, m - 1);
  }
  double q11 = 0.0, q12 = 0.0, q22 = 0.0;
  for (long i = 0; i < m; ++i)
  {
    const double weight = left.GetCoef(i, m - 1);
    const double* hessian = hessians.data() + i * n * n;
    for (long j = 0; j < n; ++j)
      for (long k = 0; k < n; ++k)
      {
        const double h = weight * hessian[j * n + k];
        q11 += e1[static_cast<std::size_t>(j)] * h * e1[static_cast<std::size_t>(k)];
        q12 += e1[static_cast<std::size_t>(j)] * h * e2[static_cast<std::size_t>(k)];
        q22 += e2[static_cast<std::size_t>(j)] * h * e2[static_cast<std::size_t>(k)];
      }
  }
  long count = 0;
  double lines[4];
  if (!KORNullLinesOfQuadraticForm(q11, q12, q22, count, lines))
    return 1;
  for (long r = 0; r < count; ++r)
  {
    double* tangent = oTangents + r * n;
    for (long k = 0; k < n; ++k)
      tangent[k] = lines[2 * r] * e1[static_cast<std::size_t>(k)] + lines[2 * r + 1] * e2[static_cast<std::size_t>(k)];
    const double norm = std::sqrt(KORSquareNorm(n, tangent));
    for (long k = 0; k < n; ++k)
      tangent[k] /= norm;
  }
  oCount = count;
  return 0;
}
