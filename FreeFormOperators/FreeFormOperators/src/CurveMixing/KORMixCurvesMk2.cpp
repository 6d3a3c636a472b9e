#include "KORMixCurvesMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "Support/KORFrFRunAtCreation.h"

#include <cmath>
#include <new>
#include <vector>

namespace
{
constexpr const char* kMixOperatorName = "KORMixCurves";

long MixPoleCount(const KORNurbsCurve& iCurve)
{
  const KORKnotVector* knots = iCurve.GetKnotVector();
  return knots ? knots->GetNumberOfControlPoints() : 0;
}

// A non-rational curve counts as weight 1.
double MixWeight(const KORNurbsCurve& iCurve, long iRank)
{
  return iCurve.IsRational() ? iCurve.GetOneWeight(iRank) : 1.0;
}
} // namespace

void KORMixCurvesMk2::Run()
{
  const long count = MixPoleCount(*_a);
  const long isRational = _a->IsRational() || _b->IsRational() ? 1 : 0;
  KORMathSetOfPoints poles(count);
  std::vector<double> weights(isRational ? static_cast<size_t>(count) : 0);
  for (long k = 1; k <= count; ++k)
  {
    KORMathPoint a, b;
    _a->GetOneControlPoint(k, a);
    _b->GetOneControlPoint(k, b);
    poles.SetPoint(KORMathPoint(_coefA * a.GetX() + _coefB * b.GetX(), _coefA * a.GetY() + _coefB * b.GetY(),
                                _coefA * a.GetZ() + _coefB * b.GetZ()),
                   k - 1);
    if (isRational)
      weights[static_cast<size_t>(k - 1)] = _coefA * MixWeight(*_a, k) + _coefB * MixWeight(*_b, k);
  }
  // Coefficients of opposite signs can cancel a weight: no curve then rather than an invalid one.
  for (double w : weights)
    if (!(w > 0.0) || !std::isfinite(w))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Weight");
  _mixed = _factory->CreateNurbsCurve(*_a->GetKnotVector(), isRational, poles, isRational ? weights.data() : nullptr,
                                      KORParameterizationAsGiven);
}

KORMixCurves* CreateMixCurves(KORGeoFactory* iFactory, const KORNurbsCurve* iA, const KORNurbsCurve* iB,
                              double iCoefA, KORSkillValue iSkill)
{
  return CreateMixCurves(iFactory, iA, iB, iCoefA, 1.0 - iCoefA, iSkill);
}

KORMixCurves* CreateMixCurves(KORGeoFactory* iFactory, const KORNurbsCurve* iA, const KORNurbsCurve* iB,
                              double iCoefA, double iCoefB, KORSkillValue iSkill)
{
  if (!iA || !iB)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMixOperatorName, "KORNurbsCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMixOperatorName, "KORGeoFactory");
  if (MixPoleCount(*iA) < 1 || MixPoleCount(*iB) != MixPoleCount(*iA))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Number of poles");
  if (!std::isfinite(iCoefA) || !std::isfinite(iCoefB))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Coefficient");
  KORMixCurves* created = nullptr;
  try
  {
    created = new KORMixCurvesMk2(iFactory, iA, iB, iCoefA, iCoefB);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kMixOperatorName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}

void Remove(KORMixCurves*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
