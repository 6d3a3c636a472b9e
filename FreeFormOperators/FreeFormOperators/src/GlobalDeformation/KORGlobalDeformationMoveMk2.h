#ifndef KORGlobalDeformationMoveMk2_h
#define KORGlobalDeformationMoveMk2_h

#include "KORGlobalDeformationMk2.h"

class KORGeoFactory;
class KORMathAxis;

// The deformation from one axis frame to another.
class KORGlobalDeformationMoveMk2 : public KORGlobalDeformationMk2
{
public:
  KORGlobalDeformationMoveMk2(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget, long iCount,
                              KORGeometry** iObjects);
  KORGlobalDeformationMoveMk2(KORGeoFactory* iFactory, KORMathAxis* iSource, KORMathAxis* iTarget, long iGuideCount,
                              KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects, long iKeep);
  void Run() override;
  long GetDiagnostic() override { return _diagnostic; }

private:
  KORMathAxis* _target = nullptr;
};

#endif
