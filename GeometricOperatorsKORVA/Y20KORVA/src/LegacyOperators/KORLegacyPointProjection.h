#ifndef KORLegacyPointProjection_h
#define KORLegacyPointProjection_h

#include "LegacyOperators/KORLegacyResults.h"

#include "ListOfKORPointOnCurve.h"
#include "ListOfKORPointOnSurface.h"

class KORCartesianPoint;
class KORCurve;
class KORPoint;
class KORSurface;

// The run and the results that the two point projections share: the projected points (bound, a
// reference held on each), the points on the curve or the surface made for a Bezier input, the index.
class KORLegacyPointProjection
{
public:
  // The target is the curve when one is given, else the surface.
  KORLegacyPointProjection(KORGeoFactory* iFactory, const KORPoint* iPoint, KORCurve* iCurve, KORSurface* iSurface);
  void Run();

  void BeginningPoint() { _index = -1; }
  bool NextPoint() { return ++_index < Count(); }
  long Count() const { return _points.Count(); }
  KORCartesianPoint* Current() const;
  // The point made on the target (a Bezier curve, a Bezier surface) for the current point, null when
  // none was made.
  KORPointOnCurve* CurrentOnCurve() const { return _onCurveList[static_cast<int>(_index)]; }
  KORPointOnSurface* CurrentOnSurface() const { return _onSurfaceList[static_cast<int>(_index)]; }
  // The distance between the input point and the current point; 0 outside the points.
  double Distance() const;
  // Clears the results (a failed run keeps none of them).
  void Clear();

private:
  KORGeoFactory* _factory;
  const KORPoint* _point;
  KORCurve* _curve;
  KORSurface* _surface;
  KORLegacyBoundResults _points;
  ListOfKORPointOnCurve _onCurveList;
  ListOfKORPointOnSurface _onSurfaceList;
  int _previousCount = 0;
  long _index = -1;
};

#endif
