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

// Enclosures over iT of the first (iOrder 1) or second (iOrder 2) derivative of the squared distance
// sum (C_i(t) - P_i)^2 from a point to a curve given by its coordinate functions.
template <int Count>
KORMathInterval KORSquareDistanceDerivOn(const KORMathFunctionX* const (&iCurve)[Count], const double* iPoint,
                                         const KORMathInterval& iT, int iOrder)
{
  KORMathInterval sum(0.0);
  for (int i = 0; i < Count; ++i)
  {
    const KORMathInterval offset = iCurve[i]->Eval(iT) - iPoint[i];
    sum += iOrder == 1 ? iCurve[i]->EvalFirstDeriv(iT) * offset
                       : iCurve[i]->EvalFirstDeriv(iT).Square() + iCurve[i]->EvalSecondDeriv(iT) * offset;
  }
  return 2.0 * sum;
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
struct KORSurfacePointJet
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

// The single forms of the distance functions, read from their masked point forms.
// One output of a one-variable function: iBit 1 the value, 2 the first, 4 the second derivative.
template <class Function>
double KORMaskedOutputX(const Function& iFunction, double iT, long iBit)
{
  double outputs[3] = {0.0, 0.0, 0.0};
  iFunction.Eval(iT, iBit, outputs, outputs + 1, outputs + 2);
  return outputs[iBit == 0x1 ? 0 : iBit == 0x2 ? 1 : 2];
}

// One output of a two-variable function: 0 the value, 1 and 2 the first partials by u and v, 3, 4
// and 5 the second partials uu, uv and vv.
template <class Function>
double KORMaskedOutputXY(const Function& iFunction, double iU, double iV, int iOutput)
{
  double outputs[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  const long mask = iOutput == 0 ? 0x1 : iOutput < 3 ? 0x2 : 0x4;
  iFunction.Eval(iU, iV, mask, outputs, outputs + 1, outputs + 2, outputs + 3, outputs + 4, outputs + 5);
  return outputs[iOutput];
}

// Of a function of Count variables: the value (iOrder 0), the first partial by iI (iOrder 1) or the
// second partial by iI and iJ (iOrder 2); 0 for a variable outside them.
template <long Count, class Function>
double KORMaskedOutputRN(const Function& iFunction, const double* iX, int iOrder, long iI = 0, long iJ = 0)
{
  if (iI < 0 || iI >= Count || iJ < 0 || iJ >= Count)
    return 0.0;
  double value = 0.0;
  double gradient[Count] = {};
  double hessian[Count * Count] = {};
  iFunction.Eval(iX, iOrder == 0 ? 0x1 : iOrder == 1 ? 0x2 : 0x4, &value, gradient, hessian);
  return iOrder == 0 ? value : iOrder == 1 ? gradient[iI] : hessian[Count * iI + iJ];
}

inline double KORDot3(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

inline void KORCross3(const double* iA, const double* iB, double* oC)
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

#endif
