#include "KORSegmentSurfaceMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"

#include <cmath>

KORSegmentSurfaceMk2::KORSegmentSurfaceMk2(KORGeoFactory* iFactory, std::vector<KORPCurve*> iCurves)
  : KORBreakSurfaceMk2(iFactory), _curves(std::move(iCurves)),
    _tolerance(iFactory->GetResolution(KORResolutionC0) * 33.333333333333336)
{
}

void KORSegmentSurfaceMk2::SetTolerance(const double& iTolerance)
{
  if (std::isfinite(iTolerance) && iTolerance > 0.0)
    _tolerance = 2.0 * iTolerance;
}

void KORSegmentSurfaceMk2::Run() { KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSegmentSurfaceMk2"); }
