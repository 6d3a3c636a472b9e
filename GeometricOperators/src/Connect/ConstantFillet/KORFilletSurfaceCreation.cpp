#include "KORFilletSurfaceCreation.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "Connect/Pieces/KORConnectPieceSupport.h"
#include "Connect/Starts/KORConnectConfusionPairs.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsND.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
bool IsPSpline(const KORGeometry* iCurve) { return iCurve && iCurve->IsATypeOf(KORCurveTypeCode::PSpline); }

// The parameters of the borders: on a generic fillet whose contact curve on the given support is not a
// p-spline, the track parameters of the range and of start and end, as values of that curve's
// parameters (on a curve of one arc, its first arc at those local values).
void BorderParams(KORConnectPieceMk2& ioPiece, KORConnectPieceSupport* const iRecords[2], const KORSurface* iSurface,
                  const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, KORCrvParam oParams[4])
{
  oParams[0] = oParams[2] = iStart;
  oParams[1] = oParams[3] = iEnd;
  const KORConnectPieceSupport* record = iRecords[iSupport == 1 ? 1 : 0];
  const KORGeometry* contact = record ? record->pcurve : nullptr;
  if (!KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::GenericFillet) || !contact ||
      !contact->IsATypeOf(KORCurveTypeCode::Curve) || IsPSpline(contact))
    return;
  const KORCrvParamReference* reference = static_cast<const KORCurve*>(contact)->GetParamReference();
  double lower = 0.0;
  double upper = 0.0;
  ioPiece.GetLimitsOnTrack(lower, upper);
  double start = 0.0;
  double end = 0.0;
  ioPiece.ReportOnTrack(iSupport, iStart, start);
  ioPiece.ReportOnTrack(iSupport, iEnd, end);
  const double values[4] = {lower, upper, start, end};
  for (int k = 0; k < 4; ++k)
    oParams[k] = KORCrvParam(values[k], reference);
}

// The line a curve carries, with the curve's parameters at two of its math parameters; null when none.
struct KORCurveLine
{
  std::unique_ptr<KORMathCurve> form;
  const KORMathLine* line = nullptr;
  double low = 0.0;  // the curve's parameters at its limits
  double high = 0.0;
  double lineLow = 0.0;  // and the line's there
  double lineHigh = 0.0;

  explicit KORCurveLine(const KORCurve& iCurve) : form(iCurve.GetMathCurve())
  {
    if (!form || std::strcmp(form->IsA(), "KORMathLine") != 0)
      return;
    KORCrvParam ends[2];
    iCurve.GetStartLimit(ends[0]);
    iCurve.GetEndLimit(ends[1]);
    const auto* candidate = static_cast<const KORMathLine*>(form.get());
    low = ends[0].GetParam();
    high = ends[1].GetParam();
    lineLow = candidate->GetParam(KORPointAt(iCurve, ends[0]));
    lineHigh = candidate->GetParam(KORPointAt(iCurve, ends[1]));
    if (std::abs(lineHigh - lineLow) > KOREpsg)
      line = candidate;
  }
  double CurveParam(double iOnLine) const { return low + (iOnLine - lineLow) * (high - low) / (lineHigh - lineLow); }
  // The curve's parameter where iPoint lies on it within iTolerance and its limits.
  bool Locate(const KORMathPoint& iPoint, double iTolerance, double& oParam) const
  {
    double found = 0.0;
    if (line->GetParam(iPoint, &found, iTolerance, std::min(lineLow, lineHigh), std::max(lineLow, lineHigh)) != 1)
      return false;
    oParam = CurveParam(found);
    return true;
  }
  // A parameter length for a length along the curve.
  double ParamLength(double iLength) const
  {
    return iLength * std::abs(high - low) / (std::abs(lineHigh - lineLow) * line->GetScale());
  }
};

// Two lines that run over one segment: the pairs of their ends, found by locating each one's end
// points on the other within iTolerance. Empty when they do not cover each other end to end.
KORMathSetOfPointsND LinePairs(const KORCurve& iPCurve, const KORCurve& iBorder, double iTolerance)
{
  KORMathSetOfPointsND pairs(2);
  const KORCurveLine onPCurve(iPCurve);
  const KORCurveLine onBorder(iBorder);
  if (!onPCurve.line || !onBorder.line)
    return pairs;
  std::vector<std::pair<double, double>> hits;
  for (double at : {onPCurve.low, onPCurve.high})
  {
    double other = 0.0;
    if (onBorder.Locate(KORPointAt(iPCurve, KORCrvParam(at, iPCurve.GetParamReference())), iTolerance,
                        other))
      hits.emplace_back(at, other);
  }
  for (double at : {onBorder.low, onBorder.high})
  {
    double other = 0.0;
    if (onPCurve.Locate(KORPointAt(iBorder, KORCrvParam(at, iBorder.GetParamReference())), iTolerance,
                        other))
      hits.emplace_back(other, at);
  }
  if (hits.size() < 2)
    return pairs;
  const auto [first, last] = std::minmax_element(hits.begin(), hits.end());
  const double slackP = onPCurve.ParamLength(iTolerance);
  const double slackB = onBorder.ParamLength(iTolerance);
  const bool coversPCurve = first->first <= std::min(onPCurve.low, onPCurve.high) + slackP &&
                            last->first >= std::max(onPCurve.low, onPCurve.high) - slackP;
  const double borderLow = std::min(first->second, last->second);
  const double borderHigh = std::max(first->second, last->second);
  const bool coversBorder = borderLow <= std::min(onBorder.low, onBorder.high) + slackB &&
                            borderHigh >= std::max(onBorder.low, onBorder.high) - slackB;
  if (!(last->first > first->first) || !coversPCurve || !coversBorder)
    return pairs;
  const double couples[4] = {first->first, first->second, last->first, last->second};
  pairs.AddPoint(couples);
  pairs.AddPoint(couples + 2);
  return pairs;
}

// The border's ends in the order of the p-curve's from iLow to iHigh: the end at the p-curve's first end
// first; on a closed p-curve (its ends within iTolerance), the one from which the border runs the way
// the p-curve does.
void OrderBorderEnds(const KORCurve& iPCurve, const KORCrvParam& iLow, const KORCrvParam& iHigh,
                     const KORCurve& iBorder, double iTolerance, KORCrvParam ioEnds[2])
{
  const KORMathPoint first = KORPointAt(iPCurve, iLow);
  bool swap = KORPointAt(iBorder, ioEnds[1]).SquareDistanceTo(first) <
              KORPointAt(iBorder, ioEnds[0]).SquareDistanceTo(first);
  if (first.DistanceTo(KORPointAt(iPCurve, iHigh)) < iTolerance)
  {
    const KORMathPoint quarter = KORPointAt(iPCurve, KORCrvParam(0.25, iLow, iHigh));
    swap = KORPointAt(iBorder, KORCrvParam(0.75, ioEnds[0], ioEnds[1])).SquareDistanceTo(quarter) <
           KORPointAt(iBorder, KORCrvParam(0.25, ioEnds[0], ioEnds[1])).SquareDistanceTo(quarter);
  }
  if (swap)
    std::swap(ioEnds[0], ioEnds[1]);
}

// The p-curve of a support limited to the fillet's range on it, its support curve with it, and that
// support curve set along the p-curve and the border made on it, by the pairs of their parameters.
void AttachBorder(KORGeoFactory* iFactory, KORConnectPieceMk2& ioPiece, KORConnectPieceSupport& ioRecord,
                  long iIndex, long iGiven, const KORCrvParam& iStart, const KORCrvParam& iEnd, bool iGeneric,
                  const KORFilletSurfaceSpec& iSpec)
{
  if (!ioRecord.pcurve || !ioRecord.pcurve->IsATypeOf(KORCurveTypeCode::PCurve))
    return;
  auto* pcurve = static_cast<KORPCurve*>(ioRecord.pcurve);
  KORCrvParam w;
  KORCrvParam f;
  if (!ioPiece.ReportRange(iGiven, iStart, iEnd, iIndex, w, f))
    return;
  auto* merged = ioRecord.supportCurve && ioRecord.supportCurve->IsATypeOf(KORCurveTypeCode::MergedCurve)
                   ? static_cast<KORMergedCurve*>(ioRecord.supportCurve)
                   : nullptr;
  KORCrvParam low;
  KORCrvParam high;
  if (merged && iSpec.pairBorders)
  {
    merged->GetEquivalentPoint(w, merged, pcurve, low, 0);
    merged->GetEquivalentPoint(f, merged, pcurve, high, 0);
  }
  else
  {
    pcurve->CreateParam(w.GetParam(), low);
    pcurve->CreateParam(f.GetParam(), high);
  }
  const KORCrvLimits trackLimits(low, high, KORVerifyOrder);
  pcurve->SetLimits(trackLimits);
  KORCurve* border = ioRecord.boundaryCurve;
  if (!merged || !iSpec.pairBorders)
    return;
  merged->SetLimits(KORCrvLimits(w, f, KORVerifyOrder));
  if (!border)
    return;
  KORCrvLimits borderLimits;
  border->GetLimits(borderLimits);
  KORCrvParam borderEnds[2];
  borderLimits.GetExtremities(borderEnds[0], borderEnds[1]);
  KORCrvLimits pairedLimits = trackLimits;
  KORMathSetOfPointsND pairs(2);
  if (iGeneric && IsPSpline(pcurve))
  {
    const double couples[4] = {low.GetParam(), borderEnds[0].GetParam(), high.GetParam(), borderEnds[1].GetParam()};
    pairs.AddPoint(couples);
    pairs.AddPoint(couples + 2);
  }
  else
  {
    if (iSpec.pairLines)
      pairs = LinePairs(*pcurve, *border, 2.0 * iFactory->GetResolution());
    if (pairs.GetNumberOfPoints() == 2)
    {
      // Two lines over one segment: the support curve runs between the pairs.
      KORCrvParam ends[2];
      pcurve->CreateParam(pairs.GetPoint(0)[0], ends[0]);
      pcurve->CreateParam(pairs.GetPoint(1)[0], ends[1]);
      pairedLimits = KORCrvLimits(ends[0], ends[1], KORVerifyOrder);
    }
    else
    {
      OrderBorderEnds(*pcurve, low, high, *border, 2.0 * iFactory->GetResolution(), borderEnds);
      pairs = KORConfusedParameterPairs(iFactory, pcurve, low, high, border, borderEnds[0], borderEnds[1], false);
    }
  }
  if (pairs.GetNumberOfPoints() >= 2)
    merged->Set(pcurve, pairedLimits, border, borderLimits, pairs, iFactory->GetResolution());
}
} // namespace

void KORSetFilletSpecSupports(KORConnectPieceSupport* const iRecords[2], KORFilletSurfaceSpec& ioSpec)
{
  for (int i = 0; i < 2; ++i)
  {
    ioSpec.supports[i] = iRecords[i]->description.surface;
    ioSpec.orientations[i] = static_cast<int>(iRecords[i]->description.orientation);
    ioSpec.contacts[i] = iRecords[i]->pcurve;
  }
}

long KORCreateFilletPieceSurface(KORGeoFactory* iFactory, KORConnectPieceMk2& ioPiece, KORConnectPieceSupport* ioRecords[2],
                                 const KORFilletSurfaceSpec& iSpec, KORSurface*& ioSurface, long& ioStatus,
                                 const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                                 KORGeometry* oBorders[4])
{
  const long support = iSpec.reportSupport >= 0 ? iSpec.reportSupport : iSupport;
  ioPiece.SetLimitsOnSupport(iStart, iEnd, support);
  KORGeoFactory* factory = iFactory;
  if (!ioSurface)
  {
    KORMathSetOfPointsND sets[4];
    ioPiece.CoveringSampleSets(sets);
    KORFilletSurface* fillet =
      iSpec.spine
        ? factory->CreateFilletSurface(&sets[0], &sets[1], &sets[2], &sets[3], iSpec.indices[0], iSpec.indices[1],
                                       iSpec.indices[2], iSpec.indices[3], iSpec.configuration, iSpec.spine,
                                       iSpec.radiusLaw, iSpec.mappingLaw, iSpec.supports[0], iSpec.supports[1],
                                       iSpec.orientations[0], iSpec.orientations[1], iSpec.contacts[0],
                                       iSpec.contacts[1], ioStatus)
        : factory->CreateFilletSurface(&sets[0], &sets[1], &sets[2], &sets[3], iSpec.indices[0], iSpec.indices[1],
                                       iSpec.indices[2], iSpec.indices[3], iSpec.configuration, iSpec.radius,
                                       iSpec.supports[0], iSpec.supports[1], iSpec.orientations[0],
                                       iSpec.orientations[1], iSpec.contacts[0], iSpec.contacts[1], ioStatus);
    ioSurface = fillet;
    const bool generic = KORRepresentationOf(fillet)->IsATypeOf(KORSurfaceTypeCode::GenericFillet);
    KORCrvParam params[4];
    BorderParams(ioPiece, ioRecords, fillet, iStart, iEnd, support, params);
    KORGeometry* boundaries[2] = {nullptr, nullptr};
    fillet->CreateBorders(factory, iFlags, boundaries[0], boundaries[1], oBorders[2], oBorders[3], &params[0],
                          &params[1], &params[2], &params[3], support == 1 ? 1 : 0);
    for (int i = 0; i < 2; ++i)
    {
      if (!ioRecords[i])
        continue;
      if (boundaries[i] && boundaries[i]->IsATypeOf(KORCurveTypeCode::Curve))
        ioRecords[i]->boundaryCurve = dynamic_cast<KORCurve*>(boundaries[i]);
      oBorders[i] = boundaries[i];
      if (boundaries[i] && boundaries[i]->IsATypeOf(KORCurveTypeCode::PCurve))
        AttachBorder(factory, ioPiece, *ioRecords[i], i, support, iStart, iEnd, generic, iSpec);
    }
    return ioStatus;
  }
  long flags = iFlags;
  oBorders[0] = oBorders[1] = oBorders[2] = oBorders[3] = nullptr;
  for (int i = 0; i < 2; ++i)
  {
    if ((flags & (1L << i)) && ioRecords[i] && ioRecords[i]->boundaryCurve)
    {
      oBorders[i] = ioRecords[i]->boundaryCurve;
      flags &= ~(1L << i);
    }
  }
  auto* fillet = dynamic_cast<KORFilletSurface*>(ioSurface);
  if (fillet && flags)
  {
    KORCrvParam params[4];
    BorderParams(ioPiece, ioRecords, fillet, iStart, iEnd, support, params);
    KORGeometry* made[4] = {nullptr, nullptr, nullptr, nullptr};
    fillet->CreateBorders(factory, flags, made[0], made[1], made[2], made[3], nullptr, nullptr, &params[2],
                          &params[3], support == 1 ? 1 : 0);
    for (int k = 0; k < 4; ++k)
      if (made[k])
        oBorders[k] = made[k];
  }
  return ioStatus;
}
