#ifndef KORMathTorusTerms_h
#define KORMathTorusTerms_h

#include "KORMathScalarFunctions.h"

#include <utility>

// The formulas of a torus S(u, v) = O + (R + r cos(p)) D + r sin(p) K with D = cos(t) I + sin(t) J,
// t = a u and p = b v, and of its derivatives up to the third order, written once for the whole
// point (Coefficient a vector, O taken from the origin), for one coordinate (Coefficient double) and
// for the enclosure of one coordinate over a box of parameters (Scalar KORMathInterval), so that the
// surface and its coordinate equations compute alike.
template <class Coefficient, class Scalar = double>
struct KORMathTorusTerms
{
  using Value = decltype(std::declval<Scalar>() * std::declval<Coefficient>());

  // The values at one parameter: D, E = -sin(t) I + cos(t) J, rho = R + r cos(p), r sin(p), r cos(p).
  struct At
  {
    Value d;
    Value e;
    Scalar rho;
    Scalar rSinPhi;
    Scalar rCosPhi;
  };

  Coefficient o;
  Coefficient i;
  Coefficient j;
  Coefficient k;
  double majorRadius;
  double minorRadius;
  double a;
  double b;

  // The terms of coordinate iM (Coefficient a vector).
  KORMathTorusTerms<double> Coordinate(int iM) const
  {
    double om[3];
    double im[3];
    double jm[3];
    double km[3];
    o.GetCoord(om);
    i.GetCoord(im);
    j.GetCoord(jm);
    k.GetCoord(km);
    return {om[iM], im[iM], jm[iM], km[iM], majorRadius, minorRadius, a, b};
  }

  At ValuesAt(const Scalar& iU, const Scalar& iV) const
  {
    const Scalar cosTheta = KORMathCos(iU * a);
    const Scalar sinTheta = KORMathSin(iU * a);
    const Scalar cosPhi = KORMathCos(iV * b);
    const Scalar sinPhi = KORMathSin(iV * b);
    return {cosTheta * i + sinTheta * j, -sinTheta * i + cosTheta * j, majorRadius + minorRadius * cosPhi,
            minorRadius * sinPhi, minorRadius * cosPhi};
  }

  Value Point(const At& iAt) const { return o + iAt.rho * iAt.d + iAt.rSinPhi * k; }
  Value DerivU(const At& iAt) const { return (a * iAt.rho) * iAt.e; }
  Value DerivV(const At& iAt) const { return b * (iAt.rCosPhi * k - iAt.rSinPhi * iAt.d); }
  Value DerivUU(const At& iAt) const { return (-a * a * iAt.rho) * iAt.d; }
  Value DerivUV(const At& iAt) const { return (-a * b * iAt.rSinPhi) * iAt.e; }
  Value DerivVV(const At& iAt) const { return (-b * b) * (iAt.rCosPhi * iAt.d + iAt.rSinPhi * k); }
  Value DerivUUU(const At& iAt) const { return (-a * a * a * iAt.rho) * iAt.e; }
  Value DerivUUV(const At& iAt) const { return (a * a * b * iAt.rSinPhi) * iAt.d; }
  Value DerivUVV(const At& iAt) const { return (-a * b * b * iAt.rCosPhi) * iAt.e; }
  Value DerivVVV(const At& iAt) const { return (b * b * b) * (iAt.rSinPhi * iAt.d - iAt.rCosPhi * k); }
};

#endif
