#ifndef KORIMfScopeAccess_h
#define KORIMfScopeAccess_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

extern const IID IID_KORIMfScopeAccess;

// The result bodies of a datum feature of the part.
class KORIMfScopeAccess : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfScopeAccess)

public:
  // Replaces the feature's result by the bodies given (the feature holds them); null entries are
  // refused (0) with the result left as it was.
  virtual int SetResult(const KORListValKORBaseUnknown_var& iBodies) = 0;
  virtual void GetResult(KORListValKORBaseUnknown_var& oBodies) const = 0;
};

KORDeclareHandler(KORIMfScopeAccess, KORBaseUnknown);

#endif
