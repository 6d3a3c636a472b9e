#include "Connect/Connects/KORConnectCrvCrvMk2.h"

#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "KORCurve.h"

KORConnectCrvCrvMk2::KORConnectCrvCrvMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORCurve* iCurve1,
                                         KORCurve* iCurve2, const KORConnectTool* iTool)
  : KORConnectMk2(iFactory, iKit, 2), _tool(iTool)
{
  _curves[0].curve = iCurve1;
  _curves[1].curve = iCurve2;
  TakeUse(iCurve1);
  TakeUse(iCurve2);
}

KORConnectCrvCrvMk2::~KORConnectCrvCrvMk2() = default;

KORBoolean KORConnectCrvCrvMk2::ReportInit(KORPCurve*, long, double*, double*, KORBoolean*) { return 1; }

KORConnectComputer* KORConnectCrvCrvMk2::BuildComputer()
{
  return CreateCrvCrvComputer(_kit, GetFactory(), _curves[0], _curves[1], _tool, _startPoints.get(), _startFlag);
}

KORConnectPieceMk2* KORConnectCrvCrvMk2::BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack)
{
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  return KORBuildConnectPiece(makers ? makers->crvCrvPiece : nullptr, GetFactory(), &_curves[0], &_curves[1],
                              nullptr, iTrack, GetComputer(), _tool);
}
