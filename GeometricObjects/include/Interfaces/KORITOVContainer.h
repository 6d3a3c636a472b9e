#ifndef KORITOVContainer_h
#define KORITOVContainer_h

#include "KORInterfaceMacros.h"

class KORGeometry;
class KORITOVObject;

extern const IID IID_KORITOVContainer;

// A container of modeler objects: iteration by type code, removal, search by persistent tag, drop.
class KORITOVContainer : public KORBaseUnknown
{
  KORDeclareInterface(KORITOVContainer)

public:
  // Release policy for the time of a removal: with a non-zero mode, the implicit objects that the
  // removal leaves unused go as well, down the chain of dependencies.
  enum KORRemovingDependancies : int
  {
    KORRemoveObjectOnly = 0,
    KORRemoveUnusedDependancies = 1
  };

  // Interface objects count with the implementation they serve.
  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  virtual KORGeometry* Next(KORGeometry* iPrevious, unsigned int iTypeCode) = 0;
  virtual void Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode) = 0;
  virtual KORITOVObject* FindObjectFromTag(unsigned long iTag) = 0;
  virtual void Drop(KORBaseUnknown* iObject) = 0;
  virtual void Tass() = 0;
};

KORDeclareHandler(KORITOVContainer, KORBaseUnknown);

#endif
