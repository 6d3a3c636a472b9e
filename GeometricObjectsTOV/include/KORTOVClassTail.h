#ifndef KORTOVClassTail_h
#define KORTOVClassTail_h

#include "KORClassMacros.h"
#include "KORPUXMEMPool.h"
#include "KORTOVClassConstants.h"
#include "KORTOVClassSizes.h"
#include "KORTOVTypeCodes.h"

#include <cstddef>

// The class tail of the modeler's implementation classes, one declaration macro in the class body
// and one implementation macro in the class's source file:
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

#define KORImplementTOVMetaClass(Class, Base)                                                                   \
  KORImplementClass(Class, DataExtension, Base, GeometricObjectsTOV)                                            \
  KORBaseUnknown* Class::CreateItself() { return nullptr; }                                                     \
  static const int KORMetaSize##Class = KORTOVRegisterClassSize(#Class, long(sizeof(Class)));

#define KORDeclareTOVPool                                                                                      \
public:                                                                                                         \
  static void* operator new(std::size_t iSize) noexcept;                                                        \
  static void operator delete(void* iBlock) noexcept;                                                           \
  static KORPUXMEMPool& Pool();                                                                                 \
                                                                                                                \
private:

// The pool is built when the library is loaded (and on first use, should a load-time caller come
// first); it lives until the library is unloaded.
#define KORImplementTOVPool(Class)                                                                              \
  KORPUXMEMPool& Class::Pool()                                                                                  \
  {                                                                                                             \
    static KORPUXMEMPool pool(#Class, Class##Constants.blocksPerChunk);                                         \
    return pool;                                                                                                \
  }                                                                                                             \
  void* Class::operator new(std::size_t iSize) noexcept { return Pool().Allocate(iSize); }                      \
  void Class::operator delete(void* iBlock) noexcept { Pool().Release(iBlock); }                                \
  static KORPUXMEMPool& KORPoolAtLoad##Class = Class::Pool();                                                   \
  static const int KORPoolSize##Class = KORTOVRegisterPooledClass(Class##Constants, long(sizeof(Class)));

#define KORDeclareTOVClass                                                                                     \
  KORDeclareTOVMetaClass                                                                                        \
  KORDeclareTOVPool                                                                                             \
public:                                                                                                         \
  int IsATypeOf(unsigned int iTypeCode) const override;                                                         \
  static KORBaseUnknown* CreationTOV();                                                                         \
                                                                                                                \
private:

#define KORImplementTOVClass(Class, Base, ...)                                                                  \
  KORImplementTOVMetaClass(Class, Base)                                                                         \
  KORImplementTOVPool(Class)                                                                                    \
  int Class::IsATypeOf(unsigned int iTypeCode) const                                                            \
  {                                                                                                             \
    return KORTOVIsATypeOf(Class##Constants.typeCode, iTypeCode);                                               \
  }                                                                                                             \
  KORBaseUnknown* Class::CreationTOV()                                                                          \
  {                                                                                                             \
    Class* object = new Class(__VA_ARGS__);                                                                     \
    return object ? object->GetInterface() : nullptr;                                                           \
  }

#endif
