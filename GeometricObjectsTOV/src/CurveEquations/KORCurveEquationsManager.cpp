#include "KORCurveEquationsManager.h"

#include "KORCurveTOV.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVPool(KORCurveEquationsManager)

KORCurveEquationsManager::KORCurveEquationsManager(const KORCurveTOV& iCurve) : KORCurveEquationsTable(SizesOf(iCurve))
{
}

KORCurveEquationsManager::KORCurveEquationsManager(const KORCurveTOV& iCurve, KORCurveEquationsManager& ioOld)
  : KORCurveEquationsTable(SizesOf(iCurve))
{
  TakeOver(ioOld);
}

KORCurveEquationsManager::~KORCurveEquationsManager() = default;

KORCurveEquationsManager::Sizes KORCurveEquationsManager::SizesOf(const KORCurveTOV& iCurve)
{
  Sizes sizes;
  iCurve.GetEquationsSize(sizes.offsetIndex, sizes.maxCount, sizes.functionsSize);
  return sizes;
}

void KORCurveEquationsManager::ExtrapolGlobalEquations(const KORCurveTOV& iCurve, long iOldMaxCount,
                                                       long iOldOffsetIndex)
{
  ExtrapolGlobal(iCurve, iOldMaxCount, iOldOffsetIndex, [&iCurve](long iArc, const KORMathFunctionX** oFunctions) {
    iCurve.GetEquation(iArc, oFunctions[0], oFunctions[1], oFunctions[2]);
  });
}
