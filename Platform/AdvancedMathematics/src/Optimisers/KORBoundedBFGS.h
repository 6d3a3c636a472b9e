#ifndef KORBoundedBFGS_h
#define KORBoundedBFGS_h

#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Local minimisation in a box of n variables from values alone, by a quasi-Newton (BFGS) descent
// projected on the box: the gradient comes from central differences of step KORSqrtEpsg (|x| + 1),
// the variables held at a face by a gradient pointing out of the box are left out of the step, and
// every trial point is clipped to the box. The function is only evaluated, never copied. The
// workspace is sized once per search; an iteration allocates nothing.
class KORBoundedBFGS
{
public:
  static constexpr int kMaxIterations = 500;

  void Resize(long iDimension);
  long GetDimension() const { return _dimension; }

  // ioX starts inside or is clipped into [iLow, iHigh]; oValue receives the value at the point
  // reached, never higher than at the start. 1 when the projected gradient vanished or no lower point
  // is left along the steepest descent (the floor of the differences' precision), 0 at the iteration
  // limit or on values that are not finite.
  template <class Value>
  int Minimize(const double* iLow, const double* iHigh, double* ioX, double& oValue, const Value& iValue);

private:
  template <class Value>
  void Gradient(const double* iX, double* oGradient, const Value& iValue);
  // The free variables' mask from the gradient; the count of free ones.
  long GatherFree(const double* iLow, const double* iHigh, const double* iX);
  void ResetInverse(double iScale);
  // Whether the BFGS update was applied (it is skipped when the curvature s . y is not positive).
  bool Update();

  long _dimension = 0;
  std::vector<double> _inverse; // n x n inverse Hessian estimate, row by row
  std::vector<double> _gradient;
  std::vector<double> _newGradient;
  std::vector<double> _direction;
  std::vector<double> _trial;
  std::vector<double> _probe;
  std::vector<double> _s;
  std::vector<double> _y;
  std::vector<double> _hy;
  std::vector<char> _free;
};

inline void KORBoundedBFGS::Resize(long iDimension)
{
  _dimension = iDimension;
  const std::size_t n = static_cast<std::size_t>(iDimension);
  _inverse.resize(n * n);
  for (std::vector<double>* v : {&_gradient, &_newGradient, &_direction, &_trial, &_probe, &_s, &_y, &_hy})
    v->resize(n);
  _free.resize(n);
}

template <class Value>
void KORBoundedBFGS::Gradient(const double* iX, double* oGradient, const Value& iValue)
{
  const std::size_t n = static_cast<std::size_t>(_dimension);
  std::copy_n(iX, n, _probe.data());
  for (std::size_t i = 0; i < n; ++i)
  {
    const double h = KORSqrtEpsg * (std::fabs(iX[i]) + 1.0);
    _probe[i] = iX[i] + h;
    const double above = iValue(_probe.data());
    _probe[i] = iX[i] - h;
    const double below = iValue(_probe.data());
    _probe[i] = iX[i];
    oGradient[i] = (above - below) / (2.0 * h);
  }
}

inline long KORBoundedBFGS::GatherFree(const double* iLow, const double* iHigh, const double* iX)
{
  long count = 0;
  for (long i = 0; i < _dimension; ++i)
  {
    const std::size_t k = static_cast<std::size_t>(i);
    const double g = _gradient[k];
    const bool held = (iX[i] <= iLow[i] && g > 0.0) || (iX[i] >= iHigh[i] && g < 0.0) || !(iHigh[i] > iLow[i]);
    _free[k] = held ? 0 : 1;
    count += held ? 0 : 1;
  }
  return count;
}

inline void KORBoundedBFGS::ResetInverse(double iScale)
{
  const std::size_t n = static_cast<std::size_t>(_dimension);
  std::fill(_inverse.begin(), _inverse.end(), 0.0);
  for (std::size_t i = 0; i < n; ++i)
    _inverse[i * n + i] = iScale;
}

inline bool KORBoundedBFGS::Update()
{
  const std::size_t n = static_cast<std::size_t>(_dimension);
  double sy = 0.0, ss = 0.0, yy = 0.0;
  for (std::size_t i = 0; i < n; ++i)
  {
    sy += _s[i] * _y[i];
    ss += _s[i] * _s[i];
    yy += _y[i] * _y[i];
  }
  if (!(sy > 1e-12 * std::sqrt(ss * yy)))
    return false;
  // H+ = H + ((s.y + y.Hy) / (s.y)^2) s s^T - (Hy s^T + s (Hy)^T) / s.y
  double yhy = 0.0;
  for (std::size_t i = 0; i < n; ++i)
  {
    double sum = 0.0;
    for (std::size_t j = 0; j < n; ++j)
      sum += _inverse[i * n + j] * _y[j];
    _hy[i] = sum;
    yhy += _y[i] * sum;
  }
  const double a = (sy + yhy) / (sy * sy);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      _inverse[i * n + j] += a * _s[i] * _s[j] - (_hy[i] * _s[j] + _s[i] * _hy[j]) / sy;
  return true;
}

template <class Value>
int KORBoundedBFGS::Minimize(const double* iLow, const double* iHigh, double* ioX, double& oValue,
                             const Value& iValue)
{
  const std::size_t n = static_cast<std::size_t>(_dimension);
  for (std::size_t i = 0; i < n; ++i)
    ioX[i] = std::clamp(ioX[i], iLow[i], iHigh[i]);
  double f = iValue(ioX);
  oValue = f;
  if (!std::isfinite(f))
    return 0;
  Gradient(ioX, _gradient.data(), iValue);
  bool identity = true;
  ResetInverse(1.0);
  for (int iteration = 0; iteration < kMaxIterations; ++iteration)
  {
    const long count = GatherFree(iLow, iHigh, ioX);
    double largestSlope = 0.0;
    for (std::size_t i = 0; i < n; ++i)
      if (_free[i])
        largestSlope = std::max(largestSlope, std::fabs(_gradient[i]));
    if (count == 0 || largestSlope == 0.0 || !std::isfinite(largestSlope))
      return std::isfinite(largestSlope) ? 1 : 0;
    // d = -H g on the free variables; the steepest descent when that is not a descent.
    double slope = 0.0;
    for (std::size_t i = 0; i < n; ++i)
    {
      double sum = 0.0;
      if (_free[i])
        for (std::size_t j = 0; j < n; ++j)
          sum -= _free[j] ? _inverse[i * n + j] * _gradient[j] : 0.0;
      _direction[i] = sum;
      slope += sum * _gradient[i];
    }
    if (!(slope < 0.0))
    {
      ResetInverse(1.0);
      identity = true;
      for (std::size_t i = 0; i < n; ++i)
        _direction[i] = _free[i] ? -_gradient[i] : 0.0;
    }
    // Backtracking on the projected path x(a) = P(x + a d), sufficient decrease against the
    // gradient's slope along the projected move.
    bool moved = false;
    for (double step = 1.0; step > 1e-20 && !moved;)
    {
      double decrease = 0.0;
      double largestMove = 0.0;
      for (std::size_t i = 0; i < n; ++i)
      {
        _trial[i] = std::clamp(ioX[i] + step * _direction[i], iLow[i], iHigh[i]);
        const double move = _trial[i] - ioX[i];
        decrease += _gradient[i] * move;
        largestMove = std::max(largestMove, std::fabs(move) / (std::fabs(ioX[i]) + 1.0));
      }
      if (largestMove <= 1e-16)
        break;
      const double value = iValue(_trial.data());
      if (std::isfinite(value) && decrease < 0.0 && value <= f + 1e-4 * decrease)
        moved = true;
      else
        step *= 0.5;
      if (moved)
      {
        for (std::size_t i = 0; i < n; ++i)
          _s[i] = _trial[i] - ioX[i];
        std::copy_n(_trial.data(), n, ioX);
        f = value;
        oValue = f;
      }
    }
    if (!moved)
    {
      if (identity)
        return 1;
      // A stale estimate: start again from the steepest descent.
      ResetInverse(1.0);
      identity = true;
      continue;
    }
    Gradient(ioX, _newGradient.data(), iValue);
    for (std::size_t i = 0; i < n; ++i)
      _y[i] = _newGradient[i] - _gradient[i];
    std::swap(_gradient, _newGradient);
    if (identity)
    {
      // Scale the first estimate to the curvature met along the step.
      double sy = 0.0, yy = 0.0;
      for (std::size_t i = 0; i < n; ++i)
      {
        sy += _s[i] * _y[i];
        yy += _y[i] * _y[i];
      }
      if (sy > 0.0 && yy > 0.0)
        ResetInverse(sy / yy);
    }
    if (Update())
      identity = false;
  }
  return 0;
}

#endif
