#ifndef KORGlobalDeformation_h
#define KORGlobalDeformation_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORGeometry;
class KORMathAxis;
class KORNurbsCurve;
class KORNurbsSurface;

// A global shape deformation: moves NURBS curves and surfaces in place from a source reference (an
// axis frame, a surface patch or a curve on a surface) to a target reference and keeps their relation
// to it. Run can be repeated after the target moved: the source is analysed once.
class KORGlobalDeformation
{
public:
  virtual ~KORGlobalDeformation() = default;
  virtual void Run() = 0;
  // 1 when the last Run deformed every object, 0 otherwise (and before the first Run).
  virtual long GetDiagnostic() = 0;
};

// Creators. Each kind takes its elements, then the objects with optional guide surfaces (count g,
// 1 or 2; other counts set none) and keep flag k (the geometry on the first guide surface stays
// unmoved); BASIC runs the operator at once. Null elements or objects raise KORFrFOpeInputError
// 0x20003.

// From one axis frame to another.
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iCount, KORGeometry** iObjects, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORGeometry** iObjects, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORGeometry** iObjects, long iKeep, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iCount, KORNurbsSurface** iObjects, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORNurbsSurface** iObjects, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget,
                                              long iGuideCount, KORNurbsSurface** iGuides, long iCount,
                                              KORNurbsSurface** iObjects, long iKeep, KORSkillValue iSkill);

// From one NURBS surface patch to another.
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iCount, KORGeometry** iObjects,
                                              KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORGeometry** iObjects, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORGeometry** iObjects, long iKeep, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iCount, KORNurbsSurface** iObjects,
                                              KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORNurbsSurface** iObjects, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                              KORNurbsSurface* iTarget, long iGuideCount, KORNurbsSurface** iGuides,
                                              long iCount, KORNurbsSurface** iObjects, long iKeep,
                                              KORSkillValue iSkill);

// From a curve lying on a surface to another curve on another surface.
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iCount, KORGeometry** iObjects,
                                              KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects,
                                              KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects,
                                              long iKeep, KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iCount, KORNurbsSurface** iObjects,
                                              KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORNurbsSurface** iObjects,
                                              KORSkillValue iSkill);
KORGlobalDeformation* CreateGlobalDeformation(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                              KORNurbsSurface* iSourceSurface, KORNurbsCurve* iTargetCurve,
                                              KORNurbsSurface* iTargetSurface, long iGuideCount,
                                              KORNurbsSurface** iGuides, long iCount, KORNurbsSurface** iObjects,
                                              long iKeep, KORSkillValue iSkill);

// Deletes the operator and nulls the pointer; a null pointer is left alone.
void Remove(KORGlobalDeformation*& ioOperator);

#endif
