#include "KORPositionVsSurfaceBorder.h"

#include "Frame/KORCurveKinds.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORGetEnv.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
// Trace level from KORTOVDebugY30UIUTI, read once when the library is loaded.
const int kBorderTraceLevel = KORGetEnvInteger("KORTOVDebugY30UIUTI");

constexpr const char* kBorderHead = "KORPositionVsSurfaceBorder::IsBorder";

const KORPLine* AsPLine(const KORPCurve* iPCurve)
{
  return iPCurve && iPCurve->IsATypeOf(KORCurveTypeCode::PLine) ? dynamic_cast<const KORPLine*>(iPCurve) : nullptr;
}

const KORPSpline* AsPSpline(const KORPCurve* iPCurve)
{
  return iPCurve && iPCurve->IsATypeOf(KORCurveTypeCode::PSpline) ? dynamic_cast<const KORPSpline*>(iPCurve)
                                                                   : nullptr;
}

const KOREdgeCurve* EdgeCurveOf(const KORPointOnEdgeCurve* iPoint)
{
  return KORAsEdgeCurve(iPoint ? iPoint->GetCurve() : nullptr);
}

double ResolutionOf(const KORITOVObject* iObject)
{
  const KORGeoFactory* factory = iObject ? iObject->GetContainer() : nullptr;
  return factory ? factory->GetResolution() : 0.;
}

unsigned long TagOf(const KORITOVObject* iObject) { return iObject ? iObject->GetPersistentTag() : 0ul; }

// The iso type of a p-line (its own answer) or of a p-spline (the coordinate its interpolation points
// keep within the resolution); 0 for any other p-curve.
KORIsoParameter IsoTypeOf(const KORPCurve* iPCurve)
{
  if (const KORPLine* line = AsPLine(iPCurve))
  {
    const KORIsoParameter iso = line->IsIsoParametric();
    return iso == KORIsoParameterU || iso == KORIsoParameterV ? iso : KORIsoParameterNone;
  }
  const KORPSpline* spline = AsPSpline(iPCurve);
  const long count = spline->GetNumberOfPoints();
  if (count < 1)
    return KORIsoParameterNone;
  const double tolerance = ResolutionOf(iPCurve);
  double uMin = 0.;
  double uMax = 0.;
  double vMin = 0.;
  double vMax = 0.;
  for (long i = 1; i <= count; ++i)
  {
    double u = 0.;
    double v = 0.;
    KORSurParam point;
    spline->GetOnePoint(i, point);
    point.GetParams(u, v);
    uMin = i == 1 ? u : std::min(uMin, u);
    uMax = i == 1 ? u : std::max(uMax, u);
    vMin = i == 1 ? v : std::min(vMin, v);
    vMax = i == 1 ? v : std::max(vMax, v);
  }
  const double uSpread = uMax - uMin;
  const double vSpread = vMax - vMin;
  if (uSpread >= vSpread)
    return vSpread < tolerance ? KORIsoParameterV : KORIsoParameterNone;
  return uSpread < tolerance ? KORIsoParameterU : KORIsoParameterNone;
}

// The ends of a p-line or of a p-spline's limits.
void EndsOf(const KORPCurve* iPCurve, KORSurParam& oStart, KORSurParam& oEnd)
{
  if (const KORPLine* line = AsPLine(iPCurve))
  {
    oStart = line->GetStart();
    oEnd = line->GetEnd();
    return;
  }
  KORCrvParam start;
  KORCrvParam end;
  iPCurve->GetStartLimit(start);
  iPCurve->GetEndLimit(end);
  oStart = KORUVAt(iPCurve, start);
  oEnd = KORUVAt(iPCurve, end);
}

// The varying coordinate of an iso type: v along an iso-u, u along an iso-v.
double Varying(const KORSurParam& iParam, KORIsoParameter iIso)
{
  return iIso == KORIsoParameterU ? iParam.GetParamV() : iParam.GetParamU();
}

short SenseOf(const KORSurParam& iStart, const KORSurParam& iEnd, KORIsoParameter iIso)
{
  return Varying(iEnd, iIso) - Varying(iStart, iIso) >= 0. ? 1 : -1;
}
} // namespace

short KORPositionVsSurfaceBorder::IsBorder(const KORSurParam& iParam, short oFlags[4], const KORSurface* iSurface,
                                           const KORSurLimits* iLimits)
{
  std::fill(oFlags, oFlags + 4, short{0});
  double u = 0.;
  double v = 0.;
  iParam.GetParams(u, v);
  const KORGeoFactory* factory = iSurface ? iSurface->GetContainer() : nullptr;
  if (!factory)
    KORGeoOpeThrowInternalError(0x20005, kBorderHead);
  const double tolerance = factory->GetResolution();
  KORSurLimits domain;
  if (iLimits)
    domain = *iLimits;
  else
    iSurface->GetMaxLimits(domain);
  double low[2] = {0., 0.};
  double high[2] = {0., 0.};
  domain.GetExtremities(low[0], low[1], high[0], high[1]);
  if (kBorderTraceLevel)
    KORTOVOutput::_std_out << kBorderHead << " : iSurf -> boite UV : minU=" << low[0] << " minV=" << low[1]
                           << " maxU=" << high[0] << " maxV=" << high[1] << KORTOVOutput::endl;
  const double x[2] = {u, v};
  short count = 0;
  for (int direction = 0; direction < 2; ++direction)
  {
    const double toLow = std::fabs(low[direction] - x[direction]);
    const double toHigh = std::fabs(high[direction] - x[direction]);
    const bool atHigh = toHigh <= toLow;
    const int border = 2 * direction + (atHigh ? 1 : 0);
    const double distance = atHigh ? toHigh : toLow;
    const short confused = distance <= tolerance ? 1 : 0;
    oFlags[border] = confused;
    count = static_cast<short>(count + confused);
    if (kBorderTraceLevel)
      KORTOVOutput::_std_out << kBorderHead << " : iSurp=[ " << u << "," << v << "] -> ParmDiff=" << distance
                             << " avec BorderCstVal=" << (atHigh ? high[direction] : low[direction])
                             << " pour BorderIndex=" << border << "\n       => confusion=" << confused
                             << KORTOVOutput::endl;
  }
  return count;
}

short KORPositionVsSurfaceBorder::IsBorder(const KORPointOnEdgeCurve* iPoint, const KORPCurve* iPCurve,
                                           short oFlags[4], const KORSurface* iSurface, const KORSurLimits* iLimits)
{
  KORCrvParam param;
  iPoint->GetParamOn(iPCurve, param);
  return IsBorder(KORUVAt(iPCurve, param), oFlags, iSurface ? iSurface : iPCurve->GetSurface(), iLimits);
}

short KORPositionVsSurfaceBorder::IsBorder(const KORPCurve* iPCurve, const KORSurface* iSurface, short oFlags[4],
                                           short& oDetSign, const KORSurLimits* iLimits)
{
  std::fill(oFlags, oFlags + 4, short{0});
  oDetSign = 0;
  if (!AsPLine(iPCurve) && !AsPSpline(iPCurve))
  {
    if (kBorderTraceLevel)
      KORTOVOutput::_std_out << kBorderHead << " : iPCrv " << TagOf(iPCurve) << " n est pas une PLine ni une PSpline"
                             << KORTOVOutput::endl;
    return 0;
  }
  const KORIsoParameter iso = IsoTypeOf(iPCurve);
  if (iso == KORIsoParameterNone)
    return 0;
  const KORSurface* surface = iSurface ? iSurface : iPCurve->GetSurface();
  KORSurLimits domain;
  if (iLimits)
    domain = *iLimits;
  else
    surface->GetMaxLimits(domain);
  KORSurParam start;
  KORSurParam end;
  EndsOf(iPCurve, start, end);
  const short sense = SenseOf(start, end, iso);
  short startFlags[4];
  short endFlags[4];
  const short onStart = IsBorder(start, startFlags, surface, &domain);
  const short onEnd = IsBorder(end, endFlags, surface, &domain);
  short result = 0;
  if (onStart + onEnd > 0)
  {
    const int first = iso == KORIsoParameterU ? 0 : 2;
    for (int border = first; border < first + 2; ++border)
    {
      if (!startFlags[border] || !endFlags[border])
        continue;
      oFlags[border] = sense;
      // The domain lies on the right of the p-curve along umin and vmax when it runs forwards.
      oDetSign = border == 0 || border == 3 ? sense : static_cast<short>(-sense);
      result = 1;
      break;
    }
  }
  if (kBorderTraceLevel)
    KORTOVOutput::_std_out << kBorderHead << " : iPCrv " << TagOf(iPCurve) << " donne oBdList=[" << oFlags[0] << ","
                           << oFlags[1] << "," << oFlags[2] << "," << oFlags[3] << "], oDetSign= " << oDetSign
                           << " et ret=" << result << KORTOVOutput::endl;
  return result;
}

short KORPositionVsSurfaceBorder::IsBorder(const KOREdgeCurve* iEdgeCurve, const KORSurface* iSurface,
                                           const KORPCurve* oBorders[4])
{
  std::fill(oBorders, oBorders + 4, nullptr);
  if (kBorderTraceLevel)
    KORTOVOutput::_std_out << kBorderHead << "(edgecurve " << TagOf(iEdgeCurve) << " sur surface " << TagOf(iSurface)
                           << ") : entree" << KORTOVOutput::endl;
  for (const KORPCurve* pcurve = iEdgeCurve->NextOnSupport(nullptr, iSurface); pcurve;
       pcurve = iEdgeCurve->NextOnSupport(pcurve, iSurface))
  {
    short flags[4];
    short detSign = 0;
    IsBorder(pcurve, iSurface, flags, detSign, nullptr);
    for (int border = 0; border < 4; ++border)
      if (flags[border])
        oBorders[border] = pcurve;
  }
  const short count = static_cast<short>(std::count_if(oBorders, oBorders + 4, [](const KORPCurve* iP) { return iP; }));
  if (kBorderTraceLevel)
  {
    KORTOVOutput::_std_out << kBorderHead << "(edgecurve " << TagOf(iEdgeCurve) << " sur surface " << TagOf(iSurface)
                           << ") : sortie";
    if (count)
      KORTOVOutput::_std_out << "  => oBdPCrvList=[Umin:" << TagOf(oBorders[0]) << ",Umax:" << TagOf(oBorders[1])
                             << ",Vmin:" << TagOf(oBorders[2]) << ",Vmax:" << TagOf(oBorders[3]) << "]";
    else
      KORTOVOutput::_std_out << " (aucun bord solution)";
    KORTOVOutput::_std_out << KORTOVOutput::endl;
  }
  return count;
}

short KORPositionVsSurfaceBorder::GetClosureNumber(const KORPCurve* iPCurve, short* oDetSign, short* oClosure)
{
  if (oDetSign)
    *oDetSign = 0;
  if (oClosure)
    *oClosure = 0;
  const KORSurface* surface = iPCurve->GetSurface();
  const bool closed[2] = {surface->IsClosedU() != 0, surface->IsClosedV() != 0};
  if (!closed[0] && !closed[1])
    return 0;
  short flags[4];
  short detSign = 0;
  IsBorder(iPCurve, surface, flags, detSign, nullptr);
  // umin, umax, vmin, vmax: the side of the closure each border is.
  constexpr short kClosureSide[4] = {-1, 1, 1, -1};
  for (int border = 0; border < 4; ++border)
  {
    if (!flags[border] || !closed[border / 2])
      continue;
    if (oClosure)
      *oClosure = kClosureSide[border];
    if (oDetSign)
      *oDetSign = flags[border];
    return static_cast<short>(border / 2 + 1);
  }
  return 0;
}

short KORPositionVsSurfaceBorder::GetPosVsClosure(const KORPointOnEdgeCurve* iPoint, const KORSurface* iSurface,
                                                  short iDirection)
{
  const KOREdgeCurve* edgeCurve = EdgeCurveOf(iPoint);
  if (!edgeCurve || (iDirection != 1 && iDirection != 2))
    return 0;
  short position = 0;
  for (const KORPCurve* pcurve = edgeCurve->NextOnSupport(nullptr, iSurface); pcurve;
       pcurve = edgeCurve->NextOnSupport(pcurve, iSurface))
  {
    short flags[4];
    IsBorder(iPoint, pcurve, flags, iSurface, nullptr);
    for (int side = 0; side < 2; ++side)
      if (flags[2 * iDirection - 2 + side])
      {
        position = static_cast<short>((2 * side - 1) * (2 * iDirection - 3));
        break;
      }
  }
  return position;
}

const KORPCurve* KORPositionVsSurfaceBorder::NextClosure(const KORPointOnEdgeCurve* iPoint, const KORPCurve* iPrevious,
                                                          short* oClosure, short* oDirection)
{
  const long count = iPoint->GetSpecsCount();
  long start = -1;
  for (long i = 0; iPrevious && i < count; ++i)
  {
    const KORCurve* curve = nullptr;
    KORCrvParam param;
    iPoint->GetSpec(i, curve, param);
    if (curve == iPrevious)
    {
      start = i;
      break;
    }
  }
  for (long i = start + 1; i < count; ++i)
  {
    const KORCurve* curve = nullptr;
    KORCrvParam param;
    iPoint->GetSpec(i, curve, param);
    if (!curve || !curve->IsATypeOf(KORCurveTypeCode::PCurve))
      continue;
    const auto* pcurve = dynamic_cast<const KORPCurve*>(curve);
    const KORSurface* surface = pcurve ? pcurve->GetSurface() : nullptr;
    if (!surface)
      continue;
    const bool closed[2] = {surface->IsClosedU() != 0, surface->IsClosedV() != 0};
    for (short direction = 1; direction <= 2; ++direction)
    {
      if (!closed[direction - 1])
        continue;
      const short side = GetPosVsClosure(iPoint, surface, direction);
      if (!side)
        continue;
      if (oClosure)
        *oClosure = side;
      if (oDirection)
        *oDirection = direction;
      return pcurve;
    }
  }
  return nullptr;
}

short KORPositionVsSurfaceBorder::IsIsoParametric(const KORPCurve* iPCurve, KORIsoParameter& oIso, double& oValue,
                                                  short* oOrientation)
{
  oIso = KORIsoParameterNone;
  oValue = 0.;
  if (oOrientation)
    *oOrientation = 0;
  const KORPLine* line = AsPLine(iPCurve);
  if (!line)
    return 0;
  const KORIsoParameter iso = line->IsIsoParametric();
  if (iso != KORIsoParameterU && iso != KORIsoParameterV)
    return 0;
  const KORSurParam start = line->GetStart();
  const KORSurParam end = line->GetEnd();
  oIso = iso;
  oValue = iso == KORIsoParameterU ? (start.GetParamU() + end.GetParamU()) / 2.
                                   : (start.GetParamV() + end.GetParamV()) / 2.;
  if (oOrientation)
    *oOrientation = SenseOf(start, end, iso);
  return 1;
}

short KORPositionVsSurfaceBorder::IsIsoParametric(const KOREdgeCurve* iEdgeCurve, const KORSurface* iSurface,
                                                  KORIsoParameter& oIso, double oValues[2], short* oOrientation)
{
  const double tolerance = ResolutionOf(iEdgeCurve);
  oIso = KORIsoParameterNone;
  if (oOrientation)
    *oOrientation = 0;
  double sums[2] = {0., 0.};
  int members[2] = {0, 0};
  int distinct = 0;
  short orientation = 0;
  for (const KORPCurve* pcurve = iEdgeCurve->NextOnSupport(nullptr, iSurface); pcurve;
       pcurve = iEdgeCurve->NextOnSupport(pcurve, iSurface))
  {
    KORIsoParameter iso = KORIsoParameterNone;
    double value = 0.;
    short own = 0;
    if (!IsIsoParametric(pcurve, iso, value, &own))
      continue;
    const short onEdge = oOrientation ? static_cast<short>(own * iEdgeCurve->GetRelativeOrientation(pcurve)) : 0;
    bool conflict = false;
    if (oIso == KORIsoParameterNone)
    {
      oIso = iso;
      orientation = onEdge;
    }
    else
      conflict = iso != oIso || (oOrientation && onEdge != orientation);
    int nearest = -1;
    for (int k = 0; k < distinct && !conflict; ++k)
    {
      const double gap = std::fabs(value - sums[k] / members[k]);
      if (gap <= tolerance && (nearest < 0 || gap < std::fabs(value - sums[nearest] / members[nearest])))
        nearest = k;
    }
    if (!conflict && nearest < 0)
    {
      if (distinct < 2)
        nearest = distinct++;
      else
        conflict = true;
    }
    if (conflict)
    {
      oIso = KORIsoParameterNone;
      return 0;
    }
    sums[nearest] += value;
    ++members[nearest];
  }
  for (int k = 0; k < distinct; ++k)
    oValues[k] = sums[k] / members[k];
  if (oOrientation)
    *oOrientation = orientation;
  return static_cast<short>(distinct);
}
