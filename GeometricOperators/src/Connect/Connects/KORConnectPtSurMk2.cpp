#include "Connect/Connects/KORConnectPtSurMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "KORPoint.h"
#include "KORSurface.h"

KORConnectPtSurMk2::KORConnectPtSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORPoint* iPoint,
                                       KORSurface* iSurface, long iSurfaceOrientation, const KORConnectTool* iTool)
  : KORConnectMk2(iFactory, iKit, 2), _tool(iTool)
{
  _supports[0].point = iPoint;
  _supports[1].surface = iSurface;
  _supports[1].orientation = iSurfaceOrientation;
  TakeUse(iPoint);
  TakeUse(iSurface);
}

KORConnectPtSurMk2::KORConnectPtSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORPoint* iPoint,
                                       KORSurface* iSurface, long iSurfaceOrientation, const KORConnectTool* iTool,
                                       const KORListPtrKORSurface& iSurfaces, const KORListPtrKORSurParam& iParams)
  : KORConnectPtSurMk2(iFactory, iKit, iPoint, iSurface, iSurfaceOrientation, iTool)
{
  _surfaces = iSurfaces;
  _params = iParams;
}

KORConnectPtSurMk2::~KORConnectPtSurMk2() = default;

KORConnectComputer* KORConnectPtSurMk2::BuildComputer()
{
  return CreatePtSurComputer(_kit, GetFactory(), _supports[0], _supports[1], _tool, _startPoints.get(), _cornerOption,
                             &_surfaces, &_params, _startFlag);
}

KORBoolean KORConnectPtSurMk2::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                  KORCrvParam& ioParam)
{
  return NewComputer()->ReconvergeOnPCurve(iPCurve, iLimits, ioParam);
}

KORConnectPieceMk2* KORConnectPtSurMk2::BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack)
{
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  return KORBuildConnectPiece(makers ? makers->ptSurPiece : nullptr, GetFactory(), &_supports[0], &_supports[1],
                              nullptr, iTrack, GetComputer(), _tool);
}
