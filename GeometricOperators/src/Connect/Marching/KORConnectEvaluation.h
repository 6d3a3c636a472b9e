#ifndef KORConnectEvaluation_h
#define KORConnectEvaluation_h

#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvParam.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"

// Points of the supports through the evaluations that fill an output (the ones returning a value
// are deprecated and warn).
inline KORMathPoint KORPointAt(const KORSurface& iSurface, const KORSurParam& iParam)
{
  return KORSurfacePointAt(iSurface, iParam);
}

inline KORMathPoint KORPointAt(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

#endif
