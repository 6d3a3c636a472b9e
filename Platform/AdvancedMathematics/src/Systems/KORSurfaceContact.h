#ifndef KORSurfaceContact_h
#define KORSurfaceContact_h

#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"

// A surface point with its first and second partials, in numbers or in intervals, from its three
// coordinate functions.
template <class T>
struct KORSurfaceJet
{
  T p[3], u[3], v[3], uu[3], uv[3], vv[3];
};

template <class T>
void KORCross3(const T* iA, const T* iB, T* oC)
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

template <class T>
T KORDot3(const T* iA, const T* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

// N = Su x Sv and its derivatives Nu = Suu x Sv + Su x Suv, Nv = Suv x Sv + Su x Svv.
template <class T>
void KORJetNormal(const KORSurfaceJet<T>& iJet, T* oNormal, T* oAlongU, T* oAlongV)
{
  KORCross3(iJet.u, iJet.v, oNormal);
  T a[3], b[3];
  KORCross3(iJet.uu, iJet.v, a);
  KORCross3(iJet.u, iJet.uv, b);
  for (int i = 0; i < 3; ++i)
    oAlongU[i] = a[i] + b[i];
  KORCross3(iJet.uv, iJet.v, a);
  KORCross3(iJet.u, iJet.vv, b);
  for (int i = 0; i < 3; ++i)
    oAlongV[i] = a[i] + b[i];
}

inline void KORBoxJet(const KORMathFunctionXY* const* iFunctions, const KORMathInterval& iU,
                      const KORMathInterval& iV, KORSurfaceJet<KORMathInterval>& oJet)
{
  const long all = KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv |
                   KORMathFunctionXY::OptionIntervalSecondDeriv;
  for (int i = 0; i < 3; ++i)
    iFunctions[i]->Eval(iU, iV, all, &oJet.p[i], &oJet.u[i], &oJet.v[i], &oJet.uu[i], &oJet.uv[i], &oJet.vv[i]);
}

// Whether the six functions (two surfaces) all have the interval forms of values, first and second
// partials.
inline bool KORHaveIntervalJets(const KORMathFunctionXY* const* iFunctions)
{
  const long intervals = KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv |
                         KORMathFunctionXY::OptionIntervalSecondDeriv;
  for (int i = 0; i < 6; ++i)
    if (!iFunctions[i]->IsOption(intervals))
      return false;
  return true;
}

// The lines through 0 where the quadratic form q11 a^2 + 2 q12 a b + q22 b^2 vanishes, as unit
// vectors (a, b) in oLines (2 x 2 values): 2 for an indefinite form, 1 (the double line) for a
// semi-definite one of rank 1; false when the form is definite or null.
bool KORNullLinesOfQuadraticForm(double iQ11, double iQ12, double iQ22, long& oCount, double* oLines);

#endif
