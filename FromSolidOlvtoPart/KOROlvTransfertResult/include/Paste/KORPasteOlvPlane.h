#ifndef KORPasteOlvPlane_h
#define KORPasteOlvPlane_h

#include "KORPasteOlv3DElement.h"

// The converter of a legacy plane ("KOR_4_1"): a plane by origin and directions, or in the result form a plane datum
// holding a skin body on it.
class KORPasteOlvPlane : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  explicit KORPasteOlvPlane(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;
};

#endif
