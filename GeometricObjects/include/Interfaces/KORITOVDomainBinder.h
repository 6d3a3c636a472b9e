#ifndef KORITOVDomainBinder_h
#define KORITOVDomainBinder_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORITOVDomainBinder;

// Binds a domain of persistent types to the library that holds their constructors: querying it on the
// domain's late type brings that library in.
class KORITOVDomainBinder : public KORBaseUnknown
{
  KORDeclareInterface(KORITOVDomainBinder)

public:
  // A constant string owned by the extension.
  virtual const char* GetDomainName() const = 0;
};

#endif
