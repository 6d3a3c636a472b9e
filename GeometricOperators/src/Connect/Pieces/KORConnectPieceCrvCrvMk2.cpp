#include "Connect/Pieces/KORConnectPieceCrvCrvMk2.h"

#include "KORCurve.h"

#include <utility>

namespace
{
constexpr const char* kCrvCrvPairRefusal = "KORConnectPieceCrvSurMk2::Report with these arguments";
constexpr const char* kCrvCrvReportRefusal = "KORConnectPieceCrvCrvMk2::Report with these arguments";
}

KORConnectPieceCrvCrvMk2::KORConnectPieceCrvCrvMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                                                   const KORConnectSupport& iSupport1, long iDimension, long iCount,
                                                   KORConnectComputer* iComputer)
  : KORConnectPieceMk2(iFactory, iDimension, iCount)
{
  SetComputer(iComputer);
  _pieceKind = CurveCurve;
  SetRecord(0, std::make_unique<KORConnectPieceSupport>(iSupport0, _configuration & 2));
  SetRecord(1, std::make_unique<KORConnectPieceSupport>(iSupport1, _configuration & 4));
}

KORConnectPieceCrvCrvMk2::~KORConnectPieceCrvCrvMk2() = default;

void KORConnectPieceCrvCrvMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                     long iSupport)
{
  const long n = GetNumberOfSamples();
  if ((iSupport != 0 && iSupport != 1) || n < 1)
    return;
  double first = _points.GetPoint(0)[iSupport];
  double last = _points.GetPoint(n - 1)[iSupport];
  oOrientation = last > first ? 1 : -1;
  if (oOrientation < 0)
    std::swap(first, last);
  const KORCurve* curve = Record(iSupport)->description.curve;
  curve->CreateParam(first, oStart);
  curve->CreateParam(last, oEnd);
}

void KORConnectPieceCrvCrvMk2::Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo)
{
  ReportBetweenTwoSupports(iFromSupport, iFrom, iTo, oTo, false, kCrvCrvPairRefusal);
}

void KORConnectPieceCrvCrvMk2::GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation)
{
  if (iSupport != 0 && iSupport != 1)
    return;
  oCurve = Record(iSupport)->supportCurve;
  oOrientation = Record(iSupport)->orientation;
}

void KORConnectPieceCrvCrvMk2::CreateSupportCurves()
{
  if (_configuration != 1)
    return;
  CreateCurveSupportCurve(0, 0, false);
  CreateCurveSupportCurve(1, 1, false);
}

void KORConnectPieceCrvCrvMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  oT = CurveReportOnTrack(iSupport == 1 ? 1 : 0, iParam.GetParam(), kCrvCrvReportRefusal);
}

void KORConnectPieceCrvCrvMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  const long support = iSupport == 1 ? 1 : 0;
  oParam = CurveReportOnSupport(support, support, iT);
}
