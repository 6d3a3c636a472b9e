#include "KORFrFMultiFormAlgebra.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsBasisMatrices.h"
#include "KORNurbsInterpolation.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace
{
// Every knot repeated by its multiplicity (non-periodic vectors).
std::vector<double> FrFAlgebraExpandedKnots(const KORKnotVector& iKnots)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  std::vector<double> expanded;
  for (long rank = 1; rank <= iKnots.GetNumberOfKnots(); ++rank)
    expanded.insert(expanded.end(), static_cast<size_t>(iKnots.GetKnotMultiplicity(rank)), knots[rank - 1]);
  return expanded;
}

// Owns the per-arc polynomials that GetEquations hands out.
struct FrFAlgebraArcEquations
{
  std::vector<std::unique_ptr<KORMathPolynomX>> coordinates[3];

  FrFAlgebraArcEquations(const KORMathNurbsMultiForm& iForm, long iFormIndex, long iArcCount)
  {
    std::vector<KORMathPolynomX*> raw[3];
    for (auto& r : raw)
      r.assign(static_cast<size_t>(iArcCount), nullptr);
    iForm.GetEquations(iFormIndex, raw[0].data(), raw[1].data(), iForm.GetDimension() == 3 ? raw[2].data() : nullptr,
                       nullptr);
    for (int c = 0; c < 3; ++c)
      for (KORMathPolynomX* p : raw[c])
        coordinates[c].emplace_back(p);
  }
};

// An empty multi-form (no knot vector) is not a value to work on.
void FrFAlgebraRequireNonRational(const KORMathNurbsMultiForm& iForm)
{
  if (!iForm.GetKnotVector())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFNurbsMultiForm");
  if (iForm.IsRational())
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
}

// The new multi-form of the poles of every form (pole by pole) on a knot vector.
KORFrFNurbsMultiForm* FrFAlgebraBuild(const std::vector<KORMathPoint>& iPoles, const KORKnotVector& iKnots,
                                      long iDimension, long iNbForms)
{
  KORMathSetOfPoints set(static_cast<long>(iPoles.size()), iPoles.data());
  return new KORFrFNurbsMultiForm(&set, 0, &iKnots, iDimension, iNbForms, nullptr);
}

// The largest multiplicity of the inner knots.
long FrFAlgebraLargestInnerMultiplicity(const KORKnotVector& iKnots)
{
  long largest = 0;
  for (long rank = 2; rank < iKnots.GetNumberOfKnots(); ++rank)
    largest = std::max(largest, iKnots.GetKnotMultiplicity(rank));
  return largest;
}
} // namespace

KORFrFNurbsMultiForm* MutiplyMultiFormByPolynom(const KORFrFNurbsMultiForm* iForm, const KORMathPolynomX* iPolynom)
{
  if (!iForm)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "MutiplyMultiFormByPolynom", "KORFrFNurbsMultiForm");
  if (!iPolynom)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "MutiplyMultiFormByPolynom", "KORMathPolynomX");
  FrFAlgebraRequireNonRational(*iForm);
  const long dimension = iForm->GetDimension();
  const long nbForms = iForm->GetNumberOfForms();
  if (dimension == 2 && nbForms != 1)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  const KORKnotVector& knots = *iForm->GetKnotVector();
  const long arcs = knots.GetNumberOfArcs();
  const long degree = knots.GetDegree() + std::max(0, iPolynom->GetDegree());
  const double* values = nullptr;
  knots.GetKnots(values);

  KORKnotVector productKnots(knots);
  productKnots.SetDegree(degree);
  const size_t width = static_cast<size_t>(degree + 1);
  const long coordinates = dimension == 3 ? 3 : 2;
  std::vector<KORMathPoint> poles;
  for (long f = 0; f < nbForms; ++f)
  {
    const FrFAlgebraArcEquations equations(*iForm, f, arcs);
    std::vector<double> coefficients(static_cast<size_t>(arcs * coordinates) * width, 0.0);
    for (long a = 0; a < arcs; ++a)
    {
      KORMathPolynomX shifted(*iPolynom);
      shifted.ShiftVariable(values[a] - values[0]);
      for (long c = 0; c < coordinates; ++c)
      {
        const KORMathPolynomX product = equations.coordinates[c][static_cast<size_t>(a)]->Product(shifted);
        const size_t count = std::min(width, static_cast<size_t>(product.GetDegree() + 1));
        std::copy_n(product.GetCoefficients(), count,
                    coefficients.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(a * coordinates + c) * width));
      }
    }
    std::unique_ptr<KORMathPoint[]> formPoles(FromPolynomialBasisToNurbsBasis(&productKnots, coordinates,
                                                                              coefficients.data()));
    const long count = productKnots.GetNumberOfControlPoints();
    poles.resize(static_cast<size_t>(count * nbForms));
    for (long j = 0; j < count; ++j)
      poles[static_cast<size_t>(j * nbForms + f)] = formPoles[static_cast<size_t>(j)];
  }
  return FrFAlgebraBuild(poles, productKnots, dimension, nbForms);
}

KORFrFNurbsMultiForm* DeriveMultiForm(const KORFrFNurbsMultiForm* iForm)
{
  if (!iForm)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "DeriveMultiForm", "KORFrFNurbsMultiForm");
  FrFAlgebraRequireNonRational(*iForm);
  const KORKnotVector& knots = *iForm->GetKnotVector();
  const long degree = knots.GetDegree();
  // The derivative of a constant form or across a periodic seam is not handled here.
  if (degree < 1 || knots.IsPeriodic())
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  const std::vector<double> t = FrFAlgebraExpandedKnots(knots);
  const long poles = iForm->GetNumberOfCPsByForm();
  const long nbForms = iForm->GetNumberOfForms();
  if (static_cast<long>(t.size()) < poles + degree + 1)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);

  std::vector<KORMathPoint> derived(static_cast<size_t>((poles - 1) * nbForms));
  for (long j = 0; j + 1 < poles; ++j)
  {
    const double span = t[static_cast<size_t>(j + degree + 1)] - t[static_cast<size_t>(j + 1)];
    if (std::fabs(span) < KOREpsg)
      KORFrFRaise(0x2000c, __FILE__, __LINE__);
    const double factor = static_cast<double>(degree) / span;
    for (long f = 1; f <= nbForms; ++f)
    {
      const KORMathVector step = iForm->GetOneControlPoint(j + 2, f) - iForm->GetOneControlPoint(j + 1, f);
      derived[static_cast<size_t>(j * nbForms + f - 1)] =
          KORMathPoint(factor * step.GetX(), factor * step.GetY(), factor * step.GetZ());
    }
  }
  // Ends lose one multiplicity with the degree, inner knots keep theirs.
  const double* values = nullptr;
  knots.GetKnots(values);
  const long nbKnots = knots.GetNumberOfKnots();
  std::vector<long> multiplicities(static_cast<size_t>(nbKnots));
  for (long rank = 1; rank <= nbKnots; ++rank)
    multiplicities[static_cast<size_t>(rank - 1)] = knots.GetKnotMultiplicity(rank);
  multiplicities.front() -= 1;
  multiplicities.back() -= 1;
  const KORKnotVector derivedKnots(degree - 1, 0, nbKnots, values, multiplicities.data());
  return FrFAlgebraBuild(derived, derivedKnots, iForm->GetDimension(), nbForms);
}

void ApplyEnergyOnMultiForm(KORMathNurbsMultiForm* ioForm, long iKindOfEnergy, long iNbFixedStart, long iNbFixedEnd,
                            long* iFormRange)
{
  if (!ioForm)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ApplyEnergyOnMultiForm", "KORMathNurbsMultiForm");
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "ApplyEnergyOnMultiForm" << KORTOVOutput::endl;
  FrFAlgebraRequireNonRational(*ioForm);
  const KORKnotVector& knots = *ioForm->GetKnotVector();
  const long degree = knots.GetDegree();
  const long n = ioForm->GetNumberOfCPsByForm();
  const long largest = FrFAlgebraLargestInnerMultiplicity(knots);
  if (degree - largest < 0)
  {
    out << "ERREUR SUR ApplyEnergyOnMultiForm / DISCONTINUITE C-1 " << KORTOVOutput::endl;
    return;
  }
  const long kind = std::min(iKindOfEnergy, degree - largest + 1);
  if (kind <= 0)
    return;
  out << "KindOfEnergy : " << kind << KORTOVOutput::endl;
  const long firstForm = iFormRange ? iFormRange[0] : 0;
  const long lastForm = iFormRange ? iFormRange[1] : ioForm->GetNumberOfForms() - 1;
  // Kinds above 3 select no energy: there is nothing to weigh the fit against.
  if (kind > 3 || iNbFixedStart + iNbFixedEnd + 2 >= n || firstForm > lastForm)
    return;
  if (firstForm < 0 || lastForm >= ioForm->GetNumberOfForms())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "ApplyEnergyOnMultiForm");

  KORMathNxNBandSymMatrix gram(n, degree + 1);
  KORMathNxNBandSymMatrix energy(n, degree + 1);
  L2NormForCrv(&knots, &gram, kind == 1 ? &energy : nullptr, kind == 2 ? &energy : nullptr,
               kind == 3 ? &energy : nullptr);
  double trace = 0.0;
  double energyDiagonal = 0.0;
  for (long i = 0; i < n; ++i)
  {
    trace += gram.GetCoef(i, i);
    energyDiagonal += std::fabs(energy.GetCoef(i, i));
  }
  if (energyDiagonal <= KOREpsg)
    return;
  const double lambda = 5.0 * trace / energyDiagonal;
  KORMathNxNBandSymMatrix system(n, degree + 1);
  for (long i = 0; i < n; ++i)
    for (long j = i; j < std::min(n, i + degree + 1); ++j)
      system.SetCoef(i, j, gram.GetCoef(i, j) + lambda * energy.GetCoef(i, j));

  std::vector<long> mask(static_cast<size_t>(n), 1);
  for (long i = 0; i < n; ++i)
    if (i <= iNbFixedStart || i >= n - 1 - iNbFixedEnd)
      mask[static_cast<size_t>(i)] = 0;
  system.Cholesky(mask.data());

  std::vector<double> coordinate(static_cast<size_t>(n)), rhs(static_cast<size_t>(n));
  std::vector<KORMathPoint> solved(static_cast<size_t>(n));
  for (long f = firstForm; f <= lastForm; ++f)
  {
    for (int c = 0; c < 3; ++c)
    {
      for (long i = 0; i < n; ++i)
      {
        double xyz[3];
        ioForm->GetOneControlPoint(i + 1, f + 1).GetCoord(xyz);
        coordinate[static_cast<size_t>(i)] = xyz[c];
      }
      gram.Multiply(coordinate.data(), rhs.data());
      for (long i = 0; i < n; ++i)
        if (!mask[static_cast<size_t>(i)])
          rhs[static_cast<size_t>(i)] = coordinate[static_cast<size_t>(i)];
      system.SolveCholesky(rhs.data(), mask.data());
      for (long i = 0; i < n; ++i)
      {
        double xyz[3];
        solved[static_cast<size_t>(i)].GetCoord(xyz);
        xyz[c] = rhs[static_cast<size_t>(i)];
        solved[static_cast<size_t>(i)] = KORMathPoint(xyz);
      }
    }
    for (long i = 0; i < n; ++i)
      ioForm->SetOneControlPoint(i + 1, f + 1, solved[static_cast<size_t>(i)]);
  }
}

void ApplyEnergyOnBipar(KORMathNurbsBipar* ioBipar, long iKindOfEnergy, long* const iFixed)
{
  if (!ioBipar)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ApplyEnergyOnBipar", "KORMathNurbsBipar");
  if (!iFixed)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ApplyEnergyOnBipar", "long");
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "ApplyEnergyOnBipar" << KORTOVOutput::endl;
  out << "Affichages Entree : " << iFixed[0] << " , " << iFixed[1] << " , " << iFixed[2] << " , " << iFixed[3]
      << KORTOVOutput::endl;
  if (!ioBipar->GetKnotVectorU() || !ioBipar->GetKnotVectorV())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORMathNurbsBipar");
  if (ioBipar->IsRational())
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  // Direction 1: one form per pole index in v (curves in u), held by the u sides (1 and 3), the forms
  // next to the v sides (0 and 2) kept. Direction 2 exchanges the roles.
  struct Pass
  {
    long direction, fixedStart, fixedEnd, keptLow, keptHigh;
  };
  const Pass passes[2] = {{1, iFixed[1], iFixed[3], iFixed[0], iFixed[2]},
                          {2, iFixed[0], iFixed[2], iFixed[1], iFixed[3]}};
  for (const Pass& pass : passes)
  {
    KORMathNurbsMultiForm forms(ioBipar, pass.direction);
    long range[2] = {pass.keptLow + 1, forms.GetNumberOfForms() - pass.keptHigh - 2};
    ApplyEnergyOnMultiForm(&forms, iKindOfEnergy, pass.fixedStart, pass.fixedEnd, range);
    ioBipar->SetGlobal(&forms, pass.direction);
  }
}
