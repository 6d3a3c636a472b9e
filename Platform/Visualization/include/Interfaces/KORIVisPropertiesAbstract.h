#ifndef KORIVisPropertiesAbstract_h
#define KORIVisPropertiesAbstract_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIVisPropertiesAbstract;

// What owns visualisation properties (the owner KORIVisProperties::GetPropertyOwner answers).
class KORIVisPropertiesAbstract : public KORBaseUnknown
{
  KORDeclareInterface(KORIVisPropertiesAbstract)

public:

};

KORDeclareHandler(KORIVisPropertiesAbstract, KORBaseUnknown);

#endif
