#ifndef KORPtSurCanonic_h
#define KORPtSurCanonic_h

#include "KORIsoParameter.h"
#include "KORMathVector.h"
#include "KORPtSur.h"

class KORCone;
class KORCylinder;
class KORSphere;
class KORTorus;

// The point/surface engine of planes, cylinders, spheres, cones and tori: the feet of the point on the
// unlimited shape in closed form, then the limits and the seams of the parameter rectangle.
class KORPtSurCanonic : public KORPtSur
{
public:
  KORPtSurCanonic(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);

  void SetLimits(const KORSurLimits& iLimits) override;
  void Run() override;

protected:
  // A foot outside the limits replaced by the nearest corner or side point of the rectangle.
  void LimitsTreatment(KORSurParam& ioParam, double& ioSquaredDistance, double iTolerance);
  // The twins, on the opposite sides of a closed rectangle, of a stored foot at (u, v).
  void FrontiereTreatment(double iU, double iV, const KORMathPoint& iFoot, double iSquaredDistance, long iSignature,
                          double iTolerance);

private:
  enum class Shape
  {
    Plane,
    Cylinder,
    Cone,
    Sphere,
    Torus,
    Other
  };

  // A foot of the unlimited shape with its squared distance and the centre its side is seen from.
  struct Foot
  {
    KORMathPoint point;
    double squaredDistance;
    KORMathPoint centre;
  };

  void RunPlane();
  void RunCylinder();
  void RunCone();
  void RunSphere();
  void RunTore();

  void CacheLimits();
  bool ParamOf(const KORMathPoint& iFoot, KORSurParam& oParam) const;
  // Brings a value within a relative KOREpsg of a limit onto it; whether (u, v) is then inside.
  bool SnapInside(KORSurParam& ioParam) const;
  bool TooFar(double iSquaredDistance) const;
  long SideOf(const KORSurParam& iParam) const;
  // Stores a foot inside the limits and its seam twins.
  void StoreInside(const KORSurParam& iParam, const KORMathPoint& iFoot, double iSquaredDistance, long iSignature,
                   double iTolerance);
  // Stores the boundary point that replaces a foot outside the limits, unless too far.
  bool StoreClamped(KORSurParam& ioParam, double iSquaredDistance, double iTolerance);
  void StoreIsoCurve(KORIsoParameter iIso, const KORSurParam& iParam, double iSquaredDistance, long iSignature);
  void StoreCorner(double iU, double iV, double iSquaredDistance);

  KORMathPoint _origin;
  KORMathVector _first;
  KORMathVector _second;
  KORMathVector _third;
  double _umin = 0.;
  double _umax = 0.;
  double _vmin = 0.;
  double _vmax = 0.;
  Shape _shape = Shape::Other;
  // The representation as its own kind, found once: its radii and angles are read at each run.
  const KORCylinder* _cylinder = nullptr;
  const KORCone* _cone = nullptr;
  const KORSphere* _sphere = nullptr;
  const KORTorus* _torus = nullptr;
};

#endif
