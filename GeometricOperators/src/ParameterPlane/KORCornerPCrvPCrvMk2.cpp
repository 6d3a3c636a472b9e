#include "KORCornerPCrvPCrvMk2.h"

#include "KORString.h"

KORCornerPCrvPCrvMk2::KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                           KORPointOnSurface* iNear, double iRadius)
  : KORCornerOperator(iFactory, iPCurve1, 0, iPCurve2, 0, nullptr, iNear, iRadius, iFactory)
{
}

KORCornerPCrvPCrvMk2::KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1,
                                           KORPCurve* iPCurve2, int iSide2, double iRadius)
  : KORCornerOperator(iFactory, iPCurve1, iSide1, iPCurve2, iSide2, nullptr, nullptr, iRadius, iFactory)
{
}

const char* KORCornerPCrvPCrvMk2::LogId() const
{
  const KORString* id = GetOperatorId();
  return id ? id->CastToCharPtr() : "NULL";
}
