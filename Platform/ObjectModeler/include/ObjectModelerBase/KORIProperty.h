#ifndef KORIProperty_h
#define KORIProperty_h

#include "CORBAAny.h"
#include "KORInterfaceMacros.h"

extern const IID IID_KORIProperty;

// Named properties kept on an object (its graphic properties, for one). Names are compared byte for
// byte; a null name names nothing.
class KORIProperty : public KORBaseUnknown
{
  KORDeclareInterface(KORIProperty)

public:
  // 1 when the object carries the property, else 0.
  virtual int ExistProperty(const char* iName) const = 0;
  // S_OK with the value, E_FAIL (output untouched) when the object does not carry it.
  virtual HRESULT GetProperty(const char* iName, CORBAAny& oValue) const = 0;
  // Adds the property or replaces its value; E_FAIL for a null name or an empty value.
  virtual HRESULT SetProperty(const char* iName, const CORBAAny& iValue) = 0;
  // S_OK when it was removed, E_FAIL when the object did not carry it.
  virtual HRESULT RemoveProperty(const char* iName) = 0;
};

KORDeclareHandler(KORIProperty, KORBaseUnknown);

#endif
