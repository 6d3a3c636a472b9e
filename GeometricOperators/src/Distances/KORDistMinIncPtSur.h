#ifndef KORDistMinIncPtSur_h
#define KORDistMinIncPtSur_h

#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

class KORSurface;

// The point of a surface nearest to a point P inside a rectangle of parameters: in closed form on
// planes, cylinders, spheres, cones and tori, by a search along the profile on surfaces of revolution
// and by a grid search on any surface. In inclusion mode it tells whether P lies on the surface within
// a tolerance, on which side, and whether the solution sits on a seam. One object serves one point
// and one rectangle; RunCanonic and RunFast may follow each other.
class KORDistMinIncPtSur
{
public:
  // Minimum-distance mode.
  KORDistMinIncPtSur(const KORMathPoint& iPoint, const KORSurface* iSurface, const KORSurLimits& iLimits,
                     unsigned char iSearchOnBoundary);
  // Inclusion mode within iTolerance.
  KORDistMinIncPtSur(const KORMathPoint& iPoint, const KORSurface* iSurface, const KORSurLimits& iLimits,
                     double iTolerance, unsigned char iSearchOnBoundary);

  // Non-zero when the surface's kind has a closed form or a search of its own (the results are then
  // final), 0 when the caller must search by another method.
  int RunCanonic();
  // 1 when the grid search kept a point, else 0.
  int RunFast();

  KORSurParam GetSurParam() const { return _param; }
  double GetDistance() const { return _distance; }
  int GetNumberOfPoints() const { return _numberOfPoints; }
  // +1 on the side of the outward direction, -1 on the other, 0 on the surface.
  int GetSignature() const { return _signature; }
  // 1 when the solution lies on a seam in u (in v).
  int GetFrontU() const { return _frontU; }
  int GetFrontV() const { return _frontV; }

private:
  // The nearest point of the whole canonical surface.
  struct Foot
  {
    KORMathPoint point;
    double squareDistance = 0.0;
    // A radius of the surface times KOREpsg.
    double radiusTolerance = 0.0;
    KORMathVector outward;
  };
  enum class FrontTest
  {
    FirstMatch,
    UThenV
  };

  bool IsInclusion() const { return _inclusion != 0; }
  double SquareTolerance() const { return _tolerance * _tolerance; }
  double SquareDistanceAt(double iU, double iV) const;
  KORMathPoint PointAt(double iU, double iV) const;

  int RunPlane();
  int RunRevolution();
  // Fills the foot on a cylinder, sphere, cone or torus; false when inclusion rejects the point.
  bool FootOnCylinder(Foot& oFoot) const;
  bool FootOnSphere(Foot& oFoot) const;
  bool FootOnCone(Foot& oFoot) const;
  bool FootOnTorus(Foot& oFoot) const;
  // What the four closed forms share once the foot is known.
  int FinishCanonic(const Foot& iFoot, FrontTest iFronts);
  void LimitsTreatment(double iU, double iV, double iEpsilon);
  void DetectFronts(const KORMathPoint& iFoot, double iU, double iV, double iRadiusTolerance, FrontTest iFronts);

  KORMathPoint _point;
  const KORSurface* _surface;
  const KORSurface* _representation;
  unsigned char _searchOnBoundary;
  KORSurLimits _limits;
  double _uMin = 0.0;
  double _uMax = 0.0;
  double _vMin = 0.0;
  double _vMax = 0.0;
  int _inclusion = 0;
  double _tolerance = 0.0;

  double _distance = 0.0;
  int _numberOfPoints = 0;
  int _signature = 0;
  KORSurParam _param;
  int _frontU = 0;
  int _frontV = 0;
};

#endif
