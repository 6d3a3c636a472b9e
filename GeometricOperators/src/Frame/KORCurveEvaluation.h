#ifndef KORCurveEvaluation_h
#define KORCurveEvaluation_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"
#include "KORSurParam.h"

// The point of a curve at a parameter.
inline KORMathPoint KORPointAt(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

// The (u, v) of a p-curve at a parameter.
inline KORSurParam KORUVAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORSurParam uv;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

#endif
