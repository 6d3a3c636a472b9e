#ifndef KORSiMuObjectChangeNotification_h
#define KORSiMuObjectChangeNotification_h

#include "KORBaseUnknown_var.h"
#include "KORNotification.h"

// What a selection frame sends when the object it edits changed (a list made or filled): that object.
class KORSiMuObjectChangeNotification : public KORNotification
{
public:
  explicit KORSiMuObjectChangeNotification(KORBaseUnknown* iObject) : _object(iObject) {}
  std::unique_ptr<KORNotification> Clone() const override
  {
    return std::make_unique<KORSiMuObjectChangeNotification>(*this);
  }
  const char* GetName() const override { return "KORSiMuObjectChangeNotification"; }
  KORBaseUnknown* GetObject() const { return _object; }

private:
  KORBaseUnknown_var _object;
};

#endif
