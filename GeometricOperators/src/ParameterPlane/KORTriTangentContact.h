#ifndef KORTriTangentContact_h
#define KORTriTangentContact_h

#include "KORMathFunctionX.h"

#include <cmath>

// A point of a p-curve with its unit tangent (a, b) and, when asked, their derivatives in t; the
// side s turns the left normal (-b, a) towards the centre. Shared by the tri-tangent systems.
struct KORTriTangentContact
{
  double x = 0.0, y = 0.0, dx = 0.0, dy = 0.0;
  double a = 0.0, b = 0.0, da = 0.0, db = 0.0;
  double s = 1.0;

  void Read(const KORMathFunctionX* iX, const KORMathFunctionX* iY, double iSide, double iT, bool iDerivatives)
  {
    s = iSide;
    const long mask = iDerivatives ? 0x7 : 0x3;
    double ddx = 0.0, ddy = 0.0;
    iX->Eval(iT, mask, &x, &dx, &ddx);
    iY->Eval(iT, mask, &y, &dy, &ddy);
    const double speed = std::hypot(dx, dy);
    if (speed == 0.0)
      return;
    a = dx / speed;
    b = dy / speed;
    if (!iDerivatives)
      return;
    const double speedDeriv = (dx * ddx + dy * ddy) / speed;
    const double square = speed * speed;
    da = (ddx * speed - dx * speedDeriv) / square;
    db = (ddy * speed - dy * speedDeriv) / square;
  }
};

#endif
