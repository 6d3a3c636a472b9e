#ifndef KORGlobalDeformationSurSurMk2_h
#define KORGlobalDeformationSurSurMk2_h

#include "KORGlobalDeformationMk2.h"

class KORGeoFactory;

// The deformation from one NURBS surface patch to another.
class KORGlobalDeformationSurSurMk2 : public KORGlobalDeformationMk2
{
public:
  KORGlobalDeformationSurSurMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSource, KORNurbsSurface* iTarget,
                                long iCount, KORGeometry** iObjects);
  KORGlobalDeformationSurSurMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSource, KORNurbsSurface* iTarget,
                                long iGuideCount, KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects,
                                long iKeep);
  void Run() override;
  long GetDiagnostic() override { return _diagnostic; }

private:
  KORNurbsSurface* _target = nullptr;
};

#endif
