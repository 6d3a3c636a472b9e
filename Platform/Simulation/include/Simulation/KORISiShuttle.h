#ifndef KORISiShuttle_h
#define KORISiShuttle_h

#include "KORInterfaceMacros.h"
#include "KORMathTransformation.h"
#include "KORUnicodeString.h"

class KORISiList;

extern const IID IID_KORISiShuttle;

// A shuttle: products moved together as one rigid body, with its reference frames (anchors; anchor 0
// absolute, the others relative to it) and, per product, its place relative to anchor 0.
class KORISiShuttle : public KORBaseUnknown
{
  KORDeclareInterface(KORISiShuttle)

public:
  virtual KORUnicodeString GetShuttleName() = 0;
  virtual void SetShuttleName(const KORUnicodeString& iName) = 0;
  virtual int GetNbAnchors() = 0;
  // 1 and the anchor for 0 <= iIndex < count; 0 otherwise, oAnchor untouched.
  virtual int GetAnchor(KORMathTransformation& oAnchor, int iIndex) = 0;
  // Appends (iIndex -1) or replaces an anchor; 1 when done.
  virtual int SetAnchor(const KORMathTransformation& iAnchor, int iIndex) = 0;
  // 1 when anchor iIndex (0 < iIndex < count) was removed; anchor 0 is never removed.
  virtual int RemoveAnchor(int iIndex) = 0;
  virtual unsigned char GetAxisVisibility() = 0;
  virtual void SetAxisVisibility(int iVisible) = 0;
  // The absolute place of a product entry: anchor 0 x its stored relative place.
  virtual void GetItemPosition(KORMathTransformation& oPosition, int iListIndex, int iItemIndex) = 0;
  virtual int GetNbProductLists() = 0;
  // One reference, or null out of range.
  virtual KORISiList* GetProductList(int iIndex) = 0;
  virtual void AddProductList(KORISiList* iList) = 0;
  virtual void SetProductList(KORISiList* iList, int iIndex) = 0;
  virtual void RemoveProductList(int iIndex) = 0;
};

KORDeclareHandler(KORISiShuttle, KORBaseUnknown);

#endif
