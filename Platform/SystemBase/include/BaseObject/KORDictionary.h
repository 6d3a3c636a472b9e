#ifndef KORDictionary_h
#define KORDictionary_h

#include "KORBaseUnknown.h"

#include <string>
#include <vector>

class KORExtensionAdapter;

// Creates the adapter that serves one interface for an implementation object.
typedef KORBaseUnknown* (*KORAdapterCreator)(KORBaseUnknown* iImplementation);

// The process-wide dictionary: meta-classes by identifier and name, and the adapters that serve an
// interface for an implementation class, keyed by (implementation meta-class, interface meta-class).
// Late type names map to the same kind of entries: an extension registered on a late type answers
// interfaces for that name.
class KORDictionary
{
public:
  static KORDictionary& Instance();

  void AddMetaClass(const KORMetaClass* iMeta);
  const KORMetaClass* FindMetaClass(const IID& iClassId) const;
  const KORMetaClass* FindMetaClass(const char* iClassName) const;

  void AddAdapter(const KORMetaClass* iImplementationMeta, const KORMetaClass* iInterfaceMeta,
                  KORAdapterCreator iCreator);
  // The creator of an adapter serving an interface that is, or derives from, iIID for the
  // implementation class or one of its bases; null when none is registered.
  KORAdapterCreator FindAdapter(const KORMetaClass* iImplementationMeta, const IID& iIID,
                                const KORMetaClass** oInterfaceMeta = nullptr) const;

  // Extensions on late type names: an object created by iFactory answers iInterfaceMeta for the name.
  typedef KORBaseUnknown* (*KORExtensionFactory)();
  void AddLateTypeExtension(const char* iLateType, const KORMetaClass* iInterfaceMeta,
                            KORExtensionFactory iFactory);
  // The same where the extension needs the object it extends: iFactory receives that object and the
  // extension it makes holds it for its whole life (KORExtensionAdapter).
  typedef KORExtensionAdapter* (*KORObjectExtensionFactory)(KORBaseUnknown* iObject);
  void AddLateTypeExtension(const char* iLateType, const KORMetaClass* iInterfaceMeta,
                            KORObjectExtensionFactory iFactory);
  // The late type names with an extension serving that interface (or one deriving from it), each once,
  // in ascending order.
  std::vector<std::string> ListLateTypesSupporting(const char* iInterfaceName) const;
  // Queries an interface on a late type name: S_OK with a new reference, or E_NOINTERFACE. Extensions
  // that need their object are not made without one.
  HRESULT QueryLateType(const char* iLateType, const IID& iIID, void** oPPV) const;
  // The same for an object of that late type: extensions of either form are made for iObject.
  HRESULT QueryLateType(const char* iLateType, KORBaseUnknown* iObject, const IID& iIID, void** oPPV) const;
  // Queries an interface among the extensions of an object's class and of each of its bases, by their
  // names, nearest class first.
  HRESULT QueryExtension(KORBaseUnknown* iObject, const IID& iIID, void** oPPV) const;

private:
  KORDictionary();
  ~KORDictionary();
  struct Tables;
  Tables* _tables;
};

// Host registration call: adds a meta-class under its identifier and name.
int AddDictionary(const IID& iClassId, const CLSID& iMetaClassId, const char* iClassName, const char* iEntryName,
                  const KORMetaClass* iMeta, int iFlag1, int iFlag2, int iFlag3);

// Registers a meta-class in the dictionary when constructed (used by load-time statics).
class KORFillDictionary
{
public:
  KORFillDictionary(const IID& iClassId, const CLSID& iMetaClassId, const KORMetaClass* iMeta,
                    const KORMetaClass* iSecond = nullptr);
};

// Finds or creates the meta-class of a class by name; iExtension names a second base ("KORNull":
// none).
const KORMetaClass* fct_RetrieveMetaObject(const char* iClassName, int iTypeOfClass, const KORMetaClass* iBaseMeta,
                                           const char* iExtension, const char* iFramework);

// Registers an adapter creator when constructed (used by load-time statics).
class KORRegisterAdapter
{
public:
  KORRegisterAdapter(const KORMetaClass* iImplementationMeta, const KORMetaClass* iInterfaceMeta,
                     KORAdapterCreator iCreator);
};

#endif
