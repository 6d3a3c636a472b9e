#include "KORCanonicalCurveTOV.h"

#include "KORAngleWindow.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"

#include <cmath>
#include <vector>

namespace
{
// Global value of sample i of iCount over [iLow, iHigh]; the last one is iHigh itself.
double SampleValue(double iLow, double iHigh, long i, long iCount)
{
  if (i == iCount - 1)
    return iHigh;
  return iLow + static_cast<double>(i) * (iHigh - iLow) / static_cast<double>(iCount - 1);
}
} // namespace

KORImplementTOVMetaClass(KORCanonicalCurveTOV, KORCurveTOV)

KORCanonicalCurveTOV::KORCanonicalCurveTOV() = default;

// The copy's parameters refer to its own reference.
KORCanonicalCurveTOV::KORCanonicalCurveTOV(const KORCanonicalCurveTOV& iOther) : KORCurveTOV(iOther) {}

KORCanonicalCurveTOV& KORCanonicalCurveTOV::operator=(const KORCanonicalCurveTOV& iOther)
{
  KORCurveTOV::operator=(iOther);
  return *this;
}

KORCanonicalCurveTOV::~KORCanonicalCurveTOV() = default;

long KORCanonicalCurveTOV::GetNumberOfComponent() const { return 1; }

const KORCrvParamReference* KORCanonicalCurveTOV::GetParamReference() const { return &_reference; }

void KORCanonicalCurveTOV::GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  GetMaxLimits(oLimits);
}

KORCrvLimits KORCanonicalCurveTOV::GetInternalMaxLimits(long iArc) const
{
  KORCrvLimits limits;
  GetInternalMaxLimits(iArc, limits);
  return limits;
}

void KORCanonicalCurveTOV::GetInternalLimits(long iArc, KORCrvLimits& oLimits) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  GetLimits(oLimits);
}

KORCrvLimits KORCanonicalCurveTOV::GetInternalLimits(long iArc) const
{
  KORCrvLimits limits;
  GetInternalLimits(iArc, limits);
  return limits;
}

void KORCanonicalCurveTOV::GetInternalBoundingBox(long iArc, KORMathBox& oBox) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  GetBoundingBox(oBox);
}

KORMathBox KORCanonicalCurveTOV::GetInternalBoundingBox(long iArc) const
{
  KORMathBox box;
  GetInternalBoundingBox(iArc, box);
  return box;
}

void KORCanonicalCurveTOV::GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oOffsetIndex = 0;
  oMaxCount = 1;
  oFunctionsSize = 0;
}

void KORCanonicalCurveTOV::GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                             const KORMathFunctionX*& oZ) const
{
  GetEquation(1, oX, oY, oZ);
}

void KORCanonicalCurveTOV::GetArcOneExtremities(const KORCrvLimits& iLimits, double& oLow, double& oHigh)
{
  CheckArcNumberBetween(iLimits.GetLowArcNumber(), 1, 1);
  CheckArcNumberBetween(iLimits.GetHighArcNumber(), 1, 1);
  iLimits.GetExtremities(oLow, oHigh);
}

// --- Evaluations -------------------------------------------------------------------------------

void KORCanonicalCurveTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                                KORCrvEvalResult& oResult) const
{
  oResult.SetNumberOfPoints(iNbPoints);
  oResult.SetCommand(iCommand);
  if (iNbPoints <= 0)
    return;
  double low = 0.0;
  double high = 0.0;
  iLimits.GetExtremities(low, high);
  KORMathSetOfPoints* points = iCommand.IsSetToEvalPoint() ? &oResult.GetPoints() : nullptr;
  KORMathSetOfVectors* first = iCommand.IsSetToEvalFirstDeriv() ? &oResult.GetFirstDeriv() : nullptr;
  KORMathSetOfVectors* second = iCommand.IsSetToEvalSecondDeriv() ? &oResult.GetSecondDeriv() : nullptr;
  KORMathSetOfVectors* third = iCommand.IsSetToEvalThirdDeriv() ? &oResult.GetThirdDeriv() : nullptr;
  for (long i = 0; i < iNbPoints; ++i)
  {
    KORMathPoint point;
    KORMathVector d1;
    KORMathVector d2;
    KORMathVector d3;
    Eval(MakeParam(iNbPoints == 1 ? low : SampleValue(low, high, i, iNbPoints)), iCommand, &point, &d1, &d2, &d3);
    if (points)
      points->SetPoint(point, i);
    if (first)
      first->SetVector(d1, i);
    if (second)
      second->SetVector(d2, i);
    if (third)
      third->SetVector(d3, i);
  }
}

void KORCanonicalCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                                KORCrvEvalLocal& oResult) const
{
  oResult.SetCommand(iCommand);
  KORMathPoint point;
  KORMathVector derivs[3];
  Eval(iParam, iCommand, &point, &derivs[0], &derivs[1], &derivs[2]);
  if (iCommand.IsSetToEvalPoint())
    oResult.SetPoint(point);
  if (iCommand.IsSetToEvalFirstDeriv())
    oResult.SetFirstDeriv(derivs[0]);
  if (iCommand.IsSetToEvalSecondDeriv())
    oResult.SetSecondDeriv(derivs[1]);
  if (iCommand.IsSetToEvalThirdDeriv())
    oResult.SetThirdDeriv(derivs[2]);
}

void KORCanonicalCurveTOV::Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
                                KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  const long count = CheckEvalPointsCount(iCommand, oPoints, oFirstDerivs, oSecondDerivs);
  if (count <= 0)
    return;
  KORMathSetOfPoints* points = (iCommand & KORCrvEvalCommand::PointFlag) ? oPoints : nullptr;
  KORMathSetOfVectors* first = (iCommand & KORCrvEvalCommand::FirstDerivFlag) ? oFirstDerivs : nullptr;
  KORMathSetOfVectors* second = (iCommand & KORCrvEvalCommand::SecondDerivFlag) ? oSecondDerivs : nullptr;
  const long command = (points ? 1 : 0) | (first ? 2 : 0) | (second ? 4 : 0);
  if (!command)
    return;
  std::vector<KORCrvParam> params;
  params.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i)
    params.emplace_back(static_cast<double>(i) / static_cast<double>(count - 1), iLimits);
  const int orders = (points ? 1 : 0) + (first ? 1 : 0) + (second ? 1 : 0);
  std::vector<double> values(static_cast<std::size_t>(3 * orders * count));
  EvalXYZ(command, static_cast<int>(count), params.data(), values.data());
  const double* value = values.data();
  for (long i = 0; i < count; ++i)
  {
    if (points && i < points->GetNumberOfPoints())
      points->SetPoint(KORMathPoint(value), i);
    if (points)
      value += 3;
    if (first && i < first->GetNumberOfVectors())
      first->SetVector(KORMathVector(value), i);
    if (first)
      value += 3;
    if (second && i < second->GetNumberOfVectors())
      second->SetVector(KORMathVector(value), i);
    if (second)
      value += 3;
  }
}

void KORCanonicalCurveTOV::EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams,
                                   double* oValues) const
{
  const KORCrvEvalCommand command(iCommand);
  if (command.GetMask() == 0)
    return;
  double* out = oValues;
  for (int i = 0; i < iCount; ++i)
  {
    KORMathPoint point;
    KORMathVector derivs[3];
    Eval(iParams[i], command, &point, &derivs[0], &derivs[1], &derivs[2]);
    if (command.IsSetToEvalPoint())
    {
      point.GetCoord(out);
      out += 3;
    }
    for (int order = 0; order < 3; ++order)
    {
      if (!command.IsSetToEval(static_cast<KORCrvEvalCommand::Evaluations>(order + 1)))
        continue;
      derivs[order].GetCoord(out);
      out += 3;
    }
  }
}

// --- Inversion on the closed conics ------------------------------------------------------------

KORCurve::KORSolutionDiagnostic KORCanonicalCurveTOV::ParamOfAngle(double iAngle, double iK,
                                                                  KORCrvParam& oParam) const
{
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  const double low = maxLimits.GetLowParam();
  const double high = maxLimits.GetHighParam();
  double w = 0.0;
  ComputeAngle(iAngle / iK, low, KOR2PI / iK, w);
  oParam = MakeParam(w);
  const double seam = KOREpsg / iK;
  return std::fabs(w - low) < seam || std::fabs(w - high) < seam ? KORCurve::KORSolutionOnSeam
                                                                   : KORCurve::KOROneSolution;
}

KORCurve::KORSolutionDiagnostic KORCanonicalCurveTOV::ParamInLimits(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                                   const KORCrvLimits& iLimits, double iK) const
{
  KORCrvParam param;
  const KORCurve::KORSolutionDiagnostic found = GetParam(iPoint, param);
  if (found == KORCurve::KORNoSolution || found == KORCurve::KORInfiniteSolutions)
    return found;
  const double tolerance = KOREpsg / iK;
  if (!Contains(param, iLimits, tolerance))
    return KORCurve::KORNoSolution;
  oParam = param;
  const bool wholeTurn = std::fabs(iLimits.GetHighParam() - iLimits.GetLowParam() - KOR2PI / iK) < tolerance;
  return found == KORCurve::KORSolutionOnSeam && wholeTurn ? KORCurve::KORSolutionOnSeam : KORCurve::KOROneSolution;
}
