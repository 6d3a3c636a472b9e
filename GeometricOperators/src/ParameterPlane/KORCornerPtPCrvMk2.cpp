#include "KORCornerPtPCrvMk2.h"

KORCornerPtPCrvMk2::KORCornerPtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                       KORPointOnSurface* iNear, double iRadius)
  : _corners(iFactory, iPCurve, 0, nullptr, 0, iPoint, iNear, iRadius)
{
}

KORCornerPtPCrvMk2::KORCornerPtPCrvMk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                       int iSide, double iRadius)
  : _corners(iFactory, iPCurve, iSide, nullptr, 0, iPoint, nullptr, iRadius)
{
}

int KORCornerPtPCrvMk2::Run()
{
  _corners.Run(Identifier());
  return 0;
}
