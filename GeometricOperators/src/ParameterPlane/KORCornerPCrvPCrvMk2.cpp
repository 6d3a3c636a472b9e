#include "KORCornerPCrvPCrvMk2.h"

#include "KORString.h"

KORCornerPCrvPCrvMk2::KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                           KORPointOnSurface* iNear, double iRadius)
  : KORCornerPCrvPCrv(iFactory), _corners(iFactory, iPCurve1, 0, iPCurve2, 0, nullptr, iNear, iRadius)
{
}

KORCornerPCrvPCrvMk2::KORCornerPCrvPCrvMk2(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1,
                                           KORPCurve* iPCurve2, int iSide2, double iRadius)
  : KORCornerPCrvPCrv(iFactory), _corners(iFactory, iPCurve1, iSide1, iPCurve2, iSide2, nullptr, nullptr, iRadius)
{
}

const char* KORCornerPCrvPCrvMk2::Identifier() const
{
  const KORString* id = GetOperatorId();
  return id ? id->CastToCharPtr() : "NULL";
}

int KORCornerPCrvPCrvMk2::Run()
{
  _corners.Run(Identifier());
  return 0;
}
