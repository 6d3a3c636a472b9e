#ifndef KORPParabolaEquationX_h
#define KORPParabolaEquationX_h

#include "PCurves/KORPConicEquation.h"

// The abscissa of a parabola x = y^2 / (2 p) in its own frame, as a function of the parameter s that
// behaves like the arc length near the vertex and like x far from it: X(s) = s^2 / sqrt(s^2 + 4 p^2).
class KORPParabolaEquationX : public KORPConicEquation<KORPParabolaEquationX>
{
public:
  explicit KORPParabolaEquationX(double iFocalParam);
  const char* IsA() const override;
  // The value (iOrder 0) or a derivative, for reals and intervals alike.
  template <class T>
  T Order(const T& iS, int iOrder) const;

private:
  double _p;
  double _p2;
};

#endif
