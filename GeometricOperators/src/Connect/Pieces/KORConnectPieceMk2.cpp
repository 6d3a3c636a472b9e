#include "Connect/Pieces/KORConnectPieceMk2.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Connect/Framework/KORConnectComputer.h"
#include "KORCurve.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace
{
// Horner's rule on six coefficients, constant first.
double QuinticAt(const double* iCoefficients, double iX)
{
  double value = iCoefficients[5];
  for (int k = 4; k >= 0; --k)
    value = value * iX + iCoefficients[k];
  return value;
}

// Support coordinates (u, v) of supports 0, 1, 2 by piece kind.
constexpr long kPieceCoordinates[5][3][2] = {
  {{0, 0}, {1, 2}, {4, 5}}, // curve/surface
  {{0, 1}, {2, 3}, {4, 5}}, // surface/surface
  {{0, 0}, {0, 1}, {4, 5}}, // point/surface
  {{0, 1}, {2, 2}, {3, 3}}, // surface with two curves
  {{0, 1}, {2, 3}, {4, 5}}, // curve/curve
};
} // namespace

KORConnectPieceMk2::KORConnectPieceMk2(KORGeoFactory* iFactory, long iDimension, long iCount)
  : _factory(iFactory), _parameters(1, iCount), _points(iDimension, iCount), _first(iDimension, iCount),
    _second(iDimension, iCount), _dimension(iDimension)
{
}

KORConnectPieceMk2::~KORConnectPieceMk2() = default;

KORConnectPieceSupport* KORConnectPieceMk2::Record(long iSupport) const
{
  return iSupport >= 0 && iSupport < 3 ? _records[iSupport].get() : nullptr;
}

const KORConnectPieceSupport* KORConnectPieceMk2::GetSupportRecord(long iSupport) const { return Record(iSupport); }

void KORConnectPieceMk2::SetRecord(long iSupport, std::unique_ptr<KORConnectPieceSupport> iRecord)
{
  if (iSupport >= 0 && iSupport < 3)
    _records[iSupport] = std::move(iRecord);
}

void KORConnectPieceMk2::SetComputer(KORConnectComputer* iComputer)
{
  _computer = iComputer;
  _configuration = iComputer ? iComputer->GetConfiguration() : 0;
}

long KORConnectPieceMk2::CoveringSampleSets(KORMathSetOfPointsND oSets[4]) const
{
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  long first = 0;
  while (first < n - 2 && !(_lower <= t[first + 1]))
    ++first;
  long last = n - 1;
  while (last > first + 1 && !(t[last - 1] <= _upper))
    --last;
  const KORMathSetOfPointsND* sets[4] = {&_parameters, &_points, &_first, &_second};
  for (int k = 0; k < 4; ++k)
  {
    oSets[k] = KORMathSetOfPointsND(sets[k]->GetDimension(), std::max(last - first + 1, 1L));
    for (long i = first; i <= last; ++i)
      oSets[k].AddPoint(sets[k]->GetPoint(i));
  }
  return first;
}

bool KORConnectPieceMk2::GetLimitsOnTrack(double& oLower, double& oUpper) const
{
  oLower = _lower;
  oUpper = _upper;
  return _limitsSet;
}

void KORConnectPieceMk2::TrackCoordinates(long iSupport, long& oU, long& oV) const
{
  const long kind = std::clamp(_pieceKind, 0L, 4L);
  const long support = std::clamp(iSupport, 0L, 2L);
  oU = kPieceCoordinates[kind][support][0];
  oV = kPieceCoordinates[kind][support][1];
}

long KORConnectPieceMk2::GetOrientation(long iSupport) const
{
  const KORConnectPieceSupport* record = Record(iSupport);
  return record ? record->orientation : 0;
}

void KORConnectPieceMk2::GetCaracteristicInformation(long, void*)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::GetCaracteristicInformation");
}

void KORConnectPieceMk2::GetSpineLimits(KORCrvParam&, KORCrvParam&, long)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::GetSpineLimits");
}

void KORConnectPieceMk2::GetSupportCurveLimits(KORCrvParam&, KORCrvParam&, long&, long)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::GetSupportCurveLimits");
}

void KORConnectPieceMk2::GetGuideOn(long, KORCurve*&, long&)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::GetGuideOn");
}

void KORConnectPieceMk2::GetGuideOn(long, KORCrvParam&, KORCrvParam&)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::GetGuideOn");
}

long KORConnectPieceMk2::CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long, long,
                                       KORGeometry*[4], KORCrvLimits[4])
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::CreateSurface");
}

long KORConnectPieceMk2::CreateSurfaceWithLimits(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                 const KORCrvParam& iEnd, long iSupport, long, long, long iFlags,
                                                 KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  return CreateSurface(oSurface, oStatus, iStart, iEnd, iSupport, iFlags, oBorders, oLimits);
}

bool KORConnectPieceMk2::TwistedSurface(const KORCrvParam&, const KORCrvParam&, long, long&)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::TwistedSurface");
}

void KORConnectPieceMk2::InsertPoints(long, const long*, const KORListPtrKORCrvParam&)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::InsertPoints");
}

bool KORConnectPieceMk2::IsClosed() { KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::IsClosed"); }

bool KORConnectPieceMk2::IsExtrapolable(long, long)
{
  KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::IsExtrapolable");
}

long KORConnectPieceMk2::DeformTracks(KORCrvParam*[2], KORSurParam*[2], KORCrvParam*[2], KORSurParam*[2]) { return 0; }

void KORConnectPieceMk2::GetTrackCodes(long&, long&) const {}

long KORConnectPieceMk2::ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors&) { return 0; }

void KORConnectPieceMk2::SetSupportIndexTable(const long* iTable)
{
  _supportIndexTable.clear();
  if (iTable)
    _supportIndexTable.assign(iTable, iTable + SupportIndexTableSize());
}

void KORConnectPieceMk2::GetSupportIndex(long i, long& oIndex) const
{
  if (i < 0 || i >= static_cast<long>(_supportIndexTable.size()))
    KORGeoOpeThrowInputError(0x20005, "SetSupportIndexTable", "GetSupportIndex");
  oIndex = _supportIndexTable[static_cast<std::size_t>(i)];
}

bool KORConnectPieceMk2::NeedsSupportCurves() const
{
  const KORConnectPieceSupport* first = Record(0);
  const KORConnectPieceSupport* second = Record(1);
  return (first && !first->pcurve) || (second && !second->pcurve);
}

void KORConnectPieceMk2::GetSupportCurve(long iSupport, KORGeometry*& oCurve, long& oOrientation)
{
  if (NeedsSupportCurves())
    CreateSupportCurves();
  const KORConnectPieceSupport* record = Record(iSupport);
  if (!record)
    return;
  oCurve = record->supportCurve;
  oOrientation = record->orientation;
}

void KORConnectPieceMk2::LocateTrackParam(double iT, long& oIndex, double& oOffset) const
{
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  long i = 0;
  while (i < n - 2 && iT > t[i + 1])
    ++i;
  oIndex = i;
  oOffset = n > 0 ? iT - t[i] : 0.0;
}

double KORConnectPieceMk2::ArcLength(long iArc) const
{
  const double* t = _parameters.GetPoints();
  return t[iArc + 1] - t[iArc];
}

void KORConnectPieceMk2::QuinticCoefficients(long iArc, long iCoordinate, double* oCoefficients) const
{
  const double* p0 = _points.GetPoint(iArc);
  const double* p1 = _points.GetPoint(iArc + 1);
  const double* d0 = _first.GetPoint(iArc);
  const double* d1 = _first.GetPoint(iArc + 1);
  const double* s0 = _second.GetPoint(iArc);
  const double* s1 = _second.GetPoint(iArc + 1);
  KORMathHermiteQuintic(p0[iCoordinate], d0[iCoordinate], s0[iCoordinate], p1[iCoordinate], d1[iCoordinate],
                        s1[iCoordinate], ArcLength(iArc), oCoefficients);
}

double KORConnectPieceMk2::QuinticValue(long iArc, long iCoordinate, double iOffset) const
{
  double coefficients[6];
  QuinticCoefficients(iArc, iCoordinate, coefficients);
  return QuinticAt(coefficients, iOffset);
}

void KORConnectPieceMk2::ReportOnTrack(long iSupport, const KORCrvParam& iParam, double& oT)
{
  oT = SurfaceReportOnTrack(iSupport, iParam, false);
}

void KORConnectPieceMk2::ReportOnSupport(double iT, long iSupport, KORCrvParam& oParam)
{
  oParam = SurfaceReportOnSupport(iT, iSupport);
}

bool KORConnectPieceMk2::ReportRange(long iGiven, const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport,
                                     KORCrvParam& oLow, KORCrvParam& oHigh)
{
  oLow = iStart;
  oHigh = iEnd;
  if (iSupport != iGiven)
  {
    double t0 = 0.0;
    double t1 = 0.0;
    ReportOnTrack(iGiven, iStart, t0);
    ReportOnTrack(iGiven, iEnd, t1);
    ReportOnSupport(t0, iSupport, oLow);
    ReportOnSupport(t1, iSupport, oHigh);
  }
  if (oLow.GetParam() > oHigh.GetParam())
    std::swap(oLow, oHigh);
  return oHigh.GetParam() > oLow.GetParam();
}

void KORConnectPieceMk2::Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo)
{
  if (iFromSupport == iTo)
  {
    oTo = iFrom;
    return;
  }
  const long low = std::min(iFromSupport, iTo);
  const long high = std::max(iFromSupport, iTo);
  const KORConnectPieceSupport* first = Record(low);
  const KORConnectPieceSupport* second = Record(high);
  if (low < 0 || high > 2 || !first || !second)
    KORGeoOpeThrowInternalError(0x20005, "KORConnectPieceMk2::Report");
  if (first->degenerate || second->degenerate)
    return;
  double t = 0.0;
  ReportOnTrack(iFromSupport, iFrom, t);
  ReportOnSupport(t, iTo, oTo);
  if (high == 2)
    return;
  // Between the two main supports the report must come back where it started.
  double back = 0.0;
  KORCrvParam returned;
  ReportOnTrack(iTo, oTo, back);
  ReportOnSupport(back, iFromSupport, returned);
  const double value = returned.GetParam();
  if (std::abs(value - iFrom.GetParam()) > (std::abs(value) + 1.0) * KORSqrtEpsg)
    KORGeoOpeThrowInternalError(0x20001, "Connect report Check");
}

void KORConnectPieceMk2::ReportBetweenTwoSupports(long iFromSupport, const KORCrvParam& iFrom, long iTo,
                                                  KORCrvParam& oTo, bool iCheck, const char* iMessage)
{
  if (iFromSupport == iTo)
  {
    oTo = iFrom;
    return;
  }
  const bool mainPair = (iFromSupport == 0 && iTo == 1) || (iFromSupport == 1 && iTo == 0);
  if (!mainPair || !Record(0) || !Record(1))
    KORGeoOpeThrowInternalError(0x20005, iMessage);
  if (!iCheck)
  {
    if (Record(0)->degenerate || Record(1)->degenerate)
      return;
    double t = 0.0;
    ReportOnTrack(iFromSupport, iFrom, t);
    ReportOnSupport(t, iTo, oTo);
    return;
  }
  KORConnectPieceMk2::Report(iFromSupport, iFrom, iTo, oTo);
}

void KORConnectPieceMk2::SetLimitsOnSupport(const KORCrvParam& iFirst, const KORCrvParam& iSecond, long iSupport)
{
  double first = 0.0;
  double second = 0.0;
  ReportOnTrack(iSupport, iFirst, first);
  ReportOnTrack(iSupport, iSecond, second);
  const double low = std::min(first, second);
  const double high = std::max(first, second);
  if (!_limitsSet)
  {
    _lower = low;
    _upper = high;
    _limitsSet = true;
    return;
  }
  _lower = std::min(_lower, low);
  _upper = std::max(_upper, high);
}

bool KORConnectPieceMk2::SupportCurveLimits(long iSupport, KORCrvParam& oStart, KORCrvParam& oEnd) const
{
  const KORConnectPieceSupport* record = Record(iSupport);
  if (!record || !record->supportCurve || !record->supportCurve->IsATypeOf(KORCurveTypeCode::Curve))
    return false;
  const auto* curve = static_cast<const KORCurve*>(record->supportCurve);
  curve->GetStartLimit(oStart);
  curve->GetEndLimit(oEnd);
  return true;
}

long KORConnectPieceMk2::LocateArc(double& ioT, long iDirection) const
{
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  if (n < 2)
    return 0;
  if (ioT <= t[0])
  {
    ioT = std::max(ioT, t[0]);
    return 0;
  }
  if (ioT >= t[n - 1])
  {
    ioT = std::min(ioT, t[n - 1]);
    return n - 2;
  }
  long e = 1;
  while (e < n - 1 && ioT > t[e])
    ++e;
  long arc = e - 1;
  if (std::abs(ioT - t[e]) < KOREpsg && iDirection == 1)
  {
    ioT = t[e];
    arc = e;
  }
  else if (std::abs(ioT - t[e - 1]) < KOREpsg && iDirection == -1)
  {
    ioT = t[e - 1];
    arc = e - 2;
  }
  return std::clamp(arc, 0L, n - 2);
}

void KORConnectPieceMk2::ComputeQuinticCorrection(double iD0, double iS0, double iD1, double iS1,
                                                               double iTau0, double iTau1, double iLength,
                                                               double oCoefficients[6])
{
  const double l = iLength;
  const double l3 = l * l * l;
  const double t3 = std::pow(iTau1, 3) - std::pow(iTau0, 3);
  const double t4 = std::pow(iTau1, 4) - std::pow(iTau0, 4);
  const double t5 = std::pow(iTau1, 5) - std::pow(iTau0, 5);
  const double denominator = t5 - 2.5 * l * t4 + 5.0 / 3.0 * l * l * t3;
  const double c5 =
    std::abs(denominator) > 0.0 ? (iD1 - iD0 - iS0 * (iTau1 - iTau0) + (l * t3 - 0.5 * t4) * (iS0 - iS1) / l3) /
                                    denominator
                                : 0.0;
  const double c4 = (iS0 - iS1) / (2.0 * l3) - 2.5 * l * c5;
  const double c3 = -2.0 * l * c4 - 10.0 / 3.0 * l * l * c5;
  oCoefficients[1] = iS0;
  oCoefficients[2] = 0.0;
  oCoefficients[3] = c3;
  oCoefficients[4] = c4;
  oCoefficients[5] = c5;
  oCoefficients[0] = iD0 - iS0 * iTau0 - c3 * std::pow(iTau0, 3) - c4 * std::pow(iTau0, 4) - c5 * std::pow(iTau0, 5);
}

KORConnectPieceMk2::KORSampleRange KORConnectPieceMk2::CopySamples(long iFirst, long iLast) const
{
  KORSampleRange range{KORMathSetOfPointsND(1), KORMathSetOfPointsND(_dimension), KORMathSetOfPointsND(_dimension),
                       KORMathSetOfPointsND(_dimension)};
  for (long i = iFirst; i <= iLast; ++i)
  {
    range.parameters.AddPoint(_parameters.GetPoint(i));
    range.points.AddPoint(_points.GetPoint(i));
    range.first.AddPoint(_first.GetPoint(i));
    range.second.AddPoint(_second.GetPoint(i));
  }
  return range;
}
