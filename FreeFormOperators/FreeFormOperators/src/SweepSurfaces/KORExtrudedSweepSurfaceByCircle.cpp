#include "KORExtrudedSweepSurfaceByCircle.h"

#include "KORExtrudedSweepSurfaceCanonic.h"
#include "KORExtruderByCircle.h"
#include "KORFrFCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORPCircle.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"

KORExtrudedSweepSurfaceByCircle::KORExtrudedSweepSurfaceByCircle(KORGeoFactory* iFactory,
                                                                 KORFrFCompositeCurve* iProfile,
                                                                 KORFrFCompositeCurve* iGuide, const KORMathAxis& iAxis,
                                                                 const KORMathTransformation& iPlacement,
                                                                 unsigned char iOwnsGuide)
  : _axis(iAxis), _placement(iPlacement), _ownsGuide(iOwnsGuide)
{
  SetExactPiece(iFactory, iProfile, iGuide);
}

KORExtrudedSweepSurfaceByCircle::KORExtrudedSweepSurfaceByCircle(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  _factory = iFactory;
  SetExtrudedSurface(iSurface);
}

KORExtrudedSweepSurfaceByCircle::KORExtrudedSweepSurfaceByCircle(const KORExtrudedSweepSurfaceByCircle& iOther)
  : KORExtrudedSweepSurface(iOther), _axis(iOther._axis), _placement(iOther._placement)
{
}

KORExtrudedSweepSurfaceByCircle::~KORExtrudedSweepSurfaceByCircle()
{
  KORExtrudedSweepSurfaceReleaseGuide(_guide, _ownsGuide);
}

KORPCurve* KORExtrudedSweepSurfaceByCircle::CreateParallelPCurve(KORPointOnEdgeCurve* iPoint, KOREdgeCurve* iEdge,
                                                                 KORCrvLimits& iLimits, KORSurface* iSurface,
                                                                 short& oFlag)
{
  if (!iPoint || !_factory)
    return nullptr;
  KORPointOnEdgeCurve* clone = _factory->CreatePointOnEdgeCurve(iPoint);
  clone->ApplyTransformation(_placement);
  KORPCurve* circle = KORExtruderByCircle::CreateParallelPCurve(_factory, clone, _axis, iEdge, iLimits, iSurface, oFlag);
  _factory->Remove(clone, KORITOVContainer::KORRemoveObjectOnly);
  return circle;
}

void KORExtrudedSweepSurfaceByCircle::GetResult()
{
  if (!_profile || !_guide || !_factory)
    return;
  const KORExtrudedSweepSurfaceProfileEdge profile = KORExtrudedSweepSurfaceEdgeOf(_factory, _profile);
  double start = 0.;
  double end = 0.;
  KORExtruderByCircle::GetParams(_axis, _guide->GetOneCurve(0), _guide->GetOneCrvLimits(0), start, end);
  short regular = 1, profileSense = 1, guideSense = 1, swap = 0;
  KORSurface* surface = KORExtruderByCircle::CreateParallelSurface(_factory, profile.edge, profile.limits, _axis, start,
                                                                   end, regular, profileSense, guideSense, swap);
  if (!surface)
    return;
  SetExtrudedSurface(surface);
  SetRegular(regular);
  SetOrientations(GetProfileOrientation() * profileSense, guideSense, swap);
  RebuildLinearMap();
}
