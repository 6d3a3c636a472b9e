#ifndef KORMathTorusTerms_h
#define KORMathTorusTerms_h

#include <cmath>

// The formulas of a torus S(u, v) = O + (R + r cos(p)) D + r sin(p) K with D = cos(t) I + sin(t) J,
// t = a u and p = b v, and of its derivatives up to the third order, written once for the whole
// point (Value a vector, O taken from the origin) and for one coordinate (Value double), so that the
// surface and its coordinate equations compute alike.
template <class Value>
struct KORMathTorusTerms
{
  // The values at one parameter: D, E = -sin(t) I + cos(t) J, rho = R + r cos(p), r sin(p), r cos(p).
  struct At
  {
    Value d;
    Value e;
    double rho;
    double rSinPhi;
    double rCosPhi;
  };

  Value o;
  Value i;
  Value j;
  Value k;
  double majorRadius;
  double minorRadius;
  double a;
  double b;

  At ValuesAt(double iU, double iV) const
  {
    const double cosTheta = std::cos(iU * a);
    const double sinTheta = std::sin(iU * a);
    const double cosPhi = std::cos(iV * b);
    const double sinPhi = std::sin(iV * b);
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
