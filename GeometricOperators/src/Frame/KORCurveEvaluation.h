#ifndef KORCurveEvaluation_h
#define KORCurveEvaluation_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORPCurve.h"
#include "KORSurParam.h"

// The (u, v) of a p-curve at a parameter.
inline KORSurParam KORUVAt(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORSurParam uv;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

#endif
