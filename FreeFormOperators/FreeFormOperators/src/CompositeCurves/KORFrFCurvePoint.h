#ifndef KORFrFCurvePoint_h
#define KORFrFCurvePoint_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathPoint.h"

// The point of a curve at a parameter.
inline KORMathPoint KORFrFPointOf(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

#endif
