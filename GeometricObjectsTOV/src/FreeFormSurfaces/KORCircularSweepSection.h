#ifndef KORCircularSweepSection_h
#define KORCircularSweepSection_h

// One coordinate of a circular sweep section, f(x, y) = C(x) + E(x) cos(phi) +
// H(x) sin(phi) with phi = sigma(x) y + pi / 4, and its partial derivatives up
// to order 3.
//
// The inputs hold the value and the first three derivatives in x of C, E, H and
// sigma at x. The output holds, in this order, f, fx, fy, fxx, fxy, fyy, fxxx,
// fxxy, fxyy, fyyy.
namespace KORCircularSweepSection
{
enum Index
{
  F = 0,
  Fx,
  Fy,
  Fxx,
  Fxy,
  Fyy,
  Fxxx,
  Fxxy,
  Fxyy,
  Fyyy,
  Count
};

void Derivatives(const double iC[4], const double iE[4], const double iH[4], const double iSigma[4], double iY,
                 double oDerivs[Count]);
} // namespace KORCircularSweepSection

#endif
