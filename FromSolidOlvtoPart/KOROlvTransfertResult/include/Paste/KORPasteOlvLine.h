#ifndef KORPasteOlvLine_h
#define KORPasteOlvLine_h

#include "KORPasteOlv3DElement.h"

// The converter of a legacy line ("KOR_2_1"): a line through its two limit points, or in the result form a line
// datum holding a wire body on it.
class KORPasteOlvLine : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  explicit KORPasteOlvLine(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;
};

#endif
