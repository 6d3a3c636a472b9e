#ifndef KORPasteOlvCloudOfPoints_h
#define KORPasteOlvCloudOfPoints_h

#include "KORPasteOlv3DElement.h"

// The converter of a legacy cloud of points ("KOR_11_1"): one 3D-geometry feature per object its copy gives.
class KORPasteOlvCloudOfPoints : public KORPasteOlv3DElement
{
  KORDeclareClass

public:
  explicit KORPasteOlvCloudOfPoints(KORBaseUnknown* iElementObject) : KORPasteOlv3DElement(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  void Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult) override;
};

#endif
