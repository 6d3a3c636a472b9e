#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Pieces/KORConnectPieceCrvCrvSurMk2.h"

#include "KORCurve.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"

namespace
{
constexpr const char* kCrvCrvSurReportRefusal = "KORConnectPieceCrvCrvSurMk2::Report with these arguments";
}

KORConnectPieceCrvCrvSurMk2::KORConnectPieceCrvCrvSurMk2(KORGeoFactory* iFactory,
                                                         const KORConnectSupport& iSurfaceSupport,
                                                         const KORConnectSupport& iCurveSupport1,
                                                         const KORConnectSupport& iCurveSupport2, long iDimension,
                                                         long iCount, KORConnectComputer* iComputer)
  : KORConnectPieceMk2(iFactory, iDimension, iCount)
{
  SetComputer(iComputer);
  _pieceKind = SurfaceTwoCurves;
  SetRecord(0, std::make_unique<KORConnectPieceSupport>(iSurfaceSupport, _configuration & 2));
  SetRecord(1, std::make_unique<KORConnectPieceSupport>(iCurveSupport1, _configuration & 2));
  SetRecord(2, std::make_unique<KORConnectPieceSupport>(iCurveSupport2, _configuration & 2));
}

KORConnectPieceCrvCrvSurMk2::~KORConnectPieceCrvCrvSurMk2() = default;

void KORConnectPieceCrvCrvSurMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                        long iSupport)
{
  if (iSupport == 0)
  {
    oOrientation = 1;
    SupportCurveLimits(0, oStart, oEnd);
    return;
  }
  if (iSupport != 1 && iSupport != 2)
  {
    KORConnectPieceMk2::GetSupportCurveLimits(oStart, oEnd, oOrientation, iSupport);
    return;
  }
  const long coordinate = iSupport + 1;
  const long n = GetNumberOfSamples();
  const double first = _points.GetPoint(0)[coordinate];
  const double last = _points.GetPoint(n - 1)[coordinate];
  oOrientation = first < last ? 1 : -1;
  if (SupportCurveLimits(iSupport, oStart, oEnd))
    return;
  if (KORCurve* curve = Record(iSupport)->description.curve)
  {
    curve->CreateParam(first, oStart);
    curve->CreateParam(last, oEnd);
  }
}

void KORConnectPieceCrvCrvSurMk2::CreateSupportCurves()
{
  CreateCurveSupportCurve(1, 2, true);
  CreateCurveSupportCurve(2, 3, true);
  KORSurfaceCurveRules rules;
  rules.circleAllowed = GetNumberOfSamples() > 2;
  rules.pairs = KORInterpolationPairs::CurveSupport;
  CreateSurfaceSupportCurve(0, rules);
}

void KORConnectPieceCrvCrvSurMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  if (iSupport == 1 || iSupport == 2)
  {
    oT = CurveReportOnTrack(iSupport + 1, iParam.GetParam(), kCrvCrvSurReportRefusal);
    return;
  }
  KORConnectPieceMk2::ReportOnTrack(iSupport, iParam, oT);
}

void KORConnectPieceCrvCrvSurMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  if (iSupport == 1 || iSupport == 2)
  {
    oParam = CurveReportOnSupport(iSupport, iSupport + 1, iT);
    return;
  }
  KORConnectPieceMk2::ReportOnSupport(iT, iSupport, oParam);
}

long KORConnectPieceCrvCrvSurMk2::ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  KORConnectPieceSupport* surfaceRecord = Record(0);
  const long count = iTrack.GetNumberOfPoints();
  if (count < 1)
    return surfaceRecord->orientation;
  const long i = count / 2;
  const double* x = iTrack.GetPoint(i);
  const double* g = iTrack.GetVector(i);
  KORSurface* surface = surfaceRecord->description.surface;
  KORSurParam param;
  surface->CreateParam(x[0], x[1], param);
  const KORMathVector normal = KORSurfaceNormalAt(*surface, param);
  const KORMathPoint p = KORPointAt(*surface, param);
  KORMathVector su;
  KORMathVector sv;
  surface->EvalFirstDeriv(param, su, sv);
  KORCrvParam onCurve;
  Record(1)->description.curve->CreateParam(x[2], onCurve);
  const KORMathPoint q = KORPointAt(*Record(1)->description.curve, onCurve);
  const KORMathVector v = (g[0] * su + g[1] * sv) * static_cast<double>(surfaceRecord->description.orientation);
  const bool positive = v * (normal ^ (q - p)) >= 0.0;
  surfaceRecord->orientation = positive ? -1 : 1;
  Record(1)->orientation = positive ? 1 : -1;
  return surfaceRecord->orientation;
}
