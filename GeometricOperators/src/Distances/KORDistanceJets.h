#ifndef KORDistanceJets_h
#define KORDistanceJets_h

#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"

// What the distance functions share: the option request they pass on to their coordinate functions,
// and the point with its derivatives read from three coordinate functions in one pass each.

// The request a distance function passes on for iMask: second derivatives need the first, interval
// derivatives need the interval values. -1 for a bit outside the value, derivative and interval bits.
inline long KORDistanceWidenedOptions(long iMask)
{
  if (iMask & ~0x77L)
    return -1;
  if (iMask & 0x4)
    iMask |= 0x2;
  if (iMask & 0x40)
    iMask |= 0x30;
  else if (iMask & 0x20)
    iMask |= 0x10;
  return iMask;
}

// The highest evaluation a mask asks for, as the mask a coordinate function receives: 7 with second
// derivatives, 3 with first, else the value only.
inline long KORDistanceCoordinateMask(long iMask)
{
  return (iMask & 0x4) ? 0x7 : (iMask & 0x2) ? 0x3 : 0x1;
}

// True when every function of the array serves the widened request.
template <class Function, int Count>
int KORDistanceServes(const Function* const (&iFunctions)[Count], long iWidened)
{
  if (iWidened < 0)
    return 0;
  for (const Function* function : iFunctions)
    if (!function || !function->IsOption(iWidened))
      return 0;
  return 1;
}

// A curve point C(t) with C'(t) and C''(t), filled to the order the mask asks.
struct KORCurveJet
{
  double p[3] = {0.0, 0.0, 0.0};
  double d1[3] = {0.0, 0.0, 0.0};
  double d2[3] = {0.0, 0.0, 0.0};

  void Read(const KORMathFunctionX* const (&iCurve)[3], double iT, long iMask)
  {
    const long mask = KORDistanceCoordinateMask(iMask);
    for (int i = 0; i < 3; ++i)
      iCurve[i]->Eval(iT, mask, p + i, d1 + i, d2 + i);
  }
};

// A surface point S(u, v) with its first and second partials, filled to the order the mask asks.
struct KORSurfaceJet
{
  double p[3] = {0.0, 0.0, 0.0};
  double u[3] = {0.0, 0.0, 0.0};
  double v[3] = {0.0, 0.0, 0.0};
  double uu[3] = {0.0, 0.0, 0.0};
  double uv[3] = {0.0, 0.0, 0.0};
  double vv[3] = {0.0, 0.0, 0.0};

  void Read(const KORMathFunctionXY* const (&iSurface)[3], double iU, double iV, long iMask)
  {
    const long mask = KORDistanceCoordinateMask(iMask);
    for (int i = 0; i < 3; ++i)
      iSurface[i]->Eval(iU, iV, mask, p + i, u + i, v + i, uu + i, uv + i, vv + i);
  }
};

inline double KORDot3(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

#endif
