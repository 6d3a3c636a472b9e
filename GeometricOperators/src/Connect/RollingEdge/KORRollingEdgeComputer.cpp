#include "KORRollingEdgeComputer.h"

#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORConstantFilletTool.h"
#include "KORContextExtrapol.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORPCurve.h"
#include "KORRollingEdgeEquation.h"
#include "KORRollingEdgeEquationCrvPln.h"
#include "KORSurface.h"
#include "Distances/KORDistanceCrvSurMk2.h"
#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORTemporaryObject.h"
#include "KORMathPlane.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRollingEdgeInit.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kRollingGroups[2] = {1, 2};

void SetRollingRange(KORMathIntervalND& ioBox, long iAxis, double iLow, double iHigh)
{
  ioBox.SetMin(iAxis, iLow);
  ioBox.SetMax(iAxis, iHigh);
}

void RollingCurveRange(KORMathIntervalND& ioBox, const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  iLimits.GetExtremities(low, high);
  SetRollingRange(ioBox, 0, low, high);
}

void RollingSurfaceRange(KORMathIntervalND& ioBox, const KORSurLimits& iLimits)
{
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  iLimits.GetExtremities(u0, v0, u1, v1);
  SetRollingRange(ioBox, 1, u0, u1);
  SetRollingRange(ioBox, 2, v0, v1);
}

void RollingOrientAlong(const double* iReference, double* ioTangent)
{
  double dot = 0.0;
  for (int k = 0; k < 3; ++k)
    dot += iReference[k] * ioTangent[k];
  if (dot < 0.0)
    for (int k = 0; k < 3; ++k)
      ioTangent[k] = -ioTangent[k];
}

// The end status of a track end stopped by the face-limit constraint.
long RollingFaceLimitStatus(const KORRollingEdgeEquation& iEquation, const double* iPoint)
{
  long side = 2;
  iEquation.ClassifyTrackEnd(iPoint, side);
  return side == 0 ? 2 : side == 1 ? 3 : 1;
}
} // namespace

KORRollingEdgeComputer::KORRollingEdgeComputer(const KORCrvSurComputerArgs& iArgs) : _box(3)
{
  _factory = iArgs.factory;
  _curve = iArgs.curve;
  _curveLimits = iArgs.curveLimits;
  _curveExtension = iArgs.curveExtrapolation;
  _surface = iArgs.surface;
  _surfaceLimits = iArgs.surfaceLimits;
  _orientation = iArgs.surfaceOrientation;
  _surfaceExtension = iArgs.surfaceExtrapolation;
  _tool = static_cast<const KORConstantFilletTool*>(iArgs.tool);
  _givenStarts = iArgs.startPoints;
  _flag = iArgs.startFlag;
  RollingCurveRange(_box, _curveLimits);
  RollingSurfaceRange(_box, _surfaceLimits);
  if (KORRepresentationOf(_surface)->IsATypeOf(KORSurfaceTypeCode::Plane))
    _equation = std::make_unique<KORRollingEdgeEquationCrvPln>(_curve, _surface, _orientation, GetRadius());
  else
    _equation = std::make_unique<KORRollingEdgeEquation>(_curve, _surface, _orientation, GetRadius());
}

KORRollingEdgeComputer::~KORRollingEdgeComputer()
{
  _tracks.clear();
  _equation.reset();
}

double KORRollingEdgeComputer::GetRadius() const { return _tool->GetRadius(); }

void KORRollingEdgeComputer::SetEdgePCurves(KORPCurve* iPCurve1, long iA1, long iB1, KORPCurve* iPCurve2, long iA2,
                                            long iB2)
{
  _pcurves[0] = iPCurve1;
  _pcurves[1] = iPCurve2;
  _edgeValues[0] = iA1;
  _edgeValues[1] = iB1;
  _edgeValues[2] = iA2;
  _edgeValues[3] = iB2;
}

KORMathImplicitSystem* KORRollingEdgeComputer::GetSystem() const { return _equation.get(); }

KORMathSetOfPointsNDWithVectors* KORRollingEdgeComputer::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

long KORRollingEdgeComputer::GetConfiguration() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetConfiguration");
  return _configurations[static_cast<std::size_t>(_index)];
}

void KORRollingEdgeComputer::GetStartEndStatus(long& oStart, long& oEnd) const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  oStart = _startStatus[static_cast<std::size_t>(_index)];
  oEnd = _endStatus[static_cast<std::size_t>(_index)];
}

int KORRollingEdgeComputer::Run()
{
  // A NaN radius is refused with the others.
  if (!(GetRadius() >= KOREpsilon))
    KORGeoOpThrowInError("GeoOpInSweepInvalidRadius_ERR_3007");
  if (_pcurves[0] && _pcurves[1])
    _equation->SetEdgePCurves(_pcurves[0], _edgeValues[0], _edgeValues[1], _pcurves[1], _edgeValues[2],
                              _edgeValues[3], dynamic_cast<KOREdgeCurve*>(_curve));
  _tracks.clear();
  _configurations.clear();
  _startStatus.clear();
  _endStatus.clear();
  _startCodes.clear();
  _endCodes.clear();
  _index = -1;
  RollingCurveRange(_box, _curveLimits);
  RollingSurfaceRange(_box, _surfaceLimits);

  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  const KORMathAttrDecomposition decomposition(2, kRollingGroups);
  const KORMathAttrString constraint(AttrConstraintOption, 1);
  KORMathAttrList options;
  options.AddAttribute(singularity);
  options.AddAttribute(withVectors);
  options.AddAttribute(decomposition);
  options.AddAttribute(constraint);
  _equation->SetConstraintMode(0);
  KORMathIntervalND extended(_box);
  if (_curveExtension)
    ExtendDomainToMaxLimits(0, extended);
  if (_surfaceExtension)
    ExtendDomainToMaxLimits(1, extended);
  const KORMathAttrMultipleDomain domain(2, kRollingGroups, 2, extended);
  if (_curveExtension || _surfaceExtension)
    options.AddAttribute(domain);
  const double resolution = _factory->GetResolution();
  const KORMathAttrRepartition repartition(30.0 * resolution, 0.1 * resolution, 0.1 * (_box.Width() + 1.0));
  options.AddAttribute(repartition);

  KORMathSetOfPointsND starts(3);
  const bool given = FindStartPoints(starts);
  if (starts.GetNumberOfPoints() == 0)
    return 0;
  March(starts, given, options);
  ClassifyEnds();
  for (auto& track : _tracks)
    _configurations.push_back(ComputeConfiguration(*track));
  if (_curveExtension || _surfaceExtension)
    ExtendTracks(options, domain, extended);
  SplitAtTurningPoints();
  return 0;
}

void KORRollingEdgeComputer::March(const KORMathSetOfPointsND& iStarts, bool iGiven, const KORMathAttrList& iOptions)
{
  const double* x0 = iStarts.GetPoint(0);
  double tangent[3] = {0.0, 0.0, 0.0};
  _equation->EvalTangent(x0, tangent);
  const long orientation = _equation->GetTangentOrientation(x0, tangent);
  if (orientation == -1)
    for (double& component : tangent)
      component = -component;
  if (iGiven && orientation != 0)
  {
    auto track = std::make_unique<KORMathSetOfPointsNDWithVectors>(3, 15);
    const KORMathDiagnostic code = _equation->Solve(_box, x0, tangent, *track, &iOptions);
    if (code == 128)
      return;
    _tracks.push_back(std::move(track));
    _startCodes.push_back(code);
    _endCodes.push_back(code);
    return;
  }
  const long count = iStarts.GetNumberOfPoints();
  std::vector<KORMathSetOfPointsNDWithVectors*> marched(static_cast<std::size_t>(count), nullptr);
  long found = 0;
  _equation->SolveMultipleSolutions(_box, found, count, iStarts, marched.data(), &iOptions);
  for (long i = 0; i < count; ++i)
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(marched[static_cast<std::size_t>(i)]);
    if (i >= found || !track)
      continue;
    KORMathDiagnostic start = 0;
    KORMathDiagnostic end = 0;
    if (track->GetNumberOfPoints() > 1)
      _equation->GetStartEndDiagnosticsOfSol(i, start, end);
    _tracks.push_back(std::move(track));
    _startCodes.push_back(start);
    _endCodes.push_back(end);
  }
}

void KORRollingEdgeComputer::ClassifyEnds()
{
  for (std::size_t k = 0; k < _tracks.size(); ++k)
  {
    const KORMathSetOfPointsNDWithVectors& track = *_tracks[k];
    const long n = track.GetNumberOfPoints();
    _startStatus.push_back(_startCodes[k] == 8 && n > 0 ? RollingFaceLimitStatus(*_equation, track.GetPoint(0)) : 1);
    _endStatus.push_back(_endCodes[k] == 8 && n > 0 ? RollingFaceLimitStatus(*_equation, track.GetPoint(n - 1)) : 1);
  }
}

long KORRollingEdgeComputer::ComputeConfiguration(KORMathSetOfPointsNDWithVectors& ioTrack) const
{
  const long n = ioTrack.GetNumberOfPoints();
  if (n < 2)
    return 2;
  const double resolution = _factory->GetResolution();
  KORRollingEdgeEquation::CurvePoint first;
  _equation->EvalCurve(ioTrack.GetPoint(0)[0], 0, first);
  KORRollingEdgeEquation::CurvePoint last;
  _equation->EvalCurve(ioTrack.GetPoint(n - 1)[0], 0, last);
  if ((last.c - first.c).Norm() > resolution)
    return 1;
  double path = 0.0;
  KORMathVector previous = first.c;
  for (long i = 1; i < n; ++i)
  {
    KORRollingEdgeEquation::CurvePoint at;
    _equation->EvalCurve(ioTrack.GetPoint(i)[0], 0, at);
    const double step = (at.c - previous).Norm();
    path += step;
    if (step > resolution || path > resolution)
      return 1;
    previous = at.c;
  }
  // The ball pivots about one point of the curve.
  const double t = ioTrack.GetPoint(0)[0];
  for (long i = 1; i < n; ++i)
  {
    double point[3];
    ioTrack.GetPoint(i, point);
    point[0] = t;
    ioTrack.SetPoint(i, point);
  }
  return 2;
}

void KORRollingEdgeComputer::ExtendDomainToMaxLimits(long iWhich, KORMathIntervalND& ioBox) const
{
  KORMathIntervalND maximal(3);
  if (iWhich == 0)
  {
    KORCrvLimits limits;
    _curve->GetMaxLimits(limits);
    RollingCurveRange(maximal, limits);
  }
  else
  {
    KORSurLimits limits;
    _surface->GetMaxLimits(limits);
    RollingSurfaceRange(maximal, limits);
  }
  const long first = iWhich == 0 ? 0 : 1;
  const long last = iWhich == 0 ? 0 : 2;
  for (long axis = first; axis <= last; ++axis)
  {
    if (maximal.GetMin(axis) < ioBox.GetMin(axis))
      ioBox.SetMin(axis, maximal.GetMin(axis));
    if (maximal.GetMax(axis) > ioBox.GetMax(axis))
      ioBox.SetMax(axis, maximal.GetMax(axis));
  }
}

void KORRollingEdgeComputer::ExtendTracks(KORMathAttrList& ioOptions, const KORMathAttribute& iDomain,
                                          KORMathIntervalND& ioExtended)
{
  for (std::size_t k = 0; k < _tracks.size(); ++k)
  {
    if (_configurations[k] != 1)
      continue;
    ExtendEnd(k, true, ioOptions, iDomain, ioExtended);
    ExtendEnd(k, false, ioOptions, iDomain, ioExtended);
  }
}

void KORRollingEdgeComputer::ExtendEnd(std::size_t iTrack, bool iAtStart, KORMathAttrList& ioOptions,
                                       const KORMathAttribute& iDomain, KORMathIntervalND& ioExtended)
{
  KORMathSetOfPointsNDWithVectors& track = *_tracks[iTrack];
  const long n = track.GetNumberOfPoints();
  const KORMathDiagnostic code = iAtStart ? _startCodes[iTrack] : _endCodes[iTrack];
  if (n < 1 || code == 32 || code == 8)
    return;
  const long at = iAtStart ? 0 : n - 1;
  double point[3];
  double direction[3];
  track.GetPoint(at, point);
  track.GetVector(at, direction);
  if (iAtStart)
    for (double& component : direction)
      component = -component;
  KORSurLimits surfaceMaximal;
  _surface->GetMaxLimits(surfaceMaximal);
  KORCrvLimits curveMaximal;
  _curve->GetMaxLimits(curveMaximal);
  const KORContextExtrapolDiagnostic diagnostic = KORContextExtrapol(
    _factory, _surface, _surfaceLimits, surfaceMaximal, _curve, _curveLimits, curveMaximal, point, direction);
  const bool alongCurve = diagnostic == KORContextExtrapolCurve && _curveExtension;
  const bool alongSurface = diagnostic == KORContextExtrapolCurveSurface && _surfaceExtension;
  if (!alongCurve && !alongSurface)
    return;
  // A system of the same kind without edge data: no face limit stops the extension.
  const std::unique_ptr<KORRollingEdgeEquation> fresh = _equation->CreateFresh();
  ExtendDomainToMaxLimits(alongCurve ? 0 : 1, ioExtended);
  const KORMathAttrMultipleDomain widened(2, kRollingGroups, 2, ioExtended);
  ioOptions.AddAttribute(widened);
  KORExtendIntervalToPoint(_box, point);
  KORMathSetOfPointsNDWithVectors extension(3);
  const KORMathDiagnostic result = fresh->Solve(_box, point, direction, extension, &ioOptions);
  ioOptions.AddAttribute(iDomain);
  if (result == 128 || extension.GetNumberOfPoints() < 2)
    return;
  if (iAtStart)
  {
    extension.AutoInvert();
    extension.AddSet(track, 1);
    track = extension;
    return;
  }
  track.AddSet(extension, 1);
}

void KORRollingEdgeComputer::SplitAtTurningPoints()
{
  _equation->SetConstraintMode(1);
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> pieces;
  std::vector<long> starts;
  std::vector<long> ends;
  for (std::size_t k = 0; k < _tracks.size(); ++k)
  {
    long startStatus = _startStatus[k];
    // The walked track is cut at index `at`: the points before it, then the crossing (vector
    // `before`), make a piece; the crossing (vector `after`) and the points from `from` on remain.
    auto cut = [&](long iAt, long iFrom, const double* iCrossing, const double* iBefore, const double* iAfter) {
      const KORMathSetOfPointsNDWithVectors& walked = *_tracks[k];
      const long n = walked.GetNumberOfPoints();
      auto piece = std::make_unique<KORMathSetOfPointsNDWithVectors>(3, iAt + 1);
      for (long j = 0; j < iAt; ++j)
        piece->AddPointWithVector(walked.GetPoint(j), walked.GetVector(j));
      piece->AddPointWithVector(iCrossing, iBefore);
      auto rest = std::make_unique<KORMathSetOfPointsNDWithVectors>(3, n - iFrom + 1);
      rest->AddPointWithVector(iCrossing, iAfter);
      for (long j = iFrom; j < n; ++j)
        rest->AddPointWithVector(walked.GetPoint(j), walked.GetVector(j));
      _tracks[k] = std::move(rest);
      pieces.push_back(std::move(piece));
      starts.push_back(startStatus);
      ends.push_back(4);
      startStatus = 4;
    };
    double previous = 0.0;
    if (_tracks[k]->GetNumberOfPoints() > 0)
      _equation->EvalConstraint(_tracks[k]->GetPoint(0), previous);
    // The last value clear of 0: a sample may land on the turning point itself.
    double clear = std::abs(previous) > KOREpsg ? previous : 0.0;
    // A cut never lengthens the walked track: at most one cut per point.
    long cuts = _tracks[k]->GetNumberOfPoints();
    for (long i = 1; i < _tracks[k]->GetNumberOfPoints() && cuts > 0; ++i)
    {
      const KORMathSetOfPointsNDWithVectors& walked = *_tracks[k];
      double current = 0.0;
      _equation->EvalConstraint(walked.GetPoint(i), current);
      bool done = false;
      if (previous * current < -KOREpsg)
      {
        double crossing[3];
        for (int c = 0; c < 3; ++c)
          crossing[c] = 0.5 * (walked.GetPoint(i - 1)[c] + walked.GetPoint(i)[c]);
        double tangent[3] = {0.0, 0.0, 0.0};
        if (_equation->SolveOnConstraint(_box, crossing) == 0 && _equation->EvalTangent(crossing, tangent) == 0)
        {
          double before[3] = {tangent[0], tangent[1], tangent[2]};
          double after[3] = {tangent[0], tangent[1], tangent[2]};
          RollingOrientAlong(walked.GetVector(i - 1), before);
          RollingOrientAlong(walked.GetVector(i), after);
          cut(i, i, crossing, before, after);
          done = true;
        }
      }
      else if (i >= 2 && std::abs(previous) <= KOREpsg && clear * current < 0.0 && std::abs(current) > KOREpsg)
      {
        // The sample before is the turning point.
        double crossing[3];
        double vector[3];
        walked.GetPoint(i - 1, crossing);
        walked.GetVector(i - 1, vector);
        cut(i - 1, i, crossing, vector, vector);
        done = true;
      }
      if (done)
      {
        // The walk goes on from the crossing, where the constraint vanishes.
        --cuts;
        previous = 0.0;
        clear = 0.0;
        i = 0;
        continue;
      }
      previous = current;
      if (std::abs(current) > KOREpsg)
        clear = current;
    }
    pieces.push_back(std::move(_tracks[k]));
    starts.push_back(startStatus);
    ends.push_back(_endStatus[k]);
  }
  _equation->SetConstraintMode(0);
  _tracks = std::move(pieces);
  _startStatus = std::move(starts);
  _endStatus = std::move(ends);
  _configurations.clear();
  for (auto& track : _tracks)
    _configurations.push_back(ComputeConfiguration(*track));
}

bool KORRollingEdgeComputer::FindStartPoints(KORMathSetOfPointsND& oStarts) const
{
  oStarts = KORMathSetOfPointsND(3);
  if (_givenStarts && _givenStarts->GetDimension() == 3 && _givenStarts->GetNumberOfPoints() > 0)
  {
    // The caller's set is read, not changed: a projected first point goes into the copy.
    KORMathSetOfPointsND given(*_givenStarts);
    double x[3];
    given.GetPoint(0, x);
    double f[2];
    double norm = 0.0;
    _equation->Eval(x, f);
    if (_equation->IsNull(x, f, norm))
    {
      oStarts = given;
      return true;
    }
    if (ProjectOnSolution(x))
    {
      given.SetPoint(0, x);
      oStarts = given;
      return true;
    }
  }
  SearchStarts(oStarts);
  return false;
}

void KORRollingEdgeComputer::SearchStarts(KORMathSetOfPointsND& oStarts) const
{
  const double radius = GetRadius();
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _surfaceLimits.GetExtremities(uMin, vMin, uMax, vMax);
  double tMin = 0.0;
  double tMax = 0.0;
  _curveLimits.GetExtremities(tMin, tMax);
  KORGeoFactory* implicitFactory = _factory->GetImplicitGeoFactory();
  if (!implicitFactory)
    implicitFactory = _factory;
  KORPLine* line =
    implicitFactory->CreatePLine(KORSurParamAt(*_surface, uMin, vMin), KORSurParamAt(*_surface, uMin, vMax), _surface);
  const KORTemporaryObject lineGuard{implicitFactory, line};
  KORRollingEdgeInit init(*_equation, _surfaceLimits, _curveLimits);

  // Farther than two radii from the surface, no ball touches both.
  double uStar = 0.5 * (uMin + uMax);
  double vStar = 0.5 * (vMin + vMax);
  {
    KORDistanceCrvSurMk2 distance(_factory, _curve, _surface, KORAbsoluteMinDist);
    distance.SetCurveLimits(_curveLimits);
    distance.SetSurfaceLimits(_surfaceLimits);
    distance.Run();
    distance.BeginningPoint();
    while (distance.NextPoint())
    {
      if (!(distance.GetDistance() <= 2.0 * radius))
        return;
      distance.GetSurParam().GetParams(uStar, vStar);
    }
  }

  auto collect = [&]() {
    init.Run();
    init.Beginning();
    while (init.Next())
    {
      double pair[2];
      init.GetInitPoint(pair);
      double x[3];
      init.Unknowns(pair, x);
      if (_pcurves[0])
      {
        long accept = 1;
        _equation->CheckStartSide(x, accept);
        if (accept < 1)
          continue;
      }
      oStarts.AddPoint(x);
    }
  };
  auto along = [&](double iU0, double iV0, double iU1, double iV1) {
    init.SetPCurve(nullptr, KORCrvLimits());
    line->Set(KORSurParamAt(*_surface, iU0, iV0), KORSurParamAt(*_surface, iU1, iV1), _surface);
    KORCrvLimits limits;
    line->GetLimits(limits);
    init.SetPCurve(line, limits);
    collect();
  };
  along(uMin, vMin, uMin, vMax);
  along(uMin, vMax, uMax, vMax);
  along(uMax, vMax, uMax, vMin);
  along(uMax, vMin, uMin, vMin);
  along(uMin, vStar, uMax, vStar);
  along(uStar, vMin, uStar, vMax);
  init.SetParamOnCurve(tMin);
  collect();
  init.SetParamOnCurve(tMax);
  collect();
}

bool KORRollingEdgeComputer::ProjectOnSolution(double* ioX) const
{
  KORRollingEdgeEquation::CurvePoint curve;
  _equation->EvalCurve(ioX[0], 0, curve);
  KORRollingEdgeEquation::Centre centre;
  _equation->EvalCentre(ioX[1], ioX[2], 0, centre);
  // The section plane through the surface contact, its normal and the curve point.
  const KORMathVector normal = centre.normal ^ (curve.c - centre.contact);
  const double size = normal.Norm();
  if (!(size > KOREpsg * (1.0 + (curve.c - centre.contact).Norm())))
    return false;
  KORGeoFactory* implicitFactory = _factory->GetImplicitGeoFactory();
  if (!implicitFactory)
    implicitFactory = _factory;
  const KORMathPoint origin(centre.contact.GetX(), centre.contact.GetY(), centre.contact.GetZ());
  KORPlane* plane = implicitFactory->CreatePlane(KORMathPlane(origin, normal / size));
  const KORTemporaryObject planeGuard{implicitFactory, plane};
  const KOROwnedOperator<KORIntersectionSurSur> intersection(
    KOROperatorMaker::Standard().CreateIntersection(implicitFactory, plane, _surface));
  if (!intersection)
    return false;
  intersection->Run();
  intersection->BeginningCurve();
  while (intersection->NextCurve())
  {
    KORPCurve* pcurve = intersection->GetPCurve(_surface);
    if (!pcurve)
      continue;
    // The p-curve is made for this call: it goes with the plane.
    const KORTemporaryObject curveGuard{implicitFactory, pcurve};
    KORCrvLimits limits;
    pcurve->GetLimits(limits);
    KORDistanceMinPtCrvMk2 nearest(implicitFactory, origin, pcurve);
    nearest.SetLimits(limits);
    nearest.Run();
    KORRollingEdgeInit init(*_equation, _surfaceLimits, _curveLimits);
    init.SetPCurve(pcurve, limits);
    double pair[2] = {nearest.GetCrvParam().GetParam(), ioX[0]};
    if (!init.Reconverge(pair))
      continue;
    init.Unknowns(pair, ioX);
    return true;
  }
  return false;
}

KORBoolean KORRollingEdgeComputer::ReportInit(KORPCurve*, long iSupport, double* ioPoint, double*, KORBoolean* oOut)
{
  if (iSupport != 0 || !ioPoint)
    return 0;
  double f[2];
  double norm = 0.0;
  _equation->Eval(ioPoint, f);
  if (_equation->IsNull(ioPoint, f, norm))
  {
    if (oOut)
      *oOut = 1;
    return 1;
  }
  const double before[3] = {ioPoint[0], ioPoint[1], ioPoint[2]};
  if (!ProjectOnSolution(ioPoint))
    return 0;
  if (oOut)
  {
    KORRollingEdgeEquation::CurvePoint c0;
    KORRollingEdgeEquation::CurvePoint c1;
    _equation->EvalCurve(before[0], 0, c0);
    _equation->EvalCurve(ioPoint[0], 0, c1);
    KORRollingEdgeEquation::Centre s0;
    KORRollingEdgeEquation::Centre s1;
    _equation->EvalCentre(before[1], before[2], 0, s0);
    _equation->EvalCentre(ioPoint[1], ioPoint[2], 0, s1);
    const double resolution = _factory->GetResolution();
    const double square = resolution * resolution;
    *oOut = (c1.c - c0.c).SquareNorm() < square && (s1.contact - s0.contact).SquareNorm() < square ? 1 : 0;
  }
  return 1;
}

KORBoolean KORRollingEdgeComputer::IsValidResult(KORMathSetOfPointsND* iTrack) const
{
  if (!iTrack || iTrack->GetNumberOfPoints() < 2 || iTrack->GetDimension() != 3)
    return 0;
  const double resolution = _factory->GetResolution();
  const long n = iTrack->GetNumberOfPoints();
  double widest = 0.0;
  double pathC = 0.0;
  double pathS = 0.0;
  KORMathVector c[2];
  KORMathVector s[2];
  KORMathVector firstC;
  KORMathVector firstS;
  for (long i = 0; i < n; ++i)
  {
    const double* x = iTrack->GetPoint(i);
    KORRollingEdgeEquation::CurvePoint curve;
    _equation->EvalCurve(x[0], 0, curve);
    KORRollingEdgeEquation::Centre centre;
    _equation->EvalCentre(x[1], x[2], 0, centre);
    c[i % 2] = curve.c;
    s[i % 2] = centre.contact;
    widest = std::max(widest, (centre.contact - curve.c).Norm());
    if (i == 0)
    {
      firstC = curve.c;
      firstS = centre.contact;
      continue;
    }
    pathC += (c[i % 2] - c[(i + 1) % 2]).Norm();
    pathS += (s[i % 2] - s[(i + 1) % 2]).Norm();
  }
  const long last = (n - 1) % 2;
  const bool moves = (c[last] - firstC).Norm() > resolution || (s[last] - firstS).Norm() > resolution ||
                     pathC > resolution || pathS > resolution;
  return widest > resolution && moves ? 1 : 0;
}
