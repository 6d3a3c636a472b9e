#include "KORExtrapolNurbsSurface.h"

#include "Extrapolation/KORExtrapolNurbsSurData.h"
#include "KORGeoOpeThrow.h"
#include "KORKnotVector.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"

KORExtrapolNurbsSurface::KORExtrapolNurbsSurface(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                                 const KORMathVector2D&, const KORSurParam&)
    : _factory(iFactory), _surface(iSurface)
{
}

KORExtrapolNurbsSurface::~KORExtrapolNurbsSurface() = default;

void KORExtrapolNurbsSurface::Run() { KORGeoOpeThrowInternalError(0x20005, "KORExtrapolNurbsSurface::Run"); }

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector2D& iLengths, const KORSurParam& iParam)
{
  auto extrapolation = std::make_unique<KORExtrapolNurbsSurface>(iFactory, iSurface, iLengths, iParam);
  extrapolation->Run();
  return extrapolation.release();
}

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory*, KORNurbsSurface*, const KORMathVector&,
                                             const KORSurParam&)
{
  KORGeoOpeThrowInternalError(0x20005, "KORExtrapolNurbsSurface::CreateExtrapolation");
}

void Remove(KORExtrapolNurbsSurface* iOperator) { delete iOperator; }
