#include "KORCurveMappingOpe.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Pieces/KORConnectLimitSides.h"
#include "Connect/Marching/KORConnectMarchedTracks.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORCurveMappingImage.h"
#include "KORCurveMappingOpeInit.h"
#include "KORCurveMappingOpeTool.h"
#include "KORGeoFactory.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORSurface.h"

KORCurveMappingOpe::KORCurveMappingOpe(const KORCrvSurComputerArgs& iArgs)
  : _input(static_cast<KORPCurve*>(iArgs.curve)), _curveLimits(iArgs.curveLimits), _surface(iArgs.surface),
    _surfaceLimits(iArgs.surfaceLimits), _tool(static_cast<const KORCurveMappingOpeTool*>(iArgs.tool)),
    _startPoints(iArgs.startPoints), _domain(3)
{
  _factory = iArgs.factory;
  _equation = std::make_unique<KORCurveMappingOpeEquation>(_input, _tool);
}

KORCurveMappingOpe::~KORCurveMappingOpe() = default;

KORBoolean KORCurveMappingOpe::Next() { return ++_index < GetNumberOfResults() ? 1 : 0; }

KORMathSetOfPointsNDWithVectors* KORCurveMappingOpe::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

long KORCurveMappingOpe::GetInitIndex() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetInitIndex");
  return _tracks[static_cast<std::size_t>(_index)]->GetNumberOfPoints() / 2;
}

long KORCurveMappingOpe::GetConfiguration() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetConfiguration");
  return _configurations[static_cast<std::size_t>(_index)];
}

bool KORCurveMappingOpe::AcceptedStart(const double* iPoint) const
{
  KORSurParam uv;
  _surface->CreateParam(iPoint[1], iPoint[2], uv);
  if (!_surfaceLimits.IsContaining(uv, _factory->GetResolution()))
    return false;
  double tangent[3];
  return _equation->EvalTangent(iPoint, tangent) != 3;
}

std::unique_ptr<KORMathSetOfPointsNDWithVectors> KORCurveMappingOpe::ComputeInitPoints() const
{
  auto starts = std::make_unique<KORMathSetOfPointsNDWithVectors>(3);
  double tangent[3] = {};
  std::vector<double> points;
  if (_startPoints)
  {
    if (_startPoints->GetDimension() == 3)
      points.assign(_startPoints->GetPoints(), _startPoints->GetPoints() + 3 * _startPoints->GetNumberOfPoints());
  }
  else
  {
    const double w0 = _curveLimits.GetLowParam();
    const double w1 = _curveLimits.GetHighParam();
    for (double w : {w0, w1, 0.5 * (w0 + w1)})
    {
      const KORCurveMappingImage image = KORCurveMappingImageAt(_equation->GetU(), _equation->GetV(), *_tool, w);
      const double point[3] = {w, image.u, image.v};
      if (AcceptedStart(point))
        points.insert(points.end(), point, point + 3);
    }
    if (points.empty())
    {
      KORVisitLimitSides(_factory, _surface, _surfaceLimits, [&](KORPLine* iLine, const KORCrvLimits& iLineLimits) {
        KORCurveMappingOpeInit finder(_input, _curveLimits, iLine, iLineLimits, _tool);
        finder.Run();
        finder.Beginning();
        while (finder.Next())
        {
          double ws[2] = {};
          finder.GetInitPoint(ws);
          double point[3] = {ws[0]};
          KORPCurveUVAt(*iLine, ws[1], point + 1);
          if (AcceptedStart(point))
            points.insert(points.end(), point, point + 3);
        }
      });
    }
  }
  for (std::size_t i = 0; i < points.size(); i += 3)
  {
    _equation->EvalTangent(points.data() + i, tangent);
    starts->AddPointWithVector(points.data() + i, tangent);
  }
  return starts;
}

bool KORCurveMappingOpe::ComputeTrackConfiguration(const KORMathSetOfPointsNDWithVectors& iTrack,
                                                   long& oConfiguration) const
{
  const long n = iTrack.GetNumberOfPoints();
  if (n < 2)
    return false;
  const double resolution = _factory->GetResolution();
  auto curveAt = [&](long i) {
    KORCrvParam w;
    _input->CreateParam(iTrack.GetPoint(i)[0], w);
    return KORPointAt(*_input, w);
  };
  auto surfaceAt = [&](long i) {
    const double* x = iTrack.GetPoint(i);
    return KORPointAt(*_surface, KORSurParamAt(*_surface, x[1], x[2]));
  };
  oConfiguration = 1;
  if (curveAt(0).DistanceTo(curveAt(n - 1)) > resolution && surfaceAt(0).DistanceTo(surfaceAt(n - 1)) > resolution)
    return true;
  double curveLength = 0.0;
  double surfaceLength = 0.0;
  for (long i = 1; i < n; ++i)
  {
    curveLength += curveAt(i).DistanceTo(curveAt(i - 1));
    surfaceLength += surfaceAt(i).DistanceTo(surfaceAt(i - 1));
  }
  if (curveLength < resolution)
    oConfiguration = 2;
  if (surfaceLength < resolution)
    oConfiguration = 4;
  return curveLength > resolution || surfaceLength > resolution;
}

int KORCurveMappingOpe::Run()
{
  _tracks.clear();
  _configurations.clear();
  _index = -1;
  _startIndex = 0;
  double u0 = 0.0;
  double v0 = 0.0;
  double u1 = 0.0;
  double v1 = 0.0;
  _surfaceLimits.GetExtremities(u0, v0, u1, v1);
  _domain.SetInterval(0, KORMathInterval(_curveLimits.GetLowParam(), _curveLimits.GetHighParam()));
  _domain.SetInterval(1, KORMathInterval(u0, u1));
  _domain.SetInterval(2, KORMathInterval(v0, v1));
  const double resolution = _factory->GetResolution();
  const KORMathAttrString singularity(AttrSingularity, 1);
  const KORMathAttrRepartition repartition(30.0 * resolution, 0.1 * resolution, 0.1 * _domain.Width());
  const KORMathAttrString withVectors(AttrWithVectors, 1);
  KORMathAttrList options(singularity);
  options.AddAttribute(repartition);
  options.AddAttribute(withVectors);

  const std::unique_ptr<KORMathSetOfPointsNDWithVectors> starts = ComputeInitPoints();
  const long count = starts->GetNumberOfPoints();
  if (count == 0)
    return 0;
  KORConnectMarchedTracks marched(count);
  long marchedCount = 0;
  _equation->SolveMultipleSolutions(_domain, marchedCount, count, *starts, marched.tracks.data(), &options);
  for (KORMathSetOfPointsNDWithVectors*& slot : marched.tracks)
  {
    if (!slot)
      continue;
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(slot);
    slot = nullptr;
    long configuration = 1;
    if (!ComputeTrackConfiguration(*track, configuration))
      continue;
    const long n = track->GetNumberOfPoints();
    if (track->GetPoint(n - 1)[0] < track->GetPoint(n - 2)[0])
      track->AutoInvert();
    _tracks.push_back(std::move(track));
    _configurations.push_back(configuration);
  }
  if (_tracks.size() == 1)
    _startIndex = _tracks.front()->DistanceMin(starts->GetPoint(0));
  return 0;
}

KORBoolean KORCurveMappingOpe::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                  KORCrvParam& ioParam)
{
  if (!iPCurve)
    return 0;
  KORCurveMappingOpeInit finder(_input, _curveLimits, iPCurve, iLimits, _tool);
  double point[2] = {0.5 * (_curveLimits.GetLowParam() + _curveLimits.GetHighParam()), ioParam.GetParam()};
  if (!finder.Reconverge(point))
    return 0;
  iPCurve->CreateParam(point[1], ioParam);
  return 1;
}
