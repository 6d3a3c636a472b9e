#ifndef KORExtrudedTopSurface_h
#define KORExtrudedTopSurface_h

#include "KORExtrudedInstance.h"

class KORMacroPoint;
class KORSurface;

// A profile face placed at a center vertex (type 1): its top surface.
class KORExtrudedTopSurface : public KORExtrudedInstance
{
public:
  KORExtrudedTopSurface(KORSurface* iProfile, KORMacroPoint* iCenter, KORExtruded* iOwner);

  KORExtrudedTopSurface* AsTopSurface() override { return this; }

  void SetOrientation(short iOrientation) { _orientationChanged = iOrientation < 0; }
  unsigned char IsOrientationChanged() const;

private:
  bool _orientationChanged = false;
};

#endif
