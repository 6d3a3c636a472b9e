#ifndef KORCurveKinds_h
#define KORCurveKinds_h

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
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

#endif
