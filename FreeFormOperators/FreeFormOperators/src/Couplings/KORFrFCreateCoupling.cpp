#include "KORFrFCCVParametricCoupling.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCurvilinearCoupling.h"
#include "KORFrFImposedPointsCoupling.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParametricCoupling.h"

#include <cmath>

namespace
{
void FrFCouplingRequireCurves(const char* iCreator, long iCount, KORFrFCompositeCurve* const* iCurves)
{
  for (long i = 0; i < iCount; ++i)
    if (!iCurves[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFCompositeCurve");
}
} // namespace

KORFrFCoupling* CreateParametricCoupling(KORListPtrKORCurve* iCurves, KORCrvLimits* iLimits)
{
  if (!iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFCoupling", "KORCrvLimits");
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFCoupling", "KORLISTP(KORCurve)");
  return new KORFrFParametricCoupling(iCurves, iLimits);
}

KORFrFCoupling* CreateCurvilinearCoupling(long iNbCurves, KORFrFCompositeCurve** iCurves)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFCoupling", "KORFrFCompositeCurve");
  if (iNbCurves < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCCVs");
  FrFCouplingRequireCurves("CreateFrFCoupling", iNbCurves, iCurves);
  return new KORFrFCurvilinearCoupling(iNbCurves, iCurves);
}

KORFrFCoupling* CreateCCVParametricCoupling(KORFrFCompositeCurve** iCurves, long iNbCurves, long iNbArcs,
                                            double* iBreaks)
{
  if (iNbCurves < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCCVs");
  if (iNbArcs < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbOfCurvesOnCCVs");
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCCVParametricCoupling", "KORFrFCompositeCurve");
  FrFCouplingRequireCurves("CreateCCVParametricCoupling", iNbCurves, iCurves);
  // Every arc is read on every curve: a curve with fewer arcs would be read past its end.
  for (long i = 0; i < iNbCurves; ++i)
    if (iCurves[i]->GetNumberOfCurves() < iNbArcs)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "nbOfCurvesOnCCVs");
  for (long k = 0; iBreaks && k < iNbArcs; ++k)
    if (!(iBreaks[k] < iBreaks[k + 1]) || !std::isfinite(iBreaks[k]) || !std::isfinite(iBreaks[k + 1]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "breaks");
  return new KORFrFCCVParametricCoupling(iCurves, iNbCurves, iNbArcs, iBreaks);
}

KORFrFCoupling* CreateImposedPointsCoupling(KORGeoFactory* iFactory, long iNbCurves, KORFrFCompositeCurve** iCurves,
                                           KORFrFCCvLimits* iLimits, KORFrFCompositeCurveMapping** iMappings)
{
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateImposedPointsCoupling", "KORFrFCompositeCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateImposedPointsCoupling", "KORGeoFactory");
  if (iNbCurves < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCCVs");
  FrFCouplingRequireCurves("CreateImposedPointsCoupling", iNbCurves, iCurves);
  for (long i = 0; iMappings && i < iNbCurves; ++i)
    if (!iMappings[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateImposedPointsCoupling", "KORFrFCompositeCurveMapping");
  return new KORFrFImposedPointsCoupling(iFactory, iNbCurves, iCurves, iLimits, iMappings);
}

void Remove(KORFrFCoupling*& ioCoupling)
{
  delete ioCoupling;
  ioCoupling = nullptr;
}
