#include "KORVariableFilletPieceSurSurMk2.h"

#include "Connect/ConstantFillet/KORFilletSurfaceCreation.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"
#include "KORMathInterval.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"
#include "KORVariableFilletInterpol.h"
#include "KORVariableFilletTool.h"
#include "ReflectLines/KORLockScope.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr long kVariableFilletSectionSize = 15;
constexpr long kVariableFilletSpine = 2;
} // namespace

KORVariableFilletPieceSurSurMk2::KORVariableFilletPieceSurSurMk2(KORGeoFactory* iFactory,
                                                                 const KORConnectSupport& iSupport0,
                                                                 const KORConnectSupport& iSupport1,
                                                                 KORMathSetOfPointsNDWithVectors* iTrack,
                                                                 KORConnectComputer* iComputer,
                                                                 const KORVariableFilletTool* iTool)
  : KORConnectPieceSurSurMk2(iFactory, iSupport0, iSupport1, kVariableFilletSectionSize, iTrack->GetNumberOfPoints(),
                             iComputer),
    _filletTool(iTool), _resolution(iFactory->GetResolution())
{
  _tool = iTool;
  InterpolateTrack(*iTrack, nullptr, nullptr);
  CreateSupportCurves();
  SetClosedFromSamples(5, _resolution);
  DumpTrackOnDebug(*iTrack);
}

KORVariableFilletPieceSurSurMk2::~KORVariableFilletPieceSurSurMk2() = default;

void KORVariableFilletPieceSurSurMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                       const double*)
{
  const KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  const KORFilletSupportEquation support0(records[0]->description.surface);
  const KORFilletSupportEquation support1(records[1]->description.surface);
  const long o0 = records[0]->description.orientation;
  const long o1 = records[1]->description.orientation;
  KORCurve* spine = _filletTool->GetSpine();
  const KORLockScope<KORCurve> spineLock(spine);
  const KORMathFunctionX* spineFunctions[3] = {};
  spine->GetGlobalEquation(spineFunctions[0], spineFunctions[1], spineFunctions[2]);
  KORMathImplicitSystem* system = _computer->GetSystem();
  KORVariableFilletInterpol interpolator(support0, support1, spineFunctions, o0, o1, _filletTool->GetRadiusFunction(),
                                         system, _computer->GetDomain(), 0.1 * _resolution, 1e-5);
  // A stretch where a contact stands still is taken at its marched samples.
  if (_configuration != 1)
    interpolator.DisableInsertion();
  interpolator.Run(iTrack, _parameters, _points, _first, _second);
  if (_configuration == 1)
  {
    long singular = 0;
    for (long k = 0; k < _points.GetNumberOfPoints(); ++k)
      if (system->IsSingularPoint(_points.GetPoint(k)))
        ++singular;
    if (singular > 2)
    {
      interpolator.DisableInsertion();
      interpolator.Run(iTrack, _parameters, _points, _first, _second);
    }
  }
  ComputeSupportOrientations(iTrack);
  if (_configuration != 1 || iTrack.GetNumberOfPoints() == 0)
    return;
  const long index = std::clamp(_computer->GetInitIndex(), 0L, iTrack.GetNumberOfPoints() - 1);
  double sample[kVariableFilletSectionSize] = {};
  double derivative[kVariableFilletSectionSize] = {};
  double second[kVariableFilletSectionSize] = {};
  std::copy(iTrack.GetPoint(index), iTrack.GetPoint(index) + 5, sample);
  std::copy(iTrack.GetVector(index), iTrack.GetVector(index) + 5, derivative);
  interpolator.ComputeDataAtPoint(sample, derivative, second);
  short sign = 0;
  long code = KORTwistAtSample(sample, derivative, 5, 8, 11, 14, sign, _resolution);
  if (code == 5)
    code = KORCompareSupportCurvatures(sample, derivative, records[0]->description.surface,
                                       records[1]->description.surface, o0, o1);
  if (code == 1)
    Record(1)->orientation = -Record(0)->orientation;
  else if (code == 2)
    Record(0)->orientation = -Record(1)->orientation;
}

long KORVariableFilletPieceSurSurMk2::GetOrientation(long iSupport) const
{
  if (iSupport == 0 || iSupport == 1)
    return Record(iSupport)->orientation;
  if (iSupport != kVariableFilletSpine)
    return 0;
  // Coordinate 4 of a section is the spine parameter.
  const long monotonous = _points.IsMonotonousAlong(4);
  return monotonous == 1 ? 2 : (monotonous == 2 ? -2 : 0);
}

void KORVariableFilletPieceSurSurMk2::GetSpineLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long)
{
  const long n = GetNumberOfSamples();
  if (n == 0)
    return;
  KORCurve* spine = _filletTool->GetSpine();
  spine->CreateParam(_points.GetPoint(0)[4], oStart);
  spine->CreateParam(_points.GetPoint(n - 1)[4], oEnd);
}

void KORVariableFilletPieceSurSurMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd,
                                                            long& oOrientation, long iSupport)
{
  if (iSupport != kVariableFilletSpine)
  {
    KORConnectPieceSurSurMk2::GetSupportCurveLimits(oStart, oEnd, oOrientation, iSupport);
    return;
  }
  GetSpineLimits(oStart, oEnd, iSupport);
  const long n = GetNumberOfSamples();
  oOrientation = n > 0 && _points.GetPoint(0)[4] >= _points.GetPoint(n - 1)[4] ? -1 : 1;
}

void KORVariableFilletPieceSurSurMk2::Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo)
{
  // Between the two surfaces the framework's report, checked by reporting back.
  if (iFromSupport == iTo || (iFromSupport != kVariableFilletSpine && iTo != kVariableFilletSpine))
  {
    KORConnectPieceSurSurMk2::Report(iFromSupport, iFrom, iTo, oTo);
    return;
  }
  // Nothing reaches a support where the fillet stands still.
  if (iTo != kVariableFilletSpine && Record(iTo) && Record(iTo)->degenerate)
    return;
  double s = 0.0;
  ReportOnTrack(iFromSupport, iFrom, s);
  ReportOnSupport(s, iTo, oTo);
}

double KORVariableFilletPieceSurSurMk2::SpineReportOnTrack(double iT) const
{
  const long n = GetNumberOfSamples();
  const double* s = _parameters.GetPoints();
  if (n > 0 && std::abs(_points.GetPoint(0)[4] - iT) < KOREpsg)
    return s[0];
  if (n > 0 && std::abs(_points.GetPoint(n - 1)[4] - iT) < KOREpsg)
    return s[n - 1];
  for (long i = 0; i + 1 < n; ++i)
  {
    double tau = iT;
    const double a = _points.GetPoint(i)[4];
    const double b = _points.GetPoint(i + 1)[4];
    if (std::abs(a - tau) < (std::abs(a) + 1.0) * KOREpsg)
      tau = a;
    else if (std::abs(b - tau) < (std::abs(b) + 1.0) * KOREpsg)
      tau = b;
    const double da = a - tau;
    const double db = b - tau;
    if ((da > 0.0 && db > 0.0) || (da < 0.0 && db < 0.0))
      continue;
    const double length = std::abs(s[i + 1] - s[i]);
    KORMathQuinticX quintic =
      KORMathHermiteQuintic(a, _first.GetPoint(i)[4], _second.GetPoint(i)[4], b, _first.GetPoint(i + 1)[4],
                            _second.GetPoint(i + 1)[4], length);
    // The quintic of t - tau.
    double coefficients[6];
    for (int k = 0; k < 6; ++k)
      coefficients[k] = quintic.GetCoefficients()[k];
    coefficients[0] -= tau;
    const KORMathQuinticX gap(coefficients);
    double x = 0.5 * length;
    gap.SolveNewton(KORMathInterval(0.0, length), KORMathInterval(da, db), 0, x);
    return s[i + 1] - s[i] >= 0.0 ? s[i] + x : s[i + 1] - x;
  }
  KORGeoOpeThrowInternalError(0x20005, "KORVariableFilletPieceMk2::Report with these arguments");
}

double KORVariableFilletPieceSurSurMk2::SpineAt(double iS) const
{
  const long n = GetNumberOfSamples();
  const double* s = _parameters.GetPoints();
  if (std::abs(iS - s[0]) < KOREpsg)
    return _points.GetPoint(0)[4];
  if (std::abs(iS - s[n - 1]) < KOREpsg)
    return _points.GetPoint(n - 1)[4];
  long arc = 0;
  double offset = 0.0;
  LocateTrackParam(iS, arc, offset);
  return QuinticValue(arc, 4, offset);
}

void KORVariableFilletPieceSurSurMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  if (iSupport != kVariableFilletSpine)
  {
    KORConnectPieceSurSurMk2::ReportOnTrack(iSupport, iParam, oT);
    return;
  }
  oT = SpineReportOnTrack(iParam.GetParam());
}

void KORVariableFilletPieceSurSurMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  if (iSupport != kVariableFilletSpine)
  {
    KORConnectPieceSurSurMk2::ReportOnSupport(iT, iSupport, oParam);
    return;
  }
  _filletTool->GetSpine()->CreateParam(SpineAt(iT), oParam);
}

long KORVariableFilletPieceSurSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                    const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                    KORGeometry* oBorders[4])
{
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  KORFilletSurfaceSpec spec;
  spec.indices[0] = 5;
  spec.indices[1] = 8;
  spec.indices[2] = 11;
  spec.indices[3] = 14;
  spec.configuration = static_cast<short>(_configuration);
  spec.spine = _filletTool->GetSpine();
  spec.radiusLaw = _filletTool->GetRadius();
  spec.mappingLaw = _filletTool->GetMapping();
  KORSetFilletSpecSupports(records, spec);
  // Its support curves are paired with the borders by confusion only.
  spec.pairBorders = true;
  spec.pairLines = false;
  KORCreateFilletPieceSurface(_factory, *this, records, spec, _surface, _creationStatus, iStart, iEnd, iSupport,
                              iFlags, oBorders);
  oSurface = _surface;
  oStatus = _creationStatus;
  return oStatus;
}

bool KORVariableFilletPieceSurSurMk2::TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                     long iSupport, long& oCode)
{
  oCode = 0;
  if (_configuration != 1)
    return false;
  const long n = GetNumberOfSamples();
  if (n < 2)
    return false;
  double p[2] = {0.0, 0.0};
  ReportOnTrack(iSupport, iStart, p[0]);
  ReportOnTrack(iSupport, iEnd, p[1]);
  if (p[0] > p[1])
    std::swap(p[0], p[1]);
  long arcs[2] = {0, 0};
  double offset = 0.0;
  LocateTrackParam(p[0], arcs[0], offset);
  LocateTrackParam(p[1], arcs[1], offset);
  const long first = std::max(0L, arcs[0] - 1);
  const long last = std::min(n - 1, arcs[1] + 1);
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(kVariableFilletSectionSize);
  KORMathSetOfPointsND derivatives(kVariableFilletSectionSize);
  for (long k = first; k <= last; ++k)
  {
    parameters.AddPoint(_parameters.GetPoint(k));
    points.AddPoint(_points.GetPoint(k));
    derivatives.AddPoint(_first.GetPoint(k));
  }
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* indices = nullptr;
  KORMathSetOfLongs* kinds = nullptr;
  if (!KORFindTwistedZones(points, derivatives, parameters, 5, 8, 11, 14, zones, indices, kinds, _resolution))
    return false;
  const std::unique_ptr<KORMathSetOfPointsND> zonesOwner(zones);
  const std::unique_ptr<KORMathSetOfLongs> indicesOwner(indices);
  const std::unique_ptr<KORMathSetOfLongs> kindsOwner(kinds);
  KORSurface* surfaces[2] = {Record(0)->description.surface, Record(1)->description.surface};
  const long orientations[2] = {Record(0)->description.orientation, Record(1)->description.orientation};
  auto compare = [&](long iSample) {
    return KORCompareSupportCurvatures(points.GetPoint(iSample), derivatives.GetPoint(iSample), surfaces[0],
                                       surfaces[1], orientations[0], orientations[1]);
  };
  const long count = points.GetNumberOfPoints();
  if (zones->GetNumberOfPoints() == count)
    oCode = compare(count / 2);
  else
  {
    const double step = 0.1 * _resolution;
    auto speed = [&](long iSample) {
      const double* d = derivatives.GetPoint(iSample);
      const double s = std::sqrt(0.5 * (std::pow(d[5], 2) + std::pow(d[6], 2) + std::pow(d[7], 2) + std::pow(d[8], 2) +
                                        std::pow(d[9], 2) + std::pow(d[10], 2)));
      return s < KOREpsg ? step : s;
    };
    const double low = p[0] + step / speed(0);
    const double high = p[1] - step / speed(count - 1);
    for (long z = 0; z < zones->GetNumberOfPoints() && (oCode == 0 || oCode == 3); ++z)
    {
      const double at = zones->GetPoint(z)[0];
      if (at > low && at < high)
      {
        oCode = kinds->GetLong(z);
        if (oCode != 3)
          oCode = compare(std::clamp(indices->GetLong(z), 0L, count - 1));
      }
    }
  }
  return oCode != 0;
}
