#ifndef KORIOleInsertion_h
#define KORIOleInsertion_h

#include "KORIContainer.h"
#include "KORISpecObject.h"
#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORListValKORISpecObject_var;

extern const IID IID_KORIOleInsertion;

// The embedded objects of a document: listing them, where new ones go, and adding one.
class KORIOleInsertion : public KORBaseUnknown
{
  KORDeclareInterface(KORIOleInsertion)

public:
  // A new list (the caller frees it) of the document's embedded objects, in the order added.
  virtual KORListValKORISpecObject_var* GetEmbeddedObjects() = 0;
  // The container and the name to give the creation functions.
  virtual void GetInsertionPlace(KORIContainer_var& oContainer, KORUnicodeString& oName) = 0;
  // The object becomes one of the document's embedded objects; E_FAIL for null or one already there.
  virtual HRESULT AddObject(const KORISpecObject_var& iObject) = 0;
};

KORDeclareHandler(KORIOleInsertion, KORBaseUnknown);

#endif
