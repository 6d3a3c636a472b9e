#ifndef KORBoundedNewton_h
#define KORBoundedNewton_h

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Minima of a search closer than this fraction of the box's sides are one.
inline constexpr double kSameMinimum = 1e-6;

// Local minimisation in a box of n variables by Newton's method with the box as a constraint: the
// variables held at a face by a gradient pointing out of the box are fixed, the Newton step on the
// others is damped (Levenberg-Marquardt) until it lowers the value, and every trial point is
// clipped to the box. The workspace is sized once per search; an iteration allocates nothing.
class KORBoundedNewton
{
public:
  // Outcome of a descent: 1 converged to a local minimum (a step too small to matter, or no lower
  // point left in the descent directions, where the Hessian of the free variables is not
  // indefinite), 0 otherwise (iteration limit, values not finite, or a saddle). The point reached is
  // always written back, never higher than the start.
  static constexpr int kMaxIterations = 100;

  void Resize(long iDimension);
  long GetDimension() const { return _dimension; }

  // iDerivatives(x, f&, gradient, hessian) gives the value, the gradient and the Hessian (row by
  // row) at x; iValue(x) the value alone. ioX starts inside or is clipped into [iLow, iHigh]; oValue
  // receives the value at the point reached.
  template <class Derivatives, class Value>
  int Minimize(const double* iLow, const double* iHigh, double* ioX, double& oValue, const Derivatives& iDerivatives,
               const Value& iValue);

private:
  // Cholesky factor in place of the free block of _matrix; false when not positive definite.
  bool Factor(long iCount);
  void SolveFactor(long iCount, double* ioB) const;
  // Whether the free block of the Hessian is not clearly indefinite.
  bool IsConvexAtTheEnd(long iCount);
  long GatherFree(const double* iLow, const double* iHigh, const double* iX);

  long _dimension = 0;
  std::vector<double> _gradient;
  std::vector<double> _hessian;
  std::vector<double> _matrix;
  std::vector<double> _step;
  std::vector<double> _trial;
  std::vector<double> _scale;
  std::vector<long> _free;
};

inline void KORBoundedNewton::Resize(long iDimension)
{
  _dimension = iDimension;
  const std::size_t n = static_cast<std::size_t>(iDimension);
  _gradient.resize(n);
  _hessian.resize(n * n);
  _matrix.resize(n * n);
  _step.resize(n);
  _trial.resize(n);
  _scale.resize(n);
  _free.resize(n);
}

inline bool KORBoundedNewton::Factor(long iCount)
{
  double* a = _matrix.data();
  for (long j = 0; j < iCount; ++j)
  {
    double diagonal = a[j * iCount + j];
    for (long k = 0; k < j; ++k)
      diagonal -= a[j * iCount + k] * a[j * iCount + k];
    if (!(diagonal > 0.0))
      return false;
    diagonal = std::sqrt(diagonal);
    a[j * iCount + j] = diagonal;
    for (long i = j + 1; i < iCount; ++i)
    {
      double sum = a[i * iCount + j];
      for (long k = 0; k < j; ++k)
        sum -= a[i * iCount + k] * a[j * iCount + k];
      a[i * iCount + j] = sum / diagonal;
    }
  }
  return true;
}

inline void KORBoundedNewton::SolveFactor(long iCount, double* ioB) const
{
  const double* a = _matrix.data();
  for (long i = 0; i < iCount; ++i)
  {
    double sum = ioB[i];
    for (long k = 0; k < i; ++k)
      sum -= a[i * iCount + k] * ioB[k];
    ioB[i] = sum / a[i * iCount + i];
  }
  for (long i = iCount - 1; i >= 0; --i)
  {
    double sum = ioB[i];
    for (long k = i + 1; k < iCount; ++k)
      sum -= a[k * iCount + i] * ioB[k];
    ioB[i] = sum / a[i * iCount + i];
  }
}

inline long KORBoundedNewton::GatherFree(const double* iLow, const double* iHigh, const double* iX)
{
  long count = 0;
  for (long i = 0; i < _dimension; ++i)
  {
    const double g = _gradient[static_cast<std::size_t>(i)];
    const bool heldLow = iX[i] <= iLow[i] && g > 0.0;
    const bool heldHigh = iX[i] >= iHigh[i] && g < 0.0;
    if (!heldLow && !heldHigh && iHigh[i] > iLow[i])
      _free[static_cast<std::size_t>(count++)] = i;
  }
  return count;
}

inline bool KORBoundedNewton::IsConvexAtTheEnd(long iCount)
{
  double largest = 0.0;
  for (long a = 0; a < iCount; ++a)
  {
    const long i = _free[static_cast<std::size_t>(a)];
    largest = std::max(largest, std::fabs(_hessian[static_cast<std::size_t>(i * _dimension + i)]));
  }
  const double shift = 1e-8 * largest + 1e-300;
  for (long a = 0; a < iCount; ++a)
    for (long b = 0; b < iCount; ++b)
    {
      const long i = _free[static_cast<std::size_t>(a)];
      const long j = _free[static_cast<std::size_t>(b)];
      _matrix[static_cast<std::size_t>(a * iCount + b)] =
          _hessian[static_cast<std::size_t>(i * _dimension + j)] + (a == b ? shift : 0.0);
    }
  return Factor(iCount);
}

template <class Derivatives, class Value>
int KORBoundedNewton::Minimize(const double* iLow, const double* iHigh, double* ioX, double& oValue,
                               const Derivatives& iDerivatives, const Value& iValue)
{
  const long n = _dimension;
  for (long i = 0; i < n; ++i)
  {
    ioX[i] = std::clamp(ioX[i], iLow[i], iHigh[i]);
    const double width = iHigh[i] - iLow[i];
    _scale[static_cast<std::size_t>(i)] = std::isfinite(width) && width > 0.0 ? width : std::fabs(ioX[i]) + 1.0;
  }
  double f = 0.0;
  double lambda = 0.0;
  for (int iteration = 0; iteration < kMaxIterations; ++iteration)
  {
    iDerivatives(ioX, f, _gradient.data(), _hessian.data());
    oValue = f;
    if (!std::isfinite(f))
      return 0;
    const long count = GatherFree(iLow, iHigh, ioX);
    if (count == 0)
      return 1;
    bool moved = false;
    bool negligible = false;
    // A variable the value hardly depends on (a longitude at a pole) has a Hessian row of rounding
    // residue: its damping must still outweigh that residue, or no step is ever taken.
    double largestDiagonal = 0.0;
    for (long a = 0; a < count; ++a)
    {
      const long i = _free[static_cast<std::size_t>(a)];
      largestDiagonal = std::max(largestDiagonal, std::fabs(_hessian[static_cast<std::size_t>(i * n + i)]));
    }
    for (int attempt = 0; attempt < 40 && !moved && !negligible; ++attempt)
    {
      // (H + lambda D) d = -g on the free variables, D the diagonal of H kept away from 0 by the
      // gradient over the box size, so that a flat direction still steps towards the box.
      for (long a = 0; a < count; ++a)
      {
        const long i = _free[static_cast<std::size_t>(a)];
        for (long b = 0; b < count; ++b)
          _matrix[static_cast<std::size_t>(a * count + b)] =
              _hessian[static_cast<std::size_t>(i * n + _free[static_cast<std::size_t>(b)])];
        const double g = std::fabs(_gradient[static_cast<std::size_t>(i)]);
        const double damping = std::max({std::fabs(_hessian[static_cast<std::size_t>(i * n + i)]),
                                         g / _scale[static_cast<std::size_t>(i)], 1e-10 * largestDiagonal, 1e-300});
        _matrix[static_cast<std::size_t>(a * count + a)] += lambda * damping;
        _step[static_cast<std::size_t>(a)] = -_gradient[static_cast<std::size_t>(i)];
      }
      if (!Factor(count))
      {
        lambda = lambda == 0.0 ? 1e-8 : 10.0 * lambda;
        continue;
      }
      SolveFactor(count, _step.data());
      for (long i = 0; i < n; ++i)
        _trial[static_cast<std::size_t>(i)] = ioX[i];
      double slope = 0.0;
      double largestMove = 0.0;
      for (long a = 0; a < count; ++a)
      {
        const std::size_t i = static_cast<std::size_t>(_free[static_cast<std::size_t>(a)]);
        _trial[i] = std::clamp(ioX[i] + _step[static_cast<std::size_t>(a)], iLow[i], iHigh[i]);
        const double move = _trial[i] - ioX[i];
        slope += _gradient[i] * move;
        largestMove = std::max(largestMove, std::fabs(move) / _scale[i]);
      }
      if (largestMove <= 1e-15)
      {
        negligible = true;
        break;
      }
      const double value = iValue(_trial.data());
      if (std::isfinite(value) && slope < 0.0 && value <= f + 1e-4 * slope)
      {
        for (long i = 0; i < n; ++i)
          ioX[i] = _trial[static_cast<std::size_t>(i)];
        f = value;
        oValue = f;
        lambda = lambda < 1e-10 ? 0.0 : 0.1 * lambda;
        moved = true;
        if (largestMove <= 1e-13)
          negligible = true;
      }
      else
        lambda = lambda == 0.0 ? 1e-6 : 10.0 * lambda;
    }
    if (!moved || negligible)
    {
      if (moved)
        iDerivatives(ioX, f, _gradient.data(), _hessian.data());
      oValue = f;
      return IsConvexAtTheEnd(GatherFree(iLow, iHigh, ioX)) ? 1 : 0;
    }
  }
  return 0;
}

#endif
