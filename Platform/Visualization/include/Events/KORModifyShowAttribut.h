#ifndef KORModifyShowAttribut_h
#define KORModifyShowAttribut_h

#include "KORModify.h"

// A change of the show state of an object, with the show attribute its sender passes.
class KORModifyShowAttribut final : public KORModify
{
public:
  KORModifyShowAttribut(KORBaseUnknown* iObject, int iShowAttribut)
    : KORModify(iObject, IID_KORBaseUnknown, iShowAttribut)
  {
  }
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORModifyShowAttribut>(*this); }
  const char* GetName() const override { return "KORModifyShowAttribut"; }
  int GetShowAttribut() const { return GetValue(); }
};

#endif
