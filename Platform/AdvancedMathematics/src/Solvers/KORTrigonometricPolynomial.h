#ifndef KORTrigonometricPolynomial_h
#define KORTrigonometricPolynomial_h

#include <array>

// Largest degree of the trigonometric polynomials the closed-form searches handle.
inline constexpr int KORTrigonometricMaxDegree = 8;

// c0 + sum over m = 1 .. degree of a[m] cos(m x) + b[m] sin(m x).
struct KORTrigonometricPolynomial
{
  int degree = 0;
  double c0 = 0.0;
  std::array<double, KORTrigonometricMaxDegree + 1> a{};
  std::array<double, KORTrigonometricMaxDegree + 1> b{};

  double At(double iAngle) const;
  // The derivative with respect to the angle.
  KORTrigonometricPolynomial Derivative() const;
  // The largest of |c0|, |a[m]|, |b[m]|.
  double Size() const;
};

// The polynomial of degree iDegree taking iValues[j] at the angles iStart + 2 pi j / (2 iDegree + 1),
// j = 0 .. 2 iDegree (its discrete Fourier coefficients).
KORTrigonometricPolynomial KORTrigonometricFit(const double* iValues, int iDegree, double iStart);

// The angles in [iLow, iHigh] where the polynomial vanishes, touching zeros included, appended to oAngles
// in increasing order (ioCount of them at most iCapacity): false when the polynomial is zero within
// rounding all over a piece, when the interval spans more than 16 turns, or past the capacity. On each
// piece of at most a quarter turn about its middle c, with x = tan((angle - c) / 2), the polynomial times
// (1 + x^2)^degree is an algebraic polynomial of twice the degree.
bool KORTrigonometricZeros(const KORTrigonometricPolynomial& iPolynomial, double iLow, double iHigh, double* oAngles,
                           int& ioCount, int iCapacity);

#endif
