#ifndef KORReflectCurveInit_h
#define KORReflectCurveInit_h

#include "KORCrvParam.h"
#include "KORTOVOperator.h"

#include <vector>

class KOREdgeCurve;
class KORMathVector;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;

// Where reflect lines of a surface cross an edge: the points of the edge curve between two of its points
// at which the surface normal N makes the angle a with the direction D (N.D = cos a), found on the edge
// curve's p-curve on the surface, confused points merged, in the order from the first given point to
// the second. The inputs are borrowed; the points handed out belong to the factory's container.
class KORReflectCurveInit : public KORTOVOperator
{
public:
  KORReflectCurveInit(KORGeoFactory* iFactory, KOREdgeCurve* iEdge, KORPointOnEdgeCurve* iStart,
                      KORPointOnEdgeCurve* iEnd, KORSurface* iSurface, const KORMathVector& iDirection,
                      double iAngle);
  ~KORReflectCurveInit() override;

  // Without a p-curve of the edge curve on the surface there are no points.
  int Run() override;
  long GetNumberOfPoints() const { return _count; }
  void BeginningPoint() { _current = -1; }
  unsigned char NextPoint();
  // The point of the current result, made on the first request and the same object afterwards; null
  // before NextPoint or after the last point.
  KORPointOnEdgeCurve* GetPointOnEdgeCurve();

private:
  // The roots arc by arc between the ordered limits, as global parameters of the p-curve.
  void SolveArcs();
  // Of sorted parameters whose points are confused on the p-curve, one stays.
  void MergeConfused();

  KOREdgeCurve* _edge;
  KORPointOnEdgeCurve* _start;
  KORPointOnEdgeCurve* _end;
  KORSurface* _surface;
  double _direction[3];
  double _angle;
  KORPCurve* _pCurve = nullptr;
  KORCrvParam _startParam;
  KORCrvParam _endParam;
  // The global parameters of the results on the p-curve, in the order handed out.
  std::vector<double> _params;
  long _count = 0;
  long _current = -1;
  std::vector<KORPointOnEdgeCurve*> _created;
};

#endif
