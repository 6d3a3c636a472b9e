#include "Connect/Chamfer/KORChamferPieceSurSurMk2.h"

#include "Connect/Starts/KORConnectConfusionPairs.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORChamferSurface.h"
#include "KORChamferTool.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPointsND.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <utility>

// The chamfer piece's surface and borders.

namespace
{
bool KORChamferIsPSpline(const KORGeometry* iCurve) { return iCurve && iCurve->IsATypeOf(KORCurveTypeCode::PSpline); }
} // namespace

KORCrvParam KORChamferPieceSurSurMk2::OnTrackCurve(long iSupport, const KORCrvParam& iParam) const
{
  const KORConnectPieceSupport* record = Record(iSupport);
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(record->supportCurve);
  const auto* pcurve = dynamic_cast<const KORCurve*>(record->pcurve);
  if (!edge || !pcurve)
    return iParam;
  KORCrvParam onPCurve;
  edge->GetEquivalentPoint(iParam, edge, pcurve, onPCurve, 0);
  return onPCurve;
}

void KORChamferPieceSurSurMk2::BorderParameters(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                                                KORCrvParam oParams[4]) const
{
  const bool ruled = KORRepresentationOf(_surface)->IsATypeOf(KORSurfaceTypeCode::GenericRuled);
  auto* self = const_cast<KORChamferPieceSurSurMk2*>(this);
  if (ruled && !KORChamferIsPSpline(Record(iSupport)->pcurve))
  {
    // A generic ruled surface runs along the track parameter.
    double start = 0.0;
    double end = 0.0;
    self->ReportOnTrack(iSupport, iStart, start);
    self->ReportOnTrack(iSupport, iEnd, end);
    oParams[0].SetParam(_lower);
    oParams[1].SetParam(_upper);
    oParams[2].SetParam(start);
    oParams[3].SetParam(end);
    return;
  }
  KORCrvParam range[2];
  self->ReportOnSupport(_lower, iSupport, range[0]);
  self->ReportOnSupport(_upper, iSupport, range[1]);
  if (ruled)
  {
    // A p-spline of the track is parameterised by the track parameter, as the surface is.
    oParams[0] = range[0];
    oParams[1] = range[1];
    oParams[2] = iStart;
    oParams[3] = iEnd;
    return;
  }
  // A plane or a cone reads them on the track's p-curve of the support.
  oParams[0] = OnTrackCurve(iSupport, range[0]);
  oParams[1] = OnTrackCurve(iSupport, range[1]);
  oParams[2] = OnTrackCurve(iSupport, iStart);
  oParams[3] = OnTrackCurve(iSupport, iEnd);
}

long KORChamferPieceSurSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                             const KORCrvParam& iEnd, long iSupport, long iFlags,
                                             KORGeometry* oBorders[4])
{
  const long support = iSupport == 1 ? 1 : 0;
  if (!_surface)
    CreateFirstSurface(iStart, iEnd, support, iFlags, oBorders);
  else
    AddBorders(iStart, iEnd, support, iFlags, oBorders);
  oSurface = _surface;
  oStatus = _creationStatus;
  return _creationStatus;
}

void KORChamferPieceSurSurMk2::CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                                                  long iFlags, KORGeometry* oBorders[4])
{
  for (int i = 0; i < 4; ++i)
    oBorders[i] = nullptr;
  SetLimitsOnSupport(iStart, iEnd, iSupport);

  // The samples that cover the piece's range.
  KORMathSetOfPointsND sets[4];
  const long first = CoveringSampleSets(sets);

  const KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  KORChamferSurface* chamfer = _factory->CreateChamferSurface(
    &sets[0], &sets[1], &sets[2], &sets[3], 4, 7, 0, _chamferTool->GetType(),
    _chamferTool->GetFirstValue(), _chamferTool->GetSecondValue(), records[0]->description.surface,
    records[1]->description.surface, static_cast<int>(records[0]->description.orientation),
    static_cast<int>(records[1]->description.orientation), records[0]->pcurve, records[1]->pcurve);
  _surface = chamfer;

  KORCrvParam params[4];
  BorderParameters(iStart, iEnd, iSupport, params);
  chamfer->CreateBorders(_factory, iFlags, _borders[0], _borders[1], oBorders[2], oBorders[3], &params[0], &params[1],
                         &params[2], &params[3], iSupport);
  for (long i = 0; i < 2; ++i)
  {
    if (!_borders[i] || !_borders[i]->IsATypeOf(KORCurveTypeCode::PCurve))
      continue;
    oBorders[i] = _borders[i];
    AttachBorder(i);
  }
  _creationStatus = SurfaceStatus(first);
}

void KORChamferPieceSurSurMk2::AddBorders(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                                          long iFlags, KORGeometry* oBorders[4])
{
  for (int i = 0; i < 4; ++i)
    oBorders[i] = nullptr;
  long flags = iFlags;
  for (long i = 0; i < 2; ++i)
  {
    const long bit = 1L << i;
    // A border asked for now that the first call did not make is made below.
    if ((flags & bit) && _borders[i])
    {
      oBorders[i] = _borders[i];
      flags &= ~bit;
    }
  }
  SetLimitsOnSupport(iStart, iEnd, iSupport);
  KORCrvParam params[4];
  BorderParameters(iStart, iEnd, iSupport, params);
  KORGeometry* made[2] = {nullptr, nullptr};
  static_cast<KORChamferSurface*>(_surface)->CreateBorders(_factory, flags, made[0], made[1], oBorders[2], oBorders[3],
                                                           nullptr, nullptr, &params[2], &params[3], iSupport);
  for (long i = 0; i < 2; ++i)
  {
    if (!made[i])
      continue;
    _borders[i] = made[i];
    if (!made[i]->IsATypeOf(KORCurveTypeCode::PCurve))
      continue;
    oBorders[i] = made[i];
    AttachBorder(i);
  }
}

void KORChamferPieceSurSurMk2::AttachBorder(long iSupport)
{
  KORConnectPieceSupport* record = Record(iSupport);
  auto* border = dynamic_cast<KORCurve*>(_borders[iSupport]);
  auto* pcurve = dynamic_cast<KORCurve*>(record->pcurve);
  auto* merged = dynamic_cast<KORMergedCurve*>(record->supportCurve);
  if (!border || !pcurve || !merged)
    return;
  record->boundaryCurve = border;
  // The track's p-curve and its support curve are cut to the piece's range.
  KORCrvParam range[2];
  ReportOnSupport(_lower, iSupport, range[0]);
  ReportOnSupport(_upper, iSupport, range[1]);
  const KORCrvParam onTrack[2] = {OnTrackCurve(iSupport, range[0]), OnTrackCurve(iSupport, range[1])};
  const KORCrvLimits trackLimits(onTrack[0], onTrack[1], KORVerifyOrder);
  pcurve->SetLimits(trackLimits);
  merged->SetLimits(KORCrvLimits(range[0], range[1], KORVerifyOrder));

  KORCrvLimits borderLimits;
  border->GetLimits(borderLimits);
  KORCrvParam borderEnds[2];
  borderLimits.GetExtremities(borderEnds[0], borderEnds[1]);
  KORMathSetOfPointsND pairs(2);
  if (KORChamferIsPSpline(pcurve) && KORChamferIsPSpline(border))
  {
    const double couples[4] = {onTrack[0].GetParam(), borderEnds[0].GetParam(), onTrack[1].GetParam(),
                               borderEnds[1].GetParam()};
    pairs.AddPoint(couples);
    pairs.AddPoint(couples + 2);
  }
  else
  {
    // The border's end that lies at the track's first end comes first.
    const KORMathPoint start = KORPointAt(*pcurve, onTrack[0]);
    if (KORPointAt(*border, borderEnds[1]).SquareDistanceTo(start) <
        KORPointAt(*border, borderEnds[0]).SquareDistanceTo(start))
      std::swap(borderEnds[0], borderEnds[1]);
    pairs = KORConfusedParameterPairs(_factory, pcurve, onTrack[0], onTrack[1], border, borderEnds[0], borderEnds[1],
                                      false);
  }
  if (pairs.GetNumberOfPoints() >= 2)
    merged->Set(pcurve, trackLimits, border, borderLimits, pairs, _factory->GetResolution());
}

long KORChamferPieceSurSurMk2::SurfaceStatus(long iFirstSample) const
{
  // The first support that touches the chamfer along a curve.
  const long support = Record(0)->pcurve && Record(0)->pcurve->IsATypeOf(KORCurveTypeCode::PCurve) ? 0 : 1;
  const KORConnectPieceSupport* record = Record(support);
  const KORSurface& surface = *record->description.surface;
  const double* x = _points.GetPoint(iFirstSample);
  const KORMathVector supportNormal(
    KORSurfaceNormalAt(surface, KORSurParamAt(surface, x[2 * support], x[2 * support + 1])));
  // The chamfer's own normal where its first section meets that support: a generic ruled surface
  // runs along the track from its first section, support 0 at its low v, support 1 at its high v.
  KORSurParam onChamfer;
  if (KORRepresentationOf(_surface)->IsATypeOf(KORSurfaceTypeCode::GenericRuled))
  {
    KORSurParam low;
    KORSurParam high;
    _surface->GetStartLimit(low);
    _surface->GetEndLimit(high);
    _surface->CreateParam(low.GetParamU(), support == 0 ? low.GetParamV() : high.GetParamV(), onChamfer);
  }
  else
    _surface->GetParam(KORMathPoint(x + 4 + 3 * support), onChamfer);
  const KORMathVector chamferNormal(KORSurfaceNormalAt(*_surface, onChamfer));
  const double agreement = (chamferNormal * supportNormal) * static_cast<double>(record->description.orientation);
  return agreement >= 0.0 ? 1 : -1;
}
