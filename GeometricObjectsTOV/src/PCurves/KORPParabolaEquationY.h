#ifndef KORPParabolaEquationY_h
#define KORPParabolaEquationY_h

#include "PCurves/KORPConicEquation.h"

// The ordinate of a parabola x = y^2 / (2 p) in its own frame, as a function of the parameter s of
// KORPParabolaEquationX: Y(s) = sqrt(2 p) s / (s^2 + 4 p^2)^(1/4), so that X = Y^2 / (2 p).
class KORPParabolaEquationY : public KORPConicEquation<KORPParabolaEquationY>
{
public:
  explicit KORPParabolaEquationY(double iFocalParam);
  const char* IsA() const override;
  // The value (iOrder 0) or a derivative, for reals and intervals alike.
  template <class T>
  T Order(const T& iS, int iOrder) const;

  // The parameter s of an ordinate y (the exact inverse of Y); 0 within iResolution of 0.
  static double ParamOfOrdinate(double iY, double iFocalParam, double iResolution);

private:
  double _p;
  double _p2;
};

#endif
