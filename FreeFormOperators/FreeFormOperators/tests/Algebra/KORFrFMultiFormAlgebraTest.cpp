#include "KORFrFMultiFormAlgebra.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORNurbsBasisMatrices.h"
#include "KORRaisedId.h"
#include "KORTOVOutput.h"
#include "Support/KORFrFTestPatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// Poles given form by form, stored pole by pole.
std::unique_ptr<KORFrFNurbsMultiForm> AlgebraForm(const KORKnotVector& iKnots,
                                                  const std::vector<std::vector<KORMathPoint>>& iForms,
                                                  long iDimension = 3)
{
  const size_t forms = iForms.size(), poles = iForms[0].size();
  KORMathSetOfPoints set(static_cast<long>(forms * poles));
  for (size_t f = 0; f < forms; ++f)
    for (size_t j = 0; j < poles; ++j)
      set.SetPoint(iForms[f][j], static_cast<long>(j * forms + f));
  return std::make_unique<KORFrFNurbsMultiForm>(&set, 0, &iKnots, iDimension, static_cast<long>(forms), nullptr);
}

// Form f (from 0) at a global parameter, value (iOrder 0) or derivative, through its arc polynomials.
KORMathPoint AlgebraEval(const KORMathNurbsMultiForm& iForm, long iFormIndex, double iT, int iOrder = 0)
{
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const long arcs = knots.GetNumberOfArcs();
  std::vector<KORMathPolynomX*> x(arcs), y(arcs), z(arcs);
  iForm.GetEquations(iFormIndex, x.data(), y.data(), iForm.GetDimension() == 3 ? z.data() : nullptr, nullptr);
  double local = 0.0;
  long arc = 0;
  knots.ConvertGlobalToLocalParameter(iT, local, arc);
  const size_t a = static_cast<size_t>(arc - 1);
  double xyz[3] = {0.0, 0.0, 0.0};
  KORMathPolynomX* coords[3] = {x[a], y[a], z[a]};
  for (int c = 0; c < 3; ++c)
    if (coords[c])
      xyz[c] = coords[c]->Derivative(iOrder).Eval(local);
  for (long i = 0; i < arcs; ++i)
  {
    delete x[static_cast<size_t>(i)];
    delete y[static_cast<size_t>(i)];
    delete z[static_cast<size_t>(i)];
  }
  return KORMathPoint(xyz);
}

// A clamped cubic on knots 0, 1, 1.5 (double), 3 with two forms.
KORKnotVector AlgebraCubicKnots()
{
  const double values[] = {0.0, 1.0, 1.5, 3.0};
  const long multiplicities[] = {4, 1, 2, 4};
  return KORKnotVector(3, 0, 4, values, multiplicities);
}

std::vector<std::vector<KORMathPoint>> AlgebraCubicPoles()
{
  return {{{0, 0, 0}, {1, 2, 0.5}, {2, -1, 1}, {3, 0.5, 0}, {4, 2, -1}, {5, 1, 0}, {6, 0, 2}},
          {{0, 1, 1}, {-1, 2, 0}, {0.5, 3, 1}, {1, 1, 1}, {2, 0, 0}, {1, -1, 3}, {0, 0, 1}}};
}

// Restores the modeler's standard output on every exit.
struct AlgebraOutputCapture
{
  std::ostringstream text;
  std::ostream* previous;
  AlgebraOutputCapture() : previous(KORTOVOutput::_std_out.SetStream(&text)) {}
  ~AlgebraOutputCapture() { KORTOVOutput::_std_out.SetStream(previous ? previous : &std::cout); }
};

// (x - p)^T M0 (x - p) + lambda x^T E x for one coordinate.
double AlgebraFairness(const KORMathNxNFullSymMatrix& iGram, const KORMathNxNFullSymMatrix& iEnergy, double iLambda,
                       const std::vector<double>& iX, const std::vector<double>& iP)
{
  const size_t n = iX.size();
  std::vector<double> d(n), gd(n), ex(n);
  for (size_t i = 0; i < n; ++i)
    d[i] = iX[i] - iP[i];
  iGram.Multiply(d.data(), gd.data());
  iEnergy.Multiply(iX.data(), ex.data());
  double value = 0.0;
  for (size_t i = 0; i < n; ++i)
    value += d[i] * gd[i] + iLambda * iX[i] * ex[i];
  return value;
}
} // namespace

TEST(KORFrFMultiFormAlgebra, ProductByPolynomialEvaluatesAsTheProduct)
{
  // A cubic Bezier times a + b t: the quartic poles of the Bernstein product in closed form.
  const KORKnotVector bezier(3);
  const std::vector<KORMathPoint> p = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, -1}};
  auto cubic = AlgebraForm(bezier, {p});
  const double a = 2.0, b = -0.5, linear[] = {a, b};
  const KORMathPolynomX factor(1, linear);
  std::unique_ptr<KORFrFNurbsMultiForm> quartic(MutiplyMultiFormByPolynom(cubic.get(), &factor));
  ASSERT_EQ(quartic->GetKnotVector()->GetDegree(), 4);
  ASSERT_EQ(quartic->GetNumberOfCPsByForm(), 5);
  for (long j = 0; j <= 4; ++j)
  {
    KORMathVector expected(0, 0, 0);
    if (j >= 1)
      expected = expected + (j / 4.0) * (a + b) * (p[static_cast<size_t>(j - 1)] - KORMathPoint());
    if (j <= 3)
      expected = expected + ((4.0 - j) / 4.0) * a * (p[static_cast<size_t>(j)] - KORMathPoint());
    const KORMathPoint got = quartic->GetOneControlPoint(j + 1, 1);
    EXPECT_NEAR((got - (KORMathPoint() + expected)).Norm(), 0.0, 1e-12) << j;
  }

  // Several arcs, two forms, a quadratic factor: values are the products of the values.
  const KORKnotVector knots = AlgebraCubicKnots();
  auto form = AlgebraForm(knots, AlgebraCubicPoles());
  const double quadratic[] = {1.0, 2.0, -0.5};
  const KORMathPolynomX polynom(2, quadratic);
  std::unique_ptr<KORFrFNurbsMultiForm> product(MutiplyMultiFormByPolynom(form.get(), &polynom));
  EXPECT_EQ(product->GetKnotVector()->GetDegree(), 5);
  EXPECT_EQ(product->GetKnotVector()->GetKnotMultiplicity(3), 4);
  EXPECT_EQ(product->GetNumberOfForms(), 2);
  for (long f = 0; f < 2; ++f)
    for (double t = 0.0; t <= 3.0; t += 0.125)
    {
      const KORMathPoint value = AlgebraEval(*form, f, t);
      const KORMathPoint expected = KORMathPoint() + polynom.Eval(t) * (value - KORMathPoint());
      EXPECT_NEAR((AlgebraEval(*product, f, t) - expected).Norm(), 0.0, 1e-12) << f << " " << t;
    }
}

TEST(KORFrFMultiFormAlgebra, DerivativeEvaluatesAsTheDerivative)
{
  const KORKnotVector knots = AlgebraCubicKnots();
  auto form = AlgebraForm(knots, AlgebraCubicPoles());
  std::unique_ptr<KORFrFNurbsMultiForm> derived(DeriveMultiForm(form.get()));
  const KORKnotVector& dk = *derived->GetKnotVector();
  EXPECT_EQ(dk.GetDegree(), 2);
  EXPECT_EQ(derived->GetNumberOfCPsByForm(), form->GetNumberOfCPsByForm() - 1);
  EXPECT_EQ(dk.GetKnotMultiplicity(2), 1);
  EXPECT_EQ(dk.GetKnotMultiplicity(3), 2);
  for (long f = 0; f < 2; ++f)
    for (double t = 0.0; t <= 3.0; t += 0.125)
      EXPECT_NEAR((AlgebraEval(*derived, f, t) - AlgebraEval(*form, f, t, 1)).Norm(), 0.0, 1e-12) << f << " " << t;
}

TEST(KORFrFMultiFormAlgebra, RefusedInputs)
{
  const KORKnotVector bezier(2);
  const KORMathPoint poles[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 1, 0}, {1, 2, 0}, {2, 1, 0}};
  const double weights[] = {1, 1, 2, 1, 1, 1};
  KORMathSetOfPoints set(6, poles);
  KORFrFNurbsMultiForm rational(&set, 1, &bezier, 3, 2, weights);
  KORFrFNurbsMultiForm planarPair(&set, 0, &bezier, 2, 2, nullptr);
  const double one[] = {1.0};
  const KORMathPolynomX unit(0, one);
  long fixed[4] = {0, 0, 0, 0};
  KORFrFNurbsMultiForm empty;
  KORFrFNurbsBipar emptyBipar;
  struct Case
  {
    const char* name;
    unsigned int id;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"rational product", 0x2000c, [&] { delete MutiplyMultiFormByPolynom(&rational, &unit); }},
      {"planar pair product", 0x2000c, [&] { delete MutiplyMultiFormByPolynom(&planarPair, &unit); }},
      {"rational derivative", 0x2000c, [&] { delete DeriveMultiForm(&rational); }},
      {"rational energy", 0x2000c, [&] { ApplyEnergyOnMultiForm(&rational, 1, 0, 0, nullptr); }},
      {"null form", 0x20003, [&] { delete DeriveMultiForm(nullptr); }},
      {"null polynomial", 0x20003, [&] { delete MutiplyMultiFormByPolynom(&planarPair, nullptr); }},
      {"null bipar", 0x20003, [&] { ApplyEnergyOnBipar(nullptr, 1, fixed); }},
      {"empty product", 0x20008, [&] { delete MutiplyMultiFormByPolynom(&empty, &unit); }},
      {"empty derivative", 0x20008, [&] { delete DeriveMultiForm(&empty); }},
      {"empty energy", 0x20008, [&] { ApplyEnergyOnMultiForm(&empty, 1, 0, 0, nullptr); }},
      {"empty bipar", 0x20008, [&] { ApplyEnergyOnBipar(&emptyBipar, 1, fixed); }},
  };
  AlgebraOutputCapture capture;
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id) << c.name;
}

TEST(KORFrFMultiFormAlgebra, EnergyFairsFreePolesAndHoldsTheEnds)
{
  // Uniform clamped cubic, 8 poles per form.
  const double values[] = {0, 1, 2, 3, 4, 5};
  const long multiplicities[] = {4, 1, 1, 1, 1, 4};
  const KORKnotVector knots(3, 0, 6, values, multiplicities);
  const long n = 8;
  std::vector<KORMathPoint> noisy, straight;
  for (long j = 0; j < n; ++j)
  {
    const double g = knots.ParameterAssociatedToVertexRank(j + 1);
    noisy.emplace_back(j, ((j * 7) % 5) * 0.3 - 0.6, (j % 2) * 0.5);
    straight.emplace_back(1.0 + 2.0 * g, -g, 0.5 * g); // the poles of a linear function
  }
  auto form = AlgebraForm(knots, {noisy, straight});
  const auto before = *form;

  AlgebraOutputCapture capture;
  ApplyEnergyOnMultiForm(form.get(), 2, 1, 1, nullptr);
  EXPECT_EQ(capture.text.str(), "ApplyEnergyOnMultiForm\nKindOfEnergy : 2\n");

  // A linear function has no second-derivative energy: the second form does not move.
  for (long j = 1; j <= n; ++j)
    EXPECT_NEAR((form->GetOneControlPoint(j, 2) - before.GetOneControlPoint(j, 2)).Norm(), 0.0, 1e-12) << j;
  // The two poles at each end keep their bits; the result minimises the fairness functional.
  KORMathNxNFullSymMatrix gram(n), energy(n);
  L2NormForCrv(&knots, &gram, nullptr, &energy, nullptr);
  double trace = 0.0, diagonal = 0.0;
  for (long i = 0; i < n; ++i)
  {
    trace += gram.GetCoef(i, i);
    diagonal += std::fabs(energy.GetCoef(i, i));
  }
  const double lambda = 5.0 * trace / diagonal;
  for (long j : {1L, 2L, n - 1, n})
  {
    const KORMathPoint kept = form->GetOneControlPoint(j, 1), old = before.GetOneControlPoint(j, 1);
    EXPECT_TRUE(kept.GetX() == old.GetX() && kept.GetY() == old.GetY() && kept.GetZ() == old.GetZ()) << j;
  }
  bool moved = false;
  for (int c = 0; c < 3; ++c)
  {
    std::vector<double> x(n), p(n);
    for (long i = 0; i < n; ++i)
    {
      double a[3], b[3];
      form->GetOneControlPoint(i + 1, 1).GetCoord(a);
      before.GetOneControlPoint(i + 1, 1).GetCoord(b);
      x[static_cast<size_t>(i)] = a[c];
      p[static_cast<size_t>(i)] = b[c];
      moved = moved || std::fabs(a[c] - b[c]) > 1e-6;
    }
    const double best = AlgebraFairness(gram, energy, lambda, x, p);
    for (long i = 2; i < n - 2; ++i)
      for (double h : {-1e-3, 1e-3})
      {
        std::vector<double> trial = x;
        trial[static_cast<size_t>(i)] += h;
        EXPECT_GT(AlgebraFairness(gram, energy, lambda, trial, p), best) << c << " " << i;
      }
  }
  EXPECT_TRUE(moved);
}

TEST(KORFrFMultiFormAlgebra, EnergyLeavesTheFormWhenThereIsNothingToDo)
{
  const KORKnotVector quintic(5);
  std::vector<KORMathPoint> poles;
  for (long j = 0; j < 6; ++j)
    poles.emplace_back(j, (j % 3) * 0.7, 0.0);
  struct Case
  {
    const char* name;
    long kind, fixedStart, fixedEnd;
    std::vector<long> range;
  };
  // Kind 4 (kept on a quintic) selects no energy; fixed counts or ranges that leave nothing free.
  const Case cases[] = {{"kind 4", 4, 0, 0, {}},     {"kind 0", 0, 0, 0, {}},     {"too many fixed", 2, 2, 2, {}},
                        {"empty range", 2, 0, 0, {1, 0}}};
  AlgebraOutputCapture capture;
  for (const Case& c : cases)
  {
    auto form = AlgebraForm(quintic, {poles});
    std::vector<long> range = c.range;
    ApplyEnergyOnMultiForm(form.get(), c.kind, c.fixedStart, c.fixedEnd, range.empty() ? nullptr : range.data());
    for (long j = 0; j < 6; ++j)
    {
      const KORMathPoint got = form->GetOneControlPoint(j + 1, 1);
      EXPECT_TRUE(got.GetX() == poles[j].GetX() && got.GetY() == poles[j].GetY() && got.GetZ() == 0.0) << c.name;
    }
  }
  // With 6 poles and 1 + 1 fixed, the two middle poles move.
  auto form = AlgebraForm(quintic, {poles});
  ApplyEnergyOnMultiForm(form.get(), 2, 1, 1, nullptr);
  EXPECT_GT((form->GetOneControlPoint(3, 1) - poles[2]).Norm(), 1e-6);
  EXPECT_GT((form->GetOneControlPoint(4, 1) - poles[3]).Norm(), 1e-6);
}

TEST(KORFrFMultiFormAlgebra, EnergyOnAPatchKeepsItPlanarAndItsBorders)
{
  const long nu = 6, nv = 5;
  KORFrFNurbsBipar patch = KORFrFIrregularPlanarPatch();
  const KORFrFNurbsBipar before(patch);
  long fixed[4] = {0, 0, 0, 0};
  AlgebraOutputCapture capture;
  ApplyEnergyOnBipar(&patch, 2, fixed);
  EXPECT_EQ(capture.text.str().rfind("ApplyEnergyOnBipar\nAffichages Entree : 0 , 0 , 0 , 0\n", 0), 0u);
  bool moved = false;
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      const KORMathPoint got = *patch.GetOneControlPoint(i, j), old = *before.GetOneControlPoint(i, j);
      EXPECT_EQ(got.GetZ(), 0.0);
      if (i == 1 || i == nu || j == 1 || j == nv)
        EXPECT_TRUE(got.GetX() == old.GetX() && got.GetY() == old.GetY()) << i << " " << j;
      else
        moved = moved || (got - old).Norm() > 1e-6;
    }
  EXPECT_TRUE(moved);
}
