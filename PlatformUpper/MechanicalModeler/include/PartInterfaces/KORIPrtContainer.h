#ifndef KORIPrtContainer_h
#define KORIPrtContainer_h

#include "KORInterfaceMacros.h"

class KORBRepFactory;
class KORGeoFactory;
class KORISpecObject;

extern const IID IID_KORIPrtContainer;

// A part container: its part and the part's tools (bodies). The answers are not referenced: the
// container holds them.
class KORIPrtContainer : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrtContainer)

public:
  // The part feature, served as KORIPrtPart and KORIPrtManagement.
  virtual KORISpecObject* GetPart() const = 0;
  // The body that the part was created with.
  virtual KORISpecObject* GetMainTool() const = 0;
  // The body that receives new features: the main tool until another is made current.
  virtual KORISpecObject* GetCurrentTool() const = 0;
  // The tool that holds a feature (the part for a tool); null for an object of no part of this container.
  virtual KORISpecObject* GetFather(KORISpecObject* iFeature) const = 0;
  // The geometric container of the part: the factory of the geometry its features hold.
  virtual KORGeoFactory* GetGeometricContainer() const = 0;
  // The tags of the B-rep bodies of the part: bodies made from it (or a copy) never share a tag, so
  // that the part's naming context tells their cells apart.
  virtual KORBRepFactory* GetBRepFactory() = 0;
};

KORDeclareHandler(KORIPrtContainer, KORBaseUnknown);

#endif
