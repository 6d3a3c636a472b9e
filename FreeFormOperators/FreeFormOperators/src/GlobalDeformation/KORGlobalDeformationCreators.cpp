#include "KORGlobalDeformation.h"

#include "KORGlobalDeformationCrvSurMk2.h"
#include "KORGlobalDeformationMoveMk2.h"
#include "KORGlobalDeformationSurSurMk2.h"
#include "KORNurbsSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <vector>

namespace
{
// The surfaces as geometry, for the creators that take an array of surfaces.
std::vector<KORGeometry*> GSDAsGeometry(long iCount, KORNurbsSurface** iObjects)
{
  std::vector<KORGeometry*> objects;
  if (iCount <= 0 || iObjects == nullptr)
    return objects;
  objects.reserve(static_cast<std::size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
    objects.push_back(iObjects[i]);
  return objects;
}

// Null when the surfaces cannot be passed on, so that the operator raises its missing-object error.
KORGeometry** GSDArrayOf(std::vector<KORGeometry*>& ioObjects)
{
  return ioObjects.empty() ? nullptr : ioObjects.data();
}
} // namespace

// Axis to axis.

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iCount, KORGeometry** iObjects, KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORGlobalDeformation>(
      new KORGlobalDeformationMoveMk2(iFactory, iSource, iTarget, iCount, iObjects), iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORGeometry** iObjects, KORSkillValue iSkill)
{
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, iObjects, 0, iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORGeometry** iObjects, long iKeep, KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORGlobalDeformation>(
      new KORGlobalDeformationMoveMk2(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, iObjects, iKeep),
      iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iCount, KORNurbsSurface** iObjects, KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iCount, GSDArrayOf(objects), iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORNurbsSurface** iObjects, KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, GSDArrayOf(objects), 0,
                                 iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORNurbsSurface** iObjects, long iKeep, KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, GSDArrayOf(objects),
                                 iKeep, iSkill);
}

// Surface to surface.

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iCount, KORGeometry** iObjects,
                                              KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORGlobalDeformation>(
      new KORGlobalDeformationSurSurMk2(iFactory, iSource, iTarget, iCount, iObjects), iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORGeometry** iObjects, KORSkillValue iSkill)
{
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, iObjects, 0, iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORGeometry** iObjects, long iKeep, KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORGlobalDeformation>(
      new KORGlobalDeformationSurSurMk2(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, iObjects, iKeep),
      iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iCount, KORNurbsSurface** iObjects,
                                              KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iCount, GSDArrayOf(objects), iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORNurbsSurface** iObjects, KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, GSDArrayOf(objects), 0,
                                 iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORNurbsSurface** iObjects, long iKeep,
                                              KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSource, iTarget, iGuideCount, iGuides, iCount, GSDArrayOf(objects),
                                 iKeep, iSkill);
}

// Curve on surface to curve on surface.

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iCount, KORGeometry** iObjects,
                                              KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORGlobalDeformation>(
      new KORGlobalDeformationCrvSurMk2(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface, iCount,
                                        iObjects),
      iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects,
                                              KORSkillValue iSkill)
{
  return CreateGlobalDeformation(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface, iGuideCount,
                                 iGuides, iCount, iObjects, 0, iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects,
                                              long iKeep, KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORGlobalDeformation>(
      new KORGlobalDeformationCrvSurMk2(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface,
                                        iGuideCount, iGuides, iCount, iObjects, iKeep),
      iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iCount, KORNurbsSurface** iObjects,
                                              KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface, iCount,
                                 GSDArrayOf(objects), iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORNurbsSurface** iObjects,
                                              KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface, iGuideCount,
                                 iGuides, iCount, GSDArrayOf(objects), 0, iSkill);
}

KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORNurbsSurface** iObjects,
                                              long iKeep, KORSkillValue iSkill)
{
  std::vector<KORGeometry*> objects = GSDAsGeometry(iCount, iObjects);
  return CreateGlobalDeformation(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface, iGuideCount,
                                 iGuides, iCount, GSDArrayOf(objects), iKeep, iSkill);
}

void Remove(KORGlobalDeformation*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
