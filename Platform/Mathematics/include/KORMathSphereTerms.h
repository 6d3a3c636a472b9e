#ifndef KORMathSphereTerms_h
#define KORMathSphereTerms_h

#include <cmath>

// The formulas of a sphere S(u, v) = C + cos(p) (cos(t) A + sin(t) B) + sin(p) W, t = w u, p = w v, and
// of its derivatives up to the third order, written once for the whole point (Value a vector, C
// taken from the origin) and for one coordinate (Value double), so that the surface and its
// coordinate equations compute alike.
template <class Value>
struct KORMathSphereTerms
{
  // The trigonometric values at one parameter, G = cos(t) A + sin(t) B and H = cos(t) B - sin(t) A.
  struct At
  {
    double cosPhi;
    double sinPhi;
    Value g;
    Value h;
  };

  Value c;
  Value a;
  Value b;
  Value k;
  double w;

  At ValuesAt(double iU, double iV) const
  {
    const double cosTheta = std::cos(w * iU);
    const double sinTheta = std::sin(w * iU);
    return {std::cos(w * iV), std::sin(w * iV), cosTheta * a + sinTheta * b, cosTheta * b - sinTheta * a};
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
