#include "KORRollingEdgePieceCrvSurMk2.h"

#include "Connect/ConstantFillet/KORFilletSurfaceCreation.h"
#include "Connect/ConstantFillet/KORFilletTwistSearch.h"
#include "Connect/Starts/KORConnectConfusionPairs.h"
#include "Connect/Pieces/KORConnectDebug.h"
#include "Connect/Pieces/KORConnectDebugDrawing.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORConstantFilletTool.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMacroPoint.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORRollingEdgeBorderPairs.h"
#include "KORRollingEdgeComputer.h"
#include "KORRollingEdgeEquation.h"
#include "KORRollingEdgeInterpol.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr const char* kRollingReportRefusal = "KORRollingEdgePieceCrvSurMk2::Report with these arguments";

KORRollingEdgeEquation& RollingSystemOf(KORConnectComputer* iComputer)
{
  return *static_cast<KORRollingEdgeEquation*>(iComputer->GetSystem());
}
} // namespace

KORRollingEdgePieceCrvSurMk2::KORRollingEdgePieceCrvSurMk2(KORGeoFactory* iFactory,
                                                           const KORConnectSupport& iCurveSupport,
                                                           const KORConnectSupport& iSurfaceSupport,
                                                           KORMathSetOfPointsNDWithVectors* iTrack,
                                                           KORConnectComputer* iComputer,
                                                           const KORConstantFilletTool* iTool)
  : KORConnectPieceCrvSurMk2(iFactory, iCurveSupport, iSurfaceSupport, 13, iTrack->GetNumberOfPoints(), iComputer),
    _radius(iTool->GetRadius()), _resolution(iFactory->GetResolution())
{
  _tool = iTool;
  InterpolateTrack(*iTrack, nullptr, nullptr);
  CreateSupportCurves();
  static_cast<KORRollingEdgeComputer*>(iComputer)->GetStartEndStatus(_startStatus, _endStatus);
  if (KORConnectMarchingDebug())
    DumpTrack(iTrack);
  if (KORConnectInterpolDebug())
    DumpTrack(nullptr);
}

KORRollingEdgePieceCrvSurMk2::~KORRollingEdgePieceCrvSurMk2() = default;

void KORRollingEdgePieceCrvSurMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                    const double*)
{
  KORRollingEdgeInterpol interpolator(RollingSystemOf(_computer), _computer->GetDomain(), 0.1 * _resolution, 1e-5);
  interpolator.Run(iTrack, _parameters, _points, _first, _second);
  ComputeSupportOrientations(iTrack);
}

long KORRollingEdgePieceCrvSurMk2::ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  const long n = iTrack.GetNumberOfPoints();
  if (n < 1)
    return records[0]->orientation;
  const KORRollingEdgeEquation& system = RollingSystemOf(_computer);
  const double* x = iTrack.GetPoint(n / 2);
  const double* tangent = iTrack.GetVector(n / 2);
  KORRollingEdgeEquation::CurvePoint curve;
  system.EvalCurve(x[0], 1, curve);
  KORRollingEdgeEquation::Centre centre;
  system.EvalCentre(x[1], x[2], 0, centre);
  const double orientation = static_cast<double>(records[1]->description.orientation);
  KORMathVector k = orientation * (centre.p - curve.c);
  k.Normalize();
  KORMathVector l = k ^ centre.normal;
  l.Normalize();
  const double e = (tangent[1] * centre.su + tangent[2] * centre.sv) * l;
  double f = curve.d1 * l;
  if (iTrack.GetPoint(0)[0] > iTrack.GetPoint(n - 1)[0])
    f = -f;
  if (_configuration == 2)
    f = 0.0;
  records[0]->orientation = (f > KOREpsg || (f >= -KOREpsg && e > 0.0)) ? 1 : -1;
  records[1]->orientation = (e > KOREpsg || (e >= -KOREpsg && f > 0.0)) ? -1 : 1;
  return records[0]->orientation;
}

void KORRollingEdgePieceCrvSurMk2::CurveRange(double& oLow, double& oHigh) const
{
  const long n = GetNumberOfSamples();
  oLow = oHigh = n > 0 ? _points.GetPoint(0)[0] : 0.0;
  for (long i = 1; i < n; ++i)
  {
    oLow = std::min(oLow, _points.GetPoint(i)[0]);
    oHigh = std::max(oHigh, _points.GetPoint(i)[0]);
  }
}

void KORRollingEdgePieceCrvSurMk2::CreateSupportCurves()
{
  KORConnectPieceSupport* record = Record(0);
  KORCurve* curve = record->description.curve;
  if (curve && GetNumberOfSamples() > 0)
  {
    if (_configuration == 2)
    {
      // The ball pivots about one point of the curve.
      KORCrvParam at;
      curve->CreateParam(_points.GetPoint(0)[0], at);
      const auto* edge = dynamic_cast<const KOREdgeCurve*>(curve);
      KORPoint* point = edge ? static_cast<KORPoint*>(_factory->CreatePointOnEdgeCurve(curve, at, edge))
                             : static_cast<KORPoint*>(_factory->CreatePointOnCurve(at, curve));
      KORMacroPoint* macro = _factory->CreateMacroPoint();
      macro->Append(point);
      record->pcurve = point;
      record->supportCurve = macro;
      record->startParam = record->endParam = at;
    }
    else
      CreateCurveSupportCurve(0, 0, false);
  }
  KORConnectPieceCrvSurMk2::CreateSupportCurves();
}

void KORRollingEdgePieceCrvSurMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                         long iSupport)
{
  if (iSupport == 1)
  {
    // The surface's support curve runs with the track.
    oOrientation = 1;
    SupportCurveLimits(1, oStart, oEnd);
    return;
  }
  if (iSupport != 0)
  {
    KORConnectPieceCrvSurMk2::GetSupportCurveLimits(oStart, oEnd, oOrientation, iSupport);
    return;
  }
  const long n = GetNumberOfSamples();
  double low = 0.0;
  double high = 0.0;
  CurveRange(low, high);
  if (KORCurve* curve = Record(0)->description.curve)
  {
    curve->CreateParam(low, oStart);
    curve->CreateParam(high, oEnd);
  }
  oOrientation = n > 1 && _points.GetPoint(n - 1)[0] > _points.GetPoint(0)[0] ? 1 : -1;
}

void KORRollingEdgePieceCrvSurMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  if (iSupport != 0)
  {
    KORConnectPieceCrvSurMk2::ReportOnTrack(iSupport, iParam, oT);
    return;
  }
  const long n = GetNumberOfSamples();
  double tau = iParam.GetParam();
  KORCurve* curve = Record(0)->description.curve;
  if (n > 0 && curve && !Record(0)->degenerate)
  {
    const double first = _points.GetPoint(0)[0];
    const double last = _points.GetPoint(n - 1)[0];
    const double low = std::min(first, last);
    const double high = std::max(first, last);
    // Just outside the track on the curve, within the resolution: the track's end.
    if (tau < low || tau > high)
    {
      const double end = tau < low ? low : high;
      KORCrvParam at;
      KORCrvParam near;
      curve->CreateParam(tau, at);
      curve->CreateParam(end, near);
      if (KORPointAt(*curve, at).DistanceTo(KORPointAt(*curve, near)) < _resolution)
        tau = end;
    }
  }
  oT = CurveReportOnTrack(0, tau, kRollingReportRefusal);
}

void KORRollingEdgePieceCrvSurMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  if (iSupport != 0)
  {
    KORConnectPieceCrvSurMk2::ReportOnSupport(iT, iSupport, oParam);
    return;
  }
  oParam = CurveReportOnSupport(0, 0, iT);
}

void KORRollingEdgePieceCrvSurMk2::GetTrackCodes(long& oFirst, long& oSecond) const { GetStartEndStatus(oFirst, oSecond); }

void KORRollingEdgePieceCrvSurMk2::GetStartEndStatus(long& oStart, long& oEnd) const
{
  oStart = _startStatus;
  oEnd = _endStatus;
}

long KORRollingEdgePieceCrvSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                 const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                 KORGeometry* oBorders[4])
{
  if (NeedsSupportCurves())
    CreateSupportCurves();
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  const bool first = _surface == nullptr;
  KORFilletSurfaceSpec spec;
  spec.indices[0] = 3;
  spec.indices[1] = 6;
  spec.indices[2] = 9;
  spec.indices[3] = 12;
  spec.configuration = static_cast<short>(_configuration);
  spec.radius = _radius;
  spec.supports[0] = records[0]->description.curve;
  spec.supports[1] = records[1]->description.surface;
  spec.orientations[0] = 0;
  spec.orientations[1] = static_cast<int>(records[1]->description.orientation);
  spec.contacts[0] = records[0]->degenerate ? records[0]->supportCurve : records[0]->pcurve;
  spec.contacts[1] = records[1]->supportCurve;
  KORCreateFilletPieceSurface(_factory, *this, records, spec, _surface, _creationStatus, iStart, iEnd, iSupport,
                              iFlags, oBorders);
  if (first && _surface)
    AttachBorder();
  oSurface = _surface;
  oStatus = _creationStatus;
  return oStatus;
}

long KORRollingEdgePieceCrvSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                 const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                 KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  const long answer = CreateSurface(oSurface, oStatus, iStart, iEnd, iSupport, iFlags, oBorders);
  KORBorderLimits(oBorders, oLimits);
  return answer;
}

void KORRollingEdgePieceCrvSurMk2::AttachBorder()
{
  KORConnectPieceSupport* record = Record(1);
  auto* border = record->boundaryCurve;
  auto* pcurve = dynamic_cast<KORCurve*>(record->pcurve);
  auto* merged = dynamic_cast<KORMergedCurve*>(record->supportCurve);
  if (!border || !pcurve || !merged || !border->IsATypeOf(KORCurveTypeCode::PCurve))
    return;
  KORCrvLimits trackLimits;
  pcurve->GetLimits(trackLimits);
  KORCrvParam onTrack[2];
  trackLimits.GetExtremities(onTrack[0], onTrack[1]);
  KORCrvLimits borderLimits;
  border->GetLimits(borderLimits);
  KORCrvParam borderEnds[2];
  borderLimits.GetExtremities(borderEnds[0], borderEnds[1]);
  // The border's end that lies at the track curve's first end comes first.
  const KORMathPoint start = KORPointAt(*pcurve, onTrack[0]);
  if (KORPointAt(*border, borderEnds[1]).SquareDistanceTo(start) <
      KORPointAt(*border, borderEnds[0]).SquareDistanceTo(start))
    std::swap(borderEnds[0], borderEnds[1]);
  const bool splines = pcurve->IsATypeOf(KORCurveTypeCode::PSpline) && border->IsATypeOf(KORCurveTypeCode::PSpline);
  KORMathSetOfPointsND pairs(2);
  if (!splines)
  {
    double tolerance = 0.0;
    pairs = KORConfusedParameterPairs(_factory, pcurve, onTrack[0], onTrack[1], border, borderEnds[0], borderEnds[1],
                                      false, &tolerance);
    KORMoveVanishingEndPairs(_factory, *pcurve, trackLimits, *border, borderEnds, tolerance, pairs);
  }
  // Curves never found confused, or two splines, are matched by their ends.
  if (pairs.GetNumberOfPoints() < 2)
  {
    pairs.Reset();
    const double couples[4] = {onTrack[0].GetParam(), borderEnds[0].GetParam(), onTrack[1].GetParam(),
                               borderEnds[1].GetParam()};
    pairs.AddPoint(couples);
    pairs.AddPoint(couples + 2);
  }
  merged->SetLimits(trackLimits);
  merged->Set(pcurve, trackLimits, border, borderLimits, pairs, _resolution);
}

bool KORRollingEdgePieceCrvSurMk2::TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                                                  long& oCode)
{
  oCode = KORFirstTwistedZoneKind(*this, iStart, iEnd, iSupport, _radius, 3, 6, 9, 12);
  return oCode != 0;
}

void KORRollingEdgePieceCrvSurMk2::DumpTrack(const KORMathSetOfPointsNDWithVectors* iTrack)
{
  // Debug geometry stays out of the caller's container.
  const KORConnectDebugDrawing drawing(_resolution);
  KORGeoFactory* factory = drawing.Factory();
  KORCurve* curve = Record(0)->description.curve;
  KORSurface* surface = Record(1)->description.surface;
  if (!factory || !curve || !surface)
    return;
  const KORMathSetOfPointsND& points = iTrack ? static_cast<const KORMathSetOfPointsND&>(*iTrack) : _points;
  const long n = points.GetNumberOfPoints();
  KORMathPoint previous;
  for (long i = 0; i < n; ++i)
  {
    const double* x = points.GetPoint(i);
    const double* speed = iTrack ? iTrack->GetVector(i) : _first.GetPoint(i);
    const int k = static_cast<int>(15 * i / n);
    KORCrvParam t;
    curve->CreateParam(x[0], t);
    KORSurParam uv;
    surface->CreateParam(x[1], x[2], uv);
    const KORMathPoint at = KORPointAt(*surface, uv);
    KORTOVDebug::PutColor(factory->CreateCartesianPoint(KORPointAt(*curve, t)), k, 15 - k, 0);
    KORTOVDebug::PutColor(factory->CreateCartesianPoint(at), k, 15 - k, 0);
    KORMathVector su;
    KORMathVector sv;
    surface->EvalFirstDeriv(uv, su, sv);
    const KORMathVector velocity = (speed[1] * su + speed[2] * sv) * (100.0 * _resolution);
    if (velocity.Norm() > _resolution)
      KORTOVDebug::PutColor(factory->CreateLine(at, at + velocity), 0, 0, 15);
    // The interpolated contact's way on the surface, as chords from sample to sample.
    if (!iTrack && _configuration == 1 && i > 0 && at.DistanceTo(previous) > _resolution)
      factory->CreateLine(previous, at);
    previous = at;
  }
}
