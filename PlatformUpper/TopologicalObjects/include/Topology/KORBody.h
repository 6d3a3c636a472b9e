#ifndef KORBody_h
#define KORBody_h

#include "KORInterfaceMacros.h"

class KORDomain;

extern const IID IID_KORBody;

// A topological body: its domains numbered from 1.
class KORBody : public KORBaseUnknown
{
  KORDeclareInterface(KORBody)

public:
  virtual long GetNumberOfDomains() const = 0;
  virtual KORDomain* GetDomain(long iNumber) const = 0;
};

KORDeclareHandler(KORBody, KORBaseUnknown);

#endif
