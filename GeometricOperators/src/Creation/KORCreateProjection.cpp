#include "KORCreateProjection.h"

#include "Frame/KOROperatorCreation.h"
#include "Creation/KORProjectionPtSurChoice.h"
#include "Projections/KORProjectionInDirectionPtSurMk2.h"
#include "Projections/KORProjectionPtCrvMk2.h"
#include "KORCloseProjectionCrvSurMk2.h"
#include "KORListOfProjectionCrvSurMk2.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORPoint.h"
#include "KORProjectionCrvSurMk2.h"
#include "KORProjectionPtSurMk2Scy.h"
#include "KORProjectionPtSurMk2Sp.h"
#include "KORSurface.h"

#include <memory>

KORProjectionPtSurChoice KORChooseProjectionPtSur(const KORSurface& iSurface, const KORMathDirection* iDirection)
{
  if (iSurface.IsAKindOf("KORPlane"))
    return KORProjectionPtSurChoice::Plane;
  if (iSurface.IsAKindOf("KORCylinder") && !iDirection)
    return KORProjectionPtSurChoice::Cylinder;
  return KORProjectionPtSurChoice::General;
}

namespace
{
// The curve/surface checks: the surface is named first.
void CheckCurveAndSurface(const KORCurve* iCurve, const KORSurface* iSurface, const char* iOperator)
{
  KORCheckInput(iSurface, iOperator, "KORSurface");
  KORCheckInput(iCurve, iOperator, "KORCurve");
}

// Every projection builds its results, or its helpers, in the factory.
void CheckFactory(const KORGeoFactory* iFactory, const char* iOperator)
{
  KORCheckInput(iFactory, iOperator, "KORGeoFactory");
}
} // namespace

KORCloseProjectionCrvSur* CreateCloseProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                                KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                                KORMathDirection* iDirection, KORSkillValue iSkill)
{
  CheckCurveAndSurface(iCurve, iSurface, "KORCloseProjectionCrvSur");
  CheckFactory(iFactory, "KORCloseProjectionCrvSur");
  return KORRunAndReturn<KORCloseProjectionCrvSur>(
    KORNewOperator<KORCloseProjectionCrvSurMk2>(iFactory, iSurface, iSurfaceLimits, iCurve, iCurveLimits, iDirection,
                                                iSkill),
    iSkill, "KORCloseProjectionCrvSur");
}

KORProjectionPtCrv* CreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                     KORMathDirection* iDirection, KORSkillValue iSkill)
{
  KORCheckInput(iCurve, "KORProjectionPtCrv", "KORCurve");
  KORCheckInput(iPoint, "KORProjectionPtCrv", "KORPoint");
  CheckFactory(iFactory, "KORProjectionPtCrv");
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return KORRunAndReturn<KORProjectionPtCrv>(
    KORNewOperator<KORProjectionPtCrvMk2>(iFactory, point, iCurve, iDirection), iSkill, "KORProjectionPtCrv");
}

KORProjectionPtSur* CreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                     KORMathDirection* iDirection, KORSkillValue iSkill)
{
  KORCheckInput(iSurface, "KORProjectionPtSur", "KORSurface");
  KORCheckInput(iPoint, "KORProjectionPtSur", "KORPoint");
  CheckFactory(iFactory, "KORProjectionPtSur");
  const char* name = "KORProjectionPtSur";
  switch (KORChooseProjectionPtSur(*iSurface, iDirection))
  {
  case KORProjectionPtSurChoice::Plane:
    return KORRunAndReturn<KORProjectionPtSur>(
      KORNewOperator<KORProjectionPtSurMk2Sp>(iFactory, iPoint, iSurface, iDirection, iSkill), iSkill, name);
  case KORProjectionPtSurChoice::Cylinder:
    return KORRunAndReturn<KORProjectionPtSur>(
      KORNewOperator<KORProjectionPtSurMk2Scy>(iFactory, iPoint, iSurface, iDirection, iSkill), iSkill, name);
  case KORProjectionPtSurChoice::General:
    break;
  }
  return KORRunAndReturn<KORProjectionPtSur>(
    KORNewOperator<KORProjectionPtSurMk2>(iFactory, iPoint, iSurface, iDirection, iSkill), iSkill, name);
}

KORProjectionCrvSur* CreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                      KORSurface* iSurface, KORSurLimits* iSurfaceLimits, KORMathDirection* iDirection,
                                      KORSkillValue iSkill)
{
  CheckCurveAndSurface(iCurve, iSurface, "KORProjectionCrvSur");
  CheckFactory(iFactory, "KORProjectionCrvSur");
  return KORRunAndReturn<KORProjectionCrvSur>(
    KORNewOperator<KORProjectionCrvSurMk2>(iFactory, iSurface, iSurfaceLimits, iCurve, iCurveLimits, iDirection,
                                           iSkill),
    iSkill, "KORProjectionCrvSur");
}

KORListOfProjectionCrvSur* CreateProjection(KORGeoFactory* iFactory, KORListPtrKORCurve* iCurves,
                                            KORListPtrKORSurface* iSurfaces, long iRows, long iColumns,
                                            KORMathDirection* iDirection, KORSkillValue iSkill)
{
  KORCheckInput(iSurfaces, "KORListOfProjectionCrvSur", "KORSurface");
  KORCheckInput(iCurves, "KORListOfProjectionCrvSur", "KORCurve");
  CheckFactory(iFactory, "KORListOfProjectionCrvSur");
  return KORRunAndReturn<KORListOfProjectionCrvSur>(
    KORNewOperator<KORListOfProjectionCrvSurMk2>(iFactory, iCurves, iSurfaces, iRows, iColumns, iDirection, iSkill),
    iSkill, "KORListOfProjectionCrvSur");
}

KORProjectionInDirectionPtSur* CreateProjectionInDirectionPtSur(KORGeoFactory* iFactory, KORMathVector* iVector,
                                                                KORMathSetOfPoints* iPoints, KORSurface* iSurface,
                                                                KORSkillValue)
{
  KORCheckInput(iSurface, "KORProjectionInDirectionPtSur", "KORSurface");
  KORCheckInput(iPoints, "KORProjectionInDirectionPtSur", "KORMathSetOfPoints");
  KORCheckInput(iVector, "KORProjectionInDirectionPtSur", "KORMathVector");
  CheckFactory(iFactory, "KORProjectionInDirectionPtSur");
  const char* name = "KORProjectionInDirectionPtSur";
  KORCheckFinite({iVector->GetX(), iVector->GetY(), iVector->GetZ()}, "KORMathVector", "CreateProjection", name);
  for (long i = 0; i < iPoints->GetNumberOfPoints(); ++i)
    KORCheckFinite(iPoints->GetPoint(i), "CreateProjection", name);
  std::unique_ptr<KORProjectionInDirectionPtSur> projection(
    new KORProjectionInDirectionPtSurMk2(iFactory, iVector, iPoints, iSurface));
  projection->Run();
  return projection.release();
}
