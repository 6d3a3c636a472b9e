#ifndef KORCurveEvaluation_h
#define KORCurveEvaluation_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORPCurve.h"
#include "KORSurParam.h"

// The parameter of a curve at a global value.
inline KORCrvParam KORCurveParamAt(const KORCurve* iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve->CreateParam(iGlobal, param);
  return param;
}

// The (u, v) of a p-curve at a parameter.
inline KORSurParam KORUVAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORSurParam uv;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

#endif
