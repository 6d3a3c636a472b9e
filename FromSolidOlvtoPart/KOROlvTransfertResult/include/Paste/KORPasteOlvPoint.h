#ifndef KORPasteOlvPoint_h
#define KORPasteOlvPoint_h

#include "KORPasteOlv3DElement.h"

// The converter of a legacy point ("KOR_1_1"): a point by coordinates, or in the result form a point datum holding a
// vertex body.
class KORPasteOlvPoint : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  explicit KORPasteOlvPoint(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;
};

#endif
