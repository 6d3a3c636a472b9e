#ifndef KORQuinticInterpolation_h
#define KORQuinticInterpolation_h

class KORGeoFactory;
class KORMathNurbsMultiForm;
class KORMathSetOfPointsND;
class KORNurbsCurve;
class KORPNurbs;
class KORPSpline;
class KORSplineCurve;
class KORSurface;

// Interpolation of points by a piecewise quintic Hermite curve, C2 at the points, whose first and
// second derivatives the operator chooses (C4 where nothing is imposed). Results are read after Run;
// each result operation creates a new object. Curves in the wrong dimension are null.
class KORQuinticInterpolation
{
public:
  virtual ~KORQuinticInterpolation() = default;

  virtual void Run() = 0;
  // 1: the imposed derivatives keep their lengths; 0: those lengths are taken from the free solution.
  virtual void SetExactDerivatives(long iExact) = 0;
  // One flag per point (borrowed); once given, they replace the global flag for that derivative.
  virtual void SetExactFirstDerivatives(const long* iExact) = 0;
  virtual void SetExactSecondDerivatives(const long* iExact) = 0;
  // In dimension 3.
  virtual KORNurbsCurve* GetNurbsCurve(KORGeoFactory* iFactory) = 0;
  // In dimension 2, on the surface's parameter plane.
  virtual KORPNurbs* GetPNurbs(KORGeoFactory* iFactory, KORSurface* iSurface) = 0;
  virtual KORSplineCurve* GetSplineCurve(KORGeoFactory* iFactory) = 0;
  virtual KORPSpline* GetPSpline(KORGeoFactory* iFactory, KORSurface* iSurface) = 0;
  // Owned by the caller; null when the dimension is not a multiple of iFormDimension.
  virtual KORMathNurbsMultiForm* GetMultiForm(long iFormDimension) = 0;
  // The derivative sets, handed over to the caller: the operator no longer deletes them.
  virtual KORMathSetOfPointsND* GetTangents() = 0;
  virtual KORMathSetOfPointsND* GetSecondDerivatives() = 0;
};

#endif
