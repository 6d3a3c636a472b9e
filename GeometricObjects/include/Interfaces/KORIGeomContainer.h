#ifndef KORIGeomContainer_h
#define KORIGeomContainer_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIGeomContainer;

// A geometry container of the legacy model.
class KORIGeomContainer : public KORBaseUnknown
{
  KORDeclareInterface(KORIGeomContainer)

public:
  virtual void InitGes() = 0;
  virtual KORIGeomContainer* CreateSolidContainer() = 0;
};

KORDeclareHandler(KORIGeomContainer, KORBaseUnknown);

#endif
