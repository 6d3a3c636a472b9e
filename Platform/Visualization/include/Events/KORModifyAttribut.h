#ifndef KORModifyAttribut_h
#define KORModifyAttribut_h

#include "KORModify.h"
#include "KORPathElement.h"

// A change of graphic properties: the object, the property interface that changed, the properties
// object with the new values, the kind of change and the path of the element changed (its first child
// below the top is the picked sub-element, none for the whole object). It holds a reference to the
// properties object.
class KORModifyAttribut final : public KORModify
{
public:
  KORModifyAttribut(KORBaseUnknown* iObject, const IID& iInterfaceIID, KORBaseUnknown* iAttribut, int iKind,
                    const KORPathElement& iPath = KORPathElement())
    : KORModify(iObject, iInterfaceIID, iKind), _attribut(iAttribut), _path(iPath)
  {
  }
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORModifyAttribut>(*this); }
  const char* GetName() const override { return "KORModifyAttribut"; }
  const KORModifyAttribut* AsModifyAttribut() const override { return this; }

  KORBaseUnknown* GetAttribut() const { return _attribut; }
  int GetAttributKind() const { return GetValue(); }
  // A copy, walked from its top.
  KORPathElement GetPathElement() const { return _path; }

private:
  KORBaseUnknown_var _attribut;
  KORPathElement _path;
};

#endif
