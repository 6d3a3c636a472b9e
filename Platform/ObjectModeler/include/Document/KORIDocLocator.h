#ifndef KORIDocLocator_h
#define KORIDocLocator_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

extern const IID IID_KORIDocLocator;

// One way of finding the document a link points to (a strategy of the document locator manager).
class KORIDocLocator : public KORBaseUnknown
{
  KORDeclareInterface(KORIDocLocator)

public:
  // The name shown to the user.
  virtual KORUnicodeString GetDisplayName() const = 0;
  // The file of the document a link names by its stored path: S_OK with its path, E_FAIL when this
  // strategy finds none.
  virtual HRESULT LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const = 0;
};

KORDeclareHandler(KORIDocLocator, KORBaseUnknown);

#endif
