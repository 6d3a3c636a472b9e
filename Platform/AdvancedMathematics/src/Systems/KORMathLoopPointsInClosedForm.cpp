#include "KORMathLoopPointsInClosedForm.h"

#include "KORMathConstants.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXY.h"
#include "Solvers/KORTrigonometricPolynomial.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int kQuadraticDegree = 2;
// Eliminating v from two quadratics in v with coefficients of degree 2 leaves degree 8.
constexpr int kResultantDegree = 8;
constexpr int kMaxLoopZeros = 512;
constexpr int kMaxLoopRoots = 64;
// Relative margins of the proof: off the sides, apart, regular, and the eliminated polynomial off zero
// at its extrema.
constexpr double kLoopMargin = 1e-6;

// F(u, vc + s h) = a s^2 + b s + c and G(u, vc + s h) = p s^2 + q s + r at the angle w u.
struct LoopCoefficients
{
  double a, b, c, p, q, r;

  // The resultant of the two quadratics in s: zero where they share a root.
  double Resultant() const
  {
    const double first = a * r - c * p;
    return first * first - (a * q - b * p) * (b * r - c * q);
  }
};

class QuadraticLoopModel
{
public:
  QuadraticLoopModel(KORMathSystemXY& ioSystem, double iK, double iFrequency, double iCentreV, double iHalfV)
    : _system(ioSystem), _k(iK), _w(iFrequency), _centre(iCentreV), _half(iHalfV)
  {
  }

  // The coefficients of F in s from five turns of three values, checked (with those of G) elsewhere.
  bool Fit(double iStartAngle)
  {
    constexpr int count = 2 * kQuadraticDegree + 1;
    double a[count], b[count], c[count];
    double scale = 0.0;
    for (int j = 0; j < count; ++j)
    {
      const double u = (iStartAngle + KOR2PI * j / count) / _w;
      const double below = F(u, -1.0), middle = F(u, 0.0), above = F(u, 1.0);
      a[j] = 0.5 * (above + below) - middle;
      b[j] = 0.5 * (above - below);
      c[j] = middle;
      scale = std::max({scale, std::fabs(below), std::fabs(middle), std::fabs(above)});
    }
    _a = KORTrigonometricFit(a, kQuadraticDegree, iStartAngle);
    _b = KORTrigonometricFit(b, kQuadraticDegree, iStartAngle);
    _c = KORTrigonometricFit(c, kQuadraticDegree, iStartAngle);
    _slopeA = _a.Derivative();
    _slopeB = _b.Derivative();
    _slopeC = _c.Derivative();
    if (!std::isfinite(scale))
      return false;
    _scaleF = scale;
    double largestG = 0.0;
    double gs[count][3];
    for (int j = 0; j < count; ++j)
      for (int i = 0; i < 3; ++i)
      {
        gs[j][i] = G((iStartAngle + KOR2PI * (j + 0.5) / count) / _w, kChecks[i]);
        largestG = std::max(largestG, std::fabs(gs[j][i]));
      }
    for (int j = 0; j < count; ++j)
    {
      const double angle = iStartAngle + KOR2PI * (j + 0.5) / count;
      const LoopCoefficients at = At(angle);
      for (int i = 0; i < 3; ++i)
      {
        const double s = kChecks[i];
        if (!(std::fabs(at.a * s * s + at.b * s + at.c - F(angle / _w, s)) <= 1e-10 * (1.0 + scale)) ||
            !(std::fabs(at.p * s * s + at.q * s + at.r - gs[j][i]) <= 1e-9 * (1.0 + largestG)))
          return false;
      }
    }
    return true;
  }

  LoopCoefficients At(double iAngle) const
  {
    const double a = _a.At(iAngle), b = _b.At(iAngle);
    // G = Fu + K Fv = w dF/dangle + (K / h) dF/ds.
    return {a,
            b,
            _c.At(iAngle),
            _w * _slopeA.At(iAngle),
            _w * _slopeB.At(iAngle) + 2.0 * _k / _half * a,
            _w * _slopeC.At(iAngle) + _k / _half * b};
  }

  double V(double iS) const { return _centre + iS * _half; }
  double S(double iV) const { return (iV - _centre) / _half; }
  // The largest |F| met by the fit.
  double ScaleF() const { return _scaleF; }

private:
  static constexpr double kChecks[3] = {-0.6, 0.3, 0.9};

  double F(double iU, double iS) const { return _system.EvalF(iU, V(iS)); }
  double G(double iU, double iS) const { return _system.EvalG(iU, V(iS)); }

  KORMathSystemXY& _system;
  double _k;
  double _w;
  double _centre;
  double _half;
  double _scaleF = 0.0;
  KORTrigonometricPolynomial _a, _b, _c, _slopeA, _slopeB, _slopeC;
};

// The resultant as a polynomial of degree 8 in the angle, from 17 values and checked at 17 others.
bool FitResultant(const QuadraticLoopModel& iModel, double iStartAngle, KORTrigonometricPolynomial& oResultant,
                  double& oScale)
{
  constexpr int count = 2 * kResultantDegree + 1;
  double values[count];
  oScale = 0.0;
  for (int j = 0; j < count; ++j)
  {
    values[j] = iModel.At(iStartAngle + KOR2PI * j / count).Resultant();
    oScale = std::max(oScale, std::fabs(values[j]));
  }
  if (!(oScale > 0.0) || !std::isfinite(oScale))
    return false;
  oResultant = KORTrigonometricFit(values, kResultantDegree, iStartAngle);
  for (int j = 0; j < count; ++j)
  {
    const double angle = iStartAngle + KOR2PI * (j + 0.5) / count;
    if (!(std::fabs(oResultant.At(angle) - iModel.At(angle).Resultant()) <= 1e-9 * oScale))
      return false;
  }
  return true;
}

// Whether the Jacobian of (F, G) at the point is far from singular.
bool IsRegularLoopPoint(const KORMathSystemXY& iSystem, const double* iX)
{
  double f = 0.0, fu = 0.0, fv = 0.0, g = 0.0, gu = 0.0, gv = 0.0;
  iSystem.EvalF(iX[0], iX[1], 0x3, &f, &fu, &fv, nullptr, nullptr, nullptr);
  iSystem.EvalG(iX[0], iX[1], 0x3, &g, &gu, &gv, nullptr, nullptr, nullptr);
  const double size = (std::fabs(fu) + std::fabs(fv)) * (std::fabs(gu) + std::fabs(gv));
  return std::fabs(fu * gv - fv * gu) > kLoopMargin * size;
}

// A zero on the common end of two pieces comes from both: each is kept once.
int UniqueAngles(double* ioAngles, int iCount)
{
  return static_cast<int>(std::unique(ioAngles, ioAngles + iCount,
                                      [](double iA, double iB)
                                      { return std::fabs(iB - iA) <= 1e-12 * (1.0 + std::fabs(iA)); }) -
                          ioAngles);
}

// Where two branches of F = 0 cross: F and its gradient vanish, F's Hessian is indefinite and far from
// singular, and the line G = 0 (G's gradient is the Hessian times (1, K)) crosses both branches at an
// angle. The curves F = 0 and G = 0 then meet there once, with multiplicity 2, and the eliminated
// polynomial touches zero. Newton's iteration on the gradient from the estimate in ioX; true with the
// point when every condition holds.
bool RefineLoopCrossing(const KORMathSystemXY& iSystem, double iK, double iScaleF, double* ioX)
{
  constexpr int kSteps = 16;
  double f = 0.0, fu = 0.0, fv = 0.0, fuu = 0.0, fuv = 0.0, fvv = 0.0;
  bool converged = false;
  for (int step = 0; step < kSteps && !converged; ++step)
  {
    iSystem.EvalF(ioX[0], ioX[1], 0x7, &f, &fu, &fv, &fuu, &fuv, &fvv);
    const double determinant = fuu * fvv - fuv * fuv;
    const double size = fuu * fuu + 2.0 * fuv * fuv + fvv * fvv;
    if (!(determinant < -kLoopMargin * size))
      return false;
    const double du = (fvv * fu - fuv * fv) / determinant;
    const double dv = (fuu * fv - fuv * fu) / determinant;
    ioX[0] -= du;
    ioX[1] -= dv;
    converged = std::fabs(du) <= 1e-13 * (1.0 + std::fabs(ioX[0])) && std::fabs(dv) <= 1e-13 * (1.0 + std::fabs(ioX[1]));
  }
  if (!converged || !std::isfinite(ioX[0]) || !std::isfinite(ioX[1]))
    return false;
  iSystem.EvalF(ioX[0], ioX[1], 0x7, &f, &fu, &fv, &fuu, &fuv, &fvv);
  const double size = std::sqrt(fuu * fuu + 2.0 * fuv * fuv + fvv * fvv);
  // F zero to its rounding: any nearby pair of simple roots would be closer than the solver tells apart.
  if (!(std::fabs(f) <= 1e-14 * (1.0 + iScaleF)) || !(fuu * fvv - fuv * fuv < -kLoopMargin * size * size))
    return false;
  const double gu = fuu + iK * fuv, gv = fuv + iK * fvv;
  const double du = -gv, dv = gu;
  const double along = fuu * du * du + 2.0 * fuv * du * dv + fvv * dv * dv;
  return std::fabs(along) > kLoopMargin * size * (du * du + dv * dv);
}

// The branch crossing where the eliminated polynomial iResultant touches zero at iAngle, an extremum:
// F's double root in s there is the estimate. oWindow: the half-width about the crossing's angle where
// the polynomial's zeros are those of the crossing (off zero at its ends, no other extremum within).
bool LoopCrossingAt(KORMathSystemXY& ioSystem, const QuadraticLoopModel& iModel, double iK, double iFrequency,
                    const KORTrigonometricPolynomial& iResultant, double iScale, double iAngle, double iRoom,
                    double* oX, double& oWindow)
{
  const LoopCoefficients at = iModel.At(iAngle);
  if (!(std::fabs(at.a) > 0.0))
    return false;
  oX[0] = iAngle / iFrequency;
  oX[1] = iModel.V(-0.5 * at.b / at.a);
  if (!RefineLoopCrossing(ioSystem, iK, iModel.ScaleF(), oX))
    return false;
  const double angle = oX[0] * iFrequency;
  for (oWindow = 1e-4; oWindow < iRoom; oWindow *= 2.0)
    if (std::fabs(angle - iAngle) < 0.5 * oWindow && std::fabs(iResultant.At(angle - oWindow)) > 4.0 * kLoopMargin * iScale &&
        std::fabs(iResultant.At(angle + oWindow)) > 4.0 * kLoopMargin * iScale)
      return true;
  return false;
}
} // namespace

bool KORMathLoopPointsInClosedForm(KORMathSystemXY& ioSystem, double iK, double iFrequency,
                                   const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots)
{
  const KORMathInterval& us = iBox.GetIntervalX();
  const KORMathInterval& vs = iBox.GetIntervalY();
  if (!(us.GetLow() < us.GetHigh()) || !(vs.GetLow() < vs.GetHigh()) || !std::isfinite(us.Width()) ||
      !std::isfinite(vs.Width()) || !(iFrequency != 0.0) || !std::isfinite(iFrequency) || !std::isfinite(iK))
    return false;
  const double lowAngle = std::min(iFrequency * us.GetLow(), iFrequency * us.GetHigh());
  const double highAngle = std::max(iFrequency * us.GetLow(), iFrequency * us.GetHigh());
  QuadraticLoopModel model(ioSystem, iK, iFrequency, vs.Middle(), 0.5 * vs.Width());
  KORTrigonometricPolynomial resultant;
  double scale = 0.0;
  if (!model.Fit(lowAngle) || !FitResultant(model, lowAngle, resultant, scale))
    return false;

  // Off zero at the ends and at every extremum but those where two branches of F = 0 cross: small
  // values only near its simple zeros and those crossings.
  std::array<double, kMaxLoopZeros> angles;
  int count = 0;
  if (!KORTrigonometricZeros(resultant.Derivative(), lowAngle, highAngle, angles.data(), count, kMaxLoopZeros))
    return false;
  count = UniqueAngles(angles.data(), count);
  if (!(std::fabs(resultant.At(lowAngle)) > kLoopMargin * scale) ||
      !(std::fabs(resultant.At(highAngle)) > kLoopMargin * scale))
    return false;
  const double marginU = kLoopMargin * (us.Width() + 1.0);
  const double marginV = kLoopMargin * (vs.Width() + 1.0);
  std::array<std::array<double, 2>, kMaxLoopRoots> roots;
  // The crossings' angles and half-widths: the polynomial's zeros within are theirs.
  std::array<std::array<double, 2>, kMaxLoopRoots> crossings;
  int found = 0, crossed = 0;
  for (int i = 0; i < count; ++i)
  {
    if (std::fabs(resultant.At(angles[i])) > kLoopMargin * scale)
      continue;
    const double before = i > 0 ? angles[i - 1] : lowAngle, after = i + 1 < count ? angles[i + 1] : highAngle;
    const double room = 0.5 * std::min(angles[i] - before, after - angles[i]);
    double x[2] = {0.0, 0.0}, window = 0.0;
    if (found == kMaxLoopRoots ||
        !LoopCrossingAt(ioSystem, model, iK, iFrequency, resultant, scale, angles[i], room, x, window))
      return false;
    const double s = model.S(x[1]);
    if (!(std::fabs(s) < 1.0 - kLoopMargin) || x[0] - us.GetLow() < marginU || us.GetHigh() - x[0] < marginU)
      return false;
    roots[found++] = {x[0], x[1]};
    crossings[crossed++] = {x[0] * iFrequency, window};
  }
  const auto nearCrossing = [&crossings, crossed](double iAngle)
  {
    for (int c = 0; c < crossed; ++c)
      if (std::fabs(iAngle - crossings[c][0]) < crossings[c][1])
        return true;
    return false;
  };

  count = 0;
  if (!KORTrigonometricZeros(resultant, lowAngle, highAngle, angles.data(), count, kMaxLoopZeros))
    return false;
  count = UniqueAngles(angles.data(), count);
  for (int i = 0; i < count; ++i)
  {
    if (nearCrossing(angles[i]))
      continue;
    const LoopCoefficients at = model.At(angles[i]);
    const double denominator = at.a * at.q - at.b * at.p;
    if (!(std::fabs(denominator) > 1e-8 * (std::fabs(at.a * at.q) + std::fabs(at.b * at.p))))
      return false;
    // The shared root of the two quadratics in s.
    const double s = -(at.a * at.r - at.c * at.p) / denominator;
    if (std::fabs(s) > 1.0 + kLoopMargin)
      continue;
    double x[2] = {angles[i] / iFrequency, model.V(s)};
    if (!(std::fabs(s) < 1.0 - kLoopMargin) || us.DistanceTo(x[0]) > 0.0 || x[0] - us.GetLow() < marginU ||
        us.GetHigh() - x[0] < marginU || found == kMaxLoopRoots)
      return false;
    const double estimate[2] = {x[0], x[1]};
    const double reachU = 1e-4 * (us.Width() + 1.0), reachV = 1e-4 * (vs.Width() + 1.0);
    const KORMathInterval2D near(std::max(us.GetLow(), x[0] - reachU), std::min(us.GetHigh(), x[0] + reachU),
                                 std::max(vs.GetLow(), x[1] - reachV), std::min(vs.GetHigh(), x[1] + reachV));
    if (!ioSystem.SolveSafeNewton(near, x) || std::fabs(x[0] - estimate[0]) > marginU ||
        std::fabs(x[1] - estimate[1]) > marginV || !IsRegularLoopPoint(ioSystem, x))
      return false;
    roots[found++] = {x[0], x[1]};
  }
  std::sort(roots.begin(), roots.begin() + found);
  for (int i = 0; i < found; ++i)
    for (int j = i + 1; j < found; ++j)
      if (std::fabs(roots[j][0] - roots[i][0]) <= marginU && std::fabs(roots[j][1] - roots[i][1]) <= marginV)
        return false;
  for (int i = 0; i < found; ++i)
    ioRoots.AddPoint(roots[i].data());
  return true;
}
