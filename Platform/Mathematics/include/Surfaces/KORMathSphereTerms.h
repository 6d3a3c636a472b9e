#ifndef KORMathSphereTerms_h
#define KORMathSphereTerms_h

#include "KORMathScalarFunctions.h"

#include <utility>

// The formulas of a sphere S(u, v) = C + cos(p) (cos(t) A + sin(t) B) + sin(p) W, t = w u, p = w v, and
// of its derivatives up to the third order, written once for the whole point (Coefficient a vector,
// C taken from the origin), for one coordinate (Coefficient double) and for the enclosure of one
// coordinate over a box of parameters (Scalar KORMathInterval), so that the surface and its
// coordinate equations compute alike.
template <class Coefficient, class Scalar = double>
struct KORMathSphereTerms
{
  using Value = decltype(std::declval<Scalar>() * std::declval<Coefficient>());

  // The trigonometric values at one parameter, G = cos(t) A + sin(t) B and H = cos(t) B - sin(t) A.
  struct At
  {
    Scalar cosPhi;
    Scalar sinPhi;
    Value g;
    Value h;
  };

  Coefficient c;
  Coefficient a;
  Coefficient b;
  Coefficient k;
  double w;

  // The terms of coordinate iM (Coefficient a vector).
  KORMathSphereTerms<double> Coordinate(int iM) const
  {
    double cm[3];
    double am[3];
    double bm[3];
    double km[3];
    c.GetCoord(cm);
    a.GetCoord(am);
    b.GetCoord(bm);
    k.GetCoord(km);
    return {cm[iM], am[iM], bm[iM], km[iM], w};
  }

  At ValuesAt(const Scalar& iU, const Scalar& iV) const
  {
    return ValuesFrom(KORMathCos(w * iU), KORMathSin(w * iU), KORMathCos(w * iV), KORMathSin(w * iV));
  }
  // From the cosines and sines of t and p, which the three coordinates share.
  At ValuesFrom(const Scalar& iCosTheta, const Scalar& iSinTheta, const Scalar& iCosPhi, const Scalar& iSinPhi) const
  {
    return {iCosPhi, iSinPhi, iCosTheta * a + iSinTheta * b, iCosTheta * b - iSinTheta * a};
  }

  Value Point(const At& iAt) const { return c + iAt.cosPhi * iAt.g + iAt.sinPhi * k; }
  Value DerivU(const At& iAt) const { return (w * iAt.cosPhi) * iAt.h; }
  Value DerivV(const At& iAt) const { return w * (iAt.cosPhi * k - iAt.sinPhi * iAt.g); }
  Value DerivUU(const At& iAt) const { return (-w * w * iAt.cosPhi) * iAt.g; }
  Value DerivUV(const At& iAt) const { return (-w * w * iAt.sinPhi) * iAt.h; }
  Value DerivVV(const At& iAt) const { return (-w * w) * (iAt.cosPhi * iAt.g + iAt.sinPhi * k); }
  Value DerivUUU(const At& iAt) const { return (-w * w * w * iAt.cosPhi) * iAt.h; }
  Value DerivUUV(const At& iAt) const { return (w * w * w * iAt.sinPhi) * iAt.g; }
  Value DerivUVV(const At& iAt) const { return DerivUUU(iAt); }
  Value DerivVVV(const At& iAt) const { return (w * w * w) * (iAt.sinPhi * iAt.g - iAt.cosPhi * k); }
};

#endif
