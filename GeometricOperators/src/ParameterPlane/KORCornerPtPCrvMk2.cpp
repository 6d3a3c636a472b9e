#include "KORCornerPtPCrvMk2.h"

KORCornerPtPCrvMk2::KORCornerPtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                       KORPointOnSurface* iNear, double iRadius)
  : KORCornerOperator(iFactory, iPCurve, 0, nullptr, 0, iPoint, iNear, iRadius)
{
}

KORCornerPtPCrvMk2::KORCornerPtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                       int iSide, double iRadius)
  : KORCornerOperator(iFactory, iPCurve, iSide, nullptr, 0, iPoint, nullptr, iRadius)
{
}
