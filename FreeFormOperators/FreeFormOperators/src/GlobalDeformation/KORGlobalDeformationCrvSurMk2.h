#ifndef KORGlobalDeformationCrvSurMk2_h
#define KORGlobalDeformationCrvSurMk2_h

#include "KORGlobalDeformationMk2.h"

class KORGeoFactory;

// The deformation from a curve lying on a surface to another curve on another surface.
class KORGlobalDeformationCrvSurMk2 : public KORGlobalDeformationMk2
{
public:
  KORGlobalDeformationCrvSurMk2(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve, KORNurbsSurface* iSourceSurface,
                                KORNurbsCurve* iTargetCurve, KORNurbsSurface* iTargetSurface, long iCount,
                                KORGeometry** iObjects);
  KORGlobalDeformationCrvSurMk2(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve, KORNurbsSurface* iSourceSurface,
                                KORNurbsCurve* iTargetCurve, KORNurbsSurface* iTargetSurface, long iGuideCount,
                                KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects, long iKeep);
  void Run() override;
  long GetDiagnostic() override { return _diagnostic; }

private:
  KORNurbsCurve* _target = nullptr;
};

#endif
