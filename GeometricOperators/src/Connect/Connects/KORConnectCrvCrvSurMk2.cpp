#include "Connect/Connects/KORConnectCrvCrvSurMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "KORConnectTool.h"
#include "KORCurve.h"
#include "KORSurface.h"

KORConnectCrvCrvSurMk2::KORConnectCrvCrvSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit,
                                               KORSurface* iSurface, KORCurve* iCurve1, KORCurve* iCurve2,
                                               const KORConnectTool* iTool)
  : KORConnectMk2(iFactory, iKit, 4), _tool(iTool)
{
  _supports[0].surface = iSurface;
  _supports[1].curve = iCurve1;
  _supports[2].curve = iCurve2;
  TakeUse(iSurface);
  TakeUse(iCurve1);
  TakeUse(iCurve2);
}

KORConnectCrvCrvSurMk2::~KORConnectCrvCrvSurMk2() = default;

KORConnectComputer* KORConnectCrvCrvSurMk2::BuildComputer()
{
  return CreateCrvCrvSurComputer(_kit, GetFactory(), _supports, _tool, _startPoints.get(), _startFlag);
}

KORBoolean KORConnectCrvCrvSurMk2::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                      KORCrvParam& ioParam)
{
  return NewComputer()->ReconvergeOnPCurve(iPCurve, iLimits, ioParam);
}

KORConnectPieceMk2* KORConnectCrvCrvSurMk2::BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack)
{
  // Only the sweep segment makes pieces here.
  if (_tool->GetType() != KORConnectToolType::SweepSegment)
    return nullptr;
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  return KORBuildConnectPiece(makers ? makers->crvCrvSurPiece : nullptr, GetFactory(), &_supports[0], &_supports[1],
                              &_supports[2], iTrack, GetComputer(), _tool);
}
