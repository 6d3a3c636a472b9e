#ifndef KORFrFBlextVectors_h
#define KORFrFBlextVectors_h

#include "KORMathConstants.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

// Three-double vector arithmetic of the blend shapes' inner loops, and a scratch array that lives on
// the stack for the usual small sizes.
namespace KORFrFBlext
{
inline double Dot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

inline void Cross(const double* iA, const double* iB, double* oC)
{
  const double x = iA[1] * iB[2] - iA[2] * iB[1];
  const double y = iA[2] * iB[0] - iA[0] * iB[2];
  const double z = iA[0] * iB[1] - iA[1] * iB[0];
  oC[0] = x;
  oC[1] = y;
  oC[2] = z;
}

// Normalises in place and answers the former length; a vector shorter than KOREpsg becomes (1, 0, 0).
inline double Normalise(double* ioV)
{
  const double norm = std::sqrt(Dot(ioV, ioV));
  if (!(norm >= KOREpsg))
  {
    ioV[0] = 1.0;
    ioV[1] = ioV[2] = 0.0;
    return norm;
  }
  for (int k = 0; k < 3; ++k)
    ioV[k] /= norm;
  return norm;
}

// oR = iA + iS iV.
inline void AddScaled(const double* iA, double iS, const double* iV, double* oR)
{
  for (int k = 0; k < 3; ++k)
    oR[k] = iA[k] + iS * iV[k];
}

// A scratch array of n values: on the stack up to N, on the heap beyond.
template <class T, std::size_t N>
class Scratch
{
public:
  explicit Scratch(long iCount)
  {
    if (iCount > static_cast<long>(N))
    {
      _heap.resize(static_cast<std::size_t>(iCount));
      _data = _heap.data();
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  T* Data() { return _data; }
  T& operator[](long iIndex) { return _data[iIndex]; }

private:
  std::array<T, N> _local{};
  std::vector<T> _heap;
  T* _data = _local.data();
};
} // namespace KORFrFBlext

#endif
