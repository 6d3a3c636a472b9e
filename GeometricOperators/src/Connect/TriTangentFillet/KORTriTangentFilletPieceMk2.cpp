#include "KORTriTangentFilletPieceMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Starts/KORConnectConfusionPairs.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPointOnSurface.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTriTangentFilletInterpol.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr long kTriTangentSupportBits[3] = {0x40, 4, 0x40};
constexpr long kTriTangentMiddleContact = 0x10;

bool KORTriTangentIsPlane(const KORSurface* iSurface)
{
  return KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane);
}
} // namespace

KORTriTangentFilletPieceMk2::KORTriTangentFilletPieceMk2(KORGeoFactory* iFactory,
                                                         const KORConnectSupport* const iSupports[3],
                                                         const KORMathSetOfPointsNDWithVectors& iTrack,
                                                         KORConnectComputer* iComputer)
  : KORConnectPieceSurSurMk2(iFactory, KORTriTangentFilletInterpol::SampleSize, iTrack.GetNumberOfPoints(), iComputer)
{
  for (long k = 0; k < 3; ++k)
    SetRecord(k, std::make_unique<KORConnectPieceSupport>(*iSupports[k], _configuration & kTriTangentSupportBits[k]));
  InterpolateTrack(iTrack, nullptr, nullptr);
  ComputeSupportOrientations(iTrack);
  CreateSupportCurves();
  DumpTrackOnDebug(iTrack);
}

KORTriTangentFilletPieceMk2::~KORTriTangentFilletPieceMk2() = default;

void KORTriTangentFilletPieceMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                   const double*)
{
  if (!_computer || !_computer->GetSystem())
    return;
  // The supports' equations are held for the interpolation only.
  const KORFilletSupportEquation equations[3] = {KORFilletSupportEquation(Record(0)->description.surface, true),
                                                 KORFilletSupportEquation(Record(1)->description.surface, true),
                                                 KORFilletSupportEquation(Record(2)->description.surface, true)};
  const KORFilletSupportEquation* supports[3] = {&equations[0], &equations[1], &equations[2]};
  const long orientations[3] = {Record(0)->description.orientation, Record(1)->description.orientation,
                                Record(2)->description.orientation};
  KORTriTangentFilletInterpol interpolation(supports, orientations, _computer->GetSystem(), _computer->GetDomain(),
                                            0.1 * _factory->GetResolution(), 1e-5);
  interpolation.Run(iTrack, _parameters, _points, _first, _second);
}

long KORTriTangentFilletPieceMk2::ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  const long n = iTrack.GetNumberOfPoints();
  KORConnectPieceSupport* records[3] = {Record(0), Record(1), Record(2)};
  if (n < 1)
    return records[0]->orientation;
  const double* x = iTrack.GetPoint(n / 2);
  const double* t = iTrack.GetVector(n / 2);
  KORMathVector normals[3];
  KORMathVector speeds[3];
  for (int k = 0; k < 3; ++k)
  {
    KORSurface* surface = records[k]->description.surface;
    const KORSurParam param = KORSurParamAt(*surface, x[2 * k], x[2 * k + 1]);
    normals[k] = KORMathVector(KORSurfaceNormalAt(*surface, param)) *
                 static_cast<double>(records[k]->description.orientation);
    KORMathVector su;
    KORMathVector sv;
    surface->EvalFirstDeriv(param, su, sv);
    speeds[k] = t[2 * k] * su + t[2 * k + 1] * sv;
  }
  KORMathVector d = (normals[0] - normals[2]) ^ normals[1];
  const double length = d.Norm();
  if (length > 0.0)
    d = d / length;
  const double e1 = speeds[0] * d;
  const double e3 = speeds[2] * d;
  records[1]->orientation = 0;
  if (_configuration == 64)
  {
    const bool forward = speeds[1] * d > 0.0;
    records[0]->orientation = forward ? -1 : 1;
    records[2]->orientation = forward ? 1 : -1;
    return records[0]->orientation;
  }
  // Any other configuration follows the marched tracks' rule.
  records[0]->orientation = (e1 > KOREpsg || (e1 >= -KOREpsg && e3 > 0.0)) ? 1 : -1;
  records[2]->orientation = (e3 > KOREpsg || (e3 >= -KOREpsg && e1 > 0.0)) ? -1 : 1;
  return records[0]->orientation;
}

// A circle of contacts on a plane support, before its angles are measured.
struct KORTriTangentFilletPieceMk2::KORFoundCircle
{
  KORContactCircle circle;
  KORMathPoint centre;
  KORMathVector normal;
  KORMathVector firstDirection;
  bool reversed = false;
};

bool KORTriTangentFilletPieceMk2::FindContactCircle(long iSupport, KORFoundCircle& oCircle) const
{
  const long n = GetNumberOfSamples();
  KORSurface* surface = Record(iSupport)->description.surface;
  const auto* plane = dynamic_cast<const KORPlane*>(KORRepresentationOf(surface));
  if (!plane || n < 2)
    return false;
  const long coordinates[3] = {0, 1, 2};
  KORMathPoint centre;
  KORMathVector axis1;
  KORMathVector axis2;
  if (!ContactParameterSet(iSupport).FindCircle(coordinates, oCircle.circle.radius, centre, axis1, axis2) ||
      !(oCircle.circle.radius < _factory->GetModelSize()))
    return false;
  surface->CreateParam(centre.GetX(), centre.GetY(), oCircle.circle.centre);
  oCircle.centre = KORPointAt(*surface, oCircle.circle.centre);
  KORMathPoint origin;
  plane->GetNormal(origin, oCircle.normal);
  KORMathVector sv;
  surface->EvalFirstDeriv(oCircle.circle.centre, oCircle.firstDirection, sv);
  // The contact's own motion is not a sample value on the middle and the second wall: M and C move
  // round the same way as their contacts.
  const long k = ContactCoordinate(iSupport);
  const double* rate = _first.GetPoint(0);
  const KORMathVector w(rate[k], rate[k + 1], rate[k + 2]);
  oCircle.reversed = ((oCircle.normal ^ (ContactAt(iSupport, 0) - oCircle.centre)) * w) < 0.0;
  return true;
}

KORMathPoint KORTriTangentFilletPieceMk2::ContactAt(long iSupport, long iSample) const
{
  KORSurface* surface = Record(iSupport)->description.surface;
  const double* x = _points.GetPoint(iSample);
  return KORPointAt(*surface, KORSurParamAt(*surface, x[2 * iSupport], x[2 * iSupport + 1]));
}

void KORTriTangentFilletPieceMk2::MeasureCircle(long iSupport, KORFoundCircle& ioCircle) const
{
  const long n = GetNumberOfSamples();
  const KORMathVector& normal = ioCircle.normal;
  const double start = ioCircle.firstDirection.GetAngleTo(ContactAt(iSupport, 0) - ioCircle.centre, normal);
  double end = ioCircle.firstDirection.GetAngleTo(ContactAt(iSupport, n - 1) - ioCircle.centre, normal);
  if (std::abs(std::abs(end - start) - KOR2PI) <= KOREpsg)
    end = start + KOR2PI;
  else if (end <= start + KOREpsg)
    end += KOR2PI;
  ioCircle.circle.start = start;
  ioCircle.circle.end = end;
}

void KORTriTangentFilletPieceMk2::CreateSupportCurves()
{
  bool planes[3];
  for (long k = 0; k < 3; ++k)
    planes[k] = KORTriTangentIsPlane(Record(k)->description.surface);
  // Walls are tested against a curved middle, the middle between two curved walls.
  const bool tested[3] = {!planes[1], planes[1] && !planes[0] && !planes[2], !planes[1]};
  KORFoundCircle circles[3];
  bool found[3] = {false, false, false};
  for (long k = 0; k < 3; ++k)
    found[k] = tested[k] && !Record(k)->degenerate && FindContactCircle(k, circles[k]);
  const int count = found[0] + found[1] + found[2];
  const int reversed = (found[0] && circles[0].reversed) + (found[1] && circles[1].reversed) +
                       (found[2] && circles[2].reversed);
  if (count == 2 && reversed == 1)
  {
    // The walls' contacts turn opposite ways: the one turning against the track is no circle.
    for (long k = 0; k < 3; ++k)
      found[k] = found[k] && !circles[k].reversed;
  }
  else if (count > 0 && reversed == count)
  {
    ReverseTrack();
    for (long k = 0; k < 3; ++k)
      Record(k)->orientation = -Record(k)->orientation;
  }
  for (long k = 0; k < 3; ++k)
  {
    KORSurfaceCurveRules rules;
    rules.circleAllowed = false;
    if (found[k])
    {
      MeasureCircle(k, circles[k]);
      rules.circle = &circles[k].circle;
    }
    CreateSurfaceSupportCurve(k, rules);
  }
}

long KORTriTangentFilletPieceMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                KORGeometry* oBorders[4])
{
  const long support = std::clamp(iSupport, 0L, 2L);
  for (int k = 0; k < 4; ++k)
    oBorders[k] = nullptr;
  if (!_surface)
  {
    CreateFirstSurface(iStart, iEnd, support, iFlags, oBorders + 2, false);
    oBorders[0] = _wallBorders[0];
    oBorders[1] = _wallBorders[1];
  }
  else
  {
    long flags = iFlags & 0xF;
    const long walls[2] = {0, 2};
    for (int i = 0; i < 2; ++i)
    {
      const KORConnectPieceSupport* record = Record(walls[i]);
      if ((flags & (1L << i)) && record->boundaryCurve)
      {
        oBorders[i] = record->boundaryCurve;
        flags &= ~(1L << i);
      }
    }
    auto* fillet = dynamic_cast<KORFilletSurface*>(_surface);
    if (fillet && flags)
    {
      KORGeometry* made[4] = {nullptr, nullptr, nullptr, nullptr};
      fillet->CreateBorders(_factory, flags, made[0], made[1], made[2], made[3], nullptr, nullptr, &iStart, &iEnd,
                            support);
      for (int k = 0; k < 4; ++k)
        if (made[k])
          oBorders[k] = made[k];
    }
    if (iFlags & kTriTangentMiddleContact)
      Record(1)->boundaryCurve = CreateMiddleContact(iStart, iEnd, support);
  }
  oSurface = _surface;
  oStatus = _creationStatus;
  return _creationStatus;
}

long KORTriTangentFilletPieceMk2::CreateSurfaceWithLimits(KORSurface*& oSurface, long& oStatus,
                                                          const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                          long iSupport, long iFirst, long iSecond, long iFlags,
                                                          KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  const long support = std::clamp(iSupport, 0L, 2L);
  for (int k = 0; k < 4; ++k)
    oBorders[k] = nullptr;
  if (!_surface)
  {
    CreateFirstSurface(iStart, iEnd, support, iFlags, _sections, true);
  }
  else
  {
    double t[2] = {};
    ReportOnTrack(support, iStart, t[0]);
    ReportOnTrack(support, iEnd, t[1]);
    KORGeometry* kept[2] = {nullptr, nullptr};
    if (_rangeRecorded)
    {
      if (std::abs(t[0] - _recordedStart) <= KOREpsg)
        kept[0] = _sections[0];
      else if (std::abs(t[0] - _recordedEnd) <= KOREpsg)
        kept[0] = _sections[1];
      if (std::abs(t[1] - _recordedEnd) <= KOREpsg)
        kept[1] = _sections[1];
    }
    long request = iFlags & 0xC;
    if (kept[0])
      request &= ~4L;
    if (kept[1])
      request &= ~8L;
    KORGeometry* made[4] = {nullptr, nullptr, nullptr, nullptr};
    auto* fillet = dynamic_cast<KORFilletSurface*>(_surface);
    if (fillet && request)
    {
      const KORCrvParam params[2] = {BorderParam(iStart, support), BorderParam(iEnd, support)};
      fillet->CreateBorders(_factory, request, made[0], made[1], made[2], made[3], nullptr, nullptr, &params[0],
                            &params[1], support);
    }
    _sections[0] = kept[0] ? kept[0] : made[2];
    _sections[1] = kept[1] ? kept[1] : made[3];
    _recordedStart = t[0];
    _recordedEnd = t[1];
    _rangeRecorded = 1;
  }
  KORGeometry* pair[2] = {nullptr, nullptr};
  if (iFirst == 0 && iSecond == 1)
  {
    pair[0] = _wallBorders[0];
    pair[1] = Record(1)->boundaryCurve;
  }
  else if (iFirst == 1 && iSecond == 2)
  {
    pair[0] = Record(1)->boundaryCurve;
    pair[1] = _wallBorders[1];
  }
  else
  {
    KORTOVOutput::_std_out << "mauvais appel a CreateSurface" << KORTOVOutput::endl;
  }
  oBorders[0] = pair[0];
  oBorders[1] = pair[1];
  oBorders[2] = _sections[0];
  oBorders[3] = _sections[1];
  if (pair[0] || pair[1])
    PairLimits(pair, oLimits);
  oSurface = _surface;
  oStatus = _creationStatus;
  return _creationStatus;
}

KORCrvParam KORTriTangentFilletPieceMk2::BorderParam(const KORCrvParam& iParam, long iSupport) const
{
  const KORGeometry* pcurve = Record(iSupport)->pcurve;
  if (!_surface || !KORRepresentationOf(_surface)->IsATypeOf(KORSurfaceTypeCode::GenericFillet) ||
      (pcurve && pcurve->IsATypeOf(KORCurveTypeCode::PSpline)))
    return iParam;
  // A generic fillet reads its borders' ends as track parameters.
  double t = 0.0;
  const_cast<KORTriTangentFilletPieceMk2*>(this)->ReportOnTrack(iSupport, iParam, t);
  KORCrvParam answer(iParam);
  answer.SetParam(t);
  return answer;
}

namespace
{
// The fillet's parameters at the two ends of a border on it: a point on it counts as both ends.
bool KORTriTangentBorderEnds(const KORGeometry* iBorder, KORSurParam oEnds[2])
{
  if (!iBorder)
    return false;
  if (iBorder->IsATypeOf(KORCurveTypeCode::PCurve))
  {
    const auto* pcurve = dynamic_cast<const KORPCurve*>(iBorder);
    KORCrvParam low;
    KORCrvParam high;
    pcurve->GetStartLimit(low);
    pcurve->GetEndLimit(high);
    oEnds[0] = KORUVAt(pcurve, low);
    oEnds[1] = KORUVAt(pcurve, high);
    return true;
  }
  const auto* point = dynamic_cast<const KORPointOnSurface*>(iBorder);
  if (!point)
    return false;
  point->GetParam(oEnds[0]);
  oEnds[1] = oEnds[0];
  return true;
}
} // namespace

void KORTriTangentFilletPieceMk2::PairLimits(KORGeometry* const iPair[2], KORCrvLimits oLimits[4]) const
{
  for (int i = 0; i < 2; ++i)
    if (iPair[i] && iPair[i]->IsATypeOf(KORCurveTypeCode::Curve))
      dynamic_cast<const KORCurve*>(iPair[i])->GetLimits(oLimits[i]);
  const KORPCurve* sections[2] = {nullptr, nullptr};
  for (int j = 0; j < 2; ++j)
    if (_sections[j] && _sections[j]->IsATypeOf(KORCurveTypeCode::PCurve))
      sections[j] = dynamic_cast<const KORPCurve*>(_sections[j]);
  // Where each border of the pair meets each end section: its end nearer to the section in the
  // fillet's parameters, carried onto it.
  bool met[2][2] = {{false, false}, {false, false}};
  KORCrvParam at[2][2];
  for (int i = 0; i < 2; ++i)
  {
    KORSurParam ends[2];
    if (!KORTriTangentBorderEnds(iPair[i], ends))
      continue;
    for (int j = 0; j < 2; ++j)
    {
      double nearest = std::numeric_limits<double>::infinity();
      for (const KORSurParam& end : ends)
      {
        KORCrvParam param;
        if (!sections[j] || sections[j]->GetParamFromUV(end, param) == KORCurve::KORNoSolution)
          continue;
        const KORSurParam on = KORUVAt(sections[j], param);
        const double gap = std::hypot(on.GetParamU() - end.GetParamU(), on.GetParamV() - end.GetParamV());
        if (gap < nearest)
        {
          nearest = gap;
          met[j][i] = true;
          at[j][i] = param;
        }
      }
    }
  }
  for (int j = 0; j < 2; ++j)
    if (met[j][0] && met[j][1])
      oLimits[2 + j] = KORCrvLimits(at[j][0], at[j][1], KORVerifyOrder);
}

void KORTriTangentFilletPieceMk2::CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                     long iSupport, long iFlags, KORGeometry* oSections[2],
                                                     bool iRecordRange)
{
  SetLimitsOnSupport(iStart, iEnd, iSupport);
  KORMathSetOfPointsND sets[4];
  CoveringSampleSets(sets);
  if (iRecordRange)
  {
    ReportOnTrack(iSupport, iStart, _recordedStart);
    ReportOnTrack(iSupport, iEnd, _recordedEnd);
    _rangeRecorded = 1;
  }
  else
  {
    long twist = 0;
    const bool twisted = TwistedSurface(iStart, iEnd, iSupport, twist);
    KORTOVOutput::_std_out << "Resultat de Recherche de twist --> IStwisted = " << (twisted ? 1 : 0)
                           << KORTOVOutput::endl;
  }
  KORGeometry* geometries[3];
  KORGeometry* contacts[3];
  int orientations[3];
  for (long k = 0; k < 3; ++k)
  {
    const KORConnectPieceSupport* record = Record(k);
    geometries[k] = record->description.surface;
    contacts[k] = record->supportCurve;
    orientations[k] = static_cast<int>(record->description.orientation);
  }
  KORFilletSurface* fillet = _factory->CreateTriTangentFilletSurface(
    &sets[0], &sets[1], &sets[2], &sets[3], 7, 10, 13, 16, static_cast<short>(_configuration), geometries[0],
    geometries[1], geometries[2], orientations[0], orientations[1], orientations[2], contacts[0], contacts[1],
    contacts[2], _creationStatus);
  _surface = fillet;
  if (!fillet)
    return;
  const KORCrvParam params[2] = {BorderParam(iStart, iSupport), BorderParam(iEnd, iSupport)};
  KORCrvParam sectionParams[2] = {params[0], params[1]};
  double lower = 0.0;
  double upper = 0.0;
  if (iRecordRange && GetLimitsOnTrack(lower, upper))
  {
    // The end sections at the range's ends, the start section at the given start's.
    if (_recordedStart > _recordedEnd)
      std::swap(lower, upper);
    KORCrvParam ends[2];
    ReportOnSupport(lower, iSupport, ends[0]);
    ReportOnSupport(upper, iSupport, ends[1]);
    sectionParams[0] = BorderParam(ends[0], iSupport);
    sectionParams[1] = BorderParam(ends[1], iSupport);
  }
  KORGeometry* walls[2] = {nullptr, nullptr};
  fillet->CreateBorders(_factory, iFlags & 0xF, walls[0], walls[1], oSections[0], oSections[1], &params[0], &params[1],
                        &sectionParams[0], &sectionParams[1], iSupport);
  const long wallSupports[2] = {0, 2};
  for (int i = 0; i < 2; ++i)
  {
    _wallBorders[i] = walls[i];
    KORConnectPieceSupport* record = Record(wallSupports[i]);
    record->boundaryCurve =
      walls[i] && walls[i]->IsATypeOf(KORCurveTypeCode::Curve) ? dynamic_cast<KORCurve*>(walls[i]) : nullptr;
    if (walls[i] && walls[i]->IsATypeOf(KORCurveTypeCode::PCurve))
      LinkBorder(wallSupports[i], iStart, iEnd, iSupport);
  }
  if (iFlags & kTriTangentMiddleContact)
    Record(1)->boundaryCurve = CreateMiddleContact(iStart, iEnd, iSupport);
}

void KORTriTangentFilletPieceMk2::LinkBorder(long iSupport, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                             long iGiven)
{
  KORConnectPieceSupport* record = Record(iSupport);
  auto* pcurve = record->pcurve && record->pcurve->IsATypeOf(KORCurveTypeCode::PCurve)
                   ? dynamic_cast<KORPCurve*>(record->pcurve)
                   : nullptr;
  auto* merged = dynamic_cast<KORMergedCurve*>(record->supportCurve);
  KORCurve* border = record->boundaryCurve;
  if (!pcurve || !merged || !border)
    return;
  KORCrvParam w;
  KORCrvParam f;
  if (!ReportRange(iGiven, iStart, iEnd, iSupport, w, f))
    return;
  KORCrvParam low;
  KORCrvParam high;
  pcurve->CreateParam(w.GetParam(), low);
  pcurve->CreateParam(f.GetParam(), high);
  const KORCrvLimits limits(low, high, KORVerifyOrder);
  pcurve->SetLimits(limits);
  KORCrvParam mergedLow;
  KORCrvParam mergedHigh;
  merged->GetEquivalentPoint(low, pcurve, merged, mergedLow, 0);
  merged->GetEquivalentPoint(high, pcurve, merged, mergedHigh, 0);
  merged->SetLimits(KORCrvLimits(mergedLow, mergedHigh, KORVerifyOrder));

  KORCrvLimits borderLimits;
  border->GetLimits(borderLimits);
  KORCrvParam borderEnds[2];
  borderLimits.GetExtremities(borderEnds[0], borderEnds[1]);
  KORMathSetOfPointsND pairs(2);
  if (pcurve->IsATypeOf(KORCurveTypeCode::PSpline) &&
      KORRepresentationOf(_surface)->IsATypeOf(KORSurfaceTypeCode::GenericFillet))
  {
    const double couples[4] = {low.GetParam(), borderEnds[0].GetParam(), high.GetParam(), borderEnds[1].GetParam()};
    pairs.AddPoint(couples);
    pairs.AddPoint(couples + 2);
  }
  else
  {
    // The border runs the other way when it starts at the support curve's end.
    if (KORPointAt(*border, borderEnds[0]).DistanceTo(KORPointAt(*pcurve, high)) <= KOREpsg)
      std::swap(borderEnds[0], borderEnds[1]);
    pairs = KORConfusedParameterPairs(_factory, pcurve, low, high, border, borderEnds[0], borderEnds[1], true);
  }
  merged->Set(pcurve, limits, border, borderLimits, pairs, _factory->GetResolution());
}

KORCurve* KORTriTangentFilletPieceMk2::CreateMiddleContact(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                           long iSupport)
{
  if (!_surface || GetNumberOfSamples() < 2)
    return nullptr;
  KORSurParam low;
  KORSurParam high;
  _surface->GetStartLimit(low);
  _surface->GetEndLimit(high);
  const double u0 = low.GetParamU();
  const double v0 = low.GetParamV();
  const double u1 = high.GetParamU();
  const double v1 = high.GetParamV();
  const long n = GetNumberOfSamples();
  const double x2 = _points.GetPoint(0)[17];
  auto param = [&](double iU, double iV) { return KORSurParam(iU, iV, low); };
  const KORSurface* representation = KORRepresentationOf(_surface);
  if (representation->IsATypeOf(KORSurfaceTypeCode::GenericFillet))
  {
    bool straight = true;
    for (long i = 0; i < n && straight; ++i)
      straight = std::abs(_points.GetPoint(i)[17] - x2) <= KOREpsg * (1.0 + std::abs(x2));
    if (straight)
    {
      const double v = v0 + (v1 - v0) * x2 / 2.0;
      return _factory->CreatePLine(param(u0, v), param(u1, v), _surface);
    }
    // (u, v) of the middle contact on the fillet's parameters: u the track parameter, v from x2.
    double t[2] = {};
    ReportOnTrack(iSupport, iStart, t[0]);
    ReportOnTrack(iSupport, iEnd, t[1]);
    KORMathSetOfPointsND points(2, n);
    KORMathSetOfPointsND first(2, n);
    KORMathSetOfPointsND second(2, n);
    const double scale = (v1 - v0) / 2.0;
    for (long i = 0; i < n; ++i)
    {
      const double u = _parameters.GetPoint(i)[0];
      const double value[2] = {u, v0 + scale * _points.GetPoint(i)[17]};
      const double rate[2] = {1.0, scale * _first.GetPoint(i)[17]};
      const double bend[2] = {0.0, scale * _second.GetPoint(i)[17]};
      points.AddPoint(value);
      first.AddPoint(rate);
      second.AddPoint(bend);
    }
    return _factory->CreatePSpline(&_parameters, &points, &first, &second, 0, 1, _surface);
  }
  if (representation->IsATypeOf(KORSurfaceTypeCode::Cylinder))
  {
    const double u = std::abs(u0) < KOREpsg ? u0 + (u1 - u0) * x2 / 2.0 : u1 - (u1 - u0) * x2 / 2.0;
    return _factory->CreatePLine(param(u, v0), param(u, v1), _surface);
  }
  if (representation->IsATypeOf(KORSurfaceTypeCode::Sphere) || representation->IsATypeOf(KORSurfaceTypeCode::Torus))
  {
    const double v = std::abs(v0) < KOREpsg ? v0 + (v1 - v0) * x2 / 2.0 : v1 - (v1 - v0) * x2 / 2.0;
    return _factory->CreatePLine(param(u0, v), param(u1, v), _surface);
  }
  return nullptr;
}

bool KORTriTangentFilletPieceMk2::TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                                                 long& oCode)
{
  _twistStatus = 0;
  const long n = GetNumberOfSamples();
  if (n < 2)
  {
    oCode = 0;
    return false;
  }
  double t0 = 0.0;
  double t1 = 0.0;
  ReportOnTrack(iSupport, iStart, t0);
  ReportOnTrack(iSupport, iEnd, t1);
  long first = 0;
  long last = 0;
  double offset = 0.0;
  LocateTrackParam(t0, first, offset);
  LocateTrackParam(t1, last, offset);
  if (last < first)
  {
    std::swap(first, last);
    std::swap(t0, t1);
  }
  // The section from A to the second wall's contact, whose speed is the contact's along the track.
  KORSurface* third = Record(2)->description.surface;
  const long end = std::min(last + 1, n - 1);
  KORMathSetOfPointsND points(_dimension, end - first + 1);
  KORMathSetOfPointsND derivatives(_dimension, end - first + 1);
  KORMathSetOfPointsND parameters(1, end - first + 1);
  std::vector<double> value(static_cast<std::size_t>(_dimension));
  std::vector<double> rate(static_cast<std::size_t>(_dimension));
  for (long i = first; i <= end; ++i)
  {
    std::copy(_points.GetPoint(i), _points.GetPoint(i) + _dimension, value.begin());
    std::copy(_first.GetPoint(i), _first.GetPoint(i) + _dimension, rate.begin());
    const KORSurParam param = KORSurParamAt(*third, value[4], value[5]);
    const KORMathPoint contact = KORPointAt(*third, param);
    KORMathVector su;
    KORMathVector sv;
    third->EvalFirstDeriv(param, su, sv);
    const KORMathVector speed = rate[4] * su + rate[5] * sv;
    const double c[3] = {contact.GetX(), contact.GetY(), contact.GetZ()};
    const double s[3] = {speed.GetX(), speed.GetY(), speed.GetZ()};
    std::copy(c, c + 3, value.begin() + 10);
    std::copy(s, s + 3, rate.begin() + 10);
    points.AddPoint(value.data());
    derivatives.AddPoint(rate.data());
    parameters.AddPoint(_parameters.GetPoint(i));
  }
  KORMathSetOfPointsND* zoneParameters = nullptr;
  KORMathSetOfLongs* zoneIndices = nullptr;
  KORMathSetOfLongs* zoneCodes = nullptr;
  const bool found = KORFindTwistedZones(points, derivatives, parameters, 7, 10, 13, 16, zoneParameters, zoneIndices,
                                         zoneCodes, _factory->GetResolution());
  const std::unique_ptr<KORMathSetOfPointsND> zoneParametersOwner(zoneParameters);
  const std::unique_ptr<KORMathSetOfLongs> zoneIndicesOwner(zoneIndices);
  const std::unique_ptr<KORMathSetOfLongs> zoneCodesOwner(zoneCodes);
  if (found && zoneParameters)
  {
    for (long k = 0; k < zoneParameters->GetNumberOfPoints(); ++k)
    {
      const double t = zoneParameters->GetPoint(k)[0];
      if (t > (1.0 + KOREpsg) * t0 && t < (1.0 - KOREpsg) * t1)
        _twistStatus = 5;
    }
  }
  oCode = _twistStatus;
  return _twistStatus == 5;
}
