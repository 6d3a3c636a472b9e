#ifndef KORDelete_h
#define KORDelete_h

#include "KORBaseUnknown_var.h"
#include "KORNotification.h"

// The removal of an object: the views drop its representation. It holds a reference to the object.
class KORDelete : public KORNotification
{
public:
  explicit KORDelete(KORBaseUnknown* iObject) : _object(iObject) {}
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORDelete>(*this); }
  const char* GetName() const override { return "KORDelete"; }
  KORBaseUnknown* GetObject() const { return _object; }

private:
  KORBaseUnknown_var _object;
};

#endif
