#ifndef KORBoundedSimplex_h
#define KORBoundedSimplex_h

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Local minimisation in a box of n variables from values alone (Nelder-Mead): the simplex moves by
// reflections, expansions and contractions, every vertex clipped to the box, and starts again once
// around the best vertex when it has shrunk, so that a simplex collapsed early does not stop the
// search. The workspace is sized once per search; an iteration allocates nothing.
class KORBoundedSimplex
{
public:
  void Resize(long iDimension);
  long GetDimension() const { return _dimension; }

  // ioX starts inside or is clipped into [iLow, iHigh]; oValue receives the value at the point
  // reached, never higher than at the start. 1 when the simplex shrank below the tolerance (a local
  // minimum to about the square root of the precision), 0 at the iteration limit.
  template <class Value>
  int Minimize(const double* iLow, const double* iHigh, double* ioX, double& oValue, const Value& iValue);

private:
  template <class Value>
  int Descend(const double* iLow, const double* iHigh, double iSize, double* ioX, double& ioValue,
              const Value& iValue);
  double* Vertex(long iIndex) { return _vertices.data() + static_cast<std::size_t>(iIndex * _dimension); }
  // The point iCentroid + iFactor (iCentroid - worst vertex), clipped, into iOut.
  void Along(const double* iLow, const double* iHigh, double iFactor, double* iOut);

  long _dimension = 0;
  std::vector<double> _vertices;
  std::vector<double> _values;
  std::vector<double> _centroid;
  std::vector<double> _reflected;
  std::vector<double> _other;
  std::vector<double> _scale;
};

inline void KORBoundedSimplex::Resize(long iDimension)
{
  _dimension = iDimension;
  const std::size_t n = static_cast<std::size_t>(iDimension);
  _vertices.resize((n + 1) * n);
  _values.resize(n + 1);
  _centroid.resize(n);
  _reflected.resize(n);
  _other.resize(n);
  _scale.resize(n);
}

inline void KORBoundedSimplex::Along(const double* iLow, const double* iHigh, double iFactor, double* iOut)
{
  const double* worst = Vertex(_dimension);
  for (long i = 0; i < _dimension; ++i)
  {
    const std::size_t k = static_cast<std::size_t>(i);
    iOut[i] = std::clamp(_centroid[k] + iFactor * (_centroid[k] - worst[i]), iLow[i], iHigh[i]);
  }
}

template <class Value>
int KORBoundedSimplex::Minimize(const double* iLow, const double* iHigh, double* ioX, double& oValue,
                                const Value& iValue)
{
  for (long i = 0; i < _dimension; ++i)
  {
    ioX[i] = std::clamp(ioX[i], iLow[i], iHigh[i]);
    const double width = iHigh[i] - iLow[i];
    _scale[static_cast<std::size_t>(i)] = std::isfinite(width) && width > 0.0 ? width : std::fabs(ioX[i]) + 1.0;
  }
  oValue = iValue(ioX);
  if (!std::isfinite(oValue))
    return 0;
  const int first = Descend(iLow, iHigh, 0.05, ioX, oValue, iValue);
  return Descend(iLow, iHigh, 1e-3, ioX, oValue, iValue) && first ? 1 : 0;
}

template <class Value>
int KORBoundedSimplex::Descend(const double* iLow, const double* iHigh, double iSize, double* ioX, double& ioValue,
                               const Value& iValue)
{
  const long n = _dimension;
  const std::size_t count = static_cast<std::size_t>(n + 1);
  for (long v = 0; v <= n; ++v)
  {
    double* vertex = Vertex(v);
    std::copy(ioX, ioX + n, vertex);
    if (v == 0)
      continue;
    const long i = v - 1;
    const double step = iSize * _scale[static_cast<std::size_t>(i)];
    vertex[i] = ioX[i] + step <= iHigh[i] ? ioX[i] + step : std::max(iLow[i], ioX[i] - step);
  }
  _values[0] = ioValue;
  for (long v = 1; v <= n; ++v)
    _values[static_cast<std::size_t>(v)] = iValue(Vertex(v));
  const long limit = 200 * (n + 1);
  int converged = 0;
  for (long iteration = 0; iteration < limit; ++iteration)
  {
    // Order the vertices by value (insertion sort: the simplex is small).
    for (std::size_t a = 1; a < count; ++a)
      for (std::size_t b = a; b > 0 && _values[b] < _values[b - 1]; --b)
      {
        std::swap(_values[b], _values[b - 1]);
        std::swap_ranges(Vertex(static_cast<long>(b)), Vertex(static_cast<long>(b)) + n,
                         Vertex(static_cast<long>(b - 1)));
      }
    double size = 0.0;
    for (long v = 1; v <= n; ++v)
      for (long i = 0; i < n; ++i)
        size = std::max(size, std::fabs(Vertex(v)[i] - Vertex(0)[i]) / _scale[static_cast<std::size_t>(i)]);
    if (size <= 1e-10 || (_values[count - 1] - _values[0] <= 1e-15 * std::fabs(_values[0]) && size <= 1e-6))
    {
      converged = 1;
      break;
    }
    std::fill(_centroid.begin(), _centroid.end(), 0.0);
    for (long v = 0; v < n; ++v)
      for (long i = 0; i < n; ++i)
        _centroid[static_cast<std::size_t>(i)] += Vertex(v)[i] / static_cast<double>(n);
    double* worst = Vertex(n);
    const double worstValue = _values[count - 1];
    Along(iLow, iHigh, 1.0, _reflected.data());
    const double reflected = iValue(_reflected.data());
    if (reflected < _values[0])
    {
      Along(iLow, iHigh, 2.0, _other.data());
      const double expanded = iValue(_other.data());
      const bool expand = expanded < reflected;
      std::copy_n(expand ? _other.data() : _reflected.data(), n, worst);
      _values[count - 1] = expand ? expanded : reflected;
      continue;
    }
    if (reflected < _values[count - 2])
    {
      std::copy_n(_reflected.data(), n, worst);
      _values[count - 1] = reflected;
      continue;
    }
    Along(iLow, iHigh, reflected < worstValue ? 0.5 : -0.5, _other.data());
    const double contracted = iValue(_other.data());
    if (contracted < std::min(reflected, worstValue))
    {
      std::copy_n(_other.data(), n, worst);
      _values[count - 1] = contracted;
      continue;
    }
    // Shrink towards the best vertex.
    for (long v = 1; v <= n; ++v)
    {
      double* vertex = Vertex(v);
      for (long i = 0; i < n; ++i)
        vertex[i] = 0.5 * (vertex[i] + Vertex(0)[i]);
      _values[static_cast<std::size_t>(v)] = iValue(vertex);
    }
  }
  std::size_t best = 0;
  for (std::size_t v = 1; v < count; ++v)
    if (_values[v] < _values[best])
      best = v;
  if (_values[best] <= ioValue)
  {
    ioValue = _values[best];
    std::copy_n(Vertex(static_cast<long>(best)), n, ioX);
  }
  return converged;
}

#endif
