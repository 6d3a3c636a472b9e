#include "KORConstantFilletCrvCrvComputer.h"

#include "Connect/Framework/KORConnectIteration.h"
#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "KORConstantFilletCrvCrvEquation.h"
#include "KORConstantFilletCrvCrvInit.h"
#include "KORConstantFilletTool.h"
#include "KORFilletTrackMarching.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"

KORConstantFilletCrvCrvComputer::KORConstantFilletCrvCrvComputer(const KORCrvCrvComputerArgs& iArgs) : _domain(5)
{
  _factory = iArgs.factory;
  _resolution = _factory->GetResolution();
  for (int i = 0; i < 2; ++i)
  {
    _curves[i] = iArgs.curve[i];
    _limits[i] = iArgs.limits[i];
  }
  _tool = static_cast<const KORConstantFilletTool*>(iArgs.tool);
  _givenStarts = iArgs.startPoints;
  _system = std::make_unique<KORConstantFilletCrvCrvEquation>(_curves[0], _curves[1], _tool->GetRadius());
}

KORConstantFilletCrvCrvComputer::~KORConstantFilletCrvCrvComputer()
{
  _system.reset();
  _tracks.clear();
}

KORMathImplicitSystem* KORConstantFilletCrvCrvComputer::GetSystem() const { return _system.get(); }

KORMathSetOfPointsNDWithVectors* KORConstantFilletCrvCrvComputer::GetResult() const
{
  KORCheckIterationPosition(_index, GetNumberOfResults(), "GetResult");
  return new KORMathSetOfPointsNDWithVectors(*_tracks[static_cast<std::size_t>(_index)]);
}

int KORConstantFilletCrvCrvComputer::Run()
{
  _tracks.clear();
  _index = -1;
  const double size = _factory->GetModelSize();
  for (int i = 0; i < 2; ++i)
  {
    double low = 0.0;
    double high = 0.0;
    _limits[i].GetExtremities(low, high);
    _domain.SetMin(i, low);
    _domain.SetMax(i, high);
  }
  for (long axis = 2; axis < 5; ++axis)
  {
    _domain.SetMin(axis, -size);
    _domain.SetMax(axis, size);
  }
  _tracks = KORMarchFilletTracks(*_system, _domain, FindStartPoints(), _resolution);
  return 0;
}

KORMathSetOfPointsND KORConstantFilletCrvCrvComputer::FindStartPoints()
{
  KORMathSetOfPointsND starts(5);
  if (_givenStarts && _givenStarts->GetDimension() == 5 && _givenStarts->GetNumberOfPoints() > 0)
  {
    starts = *_givenStarts;
    for (long k = 0; k < starts.GetNumberOfPoints(); ++k)
      if (!_domain.ContainsPoint(starts.GetPoint(k), KORSqrtEpsilon))
        KORExtendIntervalToPoint(_domain, starts.GetPoint(k));
    return starts;
  }
  KORConstantFilletCrvCrvInit init(_tool->GetRadius());
  // Circles about the start, the end and the middle of curve 1 against curve 0, then of curve 0
  // against curve 1.
  for (int around = 1; around >= 0; --around)
  {
    const int other = 1 - around;
    init.SetOtherCurve(_system->GetCurve(other), _limits[other]);
    double low = 0.0;
    double high = 0.0;
    _limits[around].GetExtremities(low, high);
    for (double t : {low, high, 0.5 * (low + high)})
    {
      KORMathVector point;
      KORMathVector tangent;
      _system->GetCurve(around).Eval(t, 1, point, &tangent, nullptr);
      init.SetCircle(point, tangent);
      init.Run();
      init.Beginning();
      while (init.Next())
      {
        double found[4];
        init.GetInitPoint(found);
        double x[5];
        x[around] = t;
        x[other] = found[0];
        x[2] = found[1];
        x[3] = found[2];
        x[4] = found[3];
        starts.AddPoint(x);
      }
    }
  }
  return starts;
}
