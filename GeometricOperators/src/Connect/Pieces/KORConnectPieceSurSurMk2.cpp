#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Pieces/KORConnectPieceSurSurMk2.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Pieces/KORConnectDebug.h"
#include "Connect/Pieces/KORConnectDebugDrawing.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORCartesianPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"

#include <algorithm>
#include <cmath>

KORConnectPieceSurSurMk2::KORConnectPieceSurSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                                                   const KORConnectSupport& iSupport1, long iDimension, long iCount,
                                                   KORConnectComputer* iComputer)
  : KORConnectPieceSurSurMk2(iFactory, iDimension, iCount, iComputer)
{
  SetRecord(0, std::make_unique<KORConnectPieceSupport>(iSupport0, _configuration & 2));
  SetRecord(1, std::make_unique<KORConnectPieceSupport>(iSupport1, _configuration & 4));
}

KORConnectPieceSurSurMk2::KORConnectPieceSurSurMk2(KORGeoFactory* iFactory, long iDimension, long iCount,
                                                   KORConnectComputer* iComputer)
  : KORConnectPieceMk2(iFactory, iDimension, iCount)
{
  SetComputer(iComputer);
  _pieceKind = SurfaceSurface;
}

KORConnectPieceSurSurMk2::~KORConnectPieceSurSurMk2() = default;

void KORConnectPieceSurSurMk2::SetClosedFromSamples(long iFirstPoint, double iTolerance)
{
  _closed = _points.IsPeriodic();
  const long n = GetNumberOfSamples();
  if (_closed || n < 2)
    return;
  const double* first = _points.GetPoint(0);
  const double* last = _points.GetPoint(n - 1);
  for (long k = iFirstPoint; k < iFirstPoint + 9; k += 3)
    if (std::hypot(first[k] - last[k], first[k + 1] - last[k + 1], first[k + 2] - last[k + 2]) >= iTolerance)
      return;
  _closed = true;
}

void KORConnectPieceSurSurMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                     long iSupport)
{
  if (iSupport < 0 || iSupport > 2 || !Record(iSupport))
  {
    KORConnectPieceMk2::GetSupportCurveLimits(oStart, oEnd, oOrientation, iSupport);
    return;
  }
  oOrientation = 1;
  SupportCurveLimits(iSupport, oStart, oEnd);
}

long KORConnectPieceSurSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                             const KORCrvParam& iEnd, long iSupport, long iFlags,
                                             KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  const long answer = CreateSurface(oSurface, oStatus, iStart, iEnd, iSupport, iFlags, oBorders);
  KORBorderLimits(oBorders, oLimits);
  return answer;
}

void KORConnectPieceSurSurMk2::InsertPoints(long, const long*, const KORListPtrKORCrvParam&) {}

bool KORConnectPieceSurSurMk2::IsExtrapolable(long, long) { return false; }

void KORConnectPieceSurSurMk2::CreateSupportCurves()
{
  // A circle on a plane only against a support that is not a plane, and on one support at most.
  bool circle = false;
  for (long s = 0; s < 2; ++s)
  {
    const KORConnectPieceSupport* other = Record(1 - s);
    KORSurfaceCurveRules rules;
    rules.circleAllowed = !circle && other && other->description.surface &&
                          !KORRepresentationOf(other->description.surface)->IsATypeOf(KORSurfaceTypeCode::Plane);
    rules.pairs = KORInterpolationPairs::SurfaceSurface;
    circle = CreateSurfaceSupportCurve(s, rules) || circle;
  }
}

long KORConnectPieceSurSurMk2::ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  KORConnectPieceSupport* first = Record(0);
  KORConnectPieceSupport* second = Record(1);
  const long count = iTrack.GetNumberOfPoints();
  if (!first || !second || count < 1 || !_computer)
    return first ? first->orientation : 0;
  const long i = std::clamp(_computer->GetInitIndex(), 0L, count - 1);
  const double* x = iTrack.GetPoint(i);
  const double* g = iTrack.GetVector(i);
  KORSurface* surface0 = first->description.surface;
  KORSurface* surface1 = second->description.surface;
  KORSurParam param0;
  KORSurParam param1;
  surface0->CreateParam(x[0], x[1], param0);
  surface1->CreateParam(x[2], x[3], param1);
  const KORMathVector m0 = KORMathVector(KORSurfaceNormalAt(*surface0, param0)) * static_cast<double>(first->description.orientation);
  const KORMathVector m1 = KORMathVector(KORSurfaceNormalAt(*surface1, param1)) * static_cast<double>(second->description.orientation);
  const KORMathDirection e(m0 ^ m1);
  KORMathVector su0;
  KORMathVector sv0;
  KORMathVector su1;
  KORMathVector sv1;
  surface0->EvalFirstDeriv(param0, su0, sv0);
  surface1->EvalFirstDeriv(param1, su1, sv1);
  const double b = (g[0] * su0 + g[1] * sv0) * e;
  const double d = (g[2] * su1 + g[3] * sv1) * e;
  switch (_configuration)
  {
  case 2:
    first->orientation = d > 0.0 ? 1 : -1;
    second->orientation = -first->orientation;
    break;
  case 4:
    first->orientation = b > 0.0 ? 1 : -1;
    second->orientation = -first->orientation;
    break;
  case 1:
  case 32:
    first->orientation = (b > KOREpsg || (b >= -KOREpsg && d > 0.0)) ? 1 : -1;
    if (d > KOREpsg)
      second->orientation = -1;
    else if (d >= -KOREpsg)
      second->orientation = b > 0.0 ? -1 : 1;
    else
      second->orientation = 1;
    break;
  default:
    break;
  }
  return first->orientation;
}

void KORConnectPieceSurSurMk2::DumpTrack(long iFirst, long iLast, const KORMathSetOfPointsND* iPoints)
{
  const KORConnectPieceSupport* records[3] = {Record(0), Record(1), Record(2)};
  if (!records[0] || !records[1])
    return;
  // A third surface support (the three-surface fillet) is drawn too.
  const long supports = records[2] && records[2]->description.surface ? 3 : 2;
  const double resolution = _factory->GetResolution();
  // Debug geometry stays out of the caller's container.
  const KORConnectDebugDrawing drawing(resolution);
  KORGeoFactory* factory = drawing.Factory();
  if (!factory)
    return;
  const KORMathSetOfPointsND& points = iPoints ? *iPoints : _points;
  const auto* withVectors = iPoints && iPoints->IsAKindOf("KORMathSetOfPointsNDWithVectors")
                              ? static_cast<const KORMathSetOfPointsNDWithVectors*>(iPoints)
                              : nullptr;
  const long count = points.GetNumberOfPoints();
  const long first = iLast == 0 ? 0 : std::clamp(iFirst, 0L, std::max(count - 1, 0L));
  const long last = iLast == 0 ? count - 1 : std::min(iLast, count - 1);
  KORMathPoint previous[3];
  for (long k = first; k <= last; ++k)
  {
    const double* x = points.GetPoint(k);
    const double* speed = withVectors ? withVectors->GetVector(k) : iPoints ? nullptr : _first.GetPoint(k);
    const int red = count > 0 ? static_cast<int>(15 * k / count) : 0;
    for (long s = 0; s < supports; ++s)
    {
      KORSurface* surface = records[s]->description.surface;
      KORSurParam param;
      surface->CreateParam(x[2 * s], x[2 * s + 1], param);
      const KORMathPoint at = KORPointAt(*surface, param);
      KORTOVDebug::PutColor(factory->CreateCartesianPoint(at), red, 15 - red, 0);
      if (speed)
      {
        KORMathVector su;
        KORMathVector sv;
        surface->EvalFirstDeriv(param, su, sv);
        const KORMathVector velocity = (speed[2 * s] * su + speed[2 * s + 1] * sv) * (1000.0 * resolution);
        if (velocity.Norm() > resolution)
          factory->CreateLine(at, at + velocity);
      }
      // The contact's way on the surface, as chords from sample to sample.
      if (_configuration == 1 && k > first && at.DistanceTo(previous[s]) > resolution)
        factory->CreateLine(previous[s], at);
      previous[s] = at;
    }
  }
}

void KORConnectPieceSurSurMk2::DumpTrackOnDebug(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  if (KORConnectMarchingDebug())
    DumpTrack(0, 0, &iTrack);
  if (KORConnectInterpolDebug())
    DumpTrack(0, 0, nullptr);
}
