#ifndef KORCreateExtrapolation_h
#define KORCreateExtrapolation_h

#include "KORExtrapolCurve.h"
#include "KORExtrapolSurface.h"
#include "KORSkillValue.h"

class KORCrvParam;
class KORCurve;
class KORMathVector2D;
class KORSurParam;
class KORSurface;

// Extrapolations. The curve or surface is extended in place; the caller owns the operator until Remove.
// Extends iCurve beyond its end iEnd by iLength.
KORExtrapolCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvParam& iEnd, double iLength,
                                      KORSkillValue iSkill = BASIC);
// Extends iSurface across iSide from the parameter iParam by iExtension (parameter-plane lengths).
KORExtrapolSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iParam,
                                        KORExtrapolSurface::KORSurfaceSide iSide, const KORMathVector2D& iExtension,
                                        short iOption, KORSkillValue iSkill = BASIC);

#endif
