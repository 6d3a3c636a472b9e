#ifndef KORTIEBase_h
#define KORTIEBase_h

#include "KORBaseUnknown.h"
#include "KORDictionary.h"

#include <new>
#include <utility>

// Meta-class of the adapter that serves an interface for an implementation class: named
// "TIE<interface><implementation>", class type TIE, based on the interface's meta-class.
const KORMetaClass* KORCreateAdapterMetaObject(const KORMetaClass* iInterfaceMeta,
                                               const KORMetaClass* iImplementationMeta);

// Root of every adapter: an interface object that serves one implementation object and holds one
// reference on it for its whole life. The generated TIE<interface> templates derive from it and
// forward each operation to the implementation's operation of the same name.
//
// An adapter is made by new, or in storage that its implementation owns (MarkInPlace right after it
// is built there): the last release of such an adapter frees nothing and only gives its reference
// back; the implementation destroys it with itself (DestroyInPlace), so that an implementation that
// outlives its adapter still finds it as it was.
template <class Impl, class Itf>
class KORTIEBase : public Itf
{
public:
  explicit KORTIEBase(Impl* iImplementation) : _typedImpl(iImplementation)
  {
    this->SetImpl(iImplementation);
    if (!iImplementation)
      return;
    // The adapter resolves to what its implementation resolves to.
    this->_adapterWord = iImplementation->GetAdapterWord();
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

  void MarkInPlace() { _inPlace = true; }
  // The end of an adapter built in place: it no longer serves its implementation, then is destroyed.
  void DestroyInPlace()
  {
    _typedImpl = nullptr;
    this->~KORTIEBase();
  }

  static void operator delete(KORTIEBase* iAdapter, std::destroying_delete_t) noexcept
  {
    if (iAdapter->_inPlace)
    {
      if (Impl* implementation = std::exchange(iAdapter->_typedImpl, nullptr))
        implementation->Release();
      return;
    }
    iAdapter->~KORTIEBase();
    ::operator delete(iAdapter);
  }

protected:
  Impl* _typedImpl;

private:
  bool _inPlace = false;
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
