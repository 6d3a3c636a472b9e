#ifndef KORGeomContainer_h
#define KORGeomContainer_h

#include "KORExtensionAdapter.h"

class KORIGeomContainer;

// A legacy geometric container ("KORGEO3D", "KOR_1001_1") as KORIGeomContainer: made, and asked
// InitGes, it becomes the legacy model's current container when it qualifies (a holder of type 0 and
// subtype 0 or 46).
class KORGeomContainer : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORGeomContainer(KORBaseUnknown* iContainerObject);
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iContainerObject);

  void InitGes();
  // A new solid container ("KORSOLCR") made by the container factory of this container's object;
  // null when its object has none.
  KORIGeomContainer* CreateSolidContainer();
};

#endif
