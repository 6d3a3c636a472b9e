#include "KORConstantFilletPtSurComputer.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Framework/KORConnectIteration.h"
#include "Distances/KORDistanceMinPtSurImp.h"
#include "Frame/KORTemporaryObject.h"
#include "KORConstantFilletPtSurEquation.h"
#include "KORConstantFilletPtSurInit.h"
#include "KORConstantFilletTool.h"
#include "KORFilletTrackMarching.h"
#include "KORGeoFactory.h"
#include "KORPLine.h"
#include "KORPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"

namespace
{
KORMathPoint CoordinatesOf(const KORPoint* iPoint)
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  iPoint->GetCoord(x, y, z);
  return KORMathPoint(x, y, z);
}
} // namespace

KORConstantFilletPtSurComputer::KORConstantFilletPtSurComputer(const KORPtSurComputerArgs& iArgs) : _domain(2)
{
  _factory = iArgs.factory;
  _resolution = _factory->GetResolution();
  _surface = iArgs.surface;
  _limits = iArgs.surfaceLimits;
  _orientation = iArgs.surfaceOrientation;
  _tool = static_cast<const KORConstantFilletTool*>(iArgs.tool);
  _givenStarts = iArgs.startPoints;
  _system = std::make_unique<KORConstantFilletPtSurEquation>(CoordinatesOf(iArgs.point), _surface, _orientation,
                                                             _tool->GetRadius());
}

KORConstantFilletPtSurComputer::~KORConstantFilletPtSurComputer()
{
  _tracks.clear();
  _system.reset();
}

KORMathImplicitSystem* KORConstantFilletPtSurComputer::GetSystem() const { return _system.get(); }

KORMathSetOfPointsNDWithVectors* KORConstantFilletPtSurComputer::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

long KORConstantFilletPtSurComputer::GetConfiguration() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetConfiguration");
  return 1;
}

int KORConstantFilletPtSurComputer::Run()
{
  _tracks.clear();
  _index = -1;
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _limits.GetExtremities(uMin, vMin, uMax, vMax);
  _domain.SetMin(0, uMin);
  _domain.SetMax(0, uMax);
  _domain.SetMin(1, vMin);
  _domain.SetMax(1, vMax);
  _tracks = KORMarchFilletTracks(*_system, _domain, FindStartPoints(), _resolution);
  return 0;
}

KORMathSetOfPointsND KORConstantFilletPtSurComputer::FindStartPoints()
{
  KORMathSetOfPointsND starts(2);
  if (_givenStarts && _givenStarts->GetDimension() == 2 && _givenStarts->GetNumberOfPoints() > 0)
  {
    starts = *_givenStarts;
    return starts;
  }
  KORGeoFactory* implicitFactory = _factory->GetImplicitGeoFactory();
  if (!implicitFactory)
    implicitFactory = _factory;
  const double uMin = _domain.GetMin(0);
  const double uMax = _domain.GetMax(0);
  const double vMin = _domain.GetMin(1);
  const double vMax = _domain.GetMax(1);
  KORPLine* line =
    implicitFactory->CreatePLine(KORSurParamAt(*_surface, uMin, vMin), KORSurParamAt(*_surface, uMin, vMax), _surface);
  const KORTemporaryObject lineGuard{implicitFactory, line};
  KORConstantFilletPtSurInit init(*_system);
  auto search = [&](double iU0, double iV0, double iU1, double iV1) {
    line->Set(KORSurParamAt(*_surface, iU0, iV0), KORSurParamAt(*_surface, iU1, iV1), _surface);
    KORCrvLimits limits;
    line->GetLimits(limits);
    init.SetPCurve(line, limits);
    init.Run();
    init.Beginning();
    while (init.Next())
    {
      double t = 0.0;
      init.GetInitPoint(&t);
      KORCrvParam param;
      line->CreateParam(t, param);
      KORSurParam uv;
      line->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
      const double point[2] = {uv.GetParamU(), uv.GetParamV()};
      starts.AddPoint(point);
    }
  };
  search(uMin, vMin, uMin, vMax);
  search(uMin, vMax, uMax, vMax);
  search(uMin, vMin, uMax, vMin);
  search(uMax, vMin, uMax, vMax);
  if (starts.GetNumberOfPoints() > 0)
    return starts;
  // No start on the borders: the lines through the foot of the point.
  KORDistanceMinPtSurImp foot(_factory, _system->GetPoint(), _surface);
  foot.SetLimits(_limits);
  foot.SetSearchOnBoundary(0);
  foot.Run();
  if (!foot.IsASolution())
    return starts;
  const KORSurParam at = foot.GetSurParam();
  search(uMin, at.GetParamV(), uMax, at.GetParamV());
  search(at.GetParamU(), vMin, at.GetParamU(), vMax);
  return starts;
}
