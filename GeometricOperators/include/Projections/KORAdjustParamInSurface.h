#ifndef KORAdjustParamInSurface_h
#define KORAdjustParamInSurface_h

class KORGeoFactory;
class KORSurLimits;
class KORSurParam;
class KORSurface;

// Brings a surface parameter lying slightly outside the limits (the surface's largest limits when null)
// back onto them. 1 when iParam lies within the limits, or when clamping it into them moves its point
// by less than iTolerance in space (the factory's resolution when 0), oAdjusted then the parameter
// kept; 0 otherwise, oAdjusted then equal to iParam.
long AdjustParamInSurface(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORSurParam& iParam,
                          KORSurParam& oAdjusted, const KORSurLimits* iLimits = nullptr, double iTolerance = 0.0);

#endif
