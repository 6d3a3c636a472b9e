#include "KORInclusionPtSurMk2.h"

#include "KORMathPoint.h"
#include "KORPoint.h"

namespace
{
KORMathPoint KORCoordinatesOf(KORPoint* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}
} // namespace

KORInclusionPtSurMk2::KORInclusionPtSurMk2(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                           const double& iTolerance, unsigned char iOnBoundary)
  : KORInclusionPtSurMk2(iFactory, KORCoordinatesOf(iPoint), iSurface, iTolerance, iOnBoundary)
{
}

KORInclusionPtSurMk2::KORInclusionPtSurMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                           const double& iTolerance, unsigned char iOnBoundary)
  : KORInclusionPtSurImp(iFactory, iPoint, iSurface, iTolerance), _tolerance(iTolerance)
{
  SetSearchOnBoundary(iOnBoundary);
}

int KORInclusionPtSurMk2::Run()
{
  KORInclusionPtSurImp::Run();
  return 0;
}

double KORInclusionPtSurMk2::GetTolerance() const { return _tolerance; }

void KORInclusionPtSurMk2::SetFastInclusion() { KORInclusionPtSurImp::SetFastInclusion(1); }
