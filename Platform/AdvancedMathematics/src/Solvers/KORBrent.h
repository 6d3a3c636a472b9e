#ifndef KORBrent_h
#define KORBrent_h

#include <cfloat>
#include <cmath>
#include <utility>

// Brent's methods on a bracket, for any callable double -> double.

// A zero of iF in [iA, iB] where iFA and iFB, the values at the ends, have opposite signs (or one is
// zero): inverse quadratic interpolation and secant steps, bisection whenever they stall. Stops when
// the bracket is narrower than iTolerance (plus a few ulps of the root).
template <class Function>
double KORBrentRoot(const Function& iF, double iA, double iFA, double iB, double iFB, double iTolerance)
{
  if (iFA == 0.0)
    return iA;
  if (iFB == 0.0)
    return iB;
  double a = iA, fa = iFA, b = iB, fb = iFB;
  double c = a, fc = fa, d = b - a, e = d;
  for (int iteration = 0; iteration < 200; ++iteration)
  {
    if ((fb > 0.0) == (fc > 0.0))
    {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb))
    {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tolerance = 2.0 * DBL_EPSILON * std::fabs(b) + 0.5 * iTolerance;
    const double middle = 0.5 * (c - b);
    if (std::fabs(middle) <= tolerance || fb == 0.0)
      return b;
    if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fb))
    {
      double p, q;
      const double s = fb / fa;
      if (a == c)
      {
        p = 2.0 * middle * s;
        q = 1.0 - s;
      }
      else
      {
        const double r = fb / fc;
        const double t = fa / fc;
        p = s * (2.0 * middle * t * (t - r) - (b - a) * (r - 1.0));
        q = (t - 1.0) * (r - 1.0) * (s - 1.0);
      }
      if (p > 0.0)
        q = -q;
      else
        p = -p;
      if (2.0 * p < std::fmin(3.0 * middle * q - std::fabs(tolerance * q), std::fabs(e * q)))
      {
        e = d;
        d = p / q;
      }
      else
      {
        d = middle;
        e = d;
      }
    }
    else
    {
      d = middle;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tolerance ? d : (middle > 0.0 ? tolerance : -tolerance);
    fb = iF(b);
  }
  return b;
}

// A local minimum of iF in [iA, iB] near iX (whose value is iFX): golden section with parabolic
// steps. Returns the abscissa; oValue receives the value there.
template <class Function>
double KORBrentMinimum(const Function& iF, double iA, double iB, double iX, double iFX, double iTolerance,
                       double& oValue)
{
  constexpr double golden = 0.3819660112501051;
  double a = iA, b = iB;
  double x = iX, w = iX, v = iX;
  double fx = iFX, fw = iFX, fv = iFX;
  double d = 0.0, e = 0.0;
  for (int iteration = 0; iteration < 200; ++iteration)
  {
    const double middle = 0.5 * (a + b);
    const double tolerance = std::sqrt(DBL_EPSILON) * std::fabs(x) + iTolerance / 3.0;
    if (std::fabs(x - middle) <= 2.0 * tolerance - 0.5 * (b - a))
      break;
    bool golden_step = true;
    if (std::fabs(e) > tolerance)
    {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2.0 * (q - r);
      if (q > 0.0)
        p = -p;
      else
        q = -q;
      if (std::fabs(p) < std::fabs(0.5 * q * e) && p > q * (a - x) && p < q * (b - x))
      {
        e = d;
        d = p / q;
        const double u = x + d;
        if (u - a < 2.0 * tolerance || b - u < 2.0 * tolerance)
          d = x < middle ? tolerance : -tolerance;
        golden_step = false;
      }
    }
    if (golden_step)
    {
      e = (x < middle ? b : a) - x;
      d = golden * e;
    }
    const double u = x + (std::fabs(d) >= tolerance ? d : (d > 0.0 ? tolerance : -tolerance));
    const double fu = iF(u);
    if (fu <= fx)
    {
      (u < x ? b : a) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    }
    else
    {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x)
      {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      }
      else if (fu <= fv || v == x || v == w)
      {
        v = u;
        fv = fu;
      }
    }
  }
  oValue = fx;
  return x;
}

#endif
