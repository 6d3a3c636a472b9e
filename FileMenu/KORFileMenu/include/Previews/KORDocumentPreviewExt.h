#ifndef KORDocumentPreviewExt_h
#define KORDocumentPreviewExt_h

#include "KORExtensionAdapter.h"

class KORPixelImage;

// Serves KORIDocumentPreview on every document by drawing its first root: in 3D when the root shows
// itself so, else in 2D on white. The drawing is 300 pixels wide, as high as the asked proportions
// give, then shrunk to the asked width (never enlarged).
class KORDocumentPreviewExt : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORDocumentPreviewExt(KORBaseUnknown* iDocument) : KORExtensionAdapter(iDocument) {}

  // Null without roots, without a picture of the first root, without a renderer, or for a width or
  // height not above 0.
  KORPixelImage* GetDocumentPreview(float iWidth, float iHeight);
};

#endif
