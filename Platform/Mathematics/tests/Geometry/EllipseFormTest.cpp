#include "KORMathConstants.h"
#include "KORMathEllipseForm.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace
{
// Conjugate semi-axes that are neither orthogonal nor of one length, out of every coordinate plane.
const KORMathVector kFormA(2.0, 0.5, -0.3);
const KORMathVector kFormB(-0.4, 1.1, 0.7);

// Independent truth: cos(a) A + sin(a) B is the pair (Re, Im) of exp(i a) on (A, B), and its n-th
// derivative in t, with a = k t + s, is (i k)^n exp(i a).
KORMathVector TruthAt(const KORMathVector& iA, const KORMathVector& iB, double iK, double iShift, double iT, int iOrder)
{
  const std::complex<double> z = std::pow(std::complex<double>(0.0, iK), iOrder) *
                                 std::exp(std::complex<double>(0.0, iK * iT + iShift));
  return z.real() * iA + z.imag() * iB;
}

struct FormCase
{
  double k;
  double shift;
};
} // namespace

// Every order (beyond the third too) against the complex exponential, for growing, shrinking and
// reversed angles.
TEST(MathEllipseForm, DerivativesOfEveryOrderMatchTheComplexExponential)
{
  for (const FormCase& c : {FormCase{1.0, 0.0}, FormCase{2.5, 0.7}, FormCase{-0.4, -2.0}, FormCase{1e-3, KORPI}})
  {
    const KORMathEllipseForm<KORMathVector> form(kFormA, kFormB, c.k, c.shift);
    for (double t : {-3.0, 0.0, 0.25, 1.9, 40.0})
      for (int order = 0; order <= 7; ++order)
      {
        const KORMathVector truth = TruthAt(kFormA, kFormB, c.k, c.shift, t, order);
        const double size = std::pow(std::fabs(c.k), order) * (kFormA.Norm() + kFormB.Norm());
        EXPECT_LE((form.Eval(t, order) - truth).Norm(), 1e-14 * size * (1.0 + std::fabs(c.k * t)))
          << "k " << c.k << " t " << t << " order " << order;
      }
  }
}

// The masked form writes the asked orders only, with the values of the single-order form.
TEST(MathEllipseForm, MaskedEvaluationWritesTheAskedOrdersOnly)
{
  const KORMathEllipseForm<KORMathVector> form(kFormA, kFormB, 1.7, 0.2);
  const KORMathVector untouched(9.0, 9.0, 9.0);
  KORMathVector values[6] = {untouched, untouched, untouched, untouched, untouched, untouched};
  form.Eval(0.8, 0b101101u, values);
  for (int order = 0; order < 6; ++order)
  {
    const bool asked = (0b101101u >> order) & 1u;
    EXPECT_EQ(values[order] == untouched, !asked) << order;
    if (asked)
    {
      EXPECT_EQ(values[order], form.Eval(0.8, order)) << order;
    }
  }
}

// The plane and scalar forms are the space form coordinate by coordinate.
TEST(MathEllipseForm, PlaneAndScalarFormsAgreeWithTheSpaceForm)
{
  const KORMathEllipseForm<KORMathVector> space(kFormA, kFormB, -1.3, 0.4);
  const KORMathEllipseForm<KORMathVector2D> plane(KORMathVector2D(kFormA.GetX(), kFormA.GetY()),
                                                  KORMathVector2D(kFormB.GetX(), kFormB.GetY()), -1.3, 0.4);
  const KORMathEllipseForm<double> scalar(kFormA.GetZ(), kFormB.GetZ(), -1.3, 0.4);
  for (int order = 0; order <= 4; ++order)
  {
    const KORMathVector v = space.Eval(2.2, order);
    EXPECT_EQ(plane.Eval(2.2, order), KORMathVector2D(v.GetX(), v.GetY()));
    EXPECT_EQ(scalar.Eval(2.2, order), v.GetZ());
  }
}

// Inversion: the parameter of a point of the curve comes back (modulo one turn), also from a point
// moved out of the plane or along its ray from the centre; in the plane as in space.
TEST(MathEllipseForm, ParamOfInvertsEvalModuloOneTurn)
{
  const KORMathVector normal = kFormA ^ kFormB;
  for (const FormCase& c : {FormCase{1.0, 0.0}, FormCase{3.0, 0.5}, FormCase{-0.5, 1.0}})
  {
    const KORMathEllipseForm<KORMathVector> form(kFormA, kFormB, c.k, c.shift);
    const KORMathEllipseForm<KORMathVector2D> plane(KORMathVector2D(2.0, 0.5), KORMathVector2D(-0.4, 1.1), c.k, c.shift);
    const double period = KOR2PI / std::fabs(c.k);
    for (double t : {-2.0, 0.0, 0.3, 1.0, 2.5, 7.0})
    {
      const auto turnsAway = [&](double iParam) {
        const double turns = (iParam - t) / period;
        return std::fabs(turns - std::round(turns)) * period;
      };
      const KORMathVector offset = form.Eval(t);
      EXPECT_LE(turnsAway(form.ParamOf(offset)), 1e-13 * period) << t;
      EXPECT_LE(turnsAway(form.ParamOf(3.0 * offset + 5.0 * normal)), 1e-13 * period) << t;
      EXPECT_LE(turnsAway(plane.ParamOf(0.5 * plane.Eval(t))), 1e-13 * period) << t;
      const double angle = form.AngleOf(offset);
      EXPECT_GT(angle, -KORPI);
      EXPECT_LE(angle, KORPI);
    }
  }
}
