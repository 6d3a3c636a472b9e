#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "KORConnectTool.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMacroPoint.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathQuinticX.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORMergedCurve.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The reports and support curves that the support kinds of pieces share.

namespace
{
const KORPCurve* AsPCurve(const KORGeometry* iGeometry)
{
  return iGeometry && iGeometry->IsATypeOf(KORCurveTypeCode::PCurve) ? static_cast<const KORPCurve*>(iGeometry)
                                                                       : nullptr;
}

const KOREdgeCurve* AsEdgeCurve(const KORGeometry* iGeometry)
{
  return iGeometry && iGeometry->IsATypeOf(KORCurveTypeCode::EdgeCurve)
           ? static_cast<const KOREdgeCurve*>(iGeometry)
           : nullptr;
}

[[noreturn]] void ThrowOutOfArc() { KORGeoOpeThrowInternalError(0x20001, "Connect report (out of arc)"); }

// The root of one arc's quintic combination in the domain of that arc; false when Newton fails.
struct KORArcRoot
{
  long diagnostic = 0;
  double root = 0.0;
  double low = 0.0;
  double high = 0.0;
  bool Found() const { return diagnostic == 0 && root >= low && root <= high; }
};
} // namespace

long KORConnectPieceMk2::ContactCoordinate(long iSupport) const
{
  const long type = _tool ? _tool->GetType() : -1;
  switch (_pieceKind)
  {
  case SurfaceSurface:
    return (type == KORConnectToolType::VariableFillet ? 5 : 4) + 3 * (iSupport == 1 ? 1 : 0);
  case CurveSurface:
    return 6;
  case PointSurface:
    return 2;
  case SurfaceTwoCurves:
    return type == KORConnectToolType::SweepSegment ? 4 : 0;
  default:
    return 0;
  }
}

KORCrvParam KORConnectPieceMk2::SurfaceReportOnSupport(double iT, long iSupport)
{
  const KORConnectPieceSupport* record = Record(iSupport);
  const KORPCurve* pcurve = record ? AsPCurve(record->pcurve) : nullptr;
  const KOREdgeCurve* edge = record ? AsEdgeCurve(record->supportCurve) : nullptr;
  if (!pcurve || !edge)
    ThrowOutOfArc();
  KORCrvParam answer;
  // A p-spline of the track is parameterised by the track parameter.
  if (pcurve->IsATypeOf(KORCurveTypeCode::PSpline))
  {
    edge->CreateParam(iT, answer);
    return answer;
  }
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  if (std::abs(iT - t[0]) < KOREpsg)
    return record->startParam;
  if (std::abs(iT - t[n - 1]) < KOREpsg)
    return record->endParam;
  long arc = 0;
  double offset = 0.0;
  LocateTrackParam(iT, arc, offset);
  long cu = 0;
  long cv = 0;
  TrackCoordinates(iSupport, cu, cv);
  KORSurParam uv;
  record->description.surface->CreateParam(QuinticValue(arc, cu, offset), QuinticValue(arc, cv, offset), uv);
  KORCrvParam onPCurve;
  pcurve->GetParamFromUV(uv, onPCurve);
  const KORCurve* curves[1] = {pcurve};
  edge->GetEquivalentParam(1, curves, &onPCurve, answer);
  return answer;
}

double KORConnectPieceMk2::SurfaceReportOnTrack(long iSupport, const KORCrvParam& iParam, bool iSearchAll)
{
  const KORConnectPieceSupport* record = Record(iSupport);
  const KORPCurve* pcurve = record ? AsPCurve(record->pcurve) : nullptr;
  if (!pcurve)
    ThrowOutOfArc();
  if (pcurve->IsATypeOf(KORCurveTypeCode::PSpline))
    return iParam.GetParam();
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  if (std::abs(record->startParam - iParam) < KOREpsg)
    return t[0];
  if (std::abs(record->endParam - iParam) < KOREpsg)
    return t[n - 1];

  // The parameter on the p-curve under the support curve's.
  KORCrvParam onPCurve = iParam;
  if (const KOREdgeCurve* edge = AsEdgeCurve(record->supportCurve))
    edge->GetEquivalentPoint(iParam, edge, pcurve, onPCurve, 0);
  // The line across the p-curve at the parameter, orthogonal to it.
  const KORSurParam uv = KORUVAt(pcurve, onPCurve);
  const KORMathVector2D tangent = KORTangentUVAt(pcurve, onPCurve);
  const double norm = std::hypot(tangent.GetX(), tangent.GetY());
  if (!(norm > 0.0))
    ThrowOutOfArc();
  const double a1 = tangent.GetX() / norm;
  const double a2 = tangent.GetY() / norm;
  const double c = -(uv.GetParamU() * a1) - uv.GetParamV() * a2;
  long cu = 0;
  long cv = 0;
  TrackCoordinates(iSupport, cu, cv);

  auto solveOnArc = [&](long iArc, double iStart) {
    double qu[6];
    double qv[6];
    QuinticCoefficients(iArc, cu, qu);
    QuinticCoefficients(iArc, cv, qv);
    double g[6];
    for (int k = 0; k < 6; ++k)
      g[k] = a1 * qu[k] + a2 * qv[k];
    g[0] += c;
    const double h = ArcLength(iArc);
    KORArcRoot attempt;
    attempt.low = iArc == 0 ? -h * KORSqrtEpsg : -h * KOREpsg;
    attempt.high = iArc == n - 2 ? h * (1.0 + KORSqrtEpsg) : h * (1.0 + KOREpsg);
    const KORMathQuinticX function(g);
    const double atLow = function.Eval(attempt.low);
    const double atHigh = function.Eval(attempt.high);
    attempt.root = iStart;
    attempt.diagnostic = function.SolveNewton(KORMathInterval(attempt.low, attempt.high),
                                              KORMathInterval(std::min(atLow, atHigh), std::max(atLow, atHigh)),
                                              0, attempt.root);
    return attempt;
  };

  long arc = 0;
  double start = 0.0;
  if (record->interpolation)
    LocateTrackParam(record->interpolation->Eval(onPCurve.GetParam()), arc, start);
  else
    start = 0.5 * ArcLength(0);
  const KORArcRoot first = solveOnArc(arc, start);
  if (first.Found())
    return t[arc] + std::clamp(first.root, 0.0, ArcLength(arc));

  // The other arcs, each from its middle: upwards from the first arc, or on the side where Newton
  // left the domain.
  long from = 0;
  long step = 1;
  if (!iSearchAll && first.diagnostic != 7 && (first.root < first.low || first.root > first.high))
  {
    from = first.root > first.high ? arc + 1 : arc - 1;
    step = first.root > first.high ? 1 : -1;
  }
  for (long k = from; k >= 0 && k <= n - 2; k += step)
  {
    if (k == arc)
      continue;
    const KORArcRoot attempt = solveOnArc(k, 0.5 * ArcLength(k));
    if (attempt.Found())
      return t[k] + attempt.root;
  }
  ThrowOutOfArc();
}

double KORConnectPieceMk2::CurveReportOnTrack(long iCoordinate, double iValue, const char* iMessage) const
{
  const long n = GetNumberOfSamples();
  const double* t = _parameters.GetPoints();
  double w = iValue;
  auto sample = [&](long i) {
    const double x = _points.GetPoint(i)[iCoordinate];
    // A value at a sample within the precision is that sample's.
    if (std::abs(x - w) < (std::abs(x) + 1.0) * KOREpsg)
      w = x;
    return x;
  };
  long i = 0;
  double x0 = sample(0);
  double x1 = n > 1 ? sample(1) : x0;
  while ((x0 - w) * (x1 - w) > 0.0 && i < n - 2)
  {
    ++i;
    x0 = x1;
    x1 = sample(i + 1);
  }
  if (n < 2 || (x0 - w) * (x1 - w) > 0.0 || std::isnan(w))
    KORGeoOpeThrowInternalError(0x20005, iMessage);
  double coefficients[6];
  QuinticCoefficients(i, iCoordinate, coefficients);
  coefficients[0] -= w;
  const double h = ArcLength(i);
  const KORMathQuinticX function(coefficients);
  double root = 0.5 * h;
  function.SolveNewton(KORMathInterval(0.0, h), KORMathInterval(std::min(x0 - w, x1 - w), std::max(x0 - w, x1 - w)),
                       0, root);
  return t[i] + root;
}

KORCrvParam KORConnectPieceMk2::CurveReportOnSupport(long iSupport, long iCoordinate, double iT) const
{
  const KORConnectPieceSupport* record = Record(iSupport);
  const KORCurve* curve = record ? record->description.curve : nullptr;
  if (!curve)
    ThrowOutOfArc();
  long arc = 0;
  double offset = 0.0;
  LocateTrackParam(iT, arc, offset);
  KORCrvParam answer;
  curve->CreateParam(QuinticValue(arc, iCoordinate, offset), answer);
  return answer;
}

void KORConnectPieceMk2::ReverseTrack()
{
  const long n = GetNumberOfSamples();
  std::vector<double> parameters(static_cast<std::size_t>(n));
  const double* t = _parameters.GetPoints();
  for (long i = 0; i < n; ++i)
    parameters[static_cast<std::size_t>(i)] = t[n - 1] - t[n - 1 - i];
  for (long i = 0; i < n; ++i)
    _parameters.SetPoint(i, &parameters[static_cast<std::size_t>(i)]);
  _points.AutoInvert();
  _first.AutoInvert();
  _second.AutoInvert();
  double* first = _first.GetPoints();
  for (long k = 0; k < n * _dimension; ++k)
    first[k] = -first[k];
}

KORMathSetOfPointsNDTwoTangents KORConnectPieceMk2::ContactParameterSet(long iSupport) const
{
  const long n = GetNumberOfSamples();
  long cu = 0;
  long cv = 0;
  TrackCoordinates(iSupport, cu, cv);
  KORMathSetOfPointsNDTwoTangents uvSet(3, n);
  for (long i = 0; i < n; ++i)
  {
    const double point[3] = {_points.GetPoint(i)[cu], _points.GetPoint(i)[cv], 0.0};
    uvSet.AddPoint(point);
  }
  if (n < 1)
    return uvSet;
  const double firstTangent[3] = {_first.GetPoint(0)[cu], _first.GetPoint(0)[cv], 0.0};
  const double lastTangent[3] = {_first.GetPoint(n - 1)[cu], _first.GetPoint(n - 1)[cv], 0.0};
  uvSet.SetFirstTangent(firstTangent);
  uvSet.SetLastTangent(lastTangent);
  return uvSet;
}

bool KORConnectPieceMk2::CreateSurfaceSupportCurve(long iSupport, const KORSurfaceCurveRules& iRules)
{
  KORConnectPieceSupport* record = Record(iSupport);
  const long n = GetNumberOfSamples();
  if (!record || n < 2)
    return false;
  KORSurface* surface = record->description.surface;
  long cu = 0;
  long cv = 0;
  TrackCoordinates(iSupport, cu, cv);
  auto sampleParam = [&](long i) {
    KORSurParam param;
    surface->CreateParam(_points.GetPoint(i)[cu], _points.GetPoint(i)[cv], param);
    return param;
  };
  if (record->degenerate)
  {
    KORPointOnSurface* point = _factory->CreatePointOnSurface(sampleParam(0), surface);
    KORMacroPoint* macro = _factory->CreateMacroPoint();
    macro->Append(point);
    record->pcurve = point;
    record->supportCurve = macro;
    return false;
  }
  KORMathSetOfPointsNDTwoTangents uvSet = ContactParameterSet(iSupport);

  const double resolution = _factory->GetResolution();
  KORPCurve* pcurve = nullptr;
  bool circle = false;
  const KORSurface* representation = KORRepresentationOf(surface);
  const auto* plane = !iRules.circle && iRules.circleAllowed && representation->IsATypeOf(KORSurfaceTypeCode::Plane)
                        ? dynamic_cast<const KORPlane*>(representation)
                        : nullptr;
  const long circleCoordinates[3] = {0, 1, 2};
  double radius = 0.0;
  KORMathPoint centre;
  KORMathVector axis1;
  KORMathVector axis2;
  if (plane && uvSet.FindCircle(circleCoordinates, radius, centre, axis1, axis2) &&
      _factory->GetModelSize() > radius)
  {
    KORSurParam centreParam;
    surface->CreateParam(centre.GetX(), centre.GetY(), centreParam);
    KORMathPoint origin;
    KORMathVector normal;
    plane->GetNormal(origin, normal);
    KORMathVector su;
    KORMathVector sv;
    surface->EvalFirstDeriv(centreParam, su, sv);
    const KORMathPoint c = KORPointAt(*surface, centreParam);
    const long k = ContactCoordinate(iSupport);
    const KORMathPoint startPoint(_points.GetPoint(0)[k], _points.GetPoint(0)[k + 1], _points.GetPoint(0)[k + 2]);
    const KORMathPoint endPoint(_points.GetPoint(n - 1)[k], _points.GetPoint(n - 1)[k + 1],
                                _points.GetPoint(n - 1)[k + 2]);
    const KORMathVector startSpeed(_first.GetPoint(0)[k], _first.GetPoint(0)[k + 1], _first.GetPoint(0)[k + 2]);
    const KORMathVector a = startPoint - c;
    const KORMathVector b = endPoint - c;
    double start = 0.0;
    double sweep = 0.0;
    if (((normal ^ a) * startSpeed) >= 0.0)
    {
      start = su.GetAngleTo(a, normal);
      sweep = a.GetAngleTo(b, normal);
    }
    else
    {
      // The track runs against the circle's sense: it is turned round, and the supports with it.
      ReverseTrack();
      start = su.GetAngleTo(b, normal);
      sweep = b.GetAngleTo(a, normal);
      for (long s = 0; s < 3; ++s)
      {
        if (KORConnectPieceSupport* other = Record(s))
          other->orientation = -other->orientation;
      }
    }
    if (std::abs(start - KOR2PI) * radius < resolution)
      start = 0.0;
    if (std::abs(sweep * radius) < resolution)
      sweep = KOR2PI;
    pcurve = _factory->CreatePCircle(radius, centreParam, start, start + sweep, surface);
    circle = true;
  }
  else
  {
    const long lineCoordinates[2] = {0, 1};
    if (uvSet.IsLinear(2, lineCoordinates))
      pcurve = _factory->CreatePLine(sampleParam(0), sampleParam(n - 1), surface);
    else if (const KORContactCircle* given = iRules.circle)
    {
      pcurve = _factory->CreatePCircle(given->radius, given->centre, given->start, given->end, surface);
      circle = true;
    }
    else
      pcurve = _factory->CreatePSpline(&_parameters, &_points, &_first, &_second, cu, cv, surface);
  }
  record->pcurve = pcurve;

  if (!pcurve->IsATypeOf(KORCurveTypeCode::PSpline))
  {
    // From the p-curve's parameter to the track parameter.
    KORCrvParam low;
    KORCrvParam high;
    pcurve->GetStartLimit(low);
    pcurve->GetEndLimit(high);
    const double* t = _parameters.GetPoints();
    auto onPCurve = [&](long i) {
      KORCrvParam param;
      pcurve->GetParamFromUV(sampleParam(i), param);
      return param.GetParam();
    };
    std::vector<double> x;
    std::vector<double> y;
    switch (iRules.pairs)
    {
    case KORInterpolationPairs::SurfaceSurface:
      x.push_back(low.GetParam());
      y.push_back(t[0]);
      for (long i = 1; i < n - 1; ++i)
      {
        const double value = onPCurve(i);
        if (value > high.GetParam() - resolution)
          break;
        if (value > x.back() + resolution)
        {
          x.push_back(value);
          y.push_back(t[i]);
        }
      }
      x.push_back(high.GetParam());
      y.push_back(t[n - 1]);
      break;
    case KORInterpolationPairs::PointSurface:
      for (long i = 0; i < n; ++i)
      {
        x.push_back(i == 0 ? low.GetParam() : i == n - 1 ? high.GetParam() : onPCurve(i));
        y.push_back(t[i]);
      }
      break;
    case KORInterpolationPairs::CurveSupport:
      for (long i = 0; i < n; ++i)
      {
        x.push_back(onPCurve(i));
        y.push_back(t[i]);
      }
      if (n > 2 && std::abs(x[0] - x[static_cast<std::size_t>(n - 1)]) < KOREpsg)
      {
        // A closed circle: the end with the larger gap to its neighbour goes to the farther limit.
        const std::size_t end = std::abs(x[0] - x[1]) >= std::abs(x[static_cast<std::size_t>(n - 2)] -
                                                                   x[static_cast<std::size_t>(n - 1)])
                                  ? 0
                                  : static_cast<std::size_t>(n - 1);
        const double fromLow = std::abs(x[end] - low.GetParam());
        const double fromHigh = std::abs(x[end] - high.GetParam());
        x[end] = fromLow >= fromHigh ? low.GetParam() : high.GetParam();
      }
      break;
    }
    record->interpolation.reset(
      KORMathFunctionX::CreateCubicInterpolation(static_cast<long>(x.size()), x.data(), y.data()));
  }
  KORMergedCurve* merged = _factory->CreateMergedCurve(pcurve, nullptr);
  record->supportCurve = merged;
  merged->GetStartLimit(record->startParam);
  merged->GetEndLimit(record->endParam);
  return circle;
}

void KORConnectPieceMk2::CreateCurveSupportCurve(long iSupport, long iCoordinate, bool iLimitMergedCurve)
{
  KORConnectPieceSupport* record = Record(iSupport);
  const long n = GetNumberOfSamples();
  KORCurve* curve = record ? record->description.curve : nullptr;
  if (!curve || n < 1)
    return;
  record->pcurve = curve;
  const double first = _points.GetPoint(0)[iCoordinate];
  const double last = _points.GetPoint(n - 1)[iCoordinate];
  curve->CreateParam(std::min(first, last), record->startParam);
  curve->CreateParam(std::max(first, last), record->endParam);
  if (!iLimitMergedCurve)
  {
    record->supportCurve =
      curve->IsATypeOf(KORCurveTypeCode::MergedCurve) ? static_cast<KORGeometry*>(curve)
                                                       : _factory->CreateMergedCurve(curve, nullptr);
    return;
  }
  // The merged curve runs over the track's range only.
  KORMergedCurve* merged = _factory->CreateMergedCurve(curve, nullptr);
  KORCrvParam start;
  KORCrvParam end;
  merged->GetEquivalentPoint(record->startParam, curve, merged, start, 0);
  merged->GetEquivalentPoint(record->endParam, curve, merged, end, 0);
  merged->SetLimits(KORCrvLimits(start, end, KORVerifyOrder));
  record->supportCurve = merged;
  record->startParam = start;
  record->endParam = end;
}
