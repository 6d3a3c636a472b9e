#ifndef KOROlvVector_h
#define KOROlvVector_h

#include <cmath>

// The small vector arithmetic of the legacy model's geometry, and the reading of stored counts.
struct KOROlvVec
{
  double x = 0, y = 0, z = 0;
};

inline KOROlvVec operator+(KOROlvVec a, KOROlvVec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline KOROlvVec operator-(KOROlvVec a, KOROlvVec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline KOROlvVec operator*(double s, KOROlvVec a) { return {s * a.x, s * a.y, s * a.z}; }
inline double KOROlvDot(KOROlvVec a, KOROlvVec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double KOROlvNorm(KOROlvVec a) { return std::sqrt(KOROlvDot(a, a)); }
inline KOROlvVec KOROlvCross(KOROlvVec a, KOROlvVec b)
{
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline KOROlvVec KOROlvAt(const double* p) { return {p[0], p[1], p[2]}; }

// A stored value read as a whole number within [iLow, iHigh]; false, nothing written, otherwise.
inline bool KOROlvWhole(double iValue, int iLow, int iHigh, int& oValue)
{
  if (!(iValue >= iLow && iValue <= iHigh) || iValue != std::floor(iValue))
    return false;
  oValue = static_cast<int>(iValue);
  return true;
}

#endif
