#ifndef KORBaseUnknown_h
#define KORBaseUnknown_h

#include "KORMetaClass.h"
#include "KORSysTypes.h"

extern const IID IID_KORBaseUnknown;
extern const CLSID CLSID_KORMetaClass;

// Reference-counted base of every object with interfaces.
//
// The operations are virtual and kept in this order: interface classes rely on it.
// An object created by new starts with a count of 1; the last Release destroys it.
class KORBaseUnknown
{
public:
  KORBaseUnknown();
  KORBaseUnknown(const KORBaseUnknown& iOther);
  KORBaseUnknown& operator=(const KORBaseUnknown& iOther);

  virtual HRESULT QueryInterface(const IID& iIID, void** oPPV);
  virtual ULONG AddRef();
  virtual ULONG Release();
  virtual HRESULT GetTypeInfoCount(unsigned int* oCount);
  virtual HRESULT GetTypeInfo(unsigned int iIndex, unsigned long iLocale, void** oTypeInfo);
  virtual HRESULT GetIDsOfNames(const IID& iIID, char** iNames, unsigned int iCount, unsigned long iLocale,
                                long* oIds);
  virtual HRESULT Invoke(long iId, const IID& iIID, unsigned long iLocale, unsigned short iFlags, void* iParams,
                         void* oResult, void* oException, unsigned int* oArgError);
  virtual HRESULT QueryInterface(const char* iInterfaceName, void** oPPV);
  virtual ~KORBaseUnknown();
  virtual const KORMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;
  virtual KORBaseUnknown* GetImpl(int iFlag = 0) const;
  virtual void SetImpl(KORBaseUnknown* iImpl);
  virtual int IsNull() const;
  virtual int IsEqual(const KORBaseUnknown* iOther) const;

  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();

  // Own reference count, as the interface replacements need it.
  uint32_t GetOwnCount() const { return _count; }
  // The adapter word: what the library of an implementation records there so that its interfaces
  // resolve to the implementation's class without a cast (an adapter takes its implementation's word
  // when it is made); null when the library records nothing.
  void* GetAdapterWord() const { return _adapterWord; }

protected:
  // The three data words of a host object: the implementation it serves, its own count and
  // one word kept by the adapter machinery.
  KORBaseUnknown* _impl;
  uint32_t _count;
  void* _adapterWord;

  // Ends the object through the host count: subtracts one and destroys at zero.
  ULONG BaseRelease();

  // Counting of an interface object that serves an implementation: its own count goes with the
  // implementation's, and chains of adapters resolve to the innermost implementation.
  ULONG InterfaceAddRef();
  ULONG InterfaceRelease();
  KORBaseUnknown* InterfaceGetImpl(int iFlag) const;
  int InterfaceIsNull() const;
};

#endif
