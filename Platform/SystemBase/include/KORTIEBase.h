#ifndef KORTIEBase_h
#define KORTIEBase_h

#include "KORBaseUnknown.h"
#include "KORDictionary.h"

// Meta-class of the adapter that serves an interface for an implementation class: named
// "TIE<interface><implementation>", class type TIE, based on the interface's meta-class.
const KORMetaClass* KORCreateAdapterMetaObject(const KORMetaClass* iInterfaceMeta,
                                               const KORMetaClass* iImplementationMeta);

// Root of every adapter: an interface object that serves one implementation object and holds one
// reference on it for its whole life. The generated TIE<interface> templates derive from it and
// forward each operation to the implementation's operation of the same name.
template <class Impl, class Itf>
class KORTIEBase : public Itf
{
public:
  explicit KORTIEBase(Impl* iImplementation) : _typedImpl(iImplementation)
  {
    this->SetImpl(iImplementation);
    if (iImplementation)
      iImplementation->AddRef();
  }
  KORTIEBase(const KORTIEBase&) = delete;
  KORTIEBase& operator=(const KORTIEBase&) = delete;
  ~KORTIEBase() override
  {
    if (_typedImpl)
      _typedImpl->Release();
  }

  const KORMetaClass* GetMetaObject() const override { return AdapterMetaObject(); }
  static const KORMetaClass* AdapterMetaObject()
  {
    static const KORMetaClass* meta = KORCreateAdapterMetaObject(Itf::MetaObject(), Impl::MetaObject());
    return meta;
  }

protected:
  Impl* _typedImpl;
};

// Defines CreateTIE<Itf><Impl>, which makes the adapter of Itf for an object of Impl, and registers it
// in the dictionary when the library is loaded.
#define KORImplementTIE(Itf, Impl)                                                                              \
  KORBaseUnknown* CreateTIE##Itf##Impl(KORBaseUnknown* iImplementation)                                         \
  {                                                                                                             \
    return new TIE##Itf<Impl>(static_cast<Impl*>(iImplementation));                                            \
  }                                                                                                             \
  static const KORRegisterAdapter KORTIERegistration##Itf##Impl(Impl::MetaObject(), Itf::MetaObject(),          \
                                                                &CreateTIE##Itf##Impl);

#endif
