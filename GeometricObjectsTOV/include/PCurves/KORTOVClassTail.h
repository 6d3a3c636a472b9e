#ifndef KORTOVClassTail_h
#define KORTOVClassTail_h

#include "KORClassMacros.h"
#include "KORTOVClassConstants.h"

#include <cstddef>

class KORPUXMEMPool;

// The class tail of the modeler's implementation classes, one declaration macro in the class body
// and one implementation macro (KORTOVClassTailImpl.h) in the class's source file:
// - KORDeclareTOVMetaClass / KORImplementTOVMetaClass(Class, Base): the meta-class members only
//   (abstract bases): MetaObject, GetMetaObject, ClassId, ClassName and CreateItself (always null:
//   no class is made by the dictionary from its name); IsA and IsAKindOf come from the base object.
// - KORDeclareTOVPool / KORImplementTOVPool(Class): the class pool only (auxiliary records):
//   operator new (null when no memory is left) and operator delete on the pool named after the class,
//   with the blocks per chunk of <Class>Constants (KORTOVClassConstants.h), declared beside the class.
// - KORDeclareTOVClass / KORImplementTOVClass(Class, Base, constructor arguments...): the whole tail of
//   a concrete class: meta-class, pool, IsATypeOf on the class's type code and CreationTOV, which
//   builds an empty instance for the stream reader and returns its bound interface (null when the
//   pool gives no block; a constructor that throws gives its block back and the error goes on).
// Every implementation macro also records the class's instance size, and the pool its constants, with
// the classes of the build (KORTOVClassSizes.h).

#define KORDeclareTOVMetaClass                                                                                 \
  KORDeclareClass                                                                                               \
public:                                                                                                         \
  static KORBaseUnknown* CreateItself();                                                                        \
                                                                                                                \
private:

#define KORDeclareTOVPool                                                                                      \
public:                                                                                                         \
  static void* operator new(std::size_t iSize) noexcept;                                                        \
  static void operator delete(void* iBlock) noexcept;                                                           \
  static KORPUXMEMPool& Pool();                                                                                 \
                                                                                                                \
private:

#define KORDeclareTOVClass                                                                                     \
  KORDeclareTOVMetaClass                                                                                        \
  KORDeclareTOVPool                                                                                             \
public:                                                                                                         \
  int IsATypeOf(unsigned int iTypeCode) const override;                                                         \
  static KORBaseUnknown* CreationTOV();                                                                         \
                                                                                                                \
private:

#endif
