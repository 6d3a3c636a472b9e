#ifndef KORExtremumCoordCrv_h
#define KORExtremumCoordCrv_h

#include "KORCrvParam.h"

class KORCrvLimits;
class KORCurve;
class KORGeoFactory;

// The smallest or largest X, Y or Z over curves each restricted to limits, with the curve and the
// parameter where it is reached: the minimum distance from the curves to a plane across the axis
// placed beyond their boxes. The arrays of curves and limits are borrowed.
class KORExtremumCoordCrv
{
public:
  enum Direction
  {
    X = 0,
    Y = 1,
    Z = 2
  };
  enum MinMax
  {
    Minimum = 0,
    Maximum = 1
  };

  KORExtremumCoordCrv(KORGeoFactory* iFactory, KORCurve** iCurves, long iCount, KORCrvLimits* iLimits,
                      Direction iDirection, MinMax iSense);

  void SetSearch(Direction iDirection, MinMax iSense);
  // Raises 0x2000a without curves; 0 otherwise. The first curve reaching the extremum is kept.
  int Run();
  double GetExtremum() const { return _extremum; }
  void GetPointSolution(long& oIndex, KORCrvParam& oParam) const;

private:
  KORCurve** _curves;
  double _extremum = 0.0;
  KORCrvParam _param;
  long _index = 0;
  KORGeoFactory* _factory;
  KORCrvLimits* _limits;
  long _count;
  Direction _direction;
  MinMax _sense;
};

#endif
