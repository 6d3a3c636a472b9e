#ifndef KORUVDistance_h
#define KORUVDistance_h

#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"

#include <cmath>
#include <limits>

// The distance between two points of a parameter plane.
inline double KORUVDistance(const KORSurParam& iA, const KORSurParam& iB)
{
  double ua, va, ub, vb;
  iA.GetParams(ua, va);
  iB.GetParams(ub, vb);
  return std::hypot(ub - ua, vb - va);
}

// The vector from one point of a parameter plane to another.
inline KORMathVector2D KORUVVector(const KORSurParam& iFrom, const KORSurParam& iTo)
{
  double uf, vf, ut, vt;
  iFrom.GetParams(uf, vf);
  iTo.GetParams(ut, vt);
  return KORMathVector2D(ut - uf, vt - vf);
}

// A bound of the UV speed of (u, v) over a range from the interval images of u' and v'; infinite when
// either function does not offer them.
inline double KORUVSpeedBound(const KORMathFunctionX* iU, const KORMathFunctionX* iV, const KORMathInterval& iRange)
{
  constexpr long option = KORMathFunctionX::OptionIntervalFirstDeriv;
  if (!iU || !iV || !iU->IsOption(option) || !iV->IsOption(option))
    return std::numeric_limits<double>::infinity();
  return std::hypot(iU->EvalFirstDeriv(iRange).Norm(), iV->EvalFirstDeriv(iRange).Norm());
}

#endif
