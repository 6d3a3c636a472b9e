#include "KORCreateIntersection.h"

#include "KORIntersectionVertexSur.h"

#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCurve.h"
#include "KORIntersectionCrvCrvMk2.h"
#include "KORIntersectionPlnPlnMk2.h"
#include "KORIntersectionPlnSurMk2.h"
#include "KORIntersectionSurSurWithInits.h"
#include "KORIntersectionTriPln.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "SurfaceIntersections/KORIdenticalSurSurMk2.h"
#include "SurfaceIntersections/KORSurSurChoice.h"

namespace
{
void CheckSurfaces(std::initializer_list<const KORSurface*> iSurfaces)
{
  for (const KORSurface* surface : iSurfaces)
    KORCheckInput(surface, "KORIntersection", "KORSurface");
}

KORIntersectionSurSur* BuildPlnPln(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                   int iOffsetFlag, KORSkillValue iSkill)
{
  return KORRunAndReturn<KORIntersectionSurSur>(
    KORNewOperator<KORIntersectionPlnPlnMk2>(iFactory, iSurface1, iSurface2, iOffsetFlag), iSkill, "KORIntersection");
}

// Runs as the generic intersection until initial points are given.
KORIntersectionSurSur* BuildWithInits(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                      KORSkillValue iSkill)
{
  return KORRunAndReturn<KORIntersectionSurSur>(
    KORNewOperator<KORIntersectionSurSurWithInits>(iFactory, iSurface1, iSurface2), iSkill, "KORIntersection");
}

// The operator closes the equations it is given open; without it they close at once.
KORIntersectionSurSur* BuildPlnSur(KORGeoFactory* iFactory, KORSurface* iPlane, KORSurface* iSurface, long iOrder,
                                   int iOffsetFlag, KORSkillValue iSkill)
{
  iPlane->Lock();
  iSurface->Lock();
  auto* intersection = KORNewOperator<KORIntersectionPlnSurMk2>(iFactory, iPlane, iSurface, iOrder, iOffsetFlag);
  if (!intersection)
  {
    iSurface->Unlock();
    iPlane->Unlock();
  }
  return KORRunAndReturn<KORIntersectionSurSur>(intersection, iSkill, "KORIntersection");
}
} // namespace

KORIntersectionCrvCrv* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                          KORSkillValue iSkill)
{
  KORCheckInput(iCurve1, "KORIntersection", "KORCurve");
  KORCheckInput(iCurve2, "KORIntersection", "KORCurve");
  KORCheckInput(iFactory, "KORIntersection", "KORGeoFactory");
  // The operator takes over these locks; without it they go at once.
  iCurve1->Lock();
  iCurve2->Lock();
  auto* intersection = KORNewOperator<KORIntersectionCrvCrvMk2>(iFactory, iCurve1, iCurve2, true);
  if (!intersection)
  {
    iCurve2->Unlock();
    iCurve1->Unlock();
  }
  return KORRunAndReturn<KORIntersectionCrvCrv>(intersection, iSkill, "KORIntersectionCrvCrv");
}

KORIntersectionCrvSur* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                          KORSkillValue iSkill)
{
  KORCheckInput(iCurve, "KORIntersectionCrvSur", "KORCurve");
  KORCheckInput(iSurface, "KORIntersectionCrvSur", "KORSurface");
  KORCheckInput(iFactory, "KORIntersectionCrvSur", "KORGeoFactory");
  return KORRunAndReturn<KORIntersectionCrvSur>(
    KORNewOperator<KORIntersectionCrvSurMk2>(iFactory, iCurve, iSurface), iSkill, "KORIntersectionCrvSur");
}

KORIntersectionSurSur* CreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                          KORSkillValue iSkill, unsigned char iExact)
{
  CheckSurfaces({iSurface1, iSurface2});
  KORCheckInput(iFactory, "KORIntersection", "KORGeoFactory");
  if (iSurface1 == iSurface2)
    KORGeoOpeThrowInputError(0x2000c, "intersect", "KORSurface");
  const KORSurSurChoice choice = KORChooseSurSurIntersection(*iFactory, iSurface1, iSurface2, iExact);
  if (choice.kind == KORSurSurOperator::PlnPln)
    return BuildPlnPln(iFactory, iSurface1, iSurface2, choice.offsetFlag, iSkill);
  if (choice.kind == KORSurSurOperator::PlnSur)
    return BuildPlnSur(iFactory, choice.first, choice.second, choice.order, choice.offsetFlag, iSkill);
  return BuildWithInits(iFactory, iSurface1, iSurface2, iSkill);
}

KORIntersectionSurSur* CreateIntersectionWithInits(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   KORSurface* iSurface2, KORSkillValue iSkill)
{
  CheckSurfaces({iSurface1, iSurface2});
  KORCheckInput(iFactory, "KORIntersection", "KORGeoFactory");
  return BuildWithInits(iFactory, iSurface1, iSurface2, iSkill);
}

KORIntersectionSurSur* CreateIntersectionPlnSur(KORGeoFactory* iFactory, KORPlane* iPlane, KORSurface* iSurface,
                                                KORSkillValue iSkill)
{
  CheckSurfaces({iPlane, iSurface});
  KORCheckInput(iFactory, "KORIntersection", "KORGeoFactory");
  const KORSurface* representation = iSurface->GetGeometricRep();
  if (representation && representation->IsATypeOf(KORSurfaceTypeCode::Plane))
    return BuildPlnPln(iFactory, iPlane, const_cast<KORSurface*>(representation), 0, iSkill);
  return BuildPlnSur(iFactory, iPlane, iSurface, 0, 0, iSkill);
}

KORIntersectionTriSur* CreateIntersectionTriSur(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                                KORSurface* iSurface3, KORSkillValue iSkill)
{
  CheckSurfaces({iSurface1, iSurface2, iSurface3});
  KORCheckInput(iFactory, "KORIntersectionTriSur", "KORGeoFactory");
  const auto isPlane = [](const KORSurface* iSurface) {
    return KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::Plane);
  };
  if (isPlane(iSurface1) && isPlane(iSurface2) && isPlane(iSurface3))
    return KORRunAndReturn<KORIntersectionTriSur>(
      KORNewOperator<KORIntersectionTriPln>(iFactory, iSurface1, iSurface2, iSurface3), iSkill,
      "KORIntersectionTriSur");
  return KORRunAndReturn<KORIntersectionTriSur>(
    KORNewOperator<KORIntersectionTriSurImp>(iFactory, iSurface1, iSurface2, iSurface3), iSkill,
    "KORIntersectionTriSur");
}

KORIdenticalSurSur* CreateIdentical(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                    KORSkillValue iSkill)
{
  CheckSurfaces({iSurface1, iSurface2});
  KORCheckInput(iFactory, "KORIdenticalSurSur", "KORGeoFactory");
  return KORRunAndReturn<KORIdenticalSurSur>(KORNewOperator<KORIdenticalSurSurMk2>(iFactory, iSurface1, iSurface2),
                                             iSkill, "KORIdenticalSurSur");
}

KORIntersectionVertexSur* CreateIntersection(KORGeoFactory* iFactory, long iFaceCount, KORSurface** iFaces,
                                             KORSurParam* iParameters, KORSurface* iSurface, KORSkillValue iSkill)
{
  KORCheckInput(iSurface, "KORIntersectionVertexSur", "KORSurface");
  if (iFaceCount > 0)
  {
    KORCheckInput(iFaces, "KORIntersectionVertexSur", "KORSurface");
    KORCheckInput(iParameters, "KORIntersectionVertexSur", "KORSurParam");
    for (long k = 0; k < iFaceCount; ++k)
      KORCheckInput(iFaces[k], "KORIntersectionVertexSur", "KORSurface");
  }
  KORCheckInput(iFactory, "KORIntersectionVertexSur", "KORGeoFactory");
  return KORRunAndReturn<KORIntersectionVertexSur>(
    KORNewOperator<KORIntersectionVertexSur>(iFactory, iFaceCount, iFaces, iParameters, iSurface), iSkill,
    "KORIntersectionVertexSur");
}
