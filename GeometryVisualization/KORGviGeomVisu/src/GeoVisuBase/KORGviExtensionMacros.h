#ifndef KORGviExtensionMacros_h
#define KORGviExtensionMacros_h

#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORMetaClass.h"

// The meta-object operations of a class of the framework: its meta-class has the host's base object as
// base, the kind given (1 for the abstract bases, 2 for the extensions) and the primary late type it
// extends ("KORNull" for the bases).
#define KORGviImplementMeta(Class, Kind, PrimaryLateType)                                                       \
  const KORMetaClass* Class::MetaObject()                                                                       \
  {                                                                                                             \
    static const KORMetaClass* const meta = fct_RetrieveMetaObject(                                             \
      #Class, Kind, KORBaseUnknown::MetaObject(), PrimaryLateType, "GeometryVisualization");                    \
    return meta;                                                                                                \
  }                                                                                                             \
  const IID& Class::ClassId() { return MetaObject()->GetClassId(); }                                            \
  const char* Class::ClassName() { return MetaObject()->GetClassName(); }                                       \
  const KORMetaClass* Class::GetMetaObject() const { return MetaObject(); }

// An abstract base of a family, registered as a class of its own.
#define KORGviImplementBase(Class)                                                                              \
  KORGviImplementMeta(Class, DataExtension, "KORNull")                                                          \
  static const KORFillDictionary KORGviBaseRegistration##Class(Class::ClassId(), CLSID_KORMetaClass,             \
                                                               Class::MetaObject());

// An extension class serving interface Itf on each late type listed (the first is the primary one):
// its meta-object operations, its creators, the adapter creator CreateTIE<Itf><Class> and the entries
// of the dictionary, made when the library is loaded.
#define KORGviImplementExtension(Class, Itf, PrimaryLateType, ...)                                              \
  KORGviImplementExtensionMadeBy(Class, Itf, &Class::CreateOn, PrimaryLateType __VA_OPT__(, ) __VA_ARGS__)

// The same where the dictionary makes the extensions with iFactory (an extension kept on its object).
#define KORGviImplementExtensionMadeBy(Class, Itf, iFactory, PrimaryLateType, ...)                               \
  KORGviImplementMeta(Class, CodeExtension, PrimaryLateType)                                                    \
  KORBaseUnknown* Class::CreateItself() { return new Class; }                                                   \
  KORExtensionAdapter* Class::CreateOn(KORBaseUnknown* iObject) { return new Class(iObject); }                  \
  KORImplementTIE(Itf, Class)                                                                                   \
  static const KORFillDictionary KORGviRegistration##Itf##Class(Class::ClassId(), CLSID_KORMetaClass,          \
                                                                 Class::MetaObject(), Itf::MetaObject());       \
  static const int KORGviLateTypes##Itf##Class =                                                                \
    KORGviRegisterLateTypes(Itf::MetaObject(), iFactory, {PrimaryLateType __VA_OPT__(, ) __VA_ARGS__});

#include <initializer_list>

// Enters one late-type extension per name; answers the number entered.
inline int KORGviRegisterLateTypes(const KORMetaClass* iInterfaceMeta,
                                   KORDictionary::KORObjectExtensionFactory iFactory,
                                   std::initializer_list<const char*> iLateTypes)
{
  int count = 0;
  for (const char* lateType : iLateTypes)
  {
    KORDictionary::Instance().AddLateTypeExtension(lateType, iInterfaceMeta, iFactory);
    ++count;
  }
  return count;
}

#endif
