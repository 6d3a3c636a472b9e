#include "KORPCurveEquationsManager.h"

#include "KORPCurveTOV.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVPool(KORPCurveEquationsManager)

KORPCurveEquationsManager::KORPCurveEquationsManager(const KORPCurveTOV& iCurve)
  : KORCurveEquationsTable(SizesOf(iCurve))
{
}

KORPCurveEquationsManager::KORPCurveEquationsManager(const KORPCurveTOV& iCurve, KORPCurveEquationsManager& ioOld)
  : KORCurveEquationsTable(SizesOf(iCurve))
{
  TakeOver(ioOld);
}

KORPCurveEquationsManager::~KORPCurveEquationsManager() = default;

KORPCurveEquationsManager::Sizes KORPCurveEquationsManager::SizesOf(const KORPCurveTOV& iCurve)
{
  Sizes sizes;
  iCurve.GetPEquationsSize(sizes.offsetIndex, sizes.maxCount, sizes.functionsSize);
  return sizes;
}

void KORPCurveEquationsManager::ExtrapolGlobalEquations(const KORPCurveTOV& iCurve, long iOldMaxCount,
                                                        long iOldOffsetIndex)
{
  ExtrapolGlobal(iCurve, iOldMaxCount, iOldOffsetIndex, [&iCurve](long iArc, const KORMathFunctionX** oFunctions) {
    iCurve.GetEquationUV(iArc, oFunctions[0], oFunctions[1]);
  });
}
