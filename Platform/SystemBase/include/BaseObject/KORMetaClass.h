#ifndef KORMetaClass_h
#define KORMetaClass_h

#include "KORSysTypes.h"

#include <string>
#include <vector>

// Kind of a class as the dictionary knows it.
enum ENUMTypeOfClass
{
  Implementation = 0,
  DataExtension = 1,
  CodeExtension = 2,
  CacheExtension = 3,
  TransientExtension = 4,
  TIE = 5,
  TIEchain = 6,
  Interface = 7
};

// Run-time description of a class: identifier, name, base, kind and framework.
class KORMetaClass
{
public:
  KORMetaClass(const IID* iClassId, const char* iClassName, const KORMetaClass* iBaseMeta,
               const KORMetaClass* iExtensionMeta, ENUMTypeOfClass iTypeOfClass);
  KORMetaClass(const KORMetaClass&) = delete;
  KORMetaClass& operator=(const KORMetaClass&) = delete;
  ~KORMetaClass();

  const IID& GetClassId() const;
  const char* IsA() const;
  const char* GetClassName() const;
  const KORMetaClass* GetBaseMetaObject() const;
  const KORMetaClass* GetExtensionMetaObject() const;
  ENUMTypeOfClass GetTypeOfClass() const;

  void SetFWname(const char* iFrameworkName);
  const char* GetFWname() const;

  // True when this class is, or derives from, the class of that identifier or name.
  int IsAKindOf(const IID& iClassId) const;
  int IsAKindOf(const char* iClassName) const;
  // The late types whose objects answer the interface of that name, in ascending order.
  static std::vector<std::string> ListOfSupportedClass(const char* iInterfaceName);

private:
  IID _classId;
  std::string _className;
  const KORMetaClass* _baseMeta;
  const KORMetaClass* _extensionMeta;
  ENUMTypeOfClass _typeOfClass;
  std::string _frameworkName;
};

#endif
