#include "KORExtrudedSweepSurfaceByLine.h"

#include "KORExtrudedSweepSurfaceCanonic.h"
#include "KORExtruderByLine.h"
#include "KORFrFCompositeCurve.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathDirection.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"

KORExtrudedSweepSurfaceByLine::KORExtrudedSweepSurfaceByLine(KORGeoFactory* iFactory, KORFrFCompositeCurve* iProfile,
                                                             KORFrFCompositeCurve* iGuide,
                                                             const KORMathTransformation& iPlacement,
                                                             unsigned char iOwnsGuide)
  : _placement(iPlacement), _ownsGuide(iOwnsGuide)
{
  SetExactPiece(iFactory, iProfile, iGuide);
}

KORExtrudedSweepSurfaceByLine::KORExtrudedSweepSurfaceByLine(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  _factory = iFactory;
  SetExtrudedSurface(iSurface);
}

KORExtrudedSweepSurfaceByLine::KORExtrudedSweepSurfaceByLine(const KORExtrudedSweepSurfaceByLine& iOther)
  : KORExtrudedSweepSurface(iOther), _placement(iOther._placement)
{
  // A copy shares the guide piece and the profile without owning them.
}

KORExtrudedSweepSurfaceByLine::~KORExtrudedSweepSurfaceByLine()
{
  KORExtrudedSweepSurfaceReleaseGuide(_guide, _ownsGuide);
}

KORPCurve* KORExtrudedSweepSurfaceByLine::CreateParallelPCurve(KORPointOnEdgeCurve* iPoint, KOREdgeCurve*,
                                                               KORCrvLimits&, KORSurface* iSurface, short& oFlag)
{
  if (!iPoint || !_guide || !_factory)
    return nullptr;
  KORMathPoint start;
  KORMathPoint end;
  KORExtrudedSweepSurfaceGuideEnds(_guide, start, end);
  const double length = start.DistanceTo(end);
  if (length <= _factory->GetResolution())
    return nullptr;
  KORPointOnEdgeCurve* clone = _factory->CreatePointOnEdgeCurve(iPoint);
  clone->ApplyTransformation(_placement);
  KORPCurve* line = KORExtruderByLine::CreateParallelPCurve(_factory, clone, KORMathDirection(end - start), 0., length,
                                                            iSurface);
  _factory->Remove(clone, KORITOVContainer::KORRemoveObjectOnly);
  oFlag = 1;
  return line;
}

void KORExtrudedSweepSurfaceByLine::GetResult()
{
  if (!_profile || !_guide || !_factory)
    return;
  const KORExtrudedSweepSurfaceProfileEdge profile = KORExtrudedSweepSurfaceEdgeOf(_factory, _profile);
  // Along the guide curve's own direction, in which the linear map reads its parameters.
  KORMathPoint start;
  KORMathPoint end;
  KORExtrudedSweepSurfaceGuideEnds(_guide, start, end);
  const double length = start.DistanceTo(end);
  if (length <= _factory->GetResolution())
    return;
  short regular = 1, profileSense = 1, guideSense = 1, swap = 0;
  KORSurface* surface = KORExtruderByLine::CreateParallelSurface(_factory, profile.edge, profile.limits,
                                                                 KORMathDirection(end - start), 0., length, regular,
                                                                 profileSense, guideSense, swap);
  if (!surface)
    return;
  SetExtrudedSurface(surface);
  SetRegular(regular);
  SetLinear(1);
  SetOrientations(GetProfileOrientation() * profileSense, guideSense, swap);
  RebuildLinearMap();
}

int KORExtrudedSweepSurfaceByLine::EvalPiecePoint(const KORCrvParam& iProfileParam, const KORCrvParam& iGuideParam,
                                                  KORMathPoint& oPoint) const
{
  if (!_profile || !_guide)
    return 0;
  KORMathPoint start;
  KORMathPoint end;
  KORExtrudedSweepSurfaceGuideEnds(_guide, start, end);
  const KORMathPoint along = _guide->GetOneCurve(0)->EvalPoint(iGuideParam);
  oPoint = _profile->GetOneCurve(0)->EvalPoint(ToPieceProfile(iProfileParam)) + (along - start);
  return 1;
}
