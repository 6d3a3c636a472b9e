#ifndef KORCurveEvaluation_h
#define KORCurveEvaluation_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"

// The (u, v) of a p-curve at a parameter.
inline KORSurParam KORUVAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORSurParam uv;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

// The first UV derivative of a p-curve at a parameter.
inline KORMathVector2D KORTangentUVAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORMathVector2D first;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &first, nullptr, nullptr);
  return first;
}

// The second UV derivative of a p-curve at a parameter.
inline KORMathVector2D KORSecondDerivUVAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORMathVector2D second;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalSecondDerivative, nullptr, nullptr, &second, nullptr);
  return second;
}

// The parameter of a point on a curve.
inline KORCrvParam KORParamOf(const KORPointOnCurve* iPoint)
{
  KORCrvParam param;
  iPoint->GetParam(param);
  return param;
}

#endif
