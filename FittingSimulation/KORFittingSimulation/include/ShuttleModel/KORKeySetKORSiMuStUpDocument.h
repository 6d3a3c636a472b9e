#ifndef KORKeySetKORSiMuStUpDocument_h
#define KORKeySetKORSiMuStUpDocument_h

#include "KORISpecAttrAccess.h"
#include "KORISpecAttrKey.h"

// The keys of the shuttle's attributes, taken from one shuttle feature.
class KORKeySetKORSiMuStUpDocument
{
public:
  static constexpr const char* Products = "Products";
  static constexpr const char* Anchor = "Anchor";
  static constexpr const char* Positions = "Positions";

  explicit KORKeySetKORSiMuStUpDocument(KORISpecAttrAccess* iAccess);

  KORISpecAttrKey* GetKeySHUTTLEProducts() const { return _products; }
  KORISpecAttrKey* GetKeySHUTTLEAnchor() const { return _anchor; }
  KORISpecAttrKey* GetKeySHUTTLEPositions() const { return _positions; }

private:
  KORISpecAttrKey_var _products;
  KORISpecAttrKey_var _anchor;
  KORISpecAttrKey_var _positions;
};

#endif
