#include "KORCanonicalCurveTOV.h"

#include "KORAngleWindow.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORCurveSampling.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORTOVClassTailImpl.h"

#include <cmath>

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

void KORCanonicalCurveTOV::GetInternalLimits(long iArc, KORCrvLimits& oLimits) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  GetLimits(oLimits);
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
  KORCurveSampling::IntoResult(iLimits, iNbPoints, iCommand, oResult, KORCurveSampling::SingleEvalOf(*this));
}

void KORCanonicalCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                                KORCrvEvalLocal& oResult) const
{
  KORCurveSampling::IntoLocal(iParam, iCommand, oResult, KORCurveSampling::SingleEvalOf(*this));
}

void KORCanonicalCurveTOV::Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
                                KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  const long count = CheckEvalPointsCount(iCommand, oPoints, oFirstDerivs, oSecondDerivs);
  KORCurveSampling::IntoSets(iLimits, iCommand, count, oPoints, oFirstDerivs, oSecondDerivs,
                             [this](long iOrders, int iCount, const KORCrvParam* iParams, double* oValues) {
                               EvalXYZ(iOrders, iCount, iParams, oValues);
                             });
}

void KORCanonicalCurveTOV::EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams,
                                   double* oValues) const
{
  KORCurveSampling::EvalXYZOneByOne(*this, iCommand, iCount, iParams, oValues);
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
