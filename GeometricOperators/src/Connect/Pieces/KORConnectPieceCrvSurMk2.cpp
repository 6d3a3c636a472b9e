#include "Connect/Pieces/KORConnectPieceCrvSurMk2.h"

#include "KORCurve.h"

namespace
{
constexpr const char* kCrvSurReportRefusal = "KORConnectPieceCrvSurMk2::Report with these arguments";
}

KORConnectPieceCrvSurMk2::KORConnectPieceCrvSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iCurveSupport,
                                                   const KORConnectSupport& iSurfaceSupport, long iDimension,
                                                   long iCount, KORConnectComputer* iComputer)
  : KORConnectPieceMk2(iFactory, iDimension, iCount)
{
  SetComputer(iComputer);
  _pieceKind = CurveSurface;
  SetRecord(0, std::make_unique<KORConnectPieceSupport>(iCurveSupport, _configuration & 2));
  SetRecord(1, std::make_unique<KORConnectPieceSupport>(iSurfaceSupport, _configuration & 4));
}

KORConnectPieceCrvSurMk2::~KORConnectPieceCrvSurMk2() = default;

void KORConnectPieceCrvSurMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                     long iSupport)
{
  if (iSupport == 0)
  {
    oOrientation = 1;
    SupportCurveLimits(0, oStart, oEnd);
    return;
  }
  if (iSupport != 1)
  {
    KORConnectPieceMk2::GetSupportCurveLimits(oStart, oEnd, oOrientation, iSupport);
    return;
  }
  const long n = GetNumberOfSamples();
  const double first = _points.GetPoint(0)[2];
  const double last = _points.GetPoint(n - 1)[2];
  oOrientation = first < last ? 1 : -1;
  if (SupportCurveLimits(1, oStart, oEnd))
    return;
  if (KORCurve* curve = Record(1)->description.curve)
  {
    curve->CreateParam(first, oStart);
    curve->CreateParam(last, oEnd);
  }
}

void KORConnectPieceCrvSurMk2::Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo)
{
  ReportBetweenTwoSupports(iFromSupport, iFrom, iTo, oTo, true, kCrvSurReportRefusal);
}

void KORConnectPieceCrvSurMk2::GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation)
{
  if (!Record(1)->pcurve)
    CreateSupportCurves();
  if (iSupport != 0 && iSupport != 1)
    return;
  oCurve = Record(iSupport)->supportCurve;
  oOrientation = Record(iSupport)->orientation;
}

void KORConnectPieceCrvSurMk2::CreateSupportCurves()
{
  // The curve support's record is the connect kind's.
  KORSurfaceCurveRules rules;
  rules.circleAllowed = GetNumberOfSamples() > 2;
  rules.pairs = KORInterpolationPairs::CurveSupport;
  CreateSurfaceSupportCurve(1, rules);
}

void KORConnectPieceCrvSurMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  oT = iSupport == 0 ? CurveReportOnTrack(0, iParam.GetParam(), kCrvSurReportRefusal)
                     : SurfaceReportOnTrack(iSupport, iParam, true);
}

void KORConnectPieceCrvSurMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  oParam = iSupport == 0 ? CurveReportOnSupport(0, 0, iT) : SurfaceReportOnSupport(iT, iSupport);
}
