#ifndef KORCurvePointAt_h
#define KORCurvePointAt_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathPoint.h"

#include <type_traits>

// The point of a curve, an interface or an implementation, at a parameter.
template <class Curve>
  requires(!std::is_pointer_v<Curve>)
KORMathPoint KORPointAt(const Curve& iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

inline KORMathPoint KORPointAt(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  return KORPointAt(*iCurve, iParam);
}

// The point of a curve at a global parameter value.
inline KORMathPoint KORPointAt(const KORCurve& iCurve, double iGlobalValue)
{
  KORCrvParam param;
  iCurve.CreateParam(iGlobalValue, param);
  return KORPointAt(iCurve, param);
}

#endif
