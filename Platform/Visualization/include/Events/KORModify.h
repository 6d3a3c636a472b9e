#ifndef KORModify_h
#define KORModify_h

#include "KORBaseUnknown_var.h"
#include "KORNotification.h"

// A change of an object: the object changed, the interface through which it changed and a value. It
// holds a reference to the object.
class KORModify : public KORNotification
{
public:
  KORModify(KORBaseUnknown* iObject, const IID& iInterfaceIID, int iValue)
    : _object(iObject), _interfaceIID(iInterfaceIID), _value(iValue)
  {
  }
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORModify>(*this); }
  const char* GetName() const override { return "KORModify"; }
  const KORModify* AsModify() const override { return this; }

  KORBaseUnknown* GetObject() const { return _object; }
  const IID& GetInterfaceIID() const { return _interfaceIID; }
  int GetValue() const { return _value; }

private:
  KORBaseUnknown_var _object;
  IID _interfaceIID;
  int _value;
};

#endif
