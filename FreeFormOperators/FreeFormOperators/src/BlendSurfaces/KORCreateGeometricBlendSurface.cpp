#include "KORGeometricBlendSurfaceMk2.h"

#include "BlendSurfaces/KORGeometricBlendSurfaceTools.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"

#include <memory>
#include <new>

namespace
{
// Raises the missing-input error and answers null.
KORGeometricBlendSurface* GeoBlendMissing(const char* iType)
{
  KORFrFRaise(0x20003, __FILE__, __LINE__, GeoBlendName, iType);
}

void GeoBlendCheckCurves(long iCount, const KORFrFCompositeCurve** iCurves, const char* iType)
{
  if (iCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoBlendNumberOfCurves");
  for (long i = 0; i < iCount; ++i)
    if (!iCurves[i])
      GeoBlendMissing(iType);
}

KORGeometricBlendSurface* GeoBlendMake(KORGeoFactory* iFactory, long iCount, const KORFrFCompositeCurve** iCurves,
                                       const KORFrFCCvLimits* iLimits, const KORFrFCompositeCurveMapping** iMappings,
                                       KORFrFCoupling* iCoupling, long iMultiForm, long iKind, bool iRun)
{
  std::unique_ptr<KORGeometricBlendSurfaceMk2> blend;
  try
  {
    blend = std::make_unique<KORGeometricBlendSurfaceMk2>(iFactory, iCount, iCurves, iLimits, iMappings, iCoupling,
                                                          iMultiForm, iKind);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, GeoBlendName);
  }
  if (iRun)
    blend->Run();
  return blend.release();
}
} // namespace

KORGeometricBlendSurface* CreateGeometricBlendSurface(KORGeoFactory* iFactory, const KORFrFCompositeCurve** iCurves,
                                                      const KORFrFCCvLimits* iLimits,
                                                      const KORFrFCompositeCurveMapping** iMappings,
                                                      KORSkillValue iMode)
{
  if (!iCurves)
    return GeoBlendMissing("KORCompCurve");
  if (!iFactory)
    return GeoBlendMissing("KORGeoFactory");
  GeoBlendCheckCurves(2, iCurves, "KORCompCurve");
  return GeoBlendMake(iFactory, 2, iCurves, iLimits, iMappings, nullptr, 0, 0, iMode == BASIC);
}

namespace
{
KORGeometricBlendSurface* GeoBlendTwoCurves(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iFirst,
                                            const KORFrFCompositeCurve* iSecond, KORSkillValue iMode, long iKind)
{
  if (!iFirst)
    return GeoBlendMissing("KORCompCurve1");
  if (!iSecond)
    return GeoBlendMissing("KORFrFCompositeCurve");
  if (!iFactory)
    return GeoBlendMissing("KORGeoFactory");
  const KORFrFCompositeCurve* curves[2] = {iFirst, iSecond};
  return GeoBlendMake(iFactory, 2, curves, nullptr, nullptr, nullptr, 0, iKind, iMode == BASIC);
}

KORGeometricBlendSurface* GeoBlendBlext(KORGeoFactory* iFactory, long iCount, const KORFrFCompositeCurve** iCurves,
                                        KORFrFCoupling* iCoupling, long iMultiForm)
{
  if (!iCurves)
    return GeoBlendMissing("KORCompCurve");
  if (!iFactory)
    return GeoBlendMissing("KORGeoFactory");
  GeoBlendCheckCurves(iCount, iCurves, "KORCompCurve");
  return GeoBlendMake(iFactory, iCount, iCurves, nullptr, nullptr, iCoupling, iMultiForm, 0, false);
}
} // namespace

KORGeometricBlendSurface* CreateGeometricBlendSurface(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iFirst,
                                                      const KORFrFCompositeCurve* iSecond, KORSkillValue iMode)
{
  return GeoBlendTwoCurves(iFactory, iFirst, iSecond, iMode, 0);
}

KORGeometricBlendSurface* CreateGeometricFilletBlendSurface(KORGeoFactory* iFactory,
                                                            const KORFrFCompositeCurve* iFirst,
                                                            const KORFrFCompositeCurve* iSecond, KORSkillValue iMode)
{
  return GeoBlendTwoCurves(iFactory, iFirst, iSecond, iMode, 3);
}

KORGeometricBlendSurface* CreateGeometricExtrapolSurface(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iCurve,
                                                         const KORFrFCCvLimits* iLimits,
                                                         const KORFrFCompositeCurveMapping* iMapping,
                                                         KORSkillValue iMode)
{
  if (!iCurve)
    return GeoBlendMissing("KORCompCurve");
  if (!iFactory)
    return GeoBlendMissing("KORGeoFactory");
  const KORFrFCompositeCurve* curves[1] = {iCurve};
  const KORFrFCompositeCurveMapping* mappings[1] = {iMapping};
  return GeoBlendMake(iFactory, 1, curves, iLimits, iMapping ? mappings : nullptr, nullptr, 0, 0, iMode == BASIC);
}

KORGeometricBlendSurface* CreateGeometricBlextSurface(KORGeoFactory* iFactory, long iCount,
                                                      const KORFrFCompositeCurve** iCurves, KORFrFCoupling* iCoupling)
{
  return GeoBlendBlext(iFactory, iCount, iCurves, iCoupling, 0);
}

KORGeometricBlendSurface* CreateGeometricBlextMultiForm(KORGeoFactory* iFactory, long iCount,
                                                        const KORFrFCompositeCurve** iCurves,
                                                        KORFrFCoupling* iCoupling)
{
  return GeoBlendBlext(iFactory, iCount, iCurves, iCoupling, 1);
}

void Remove(KORGeometricBlendSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
