#ifndef KORCurveKinds_h
#define KORCurveKinds_h

#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"

// A curve seen as an edge curve or a p-curve, by its type; null when it is of another kind (or null).
inline const KOREdgeCurve* KORAsEdgeCurve(const KORCurve* iCurve)
{
  return iCurve && iCurve->IsATypeOf(KORCurveTypeCode::EdgeCurve) ? dynamic_cast<const KOREdgeCurve*>(iCurve)
                                                                   : nullptr;
}

inline const KORPCurve* KORAsPCurve(const KORCurve* iCurve)
{
  return iCurve && iCurve->IsATypeOf(KORCurveTypeCode::PCurve) ? dynamic_cast<const KORPCurve*>(iCurve) : nullptr;
}

// The point of a curve at a parameter.
inline KORMathPoint KORCurvePointAt(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

#endif
