#include "Solvers/KORFFitRoots.h"

#include "Numerics/KORFFitConventions.h"

#include <algorithm>
#include <cmath>

namespace
{
double KORFFitCubic(double iA, double iB, double iC, double iD, double iX)
{
  return ((iA * iX + iB) * iX + iC) * iX + iD;
}

double KORFFitCubicSlope(double iA, double iB, double iC, double iX)
{
  return (3. * iA * iX + 2. * iB) * iX + iC;
}

// A few Newton steps on the cubic, each kept only when it lowers the residual.
double KORFFitPolish(double iA, double iB, double iC, double iD, double iX)
{
  double x = iX;
  for (int step = 0; step < 3; ++step)
  {
    const double slope = KORFFitCubicSlope(iA, iB, iC, x);
    if (slope == 0.)
      break;
    const double next = x - KORFFitCubic(iA, iB, iC, iD, x) / slope;
    if (!(std::fabs(KORFFitCubic(iA, iB, iC, iD, next)) < std::fabs(KORFFitCubic(iA, iB, iC, iD, x))))
      break;
    x = next;
  }
  return x;
}

void KORFFitDefaultRoots(double (&oRoots)[6])
{
  std::fill(oRoots, oRoots + 6, 0.);
  oRoots[4] = 1.;
}

bool KORFFitInside(double iX, double iLow, double iHigh)
{
  return iX >= iLow && iX <= iHigh;
}
} // namespace

int FRFWLQUAD(double iA, double iB, double iC, double (&oRoots)[4], int& oCode)
{
  std::fill(oRoots, oRoots + 4, 0.);
  if (iA == 0. && iB == 0.)
  {
    oCode = iC == 0. ? 2 : 1;
    return 0;
  }
  if (iA == 0.)
  {
    oCode = 3;
    oRoots[0] = oRoots[2] = -iC / iB;
    return 0;
  }
  const double discriminant = iB * iB - 4. * iA * iC;
  if (discriminant < 0.)
  {
    oCode = 4;
    oRoots[0] = oRoots[2] = -iB / (2. * iA);
    oRoots[1] = std::sqrt(-discriminant) / (2. * iA);
    oRoots[3] = -oRoots[1];
    return 0;
  }
  oCode = 0;
  const double sign = iB >= 0. ? 1. : -1.;
  const double q = -(iB + sign * std::sqrt(discriminant)) / 2.;
  oRoots[2] = q / iA;
  oRoots[0] = q != 0. ? iC / q : q / iA;
  return 0;
}

int FRFWLCUBN(double iA, double iB, double iC, double iD, double iStart, double (&oRoots)[6], int& oError)
{
  oError = 0;
  KORFFitDefaultRoots(oRoots);
  double x = iStart;
  bool converged = false;
  for (int step = 0; step < 29 && !converged; ++step)
  {
    const double value = KORFFitCubic(iA, iB, iC, iD, x);
    if (value == 0.)
    {
      converged = true;
      break;
    }
    const double slope = KORFFitCubicSlope(iA, iB, iC, x);
    if (slope == 0.)
    {
      oError = KORFFitZeroDerivative;
      return 0;
    }
    const double next = x - value / slope;
    converged = std::fabs(next - x) < std::fabs(next) * KORFFitEqualReals;
    x = next;
  }
  if (!converged)
    oError = KORFFitNoConvergence;
  oRoots[0] = x;
  oRoots[1] = 0.;
  const double linear = iB + iA * x;
  const double constant = x != 0. ? -iD / x : iC + linear * x;
  double quadratic[4];
  int code = 0;
  FRFWLQUAD(iA, linear, constant, quadratic, code);
  if (code == 1 || code == 2 || code == 3)
  {
    oError = KORFFitRootSolverFailed;
    return 0;
  }
  std::copy(quadratic, quadratic + 4, oRoots + 2);
  return 0;
}

int FRFWLCUBC(double iA, double iB, double iC, double iD, double (&oRoots)[6], int& oError)
{
  oError = 0;
  KORFFitDefaultRoots(oRoots);
  if (iA == 0.)
  {
    double quadratic[4];
    int code = 0;
    FRFWLQUAD(iB, iC, iD, quadratic, code);
    if (code == 1 || code == 2 || code == 3)
      oError = KORFFitRootSolverFailed;
    else
      std::copy(quadratic, quadratic + 4, oRoots);
    return 0;
  }
  // A small constant term: the root near 0 is found best by Newton from 0.
  const double scale = std::max({1., std::fabs(iB / iA), std::sqrt(std::fabs(iC / iA))});
  if (iD != 0. && iC != 0. && std::fabs(iD / iC) <= 1e-8 * scale)
    return FRFWLCUBN(iA, iB, iC, iD, 0., oRoots, oError);
  const double shift = iB / (3. * iA);
  const double p = (3. * iA * iC - iB * iB) / (3. * iA * iA);
  const double q = (2. * iB * iB * iB - 9. * iA * iB * iC + 27. * iA * iA * iD) / (27. * iA * iA * iA);
  if (!(std::fabs(p) < 1e100 && std::fabs(q) < 1e150))
  {
    FRFWLCUBN(iA, iB, iC, iD, -shift, oRoots, oError);
    oError = KORFFitOverflow;
    return 0;
  }
  const double discriminant = 0.25 * q * q + p * p * p / 27.;
  if (discriminant > 0.)
  {
    const double a = -std::copysign(std::cbrt(0.5 * std::fabs(q) + std::sqrt(discriminant)), q);
    const double b = a != 0. ? -p / (3. * a) : 0.;
    oRoots[0] = KORFFitPolish(iA, iB, iC, iD, a + b - shift);
    oRoots[1] = 0.;
    oRoots[2] = oRoots[4] = -0.5 * (a + b) - shift;
    oRoots[3] = 0.5 * std::sqrt(3.) * (a - b);
    oRoots[5] = -oRoots[3];
    return 0;
  }
  double real[3] = {-shift, -shift, -shift};
  if (p < 0.)
  {
    const double m = 2. * std::sqrt(-p / 3.);
    const double angle = std::acos(std::clamp(3. * q / (p * m), -1., 1.)) / 3.;
    for (int k = 0; k < 3; ++k)
      real[k] = KORFFitPolish(iA, iB, iC, iD, m * std::cos(angle - 2. * M_PI * k / 3.) - shift);
  }
  std::sort(real, real + 3);
  for (int k = 0; k < 3; ++k)
  {
    oRoots[2 * k] = real[k];
    oRoots[2 * k + 1] = 0.;
  }
  return 0;
}

namespace
{
// The second phase: a root bracketed by (a, fa) and (x, fx).
double KORFFitBracketed(KORFFitRootFunction& iFunction, double a, double fa, double x, double fx, double iTolerance,
                        int& oStatus)
{
  double result = x;
  double previousA = a;
  double previousFa = fa;
  for (int step = 0;; ++step)
  {
    const double f = step == 0 ? fx : iFunction.Value(x);
    if (f * fa > 0.)
    {
      oStatus = 2;
      if (step == 0)
        return result;
      a = previousA;
      fa = previousFa;
    }
    result = x;
    oStatus = 0;
    if (std::fabs(f) <= iTolerance || std::fabs(x - a) < KORFFitEqualReals)
      return result;
    if (step > 100)
    {
      oStatus = 1;
      return result;
    }
    const double d = iFunction.Derivative(x);
    const double g = d * (x - a);
    const double k = fa + g - f;
    double r = 0.;
    if (f * g < 0. || g * g + f * k < f * g)
      r = (g - std::copysign(1., f) * std::sqrt(g * g - 4. * f * k)) * (x - a) / (2. * k);
    else
      r = f * (g * g + f * k) / (d * g * g);
    const double next = x - r;
    // Where the step is undefined or leaves the bracket, halve the bracket.
    const double low = std::min(a, x);
    const double high = std::max(a, x);
    const double bounded = std::isfinite(next) && next > low && next < high ? next : 0.5 * (a + x);
    previousA = a;
    previousFa = fa;
    a = x;
    fa = f;
    x = bounded;
    oStatus = 1;
  }
}
} // namespace

double FRFWLROOT(KORFFitRootFunction& iFunction, double iLow, double iHigh, double iStart, double iTolerance,
                 int& ioStatus)
{
  const bool oneStep = ioStatus != 0;
  const double width = iHigh - iLow;
  const double f0 = iFunction.Value(iStart);
  const double d0 = iFunction.Derivative(iStart);
  double x1 = d0 != 0. ? iStart - f0 / d0 : iStart;
  if (d0 == 0. || !KORFFitInside(x1, iLow, iHigh))
  {
    x1 = iStart + 0.01 * width;
    if (x1 > iHigh)
      x1 = iStart - 0.01 * width;
  }
  const double f1 = iFunction.Value(x1);
  if (std::fabs(f1) <= iTolerance)
  {
    ioStatus = 0;
    return x1;
  }
  double xp = x1;
  double fp = f1;
  double xc = iStart;
  int status = 1;
  int vertices = 0;
  for (int iteration = 0; iteration < 100; ++iteration)
  {
    const double fc = iteration == 0 ? f0 : iFunction.Value(xc);
    if (std::fabs(fc) <= iTolerance && std::fabs(fp) <= std::fabs(fc))
    {
      ioStatus = 0;
      return xc;
    }
    if (fc * fp <= 0.)
      return KORFFitBracketed(iFunction, xp, fp, xc, fc, iTolerance, ioStatus);
    const double dx = xc - xp;
    const double d = iteration == 0 ? d0 : iFunction.Derivative(xc);
    const double g = d * dx;
    const double k = fp + g - fc;
    double next = xc;
    bool scan = false;
    if (k == 0.)
    {
      status = 3;
      if (d == 0.)
        scan = true;
      else
        next = xc - fc / d;
      if (!scan && !KORFFitInside(next, iLow, iHigh))
      {
        status = 4;
        scan = true;
      }
    }
    else
    {
      const double half = 0.5 * dx / k;
      const double discriminant = g * g - 4. * k * fc;
      if (discriminant < 0.)
      {
        status = 2;
        next = xc - g * half;
        scan = ++vertices >= 10 || !KORFFitInside(next, iLow, iHigh);
      }
      else
      {
        const double r1 = (g + std::sqrt(discriminant)) * half;
        const double r2 = (g - std::sqrt(discriminant)) * half;
        const double c1 = xc - r1;
        const double c2 = xc - r2;
        if (!KORFFitInside(c1, iLow, iHigh))
        {
          status = 4;
          if (KORFFitInside(c2, iLow, iHigh))
            next = c2;
          else
            scan = true;
        }
        else
          next = KORFFitInside(c2, iLow, iHigh) && std::fabs(r2) <= std::fabs(r1) ? c2 : c1;
      }
    }
    if (scan)
    {
      // The bound nearer to the current point first.
      const double first = 2. * xc < iLow + iHigh ? iLow : iHigh;
      const double second = first == iLow ? iHigh : iLow;
      for (const double bound : {first, second})
      {
        const double fb = iFunction.Value(bound);
        if (fb * fc < 0.)
          return KORFFitBracketed(iFunction, bound, fb, xc, fc, iTolerance, ioStatus);
      }
      ioStatus = status;
      return xc;
    }
    xp = xc;
    fp = fc;
    xc = next;
    status = 1;
    if (oneStep)
    {
      ioStatus = status;
      return xc;
    }
  }
  ioStatus = 1;
  return xp;
}
