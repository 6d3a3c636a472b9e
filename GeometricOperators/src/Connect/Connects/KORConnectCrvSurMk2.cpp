#include "Connect/Connects/KORConnectCrvSurMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "KORConnectTool.h"
#include "KOREdgeCurve.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORSurface.h"

KORConnectCrvSurMk2::KORConnectCrvSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORCurve* iCurve,
                                         long iCurveOrientation, KORSurface* iSurface, long iSurfaceOrientation,
                                         const KORConnectTool* iTool)
  : KORConnectMk2(iFactory, iKit, 3), _tool(iTool)
{
  _records[0].curve = iCurve;
  _records[0].orientation = iCurveOrientation;
  _records[1].surface = iSurface;
  _records[1].orientation = iSurfaceOrientation;
  TakeUse(iCurve);
  TakeUse(iSurface);
}

KORConnectCrvSurMk2::KORConnectCrvSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KOREdgeCurve* iEdge,
                                         KORPCurve* iPCurve1, long iA1, long iB1, KORPCurve* iPCurve2, long iA2,
                                         long iB2, KORSurface* iSurface, long iSurfaceOrientation,
                                         const KORConnectTool* iTool)
  : KORConnectCrvSurMk2(iFactory, iKit, iEdge, 0, iSurface, iSurfaceOrientation, iTool)
{
  _edgePCurves[0] = iPCurve1;
  _edgePCurves[1] = iPCurve2;
  _edgeValues[0] = iA1;
  _edgeValues[1] = iB1;
  _edgeValues[2] = iA2;
  _edgeValues[3] = iB2;
}

KORConnectCrvSurMk2::~KORConnectCrvSurMk2() = default;

void KORConnectCrvSurMk2::SetSupportLimits(long iSupport, const KORCrvLimits& iLimits)
{
  OwnSupport(iSupport).curveLimits = iLimits;
  OwnSupport(iSupport).limitsSet = 1;
}

void KORConnectCrvSurMk2::SetSupportLimits(long iSupport, const KORSurLimits& iLimits)
{
  OwnSupport(iSupport).surfaceLimits = iLimits;
  OwnSupport(iSupport).limitsSet = 1;
}

void KORConnectCrvSurMk2::SetSupportOrientation(long iSupport, long iOrientation)
{
  OwnSupport(iSupport).orientation = iOrientation;
}

void KORConnectCrvSurMk2::SetSupportExtrapolation(long iSupport) { OwnSupport(iSupport).extrapolation = 1; }

KORConnectComputer* KORConnectCrvSurMk2::BuildComputer()
{
  return CreateCrvSurComputer(_kit, GetFactory(), _records[0], _records[1], _tool, _startPoints.get(), _startFlag);
}

void KORConnectCrvSurMk2::PrepareComputer(KORConnectComputer& ioComputer)
{
  // The p-curves of the edge go to a rolling edge, and only in Run.
  if (!_edgePCurves[0] || !_edgePCurves[1] || _tool->GetType() != KORConnectToolType::ConstantFillet)
    return;
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  if (makers && makers->edgePCurves)
    makers->edgePCurves(ioComputer, _edgePCurves[0], _edgeValues[0], _edgeValues[1], _edgePCurves[1], _edgeValues[2],
                        _edgeValues[3]);
}

bool KORConnectCrvSurMk2::AcceptsTrack(KORMathSetOfPointsNDWithVectors& iTrack) const
{
  if (!KORConnectMk2::AcceptsTrack(iTrack))
    return false;
  return _tool->GetType() != KORConnectToolType::ConstantFillet || GetComputer()->IsValidResult(&iTrack);
}

KORConnectPieceMk2* KORConnectCrvSurMk2::BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack)
{
  const KORConnectToolMakers* makers = _kit.Find(_tool);
  return KORBuildConnectPiece(makers ? makers->crvSurPiece : nullptr, GetFactory(), &_records[0], &_records[1],
                              nullptr, iTrack, GetComputer(), _tool);
}

KORBoolean KORConnectCrvSurMk2::ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                                           KORBoolean* oOut)
{
  return NewComputer()->ReportInit(iPCurve, iSupport, ioPoint, ioParam, oOut);
}

KORBoolean KORConnectCrvSurMk2::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                   KORCrvParam& ioParam)
{
  return NewComputer()->ReconvergeOnPCurve(iPCurve, iLimits, ioParam);
}
