#include "KORFrFCombBuilders.h"

#include "KORCloneManager.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCurve.h"
#include "KORFrFCombMF.h"
#include "KORFrFCombSupport.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"

#include <memory>
#include <vector>

namespace
{
// Temporary objects of one approximation: the duplicate, the approximating curve and the operator.
class CombApproximationScope
{
public:
  explicit CombApproximationScope(KORGeoFactory* iFactory) : _factory(iFactory) {}
  ~CombApproximationScope()
  {
    if (_approximation)
      _factory->Remove(_approximation, KORITOVContainer::KORRemoveObjectOnly);
    if (_duplicate)
      _factory->Remove(_duplicate, KORITOVContainer::KORRemoveObjectOnly);
    Remove(_operator);
  }
  CombApproximationScope(const CombApproximationScope&) = delete;
  CombApproximationScope& operator=(const CombApproximationScope&) = delete;

  KORCurve* _duplicate = nullptr;
  KORCurve* _approximation = nullptr;
  KORCrvFittingToNurbsCrv* _operator = nullptr;

private:
  KORGeoFactory* _factory;
};

// The one-form multiform of a curve between limits: the curve's own form when it is a non-rational
// NURBS curve, else that of its approximation within the resolution, the limits carried onto it.
std::unique_ptr<KORFrFNurbsMultiForm> CombBorderForm(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                     const KORCrvLimits& iLimits)
{
  const auto* nurbs = KORKindCast<KORNurbsCurve>(iCurve);
  if (nurbs && !nurbs->IsRational())
    return std::make_unique<KORFrFNurbsMultiForm>(iCurve, &iLimits);
  CombApproximationScope scope(iFactory);
  auto* source = const_cast<KORCurve*>(iCurve);
  {
    KORCloneManager manager(iFactory, KORCloneManager::KORCloneShareInvariant);
    manager.Add(source, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORCurve*>(manager.ReadImage(source));
    if (image != source)
      scope._duplicate = image;
  }
  KORCurve* duplicate = scope._duplicate ? scope._duplicate : source;
  duplicate->SetLimits(iLimits);
  scope._operator = CreateCrvFittingToNurbsCrv(iFactory, *duplicate, KORFrFCombResolution(iFactory), 0, ADVANCED);
  scope._operator->Set3DCurveCreation();
  scope._operator->Run();
  KORNurbsCurve* approximation = scope._operator->GetNurbsCurve();
  scope._approximation = approximation;
  const KORCrvLimits carried(scope._operator->ComputeNewParameter(iLimits.GetStartParam()),
                             scope._operator->ComputeNewParameter(iLimits.GetEndParam()), KORVerificationMode(1));
  return std::make_unique<KORFrFNurbsMultiForm>(approximation, &carried);
}

// The end vectors, without their component along the direction when one is given.
void CombEndVectors(const KORMathVector* iVectors, const KORMathVector* iDirection, KORMathVector& oStart,
                    KORMathVector& oEnd)
{
  oStart = iVectors[0];
  oEnd = iVectors[1];
  if (!iDirection)
    return;
  KORMathVector along;
  iVectors[0].OrthoComponents(*iDirection, along, oStart);
  iVectors[1].OrthoComponents(*iDirection, along, oEnd);
}

// Appends form 2: pole i of form 1 moved by (1 - t) V0 + t V1, t from the Greville abscissa of the pole
// or uniform in its rank.
void AddBlendedForm(KORFrFNurbsMultiForm& ioComb, const KORMathVector& iStart, const KORMathVector& iEnd,
                    bool iGreville)
{
  const long n = ioComb.GetNumberOfCPsByForm();
  const KORKnotVector* knots = ioComb.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  const double first = values[0];
  const double span = values[knots->GetNumberOfKnots() - 1] - first;
  std::vector<KORMathPoint> moved(static_cast<size_t>(n));
  const long forms = ioComb.GetNumberOfForms();
  // The first form is read in place; a comb without one is refused by the checked read.
  if (n > 0 && forms < 1)
    ioComb.GetOneControlPoint(1, 1);
  const KORMathPoint* poles = ioComb.GetControlPoints();
  // Every pole's Greville abscissa in one pass over the knots.
  std::vector<double> greville(iGreville ? static_cast<size_t>(n) : 0);
  if (iGreville && n > 0)
    knots->ParametersAssociatedToVertices(greville.data());
  for (long i = 1; i <= n; ++i)
  {
    double t = 0.0;
    if (i == n && n > 1)
      t = 1.0;
    else if (i > 1)
      t = iGreville ? (greville[static_cast<size_t>(i - 1)] - first) / span
                    : static_cast<double>(i - 1) / static_cast<double>(n - 1);
    moved[static_cast<size_t>(i - 1)] = poles[(i - 1) * forms] + (1.0 - t) * iStart + t * iEnd;
  }
  ioComb.AddForm(moved.data());
}

void CheckEstimationInput(const void* iFactory, const void* iCurve, const void* iVectors, const char* iCurveType)
{
  KORFrFCombRequire(iFactory, "EstimerPeigne", "KORGeoFactory");
  KORFrFCombRequire(iCurve, "EstimerPeigne", iCurveType);
  KORFrFCombRequire(iVectors, "EstimerPeigne", "KORMathVector");
}
} // namespace

KORFrFNurbsMultiForm* EstimerPeigne(const KORGeoFactory* iFactory, const KORCurve* iCurve, KORCrvLimits iLimits,
                                    long iOrientation, KORMathVector* iVectors, KORMathVector* iDirection)
{
  CheckEstimationInput(iFactory, iCurve, iVectors, "KORCurve");
  std::unique_ptr<KORFrFNurbsMultiForm> comb =
    CombBorderForm(const_cast<KORGeoFactory*>(iFactory), iCurve, iLimits);
  KORMathVector start, end;
  CombEndVectors(iVectors, iDirection, start, end);
  AddBlendedForm(*comb, start, end, true);
  if (iOrientation == -1)
    comb->Invert();
  return comb.release();
}

KORFrFNurbsMultiForm* EstimerPeigne(const KORGeoFactory* iFactory, const KORFrFCompositeCurve* iCurve,
                                    long iOrientation, KORMathVector* iVectors, KORMathVector* iDirection)
{
  CheckEstimationInput(iFactory, iCurve, iVectors, "KORFrFCompositeCurve");
  auto* factory = const_cast<KORGeoFactory*>(iFactory);
  const long count = iCurve->GetNumberOfCurves();
  if (count < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "EstimerPeigne");
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> pieces;
  std::vector<const KORMathNurbsMultiForm*> pointers;
  for (long i = 0; i < count; ++i)
  {
    pieces.push_back(CombBorderForm(factory, iCurve->GetOneCurve(i), iCurve->GetOneCrvLimits(i)));
    if (iCurve->GetOneCrvOrientation(i) == -1)
      pieces.back()->Invert();
    pointers.push_back(pieces.back().get());
  }
  const double resolution = KORFrFCombResolution(iFactory);
  auto comb = std::make_unique<KORFrFNurbsMultiForm>(pointers.data(), count, resolution);
  comb->OptimiseContinuities(resolution, 2, 0, nullptr);
  KORMathVector start, end;
  CombEndVectors(iVectors, iDirection, start, end);
  AddBlendedForm(*comb, start, end, false);
  if (iOrientation == -1)
    comb->Invert();
  return comb.release();
}

KORFrFCombMF* EstimerCombMF(const KORGeoFactory* iFactory, const KORCurve* iCurve, KORCrvLimits iLimits,
                            long iOrientation, KORMathVector* iVectors, KORMathVector* iDirection)
{
  return KORFrFCombOf(std::unique_ptr<KORFrFNurbsMultiForm>(
    EstimerPeigne(iFactory, iCurve, iLimits, iOrientation, iVectors, iDirection)));
}

KORFrFCombMF* EstimerCombMF(const KORGeoFactory* iFactory, const KORFrFCompositeCurve* iCurve, long iOrientation,
                            KORMathVector* iVectors, KORMathVector* iDirection)
{
  return KORFrFCombOf(
    std::unique_ptr<KORFrFNurbsMultiForm>(EstimerPeigne(iFactory, iCurve, iOrientation, iVectors, iDirection)));
}
