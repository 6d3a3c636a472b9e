#ifndef KORISpecObject_h
#define KORISpecObject_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORIContainer;

extern const IID IID_KORISpecObject;

// A feature of a document, or a start-up of a catalog (a feature that others are instances of).
class KORISpecObject : public KORBaseUnknown
{
  KORDeclareInterface(KORISpecObject)

public:
  virtual KORUnicodeString GetName() const = 0;
  virtual void SetName(const KORUnicodeString& iName) = 0;
  // The name shown in the tree of the document.
  virtual KORUnicodeString GetDisplayName() const = 0;
  virtual void SetDisplayName(const KORUnicodeString& iName) = 0;
  // The feature type: a start-up's type, which its instances keep.
  virtual KORUnicodeString GetType() const = 0;
  // A new feature of the same type and attributes (their values copied) in the container, with its own
  // id; one reference for the caller, or null without a container.
  virtual KORISpecObject* Instanciate(const KORUnicodeString& iName, KORIContainer* iContainer) const = 0;
};

KORDeclareHandler(KORISpecObject, KORBaseUnknown);

#endif
