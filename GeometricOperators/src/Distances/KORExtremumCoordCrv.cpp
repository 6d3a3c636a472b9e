#include "KORExtremumCoordCrv.h"

#include "Distances/KORDistanceCrvSurMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathBox.h"
#include "KORMathPlane.h"
#include "KORPlane.h"

#include <algorithm>

KORExtremumCoordCrv::KORExtremumCoordCrv(KORGeoFactory* iFactory, KORCurve** iCurves, long iCount,
                                         KORCrvLimits* iLimits, Direction iDirection, MinMax iSense)
  : _curves(iCurves), _factory(iFactory), _limits(iLimits), _count(iCount), _direction(iDirection), _sense(iSense)
{
}

void KORExtremumCoordCrv::SetSearch(Direction iDirection, MinMax iSense)
{
  _direction = iDirection;
  _sense = iSense;
}

void KORExtremumCoordCrv::GetPointSolution(long& oIndex, KORCrvParam& oParam) const
{
  oIndex = _index;
  oParam = _param;
}

int KORExtremumCoordCrv::Run()
{
  KORCheckPositive(static_cast<double>(_count), "KORExtremumCoordCrv");
  const bool minimum = _sense == Minimum;
  const double size = _factory->GetModelSize();
  const int axis = static_cast<int>(_direction);
  // A plane across the axis beyond every box: the distance to it measures the coordinate.
  double bound = minimum ? size : -size;
  KORMathBox box;
  double corner[3];
  for (long i = 0; i < _count; ++i)
  {
    _curves[i]->GetBox(_limits[i], box);
    (minimum ? box.GetLow() : box.GetHigh()).GetCoord(corner);
    bound = minimum ? std::min(bound, corner[axis]) : std::max(bound, corner[axis]);
  }
  double origin[3] = {0.0, 0.0, 0.0};
  double normal[3] = {0.0, 0.0, 0.0};
  origin[axis] = bound;
  normal[axis] = 1.0;
  KORPlane* plane = _factory->CreatePlane(KORMathPlane(KORMathPoint(origin[0], origin[1], origin[2]),
                                                       KORMathVector(normal[0], normal[1], normal[2])));
  const KORTemporaryObject temporary{_factory, plane};

  double best = size;
  KORDistanceCrvSurMk2 distance(_factory, _curves[0], plane, KORAbsoluteMinDist);
  for (long i = 0; i < _count; ++i)
  {
    if (i > 0)
      distance.SetCurve(_curves[i]);
    distance.SetCurveLimits(_limits[i]);
    distance.Run();
    distance.BeginningPoint();
    while (distance.NextPoint())
    {
      if (distance.GetDistance() < best)
      {
        best = distance.GetDistance();
        _param = distance.GetCrvParam();
        _index = i;
      }
    }
  }
  _extremum = minimum ? bound + best : bound - best;
  return 0;
}
