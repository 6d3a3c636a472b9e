#ifndef KORBaseUnknown_var_h
#define KORBaseUnknown_var_h

#include "KORBaseUnknown.h"

#include <cstddef>

// Smart handle: holds one reference on the object it points to.
class KORBaseUnknown_var
{
public:
  KORBaseUnknown_var() = default;
  KORBaseUnknown_var(std::nullptr_t) {}
  KORBaseUnknown_var(KORBaseUnknown* iObject);
  KORBaseUnknown_var(const KORBaseUnknown_var& iOther);
  ~KORBaseUnknown_var();

  KORBaseUnknown_var& operator=(const KORBaseUnknown_var& iOther);
  KORBaseUnknown_var& operator=(KORBaseUnknown* iObject);

  KORBaseUnknown* operator->() const { return _pointer; }
  operator KORBaseUnknown*() const { return _pointer; }
  explicit operator bool() const { return _pointer != nullptr; }
  KORBaseUnknown* GetPointer() const { return _pointer; }

protected:
  struct KORNoQuery {};
  KORBaseUnknown_var(KORNoQuery, KORBaseUnknown* iObject);

  // Replaces the held pointer by the object's answer to a query of iIID: null when the object is
  // null or does not support the interface. Counts stay balanced.
  void CastTo(const KORBaseUnknown* iObject, const IID& iIID);
  void Assign(KORBaseUnknown* iObject);

  KORBaseUnknown* _pointer = nullptr;
};

bool operator==(const KORBaseUnknown_var& iLeft, const KORBaseUnknown_var& iRight);
bool operator==(const KORBaseUnknown_var& iLeft, std::nullptr_t);

// Typed handle of an interface: KORCurve_var derives from
// KORInterfaceVar<KORCurve, KORGeometry_var>.
template <class Itf, class BaseVar>
class KORInterfaceVar : public BaseVar
{
public:
  KORInterfaceVar() = default;
  KORInterfaceVar(std::nullptr_t) {}
  KORInterfaceVar(KORBaseUnknown* iObject) { this->CastTo(iObject, Itf::ClassId()); }
  KORInterfaceVar(Itf* iPointer) : BaseVar(typename BaseVar::KORNoQuery{}, iPointer) {}
  KORInterfaceVar(const KORInterfaceVar& iOther) : BaseVar(typename BaseVar::KORNoQuery{}, iOther._pointer)
  {
    this->CastTo(iOther._pointer, Itf::ClassId());
  }
  KORInterfaceVar(const KORBaseUnknown_var& iOther) { this->CastTo(iOther.GetPointer(), Itf::ClassId()); }

  KORInterfaceVar& operator=(const KORBaseUnknown_var& iOther)
  {
    this->CastTo(iOther.GetPointer(), Itf::ClassId());
    return *this;
  }
  KORInterfaceVar& operator=(const KORBaseUnknown* iObject)
  {
    this->CastTo(iObject, Itf::ClassId());
    return *this;
  }
  KORInterfaceVar& operator=(std::nullptr_t)
  {
    this->Assign(nullptr);
    return *this;
  }
  KORInterfaceVar& operator=(const KORInterfaceVar& iOther)
  {
    this->Assign(iOther._pointer);
    return *this;
  }

  Itf* operator->() const { return static_cast<Itf*>(this->_pointer); }
  operator Itf*() const { return static_cast<Itf*>(this->_pointer); }

protected:
  KORInterfaceVar(typename BaseVar::KORNoQuery iTag, KORBaseUnknown* iObject) : BaseVar(iTag, iObject) {}
  friend Itf;
  template <class, class>
  friend class KORInterfaceVar;
};

// Declares the handle class of an interface, named after it with _var behind.
#define KORDeclareHandler(Itf, BaseItf)                                                                         \
  class Itf##_var : public KORInterfaceVar<Itf, BaseItf##_var>                                                  \
  {                                                                                                             \
  public:                                                                                                       \
    using KORInterfaceVar<Itf, BaseItf##_var>::KORInterfaceVar;                                                 \
    using KORInterfaceVar<Itf, BaseItf##_var>::operator=;                                                       \
    Itf##_var() = default;                                                                                      \
    Itf##_var(const Itf##_var& iOther) = default;                                                               \
    Itf##_var& operator=(const Itf##_var& iOther) = default;                                                    \
                                                                                                                \
  protected:                                                                                                    \
    template <class, class>                                                                                     \
    friend class KORInterfaceVar;                                                                               \
  }

#endif
