#include "KOREdgeCurveOffset.h"

#include "KORGeoOpeThrow.h"
#include "KOROffsetSurface.h"

KOREdgeCurveOffset::KOREdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KOROffsetSurface* iOffset1,
                                       KOROffsetSurface* iOffset2)
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _surfaces{iOffset1, iOffset2, nullptr, nullptr}
{
}

KOREdgeCurveOffset::KOREdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORSurface* iSurface1,
                                       KORSurface* iSurface2, KORSurface* iSurface3, KORSurface* iSurface4)
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _surfaces{iSurface1, iSurface2, iSurface3, iSurface4}
{
}

KOREdgeCurveOffset::~KOREdgeCurveOffset() = default;

int KOREdgeCurveOffset::Run() { KORGeoOpeThrowInternalError(0x20005, "KOREdgeCurveOffset::Run"); }
