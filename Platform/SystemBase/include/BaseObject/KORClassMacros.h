#ifndef KORClassMacros_h
#define KORClassMacros_h

#include "KORBaseUnknown.h"

// Gives a class its meta-class: put KORDeclareClass in the class body and
// KORImplementClass(Class, TypeOfClass, BaseClass, Framework) in one source file.
// A class of an unnamed namespace may be registered and never asked its identifier, name or meta-class.
#define KORDeclareClass                                                                                         \
public:                                                                                                         \
  static const KORMetaClass* MetaObject();                                                                      \
  [[maybe_unused]] static const IID& ClassId();                                                                 \
  [[maybe_unused]] static const char* ClassName();                                                              \
  [[maybe_unused]] const KORMetaClass* GetMetaObject() const override;                                         \
                                                                                                                \
private:

// Base of a class with no meta-class of its own: KORBaseUnknown.
#define KORImplementClass(Class, TypeOfClass, BaseClass, Framework)                                             \
  const KORMetaClass* Class::MetaObject()                                                                       \
  {                                                                                                             \
    static const KORMetaClass* meta =                                                                           \
      KORCreateClassMetaObject(#Class, TypeOfClass, BaseClass::MetaObject(), #Framework);                      \
    return meta;                                                                                                \
  }                                                                                                             \
  const IID& Class::ClassId() { return MetaObject()->GetClassId(); }                                            \
  const char* Class::ClassName() { return MetaObject()->GetClassName(); }                                       \
  const KORMetaClass* Class::GetMetaObject() const { return MetaObject(); }                                     \
  static const KORMetaClass* const KORMetaRegistration##Class = Class::MetaObject();

// Creates, registers and keeps the meta-class of an implementation class; its identifier is a fixed
// function of the class name.
const KORMetaClass* KORCreateClassMetaObject(const char* iClassName, ENUMTypeOfClass iTypeOfClass,
                                             const KORMetaClass* iBaseMeta, const char* iFramework);

// A fixed identifier computed from a name.
IID KORMakeClassId(const char* iName);

#endif
