#ifndef KORInterfaceMacros_h
#define KORInterfaceMacros_h

#include "KORBaseUnknown.h"
#include "KORBaseUnknown_var.h"

// Static operations of an interface class: its meta-class (created and registered on first request),
// identifier and name. Their definitions are generated from the interface headers.
#define KORDeclareInterface(Itf)                                                                                \
public:                                                                                                         \
  static const KORMetaClass* MetaObject();                                                                      \
  static const IID& ClassId();                                                                                  \
  static const char* ClassName();                                                                               \
                                                                                                                \
private:

// Creates the meta-class of an interface (class type Interface) and registers it in the dictionary.
const KORMetaClass* KORCreateInterfaceMetaObject(const IID& iInterfaceId, const char* iInterfaceName,
                                                 const KORMetaClass* iBaseMeta, const char* iFramework);

// The operation counts of one interface, as generated from its header.
struct KORInterfaceDescription
{
  const char* name;
  const char* baseName;
  int ownOperations;
  int tableSize;
};

#endif
