#ifndef KORSolidContainer_h
#define KORSolidContainer_h

#include "KORExtensionAdapter.h"

class KORIGeomContainer;

// A legacy solid container ("KORSOLCR") as KORIGeomContainer: made, and asked InitGes, it becomes
// the legacy model's current container.
class KORSolidContainer : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSolidContainer(KORBaseUnknown* iContainerObject);
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iContainerObject);

  void InitGes();
  // A solid container holds no other: null.
  KORIGeomContainer* CreateSolidContainer();
};

#endif
