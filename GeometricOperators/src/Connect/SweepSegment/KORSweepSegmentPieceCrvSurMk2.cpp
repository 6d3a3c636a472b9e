#include "KORSweepSegmentPieceCrvSurMk2.h"

#include "Connect/Starts/KORConnectConfusionPairs.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORGeoOpeThrow.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORSurface.h"
#include "KORSweepSegShellOrnFunction.h"
#include "KORSweepSegmentCrvSurComputer.h"
#include "KORSweepSegmentCrvSurInterpol.h"
#include "KORSweepSegmentSurface.h"
#include "KORSweepSegmentSurfaceCreationData.h"
#include "KORTOVOutput.h"

#include <memory>
#include <utility>

namespace
{
bool KORSweepIsPSpline(const KORGeometry* iCurve) { return iCurve && iCurve->IsATypeOf(KORCurveTypeCode::PSpline); }
} // namespace

KORSweepSegmentPieceCrvSurMk2::KORSweepSegmentPieceCrvSurMk2(
  KORGeoFactory* iFactory, const KORConnectSupport& iSurfaceSupport, const KORConnectSupport& iGuideSupport,
  const KORConnectSupport& iSpineSupport, const KORMathSetOfPointsNDWithVectors& iTrack,
  KORSweepSegmentCrvSurComputer* iComputer, const KORConnectTool* iTool)
  : KORConnectPieceCrvCrvSurMk2(iFactory, iSurfaceSupport, iGuideSupport, iSpineSupport, 13,
                                iTrack.GetNumberOfPoints(), iComputer),
    _sweepComputer(iComputer), _zoneBoundaries(1)
{
  _tool = iTool;
  InterpolateTrack(iTrack, nullptr, nullptr);
  CreateSupportCurves();
  FindTwists();
}

KORSweepSegmentPieceCrvSurMk2::~KORSweepSegmentPieceCrvSurMk2() = default;

void KORSweepSegmentPieceCrvSurMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                     const double*)
{
  const KORSweepSegmentCrvSurEquation& equation = _sweepComputer->GetEquation();
  // The quality is a squared length: so is its tolerance.
  const double tolerance = 0.1 * _factory->GetResolution();
  KORSweepSegmentCrvSurInterpol interpolation(equation.GetEquations(), equation.GetNormal(), _computer->GetSystem(),
                                              _computer->GetDomain(), tolerance * tolerance);
  interpolation.Run(iTrack, _parameters, _points, _first, _second);
  ComputeSupportOrientations(iTrack);
  const long n = GetNumberOfSamples();
  if (n < 1)
    return;
  const double* middle = _points.GetPoint(n / 2);
  _sideSign = _sweepComputer->GetSideSign(middle[0], middle[1], middle[2]);
  _segmentLength = _sweepComputer->GetSegmentLength(middle[0], middle[1], middle[2]);
  if (n < 2)
    return;
  KORSurLimits limits;
  Record(0)->description.surface->GetLimits(limits);
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  const KORSweepSegShellOrnFunction function(_parameters, _points, _first, _second, equation.GetEquations(),
                                             0.5 * (u0 + u1), 0.5 * (v0 + v1));
  const KORSweepSegmentShell shell =
    KORComputeSweepSegmentShell(function, _parameters.GetPoint(0)[0], _parameters.GetPoint(n - 1)[0]);
  _shellOrientation = shell.orientation;
  _zoneBoundaries = KORMathSetOfPointsND(1);
  for (double bound : shell.boundaries)
    _zoneBoundaries.AddPoint(&bound);
  _zoneSigns = shell.signs;
}

void KORSweepSegmentPieceCrvSurMk2::FindTwists()
{
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* kinds = nullptr;
  if (!KORFindSweepSegmentTwists(_points, _first, _second, _parameters, zones, kinds))
    return;
  const std::unique_ptr<KORMathSetOfPointsND> zonesGo(zones);
  const std::unique_ptr<KORMathSetOfLongs> kindsGo(kinds);
  KORTOVOutput::_std_out << KORTOVOutput::endl << "------- TWIST(s) ON SWEEP SEGMENT DETECTED" << KORTOVOutput::endl
                         << KORTOVOutput::endl;
  _twistKind = kinds->GetNumberOfLongs() > 0 ? kinds->GetLong(0) : 0;
}

void KORSweepSegmentPieceCrvSurMk2::GetCaracteristicInformation(long iKind, void* oInformation)
{
  switch (iKind)
  {
  case 1:
    *static_cast<long*>(oInformation) = _shellOrientation;
    return;
  case 2:
    *static_cast<long*>(oInformation) = _sideSign;
    return;
  case 3:
    *static_cast<double*>(oInformation) = _segmentLength;
    return;
  case 4:
    *static_cast<KORMathSetOfPointsND*>(oInformation) = _zoneBoundaries;
    return;
  case 5:
    return;
  default:
    KORConnectPieceCrvCrvSurMk2::GetCaracteristicInformation(iKind, oInformation);
  }
}

bool KORSweepSegmentPieceCrvSurMk2::TwistedSurface(const KORCrvParam&, const KORCrvParam&, long, long& oCode)
{
  oCode = _twistKind;
  return _twistKind != 0;
}

long KORSweepSegmentPieceCrvSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                  const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                  KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  const long orientation = CreateSurface(oSurface, oStatus, iStart, iEnd, iSupport, iFlags, oBorders);
  KORBorderLimits(oBorders, oLimits);
  return orientation;
}

long KORSweepSegmentPieceCrvSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                  const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                  KORGeometry* oBorders[4])
{
  for (int i = 0; i < 4; ++i)
    oBorders[i] = nullptr;
  const long support = iSupport == 1 || iSupport == 2 ? iSupport : 0;
  if (!_surface)
    CreateFirstSurface(iStart, iEnd, support, iFlags, oBorders);
  else
  {
    SetLimitsOnSupport(iStart, iEnd, support);
    long flags = iFlags;
    for (long i = 0; i < 2; ++i)
    {
      const long bit = 1L << i;
      if ((flags & bit) && _borders[i])
      {
        oBorders[i] = _borders[i];
        flags &= ~bit;
      }
    }
    KORCrvParam params[4];
    BorderParameters(iStart, iEnd, support, params);
    KORGeometry* made[2] = {nullptr, nullptr};
    static_cast<KORSweepSegmentSurface*>(_surface)->CreateBorders(_factory, flags, made[0], made[1], oBorders[2],
                                                                  oBorders[3], nullptr, nullptr, &params[2],
                                                                  &params[3], 0);
    for (long i = 0; i < 2; ++i)
      if (made[i])
        oBorders[i] = _borders[i] = made[i];
  }
  oSurface = _surface;
  oStatus = _creationStatus;
  return _orientation;
}

void KORSweepSegmentPieceCrvSurMk2::CreateFirstSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                       long iSupport, long iFlags, KORGeometry* oBorders[4])
{
  SetLimitsOnSupport(iStart, iEnd, iSupport);
  // The samples from the last one before the range to the first one at or after its end.
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  long first = 0;
  for (long i = 0; i < n; ++i)
    if (t[i] < _lower)
      first = i;
  long last = n - 1;
  for (long i = n - 1; i >= 0; --i)
    if (t[i] >= _upper)
      last = i;
  if (n < 3)
    first = 0;
  const KORSampleRange samples = CopySamples(first, last);
  KORSweepSegmentSurfaceCreationData data;
  data.parameters = &samples.parameters;
  data.points = &samples.points;
  data.firstDerivatives = &samples.first;
  data.secondDerivatives = &samples.second;
  data.supportIndex = 4;
  data.guideIndex = 7;
  data.support = Record(0)->description.surface;
  data.guide = Record(1)->description.curve;
  data.supportContact = Record(0)->pcurve;
  data.guideContact = Record(1)->supportCurve ? Record(1)->supportCurve : Record(1)->description.curve;
  KORSweepSegmentSurface* sweep = _factory->CreateSweepSegmentSurface(&data);
  _surface = sweep;

  KORCrvParam params[4];
  BorderParameters(iStart, iEnd, iSupport, params);
  sweep->CreateBorders(_factory, iFlags, _borders[0], _borders[1], oBorders[2], oBorders[3], &params[0], &params[1],
                       &params[2], &params[3], 0);
  oBorders[0] = _borders[0];
  oBorders[1] = _borders[1];
  AttachBorder(0);
  AttachBorder(1);
  _orientation = SurfaceOrientation(oBorders[2], params[2], params[3]);
  _creationStatus = _orientation;
}

void KORSweepSegmentPieceCrvSurMk2::BorderParameters(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                     long iSupport, KORCrvParam oParams[4])
{
  double start = 0.0;
  double end = 0.0;
  ReportOnTrack(iSupport, iStart, start);
  ReportOnTrack(iSupport, iEnd, end);
  const bool ruled = KORRepresentationOf(_surface)->IsATypeOf(KORSurfaceTypeCode::GenericRuled);
  if (ruled && !KORSweepIsPSpline(Record(0)->pcurve))
  {
    // A generic ruled surface runs along the track parameter.
    oParams[0].SetParam(_lower);
    oParams[1].SetParam(_upper);
    oParams[2].SetParam(start);
    oParams[3].SetParam(end);
    return;
  }
  ReportOnSupport(_lower, 0, oParams[0]);
  ReportOnSupport(_upper, 0, oParams[1]);
  ReportOnSupport(start, 0, oParams[2]);
  ReportOnSupport(end, 0, oParams[3]);
}

void KORSweepSegmentPieceCrvSurMk2::AttachBorder(long iSupport)
{
  KORConnectPieceSupport* record = Record(iSupport);
  auto* border = dynamic_cast<KORCurve*>(_borders[iSupport]);
  // The surface support's curve is the track's p-curve; the guide's, the guide itself.
  auto* curve = iSupport == 0 ? dynamic_cast<KORCurve*>(record->pcurve) : record->description.curve;
  auto* merged = dynamic_cast<KORMergedCurve*>(record->supportCurve);
  if (!border || !curve || !merged || !border->IsATypeOf(KORCurveTypeCode::PCurve))
    return;
  record->boundaryCurve = border;
  KORCrvParam range[2];
  ReportOnSupport(_lower, iSupport, range[0]);
  ReportOnSupport(_upper, iSupport, range[1]);
  const KORCrvLimits trackLimits(range[0], range[1], KORVerifyOrder);
  if (iSupport == 0)
  {
    curve->SetLimits(trackLimits);
    merged->SetLimits(trackLimits);
  }
  KORCrvLimits borderLimits;
  border->GetLimits(borderLimits);
  KORCrvParam borderEnds[2];
  borderLimits.GetExtremities(borderEnds[0], borderEnds[1]);
  // The border's end that lies at the track's first end comes first.
  const KORMathPoint start = KORPointAt(*curve, range[0]);
  if (KORPointAt(*border, borderEnds[1]).SquareDistanceTo(start) <
      KORPointAt(*border, borderEnds[0]).SquareDistanceTo(start))
    std::swap(borderEnds[0], borderEnds[1]);
  KORMathSetOfPointsND pairs(2);
  if (!KORSweepIsPSpline(curve) || !KORSweepIsPSpline(border))
    pairs = KORConfusedParameterPairs(_factory, curve, range[0], range[1], border, borderEnds[0], borderEnds[1],
                                      false);
  // Without a confusion (or between two p-splines) the ends match.
  if (pairs.GetNumberOfPoints() < 2)
  {
    pairs.Reset();
    const double couples[4] = {range[0].GetParam(), borderEnds[0].GetParam(), range[1].GetParam(),
                               borderEnds[1].GetParam()};
    pairs.AddPoint(couples);
    pairs.AddPoint(couples + 2);
  }
  merged->Set(curve, trackLimits, border, borderLimits, pairs, _factory->GetResolution());
}

long KORSweepSegmentPieceCrvSurMk2::SurfaceOrientation(const KORGeometry* iBorder, const KORCrvParam& iBorderStart,
                                                       const KORCrvParam& iBorderEnd)
{
  const KORConnectPieceSupport* record = Record(0);
  const KORSurface& support = *record->description.surface;
  const auto* contact = dynamic_cast<const KORPCurve*>(record->pcurve);
  KORCrvParam start;
  ReportOnSupport(_lower, 0, start);
  const KORMathVector supportNormal(contact ? KORSurfaceNormalAt(support, contact->EvalPointUV(start))
                                            : KORSurfaceNormalAt(support, TrackStartOnSupport()));
  const KORSurParam onSweep = BorderStartOnSurface(iBorder, iBorderStart, iBorderEnd);
  const KORMathVector sweepNormal(KORSurfaceNormalAt(*_surface, onSweep));
  const double agreement = (supportNormal * sweepNormal) * static_cast<double>(record->description.orientation);
  return agreement >= 0.0 ? 1 : -1;
}

KORSurParam KORSweepSegmentPieceCrvSurMk2::TrackStartOnSupport() const
{
  const KORSurface& support = *Record(0)->description.surface;
  const double* x = _points.GetPoint(0);
  return KORSurParamAt(support, x[0], x[1]);
}

KORSurParam KORSweepSegmentPieceCrvSurMk2::BorderStartOnSurface(const KORGeometry* iBorder,
                                                                const KORCrvParam& iBorderStart,
                                                                const KORCrvParam& iBorderEnd)
{
  // The surface's own parameters: a generic ruled surface cannot invert a point. Without border 2 from
  // the caller, a temporary one tells where it starts.
  KORGeometry* made[4] = {nullptr, nullptr, nullptr, nullptr};
  if (!iBorder)
    static_cast<KORSweepSegmentSurface*>(_surface)->CreateBorders(_factory, 4, made[0], made[1], made[2], made[3],
                                                                  nullptr, nullptr, &iBorderStart, &iBorderEnd, 0);
  const KORTemporaryObject temporary{_factory, made[2]};
  const auto* border = dynamic_cast<const KORPCurve*>(iBorder ? iBorder : made[2]);
  const auto* curve = dynamic_cast<const KORCurve*>(border);
  if (!border || !curve)
    KORGeoOpeThrowInternalError(0x20005, "KORSweepSegmentPieceCrvSurMk2::CreateSurface");
  KORCrvParam first;
  curve->GetStartLimit(first);
  return border->EvalPointUV(first);
}
