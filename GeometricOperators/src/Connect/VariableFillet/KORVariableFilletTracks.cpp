#include "KORVariableFillet.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORCreateIntersection.h"
#include "Frame/KORIntersectionCrvSur.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathFunctionX.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "KORTangentSurSurSingular.h"
#include "KORVariableFilletEquation.h"
#include "KORVariableFilletTool.h"

#include <cmath>

namespace
{
constexpr double kSinHalfDegreeOfEnds = 0.008726535498374;

// Removes an intersection operator on every exit.
struct KORVariableFilletIntersectionGuard
{
  KORIntersectionCrvSur* intersection;
  ~KORVariableFilletIntersectionGuard()
  {
    if (intersection)
      Remove(intersection);
  }
};

// Samples iFirst..iLast of a track, in order.
void CopyVariableSamples(const KORMathSetOfPointsNDWithVectors& iFrom, long iFirst, long iLast,
                 KORMathSetOfPointsNDWithVectors& ioTo)
{
  for (long k = iFirst; k <= iLast; ++k)
    ioTo.AddPointWithVector(iFrom.GetPoint(k), iFrom.GetVector(k));
}
} // namespace

bool KORVariableFillet::IsContactCurvatureRadius(const double* iSample, const double* iTangent, long iWhich) const
{
  double r = 0.0;
  double dr = 0.0;
  _tool->GetRadiusFunction()->Eval(iSample[4], KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv,
                                   &r, &dr, nullptr);
  if (std::abs(dr) > KOREpsg)
    return false;
  const int support = iWhich == 2 ? 1 : 0;
  KORSurface* surface = _surfaces[support];
  const KORSurParam param = KORSurParamAt(*surface, iSample[2 * support], iSample[2 * support + 1]);
  KORMathVector su;
  KORMathVector sv;
  KORMathVector suu;
  KORMathVector suv;
  KORMathVector svv;
  surface->EvalFirstDeriv(param, su, sv);
  surface->EvalSecondDeriv(param, suu, suv, svv);
  double k = 0.0;
  if (!NormalCurvature(su, sv, suu, suv, svv, iTangent[2 * support], iTangent[2 * support + 1], k))
    return false;
  const double ok = _orientations[support] * k;
  return std::abs(ok - 1.0 / r) < 0.01 * std::abs(ok);
}

bool KORVariableFillet::SolveBoundary(const KORMathSetOfPointsNDWithVectors& iTrack, long iBefore, double iT,
                                      long iTurnBy, const KORMathIntervalND& iBox, double* oPoint, double* oTangent)
{
  const double* a = iTrack.GetPoint(iBefore);
  const double* b = iTrack.GetPoint(iBefore + 1);
  const double span = b[4] - a[4];
  const double ratio = std::abs(span) > 0.0 ? (iT - a[4]) / span : 0.0;
  for (int j = 0; j < 5; ++j)
    oPoint[j] = a[j] + ratio * (b[j] - a[j]);
  oPoint[4] = iT;
  static constexpr double kAlongT[5] = {0.0, 0.0, 0.0, 0.0, -1.0};
  if (_equation->SolveOnHyperPlane(iBox, kAlongT, -iT, oPoint) != 0)
    return false;
  _equation->EvalTangent(oPoint, oTangent);
  const double* reference = iTrack.GetVector(iTurnBy);
  double dot = 0.0;
  for (int j = 0; j < 5; ++j)
    dot += oTangent[j] * reference[j];
  if (dot < 0.0)
    for (int j = 0; j < 5; ++j)
      oTangent[j] = -oTangent[j];
  return true;
}

void KORVariableFillet::SplitDegenerateZones(const KORMathIntervalND& iExtended)
{
  for (Track& track : _tracks)
    track.configuration = 1;
  const std::size_t present = _tracks.size();
  std::vector<Track> added;
  for (std::size_t index = 0; index < present; ++index)
  {
    KORMathSetOfPointsNDWithVectors& points = *_tracks[index].points;
    const long n = points.GetNumberOfPoints();
    if (n < 2)
      continue;
    auto contacts = [&](long k, KORMathPoint& oP1, KORMathPoint& oP2) {
      const double* x = points.GetPoint(k);
      oP1 = KORPointAt(*_surfaces[0], KORSurParamAt(*_surfaces[0], x[0], x[1]));
      oP2 = KORPointAt(*_surfaces[1], KORSurParamAt(*_surfaces[1], x[2], x[3]));
    };
    auto holds = [&](long k, long which) {
      return IsContactCurvatureRadius(points.GetPoint(k), points.GetVector(k), which);
    };
    long state = 1;
    long d = 0;
    long e = 0;
    KORMathPoint reference[2];
    contacts(0, reference[0], reference[1]);
    for (long o = 1; o < n; ++o)
    {
      KORMathPoint p[2];
      contacts(o, p[0], p[1]);
      if (state == 1)
      {
        for (long which : {2L, 4L})
        {
          const int still = which == 2 ? 0 : 1;
          if (p[still].DistanceTo(reference[still]) < _resolution && holds(o, which))
          {
            state = which;
            e = o;
            d = holds(o - 1, which) ? o - 1 : o;
            break;
          }
        }
        reference[0] = p[0];
        reference[1] = p[1];
        continue;
      }
      const int still = state == 2 ? 0 : 1;
      if (p[still].DistanceTo(reference[still]) >= _resolution || !holds(o, state))
        break;
      e = o;
    }
    if (state == 1)
      continue;
    if (d == 0 && e == n - 1)
    {
      _tracks[index].configuration = state;
      continue;
    }
    double td = points.GetPoint(d)[4];
    double te = points.GetPoint(e)[4];
    if (!_tool->IsToolConstantOnDomain(td, te) || td == te)
      continue;
    double first[5];
    double firstTangent[5];
    double second[5];
    double secondTangent[5];
    auto track = [](long iSize) { return std::make_unique<KORMathSetOfPointsNDWithVectors>(5, iSize); };
    if (d > 0 && e == n - 1)
    {
      if (!SolveBoundary(points, d - 1, td, d - 1, iExtended, first, firstTangent))
        continue;
      auto kept = track(d + 1);
      CopyVariableSamples(points, 0, d - 1, *kept);
      kept->AddPointWithVector(first, firstTangent);
      Track rest;
      rest.points = track(n - d + 1);
      rest.points->AddPointWithVector(first, firstTangent);
      CopyVariableSamples(points, d, n - 1, *rest.points);
      rest.configuration = state;
      *_tracks[index].points = std::move(*kept);
      added.push_back(std::move(rest));
    }
    else if (d > 0)
    {
      if (!SolveBoundary(points, d - 1, td, d - 1, iExtended, first, firstTangent) ||
          !SolveBoundary(points, e, te, e, iExtended, second, secondTangent))
        continue;
      auto kept = track(d + 1);
      CopyVariableSamples(points, 0, d - 1, *kept);
      kept->AddPointWithVector(first, firstTangent);
      Track middle;
      middle.points = track(e - d + 3);
      middle.points->AddPointWithVector(first, firstTangent);
      CopyVariableSamples(points, d, e, *middle.points);
      middle.points->AddPointWithVector(second, secondTangent);
      middle.configuration = state;
      Track rest;
      rest.points = track(n - e);
      rest.points->AddPointWithVector(second, secondTangent);
      CopyVariableSamples(points, e + 1, n - 1, *rest.points);
      *_tracks[index].points = std::move(*kept);
      added.push_back(std::move(middle));
      added.push_back(std::move(rest));
    }
    else
    {
      if (!SolveBoundary(points, e, te, e, iExtended, second, secondTangent))
        continue;
      auto kept = track(e + 2);
      CopyVariableSamples(points, 0, e, *kept);
      kept->AddPointWithVector(second, secondTangent);
      Track rest;
      rest.points = track(n - e);
      rest.points->AddPointWithVector(second, secondTangent);
      CopyVariableSamples(points, e + 1, n - 1, *rest.points);
      *_tracks[index].points = std::move(*kept);
      _tracks[index].configuration = state;
      added.push_back(std::move(rest));
    }
  }
  for (Track& track : added)
    _tracks.push_back(std::move(track));
}

bool KORVariableFillet::ResetSpineAtEnd(KORMathSetOfPointsNDWithVectors& ioTrack, long iAt)
{
  double x[5];
  ioTrack.GetPoint(iAt, x);
  const double* tangent = ioTrack.GetVector(iAt);
  KORSurParam params[2];
  KORMathPoint points[2];
  KORMathVector normals[2];
  KORMathVector su[2];
  KORMathVector sv[2];
  for (int i = 0; i < 2; ++i)
  {
    params[i] = KORSurParamAt(*_surfaces[i], x[2 * i], x[2 * i + 1]);
    points[i] = KORPointAt(*_surfaces[i], params[i]);
    normals[i] = KORMathVector(KORSurfaceNormalAt(*_surfaces[i], params[i]));
    _surfaces[i]->EvalFirstDeriv(params[i], su[i], sv[i]);
  }
  if (points[0].DistanceTo(points[1]) >= _resolution || (normals[0] ^ normals[1]).Norm() >= kSinHalfDegreeOfEnds)
    return false;
  KORTangentSurSurSingular singular(_factory, _surfaces[0], params[0], _surfaces[1], params[1]);
  singular.Run();
  if (!singular.NextTangent())
    return false;
  double branch[4];
  singular.GetTangent(branch);
  KORMathVector along = branch[0] * su[0] + branch[1] * sv[0];
  if (singular.NextTangent())
  {
    singular.GetTangent(branch);
    const KORMathVector other = branch[0] * su[0] + branch[1] * sv[0];
    const KORMathVector d1 = tangent[0] * su[0] + tangent[1] * sv[0];
    const KORMathVector d2 = tangent[2] * su[1] + tangent[3] * sv[1];
    KORMathVector motion;
    if (d1.Norm() > 0.0)
      motion = motion + (1.0 / d1.Norm()) * d1;
    if (d2.Norm() > 0.0)
      motion = motion + (1.0 / d2.Norm()) * d2;
    if (std::abs(along * motion) < std::abs(other * motion))
      along = other;
  }
  if (!(along.Norm() > 0.0))
    return false;
  KORPlane* plane = _factory->CreatePlane(KORMathPlane(points[0], along));
  const KORTemporaryObject planeGuard{_factory, plane};
  KORCurve* spine = _tool->GetSpine();
  const KORVariableFilletIntersectionGuard intersection{CreateIntersection(_factory, spine, plane, ADVANCED)};
  KORCrvLimits spineLimits;
  spine->GetMaxLimits(spineLimits);
  KORSurLimits planeLimits;
  plane->GetMaxLimits(planeLimits);
  intersection.intersection->SetLimits(spineLimits);
  intersection.intersection->SetLimits(planeLimits);
  intersection.intersection->Run();
  bool found = false;
  double best = x[4];
  double bestGap = 0.0;
  intersection.intersection->BeginningPoint();
  while (intersection.intersection->NextPoint())
  {
    KORCrvParam onSpine;
    intersection.intersection->GetCurveParam(onSpine);
    const double gap = std::abs(onSpine.GetParam() - x[4]);
    if (!found || gap < bestGap)
    {
      found = true;
      best = onSpine.GetParam();
      bestGap = gap;
    }
  }
  if (!found)
    return false;
  x[4] = best;
  ioTrack.ReplacePoint(iAt, x);
  return true;
}

void KORVariableFillet::ResetSpineAtTangentEnds()
{
  for (Track& track : _tracks)
  {
    KORMathSetOfPointsNDWithVectors& points = *track.points;
    if (points.GetNumberOfPoints() < 2)
      continue;
    ResetSpineAtEnd(points, 0);
    ResetSpineAtEnd(points, points.GetNumberOfPoints() - 1);
  }
}
