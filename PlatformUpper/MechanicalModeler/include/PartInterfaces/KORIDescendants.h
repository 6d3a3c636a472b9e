#ifndef KORIDescendants_h
#define KORIDescendants_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIDescendants;

// What a tool (body) of a part holds: the features made into it.
class KORIDescendants : public KORBaseUnknown
{
  KORDeclareInterface(KORIDescendants)

public:
  virtual int GetNumberOfChildren() const = 0;
};

KORDeclareHandler(KORIDescendants, KORBaseUnknown);

#endif
