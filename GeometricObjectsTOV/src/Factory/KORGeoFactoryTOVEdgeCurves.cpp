#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "Factory/KORCreationReplay.h"
#include "KORContactCurve.h"
#include "KORContactCurveTOV.h"
#include "KORForeignCurveTOV.h"
#include "KORGeoThrow.h"
#include "KORIForeignCurve.h"
#include "KORIntCurve.h"
#include "KORIntCurveTOV.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORMathSetOfPointsND.h"
#include "KORMergedCurve.h"
#include "KORMergedCurveTOV.h"
#include "KORRawCollint.h"
#include "KORSimCurve.h"
#include "KORSimCurveTOV.h"
#include "KORTOVLogItems.h"
#include "KORTOVObject.h"

#include <cstdio>

// Basic creators of the edge curves and of the foreign curve.

namespace
{
// The mappings of a creation are copied; the edge curve's own filling takes them as given.
KORMapX* const* Mappings(const KORMapX** iMaps) { return const_cast<KORMapX* const*>(iMaps); }
} // namespace

KORIForeignCurve* KORGeoFactoryTOV::CreateForeignCurveBasic(KORForeignCurveData* iData)
{
  return CreatedOrRaise(CreateObject<KORForeignCurveTOV, KORIForeignCurve>(
                          [&](KORForeignCurveTOV& ioCurve) { ioCurve.Set(iData); }),
                        "KORForeignCurveTOV");
}

KORIntCurve* KORGeoFactoryTOV::CreateIntCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  KORCreationValues::Require(iMaxGap);
  return CreatedOrRaise(CreateObject<KORIntCurveTOV, KORIntCurve>([&](KORIntCurveTOV& ioCurve) {
                          ioCurve.SetMapX(iNbMaps, Mappings(iMaps), iMaxGap, 1, 0);
                        }),
                        "KORIntCurveTOV");
}

KORIntCurve* KORGeoFactoryTOV::CreateIntCurveBasic(KORPCurve* iPCurve1, KORPCurve* iPCurve2)
{
  return CreatedOrRaise(CreateObject<KORIntCurveTOV, KORIntCurve>(
                          [&](KORIntCurveTOV& ioCurve) { ioCurve.Set(iPCurve1, iPCurve2, 0); }),
                        "KORIntCurveTOV");
}

KORSimCurve* KORGeoFactoryTOV::CreateSimCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  KORCreationValues::Require(iMaxGap);
  return CreatedOrRaise(CreateObject<KORSimCurveTOV, KORSimCurve>([&](KORSimCurveTOV& ioCurve) {
                          ioCurve.SetMapX(iNbMaps, Mappings(iMaps), iMaxGap, 1, 0);
                        }),
                        "KORSimCurveTOV");
}

KORSimCurve* KORGeoFactoryTOV::CreateSimCurveBasic(KORListPtrKORCurve& iCurves, KORListPtrKORCrvLimits& iLimits,
                                                   KORRawCollint& iOrientations, double iMaxGap)
{
  KORCreationValues::Require(iMaxGap);
  KORSimCurve* curve = CreatedOrRaise(CreateObject<KORSimCurveTOV, KORSimCurve>([&](KORSimCurveTOV& ioCurve) {
                                        ioCurve.Set(iCurves, iLimits, iOrientations, iMaxGap, 0);
                                      }),
                                      "KORSimCurveTOV");
  if (!KORCreationReplay::IsWanted())
    return curve;
  // The curves are declared before the block, their limits and orientations inside it.
  const KORString curves = KORTOVInitItem(iCurves);
  char arguments[512] = "";
  KORCreationReplay::WriteStandard(
    this, curve, "SimCurve", "KORSimCurve",
    [&] {
      const KORString limits = KORTOVInitItem(iLimits, iCurves);
      const KORString orientations = KORTOVInitItem(iOrientations);
      std::snprintf(arguments, sizeof(arguments), "%s, %s, %s, %e", curves.CastToCharPtr(), limits.CastToCharPtr(),
                    orientations.CastToCharPtr(), iMaxGap);
    },
    arguments);
  return curve;
}

KORMergedCurve* KORGeoFactoryTOV::CreateMergedCurveBasic(long iNbMaps, const KORMapX** iMaps, double iMaxGap)
{
  KORCreationValues::Require(iMaxGap);
  return CreatedOrRaise(CreateObject<KORMergedCurveTOV, KORMergedCurve>([&](KORMergedCurveTOV& ioCurve) {
                          ioCurve.SetMapX(iNbMaps, Mappings(iMaps), iMaxGap, 1, 0);
                        }),
                        "KORMergedCurveTOV");
}

KORMergedCurve* KORGeoFactoryTOV::CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                         const KORCurve* iCurve2, const KORCrvLimits& iLimits2)
{
  KORCreationValues::Require(iLimits1, iLimits2);
  return CreatedOrRaise(CreateObject<KORMergedCurveTOV, KORMergedCurve>([&](KORMergedCurveTOV& ioCurve) {
                          ioCurve.Set(iCurve1, iLimits1, iCurve2, iLimits2, 0);
                        }),
                        "KORMergedCurveTOV");
}

KORMergedCurve* KORGeoFactoryTOV::CreateMergedCurveBasic(const KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                         const KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                                         const KORMathSetOfPointsND& iParams, double iMaxGap)
{
  KORCreationValues::Require(iLimits1, iLimits2, &iParams, iMaxGap);
  if (iCurve1 == iCurve2)
    KORGeoThrowInputError(0x2001a);
  if (iParams.GetNumberOfPoints() < 2)
    KORGeoThrowInputError(0x20013);
  KORMergedCurve* curve = CreatedOrRaise(
    CreateObject<KORMergedCurveTOV, KORMergedCurve>([&](KORMergedCurveTOV& ioCurve) {
      ioCurve.Set(iCurve1, iLimits1, iCurve2, iLimits2, iParams, iMaxGap, 0);
    }),
    "KORMergedCurveTOV");
  KORTOVObject::GetImpl(curve)->IsModified();
  return curve;
}

KORContactCurve* KORGeoFactoryTOV::CreateContactCurveBasic(KOREdgeCurve* iEdgeCurve, KORSurface* iSurface)
{
  return CreatedOrRaise(CreateObject<KORContactCurveTOV, KORContactCurve>(
                          [&](KORContactCurveTOV& ioCurve) { ioCurve.Set(iEdgeCurve, iSurface, 0); }),
                        "KORContactCurveTOV");
}
