#ifndef KORLateTypeInstance_h
#define KORLateTypeInstance_h

#include "KORBaseUnknown.h"

// What the class that a library registered on a late type (KORICreateInstance) made.
enum class KORLateTypeMade
{
  None,      // no class is registered on the name
  Failed,    // the class made nothing
  OtherKind, // it made an object of another kind, dropped
  Made
};

// Makes an object of the class registered on iLateType: Made with oObject (one reference) when it is
// of the kind iKind (a meta-class identifier) and its own implementation; oObject null otherwise.
KORLateTypeMade KORMakeOfLateType(const char* iLateType, const IID& iKind, KORBaseUnknown*& oObject);

#endif
