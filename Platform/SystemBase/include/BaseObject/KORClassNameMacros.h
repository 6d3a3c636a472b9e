#ifndef KORClassNameMacros_h
#define KORClassNameMacros_h

#include "KORIsClassName.h"

// IsA and IsAKindOf of a class without a meta-class, defined in one source file (the class declares
// both): IsA answers iName, IsAKindOf answers for iName and for every name the base answers for.
#define KORImplementNamedIsA(Class, iName, Base)                                                                \
  const char* Class::IsA() const { return iName; }                                                              \
  int Class::IsAKindOf(const char* iClassName) const                                                            \
  {                                                                                                             \
    return KORIsClassName(iClassName, iName) || Base::IsAKindOf(iClassName);                                    \
  }

// The same, answering the class's own name.
#define KORImplementIsA(Class, Base) KORImplementNamedIsA(Class, #Class, Base)

// The same for a class at the root of its family: IsAKindOf answers for its own name only.
#define KORImplementRootIsA(Class)                                                                              \
  const char* Class::IsA() const { return #Class; }                                                             \
  int Class::IsAKindOf(const char* iClassName) const { return KORIsClassName(iClassName, #Class); }

#endif
