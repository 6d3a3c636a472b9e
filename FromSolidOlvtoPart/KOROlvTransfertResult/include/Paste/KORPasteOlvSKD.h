#ifndef KORPasteOlvSKD_h
#define KORPasteOlvSKD_h

#include "KORPasteOlv3DElement.h"

// The converter of a legacy set of skins ("KOR_35_1"): what each skin item (type 253, subtype 52)
// gives through its own converter, in item order. An item that converts nothing, or only into the
// part's main tool, is told to the user and makes the set partial.
class KORPasteOlvSKD : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  explicit KORPasteOlvSKD(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;
};

#endif
