#ifndef KORIAlias_h
#define KORIAlias_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

extern const IID IID_KORIAlias;

// The alias of an object: the name a user sees and edits.
class KORIAlias : public KORBaseUnknown
{
  KORDeclareInterface(KORIAlias)

public:
  virtual KORUnicodeString GetAlias() const = 0;
  virtual void SetAlias(const KORUnicodeString& iAlias) = 0;
};

KORDeclareHandler(KORIAlias, KORBaseUnknown);

#endif
