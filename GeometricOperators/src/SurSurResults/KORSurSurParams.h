#ifndef KORSurSurParams_h
#define KORSurSurParams_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// Parameters through the output forms (the value forms are deprecated and warn).
inline KORSurParam KORSurSurParamOn(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

inline KORSurParam KORSurSurUVOf(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  KORSurParam uv;
  iPCurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return uv;
}

#endif
