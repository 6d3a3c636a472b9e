#include "KORCCVCleanerMk2.h"

#include "KORCreateCurveConstruction.h"
#include "KORCurve.h"
#include "KORFrFCurveEquationData.h"
#include "KORGeoFactory.h"
#include "KORIForeignCurve.h"
#include "KORKnotVector.h"
#include "KORMathCombinationXDel.h"
#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSingleMemoryX.h"
#include "KORQuinticInterpolation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
void FrFAddPoint(KORMathSetOfPointsND& ioSet, const KORMathVector& iValue)
{
  double coordinates[3];
  iValue.GetCoord(coordinates);
  ioSet.AddPoint(coordinates);
}

// The polynomial a curve function stands for, unwrapped from a single-memory wrapper; null otherwise.
const KORMathPolynomX* FrFPolynomialOf(const KORMathFunctionX* iFunction)
{
  if (const auto* polynomial = dynamic_cast<const KORMathPolynomX*>(iFunction))
    return polynomial;
  if (const auto* memory = dynamic_cast<const KORMathSingleMemoryX*>(iFunction))
    return dynamic_cast<const KORMathPolynomX*>(memory->GetFunction());
  return nullptr;
}

// f(iShift + x) + law(x) on one arc of the deformed curve.
KORMathFunctionX* FrFDeformedArc(const KORMathFunctionX* iCurve, double iShift, bool iShifted,
                                 const KORMathPolynomX& iLaw)
{
  if (const KORMathPolynomX* polynomial = FrFPolynomialOf(iCurve))
  {
    auto* sum = new KORMathPolynomX(*polynomial);
    if (iShifted)
      sum->ApplyShiftOnVariable(iShift);
    *sum += iLaw;
    return sum;
  }
  const KORMathFunctionX* moved =
    iShifted ? KORMathFunctionX::CreateCompositionXDel(iCurve->DeepDuplicate(), new KORMathLinearX(iShift, 1.0))
             : iCurve->DeepDuplicate();
  const KORMathFunctionX* terms[2] = {moved, new KORMathPolynomX(iLaw)};
  const double ones[2] = {1.0, 1.0};
  return new KORMathCombinationXDel(2, terms, ones, 0.0);
}
} // namespace

void KORCCVCleanerMk2::ComputeDeformationLaw(double iAngle, long iIntersectionFlag, long iAtEnd, const double& iP0,
                                             const double& iPm, const double& iP1, const KORMathPoint& iP,
                                             const KORMathVector& iV, const KORMathPoint& iPt,
                                             const KORMathVector& iVt, KORMathNurbsMultiForm*& oLaw)
{
  double a = iP0, m = iPm, b = iP1;
  const bool reversed = iP0 > iP1;
  if (reversed)
  {
    a = iP1;
    b = iP0;
    m = iP1 + iP0 - iPm;
  }
  const KORMathVector d = iPt - iP;
  // For a reversed curve the final inversion turns the chain's derivative change into the curve's.
  const KORMathVector e = iVt - iV;
  const KORMathVector zero(0., 0., 0.);
  std::vector<double> parameters;
  std::vector<long> kinds;
  std::vector<KORMathVector> values, firsts;
  const bool jointAtB = iAtEnd == 1;
  if (iIntersectionFlag != 0)
  {
    parameters = {a, m, b};
    kinds = jointAtB ? std::vector<long>{3, 3, 1} : std::vector<long>{1, 3, 3};
    values = jointAtB ? std::vector<KORMathVector>{zero, zero, d} : std::vector<KORMathVector>{d, zero, zero};
    firsts = jointAtB ? std::vector<KORMathVector>{zero, zero, e} : std::vector<KORMathVector>{e, zero, zero};
  }
  else
  {
    const double c = jointAtB ? (m + 2.0 * b) / 3.0 : (m + 2.0 * a) / 3.0;
    const double h = jointAtB ? b - c : c - a;
    KORMathVector wValue = zero;
    const double lengthD = d.Norm();
    const double lengthE = e.Norm();
    if (lengthD > KORSqrtEpsg)
      wValue = (std::min(_resolution, lengthD + h * iAngle / 2.0) / lengthD) * d;
    else if (lengthE > KORSqrtEpsg)
      wValue = ((jointAtB ? -1.0 : 1.0) * std::min(h * iAngle / 2.0, _resolution) / lengthE) * e;
    parameters = jointAtB ? std::vector<double>{a, m, c, b} : std::vector<double>{a, c, m, b};
    kinds = jointAtB ? std::vector<long>{3, 3, 1, 1} : std::vector<long>{1, 1, 3, 3};
    values = jointAtB ? std::vector<KORMathVector>{zero, zero, wValue, d}
                      : std::vector<KORMathVector>{d, wValue, zero, zero};
    firsts = jointAtB ? std::vector<KORMathVector>{zero, zero, zero, e} : std::vector<KORMathVector>{e, zero, zero, zero};
  }
  const long count = static_cast<long>(parameters.size());
  auto points = std::make_unique<KORMathSetOfPointsND>(3, count);
  auto first = std::make_unique<KORMathSetOfPointsND>(3, count);
  auto second = std::make_unique<KORMathSetOfPointsND>(3, count);
  for (long k = 0; k < count; ++k)
  {
    FrFAddPoint(*points, values[k]);
    FrFAddPoint(*first, firsts[k]);
    FrFAddPoint(*second, zero);
  }
  KORQuinticInterpolation* interpolation = CreateCrvQuinticInterpolation(points.get(), parameters.data(), first.get(),
                                                                         second.get(), kinds.data(), ADVANCED);
  const std::vector<long> exact(count, 1);
  try
  {
    interpolation->SetExactFirstDerivatives(exact.data());
    interpolation->Run();
    oLaw = interpolation->GetMultiForm(3);
  }
  catch (...)
  {
    Remove(interpolation);
    throw;
  }
  Remove(interpolation);
  if (reversed && oLaw)
    oLaw->Invert();
}

void KORCCVCleanerMk2::HomogenizeDeformationLaw(long iCount, const double* iKnots, KORMathNurbsMultiForm* iLaw)
{
  const double* lawKnots = nullptr;
  const KORKnotVector* lawVector = iLaw->GetKnotVector();
  lawVector->GetKnots(lawKnots);
  const double f = lawKnots[0];
  const double l = lawKnots[lawVector->GetNumberOfKnots() - 1];
  const double ef = std::max(KOREpsg, KOREpsg * std::fabs(f));
  const double el = std::max(KOREpsg, KOREpsg * std::fabs(l));
  std::vector<double> inserted;
  for (long k = 0; k < iCount && iKnots[k] < l - el; ++k)
  {
    if (iKnots[k] >= f + ef)
      inserted.push_back(iKnots[k]);
  }
  if (inserted.empty())
    return;
  const std::vector<long> ones(inserted.size(), 1);
  iLaw->MultipleKnotInsertion(inserted.data(), ones.data(), static_cast<long>(inserted.size()));
}

void KORCCVCleanerMk2::ComputeNewCurve(KORCurve* iCurve, KORMathNurbsMultiForm* iLaw, KORCurve*& oNewCurve)
{
  const KORKnotVector* curveKnots = iCurve->GetKnotVector();
  if (curveKnots)
  {
    const double* knots = nullptr;
    curveKnots->GetKnots(knots);
    HomogenizeDeformationLaw(curveKnots->GetNumberOfKnots(), knots, iLaw);
  }
  const KORKnotVector* lawKnots = iLaw->GetKnotVector();
  const long arcs = lawKnots->GetNumberOfArcs();
  std::vector<KORMathPolynomX*> law[3];
  for (auto& coordinate : law)
    coordinate.assign(arcs, nullptr);
  iLaw->GetEquations(0, law[0].data(), law[1].data(), law[2].data(), nullptr);
  const double* lawValues = nullptr;
  lawKnots->GetKnots(lawValues);
  std::vector<const KORMathFunctionX*> arcsOf[3];
  for (long k = 0; k < arcs; ++k)
  {
    const double tk = lawValues[k];
    long arc = 1;
    double local = tk;
    bool shifted = true;
    if (curveKnots)
    {
      curveKnots->ConvertGlobalToLocalParameter(tk, local, arc);
      double arcStart = 0.0, arcEnd = 0.0;
      curveKnots->GetInternalExtremities(arc, arcStart, arcEnd);
      if (std::fabs(arcEnd - local) <= std::max(KOREpsg, KOREpsg * std::fabs(tk)) && arc < curveKnots->GetNumberOfArcs())
      {
        ++arc;
        local = 0.0;
        shifted = false;
      }
    }
    const KORMathFunctionX* coordinates[3] = {nullptr, nullptr, nullptr};
    iCurve->GetEquation(arc, coordinates[0], coordinates[1], coordinates[2]);
    for (int c = 0; c < 3; ++c)
      arcsOf[c].push_back(FrFDeformedArc(coordinates[c], local, shifted, *law[c][k]));
  }
  auto* data = new KORFrFCurveEquationData(lawKnots, arcsOf[0].data(), arcsOf[1].data(), arcsOf[2].data());
  oNewCurve = _factory->CreateForeignCurve(data);
  for (int c = 0; c < 3; ++c)
  {
    for (const KORMathFunctionX* function : arcsOf[c])
      delete function;
    for (KORMathPolynomX* polynomial : law[c])
      delete polynomial;
  }
}
