#include "Connect/Pieces/KORConnectPiecePtSurMk2.h"

#include "KORGeoOpeThrow.h"

namespace
{
constexpr const char* kPtSurReportRefusal = "KORConnectPiecePtSurMk2::Report with these arguments";
}

KORConnectPiecePtSurMk2::KORConnectPiecePtSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iPointSupport,
                                                 const KORConnectSupport& iSurfaceSupport, long iDimension,
                                                 long iCount, KORConnectComputer* iComputer)
  : KORConnectPieceMk2(iFactory, iDimension, iCount)
{
  SetComputer(iComputer);
  _pieceKind = PointSurface;
  SetRecord(0, std::make_unique<KORConnectPieceSupport>(iPointSupport, _configuration & 2));
  SetRecord(1, std::make_unique<KORConnectPieceSupport>(iSurfaceSupport, _configuration & 4));
}

KORConnectPiecePtSurMk2::~KORConnectPiecePtSurMk2() = default;

void KORConnectPiecePtSurMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                    long iSupport)
{
  if (iSupport != 0)
  {
    KORConnectPieceMk2::GetSupportCurveLimits(oStart, oEnd, oOrientation, iSupport);
    return;
  }
  oOrientation = 1;
  SupportCurveLimits(0, oStart, oEnd);
}

void KORConnectPiecePtSurMk2::Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo)
{
  ReportBetweenTwoSupports(iFromSupport, iFrom, iTo, oTo, true, kPtSurReportRefusal);
}

void KORConnectPiecePtSurMk2::GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation)
{
  if (!Record(1)->pcurve)
    CreateSupportCurves();
  if (iSupport != 0 && iSupport != 1)
    return;
  oCurve = Record(iSupport)->supportCurve;
  oOrientation = Record(iSupport)->orientation;
}

void KORConnectPiecePtSurMk2::CreateSupportCurves()
{
  KORSurfaceCurveRules rules;
  rules.pairs = KORInterpolationPairs::PointSurface;
  CreateSurfaceSupportCurve(1, rules);
}

void KORConnectPiecePtSurMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  if (iSupport != 1)
    KORGeoOpeThrowInternalError(0x20005, kPtSurReportRefusal);
  oT = SurfaceReportOnTrack(1, iParam, true);
}

void KORConnectPiecePtSurMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  if (iSupport != 1)
    KORGeoOpeThrowInternalError(0x20005, kPtSurReportRefusal);
  oParam = SurfaceReportOnSupport(iT, 1);
}
