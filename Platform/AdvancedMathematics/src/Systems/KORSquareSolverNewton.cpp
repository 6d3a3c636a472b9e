#include "KORSquareSolver.h"

#include "KORSquareSolverTools.h"
#include "KORSquareSystemModel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace KORSquareSolverTools;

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
  return KORScaledResidual(iDimension, iDimension, iX, iF, iJacobian);
}

double KORScaledResidual(long iRows, long iColumns, const double* iX, const double* iF, const double* iJacobian)
{
  double worst = 0.0;
  for (long i = 0; i < iRows; ++i)
  {
    if (!std::isfinite(iF[i]))
      return HUGE_VAL;
    double scale = 0.0;
    for (long j = 0; j < iColumns; ++j)
      scale += std::fabs(iJacobian[i * iColumns + j]) * (std::fabs(iX[j]) + 1.0);
    if (iF[i] != 0.0)
      worst = std::max(worst, std::fabs(iF[i]) / std::max(scale, DBL_MIN));
  }
  return worst;
}

bool KORIsScaledRoot(long iDimension, const double* iX, const double* iF, const double* iJacobian)
{
  return KORScaledResidual(iDimension, iX, iF, iJacobian) <= 1e-10;
}
