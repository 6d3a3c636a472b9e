#include "KORCurveBaseTOV.h"

#include "Geometry/KORGeometricTests.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalResult.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathScalarFunctions.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>

KORImplementTOVMetaClass(KORCurveBaseTOV, KOROwnedTOV)

namespace
{
// Number of samples of the invariance test, and the two that give the parameter map.
constexpr int kInvarianceSamples = 10;
constexpr int kInvarianceMapSample = 4;

// Point (and first derivative when asked) of a curve given by its interface.
void EvalThrough(const KORCurve& iCurve, const KORCrvParam& iParam, KORMathPoint& oPoint, KORMathVector* oFirst)
{
  const KORCrvEvalCommand command(oFirst ? 3 : 1);
  iCurve.Eval(iParam, command, &oPoint, oFirst, nullptr, nullptr);
}
} // namespace

KORCurveBaseTOV::KORCurveBaseTOV() = default;

KORCurveBaseTOV::KORCurveBaseTOV(const KORCurveBaseTOV& iOther) = default;

KORCurveBaseTOV& KORCurveBaseTOV::operator=(const KORCurveBaseTOV& iOther) = default;

KORCurveBaseTOV::~KORCurveBaseTOV() = default;

KORCurveBaseTOV::EquationLock::EquationLock(const KORCurveBaseTOV& iCurve)
  : _curve(const_cast<KORCurveBaseTOV&>(iCurve))
{
  _curve.Lock();
}

KORCurveBaseTOV::EquationLock::~EquationLock() { _curve.Unlock(); }

const KORCurve* KORCurveBaseTOV::GetCurveInterface() const { return static_cast<const KORCurve*>(GetInterface()); }

void KORCurveBaseTOV::IsModified() { KORGeometryTOV::IsModified(); }

// --- Boxes -------------------------------------------------------------------------------------

void KORCurveBaseTOV::ComputeArcBox(long iArc, double iLow, double iHigh, double iWidening, KORMathBox& oBox) const
{
  const KORMathFunctionX* functions[3] = {nullptr, nullptr, nullptr};
  GetEquation(iArc, functions[0], functions[1], functions[2]);
  const KORMathInterval domain(std::min(iLow, iHigh), std::max(iLow, iHigh));
  double low[3];
  double high[3];
  for (int c = 0; c < 3; ++c)
  {
    const KORMathInterval image = functions[c]->ComputeOptimalImage(domain);
    const double margin = iWidening * (std::max(std::fabs(image.GetLow()), std::fabs(image.GetHigh())) + 1.0);
    low[c] = image.GetLow() - margin;
    high[c] = image.GetHigh() + margin;
  }
  oBox.SetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
}

const KORMathBox* KORCurveBaseTOV::GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const
{
  oFirstArc = 1;
  oLastArc = 0;
  return nullptr;
}

void KORCurveBaseTOV::GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  if (iLimits.IsEmpty())
    return;
  EquationLock lock(*this);
  const long firstArc = iLimits.GetLowArcNumber();
  const long lastArc = iLimits.GetHighArcNumber();
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    if (arcLimits.IsEmpty())
      continue;
    const double low = arc == firstArc ? iLimits.GetLowLocalParam() : arcLimits.GetLowLocalParam();
    const double high = arc == lastArc ? iLimits.GetHighLocalParam() : arcLimits.GetHighLocalParam();
    KORMathBox arcBox;
    ComputeArcBox(arc, low, high, KOREpsg, arcBox);
    oBox.AddInside(arcBox);
  }
}

// --- Limits ------------------------------------------------------------------------------------

void KORCurveBaseTOV::WarnValueForm(KORValueForm iForm) const
{
  static std::atomic<bool> warned[kValueForms];
  static const char* const texts[kValueForms] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 "Warning. Ne plus utiliser KORCrvLimits KORCurve::GetInternalLimits. "
                                                 "Remplacer par void KORCurve::GetInternalLimits(KORCrvLimits&)"};
  WarnValueFormOnce(iForm, warned, texts);
}

void KORCurveBaseTOV::WarnValueFormOnce(KORValueForm iForm, std::atomic<bool> (&ioWarned)[kValueForms],
                                        const char* const (&iTexts)[kValueForms])
{
  const auto index = static_cast<std::size_t>(iForm);
  if (iTexts[index])
    KORWriteUneSeuleFois(ioWarned[index], iTexts[index]);
}

KORCrvLimits KORCurveBaseTOV::GetMaxLimits() const
{
  return ValueForm<KORCrvLimits>(KORValueForm::MaxLimits, [&](KORCrvLimits& oLimits) { GetMaxLimits(oLimits); });
}

KORCrvLimits KORCurveBaseTOV::GetLimits() const
{
  return ValueForm<KORCrvLimits>(KORValueForm::Limits, [&](KORCrvLimits& oLimits) { GetLimits(oLimits); });
}

KORCrvParam KORCurveBaseTOV::GetStartLimit() const
{
  return ValueForm<KORCrvParam>(KORValueForm::StartLimit, [&](KORCrvParam& oParam) { GetStartLimit(oParam); });
}

KORCrvParam KORCurveBaseTOV::GetEndLimit() const
{
  return ValueForm<KORCrvParam>(KORValueForm::EndLimit, [&](KORCrvParam& oParam) { GetEndLimit(oParam); });
}

KORCrvLimits KORCurveBaseTOV::GetInternalMaxLimits(long iArc) const
{
  return ValueForm<KORCrvLimits>(KORValueForm::InternalMaxLimits,
                                 [&](KORCrvLimits& oLimits) { GetInternalMaxLimits(iArc, oLimits); });
}

void KORCurveBaseTOV::GetInternalLimits(long iArc, KORCrvLimits& oLimits) const
{
  KORCrvLimits arcLimits;
  GetInternalMaxLimits(iArc, arcLimits);
  oLimits.SetToIntersection(arcLimits, GetLimits());
}

KORCrvLimits KORCurveBaseTOV::GetInternalLimits(long iArc) const
{
  return ValueForm<KORCrvLimits>(KORValueForm::InternalLimits,
                                 [&](KORCrvLimits& oLimits) { GetInternalLimits(iArc, oLimits); });
}

// --- Deprecated evaluators ---------------------------------------------------------------------

KORMathPoint KORCurveBaseTOV::EvalPoint(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCurve::EvalPoint. Remplacer par KORCurve::Eval");
  KORMathPoint point;
  Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

KORMathVector KORCurveBaseTOV::EvalFirstDeriv(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCurve::EvalFirstDeriv. Remplacer par KORCurve::Eval");
  KORMathVector vector;
  Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &vector, nullptr, nullptr);
  return vector;
}

KORMathVector KORCurveBaseTOV::EvalSecondDeriv(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCurve::EvalSecondDeriv. Remplacer par KORCurve::Eval");
  KORMathVector vector;
  Eval(iParam, KORCrvEvalCommand::EvalSecondDerivative, nullptr, nullptr, &vector, nullptr);
  return vector;
}

KORMathVector KORCurveBaseTOV::EvalThirdDeriv(const KORCrvParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORCurve::EvalThirdDeriv. Remplacer par KORCurve::Eval");
  KORMathVector vector;
  Eval(iParam, KORCrvEvalCommand::EvalThirdDerivative, nullptr, nullptr, nullptr, &vector);
  return vector;
}

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORCurveBaseTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                           KORMathTransformation1D* oParamMapping) const
{
  double ratio = 1.0;
  if (KORIsExactIdentity(iTransformation, ratio))
  {
    if (oParamMapping)
      oParamMapping->SetCoef(1.0, 0.0);
    return 1;
  }
  if (!HasMathCurve())
    return 0;
  const double squareRatio = ratio * ratio;

  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  double pairs[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  for (int i = 0; i < kInvarianceSamples; ++i)
  {
    const KORCrvParam sample(0.05 + 0.1 * i, maxLimits);
    KORMathPoint point;
    Eval(sample, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    const KORMathPoint image = iTransformation.Apply(point);
    KORCrvParam imageParam;
    if (GetParam(image, imageParam) != KORCurve::KOROneSolution)
      return 0;
    KORMathPoint onCurve;
    Eval(imageParam, KORCrvEvalCommand::EvalPoint, &onCurve, nullptr, nullptr, nullptr);
    const double squareImage = (image - KORMathO).SquareNorm();
    if (image.SquareDistanceTo(onCurve) > (squareRatio * squareImage + 1.0) * KORSquareEpsg)
      return 0;
    if (i == 0 || i == kInvarianceMapSample)
    {
      const int pair = i == 0 ? 0 : 1;
      pairs[pair][0] = sample.GetParam();
      pairs[pair][1] = imageParam.GetParam();
    }
  }
  if (oParamMapping)
    *oParamMapping = KORMathTransformation1D(pairs[0][0], pairs[0][1], pairs[1][0], pairs[1][1]);
  return 1;
}

unsigned char KORCurveBaseTOV::IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                          KORMathTransformation1D* oParamMapping) const
{
  if (!iOther)
    return 0;
  double ratio = 1.0;
  if (iOther == GetCurveInterface() && KORIsExactIdentity(iTransformation, ratio))
  {
    if (oParamMapping)
      oParamMapping->SetCoef(1.0, 0.0);
    return 1;
  }
  if (HasMathCurve() && iOther->HasMathCurve())
    return ConfusedBySampling(iTransformation, iOther, oParamMapping);
  return ConfusedByEnds(iTransformation, iOther, oParamMapping);
}

unsigned char KORCurveBaseTOV::ConfusedBySampling(const KORMathTransformation& iTransformation,
                                                  const KORCurve* iOther,
                                                  KORMathTransformation1D* oParamMapping) const
{
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  double orientation = 0.0;
  double pairs[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  int pairCount = 0;
  for (int i = 1; i <= 4; ++i)
  {
    const KORCrvParam sample(0.2 * i, maxLimits);
    KORMathPoint point;
    KORMathVector tangent;
    Eval(sample, KORCrvEvalCommand(i == 1 ? 3 : 1), &point, &tangent, nullptr, nullptr);
    const KORMathPoint image = iTransformation.Apply(point);
    KORCrvParam otherParam;
    const KORCurve::KORSolutionDiagnostic found = iOther->GetParam(image, otherParam);
    // A point on the axis of a circle has no parameter of its own: it cannot lie on the curve.
    if (found != KORCurve::KOROneSolution && found != KORCurve::KORSolutionOnSeam)
      return 0;
    KORMathPoint onOther;
    KORMathVector otherTangent;
    EvalThrough(*iOther, otherParam, onOther, i == 1 ? &otherTangent : nullptr);
    if (image.SquareDistanceTo(onOther) > ((image - KORMathO).SquareNorm() + 1.0) * KORSquareEpsg)
      return 0;
    if (i == 1)
      orientation = KORMathSign(otherTangent * iTransformation.Apply(tangent));
    if (found == KORCurve::KOROneSolution && pairCount < 2)
    {
      pairs[pairCount][0] = sample.GetParam();
      pairs[pairCount][1] = otherParam.GetParam();
      ++pairCount;
    }
  }
  if (!oParamMapping)
    return 1;
  // Every sample on a seam: no pair fixes the map.
  if (pairCount == 0)
    return 0;
  if (pairCount == 1)
  {
    const double factor = orientation < 0.0 ? -1.0 : 1.0;
    oParamMapping->SetCoef(factor, pairs[0][1] - factor * pairs[0][0]);
    return 1;
  }
  // Samples on both sides of the seam of a closed curve: bring the second back by one period.
  if (KORMathSign((pairs[1][1] - pairs[0][1]) * (pairs[1][0] - pairs[0][0])) != orientation)
    pairs[1][0] -= maxLimits.GetHighParam() - maxLimits.GetLowParam();
  *oParamMapping = KORMathTransformation1D(pairs[0][0], pairs[0][1], pairs[1][0], pairs[1][1]);
  return 1;
}

unsigned char KORCurveBaseTOV::ConfusedByEnds(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                              KORMathTransformation1D* oParamMapping) const
{
  KORCrvLimits thisLimits;
  GetMaxLimits(thisLimits);
  KORCrvLimits otherLimits;
  iOther->GetMaxLimits(otherLimits);

  KORCrvEvalResult thisEnds;
  Eval(thisLimits, 2, KORCrvEvalCommand::EvalUpToFirstDerivative, thisEnds);
  KORCrvEvalResult otherEnds;
  iOther->Eval(otherLimits, 2, KORCrvEvalCommand::EvalUpToFirstDerivative, otherEnds);

  const KORMathPoint p0 = iTransformation.Apply(thisEnds.GetPoints().GetPoint(0));
  const KORMathPoint p1 = iTransformation.Apply(thisEnds.GetPoints().GetPoint(1));
  const KORMathVector d0 = iTransformation.Apply(thisEnds.GetFirstDeriv().GetVector(0));
  const KORMathVector d1 = iTransformation.Apply(thisEnds.GetFirstDeriv().GetVector(1));
  const KORMathPoint q0 = otherEnds.GetPoints().GetPoint(0);
  const KORMathPoint q1 = otherEnds.GetPoints().GetPoint(1);
  const KORMathVector e0 = otherEnds.GetFirstDeriv().GetVector(0);
  const KORMathVector e1 = otherEnds.GetFirstDeriv().GetVector(1);
  const double tolerance =
    (std::max((p0 - KORMathO).SquareNorm(), (p1 - KORMathO).SquareNorm()) + 1.0) * KOREpsg * KOREpsg;

  int orientation = 0;
  if (p0.SquareDistanceTo(q0) < tolerance && p1.SquareDistanceTo(q1) < tolerance && d0.IsParallel(e0) &&
      d1.IsParallel(e1))
    orientation = e0 * d0 > 0.0 ? 1 : -1;
  else if (p0.SquareDistanceTo(q1) < tolerance && p1.SquareDistanceTo(q0) < tolerance && d0.IsParallel(e1) &&
           d1.IsParallel(e0))
    orientation = -1;
  else
    return 0;

  const long count = 5 * std::max(GetNumberOfComponent(), iOther->GetNumberOfComponent());
  KORCrvEvalResult thisPoints;
  Eval(thisLimits, count, KORCrvEvalCommand::EvalPoint, thisPoints);
  KORCrvEvalResult otherPoints;
  iOther->Eval(otherLimits, count, KORCrvEvalCommand::EvalPoint, otherPoints);
  for (long i = 0; i < count; ++i)
  {
    const KORMathPoint image = iTransformation.Apply(thisPoints.GetPoints().GetPoint(i));
    const long j = orientation > 0 ? i : count - 1 - i;
    if (image.SquareDistanceTo(otherPoints.GetPoints().GetPoint(j)) > tolerance)
      return 0;
  }
  if (oParamMapping)
  {
    const double a0 = thisLimits.GetLowParam();
    const double a1 = thisLimits.GetHighParam();
    const double b0 = otherLimits.GetLowParam();
    const double b1 = otherLimits.GetHighParam();
    *oParamMapping = orientation > 0 ? KORMathTransformation1D(a0, b0, a1, b1) : KORMathTransformation1D(a0, b1, a1, b0);
  }
  return 1;
}

unsigned char KORCurveBaseTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  const KORCurve* other = dynamic_cast<const KORCurve*>(iOther);
  if (!other || !iOther->IsATypeOf(KORCurveType))
    return 0;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    return 0;
  KORMathTransformation1D map;
  const unsigned char confused = IsConfused(*transformation, other, &map);
  if (confused == 1)
    iManager.SetTransfoW(const_cast<KORCurve*>(GetCurveInterface()), map);
  return confused;
}
