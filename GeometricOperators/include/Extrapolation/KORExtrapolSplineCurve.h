#ifndef KORExtrapolSplineCurve_h
#define KORExtrapolSplineCurve_h

class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORPSpline;
class KORSplineCurve;

// Curvature-continuous extension of a spline curve or p-spline beyond one end, in place: the spline is
// rewritten as a NURBS curve of its own shape, that curve is extended, and the spline takes the
// extension's points and derivatives at its last three knots. A cubic spline whose second derivative
// jumps at a knot has no quintic form of its shape: it takes cubic arcs over the same knots, a run-out
// whose second derivative falls to zero, then the straight piece. Without room for an extension the
// spline is left as it is. Made and run by its creation function; freed with Remove.
class KORExtrapolSplineCurve
{
public:
  KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORSplineCurve* iSpline, double iLength, const KORCrvParam& iEnd);
  KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORPSpline* iSpline, double iLength, const KORCrvParam& iEnd);
  KORExtrapolSplineCurve(const KORExtrapolSplineCurve&) = delete;
  KORExtrapolSplineCurve& operator=(const KORExtrapolSplineCurve&) = delete;
  virtual ~KORExtrapolSplineCurve() = default;

  void Run();
  // 1 the start, 2 the end.
  int GetSide() const { return _side; }

private:
  KORExtrapolSplineCurve(KORGeoFactory* iFactory, KORCurve* iCurve, double iLength, const KORCrvParam& iEnd);
  // A new NURBS curve (p-NURBS) of the factory reproducing the spline, through a quintic knot vector.
  KORCurve* Convert() const;
  void UpdateSplineWithNurbs(const KORCurve* iNurbs);

  KORGeoFactory* _factory;
  KORCurve* _curve;
  KORSplineCurve* _spline = nullptr;
  KORPSpline* _pspline = nullptr;
  int _side;
  double _length;
  double _endValue;
  int _dimension;
};

KORExtrapolSplineCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORSplineCurve* iSpline, const double& iLength,
                                            const KORCrvParam& iEnd);
KORExtrapolSplineCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORPSpline* iSpline, const double& iLength,
                                            const KORCrvParam& iEnd);
// Deletes the object; null does nothing.
void Remove(KORExtrapolSplineCurve* iExtrapolation);

#endif
