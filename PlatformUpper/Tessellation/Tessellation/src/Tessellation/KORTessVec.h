#ifndef KORTessVec_h
#define KORTessVec_h

#include <cmath>

// Small value vectors of the tessellators' inner loops (no allocation, no virtual call).
struct KORTessVec
{
  double x = 0., y = 0., z = 0.;
};

inline KORTessVec operator+(const KORTessVec& a, const KORTessVec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline KORTessVec operator-(const KORTessVec& a, const KORTessVec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline KORTessVec operator*(double s, const KORTessVec& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(const KORTessVec& a, const KORTessVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline KORTessVec Cross(const KORTessVec& a, const KORTessVec& b)
{
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(const KORTessVec& a) { return std::sqrt(Dot(a, a)); }
inline bool IsFinite(const KORTessVec& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// The angle between two vectors, 0 when either vanishes.
inline double AngleBetween(const KORTessVec& a, const KORTessVec& b)
{
  const double sine = Norm(Cross(a, b));
  const double cosine = Dot(a, b);
  if (sine == 0. && cosine == 0.)
    return 0.;
  return std::atan2(sine, cosine);
}

// Whether AngleBetween(a, b) <= iMaxAngle, by the cosine iCosine = cos(iMaxAngle) instead of an arc
// tangent (squared, without a root, below a right angle) where the lengths are sound positive numbers.
inline bool TurnsAtMost(const KORTessVec& a, const KORTessVec& b, double iMaxAngle, double iCosine)
{
  const double norms2 = Dot(a, a) * Dot(b, b);
  if (!(norms2 > 0.) || !std::isfinite(norms2) || !(iMaxAngle < 3.))
    return AngleBetween(a, b) <= iMaxAngle;
  const double dot = Dot(a, b);
  if (iCosine >= 0.)
    return dot >= 0. && dot * dot >= iCosine * iCosine * norms2;
  return dot >= iCosine * std::sqrt(norms2);
}

// The squared distance from p to the segment [a, b].
inline double SquaredDistanceToSegment(const KORTessVec& p, const KORTessVec& a, const KORTessVec& b)
{
  const KORTessVec ab = b - a;
  const double length2 = Dot(ab, ab);
  double t = length2 > 0. ? Dot(p - a, ab) / length2 : 0.;
  t = t < 0. ? 0. : t > 1. ? 1. : t;
  const KORTessVec d = p - (a + t * ab);
  return Dot(d, d);
}

// The distance from p to the segment [a, b].
inline double DistanceToSegment(const KORTessVec& p, const KORTessVec& a, const KORTessVec& b)
{
  const KORTessVec ab = b - a;
  const double length2 = Dot(ab, ab);
  double t = length2 > 0. ? Dot(p - a, ab) / length2 : 0.;
  t = t < 0. ? 0. : t > 1. ? 1. : t;
  return Norm(p - (a + t * ab));
}

#endif
