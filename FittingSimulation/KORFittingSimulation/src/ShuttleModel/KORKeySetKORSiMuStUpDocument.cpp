#include "KORKeySetKORSiMuStUpDocument.h"

namespace
{
KORISpecAttrKey_var KORSiFiKey(KORISpecAttrAccess* iAccess, const char* iName)
{
  KORISpecAttrKey* key = iAccess ? iAccess->GetAttrKey(iName) : nullptr;
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}
} // namespace

KORKeySetKORSiMuStUpDocument::KORKeySetKORSiMuStUpDocument(KORISpecAttrAccess* iAccess)
  : _products(KORSiFiKey(iAccess, Products)), _anchor(KORSiFiKey(iAccess, Anchor)),
    _positions(KORSiFiKey(iAccess, Positions))
{
}
