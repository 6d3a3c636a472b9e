#ifndef KORModifyLayer_h
#define KORModifyLayer_h

#include "KORModify.h"

// A change of the layer of an object: the object, the class identifier of the sender and the layer.
class KORModifyLayer final : public KORModify
{
public:
  KORModifyLayer(KORBaseUnknown* iObject, const IID& iSenderClass, int iLayer)
    : KORModify(iObject, iSenderClass, iLayer)
  {
  }
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORModifyLayer>(*this); }
  const char* GetName() const override { return "KORModifyLayer"; }
  int GetLayer() const { return GetValue(); }
};

#endif
