#ifndef KORTOVClassTailImpl_h
#define KORTOVClassTailImpl_h

// The implementation macros of the class tail (KORTOVClassTail.h), for the source file of a class:
// only those sources read the pools, the size registry and the type codes.

#include "KORPUXMEMPool.h"
#include "KORTOVClassSizes.h"
#include "KORTOVClassTail.h"
#include "KORTOVTypeCodes.h"

#define KORImplementTOVMetaClass(Class, Base)                                                                   \
  KORImplementClass(Class, DataExtension, Base, GeometricObjectsTOV)                                            \
  KORBaseUnknown* Class::CreateItself() { return nullptr; }                                                     \
  static const int KORMetaSize##Class = KORTOVRegisterClassSize(#Class, long(sizeof(Class)));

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
