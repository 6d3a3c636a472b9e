#include "KORCreateExtrapolation.h"

#include "Frame/KOROperatorCreation.h"

KORExtrapolCurve* CreateExtrapolation(KORGeoFactory*, KORCurve*, KORCrvParam&, double, KORSkillValue)
{
  KORFailingCreation("KORExtrapolCurve");
}

KORExtrapolSurface* CreateExtrapolation(KORGeoFactory*, KORSurface*, KORSurParam*, KORExtrapolSurface::KORSurfaceSide,
                                        const KORMathVector2D&, short, KORSkillValue)
{
  KORFailingCreation("KORExtrapolSurface");
}
